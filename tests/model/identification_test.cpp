/*
 * Checks which findings the identification types of a payment document report and how they store,
 * copy and clone the objects given to them. A node is filled through its setters, validated into a
 * fresh collection, and the findings are compared as text lines that hold level, wording and
 * context, so a change to any of these, or to the order of the rules, shows up here. The copy
 * tests change the source after it was stored or cloned and then read the other side. The accented
 * letters in the expected texts are single Windows-1252 bytes such as \xE9.
 */
#include "orvsepa/model/identification.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvsepa/model/payment_data.h"
#include "support/findings.h"

namespace {

using ::orvsepa::test::Finding;
using ::orvsepa::test::FindingLines;
using ::orvsepa::test::HasNoFinding;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using COtherIdentification =
    EPaymentData::CIdentification::COtherIdentification;
using CSchemeNameCode = COtherIdentification::CSchemeNameCode;
using CSchemeNameProprietary = COtherIdentification::CSchemeNameProprietary;
using CDateAndPlaceOfBirth =
    EPaymentData::CPrivateIdentification::CDateAndPlaceOfBirth;

constexpr auto kError = EBankingDataValidationMessage::LevelError;

// Builds values for length bounds: the tests use 35 and 36 to stand on either side of a limit, and
// 0 to get an empty text.
Chaine Text(size_t length) { return Chaine(std::string(length, 'x')); }

// Starts from an empty collection on each call, so a test can validate the same node again after a
// change without seeing earlier findings. With the default context, a finding of the node itself
// has an empty path.
std::vector<std::string> Validate(const IBankingData& node,
                                  const Chaine& context = Chaine()) {
  EBankingDataValidationMessageCollection findings;
  node.GetValidationMessages(findings, context);
  return FindingLines(findings);
}

// ElementsAre fixes both the number and the order: the missing scheme comes before the empty
// identification, and neither hides the other.
TEST(COtherIdentification, WithoutSchemeOrIdentificationReportsBothInOrder) {
  COtherIdentification other;
  EXPECT_THAT(
      Validate(other, "Id"),
      ElementsAre(
          Finding(kError, "Le type d'identifiant n'est pas indiqu\xE9", "Id"),
          Finding(kError, "L'identificateur est vide", "Id")));
}

// The wording that names SIRET needs both a proprietary scheme and the exact code "SIRET". Lower
// case, another proprietary code, or the same letters given as an ISO code all fall back to the
// general wording.
TEST(COtherIdentification, EmptyIdentificationWording) {
  struct Case {
    bool proprietary;
    const char* code;
    const char* expected;
  };
  const Case cases[] = {
      {true, "SIRET", "Le num\xE9ro de SIRET n'est pas renseign\xE9"},
      {true, "siret", "L'identificateur est vide"},
      {true, "SEPA", "L'identificateur est vide"},
      {false, "SIRET",
       "L'identificateur est vide"},  // an ISO code is not the SIRET scheme
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) +
                 (c.proprietary ? " proprietary" : " code"));
    COtherIdentification other;
    if (c.proprietary) {
      other.SetProprietarySchemeName(c.code);
    } else {
      // This object is gone when the block ends, before Validate runs, so the test also relies on
      // SetSchemeName having stored its own copy.
      const CSchemeNameCode code(c.code);
      other.SetSchemeName(&code);
    }
    // "SIRET" as an ISO code is also one character too long for one.
    EXPECT_THAT(Validate(other), Contains(Finding(kError, c.expected, "")));
    // No identification was set, so the result is empty even in the row whose scheme does match.
    EXPECT_EQ(other.Siret(), "");
  }
}

TEST(COtherIdentification, SchemeNameAndIssuerRules) {
  COtherIdentification other;
  // A filled identification keeps the "identificateur est vide" finding out of the exact lists
  // below.
  other.SetIdentification("X");
  // A scheme that is present with an empty code has its own finding, different from the one for a
  // scheme that is absent.
  other.SetProprietarySchemeName("");
  other.SetIssuer(Text(35));
  EXPECT_THAT(
      Validate(other),
      ElementsAre(Finding(kError, "Le code type n'est pas renseign\xE9", "")));
  // 35 characters passed above; one more adds the issuer finding after the scheme finding, which
  // stays.
  other.SetIssuer(Text(36));
  EXPECT_THAT(
      Validate(other),
      ElementsAre(
          Finding(kError, "Le code type n'est pas renseign\xE9", ""),
          Finding(kError, "Le champ \xE9metteur fait plus de 35 caract\xE8res",
                  "")));
}

TEST(COtherIdentification, SiretKeepsIssuerAndIsReadOnlyUnderExactScheme) {
  COtherIdentification other;
  // Set before SetSiret on purpose: the check below would not notice an issuer erased by SetSiret
  // if it were set afterwards.
  other.SetIssuer("INSEE");
  other.SetSiret("12345678901234");
  EXPECT_EQ(other.Issuer(), "INSEE");
  EXPECT_EQ(other.Siret(), "12345678901234");
  EXPECT_TRUE(other.IsSchemeNameProprietary());
  EXPECT_THAT(Validate(other), IsEmpty());

  // Only the kind of scheme changes here. The number is not touched, yet Siret() becomes empty,
  // because the text "SIRET" counts only as a proprietary name.
  const CSchemeNameCode code("SIRET");
  other.SetSchemeName(&code);
  EXPECT_FALSE(other.IsSchemeNameProprietary());
  EXPECT_EQ(other.SchemeNameCode(), "SIRET");
  EXPECT_EQ(other.Siret(), "");

  // Null removes the scheme, and SchemeNameCode() then answers with an empty text, so callers can
  // read it without testing SchemeName() first.
  other.SetSchemeName(nullptr);
  EXPECT_EQ(other.SchemeName(), nullptr);
  EXPECT_EQ(other.SchemeNameCode(), "");
}

TEST(COtherIdentification, CopiesAndStoresIndependentSchemeNames) {
  COtherIdentification other;
  {
    // The scheme is changed and then destroyed after being stored, so reading "SEPA" later proves
    // that the node holds a separate object.
    CSchemeNameProprietary scheme("SEPA");
    other.SetSchemeName(&scheme);
    scheme.SetCode("CHANGED");
  }
  COtherIdentification copy(other);
  other.SetProprietarySchemeName("OTHER");
  EXPECT_EQ(copy.SchemeNameCode(), "SEPA");
  EXPECT_TRUE(copy.IsSchemeNameProprietary());
  // Equal text would not be enough: two nodes sharing one scheme object would also share its later
  // changes.
  EXPECT_NE(copy.SchemeName(), other.SchemeName());

  // Clone() returns a raw pointer that the caller must delete, hence the unique_ptr.
  std::unique_ptr<COtherIdentification::CSchemeName> clone(
      copy.SchemeName()->Clone());
  // The clone is made through the base type, so the cast checks that it is still a proprietary
  // scheme and not just a copy of the code.
  EXPECT_NE(dynamic_cast<CSchemeNameProprietary*>(clone.get()), nullptr);
}

// The expected lists follow the order in which the node reports: date, province, city, country.
// Once any birth data is given, date and city are required, while the province may stay empty.
TEST(CDateAndPlaceOfBirth, Rules) {
  struct Case {
    const char* name;
    BDate date;
    // Province and city are given as lengths for Text(), where 0 leaves the field empty.
    size_t province;
    size_t city;
    const char* country;
    std::vector<std::string> expected;
  };
  // The literal is cut before the last "e" because a hex escape takes in every hex digit that
  // follows, so \xE9e would be read as one escape.
  const char kNoCity[] =
      "La ville de naissance n'est pas renseign\xE9"
      "e";
  const char kNoDate[] =
      "La date de naissance n'est pas renseign\xE9"
      "e";
  const char kBadDate[] = "La date de naissance n'est pas valide";
  const char kBadCountry[] = "Le code pays de naissance n'est pas valide";
  // A default BDate() counts as missing, while impossible dates such as year 0, month 13 or 29
  // February 2023 count as invalid; 29 February 2024 passes as a leap day. For the country, "FRA"
  // has three characters and is reported as invalid, but "FRAN" has four and gets only the length
  // finding.
  const Case cases[] = {
      // No birth data at all: nothing is required, nothing is written.
      {"empty", BDate(), 0, 0, "", {}},
      {"complete", BDate(29, 2, 2024), 35, 35, "FR", {}},
      {"country only",
       BDate(),
       0,
       0,
       "FR",
       {Finding(kError, kNoDate, ""), Finding(kError, kNoCity, "")}},
      {"no date", BDate(), 0, 5, "FR", {Finding(kError, kNoDate, "")}},
      {"year 0", BDate(1, 1, 0), 0, 5, "FR", {Finding(kError, kBadDate, "")}},
      {"year -1", BDate(1, 1, -1), 0, 5, "FR", {Finding(kError, kBadDate, "")}},
      {"three letters",
       BDate(1, 1, 1980),
       0,
       5,
       "FRA",
       {Finding(kError, kBadCountry, "")}},
      {"small letters",
       BDate(1, 1, 1980),
       0,
       5,
       "fr",
       {Finding(kError, kBadCountry, "")}},
      {"digits",
       BDate(1, 1, 1980),
       0,
       5,
       "F1",
       {Finding(kError, kBadCountry, "")}},
      {"one letter",
       BDate(1, 1, 1980),
       0,
       5,
       "F",
       {Finding(kError, kBadCountry, "")}},
      {"29 February 2023",
       BDate(29, 2, 2023),
       0,
       1,
       "FR",
       {Finding(kError, "La date de naissance n'est pas valide", "")}},
      {"month 13",
       BDate(1, 13, 2000),
       0,
       1,
       "FR",
       {Finding(kError, "La date de naissance n'est pas valide", "")}},
      {"long texts",
       BDate(),
       36,
       36,
       "FRAN",
       {Finding(kError, kNoDate, ""),
        Finding(kError, "Le champ province fait plus de 35 caract\xE8res", ""),
        Finding(kError, "Le champ ville fait plus de 35 caract\xE8res", ""),
        Finding(kError,
                "Le code pays de naissance fait plus de 3 caract\xE8res", "")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDateAndPlaceOfBirth birth;
    birth.SetBirthDate(c.date);
    birth.SetProvinceOfBirth(Text(c.province));
    birth.SetCityOfBirth(Text(c.city));
    birth.SetCountryOfBirth(c.country);
    EBankingDataValidationMessageCollection findings;
    birth.GetValidationMessages(findings, Chaine());
    // Comparing whole vectors also rejects extra findings, such as a second message for the same
    // field.
    EXPECT_EQ(FindingLines(findings), c.expected);
  }
}

// One field alone, the country or the date, is enough to make the node count as filled.
TEST(CDateAndPlaceOfBirth, HasData) {
  CDateAndPlaceOfBirth birth;
  EXPECT_FALSE(birth.HasData());
  birth.SetCountryOfBirth("FR");
  EXPECT_TRUE(birth.HasData());
  CDateAndPlaceOfBirth dated;
  dated.SetBirthDate(BDate(1, 1, 1980));
  EXPECT_TRUE(dated.HasData());
}

// A person known by an other identification alone (a national number) can be
// sent: birth data is required only once some of it is given.
TEST(CPrivateIdentification, ValidatesDateAndPlaceOfBirthOnceGiven) {
  EPaymentData::CPrivateIdentification person;
  person.SetICS("FR00ZZZ123456");
  EXPECT_THAT(Validate(person, "Emetteur"), IsEmpty());

  // The accessor gives a reference into the person, so this edits the held node. The city alone
  // now makes the date and the country required.
  person.DateAndPlaceOfBirth().SetCityOfBirth("Lyon");
  // These findings carry the birth node's own segment below "Emetteur", not the bare context of
  // the person.
  const Chaine segment =
      Chaine("Emetteur").CombinePath("Date et lieu de naissance");
  EXPECT_THAT(
      Validate(person, "Emetteur"),
      ElementsAre(Finding(kError,
                          "La date de naissance n'est pas renseign\xE9"
                          "e",
                          segment),
                  Finding(kError, "Le pays de naissance n'est pas renseign\xE9",
                          segment)));
}

// ICS() reads the identification held by Other() without looking at the scheme. SetICS writes it
// as proprietary "SEPA" with no issuer, but a value stored under "OTHER" is returned just the
// same.
TEST(CPrivateIdentification, ICSIsTheOtherIdentificationWhateverItsScheme) {
  EPaymentData::CPrivateIdentification person;
  EXPECT_EQ(person.ICS(), "");
  person.SetICS("FR12ZZZ123456");
  ASSERT_NE(person.Other(), nullptr);
  EXPECT_EQ(person.Other()->SchemeNameCode(), "SEPA");
  EXPECT_TRUE(person.Other()->IsSchemeNameProprietary());
  EXPECT_EQ(person.Other()->Issuer(), "");

  COtherIdentification other;
  other.SetIdentification("AB123");
  other.SetProprietarySchemeName("OTHER");
  person.SetOther(&other);
  EXPECT_EQ(person.ICS(), "AB123");
}

TEST(CPrivateIdentification, CloneIsDeepAndOfTheSameKind) {
  EPaymentData::CPrivateIdentification person;
  person.SetName("Jean");
  person.SetICS("ICS1");
  person.DateAndPlaceOfBirth().SetCityOfBirth("Paris");
  std::unique_ptr<EPaymentData::CIdentification> clone(person.Clone());
  // Both changes come after the clone was taken; a clone sharing either part would now show "ICS2"
  // or "Lyon".
  person.SetICS("ICS2");
  person.DateAndPlaceOfBirth().SetCityOfBirth("Lyon");

  const auto* copy =
      dynamic_cast<const EPaymentData::CPrivateIdentification*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Jean");
  EXPECT_EQ(copy->ICS(), "ICS1");
  EXPECT_EQ(copy->DateAndPlaceOfBirth().CityOfBirth(), "Paris");
}

// The result is empty although the text is no BIC, and an organisation without any other
// identification passes as well.
TEST(COrganisationIdentification, InvalidBicIsNotReportedHere) {
  EPaymentData::COrganisationIdentification organisation;
  organisation.SetBIC(EBIC("NOT A BIC"));
  EXPECT_THAT(Validate(organisation), IsEmpty());
}

TEST(COrganisationIdentification, SetSiretKeepsNameAndBic) {
  EPaymentData::COrganisationIdentification organisation;
  organisation.SetName("ACME");
  organisation.SetBIC(EBIC("BNPAFRPP"));
  EXPECT_EQ(organisation.Siret(), "");
  organisation.SetSiret("12345678901234");
  EXPECT_EQ(organisation.Name(), "ACME");
  EXPECT_EQ(organisation.BIC().GetBIC(), "BNPAFRPP");
  EXPECT_EQ(organisation.Siret(), "12345678901234");

  std::unique_ptr<EPaymentData::CIdentification> clone(organisation.Clone());
  // The SIRET lives in the other identification, so removing that clears it here, while the clone
  // keeps its own.
  organisation.SetOther(nullptr);
  EXPECT_EQ(organisation.Siret(), "");
  const auto* copy =
      dynamic_cast<const EPaymentData::COrganisationIdentification*>(
          clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Siret(), "12345678901234");
  EXPECT_EQ(copy->BIC().GetBIC(), "BNPAFRPP");
}

}  // namespace
