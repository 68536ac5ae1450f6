/*
 * Checks which formats each country lists for credit transfers and direct debits, what object a
 * format or a descriptor allocates, and how the host's country code is resolved. Lists are
 * compared as "id:name" strings, so a wrong id, name or order fails. Two pieces of shared state
 * run through the tests: the supported sets, which one test fills and leaves filled, and the
 * "App.CountryCode" key, which the last test sets and finally removes.
 */
#include "serializers/serializer_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/foundation/tableau.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/credit_transfer_serializer_dta.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer_lsv.h"
#include "support/temp_folder.h"

namespace {

using CT = ECreditTransferSerializer;
using DD = EDirectDebitSerializer;

// "format:name" per descriptor.
template <typename Descriptor>
std::vector<std::string> Entries(const PTableau<Descriptor>& descriptors) {
  std::vector<std::string> entries;
  for (const Descriptor& descriptor : descriptors)
    entries.push_back(std::to_string(descriptor.FormatId) + ":" +
                      descriptor.Name.str());
  return entries;
}

using Lines = std::vector<std::string>;
// \xE9 is "é" in Windows-1252. The "s" after it is not a hexadecimal digit, so the escape ends
// there and the literal needs no split.
const Lines kCreditTransfersElsewhere = {"0:SEPA", "1:CFONB (ETEBAC)",
                                         "2:Collectivit\xE9s", "3:EFCI"};
// Ids are numbered per kind: 3 is EFCI among credit transfers but LSV among direct debits.
const Lines kCreditTransfersInSwitzerland = {"0:SEPA", "4:DTA"};
const Lines kDirectDebitsElsewhere = {"0:SEPA", "1:CFONB (ETEBAC)",
                                      "2:Collectivit\xE9s"};
const Lines kDirectDebitsInSwitzerland = {"0:SEPA", "3:LSV"};

TEST(ECreditTransferSerializer, AvailablesFollowTheCountry) {
  struct Case {
    const char* country;
    const Lines& credit_transfers;
    const Lines& direct_debits;
  };
  // The country is matched exactly: "CH" selects the Swiss lists, while "ch", "CHE" and an empty
  // code all get the other ones.
  const Case cases[] = {
      // The test host has no INI file and no country in its dictionary.
      {"", kCreditTransfersElsewhere, kDirectDebitsElsewhere},
      {"FR", kCreditTransfersElsewhere, kDirectDebitsElsewhere},
      {"CH", kCreditTransfersInSwitzerland, kDirectDebitsInSwitzerland},
      {"ch", kCreditTransfersElsewhere, kDirectDebitsElsewhere},
      {"CHE", kCreditTransfersElsewhere, kDirectDebitsElsewhere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    EXPECT_EQ(Entries(CT::Availables(c.country)), c.credit_transfers);
    EXPECT_EQ(Entries(DD::Availables(c.country)), c.direct_debits);
  }
}

// The supported sets are process-wide: one test walks them from empty.
TEST(ECreditTransferSerializer, SupportedsKeepTheDeclaredFormatsInOrder) {
  // Holds only while nothing earlier in the process has called AddSupported, so a new test that
  // adds formats must not run before this one.
  EXPECT_TRUE(CT::Supporteds("FR").IsEmpty());
  EXPECT_TRUE(DD::Supporteds("FR").IsEmpty());

  // EFCI goes in twice and before SEPA, yet the result below has it once and after SEPA: neither
  // duplicates nor call order show.
  CT::AddSupported(CT::FormatEFCI);
  CT::AddSupported(CT::FormatEFCI);
  CT::AddSupported(CT::FormatSEPA);
  EXPECT_EQ(Entries(CT::Supporteds("FR")), (Lines{"0:SEPA", "3:EFCI"}));
  // A country sees the supported formats that it also lists: {0, 3} against the Swiss {0, 4}
  // leaves 0.
  EXPECT_EQ(Entries(CT::Supporteds("CH")), (Lines{"0:SEPA"}));
  // The kinds keep separate sets.
  EXPECT_TRUE(DD::Supporteds("FR").IsEmpty());

  DD::AddSupported(DD::FormatLSV);
  DD::AddSupported(DD::FormatCollectivites);
  EXPECT_EQ(Entries(DD::Supporteds("FR")), (Lines{"2:Collectivit\xE9s"}));
  EXPECT_EQ(Entries(DD::Supporteds("CH")), (Lines{"3:LSV"}));
}

TEST(ECreditTransferSerializer, AllocGivesTheSwissPlaceholder) {
  std::unique_ptr<CT> serializer(CT::Alloc(CT::FormatDTA));
  // ASSERT rather than EXPECT, because the Context() call below would dereference a null pointer.
  ASSERT_NE(dynamic_cast<ECreditTransferSerializerDTA*>(serializer.get()),
            nullptr);
  EXPECT_EQ(serializer->Context(), "Export DTA");
}

TEST(EDirectDebitSerializer, AllocGivesTheSwissPlaceholder) {
  std::unique_ptr<DD> serializer(DD::Alloc(DD::FormatLSV));
  ASSERT_NE(dynamic_cast<EDirectDebitSerializerLSV*>(serializer.get()),
            nullptr);
  EXPECT_EQ(serializer->Context(), "Export LSV");
}

TEST(ECreditTransferSerializer, AllocOutsideTheEnumerationGivesNull) {
  // -1 and 5 lie just outside the credit transfer ids 0 to 4. Direct debits stop at 3, so their
  // loop starts its upper values at 4.
  for (int value : {-1, 5, 1000}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(CT::Alloc(static_cast<CT::Format>(value)), nullptr);
  }
  for (int value : {-1, 4, 1000}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(DD::Alloc(static_cast<DD::Format>(value)), nullptr);
  }
}

TEST(ECreditTransferSerializer, DescriptorAllocatesItsFormat) {
  // A default descriptor already carries a real format, SEPA, so only its empty name tells it
  // apart.
  const CT::SerializerDescriptor empty;
  EXPECT_TRUE(empty.Name.IsEmpty());
  EXPECT_EQ(empty.FormatId, CT::FormatSEPA);

  const CT::SerializerDescriptor dta(CT::FormatDTA, "DTA");
  CT::SerializerDescriptor copy;
  // Assignment over a default descriptor must replace the format as well as the name; otherwise
  // the allocation below would not give a DTA serializer.
  copy = dta;
  EXPECT_EQ(copy.Name, "DTA");
  // Through the base, as a host holding descriptors of both kinds does.
  const EPaymentSerializer::SerializerDescriptor& base = copy;
  std::unique_ptr<EPaymentSerializer> serializer(base.Alloc());
  EXPECT_NE(dynamic_cast<ECreditTransferSerializerDTA*>(serializer.get()),
            nullptr);

  EXPECT_EQ(CT::SerializerDescriptor(static_cast<CT::Format>(9), "?").Alloc(),
            nullptr);
}

TEST(EDirectDebitSerializer, DescriptorAllocatesItsFormat) {
  const DD::SerializerDescriptor empty;
  EXPECT_TRUE(empty.Name.IsEmpty());
  EXPECT_EQ(empty.FormatId, DD::FormatSEPA);

  const DD::SerializerDescriptor lsv(DD::FormatLSV, "LSV");
  // Covers the copy constructor, where the credit transfer test covers assignment.
  const DD::SerializerDescriptor copy(lsv);
  EXPECT_EQ(copy.Name, "LSV");
  std::unique_ptr<DD> serializer(copy.Alloc());
  EXPECT_NE(dynamic_cast<EDirectDebitSerializerLSV*>(serializer.get()),
            nullptr);
}

// The host's country: the INI file first, then the dictionary, then "FR".
TEST(SerializerRegistry, CountryCodeComesFromTheIniThenTheDictionary) {
  orvsepa::test::TempFolder folder;
  const std::string ini = folder.Child("host.ini");
  const Chaine ini_path(ini);
  struct Case {
    const char* ini_content;  // null: no file
    const char* dictionary;   // null: no key
    const char* expected;
  };
  // An empty INI value falls through to the dictionary, but an empty dictionary value is returned
  // as it is; only a missing key leads to "FR". A long INI value is cut to four characters,
  // "LUXEMBOURG" giving "LUXE", and a key under another section is ignored.
  const Case cases[] = {
      {nullptr, nullptr, "FR"},
      {nullptr, "CH", "CH"},
      {nullptr, "", ""},
      {"[Countries]\nISOCountry=CH\n", "BE", "CH"},
      {"[Countries]\nISOCountry=\n", "BE", "BE"},
      {"[Countries]\nISOCountry=LUXEMBOURG\n", nullptr, "LUXE"},
      {"[Pays]\nISOCountry=CH\n", nullptr, "FR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ini_content ? c.ini_content : "(no file)") +
                 " / " + (c.dictionary ? c.dictionary : "(no key)"));
    // The file and the key both outlive an iteration, so each case sets or removes both. Removing
    // a file that does not exist is not an error here.
    std::filesystem::remove(ini);
    if (c.ini_content != nullptr) orvsepa::test::WriteFile(ini, c.ini_content);
    if (c.dictionary != nullptr) {
      EProcessDictionary::Set("App.CountryCode", c.dictionary);
    } else {
      EProcessDictionary::Remove("App.CountryCode");
    }
    EXPECT_EQ(orvsepa::registry::CountryCodeFrom(ini_path), c.expected);
  }
  // The availability test expects a host without a country in its dictionary, so the key must not
  // stay behind.
  EProcessDictionary::Remove("App.CountryCode");
}

}  // namespace
