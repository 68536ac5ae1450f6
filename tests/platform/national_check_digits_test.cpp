// The national check digits inside IBANs: for each country family a valid
// IBAN and one whose national digits were changed and its IBAN digits
// computed again, so that only the national check can tell.
#include "platform/national_check_digits.h"

#include <gtest/gtest.h>

#include "orvsepa/platform/iban.h"

namespace {

TEST(EIBAN, NationalCheckDigits) {
  struct Case {
    const char* iban;
    bool national_valid;
  } cases[] = {
      {"BE68539007547034", true},
      {"BE71096123456769", true},
      {"BE54097000000097", true},  // a remainder of 0 is written 97
      {"BE41539007547035", false},
      {"ES9121000418450200051332", true},
      {"ES7620770024003102575766", true},
      {"ES5321000418550200051332", false},  // first digit, bank and branch
      {"ES8023100001180000012345", true},
      {"IT60X0542811101000000123456", true},
      {"IT64Y0542811101000000123456", false},
      {"SM86U0322509800000000270100", true},
      {"SM06A0322509800000000270100", false},
      {"PT50000201231234567890154", true},
      {"PT23000201231234567890155", false},
      {"NO9386011117947", true},
      {"NO8330001234567", true},
      {"NO6686011117948", false},
      {"NO0712340012345", true},  // 00 in the fifth and sixth digits
      {"FI2112345600000785", true},
      {"FI1410093000123458", true},
      {"FI9112345600000786", false},
      {"PL61109010140000071219812874", true},
      {"PL27114020040000300201355387", true},
      {"PL64109010100000071219812874", false},
      {"CZ6508000000192000145399", true},
      {"CZ5508000000001234567899", true},
      {"CZ1708000000192000145390", false},
      {"SK3112000000198742637541", true},
      {"SK8975000000000012345671", true},
      {"SK4212000000118742637541", false},  // the prefix
      {"HU42117730161111101800000000", true},
      {"HU95117730101111101800000000", false},
      {"HR1210010051863000160", true},
      {"HR1723600001101234565", true},
      {"HR0410010021863000160", false},
      {"EE021010010126347012", true},
      {"EE382200221020145685", true},
      {"EE721010010126347013", false},
      {"AL47212110090000000235698741", true},
      {"AL35202111090000000001234567", true},
      {"AL78212110000000000235698741", false},
      {"SI56263300012039086", true},
      {"SI29263300012039087", false},
      {"BA391290079401028494", true},
      {"BA121290079401028495", false},
      {"ME25505000012345678951", true},
      {"ME95505000012345678952", false},
      {"MK07250120000058984", true},
      {"MK77250120000058985", false},
      {"RS35260005601001611379", true},
      {"RS84260005601001611370", false},
      {"TL380080012345678910157", true},
      {"TL110080012345678910158", false},
      // No national digits checked: Germany, the Netherlands; France's RIB
      // key is CRIB's.
      {"DE89370400440532013000", true},
      {"DE62370400440532013001", true},
      {"NL91ABNA0417164300", true},
      {"FR5430006000011234567890100", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iban);
    const EIBAN iban(Chaine(c.iban), false);
    ASSERT_TRUE(iban.IsValid());
    EXPECT_EQ(iban.HasValidNationalCheckDigits(), c.national_valid);
  }
}

TEST(EIBAN, NationalCheckDigitsOfAnInvalidIban) {
  EXPECT_FALSE(
      EIBAN(Chaine("BE69539007547034"), false).HasValidNationalCheckDigits());
  EXPECT_FALSE(EIBAN().HasValidNationalCheckDigits());
}

// The platform function reads fixed positions: texts of another length or
// structure are never read past their end.
TEST(NationalCheckDigits, TextsWithoutTheStructureHaveNone) {
  for (const char* text : {"", "BE", "BE68", "BE6853900754703", "ES91210004",
                           "IT60X05428111010000001234", "HR12100100518630001",
                           "NO93860111179", "BE68539007547O34"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(orvsepa::HasValidNationalCheckDigits(text));
  }
}

}  // namespace
