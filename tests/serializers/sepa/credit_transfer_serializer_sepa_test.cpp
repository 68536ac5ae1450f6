/*
 * Exports credit transfer documents with the SEPA serializer, parses the bytes back into a tree
 * and compares that tree, or a part of it, with expected lines. Many tests start from one worked
 * example that an edit function changes before the export, and small lookup helpers then lead from
 * the parsed root to the block, transfer or element in question. A table of cases covers when an
 * element is written, left empty or left out. Where xmllint is available, output is also validated
 * against the pain.001.001.03 schema. The remaining tests cover layout, declaration, file export,
 * failures and copies.
 */
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"
#include "support/temp_folder.h"
#include "support/xml_schema.h"
#include "support/xml_tree.h"

namespace {

using orvsepa::test::ECtBlock;
using orvsepa::test::ECtTransfer;
using orvsepa::test::Lines;
using orvsepa::test::WorkedExample;
using orvsepa::test::WriteToMemory;
using orvsepa::test::XmlNode;
using Strings = std::vector<std::string>;
using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;
using EOther = EPaymentData::CIdentification::COtherIdentification;

// ORVSEPA_TEST_DATA_DIR has to be supplied as a macro that expands to a string, the folder that
// holds schemas.
const std::string kSchema =
    std::string(ORVSEPA_TEST_DATA_DIR) + "/schemas/pain.001.001.03.xsd";

// Kinds the model leaves open to hosts, which have no pain.001 form.
class OtherPaymentType
    : public EPaymentData::CPaymentInformation::CPaymentTypeInformation {
 public:
  // The copy is made as OtherPaymentType, so cloning through the base keeps the dynamic type. If
  // it were lost, the serializer could take the clone for a kind it knows and
  // PaymentTypeInformationOfAnotherKind would test nothing.
  CPaymentTypeInformation* Clone() const override {
    return new OtherPaymentType(*this);
  }
};
class OtherAmount : public ETransaction::CAmountValue {
 public:
  // Adds no findings, so this kind brings no message of its own into a check.
  void GetValidationMessages(EBankingDataValidationMessageCollection&,
                             const Chaine&) const override {}
  CAmountValue* Clone() const override { return new OtherAmount(*this); }
  // A nonzero value that differs from the example's 150.00. AmountOfAnotherKind still expects no
  // Amt element, since having a total does not give the kind a written form.
  ECurrency ControlSum() const override { return ECurrency(7); }
};
class OtherInformation
    : public ETransaction::CRemittanceInformation::CInformation {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection&,
                             const Chaine&) const override {}
  CInformation* Clone() const override { return new OtherInformation(*this); }
};
class OtherIdentification : public EPaymentData::CIdentification {
 public:
  CIdentification* Clone() const override {
    return new OtherIdentification(*this);
  }
};

// Builds the identification used by the party cases. A null scheme is allowed and leads to output
// without SchmeNm; an empty issuer leads to output without Issr. The caller owns the scheme and
// keeps it alive while the document is being built.
EOther OtherId(const char* id, const EOther::CSchemeName* scheme,
               const char* issuer) {
  EOther other;
  other.SetIdentification(id);
  other.SetSchemeName(scheme);
  other.SetIssuer(issuer);
  return other;
}

// The tree of the bytes, or a failed assertion when they are not well formed.
XmlNode Parse(const std::string& bytes) {
  // The check is an EXPECT because ASSERT macros return without a value and cannot be used in a
  // function that returns one. After a failure the caller goes on with whatever root the parser
  // left, so lookups in it may find nothing.
  orvsepa::test::XmlParse parsed = orvsepa::test::ParseXml(bytes);
  EXPECT_TRUE(parsed.ok) << parsed.error << "\n" << bytes;
  return parsed.root;
}

// Finds a PmtInf by its position counted from 0, and gives null when the message element or that
// block is absent. Callers keep the root in a local variable for as long as they use the returned
// node.
const XmlNode* Block(const XmlNode& root, size_t index = 0) {
  const XmlNode* initiation = root.Child("CstmrCdtTrfInitn");
  return initiation ? initiation->Child("PmtInf", index) : nullptr;
}

// Looks at the first transfer of the first block, which is enough for the worked example with its
// single transfer.
const XmlNode* Transfer(const XmlNode& root) {
  const XmlNode* block = Block(root);
  return block ? block->Child("CdtTrfTxInf") : nullptr;
}

class CreditTransferSerializerSEPATest : public ::testing::Test {
 protected:
  // As a fixture member it is set up before each test body and undone after it. The expected
  // creation time ends in +02:00, the Paris offset in May, so the result would otherwise depend on
  // the time zone of the machine.
  orvsepa::test::ScopedParisTime paris_;
};

TEST_F(CreditTransferSerializerSEPATest, WritesTheWorkedExample) {
  // The expected lines are paths below the root in document order, with attributes marked by @.
  // The whole list is compared, so an element that should have been left out, such as BtchBookg or
  // UltmtDbtr, fails the test just as a missing one does.
  const XmlNode root = Parse(WriteToMemory(WorkedExample()));
  EXPECT_EQ(root.name, "Document");
  EXPECT_EQ(
      Lines(root),
      (Strings{
          "@xmlns=urn:iso:std:iso:20022:tech:xsd:pain.001.001.03",
          "@xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance",
          "CstmrCdtTrfInitn/GrpHdr/MsgId=MSG-0001",
          "CstmrCdtTrfInitn/GrpHdr/CreDtTm=2013-05-02T10:15:30.123+02:00",
          "CstmrCdtTrfInitn/GrpHdr/NbOfTxs=1",
          "CstmrCdtTrfInitn/GrpHdr/CtrlSum=150.00",
          "CstmrCdtTrfInitn/GrpHdr/InitgPty/Nm=SOCIETE EXEMPLE",
          "CstmrCdtTrfInitn/PmtInf/PmtInfId=LOT-1",
          "CstmrCdtTrfInitn/PmtInf/PmtMtd=TRF",
          "CstmrCdtTrfInitn/PmtInf/NbOfTxs=1",
          "CstmrCdtTrfInitn/PmtInf/CtrlSum=150.00",
          "CstmrCdtTrfInitn/PmtInf/PmtTpInf/SvcLvl/Cd=SEPA",
          "CstmrCdtTrfInitn/PmtInf/ReqdExctnDt=2013-05-03",
          "CstmrCdtTrfInitn/PmtInf/Dbtr/Nm=SOCIETE EXEMPLE",
          "CstmrCdtTrfInitn/PmtInf/DbtrAcct/Id/"
          "IBAN=FR7630006000011234567890189",
          "CstmrCdtTrfInitn/PmtInf/DbtrAcct/Ccy=EUR",
          "CstmrCdtTrfInitn/PmtInf/DbtrAgt/FinInstnId/BIC=AGRIFRPP",
          "CstmrCdtTrfInitn/PmtInf/ChrgBr=SLEV",
          "CstmrCdtTrfInitn/PmtInf/CdtTrfTxInf/PmtId/EndToEndId=FACT-12",
          "CstmrCdtTrfInitn/PmtInf/CdtTrfTxInf/Amt/InstdAmt@Ccy=EUR",
          "CstmrCdtTrfInitn/PmtInf/CdtTrfTxInf/Amt/InstdAmt=150.00",
          "CstmrCdtTrfInitn/PmtInf/CdtTrfTxInf/CdtrAgt/FinInstnId/BIC=COBADEFF",
          "CstmrCdtTrfInitn/PmtInf/CdtTrfTxInf/Cdtr/Nm=DUPONT SARL",
          "CstmrCdtTrfInitn/PmtInf/CdtTrfTxInf/CdtrAcct/Id/IBAN="
          "DE89370400440532013000",
          "CstmrCdtTrfInitn/PmtInf/CdtTrfTxInf/RmtInf/Ustrd=Facture 12",
      }));
}

TEST_F(CreditTransferSerializerSEPATest, WorkedExampleIsSchemaValid) {
  // Without the external tool the test is reported as skipped, not as passed or failed.
  if (!orvsepa::test::XmllintAvailable()) GTEST_SKIP() << "xmllint missing";
  EXPECT_TRUE(
      orvsepa::test::IsSchemaValid(WriteToMemory(WorkedExample()), kSchema));
}

// Turns on the optional elements together and compares the names of the children. The schema
// defines these as sequences, so a right element in the wrong place makes the file invalid.
// UltmtDbtr shows why both lists are needed: it follows DbtrAgt in the block but stands between
// Amt and CdtrAgt in the transfer.
TEST_F(CreditTransferSerializerSEPATest, WritesEveryElementInSchemaOrder) {
  const XmlNode root =
      Parse(WriteToMemory(WorkedExample([](ECtBlock& block, ECtTransfer& tr) {
        block.SetBatchBooking(true);
        ECtBlock::CUltimateDebtor ultimate;
        ultimate.SetName("MAISON MERE");
        block.SetUltimateDebtor(&ultimate);
        tr.PaymentIdentification().SetInstructionIdentification("INSTR-1");
        tr.SetUltimateDebtor(&ultimate);
        ECtTransfer::CUltimateCreditor final_creditor;
        final_creditor.SetName("FILIALE");
        tr.SetUltimateCreditor(&final_creditor);
        tr.SetPurpose(Chaine("SUPP"));
        tr.AddRegulatoryReportingCode("101");
      })));
  ASSERT_NE(Block(root), nullptr);
  EXPECT_EQ(Block(root)->ChildNames(),
            (Strings{"PmtInfId", "PmtMtd", "BtchBookg", "NbOfTxs", "CtrlSum",
                     "PmtTpInf", "ReqdExctnDt", "Dbtr", "DbtrAcct", "DbtrAgt",
                     "UltmtDbtr", "ChrgBr", "CdtTrfTxInf"}));
  EXPECT_EQ(Transfer(root)->ChildNames(),
            (Strings{"PmtId", "Amt", "UltmtDbtr", "CdtrAgt", "Cdtr", "CdtrAcct",
                     "UltmtCdtr", "Purp", "RgltryRptg", "RmtInf"}));
}

TEST_F(CreditTransferSerializerSEPATest, DocumentWithoutBlockHasHeaderOnly) {
  const XmlNode root =
      Parse(WriteToMemory(orvsepa::test::WorkedExampleHeader()));
  const XmlNode* initiation = root.Child("CstmrCdtTrfInitn");
  ASSERT_NE(initiation, nullptr);
  // Without blocks there is no PmtInf at all. The header still writes the count as 0 but leaves
  // out CtrlSum, where a total of 0.00 might be expected.
  EXPECT_EQ(initiation->ChildNames(), (Strings{"GrpHdr"}));
  EXPECT_EQ(Lines(*initiation->Child("GrpHdr")),
            (Strings{"MsgId=MSG-0001", "CreDtTm=2013-05-02T10:15:30.123+02:00",
                     "NbOfTxs=0", "InitgPty/Nm=SOCIETE EXEMPLE"}));
}

TEST_F(CreditTransferSerializerSEPATest, TwoBlocksKeepTheirOrderAndCounts) {
  ECreditTransferData document = orvsepa::test::WorkedExampleHeader();
  ECtBlock first = orvsepa::test::WorkedExampleBlock();
  first.Add(orvsepa::test::WorkedExampleTransfer());
  ECtTransfer second_transfer = orvsepa::test::WorkedExampleTransfer();
  // The amounts are chosen so that the totals differ: the first block sums to 150.00 + 1234.50 =
  // 1384.50, the second to 150.00, and the header to 1534.50 over three transfers. A block total
  // written in the header, or the reverse, would show.
  second_transfer.SetInstructedAmount(ECurrency(1234.5), "EUR");
  first.Add(second_transfer);
  ECtBlock second = orvsepa::test::WorkedExampleBlock();
  second.SetPaymentInformationIdentification("LOT-2");
  second.Add(orvsepa::test::WorkedExampleTransfer());
  document.Add(first);
  document.Add(second);

  const std::string bytes = WriteToMemory(document);
  const XmlNode root = Parse(bytes);
  const XmlNode* header = root.Find("CstmrCdtTrfInitn/GrpHdr");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->Find("NbOfTxs")->text, "3");
  EXPECT_EQ(header->Find("CtrlSum")->text, "1534.50");
  // Both blocks are read through their pointers below, so a wrong count has to end the test here.
  ASSERT_EQ(root.Child("CstmrCdtTrfInitn")->Count("PmtInf"), 2u);
  EXPECT_EQ(Block(root, 0)->Find("PmtInfId")->text, "LOT-1");
  EXPECT_EQ(Block(root, 0)->Find("NbOfTxs")->text, "2");
  EXPECT_EQ(Block(root, 0)->Find("CtrlSum")->text, "1384.50");
  EXPECT_EQ(Block(root, 0)->Count("CdtTrfTxInf"), 2u);
  EXPECT_EQ(Block(root, 1)->Find("PmtInfId")->text, "LOT-2");
  EXPECT_EQ(Block(root, 1)->Find("NbOfTxs")->text, "1");
  EXPECT_EQ(Block(root, 1)->Find("CtrlSum")->text, "150.00");
  if (orvsepa::test::XmllintAvailable()) {
    EXPECT_TRUE(orvsepa::test::IsSchemaValid(bytes, kSchema));
  }
}

// One element of the tree for a change of the worked example: the lines below
// it, or nullopt when the element must be absent.
struct ElementCase {
  const char* name;
  std::function<void(ECtBlock&, ECtTransfer&)> edit;
  // Below Document; a leading "T/" stands for the transfer's CdtTrfTxInf and
  // "B/" for the block's PmtInf.
  const char* path;
  // A value of nullopt means that the element must be absent, while an empty list means that it is
  // present with nothing below it. The element's own text is not part of its lines: BtchBookg and
  // ChrgBr give an empty list although they hold text, which BatchBookingIsAFlag and
  // ChargeBearerCodes check.
  std::optional<Strings> lines;
};

// Resolves a path with its shortcut. The path is taken by value because the two characters of the
// prefix are cut off before the search. If the block or transfer itself is absent the result is
// null, which a case expecting nullopt cannot tell from a missing element.
const XmlNode* Select(const XmlNode& root, std::string path) {
  const XmlNode* base = &root;
  if (path.rfind("B/", 0) == 0) {
    base = Block(root);
    path = path.substr(2);
  } else if (path.rfind("T/", 0) == 0) {
    base = Transfer(root);
    path = path.substr(2);
  }
  return base ? base->Find(path) : nullptr;
}

// The cases show three ways to treat a missing value: the element is left out, written empty, or
// filled with a substitute. The agents show the difference: without a BIC the creditor's agent is
// left out, whereas the debtor's is written with the identifier NOTPROVIDED. An unset execution
// date gives an empty element, and so does a purpose set with an empty code.
std::vector<ElementCase> ElementCases() {
  using EType = ECtBlock::CPaymentTypeInformation;
  std::vector<ElementCase> cases = {
      {"BatchBookingNotSet", [](ECtBlock&, ECtTransfer&) {}, "B/BtchBookg",
       std::nullopt},
      {"BatchBookingReset",
       [](ECtBlock& b, ECtTransfer&) {
         // Setting the flag first proves that the reset goes back to "not set". A reset that
         // merely stored false would still write the element.
         b.SetBatchBooking(true);
         b.ResetBatchBooking();
       },
       "B/BtchBookg", std::nullopt},
      {"BatchBookingTrue",
       [](ECtBlock& b, ECtTransfer&) { b.SetBatchBooking(true); },
       "B/BtchBookg", Strings{}},
      {"BatchBookingFalse",
       [](ECtBlock& b, ECtTransfer&) { b.SetBatchBooking(false); },
       "B/BtchBookg", Strings{}},
      {"NoPaymentTypeInformation",
       [](ECtBlock& b, ECtTransfer&) { b.SetPaymentTypeInformation(nullptr); },
       "B/PmtTpInf", std::nullopt},
      {"PaymentTypeInformationOfAnotherKind",
       [](ECtBlock& b, ECtTransfer&) {
         // A kind without a pain.001 form is passed over without an element, as if no type
         // information were set.
         OtherPaymentType other;
         b.SetPaymentTypeInformation(&other);
       },
       "B/PmtTpInf", std::nullopt},
      {"CategoryPurposeAlone",
       [](ECtBlock& b, ECtTransfer&) {
         // The order matters: the type information is removed first and the category purpose then
         // has to bring it back. The new one comes with the service level SEPA, which is why that
         // line is expected although the edit does not set it.
         b.SetPaymentTypeInformation(nullptr);
         b.SetCategoryPurpose("SUPP");
       },
       "B/PmtTpInf", Strings{"SvcLvl/Cd=SEPA", "CtgyPurp/Cd=SUPP"}},
      {"InstructionPriorityAndOtherServiceLevel",
       [](ECtBlock& b, ECtTransfer&) {
         EType type;
         type.SetInstructionPriority("HIGH");
         type.SetServiceLevel(EType::ServiceLevelPRPT);
         b.SetPaymentTypeInformation(&type);
       },
       "B/PmtTpInf", Strings{"InstrPrty=HIGH", "SvcLvl/Cd=PRPT"}},
      {"ServiceLevelSDVA",
       [](ECtBlock& b, ECtTransfer&) {
         b.SetServiceLevel(EType::ServiceLevelSDVA);
       },
       "B/PmtTpInf", Strings{"SvcLvl/Cd=SDVA"}},
      {"EmptyPaymentTypeInformation",
       [](ECtBlock& b, ECtTransfer&) {
         // With no service level and nothing else to write, PmtTpInf itself remains as an empty
         // element. It is the presence of the type information that decides, not its content.
         b.SetServiceLevel(EType::ServiceLevelNone);
       },
       "B/PmtTpInf", Strings{}},
      {"RequestedDateNotSet",
       [](ECtBlock& b, ECtTransfer&) { b.SetRequestedDate(BDate()); },
       "B/ReqdExctnDt", Strings{}},
      {"DebtorAccountWithoutCurrency",
       [](ECtBlock& b, ECtTransfer&) { b.DebtorAccount().SetCurrency(""); },
       "B/DbtrAcct", Strings{"Id/IBAN=FR7630006000011234567890189"}},
      {"DebtorAgentWithoutBic",
       [](ECtBlock& b, ECtTransfer&) { b.SetDebtorAgentBIC(EBIC()); },
       "B/DbtrAgt", Strings{"FinInstnId/Othr/Id=NOTPROVIDED"}},
      {"DebtorAgentNameNotWritten",
       [](ECtBlock& b, ECtTransfer&) { b.SetDebtorAgentName("BANQUE"); },
       "B/DbtrAgt", Strings{"FinInstnId/BIC=AGRIFRPP"}},
      {"NoBlockUltimateDebtor", [](ECtBlock&, ECtTransfer&) {}, "B/UltmtDbtr",
       std::nullopt},
      {"BlockUltimateDebtor",
       [](ECtBlock& b, ECtTransfer&) {
         ECtBlock::CUltimateDebtor ultimate;
         ultimate.SetName("MAISON MERE");
         b.SetUltimateDebtor(&ultimate);
       },
       "B/UltmtDbtr", Strings{"Nm=MAISON MERE"}},
      {"ChargeBearerNone",
       [](ECtBlock& b, ECtTransfer&) {
         // The value None leaves the element out; the next case shows that a real code writes it.
         b.SetChargeBearer(ECtBlock::ChargeBearerNone);
       },
       "B/ChrgBr", std::nullopt},
      {"ChargeBearerCRED",
       [](ECtBlock& b, ECtTransfer&) {
         b.SetChargeBearer(ECtBlock::ChargeBearerCRED);
       },
       "B/ChrgBr", Strings{}},
      {"InstructionIdentification",
       [](ECtBlock&, ECtTransfer& t) {
         t.PaymentIdentification().SetInstructionIdentification("INSTR-1");
       },
       "T/PmtId", Strings{"InstrId=INSTR-1", "EndToEndId=FACT-12"}},
      {"NoAmountValue",
       [](ECtBlock&, ECtTransfer& t) { t.Amount().SetValue(nullptr); }, "T/Amt",
       std::nullopt},
      {"AmountOfAnotherKind",
       [](ECtBlock&, ECtTransfer& t) {
         // The amount is present in the model, but its kind has no written form, so Amt is left
         // out just as it is for a null value.
         OtherAmount other;
         t.Amount().SetValue(&other);
       },
       "T/Amt", std::nullopt},
      {"AmountRoundedToCents",
       [](ECtBlock&, ECtTransfer& t) {
         // The amount is not zero but too small to show in two decimals, so it is written as 0.00.
         // ZeroAmount differs: a true zero gives InstdAmt without text.
         t.SetInstructedAmount(ECurrency::FromRaw(40), "EUR");
       },
       "T/Amt", Strings{"InstdAmt@Ccy=EUR", "InstdAmt=0.00"}},
      {"AmountWithOneDecimal",
       [](ECtBlock&, ECtTransfer& t) {
         t.SetInstructedAmount(ECurrency(1234.5), "EUR");
       },
       "T/Amt", Strings{"InstdAmt@Ccy=EUR", "InstdAmt=1234.50"}},
      {"ZeroAmount",
       [](ECtBlock&, ECtTransfer& t) {
         t.SetInstructedAmount(ECurrency(), "EUR");
       },
       "T/Amt", Strings{"InstdAmt@Ccy=EUR", "InstdAmt="}},
      {"TransferUltimateDebtor",
       [](ECtBlock&, ECtTransfer& t) {
         ECtBlock::CUltimateDebtor ultimate;
         ultimate.SetName("MAISON MERE");
         t.SetUltimateDebtor(&ultimate);
       },
       "T/UltmtDbtr", Strings{"Nm=MAISON MERE"}},
      {"CreditorAgentWithoutBicLeftOut",
       [](ECtBlock&, ECtTransfer& t) { t.SetCreditorAgentBIC(EBIC()); },
       "T/CdtrAgt", std::nullopt},
      {"CreditorSiret",
       [](ECtBlock&, ECtTransfer& t) { t.SetCreditorSiret("73282932000074"); },
       "T/Cdtr",
       Strings{"Nm=DUPONT SARL", "Id/OrgId/Othr/Id=73282932000074",
               "Id/OrgId/Othr/SchmeNm/Prtry=SIRET"}},
      {"OrganisationWithBicAndCodeScheme",
       [](ECtBlock&, ECtTransfer& t) {
         // Covers the organisation form with both of its parts, the BIC first and the other
         // identification after it. A scheme given as a code goes to Cd, while a proprietary one,
         // as with the SIRET above, goes to Prtry.
         EPaymentData::COrganisationIdentification organisation;
         organisation.SetBIC(EBIC(Chaine("BNPAFRPP")));
         EOther::CSchemeNameCode code(Chaine("CUST"));
         EOther other = OtherId("C-42", &code, "BANQUE");
         organisation.SetOther(&other);
         t.Creditor().SetIdentification(&organisation);
       },
       "T/Cdtr",
       Strings{"Nm=DUPONT SARL", "Id/OrgId/BICOrBEI=BNPAFRPP",
               "Id/OrgId/Othr/Id=C-42", "Id/OrgId/Othr/SchmeNm/Cd=CUST",
               "Id/OrgId/Othr/Issr=BANQUE"}},
      {"OrganisationWithoutBicOrOther",
       [](ECtBlock&, ECtTransfer& t) {
         // An identification with no content still writes its OrgId element, empty.
         EPaymentData::COrganisationIdentification organisation;
         t.Creditor().SetIdentification(&organisation);
       },
       "T/Cdtr", Strings{"Nm=DUPONT SARL", "Id/OrgId="}},
      {"PrivateWithCityOnly",
       [](ECtBlock&, ECtTransfer& t) {
         // One field of the birth data is enough to write the whole group. The schema requires
         // date, city and country in it, so the two unset ones appear empty, while the optional
         // province is left out.
         EPaymentData::CPrivateIdentification person;
         person.DateAndPlaceOfBirth().SetCityOfBirth("PARIS");
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &person);
       },
       "T/Cdtr",
       Strings{"Nm=DUPONT SARL", "Id/PrvtId/DtAndPlcOfBirth/BirthDt=",
               "Id/PrvtId/DtAndPlcOfBirth/CityOfBirth=PARIS",
               "Id/PrvtId/DtAndPlcOfBirth/CtryOfBirth="}},
      {"PrivateWithBirthAndOtherWithoutScheme",
       [](ECtBlock&, ECtTransfer& t) {
         // The accented province and city come out as plain letters. The null scheme leaves no
         // SchmeNm, so the issuer follows the identifier directly.
         EPaymentData::CPrivateIdentification person;
         auto& birth = person.DateAndPlaceOfBirth();
         birth.SetBirthDate(BDate(2, 1, 1980));
         birth.SetProvinceOfBirth("Is\xE8re");
         birth.SetCityOfBirth("Saint-\xC9tienne");
         birth.SetCountryOfBirth("FR");
         EOther other = OtherId("P-7", nullptr, "MAIRIE");
         person.SetOther(&other);
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &person);
       },
       "T/Cdtr",
       Strings{"Nm=DUPONT SARL", "Id/PrvtId/DtAndPlcOfBirth/BirthDt=1980-01-02",
               "Id/PrvtId/DtAndPlcOfBirth/PrvcOfBirth=Isere",
               "Id/PrvtId/DtAndPlcOfBirth/CityOfBirth=Saint-Etienne",
               "Id/PrvtId/DtAndPlcOfBirth/CtryOfBirth=FR",
               "Id/PrvtId/Othr/Id=P-7", "Id/PrvtId/Othr/Issr=MAIRIE"}},
      {"PrivateWithOtherOnly",
       [](ECtBlock&, ECtTransfer& t) {
         // With no birth data the whole DtAndPlcOfBirth group is left out, and the empty issuer is
         // left out as well.
         EPaymentData::CPrivateIdentification person;
         EOther::CSchemeNameProprietary scheme(Chaine("SEPA"));
         EOther other = OtherId("FR00ZZZ123456", &scheme, "");
         person.SetOther(&other);
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &person);
       },
       "T/Cdtr",
       Strings{"Nm=DUPONT SARL", "Id/PrvtId/Othr/Id=FR00ZZZ123456",
               "Id/PrvtId/Othr/SchmeNm/Prtry=SEPA"}},
      {"IdentificationOfNeitherKind",
       [](ECtBlock&, ECtTransfer& t) {
         // For an identification that is neither an organisation nor a private person, no Id
         // element is written, not even an empty one.
         OtherIdentification other;
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(&other);
       },
       "T/Cdtr", Strings{"Nm=DUPONT SARL"}},
      {"PartyWithoutNameOrIdentification",
       [](ECtBlock&, ECtTransfer& t) { t.SetCreditorName(""); }, "T/Cdtr",
       Strings{}},
      {"NameOfRemovedCharacters",
       [](ECtBlock&, ECtTransfer& t) { t.SetCreditorName("@@"); }, "T/Cdtr",
       Strings{}},
      {"IssuerAndProvinceOfRemovedCharacters",
       [](ECtBlock&, ECtTransfer& t) {
         // Province and issuer are set here, but nothing of "@" and "$$" is left after the
         // conversion to SEPA characters. Whether these elements are written must therefore be
         // decided on the converted text, or they would appear empty.
         EPaymentData::CPrivateIdentification person;
         auto& birth = person.DateAndPlaceOfBirth();
         birth.SetBirthDate(BDate(2, 1, 1980));
         birth.SetProvinceOfBirth("@");
         birth.SetCityOfBirth("LYON");
         birth.SetCountryOfBirth("FR");
         EOther other = OtherId("P-7", nullptr, "$$");
         person.SetOther(&other);
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &person);
       },
       "T/Cdtr",
       Strings{"Nm=DUPONT SARL", "Id/PrvtId/DtAndPlcOfBirth/BirthDt=1980-01-02",
               "Id/PrvtId/DtAndPlcOfBirth/CityOfBirth=LYON",
               "Id/PrvtId/DtAndPlcOfBirth/CtryOfBirth=FR",
               "Id/PrvtId/Othr/Id=P-7"}},
      {"AccentedNameThroughSepaCharacters",
       [](ECtBlock&, ECtTransfer& t) {
         // The accents are replaced by their base letters and the ampersand is removed. The blanks
         // on either side of it end up as a single one.
         t.SetCreditorName("Soci\xE9t\xE9 G\xE9n\xE9rale & Fils");
       },
       "T/Cdtr", Strings{"Nm=Societe Generale Fils"}},
      {"TransferUltimateCreditor",
       [](ECtBlock&, ECtTransfer& t) {
         ECtTransfer::CUltimateCreditor ultimate;
         ultimate.SetName("FILIALE");
         ultimate.SetSiret("73282932000074");
         t.SetUltimateCreditor(&ultimate);
       },
       "T/UltmtCdtr",
       Strings{"Nm=FILIALE", "Id/OrgId/Othr/Id=73282932000074",
               "Id/OrgId/Othr/SchmeNm/Prtry=SIRET"}},
      {"NoPurpose", [](ECtBlock&, ECtTransfer&) {}, "T/Purp", std::nullopt},
      {"PurposeCodeUnchanged",
       [](ECtBlock&, ECtTransfer& t) { t.SetPurpose(Chaine("SALA")); },
       "T/Purp", Strings{"Cd=SALA"}},
      {"PurposeWithEmptyCode",
       [](ECtBlock&, ECtTransfer& t) { t.SetPurpose(Chaine()); }, "T/Purp",
       Strings{"Cd="}},
      {"NoRemittanceInformation",
       [](ECtBlock&, ECtTransfer& t) { t.SetRemittanceInformation(nullptr); },
       "T/RmtInf", std::nullopt},
      {"EmptyRemittanceInformation",
       [](ECtBlock&, ECtTransfer& t) {
         // An information object without entries is treated like none at all, so no empty RmtInf
         // is written.
         ETransaction::CRemittanceInformation empty;
         t.SetRemittanceInformation(&empty);
       },
       "T/RmtInf", std::nullopt},
      {"TextsThatTheConversionEmpties",
       [](ECtBlock&, ECtTransfer& t) {
         // Neither entry yields anything: the text is empty after conversion and the other kind
         // has no form. RmtInf must not be opened before it is known that something will go into
         // it.
         ETransaction::CRemittanceInformation remittance;
         remittance.AddUnstructuredData("@@");
         OtherInformation other;
         remittance.Add(&other);
         t.SetRemittanceInformation(&remittance);
       },
       "T/RmtInf", std::nullopt},
      {"TwoUnstructuredTextsAndAnotherKind",
       [](ECtBlock&, ECtTransfer& t) {
         ETransaction::CRemittanceInformation remittance;
         remittance.AddUnstructuredData("Facture 12");
         // The unknown kind stands between the two texts to show that it is skipped without ending
         // the loop or changing their order.
         OtherInformation other;
         remittance.Add(&other);
         remittance.AddUnstructuredData("Avoir 3");
         t.SetRemittanceInformation(&remittance);
       },
       "T/RmtInf", Strings{"Ustrd=Facture 12", "Ustrd=Avoir 3"}},
      {"StructuredReferencesAfterTheTextsInSchemaOrder",
       [](ECtBlock&, ECtTransfer& t) {
         using EStructured =
             ETransaction::CRemittanceInformation::CStructuredInformation;
         ETransaction::CRemittanceInformation remittance;
         // The first two entries show the two ways to name a type: a code goes to Cd and a
         // proprietary type to Prtry. In both, the type and its issuer come before the reference.
         EStructured scor("SCOR", "RF18539007547034");
         scor.SetIssuer("ISO");
         remittance.Add(&scor);
         EStructured proprietary;
         proprietary.SetProprietaryType("Facture \xE9mise");
         proprietary.SetIssuer("Banque \xE9mettrice");
         proprietary.SetReference("F-12");
         remittance.Add(&proprietary);
         // When an entry has both a code and a proprietary type, the code is written and the other
         // is dropped. The empty reference leaves no Ref.
         EStructured both("RADM", "");
         both.SetProprietaryType("PRIVE");
         remittance.Add(&both);
         // An issuer without a type or a reference writes nothing, so this entry has no line in
         // the expected list.
         EStructured issuer_only;
         issuer_only.SetIssuer("ISO");
         remittance.Add(&issuer_only);
         // Added last but expected first, because the schema puts the Ustrd elements before the
         // Strd ones. The texts and the structured entries cannot simply be written in one pass
         // over the list.
         remittance.AddUnstructuredData("Facture 12");
         t.SetRemittanceInformation(&remittance);
       },
       "T/RmtInf",
       Strings{"Ustrd=Facture 12", "Strd/CdtrRefInf/Tp/CdOrPrtry/Cd=SCOR",
               "Strd/CdtrRefInf/Tp/Issr=ISO",
               "Strd/CdtrRefInf/Ref=RF18539007547034",
               "Strd/CdtrRefInf/Tp/CdOrPrtry/Prtry=Facture emise",
               "Strd/CdtrRefInf/Tp/Issr=Banque emettrice",
               "Strd/CdtrRefInf/Ref=F-12",
               "Strd/CdtrRefInf/Tp/CdOrPrtry/Cd=RADM"}},
      {"TextsThatTheConversionEmptiesAreLeftOut",
       [](ECtBlock&, ECtTransfer& t) {
         // The first entry keeps its code and loses reference and issuer, which the conversion
         // empties. In the second the type and the reference are emptied, and the issuer that
         // remains is not enough for a Strd, so one line is left in total.
         ETransaction::CRemittanceInformation remittance;
         ETransaction::CRemittanceInformation::CStructuredInformation typed(
             "SCOR", "@@");
         typed.SetIssuer("@");
         remittance.Add(&typed);
         ETransaction::CRemittanceInformation::CStructuredInformation emptied;
         emptied.SetProprietaryType("@@");
         emptied.SetIssuer("ISO");
         emptied.SetReference("@");
         remittance.Add(&emptied);
         t.SetRemittanceInformation(&remittance);
       },
       "T/RmtInf", Strings{"Strd/CdtrRefInf/Tp/CdOrPrtry/Cd=SCOR"}},
      {"OnlyAnIssuerWritesNoRemittance",
       [](ECtBlock&, ECtTransfer& t) {
         // The entry writes nothing, and as it is the only one, RmtInf is left out along with it.
         ETransaction::CRemittanceInformation remittance;
         ETransaction::CRemittanceInformation::CStructuredInformation issuer;
         issuer.SetIssuer("ISO");
         remittance.Add(&issuer);
         t.SetRemittanceInformation(&remittance);
       },
       "T/RmtInf", std::nullopt},
  };
  return cases;
}

TEST_F(CreditTransferSerializerSEPATest, WritesEachElementByItsPresenceRule) {
  for (const ElementCase& c : ElementCases()) {
    SCOPED_TRACE(c.name);
    const ECreditTransferData document = WorkedExample(c.edit);
    const std::string bytes = WriteToMemory(document);
    const XmlNode root = Parse(bytes);
    const XmlNode* element = Select(root, c.path);
    // Three outcomes are kept apart: an element that must be absent, one that is missing although
    // expected, and one whose lines are compared. The middle branch also keeps a null pointer from
    // being read.
    if (!c.lines) {
      EXPECT_EQ(element, nullptr);
    } else if (element == nullptr) {
      ADD_FAILURE() << c.path << " is missing";
    } else {
      EXPECT_EQ(Lines(*element), *c.lines);
    }
    // Cases may build documents that break a rule on purpose, so the schema is consulted only for
    // those that CanExport accepts. The normal level rejects errors but lets warnings pass, which
    // means that output with warnings has to be valid as well.
    ECreditTransferSerializerSEPA serializer;
    EBankingDataValidationMessageCollection findings;
    // Whatever the check accepts, the schema accepts.
    if (orvsepa::test::XmllintAvailable() &&
        serializer.CanExport(
            document, findings,
            EBankingDataValidationMessageCollection::QualityNormal)) {
      EXPECT_TRUE(orvsepa::test::IsSchemaValid(bytes, kSchema));
    }
  }
}

// Checks the text and the place of the flag, which the table leaves open. The two values are
// written as 1 and 0, and index 2 puts the element right after PmtInfId and PmtMtd.
TEST_F(CreditTransferSerializerSEPATest, BatchBookingIsAFlag) {
  for (const bool flag : {true, false}) {
    SCOPED_TRACE(flag);
    const XmlNode root = Parse(WriteToMemory(WorkedExample(
        [flag](ECtBlock& b, ECtTransfer&) { b.SetBatchBooking(flag); })));
    ASSERT_NE(Select(root, "B/BtchBookg"), nullptr);
    EXPECT_EQ(Select(root, "B/BtchBookg")->text, flag ? "1" : "0");
    EXPECT_EQ(Block(root)->ChildNames()[2], "BtchBookg");
  }
}

TEST_F(CreditTransferSerializerSEPATest, ChargeBearerCodes) {
  const std::vector<std::pair<ECtBlock::ChargeBearerCode, const char*>> codes =
      {{ECtBlock::ChargeBearerCRED, "CRED"},
       {ECtBlock::ChargeBearerDEBT, "DEBT"},
       {ECtBlock::ChargeBearerSHAR, "SHAR"},
       {ECtBlock::ChargeBearerSLEV, "SLEV"}};
  for (const auto& [code, text] : codes) {
    SCOPED_TRACE(text);
    // The code is captured through an initialiser because C++17 does not allow a lambda to capture
    // a structured binding directly.
    const XmlNode root = Parse(
        WriteToMemory(WorkedExample([code = code](ECtBlock& b, ECtTransfer&) {
          b.SetChargeBearer(code);
        })));
    ASSERT_NE(Select(root, "B/ChrgBr"), nullptr);
    EXPECT_EQ(Select(root, "B/ChrgBr")->text, text);
  }
}

TEST_F(CreditTransferSerializerSEPATest, RegulatoryReportingEntriesInOrder) {
  const XmlNode root =
      Parse(WriteToMemory(WorkedExample([](ECtBlock&, ECtTransfer& t) {
        ETransaction::CRegulatoryReporting first;
        first.AddDetailCode("101");
        // An empty code still writes its Dtls, without a Cd inside, so the entry keeps one Dtls
        // for each code that was added.
        first.AddDetailCode("");
        t.Add(first);
        // An entry without details is written as an empty element and still counts as the second
        // RgltryRptg.
        t.Add(ETransaction::CRegulatoryReporting());
      })));
  const XmlNode* transfer = Transfer(root);
  ASSERT_NE(transfer, nullptr);
  ASSERT_EQ(transfer->Count("RgltryRptg"), 2u);
  EXPECT_EQ(Lines(*transfer->Child("RgltryRptg", 0)),
            (Strings{"Dtls/Cd=101", "Dtls="}));
  EXPECT_EQ(Lines(*transfer->Child("RgltryRptg", 1)), Strings{});
}

TEST_F(CreditTransferSerializerSEPATest, CodesAreWrittenUnchangedAndEscaped) {
  const XmlNode root =
      Parse(WriteToMemory(WorkedExample([](ECtBlock& b, ECtTransfer& t) {
        // Codes do not go through the SEPA character conversion that names do: markup characters
        // and accents survive. The bytes change from Windows-1252 to UTF-8, so \xE9 becomes C3 A9,
        // and the parser undoes the XML escapes.
        b.SetCategoryPurpose("<&\xE9>");
        t.SetPurpose(Chaine("\"'\xE9"));
        // Byte 80 is the euro sign in Windows-1252, in a range where that encoding differs from
        // Latin-1. A plain copy of the byte value as a code point would not give E2 82 AC.
        b.DebtorAccount().SetCurrency("\x80");
      })));
  EXPECT_EQ(Select(root, "B/PmtTpInf/CtgyPurp/Cd")->text, "<&\xC3\xA9>");
  EXPECT_EQ(Select(root, "T/Purp/Cd")->text, "\"'\xC3\xA9");
  EXPECT_EQ(Select(root, "B/DbtrAcct/Ccy")->text, "\xE2\x82\xAC");
}

TEST_F(CreditTransferSerializerSEPATest, WellFormedWhateverTheCodesHold) {
  // Every Windows-1252 byte in the fields written without conversion.
  std::string all;
  // The counter is an int because a char could not reach 256 to end the loop. Zero is left out,
  // while the control characters from 1 to 31 are included, and XML 1.0 forbids those other than
  // tab, line feed and carriage return.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  const Chaine text(all.data(), all.size());
  const std::string bytes =
      WriteToMemory(WorkedExample([&text](ECtBlock& b, ECtTransfer& t) {
        b.SetPaymentMethod(text);
        b.SetCategoryPurpose(text);
        b.DebtorAccount().SetCurrency(text);
        t.SetPurpose(text);
        t.AddRegulatoryReportingCode(text);
        // The currency of the amount is written as an attribute, so this covers escaping there as
        // well as in element text.
        t.SetInstructedAmount(ECurrency(1), text);
      }));
  EXPECT_TRUE(orvsepa::test::ParseXml(bytes).ok);
}

TEST_F(CreditTransferSerializerSEPATest, EndOfLineIndentsAndCompactDoesNot) {
  ECreditTransferSerializerSEPA serializer;
  const ECreditTransferData document = WorkedExample();
  const std::string indented = WriteToMemory(serializer, document);
  serializer.SetEndOfLine(false);
  const std::string compact = WriteToMemory(serializer, document);
  // The first child of the root starts on its own line, indented by two blanks.
  EXPECT_NE(indented.find("\n  <CstmrCdtTrfInitn>"), std::string::npos)
      << indented;
  // The search for line breaks begins at the root element, so a break after the XML declaration is
  // not counted against the compact form.
  const size_t root = compact.find("<Document");
  ASSERT_NE(root, std::string::npos);
  EXPECT_EQ(compact.find('\n', root), std::string::npos) << compact;
  EXPECT_EQ(compact.find("> "), std::string::npos) << compact;
  // The two layouts must carry the same content: indentation may not turn up as text in the tree.
  EXPECT_EQ(Lines(Parse(indented)), Lines(Parse(compact)));
}

TEST_F(CreditTransferSerializerSEPATest, DeclarationFollowsTheUtf8Flag) {
  ECreditTransferSerializerSEPA serializer;
  const ECreditTransferData document = WorkedExample();
  EXPECT_EQ(WriteToMemory(serializer, document)
                .rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0),
            0u);
  // Turning the flag off removes just the encoding attribute from the declaration. XML without one
  // is read as UTF-8 by default.
  serializer.SetUTF8InHeader(false);
  const std::string bytes = WriteToMemory(serializer, document);
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\"?>", 0), 0u) << bytes;
}

// The same serializer object is used twice, so state left over from the first export would show as
// a difference. The creation time does not change either, as it comes from the document and not
// from the clock.
TEST_F(CreditTransferSerializerSEPATest, ExportingTwiceWritesTheSameBytes) {
  ECreditTransferSerializerSEPA serializer;
  const ECreditTransferData document = WorkedExample();
  EXPECT_EQ(WriteToMemory(serializer, document),
            WriteToMemory(serializer, document));
}

TEST_F(CreditTransferSerializerSEPATest, ExportsToAFileThroughTheBase) {
  orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("virements.xml");
  ECreditTransferSerializerSEPA serializer;
  const ECreditTransferData document = WorkedExample();
  // The call goes through the base class of the data, so this also covers the step from
  // EPaymentData back to the credit transfer.
  const EPaymentData& data = document;
  ASSERT_TRUE(serializer.Export(data, Chaine(path.c_str())))
      << serializer.LastError().c_str();
  EXPECT_TRUE(serializer.LastError().IsEmpty());
  EXPECT_EQ(orvsepa::test::ReadFile(path), WriteToMemory(document));
  // The export must leave nothing but the requested file in the folder.
  EXPECT_EQ(folder.Names(), Strings{"virements.xml"});
}

TEST_F(CreditTransferSerializerSEPATest, FailedFileExportSetsLastError) {
  orvsepa::test::TempFolder folder;
  ECreditTransferSerializerSEPA serializer;
  // The subfolder does not exist, so the file cannot be created. The failure is reported by the
  // return value and LastError, not by an exception, and the folder must not be created on the
  // way.
  EXPECT_FALSE(serializer.Export(
      WorkedExample(), Chaine(folder.Child("missing/virements.xml").c_str())));
  EXPECT_FALSE(serializer.LastError().IsEmpty());
  EXPECT_TRUE(folder.Names().empty());
}

// A document of the other kind is a programming error and is reported by an exception, unlike a
// file that cannot be written. This holds for both Export and CanExport.
TEST_F(CreditTransferSerializerSEPATest, DirectDebitDocumentIsABadCast) {
  ECreditTransferSerializerSEPA serializer;
  const EDirectDebitData direct_debit;
  const EPaymentData& data = direct_debit;
  EInetMemoryOStream stream;
  EBankingDataValidationMessageCollection findings;
  EXPECT_THROW(serializer.Export(data, stream), std::bad_cast);
  EXPECT_THROW(
      static_cast<void>(serializer.CanExport(
          data, findings, EBankingDataValidationMessageCollection::QualityLow)),
      std::bad_cast);
  // The type must be checked before the first byte is written, so that the stream is still empty
  // after the exception.
  EXPECT_TRUE(stream.Content().empty());
}

TEST_F(CreditTransferSerializerSEPATest, IsTheSerializerOfFormatSEPA) {
  // Alloc hands over ownership through a raw pointer, which the unique_ptr takes at once and later
  // deletes through the base class.
  std::unique_ptr<ECreditTransferSerializer> serializer(
      ECreditTransferSerializer::Alloc(ECreditTransferSerializer::FormatSEPA));
  ASSERT_NE(dynamic_cast<ECreditTransferSerializerSEPA*>(serializer.get()),
            nullptr);
  EXPECT_EQ(serializer->Context(), "Export SEPA");
  // Both flags are on by default; the layout and declaration tests rely on this when they export
  // before changing a flag.
  EXPECT_TRUE(serializer->EndOfLine());
  EXPECT_TRUE(serializer->UTF8InHeader());
  EXPECT_TRUE(serializer->LastError().IsEmpty());
}

TEST_F(CreditTransferSerializerSEPATest, CopiesKeepTheFlags) {
  ECreditTransferSerializerSEPA serializer;
  // The flags are set to the opposite of their defaults, because a copy that lost them would
  // otherwise look right.
  serializer.SetEndOfLine(false);
  serializer.SetUTF8InHeader(false);
  const ECreditTransferSerializerSEPA copy(serializer);
  ECreditTransferSerializerSEPA assigned;
  assigned = serializer;
  // One pointer is cast to const so that both list entries have the same type, which the deduction
  // of the initialiser list requires.
  for (const ECreditTransferSerializerSEPA* s :
       {&copy, static_cast<const ECreditTransferSerializerSEPA*>(&assigned)}) {
    EXPECT_FALSE(s->EndOfLine());
    EXPECT_FALSE(s->UTF8InHeader());
    EXPECT_EQ(s->Context(), "Export SEPA");
  }
}

}  // namespace
