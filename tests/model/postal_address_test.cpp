/*
 * Checks how a postal address classifies itself, which elements it requires and how long they may
 * be, and how parties and documents hold it. The first tests fill an address alone and validate it
 * under the fixed context "Adresse"; the last ones attach it to a party and look at copies and at
 * the context path. The tables pair a setter or a small filling function with the expected form or
 * findings, so a new rule is mostly a new row.
 */
#include "orvsepa/model/postal_address.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/payment_data.h"
#include "support/findings.h"

namespace {

using ::orvsepa::test::Finding;
using ::orvsepa::test::FindingLines;
using CPostalAddress = EPaymentData::CPostalAddress;
using Lines = std::vector<std::string>;

constexpr auto kError = EBankingDataValidationMessage::LevelError;

Chaine Text(size_t length) { return Chaine(std::string(length, 'A')); }

// A complete address that validates without findings and has no element reserved to the 2019
// messages. Tests change one element of it, so whatever appears afterwards comes from that change.
CPostalAddress Structured() {
  CPostalAddress address;
  address.SetStreetName("Rue de la Paix");
  address.SetBuildingNumber("12");
  address.SetPostCode("75002");
  address.SetTownName("Paris");
  address.SetCountry("FR");
  return address;
}

// Collects into a new list on each call, which lets a test validate one address several times as
// it changes.
Lines Validate(const CPostalAddress& address) {
  EBankingDataValidationMessageCollection findings;
  address.GetValidationMessages(findings, "Adresse");
  return FindingLines(findings);
}

// Without lines, any element makes the address structured, even a street alone. With lines it is
// hybrid only if both town and country are present; with just one of them, or neither, it is
// unstructured.
TEST(CPostalAddress, FormFollowsTownCountryAndLines) {
  struct Case {
    const char* name;
    std::function<void(CPostalAddress&)> fill;
    CPostalAddress::AddressForm form;
  } const cases[] = {
      {"Nothing", [](CPostalAddress&) {}, CPostalAddress::AddressEmpty},
      {"TownAndCountry",
       [](CPostalAddress& a) {
         a.SetTownName("Paris");
         a.SetCountry("FR");
       },
       CPostalAddress::AddressStructured},
      {"StreetOnly", [](CPostalAddress& a) { a.SetStreetName("Rue"); },
       CPostalAddress::AddressStructured},
      {"TownCountryAndLine",
       [](CPostalAddress& a) {
         a.SetTownName("Paris");
         a.SetCountry("FR");
         a.AddAddressLine("12 rue de la Paix");
       },
       CPostalAddress::AddressHybrid},
      {"LinesOnly",
       [](CPostalAddress& a) {
         a.AddAddressLine("12 rue de la Paix");
         a.AddAddressLine("75002 Paris");
       },
       CPostalAddress::AddressUnstructured},
      {"LinesAndCountry",
       [](CPostalAddress& a) {
         a.SetCountry("FR");
         a.AddAddressLine("12 rue de la Paix");
       },
       CPostalAddress::AddressUnstructured},
      {"LinesAndTown",
       [](CPostalAddress& a) {
         a.SetTownName("Paris");
         a.AddAddressLine("12 rue de la Paix");
       },
       CPostalAddress::AddressUnstructured},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPostalAddress address;
    c.fill(address);
    EXPECT_EQ(address.Form(), c.form);
  }
}

TEST(CPostalAddress, ElementsAtTheirSchemaLengthPassAndOneMoreIsAnError) {
  using Setter = void (CPostalAddress::*)(const Chaine&);
  struct Case {
    // A pointer to the setter lets one loop run all the elements; they must all have the signature
    // of Setter.
    Setter set;
    size_t max_length;
    const char* description;
  } const cases[] = {
      {&CPostalAddress::SetDepartment, 70,
       "Le champ service fait plus de 70 caract\xE8res"},
      {&CPostalAddress::SetSubDepartment, 70,
       "Le champ sous-service fait plus de 70 caract\xE8res"},
      {&CPostalAddress::SetStreetName, 70,
       "Le champ rue fait plus de 70 caract\xE8res"},
      {&CPostalAddress::SetBuildingNumber, 16,
       "Le champ num\xE9ro fait plus de 16 caract\xE8res"},
      {&CPostalAddress::SetBuildingName, 35,
       "Le champ b\xE2timent fait plus de 35 caract\xE8res"},
      {&CPostalAddress::SetFloor, 70,
       "Le champ \xE9tage fait plus de 70 caract\xE8res"},
      {&CPostalAddress::SetPostBox, 16,
       "Le champ bo\xEEte postale fait plus de 16 caract\xE8res"},
      {&CPostalAddress::SetRoom, 70,
       "Le champ pi\xE8"
       "ce fait plus de 70 caract\xE8res"},
      {&CPostalAddress::SetPostCode, 16,
       "Le champ code postal fait plus de 16 caract\xE8res"},
      {&CPostalAddress::SetTownName, 35,
       "Le champ ville fait plus de 35 caract\xE8res"},
      {&CPostalAddress::SetTownLocationName, 35,
       "Le champ lieu-dit fait plus de 35 caract\xE8res"},
      {&CPostalAddress::SetDistrictName, 35,
       "Le champ quartier fait plus de 35 caract\xE8res"},
      {&CPostalAddress::SetCountrySubDivision, 35,
       "Le champ subdivision du pays fait plus de 35 caract\xE8res"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    // The same address serves both lengths, since the second call replaces the first value.
    // Starting from a complete address keeps the findings for a missing town or country out of the
    // result, also when the town itself is under test.
    CPostalAddress address = Structured();
    (address.*c.set)(Text(c.max_length));
    EXPECT_EQ(Validate(address), Lines{});
    (address.*c.set)(Text(c.max_length + 1));
    EXPECT_EQ(Validate(address),
              Lines{Finding(kError, c.description, "Adresse")});
  }
}

// Two capitals are not enough: "ZZ" and "UK" have the right shape but are not ISO 3166 country
// codes, the United Kingdom being "GB". Wrong case, wrong length and digits give the same single
// finding.
TEST(CPostalAddress, CountryIsTwoCapitalsOfAnIso3166Country) {
  const char* const kInvalid = "Le code pays de l'adresse n'est pas valide";
  struct Case {
    const char* country;
    bool valid;
  } const cases[] = {{"FR", true},  {"CH", true},  {"GB", true},
                     {"fr", false}, {"F", false},  {"FRA", false},
                     {"ZZ", false}, {"UK", false}, {"F1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    CPostalAddress address = Structured();
    address.SetCountry(c.country);
    EXPECT_EQ(Validate(address),
              c.valid ? Lines{} : Lines{Finding(kError, kInvalid, "Adresse")});
  }
}

// Two lines of exactly 70 characters pass. The third line breaks both rules at once, being too
// long and one too many, and the length finding comes before the count finding.
TEST(CPostalAddress, AtMostTwoLinesOfSeventyCharacters) {
  CPostalAddress address;
  address.AddAddressLine(Text(70));
  address.AddAddressLine(Text(70));
  EXPECT_EQ(Validate(address), Lines{});
  address.AddAddressLine(Text(71));
  EXPECT_EQ(
      Validate(address),
      (Lines{
          Finding(kError, "Une ligne d'adresse fait plus de 70 caract\xE8res",
                  "Adresse"),
          Finding(kError, "L'adresse compte plus de deux lignes", "Adresse")}));
  // Nothing but lines was set, so clearing them brings the address back to the empty form.
  address.ClearAddressLines();
  EXPECT_EQ(address.AddressLineCount(), 0u);
  EXPECT_EQ(address.Form(), CPostalAddress::AddressEmpty);
}

// An empty address needs nothing, and lines may stand alone or with a country. Any other element
// makes both town and country required, with or without lines. This is not the same split as
// Form(): lines with a town are classified as unstructured, yet the missing country is still
// reported. When both are missing, the town comes first.
TEST(CPostalAddress, StructuredAndHybridFormsNeedTownAndCountry) {
  // Cut before the final "e", a hex digit that would otherwise join the \xE9 escape.
  const std::string town = Finding(kError,
                                   "La ville de l'adresse n'est pas "
                                   "renseign\xE9"
                                   "e",
                                   "Adresse");
  const std::string country =
      Finding(kError, "Le pays de l'adresse n'est pas renseign\xE9", "Adresse");
  struct Case {
    const char* name;
    std::function<void(CPostalAddress&)> fill;
    Lines findings;
  } const cases[] = {
      {"Empty", [](CPostalAddress&) {}, {}},
      {"StreetWithoutTownOrCountry",
       [](CPostalAddress& a) { a.SetStreetName("Rue de la Paix"); },
       {town, country}},
      {"CountryAlone", [](CPostalAddress& a) { a.SetCountry("FR"); }, {town}},
      {"LinesAndCountryAreUnstructured",
       [](CPostalAddress& a) {
         a.SetCountry("FR");
         a.AddAddressLine("12 rue de la Paix");
       },
       {}},
      {"LinesAndTownWithoutCountry",
       [](CPostalAddress& a) {
         a.SetTownName("Paris");
         a.AddAddressLine("12 rue de la Paix");
       },
       {country}},
      {"LinesAndPostCode",
       [](CPostalAddress& a) {
         a.SetPostCode("75002");
         a.AddAddressLine("12 rue de la Paix");
       },
       {town, country}},
      {"Hybrid",
       [](CPostalAddress& a) {
         a.SetTownName("Paris");
         a.SetCountry("FR");
         a.AddAddressLine("12 rue de la Paix");
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPostalAddress address;
    c.fill(address);
    EXPECT_EQ(Validate(address), c.findings);
  }
}

// One element of this group is enough, even a single character. The complete address without any
// of them must answer false, so street, building number, post code, town and country do not count.
TEST(CPostalAddress, KnowsTheElementsOnlyThe2019MessagesCarry) {
  using Setter = void (CPostalAddress::*)(const Chaine&);
  EXPECT_FALSE(Structured().HasElementsOf2019());
  for (Setter set :
       {&CPostalAddress::SetBuildingName, &CPostalAddress::SetFloor,
        &CPostalAddress::SetPostBox, &CPostalAddress::SetRoom,
        &CPostalAddress::SetTownLocationName,
        &CPostalAddress::SetDistrictName}) {
    // A fresh address for each setter, otherwise the first one would keep the answer true for the
    // rest.
    CPostalAddress address = Structured();
    (address.*set)("X");
    EXPECT_TRUE(address.HasElementsOf2019());
  }
}

TEST(CNamedParty, StoresACopyOfItsAddressAndCopiesItDeeply) {
  using CCreditor = ECreditTransferData::CPaymentInformation::
      CCreditTransferTransactionInformation::CCreditor;
  CCreditor creditor;
  EXPECT_EQ(creditor.PostalAddress(), nullptr);
  CPostalAddress address = Structured();
  creditor.SetPostalAddress(&address);
  // Changes the source after it was stored; the creditor must still show "Paris".
  address.SetTownName("Lyon");
  ASSERT_NE(creditor.PostalAddress(), nullptr);
  EXPECT_EQ(creditor.PostalAddress()->TownName(), "Paris");

  CCreditor copy(creditor);
  // The source now says "Lyon", so this gives the original another address. The copy must keep
  // "Paris" in an object of its own.
  creditor.SetPostalAddress(&address);
  ASSERT_NE(copy.PostalAddress(), nullptr);
  EXPECT_NE(copy.PostalAddress(), creditor.PostalAddress());
  EXPECT_EQ(copy.PostalAddress()->TownName(), "Paris");
  creditor.SetPostalAddress(nullptr);
  EXPECT_EQ(creditor.PostalAddress(), nullptr);
}

TEST(CNamedParty, AddressIsValidatedUnderThePartysContext) {
  CPostalAddress address;
  address.SetStreetName("Rue de la Paix");
  address.SetTownName("Paris");
  // "XX" has the right shape but is no country, which gives exactly one finding from an otherwise
  // complete address.
  address.SetCountry("XX");
  // Written out in full to pin down the line format: level, context and text, separated by "|".
  // The context is given as the single byte \xE9 but appears here as the UTF-8 bytes \xC3\xA9,
  // because the lines are in UTF-8.
  const std::string invalid =
      "Error|D\xC3\xA9"
      "biteur\\Adresse|Le code pays de l'adresse n'est pas "
      "valide";

  EPaymentData::CPaymentInformation::CDebtor debtor;
  debtor.SetPostalAddress(&address);
  EBankingDataValidationMessageCollection findings;
  debtor.GetValidationMessages(findings,
                               "D\xE9"
                               "biteur");
  EXPECT_EQ(FindingLines(findings), Lines{invalid});

  // The direct debit creditor validates its name rule of its own, and the
  // address as every party does.
  EDirectDebitData::CPaymentInformation::CCreditor creditor;
  creditor.SetPostalAddress(&address);
  // Empties the collection; otherwise the debtor's finding would still be there and the list would
  // have two lines.
  findings.Free();
  creditor.GetValidationMessages(findings,
                                 "D\xE9"
                                 "biteur");
  EXPECT_EQ(FindingLines(findings), Lines{invalid});
}

TEST(CNamedParty, AddressOfAPartyInADocumentSurvivesTheDocumentCopy) {
  ECreditTransferData::CPaymentInformation block;
  CPostalAddress address = Structured();
  // The address is set before the block is added, and is then followed through two levels: the
  // block in the document, and the document in its copy.
  block.Debtor().SetPostalAddress(&address);
  ECreditTransferData document;
  document.Add(block);
  ECreditTransferData copy(document);
  ASSERT_NE(copy.Payment(0).Debtor().PostalAddress(), nullptr);
  // Different pointers show that the copied document has an address of its own, and the street
  // name shows that its content came along.
  EXPECT_NE(copy.Payment(0).Debtor().PostalAddress(),
            document.Payment(0).Debtor().PostalAddress());
  EXPECT_EQ(copy.Payment(0).Debtor().PostalAddress()->StreetName(),
            "Rue de la Paix");
}

}  // namespace
