/*
 * Checks the behaviour that parties such as debtors share: the limit on names, whether an
 * identification is required, the context path of its findings, and the ownership of what is
 * stored. A party is given a name or an identification, validated under a context, and its
 * findings are compared by text and path. Identifications are passed by pointer but copied, so the
 * tests change or replace the source and read the party again.
 */
#include "orvsepa/model/party.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "model/fake_kinds.h"
#include "orvsepa/model/payment_data.h"
#include "support/findings.h"

namespace {

using ::orvsepa::test::FindingLines;
using ::orvsepa::test::HasNoFinding;
using ::orvsepa::test::IsFinding;
using ::orvsepa::test::RequiredIdentificationParty;
using ::testing::ElementsAre;
using CDebtor = EPaymentData::CPaymentInformation::CDebtor;
using CUltimateDebtor = EPaymentData::CPaymentInformation::CUltimateDebtor;
using CFinancialInstitutionIdentification = EPaymentData::CPaymentInformation::
    CFinancialAgent::CFinancialInstitutionIdentification;

constexpr auto kError = EBankingDataValidationMessage::LevelError;
constexpr char kNameTooLong[] = "Le nom fait plus de 70 caract\xE8res";
constexpr char kSiretMissing[] = "Le num\xE9ro de SIRET n'est pas renseign\xE9";

// Supplies names for the length bounds; length 0 gives an empty name.
Chaine Text(size_t length) { return Chaine(std::string(length, 'N')); }

// 70 is the last length accepted and 71 the first refused. Length 0 shows that a debtor may have
// no name at all.
TEST(CIdentifiedParty, NameLimitIsSeventyCharacters) {
  for (size_t length : {0u, 70u, 71u}) {
    SCOPED_TRACE(length);
    CDebtor debtor;
    debtor.SetName(Text(length));
    EBankingDataValidationMessageCollection findings;
    // The context is cut after \xE9 because "b" is a hex digit and would otherwise be taken into
    // the escape.
    debtor.GetValidationMessages(findings,
                                 "D\xE9"
                                 "biteur");
    if (length <= 70) {
      EXPECT_TRUE(HasNoFinding(findings));
    } else {
      ASSERT_EQ(findings.Size(), 1u);
      EXPECT_TRUE(IsFinding(findings[0], kError, kNameTooLong,
                            "D\xE9"
                            "biteur"));
    }
  }
}

#ifndef NDEBUG
// Compiled only when NDEBUG is not defined, because the warning belongs to debug builds. Each
// accented letter of the first name is two UTF-8 bytes, such as \xC3\xA9, which read as
// Windows-1252 become two odd characters. The finding is a warning, not an error.
TEST(CNamedParty, DebugBuildWarnsOfUtf8TakenAsWindows1252) {
  constexpr char kLooksUtf8[] =
      "Le nom semble \xEAtre de l'UTF-8 lu comme du Windows-1252";
  CDebtor debtor;
  debtor.SetName("\xC3\x89lectricit\xC3\xA9 M\xC3\xBCller");  // UTF-8 bytes
  EBankingDataValidationMessageCollection findings;
  debtor.GetValidationMessages(findings, "Emetteur");
  EXPECT_THAT(FindingLines(findings),
              ElementsAre(orvsepa::test::Finding(
                  EBankingDataValidationMessage::LevelWarning, kLooksUtf8,
                  "Emetteur")));

  // Neither the u8 literal nor the single-byte Windows-1252 text may draw the warning, so
  // correctly accented names stay silent.
  for (const Chaine& name : {Chaine(u8"\u00C9lectricit\u00E9 M\u00FCller"),
                             Chaine("\xC9lectricit\xE9")}) {
    debtor.SetName(name);
    EBankingDataValidationMessageCollection none;
    debtor.GetValidationMessages(none, "Emetteur");
    EXPECT_TRUE(HasNoFinding(none));
  }
}
#endif

TEST(CIdentifiedParty, MissingIdentificationReportedOnlyWhenRequired) {
  EBankingDataValidationMessageCollection findings;
  EPaymentData::CInitiatingParty initiating;
  initiating.GetValidationMessages(findings, "Emetteur");
  EXPECT_TRUE(HasNoFinding(findings));

  RequiredIdentificationParty required;
  // The collection is used again without being emptied. That works because the first party was
  // just shown to add nothing, so the one finding comes from this call.
  required.GetValidationMessages(findings, "ICS");
  ASSERT_EQ(findings.Size(), 1u);
  EXPECT_TRUE(
      IsFinding(findings[0], kError, "L'identification est absente", "ICS"));
}

TEST(CIdentifiedParty, IdentificationReportsUnderIdentificationSegment) {
  RequiredIdentificationParty party;
  EPaymentData::COrganisationIdentification organisation;
  EPaymentData::CIdentification::COtherIdentification other;
  // The scheme is set but the number is left empty, which yields exactly one finding to follow up
  // the path.
  other.SetProprietarySchemeName("SIRET");
  organisation.SetOther(&other);
  party.SetIdentification(&organisation);

  EBankingDataValidationMessageCollection findings;
  party.GetValidationMessages(findings, "Emetteur");
  // The party adds the "Identification" segment. The other identification inside the organisation
  // adds none of its own, so the path stops there.
  EXPECT_THAT(FindingLines(findings),
              ElementsAre(orvsepa::test::Finding(kError, kSiretMissing,
                                                 "Emetteur\\Identification")));
}

TEST(CIdentifiedParty, EmptySiretStillMakesAnOrganisationIdentification) {
  CDebtor debtor;
  // An empty number is not treated as "no identification": the organisation and its SIRET scheme
  // are still created, and validation then reports the missing number. To remove the
  // identification, pass null to SetIdentification.
  debtor.SetSiret("");
  ASSERT_TRUE(debtor.IsIdentificationOrganisation());
  EXPECT_EQ(debtor.Siret(), "");
  EBankingDataValidationMessageCollection findings;
  debtor.GetValidationMessages(findings, Chaine());
  // With an empty context the path is the segment alone, without a leading separator.
  EXPECT_THAT(FindingLines(findings),
              ElementsAre(orvsepa::test::Finding(kError, kSiretMissing,
                                                 "Identification")));
}

// On a party, SetSiret builds a new organisation identification, so the BIC and name held before
// are lost. This differs from SetSiret on the organisation itself, which keeps both.
TEST(CIdentifiedParty, SetSiretReplacesTheWholeIdentification) {
  CDebtor debtor;
  EPaymentData::COrganisationIdentification organisation;
  organisation.SetBIC(EBIC("BNPAFRPP"));
  organisation.SetName("Banque");
  debtor.SetIdentification(&organisation);
  debtor.SetSiret("12345678901234");

  const auto* held =
      dynamic_cast<const EPaymentData::COrganisationIdentification*>(
          debtor.Identification());
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->BIC().IsEmpty());
  EXPECT_EQ(held->Name(), "");
  EXPECT_EQ(debtor.Siret(), "12345678901234");
  ASSERT_NE(held->Other(), nullptr);
  EXPECT_EQ(held->Other()->Issuer(), "");
  EXPECT_TRUE(held->Other()->IsSchemeNameProprietary());
  EXPECT_EQ(held->Other()->SchemeNameCode(), "SIRET");

  // The replacement also works across kinds: a private identification has no SIRET to read, and
  // setting one turns the party back into an organisation.
  EPaymentData::CPrivateIdentification person;
  debtor.SetIdentification(&person);
  EXPECT_TRUE(debtor.IsIdentificationPrivate());
  EXPECT_EQ(debtor.Siret(), "");
  debtor.SetSiret("1");
  EXPECT_TRUE(debtor.IsIdentificationOrganisation());
}

// "siret" is a valid proprietary name but not the SIRET scheme, so the number is not readable
// through Siret() and the empty identification gets the general wording.
TEST(CIdentifiedParty, SiretSchemeIsCaseSensitive) {
  CDebtor debtor;
  EPaymentData::COrganisationIdentification organisation;
  EPaymentData::CIdentification::COtherIdentification other;
  other.SetProprietarySchemeName("siret");
  organisation.SetOther(&other);
  debtor.SetIdentification(&organisation);
  EXPECT_EQ(debtor.Siret(), "");

  EBankingDataValidationMessageCollection findings;
  debtor.GetValidationMessages(findings, Chaine());
  EXPECT_THAT(FindingLines(findings),
              ElementsAre(orvsepa::test::Finding(
                  kError, "L'identificateur est vide", "Identification")));
}

TEST(CIdentifiedParty, IdentificationKindTests) {
  CDebtor debtor;
  EXPECT_FALSE(debtor.IsIdentificationOrganisation());
  EXPECT_FALSE(debtor.IsIdentificationPrivate());

  // A financial institution counts as an organisation. The cast below checks that the stored copy
  // keeps its full type and is not cut down to the organisation part.
  CFinancialInstitutionIdentification bank;
  debtor.SetIdentification(&bank);
  EXPECT_TRUE(debtor.IsIdentificationOrganisation());
  EXPECT_FALSE(debtor.IsIdentificationPrivate());
  EXPECT_NE(dynamic_cast<const CFinancialInstitutionIdentification*>(
                debtor.Identification()),
            nullptr);

  // Null is the way to clear an identification, after which the getter returns null.
  debtor.SetIdentification(nullptr);
  EXPECT_EQ(debtor.Identification(), nullptr);
}

TEST(CIdentifiedParty, StoresAndCopiesIndependentIdentifications) {
  CDebtor debtor;
  debtor.SetName("Dupont");
  {
    EPaymentData::COrganisationIdentification organisation;
    organisation.SetSiret("111");
    debtor.SetIdentification(&organisation);
    // Changed after it was stored: the party must still answer "111".
    organisation.SetSiret("222");
  }
  EXPECT_EQ(debtor.Siret(), "111");

  // The copy is taken before the original gets "333", so a shared identification would show the
  // new number in both.
  CDebtor copy(debtor);
  debtor.SetSiret("333");
  EXPECT_EQ(copy.Siret(), "111");
  EXPECT_EQ(copy.Name(), "Dupont");

  RequiredIdentificationParty required;
  RequiredIdentificationParty required_copy(required);
  EBankingDataValidationMessageCollection findings;
  required_copy.GetValidationMessages(findings, Chaine());
  EXPECT_EQ(findings.Size(), 1u);  // the copy keeps the required flag
}

TEST(CUltimateDebtor, IdentificationIsReadAsAnOrganisation) {
  CUltimateDebtor ultimate;
  EPaymentData::COrganisationIdentification organisation;
  organisation.SetSiret("42");
  ultimate.SetIdentification(&organisation);
  ASSERT_NE(ultimate.Identification(), nullptr);
  EXPECT_EQ(ultimate.Identification()->Siret(), "42");

  // An ultimate debtor reads its identification as an organisation. The base class setter also
  // accepts a private one; Identification() then returns null although something is held, so a
  // null result does not prove that the party has no identification.
  EPaymentData::CPrivateIdentification person;
  static_cast<EPaymentData::CIdentifiedParty&>(ultimate).SetIdentification(
      &person);
  EXPECT_EQ(ultimate.Identification(), nullptr);
  EXPECT_TRUE(ultimate.IsIdentificationPrivate());

  // Clearing through the derived setter removes the private identification too.
  ultimate.SetIdentification(nullptr);
  EXPECT_FALSE(ultimate.IsIdentificationPrivate());
}

}  // namespace
