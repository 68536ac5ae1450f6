#include "serializers/flat/flat_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/rib.h"
#include "platform/iso7064.h"

namespace {

namespace flat = orvsepa::flat;

// The most cents an ECurrency holds: INT64_MAX ten-thousandths.
constexpr int64_t kMaxCents = INT64_MAX / 100;

TEST(ReadCents, ReadsUpToWhatAnAmountHoldsAndNoMore) {
  const struct {
    const char* text;
    bool read;
    int64_t cents;
  } cases[] = {
      {"000000000000000000", true, 0},
      {"000000000000012345", true, 12345},
      {"092233720368547758", true, kMaxCents},
      {"092233720368547759", false, 0},
      {"092233720368547760", false, 0},
      {"100000000000000000", false, 0},
      {"999999999999999999", false, 0},
  };
  const flat::Field field{3, 18};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int64_t cents = -1;
    Chaine failure;
    EXPECT_EQ(flat::ReadCents(c.text, field, 7, cents, failure), c.read);
    if (c.read) {
      EXPECT_EQ(cents, c.cents);
      EXPECT_TRUE(failure.IsEmpty());
    } else {
      EXPECT_EQ(cents, -1);
      EXPECT_EQ(failure, Chaine::Format("Enregistrement 7, position 3 : "
                                        "montant \"%s\" trop \xE9lev\xE9",
                                        c.text));
    }
  }
}

// The widths the formats give their amounts (12 and 16 digits): every digit
// read, any other character refused with the field as it stands.
TEST(ReadCents, ReadsTheDigitsOfTheFormatsWidths) {
  const struct {
    const char* text;
    bool read;
    int64_t cents;
  } cases[] = {
      {"0000000000000000", true, 0},
      {"0000000000012345", true, 12345},
      {"9999999999999999", true, 9999999999999999},
      {"1234567890123456", true, 1234567890123456},
      {"000000012345", true, 12345},
      {"999999999999", true, 999999999999},
      {"000000000000001 ", false, 0},
      {" 000000000000001", false, 0},
      {"-000000000000001", false, 0},
      {"+000000000000001", false, 0},
      {"00000000000000A1", false, 0},
      {"0000000/00000001", false, 0},
      {"0000000:00000001", false, 0},
      {"00000\xE9"
       "0000000001",
       false, 0},
      {"00000001234", false, 0},  // shorter than its field
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string text = c.text;
    const flat::Field field{103, text.size() == 11 ? 12 : text.size()};
    int64_t cents = -1;
    Chaine failure;
    EXPECT_EQ(flat::ReadCents(text, field, 7, cents, failure), c.read);
    if (c.read) {
      EXPECT_EQ(cents, c.cents);
      EXPECT_TRUE(failure.IsEmpty());
    } else {
      EXPECT_EQ(cents, -1);
      EXPECT_EQ(failure, Chaine::Format("Enregistrement 7, position 103 : "
                                        "montant \"%s\" incorrect, %zu "
                                        "chiffres attendus",
                                        c.text, field.width));
    }
  }
}

// Each digit read in its own place, and a character next to the digits or
// far from them refused in any place, in fields of the formats' widths.
TEST(ReadCents, ReadsEveryPlaceOfTheField) {
  for (const size_t width : {12u, 16u}) {
    for (size_t at = 0; at < width; ++at) {
      SCOPED_TRACE(testing::Message() << width << " " << at);
      const flat::Field field{1, width};
      std::string text(width, '0');
      text[at] = '7';
      int64_t cents = -1;
      Chaine failure;
      ASSERT_TRUE(flat::ReadCents(text, field, 1, cents, failure));
      int64_t expected = 7;
      for (size_t place = at + 1; place < width; ++place) expected *= 10;
      EXPECT_EQ(cents, expected);
      for (const char bad : {'/', ':', '?', ' ', 'A', '\0', '\xB0', '\xFF'}) {
        text[at] = bad;
        EXPECT_FALSE(flat::ReadCents(text, field, 1, cents, failure))
            << static_cast<int>(bad);
      }
    }
  }
}

TEST(ShortDateReader, ReadsEachTextAsReadShortDateDoes) {
  const flat::Field field{5, 6};
  const int year = flat::CurrentYear();
  flat::ShortDateReader dates;
  // The same text again, a fault between, then a text read before.
  const char* const texts[] = {"150624", "150624", "310224", "150624",
                               "000000", "010125", "150624"};
  for (unsigned int number = 1; const char* text : texts) {
    SCOPED_TRACE(text);
    BDate expected;
    Chaine expected_failure;
    const bool expected_read = flat::ReadShortDate(text, field, number, year,
                                                   expected, expected_failure);
    BDate date;
    Chaine failure;
    EXPECT_EQ(dates.Read(text, field, number, date, failure), expected_read);
    EXPECT_EQ(date, expected);
    EXPECT_EQ(failure, expected_failure);
    ++number;
  }
}

// The IBAN of the parts a record gives is the one EIBAN makes of the same
// RIB, texts and check digits alike, whatever the parts hold: the key computed
// when they are well-formed, none when not, letters in upper case, check
// digits 00 for a character no IBAN has.
TEST(AccountFromRib, GivesTheIbanOfTheRib) {
  struct Case {
    const char* bank;
    const char* branch;
    const char* account;
    const char* iban;
  } cases[] = {
      {"30006", "00001", "12345678901", "FR7630006000011234567890189"},
      {"20041", "01005", "0500013M026", "FR1420041010050500013M02606"},
      {"20041", "01005", "0500013m026", "FR1420041010050500013M02606"},
      {"30006", "00001", "1234L678901", "FR4530006000011234L67890157"},
      {"00000", "00000", "00000000000", "FR7600000000000000000000097"},
      {"30006", "00001", "ABCDEFGHIJK", "FR603000600001ABCDEFGHIJK56"},
      {"30006", "00001", "stuvwxyzabc", "FR313000600001STUVWXYZABC71"},
      {"99999", "99999", "ZZZZZZZZZZZ", "FR739999999999ZZZZZZZZZZZ44"},
      // Parts that are not well-formed: no key, the check digits of the rest.
      {"3000", "00001", "12345678901", "FR3430000000112345678901"},
      {"3000A", "00001", "12345678901", "FR373000A0000112345678901"},
      {"3000a", "00001", "12345678901", "FR373000A0000112345678901"},
      {"30006", "0000B", "12345678901", "FR56300060000B12345678901"},
      {"30006", "00001", "1234567890", "FR2330006000011234567890"},
      {"30006", "00001", "123456789012", "FR783000600001123456789012"},
      {"30006", "", "12345678901", "FR983000612345678901"},
      {"", "", "", "FR76"},
      // Characters no IBAN has.
      {"30006", "00001", "1234567890?", "FR0030006000011234567890?"},
      {"30006", "00001", "1234 678901", "FR0030006000011234 678901"},
      {"30006", "00001",
       "1234\xE9"
       "678901",
       "FR0030006000011234\xE9"
       "678901"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.bank << " " << c.branch << " " << c.account);
    EXPECT_EQ(flat::AccountFromRib(c.bank, c.branch, c.account).GetIBAN_EDI(),
              c.iban);
    EXPECT_EQ(EIBAN(CRIB(c.bank, c.branch, c.account)).GetIBAN_EDI(), c.iban);
  }
}

// The IBAN of a RIB as the check digits are defined: "FR", 98 - mod 97 of the
// BBAN followed by "FR00", then the BBAN, letters in upper case.
std::string IbanByDefinition(std::string_view bban) {
  std::string upper(bban);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const int check = 98 - orvsepa::Mod97("FR00", orvsepa::Mod97(upper));
  return "FR" + std::to_string(check / 10) + std::to_string(check % 10) + upper;
}

// Every letter, in either case, in every place of the account number: the
// check digits those of the definition, the key the one CRIB expects, and a
// given key of two digits kept as it stands.
TEST(AccountFromRib, CountsEachLetterInEachPlaceOfTheAccount) {
  const std::string letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (size_t place = 0; place < 11; ++place) {
    for (const char letter : letters) {
      std::string account = "05000130026";
      account[place] = letter;
      SCOPED_TRACE(account);
      const CRIB rib("20041", "01005", Chaine(account));
      const std::string bban = "2004101005" + account;
      const Chaine key = rib.ExpectedKey();
      ASSERT_EQ(key.Length(), 2u);
      EXPECT_EQ(
          flat::AccountFromRib("20041", "01005", account).GetIBAN_EDI().str(),
          IbanByDefinition(bban + key.c_str()));
      for (const char* given : {"00", "01", "97", "99"}) {
        SCOPED_TRACE(given);
        EXPECT_EQ(EIBAN(CRIB("20041", "01005", Chaine(account), given))
                      .GetIBAN_EDI()
                      .str(),
                  IbanByDefinition(bban + given));
      }
    }
  }
}

// The RIB fields of a record, padded with spaces or not, read as the parts
// without the spaces at their ends.
TEST(AccountFromRibFields, ReadsThePartsWithoutTheirPadding) {
  struct Case {
    const char* bank_field;
    const char* branch_field;
    const char* account_field;
    const char* bank;
    const char* branch;
    const char* account;
  } cases[] = {
      {"30006", "00001", "12345678901", "30006", "00001", "12345678901"},
      {"20041", "01005", "0500013m026", "20041", "01005", "0500013m026"},
      {"3000 ", "00001", "12345678901", "3000", "00001", "12345678901"},
      {"30006", " 0001", " 2345678901", "30006", "0001", "2345678901"},
      {"30006", "00001", "1234567890 ", "30006", "00001", "1234567890"},
      {"30006", "00001", "1234 678901", "30006", "00001", "1234 678901"},
      {"     ", "     ", "           ", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "\"" << c.bank_field << "\" \"" << c.branch_field << "\" \""
                 << c.account_field << "\"");
    EXPECT_EQ(flat::AccountFromRibFields(c.bank_field, c.branch_field,
                                         c.account_field)
                  .GetIBAN_EDI(),
              flat::AccountFromRib(c.bank, c.branch, c.account).GetIBAN_EDI());
  }
}

}  // namespace
