// What the schema refuses, the export check refuses first: one row per case,
// with the finding that names it. What the file can carry is no longer
// refused, and its file is valid.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/other_identification.h"
#include "orvsepa/model/private_identification.h"
#include "orvsepa/model/scheme_name.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"
#include "serializers/sepa/direct_debit_sepa_documents.h"
#include "support/findings.h"
#include "support/quality_levels.h"
#include "support/random_documents.h"
#include "support/schema_validator.h"
#include "support/sepa_property.h"

namespace {

using orvsepa::test::ContainsFinding;
using orvsepa::test::DdWorkedExample;
using orvsepa::test::DdWorkedExampleHeader;
using orvsepa::test::WorkedExample;
using orvsepa::test::WorkedExampleHeader;
using EMessages = EBankingDataValidationMessageCollection;
using EOther = EPaymentData::CIdentification::COtherIdentification;
using ECtBlock = ECreditTransferData::CPaymentInformation;
using ECtTransfer = ECtBlock::CCreditTransferTransactionInformation;
using EDdBlock = EDirectDebitData::CPaymentInformation;
using EDdDebit = EDdBlock::CDirectDebitTransactionInformation;
using EMandate = EDdDebit::CDirectDebitTransaction::CMandateRelatedInformation;
using EAmendment = EMandate::CAmendmentInformationDetails;
using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;

constexpr auto kError = EBankingDataValidationMessage::LevelError;

// Some findings carry a context that starts with "Export SEPA" and others do not, so a row must
// give the form its own finding uses. kCreditorId and kDocumentCreditorId name the same place and
// differ only by that prefix.
constexpr char kRoot[] = "Export SEPA";
constexpr char kTransfer[] = "Export SEPA\\DUPONT SARL";
// The literal is split after \xE9 on purpose. A hexadecimal escape takes in all the hex digits
// that follow, so an unsplit "\xE9diteur" would read the d as part of the number. Splits are
// needed before the letters a to f and before digits; "caract\xE8res" needs none, as r is not a
// hex digit.
constexpr char kCreditorId[] =
    "Export SEPA\\DUPONT SARL\\Cr\xE9"
    "diteur\\Identification";
constexpr char kDocumentCreditorId[] =
    "DUPONT SARL\\Cr\xE9"
    "diteur\\Identification";
constexpr char kBirth[] =
    "DUPONT SARL\\Cr\xE9"
    "diteur\\Identification\\Date et lieu de naissance";

// An amount and a scheme name of kinds a host may derive.
class HostAmount : public ETransaction::CAmountValue {
 public:
  // Reports nothing of its own, so the refusal has to come from the export check meeting an amount
  // type it does not know.
  void GetValidationMessages(EMessages&, const Chaine&) const override {}
  // Returns a new object of the derived type, so a copy made through the base class is still of
  // the host's kind and not sliced to the base.
  CAmountValue* Clone() const override { return new HostAmount(*this); }
  ECurrency ControlSum() const override { return ECurrency(150); }
};

// Derives straight from CIdentification and so is neither an organisation's nor a person's
// identification, which is the case its row needs.
class HostIdentification : public EPaymentData::CIdentification {
 public:
  CIdentification* Clone() const override {
    return new HostIdentification(*this);
  }
};

// Neither a code nor a proprietary scheme name, although it does hold a text; the row that uses it
// is refused for its type, not for a missing value.
class HostSchemeName : public EOther::CSchemeName {
 public:
  HostSchemeName() : CSchemeName("HOST") {}
  CSchemeName* Clone() const override { return new HostSchemeName(*this); }
};

// Gives the identifier a scheme name as well, so that a row about the identifier itself is not
// refused for lacking one. Rows about the scheme name build their EOther by hand.
EOther OtherId(const Chaine& id) {
  EOther other;
  other.SetIdentification(id);
  other.SetProprietarySchemeName("NIDN");
  return other;
}

EPaymentData::COrganisationIdentification Organisation(const EOther& other) {
  EPaymentData::COrganisationIdentification organisation;
  organisation.SetOther(&other);
  return organisation;
}

struct Row {
  const char* name;
  // Called on the header, the block and the transfer while they are still separate, so a row can
  // change one of the three without looking it up in a finished document.
  std::function<void(ECreditTransferData&, ECtBlock&, ECtTransfer&)> edit;
  const char* finding;  // an error; null for a document now accepted
  // Read only when finding is set; accepted rows leave both null.
  const char* context;
};

// The worked example, changed by edit; "no transfer" and "no block" rows
// clear what they need through the flags.
ECreditTransferData Transfer(const Row& row, bool with_transfer = true,
                             bool with_block = true) {
  ECreditTransferData document = WorkedExampleHeader();
  ECtBlock block = orvsepa::test::WorkedExampleBlock();
  ECtTransfer transfer = orvsepa::test::WorkedExampleTransfer();
  row.edit(document, block, transfer);
  // The parts are joined from the inside out, after edit has run. Leaving out the transfer gives
  // an empty block; leaving out the block gives a bare header, whatever with_transfer says.
  if (with_transfer) block.Add(transfer);
  if (with_block) document.Add(block);
  return document;
}

// A row with a finding must be refused with an error of that text and context; further findings do
// not matter. A row without one must be accepted, and its written file must then pass the schema,
// so that loosening the check cannot let a bad file out unnoticed.
void ExpectRow(const Row& row, const ECreditTransferData& document) {
  // All rows share the same expectations, so the row's name in the trace is what tells which case
  // failed.
  SCOPED_TRACE(row.name);
  const ECreditTransferSerializerSEPA serializer;
  EMessages findings;
  const bool accepted =
      serializer.CanExport(document, findings, orvsepa::test::kNormal);
  if (row.finding) {
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(ContainsFinding(findings, kError, row.finding, row.context));
    return;
  }
  EXPECT_TRUE(accepted) << orvsepa::test::Describe(findings);
  orvsepa::test::SchemaValidator validator(orvsepa::test::SepaSchemaPath(
      orvsepa::test::RandomDocuments::Kind::kCreditTransfer));
  EXPECT_TRUE(validator.Validate(orvsepa::test::WriteToMemory(document)));
}

TEST(SepaSchemaRules, CreditTransferCasesTheSchemaRefuses) {
  const Row rows[] = {
      {"message identification of 36",
       [](ECreditTransferData& d, ECtBlock&, ECtTransfer&) {
         // One character over the limit of 35. The letters are plain ones, so length is the only
         // thing wrong; the other length rows are built the same way.
         d.SetMessageIdentification(std::string(36, 'M').c_str());
       },
       "La r\xE9"
       "f\xE9rence du message fait plus de 35 caract\xE8res",
       kRoot},
      {"SIRET of 40",
       [](ECreditTransferData& d, ECtBlock&, ECtTransfer&) {
         d.InitiatingParty().SetSiret(std::string(40, '4').c_str());
       },
       "Le num\xE9ro de SIRET fait plus de 35 caract\xE8res",
       "Emetteur\\Identification"},
      {"other identifier of 36",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         const auto organisation =
             Organisation(OtherId(std::string(36, 'I').c_str()));
         t.Creditor().SetIdentification(&organisation);
       },
       "L'identificateur fait plus de 35 caract\xE8res", kDocumentCreditorId},
      {"scheme code of 5",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         EOther other;
         other.SetIdentification("ID-1");
         const EOther::CSchemeNameCode code("CUSTO");
         other.SetSchemeName(&code);
         const auto organisation = Organisation(other);
         t.Creditor().SetIdentification(&organisation);
       },
       "Le code type fait plus de 4 caract\xE8res", kDocumentCreditorId},
      {"initiating party's BIC",
       [](ECreditTransferData& d, ECtBlock&, ECtTransfer&) {
         // Eight characters long, so the length is right. What fails is the seventh: after AGRI
         // and FR the schema's BIC pattern takes a letter or a digit from 2 to 9, and this one is
         // 0.
         EPaymentData::COrganisationIdentification organisation;
         organisation.SetBIC(EBIC("AGRIFR01"));
         d.InitiatingParty().SetIdentification(&organisation);
       },
       "Le BIC de l'organisation n'est pas valide",
       "Export SEPA\\Donneur d'ordre\\Identification"},
      {"creditor's organisation BIC",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         EPaymentData::COrganisationIdentification organisation;
         // Only bank and country code, six characters, where a BIC has eight or eleven.
         organisation.SetBIC(EBIC("COBADE"));
         t.Creditor().SetIdentification(&organisation);
       },
       "Le BIC de l'organisation n'est pas valide", kCreditorId},
      {"birth place without birth date",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         EPaymentData::CPrivateIdentification person;
         // City and country are filled in but the date is not. The schema requires a date as soon
         // as the birth element is present, so a half-filled one cannot be written.
         person.DateAndPlaceOfBirth().SetCityOfBirth("LYON");
         person.DateAndPlaceOfBirth().SetCountryOfBirth("FR");
         // The qualified name starts the lookup in the base class, whose SetIdentification accepts
         // an identification of other kinds: a person here, HostIdentification further down. The
         // rows that give an organisation use the unqualified call.
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &person);
       },
       "La date de naissance n'est pas renseign\xE9"
       "e",
       kBirth},
      {"country of birth FRA",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         EPaymentData::CPrivateIdentification person;
         auto& birth = person.DateAndPlaceOfBirth();
         // A real date and a city are set so that the three-letter country, where two letters are
         // needed, is the only fault left.
         birth.SetBirthDate(BDate(2, 1, 1980));
         birth.SetCityOfBirth("LYON");
         birth.SetCountryOfBirth("FRA");
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &person);
       },
       "Le code pays de naissance n'est pas valide", kBirth},
      {"account currency E1R",
       [](ECreditTransferData&, ECtBlock& b, ECtTransfer&) {
         // Right length, but with a digit among the letters; the next row has three letters in the
         // wrong case. Together they show that counting three characters is not enough.
         b.DebtorAccount().SetCurrency("E1R");
       },
       "Le code de la devise de tenue du compte d\xE9"
       "biteur n'est pas valide",
       "Compte d\xE9"
       "biteur"},
      {"account currency eur",
       [](ECreditTransferData&, ECtBlock& b, ECtTransfer&) {
         b.DebtorAccount().SetCurrency("eur");
       },
       "Le code de la devise de tenue du compte d\xE9"
       "biteur n'est pas valide",
       "Compte d\xE9"
       "biteur"},
      {"instruction priority URGP",
       [](ECreditTransferData&, ECtBlock& b, ECtTransfer&) {
         // A value other than the two the finding names, HIGH and NORM.
         ECtBlock::CPaymentTypeInformation type;
         type.SetInstructionPriority("URGP");
         b.SetPaymentTypeInformation(&type);
       },
       "La priorit\xE9 d'ex\xE9"
       "cution doit \xEAtre HIGH ou NORM",
       "Type transaction"},
      {"31 February",
       [](ECreditTransferData&, ECtBlock& b, ECtTransfer&) {
         // BDate takes day, month, year and can hold a day that does not exist, so the check has
         // to catch it before the file is written.
         b.SetRequestedDate(BDate(31, 2, 2026));
       },
       "La date d'op\xE9ration souhait\xE9"
       "e n'est pas valide",
       ""},
      {"created in year 10000",
       [](ECreditTransferData& d, ECtBlock&, ECtTransfer&) {
         d.SetCreationDateTime(
             ETimeStamp::FromMilliseconds(253402300800000LL + 172800000LL));
       },
       "La date de cr\xE9"
       "ation du message n'est pas valide",
       ""},
      {"amount of a host's kind",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         const HostAmount amount;
         t.Amount().SetValue(&amount);
       },
       "Le type de montant n'est pas pris en charge", kTransfer},
      {"amount of 10.005",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         // FromRaw counts ten-thousandths, so 100050 is 10.005: a third decimal that the two
         // decimals of a euro amount cannot carry.
         t.SetInstructedAmount(ECurrency::FromRaw(100050), "EUR");
       },
       "Le montant a plus de 2 d\xE9"
       "cimales",
       "DUPONT SARL\\Valeur"},
      {"identification of neither kind",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         const HostIdentification identification;
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &identification);
       },
       "L'identification n'est ni celle d'une organisation ni celle d'une "
       "personne",
       kCreditorId},
      {"other identification without scheme name",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         // An identifier with no scheme name at all, unlike the host scheme row below, where one
         // is present but of an unknown kind. The two give different findings.
         EOther other;
         other.SetIdentification("ID-1");
         const auto organisation = Organisation(other);
         t.Creditor().SetIdentification(&organisation);
       },
       "Le type d'identifiant n'est pas indiqu\xE9", kDocumentCreditorId},
      {"scheme name of a host's kind",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         EOther other;
         other.SetIdentification("ID-1");
         const HostSchemeName scheme;
         other.SetSchemeName(&scheme);
         const auto organisation = Organisation(other);
         t.Creditor().SetIdentification(&organisation);
       },
       "Le type d'identifiant n'est ni un code ni un type propri\xE9taire",
       kCreditorId},
      {"message identification of removed characters",
       [](ECreditTransferData& d, ECtBlock&, ECtTransfer&) {
         // Not empty in the model, but nothing remains once the unaccepted characters are removed.
         // The check must therefore look at the converted text; the rows that follow ask the same
         // of other fields, with other characters.
         d.SetMessageIdentification("@@");
       },
       "La r\xE9"
       "f\xE9rence du message ne contient aucun caract\xE8re accept\xE9",
       kRoot},
      {"payment information identification of \x80 and controls",
       [](ECreditTransferData&, ECtBlock& b, ECtTransfer&) {
         b.SetPaymentInformationIdentification("\x80\x01\x02");
       },
       "La r\xE9"
       "f\xE9rence remise ne contient aucun caract\xE8re accept\xE9",
       kRoot},
      {"debtor name of removed characters",
       [](ECreditTransferData&, ECtBlock& b, ECtTransfer&) {
         b.SetDebtorName("@");
       },
       "Le nom ne contient aucun caract\xE8re accept\xE9",
       "Export SEPA\\D\xE9"
       "biteur"},
      {"end-to-end identification of removed characters",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         t.SetEndToEndIdentification("#*");
       },
       "La r\xE9"
       "f\xE9rence bout-en-bout ne contient aucun caract\xE8re accept\xE9",
       kTransfer},
      {"remittance text of removed characters",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         t.SetUnstructuredRemittanceInformation("@@@");
       },
       "Le motif de paiement ne contient aucun caract\xE8re accept\xE9",
       kTransfer},
      {"transfer's ultimate debtor of removed characters",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         ECtBlock::CUltimateDebtor ultimate;
         ultimate.SetName("$$");
         t.SetUltimateDebtor(&ultimate);
       },
       "Le nom ne contient aucun caract\xE8re accept\xE9",
       "Export SEPA\\DUPONT SARL\\D\xE9"
       "biteur final"},
      // Refused before for no file's sake.
      {"person known by an other identification alone",
       [](ECreditTransferData&, ECtBlock&, ECtTransfer& t) {
         // Birth details are left untouched here, which is accepted, while the row above that sets
         // only city and country is refused. What matters is a partly filled birth, not a missing
         // one.
         EPaymentData::CPrivateIdentification person;
         const EOther other = OtherId("1800175123456");
         person.SetOther(&other);
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &person);
       },
       nullptr, nullptr},
      {"bank's other identification",
       [](ECreditTransferData&, ECtBlock& b, ECtTransfer&) {
         // An identification with nothing set in it. The row expects it to do no harm: the
         // document is accepted and its file is valid.
         const EOther empty;
         b.DebtorAgent().FinancialInstitutionIdentification().SetOther(&empty);
       },
       nullptr, nullptr},
  };
  for (const Row& row : rows) ExpectRow(row, Transfer(row));

  const Row empty_block = {"block without transfer",
                           [](ECreditTransferData&, ECtBlock&, ECtTransfer&) {},
                           "La remise ne contient aucune transaction", kRoot};
  // These two cases depend on what is left out of the document rather than on an edit, so they
  // stay outside the table and pass the flags to Transfer.
  ExpectRow(empty_block, Transfer(empty_block, false));
  const Row empty_document = {
      "document without block",
      [](ECreditTransferData&, ECtBlock&, ECtTransfer&) {},
      "Le document ne contient aucune remise", kRoot};
  ExpectRow(empty_document, Transfer(empty_document, false, false));
}

// The direct debit counterpart of Row. finding may not be null here, because the loop that reads
// the table expects a refusal for each row.
struct DebitRow {
  const char* name;
  std::function<void(EDirectDebitData&, EDdBlock&, EDdDebit&)> edit;
  const char* finding;
  const char* context;
};

constexpr char kDebit[] = "Export SEPA\\DUPONT SARL";
constexpr char kScheme[] =
    "Export SEPA\\Identification du cr\xE9"
    "diteur";

// A mandate amended by amendment.
void Amend(EDdDebit& debit, const EAmendment& amendment) {
  // Builds the chain from the inside out: amendment into mandate, mandate into transaction,
  // transaction into debit. The mandate has an identification, a real signature date and its
  // indicator set to true, so the amendment passed in is the only part that can be at fault.
  EMandate mandate;
  mandate.SetMandateIdentification("MANDAT-77");
  mandate.SetDateOfSignature(BDate(1, 3, 2012));
  mandate.SetAmendmentIndicator(true);
  mandate.SetAmendmentInformationDetails(&amendment);
  EDdDebit::CDirectDebitTransaction transaction;
  transaction.SetMandateRelatedInformation(&mandate);
  debit.SetDirectDebitTransaction(&transaction);
}

TEST(SepaSchemaRules, DirectDebitCasesTheSchemaRefuses) {
  const DebitRow rows[] = {
      {"debit's ultimate debtor name of 71",
       [](EDirectDebitData&, EDdBlock&, EDdDebit& d) {
         // One character over the limit of 70 for names. The context calls this party "Donneur
         // d'ordre", not "débiteur final" as in the credit transfer row.
         EPaymentData::CPaymentInformation::CUltimateDebtor ultimate;
         ultimate.SetName(std::string(71, 'U').c_str());
         d.SetUltimateDebtor(&ultimate);
       },
       "Le nom fait plus de 70 caract\xE8res", "DUPONT SARL\\Donneur d'ordre"},
      {"scheme identification's name of 71",
       [](EDirectDebitData&, EDdBlock& b, EDdDebit&) {
         EDdBlock::CCreditorSchemeIdentification scheme;
         scheme.SetName(std::string(71, 'S').c_str());
         scheme.SetICS(orvsepa::test::kIcs);
         b.SetCreditorSchemeIdentification(&scheme);
       },
       "Le nom fait plus de 70 caract\xE8res", kScheme},
      {"scheme identification's city of 36",
       [](EDirectDebitData&, EDdBlock& b, EDdDebit&) {
         EDdBlock::CCreditorSchemeIdentification scheme;
         EPaymentData::CPrivateIdentification person;
         // The birth date and country are both valid, so the city, at 36 characters against a
         // limit of 35, is the only reason to refuse.
         auto& birth = person.DateAndPlaceOfBirth();
         birth.SetBirthDate(BDate(2, 1, 1980));
         birth.SetCityOfBirth(std::string(36, 'C').c_str());
         birth.SetCountryOfBirth("FR");
         person.SetICS(orvsepa::test::kIcs);
         scheme.SetIdentification(&person);
         b.SetCreditorSchemeIdentification(&scheme);
       },
       "Le champ ville fait plus de 35 caract\xE8res",
       "Export SEPA\\Identification du cr\xE9"
       "diteur\\Identification\\Date et lieu de naissance"},
      {"original scheme identification without scheme name",
       [](EDirectDebitData&, EDdBlock&, EDdDebit& d) {
         EDdBlock::CCreditorSchemeIdentification original;
         EPaymentData::CPrivateIdentification person;
         EOther other;
         // Has an identifier but no scheme name, inside the amendment's original creditor. This
         // shows that the check also reaches identifications nested in a mandate's history.
         other.SetIdentification(orvsepa::test::kIcs);
         person.SetOther(&other);
         original.SetIdentification(&person);
         EAmendment amendment;
         amendment.SetOriginalCreditorSchemeIdentification(&original);
         Amend(d, amendment);
       },
       "Le type d'identifiant n'est pas indiqu\xE9",
       "Export SEPA\\DUPONT SARL\\Anciennes donn\xE9"
       "es cr\xE9"
       "diteur\\Identification"},
      {"original debtor agent's BIC",
       [](EDirectDebitData&, EDdBlock&, EDdDebit& d) {
         EDdBlock::CFinancialAgent agent;
         // Seven characters, one short of the shorter BIC form.
         agent.FinancialInstitutionIdentification().SetBIC(EBIC("COBADEF"));
         EAmendment amendment;
         amendment.SetOriginalDebtorAgent(&agent);
         Amend(d, amendment);
       },
       "Le BIC du d\xE9"
       "biteur n'est pas valide",
       "Export SEPA\\DUPONT SARL\\Ancienne banque d\xE9"
       "biteur"},
      {"category purpose of 5",
       [](EDirectDebitData&, EDdBlock& b, EDdDebit&) {
         // Starts from a new payment type, so the service level and local instrument are set
         // again; otherwise the row could be refused for them and not for the five-letter category
         // code.
         orvsepa::test::EDdType type;
         type.SetServiceLevel(orvsepa::test::EDdType::ServiceLevelSEPA);
         type.SetLocalInstrument(orvsepa::test::EDdType::LocalInstrumentCORE);
         type.SetCategoryPurpose("SALAR");
         b.SetPaymentTypeInformation(&type);
       },
       "Le code categorie fait plus de 4 caract\xE8res", "Type transaction"},
      {"mandate identification of removed characters",
       [](EDirectDebitData&, EDdBlock&, EDdDebit& d) {
         d.SetMandate("@", BDate(1, 3, 2012));
       },
       "L'identificateur du mandat ne contient aucun caract\xE8re accept\xE9",
       kDebit},
      {"signed on 31 April",
       [](EDirectDebitData&, EDdBlock&, EDdDebit& d) {
         // April has 30 days; the identification is a normal one, so only the date is wrong.
         d.SetMandate("MANDAT-77", BDate(31, 4, 2012));
       },
       "La date de signature du mandat n'est pas valide",
       "DUPONT SARL\\Mandat\\Mandat"},
      {"creditor account currency eur",
       [](EDirectDebitData&, EDdBlock& b, EDdDebit&) {
         b.SetCreditorAccountCurrency("eur");
       },
       "Le code de la devise de tenue du compte cr\xE9"
       "diteur n'est pas valide",
       "Compte du cr\xE9"
       "diteur"},
      {"creditor name of removed characters",
       [](EDirectDebitData&, EDdBlock& b, EDdDebit&) {
         b.SetCreditorName("@@");
       },
       "Le nom ne contient aucun caract\xE8re accept\xE9",
       "Export SEPA\\Cr\xE9"
       "diteur"},
      {"amount of 0.015",
       [](EDirectDebitData&, EDdBlock&, EDdDebit& d) {
         // In ten-thousandths, 150 is 0.015, which again has a third decimal.
         d.SetInstructedAmount(ECurrency::FromRaw(150), "EUR");
       },
       "Le montant a plus de 2 d\xE9"
       "cimales",
       "DUPONT SARL\\Montant"},
  };
  for (const DebitRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Fresh parts for each row keep one row's edit from reaching the next. No file is written or
    // validated here, since refusal is the expected result throughout.
    EDirectDebitData document = DdWorkedExampleHeader();
    EDdBlock block = orvsepa::test::DdWorkedExampleBlock();
    EDdDebit debit = orvsepa::test::DdWorkedExampleDebit();
    row.edit(document, block, debit);
    block.Add(debit);
    document.Add(block);
    const EDirectDebitSerializerSEPA serializer;
    EMessages findings;
    EXPECT_FALSE(
        serializer.CanExport(document, findings, orvsepa::test::kNormal));
    EXPECT_TRUE(ContainsFinding(findings, kError, row.finding, row.context));
  }

  // The two empty cases share one findings collection. Each looks for its own text, so a finding
  // left over from the first cannot satisfy the second.
  const EDirectDebitSerializerSEPA serializer;
  EMessages findings;
  EDirectDebitData without_debit = DdWorkedExampleHeader();
  without_debit.Add(orvsepa::test::DdWorkedExampleBlock());
  EXPECT_FALSE(
      serializer.CanExport(without_debit, findings, orvsepa::test::kNormal));
  EXPECT_TRUE(ContainsFinding(
      findings, kError, "La remise ne contient aucune transaction", kRoot));
  // The header alone, with no block added; the call before it had a block but no debit in it.
  EXPECT_FALSE(serializer.CanExport(DdWorkedExampleHeader(), findings,
                                    orvsepa::test::kNormal));
  EXPECT_TRUE(ContainsFinding(findings, kError,
                              "Le document ne contient aucune remise", kRoot));
}

// The control sum is made of the amounts as written: with sub-cent amounts
// refused, it always adds up.
TEST(SepaSchemaRules, ControlSumIsTheSumOfTheWrittenAmounts) {
  ECreditTransferData document = WorkedExample([](ECtBlock& b, ECtTransfer& t) {
    t.SetInstructedAmount(ECurrency::FromRaw(100100), "EUR");
    // Copied after the first amount is set, so the second transfer differs from the first only in
    // the amount given on the next line.
    ECtTransfer second = t;
    second.SetInstructedAmount(ECurrency::FromRaw(200200), "EUR");
    b.Add(second);
  });
  const ECreditTransferSerializerSEPA serializer;
  EMessages findings;
  EXPECT_TRUE(serializer.CanExport(document, findings, orvsepa::test::kNormal));
  const std::string file = orvsepa::test::WriteToMemory(document);
  // 100100 and 200200 ten-thousandths are 10.01 and 20.02, which add up to 30.03. The two searches
  // below begin with the closing bracket of the start tag, so a longer amount such as 110.01 would
  // not match.
  EXPECT_NE(file.find("<CtrlSum>30.03</CtrlSum>"), std::string::npos) << file;
  EXPECT_NE(file.find(">10.01</InstdAmt>"), std::string::npos);
  EXPECT_NE(file.find(">20.02</InstdAmt>"), std::string::npos);
}

}  // namespace
