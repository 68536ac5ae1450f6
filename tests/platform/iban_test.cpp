#include "orvsepa/platform/iban.h"

#include <gtest/gtest.h>

#include <string>

#include "orvsepa/platform/rib.h"
#include "platform/iban_registry.h"
#include "support/tsv.h"

namespace {

using orvsepa::test::ReadTsv;
using orvsepa::test::TsvRow;

// The cases table: kind, value, expected, reason, source.
std::vector<TsvRow> IbanCases() {
  std::vector<TsvRow> cases;
  for (const TsvRow& row : ReadTsv("iban-cases.tsv")) {
    if (row.size() >= 3 && row[0] == "IBAN") cases.push_back(row);
  }
  return cases;
}

bool IsFrenchTerritory(const std::string& value) {
  const std::string prefix = value.substr(0, 2);
  return prefix == "GP" || prefix == "RE" || prefix == "PF";
}

// Valid: the valid rows, the rows valid once spaces and case are normalised,
// the valid IBANs whose RIB key is wrong, and, as a choice, the French overseas
// prefixes (accounts there still carry them with the French structure).
bool ExpectedValid(const TsvRow& row) {
  const std::string& expected = row[2];
  if (expected == "implementation choice") return IsFrenchTerritory(row[1]);
  return expected.rfind("valid", 0) == 0;
}

TEST(EIBAN, CasesTable) {
  const std::vector<TsvRow> cases = IbanCases();
  ASSERT_GE(cases.size(), 30u);
  for (const TsvRow& row : cases) {
    SCOPED_TRACE(row[1] + " (" + row[2] + ")");
    const EIBAN iban(Chaine(row[1].c_str()), false);
    EXPECT_EQ(iban.IsValid(), ExpectedValid(row));
  }
}

TEST(EIBAN, ElectronicFormHasNoSpacesAndIsUpperCase) {
  struct Case {
    const char* text;
    const char* electronic;
  } cases[] = {
      {"FR14 2004 1010 0505 0001 3M02 606", "FR1420041010050500013M02606"},
      {"fr1420041010050500013m02606", "FR1420041010050500013M02606"},
      {"  DE89 3704 0044 0532 0130 00 ", "DE89370400440532013000"},
      {"FR14-2004", "FR14-2004"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EIBAN(Chaine(c.text), false).GetIBAN_EDI(), c.electronic);
  }
}

// Every valid IBAN of France, Monaco and the overseas prefixes carries a RIB;
// its key is right except in the rows that say otherwise. Other countries have
// no RIB.
TEST(EIBAN, RibOfTheCasesTable) {
  for (const TsvRow& row : IbanCases()) {
    const EIBAN iban(Chaine(row[1].c_str()), false);
    if (!iban.IsValid()) continue;
    SCOPED_TRACE(row[1]);
    const std::string prefix = iban.GetIBAN_EDI().Left(2).str();
    const bool french =
        prefix == "FR" || prefix == "MC" || IsFrenchTerritory(prefix);
    ASSERT_EQ(iban.HasRIB(), french);
    if (!french) {
      EXPECT_EQ(iban.GetRIB(), sRIB());
      continue;
    }
    const bool key_wrong = row[2] == "valid IBAN, invalid RIB";
    EXPECT_EQ(CRIB(iban.GetRIB()).IsValidEx() != 0, !key_wrong);
  }
}

TEST(EIBAN, GetRIBSplitsTheAccountIdentifier) {
  const EIBAN iban(Chaine("FR1420041010050500013M02606"), false);
  const sRIB rib = iban.GetRIB();
  EXPECT_EQ(rib.agence, "20041");
  EXPECT_EQ(rib.guichet, "01005");
  EXPECT_EQ(rib.compte, "0500013M026");
  EXPECT_EQ(rib.cle, "06");
}

TEST(EIBAN, HasRIBNeedsTheFrenchStructure) {
  struct Case {
    const char* text;
    bool has_rib;
  } cases[] = {
      {"FR7630006000011234567890189", true},
      {"FR5430006000011234567890100", true},  // wrong key: still a RIB
      {"MC5811222000010123456789030", true},
      {"FR392004101005050001M02606", false},   // 26 characters
      {"FR462004A010050500013M02606", false},  // letter in the bank code
      {"FR4520041010050500013M026AB", false},  // letters in the key
      {"BI1320001100010000123456789", false},  // French length, not French
      {"DE89370400440532013000", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EIBAN(Chaine(c.text), false).HasRIB(), c.has_rib);
  }
}

TEST(EIBAN, FromRibMakesTheFrenchIban) {
  struct Case {
    CRIB rib;
    const char* iban;
  } cases[] = {
      {CRIB("30006", "00001", "12345678901", "89"),
       "FR7630006000011234567890189"},
      {CRIB("20041", "01005", "0500013M026", "06"),
       "FR1420041010050500013M02606"},
      // A wrong key is kept: the IBAN is valid, its RIB is not.
      {CRIB("30006", "00001", "12345678901", "00"),
       "FR5430006000011234567890100"},
      // An empty key is replaced by the computed one.
      {CRIB("30006", "00001", "12345678901"), "FR7630006000011234567890189"},
      {CRIB("20041", "01005", "0500013m026"), "FR1420041010050500013M02606"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iban);
    const EIBAN iban(c.rib);
    EXPECT_EQ(iban.GetIBAN_EDI(), c.iban);
    EXPECT_TRUE(iban.IsValid());
  }
}

TEST(EIBAN, FromRibKeepsAGivenKeyAsItStands) {
  struct Case {
    const char* key;
    const char* iban;
  } cases[] = {
      {"8a", "FR053000600001123456789018A"},  // in upper case
      {"?1", "FR00300060000112345678901?1"},  // a character no IBAN has
      {"1", "FR083000600001123456789011"},    // not padded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(EIBAN(CRIB("30006", "00001", "12345678901", c.key)).GetIBAN_EDI(),
              c.iban);
  }
}

TEST(EIBAN, FromRibWithLetterInAccountRoundTrips) {
  CRIB rib;
  rib.SetAgence("30006");
  rib.SetGuichet("00001");
  rib.SetCompte("1234L678901");
  const EIBAN iban(rib);
  EXPECT_TRUE(iban.IsValid());
  ASSERT_TRUE(iban.HasRIB());
  const CRIB back(iban.GetRIB());
  EXPECT_EQ(back.Compte(), "1234L678901");
  EXPECT_EQ(back.Cle(), rib.ExpectedKey());
  EXPECT_NE(back.IsValidEx(), 0);
}

TEST(EIBAN, FromMalformedRibIsNotValid) {
  const CRIB cases[] = {
      CRIB(),                                       // the all-empty RIB
      CRIB("3000", "00001", "12345678901"),         // short bank code
      CRIB("30006", "00001", "123456789"),          // short account
      CRIB("30006", "00001", "1234567890?", "12"),  // character no IBAN has
  };
  for (const CRIB& rib : cases) {
    SCOPED_TRACE((rib.agence + " " + rib.guichet + " " + rib.compte).str());
    EXPECT_FALSE(EIBAN(rib).IsValid());
  }
}

// The examples of the registry: each is a valid IBAN of its country's length,
// and the compiled table holds exactly the registry's countries and lengths.
TEST(EIBAN, RegistryExamplesAreValid) {
  std::vector<TsvRow> rows = ReadTsv("iban-registry.tsv");
  ASSERT_GT(rows.size(), 100u);
  rows.erase(rows.begin());  // header
  for (const TsvRow& row : rows) {
    ASSERT_GE(row.size(), 5u);
    SCOPED_TRACE(row[0] + " " + row[4]);
    const int length = std::stoi(row[2]);
    const orvsepa::IbanCountry* country = orvsepa::FindIbanCountry(row[0]);
    ASSERT_NE(country, nullptr);
    EXPECT_EQ(country->length, length);
    const EIBAN iban(Chaine(row[4].c_str()), false);
    EXPECT_EQ(static_cast<int>(iban.GetIBAN_EDI().Length()), length);
    EXPECT_TRUE(iban.IsValid());
    EXPECT_EQ(iban.HasRIB(), country->bban == "5!n5!n11!c2!n");
  }
}

TEST(EIBAN, ValueSemantics) {
  EIBAN a(Chaine("DE89370400440532013000"), false);
  EIBAN b = a;
  EXPECT_EQ(a, b);
  b = EIBAN(Chaine(""), false);
  EXPECT_EQ(a.GetIBAN_EDI(), "DE89370400440532013000");
  EXPECT_FALSE(b.IsValid());
  EXPECT_FALSE(EIBAN().IsValid());
}

}  // namespace
