/*
 * Checks the XML that the SEPA direct debit serializer writes. A test edits a worked example
 * document, writes it to memory, parses the bytes into a tree and compares paths and texts; tables
 * of cases do this for one element at a time. Where xmllint is available, output is also held
 * against the pain.008.001.02 schema, in the case tables on condition that the export rules accept
 * the document at the normal level. The last tests cover layout, declaration, export to a file,
 * allocation by format and copying. The fixture fixes the time zone, on which the expected
 * creation time depends.
 */
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/payment_data.h"
#include "serializers/sepa/direct_debit_sepa_documents.h"
#include "support/temp_folder.h"
#include "support/xml_schema.h"
#include "support/xml_tree.h"

namespace {

using orvsepa::test::DdWorkedExample;
using orvsepa::test::EDdAmendment;
using orvsepa::test::EDdBlock;
using orvsepa::test::EDdDebit;
using orvsepa::test::EDdMandate;
using orvsepa::test::EDdTransaction;
using orvsepa::test::EDdType;
using orvsepa::test::Lines;
using orvsepa::test::WriteToMemory;
using orvsepa::test::XmlNode;
using Strings = std::vector<std::string>;
using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;

// The folder comes from a macro set by the build, so the tests do not depend on the directory they
// are started from.
const std::string kSchema =
    std::string(ORVSEPA_TEST_DATA_DIR) + "/schemas/pain.008.001.02.xsd";

// A payment type information of the common kind, which has no pain.008 form.
class OtherPaymentType
    : public EPaymentData::CPaymentInformation::CPaymentTypeInformation {
 public:
  // Returns a new object of this same class, so a copy made through a base pointer is still of the
  // other kind. Without this override the copy could not keep the type that the case below depends
  // on. The caller owns the result.
  CPaymentTypeInformation* Clone() const override {
    return new OtherPaymentType(*this);
  }
};

// The tree of the bytes, or a failed assertion when they are not well formed.
XmlNode Parse(const std::string& bytes) {
  orvsepa::test::XmlParse parsed = orvsepa::test::ParseXml(bytes);
  // An EXPECT, since the ASSERT macros need a function that returns void. The root is returned
  // even after a failure, so callers test the nodes they look up before using them.
  EXPECT_TRUE(parsed.ok) << parsed.error << "\n" << bytes;
  return parsed.root;
}

// The PmtInf at this position, counted from 0, or null when the document has no such block or no
// CstmrDrctDbtInitn.
const XmlNode* Block(const XmlNode& root, size_t index = 0) {
  const XmlNode* initiation = root.Child("CstmrDrctDbtInitn");
  return initiation ? initiation->Child("PmtInf", index) : nullptr;
}

// The first debit of the first block, which is the only one when the worked example is used.
const XmlNode* Debit(const XmlNode& root) {
  const XmlNode* block = Block(root);
  return block ? block->Child("DrctDbtTxInf") : nullptr;
}

// Below Document; a leading "T/" stands for the debit's DrctDbtTxInf and "B/"
// for the block's PmtInf.
const XmlNode* Select(const XmlNode& root, std::string path) {
  // The path is taken by value because the shorthand is cut off it: "T/RmtInf" becomes a search
  // for "RmtInf" below the first debit. If that debit or block does not exist the result is null,
  // the same as for an element that is not found.
  const XmlNode* base = &root;
  if (path.rfind("B/", 0) == 0) {
    base = Block(root);
    path = path.substr(2);
  } else if (path.rfind("T/", 0) == 0) {
    base = Debit(root);
    path = path.substr(2);
  }
  return base ? base->Find(path) : nullptr;
}

// The lines of element, with "=text" last for an element without children.
Strings ElementLines(const XmlNode& element) {
  // Tells the forms of a leaf apart: an amount gives "@Ccy=EUR" and "=1234.50", an element that is
  // present but empty gives "=". An element with children gets no such line, since its content is
  // in theirs.
  Strings lines = Lines(element);
  if (element.children.empty()) lines.push_back("=" + element.text);
  return lines;
}

// Leaves the amendment indicator and the amendment details unset; a case that needs them sets them
// itself.
EDdMandate Mandate(const char* identification, const BDate& signed_on) {
  EDdMandate mandate;
  mandate.SetMandateIdentification(identification);
  mandate.SetDateOfSignature(signed_on);
  return mandate;
}

// Puts a new transaction in place of the debit's current one, so nothing of the worked example's
// mandate is left behind.
void SetMandate(EDdDebit& debit, const EDdMandate& mandate) {
  EDdTransaction transaction;
  transaction.SetMandateRelatedInformation(&mandate);
  debit.SetDirectDebitTransaction(&transaction);
}

// Sets the four original values that an amendment can carry in these tests: mandate, creditor,
// account and agent. The case without a BIC starts from it and changes just the agent.
EDdAmendment FullAmendment() {
  EDdAmendment amendment;
  amendment.SetOriginalMandateIdentification("MANDAT-01");
  EDdBlock::CCreditorSchemeIdentification creditor;
  creditor.SetName("ANCIEN CREANCIER");
  // 19 is the right check number for 654321: 654321152700 leaves 79 when divided by 97, and 98 -
  // 79 = 19. The export rules check this ICS once the indicator is true, so a wrong one would turn
  // off the schema check in the case that uses it.
  creditor.SetICS("FR19ZZZ654321");
  amendment.SetOriginalCreditorSchemeIdentification(&creditor);
  EDdBlock::CDebtorAccount account;
  account.SetIdentification(EIBAN(Chaine("FR1420041010050500013M02606")));
  amendment.SetOriginalDebtorAccount(&account);
  EPaymentData::CPaymentInformation::CFinancialAgent agent;
  agent.FinancialInstitutionIdentification().SetBIC(EBIC(Chaine("PSSTFRPP")));
  amendment.SetOriginalDebtorAgent(&agent);
  return amendment;
}

class DirectDebitSerializerSEPATest : public ::testing::Test {
 protected:
  // The expected CreDtTm ends in +02:00, summer time in Paris. As a member it is set up before
  // each test body and undone after it, whatever zone the machine is in.
  orvsepa::test::ScopedParisTime paris_;
};

TEST_F(DirectDebitSerializerSEPATest, WritesTheWorkedExample) {
  const XmlNode root = Parse(WriteToMemory(DdWorkedExample()));
  EXPECT_EQ(root.name, "Document");
  // The whole tree is compared in document order, attributes included, so an element too many, too
  // few or out of place fails the test. NbOfTxs and CtrlSum appear twice, in the header and in the
  // block, with equal values because there is one block with one debit.
  EXPECT_EQ(
      Lines(root),
      (Strings{
          "@xmlns=urn:iso:std:iso:20022:tech:xsd:pain.008.001.02",
          "@xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance",
          "CstmrDrctDbtInitn/GrpHdr/MsgId=PRLV-0001",
          "CstmrDrctDbtInitn/GrpHdr/CreDtTm=2013-05-02T10:15:30.123+02:00",
          "CstmrDrctDbtInitn/GrpHdr/NbOfTxs=1",
          "CstmrDrctDbtInitn/GrpHdr/CtrlSum=150.00",
          "CstmrDrctDbtInitn/GrpHdr/InitgPty/Nm=SOCIETE EXEMPLE",
          "CstmrDrctDbtInitn/PmtInf/PmtInfId=LOT-1",
          "CstmrDrctDbtInitn/PmtInf/PmtMtd=DD",
          "CstmrDrctDbtInitn/PmtInf/NbOfTxs=1",
          "CstmrDrctDbtInitn/PmtInf/CtrlSum=150.00",
          "CstmrDrctDbtInitn/PmtInf/PmtTpInf/SvcLvl/Cd=SEPA",
          "CstmrDrctDbtInitn/PmtInf/PmtTpInf/LclInstrm/Cd=CORE",
          "CstmrDrctDbtInitn/PmtInf/PmtTpInf/SeqTp=RCUR",
          "CstmrDrctDbtInitn/PmtInf/ReqdColltnDt=2013-05-10",
          "CstmrDrctDbtInitn/PmtInf/Cdtr/Nm=SOCIETE EXEMPLE",
          "CstmrDrctDbtInitn/PmtInf/CdtrAcct/Id/IBAN="
          "FR7630006000011234567890189",
          "CstmrDrctDbtInitn/PmtInf/CdtrAcct/Ccy=EUR",
          "CstmrDrctDbtInitn/PmtInf/CdtrAgt/FinInstnId/BIC=AGRIFRPP",
          "CstmrDrctDbtInitn/PmtInf/ChrgBr=SLEV",
          "CstmrDrctDbtInitn/PmtInf/CdtrSchmeId/Id/PrvtId/Othr/Id="
          "FR72ZZZ123456",
          "CstmrDrctDbtInitn/PmtInf/CdtrSchmeId/Id/PrvtId/Othr/SchmeNm/"
          "Prtry=SEPA",
          "CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/PmtId/EndToEndId=FACT-12",
          "CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/InstdAmt@Ccy=EUR",
          "CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/InstdAmt=150.00",
          "CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/DrctDbtTx/MndtRltdInf/"
          "MndtId=MANDAT-77",
          "CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/DrctDbtTx/MndtRltdInf/"
          "DtOfSgntr=2012-03-01",
          "CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/DbtrAgt/FinInstnId/"
          "BIC=COBADEFF",
          "CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/Dbtr/Nm=DUPONT SARL",
          "CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/DbtrAcct/Id/IBAN="
          "DE89370400440532013000",
          "CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/RmtInf/Ustrd=Facture 12",
      }));
}

TEST_F(DirectDebitSerializerSEPATest, WorkedExampleIsSchemaValid) {
  // Without the tool there is nothing left to test, so this test is reported as skipped. The
  // others that use the schema have checks of their own and simply leave that part out.
  if (!orvsepa::test::XmllintAvailable()) GTEST_SKIP() << "xmllint missing";
  EXPECT_TRUE(
      orvsepa::test::IsSchemaValid(WriteToMemory(DdWorkedExample()), kSchema));
}

// Sets the optional elements together, because an order between two of them can be seen only when
// both are present. The schema defines sequences, so a misplaced element makes the file invalid.
TEST_F(DirectDebitSerializerSEPATest, WritesEveryElementInSchemaOrder) {
  const std::string bytes =
      WriteToMemory(DdWorkedExample([](EDdBlock& block, EDdDebit& debit) {
        block.SetBatchBooking(true);
        EDdBlock::CUltimateCreditor ultimate;
        ultimate.SetName("MAISON MERE");
        block.SetUltimateCreditor(&ultimate);
        debit.PaymentIdentification().SetInstructionIdentification("INSTR-1");
        debit.SetUltimateCreditor(&ultimate);
        EPaymentData::CPaymentInformation::CUltimateDebtor payer;
        payer.SetName("PAYEUR");
        debit.SetUltimateDebtor(&payer);
        debit.SetPurpose(Chaine("SUPP"));
        debit.AddRegulatoryReportingCode("101");
        EDdMandate mandate = Mandate("MANDAT-77", BDate(1, 3, 2012));
        // Needed for the details below to be written: with the indicator unset or false the
        // serializer leaves them out.
        mandate.SetAmendmentIndicator(true);
        const EDdAmendment amendment = FullAmendment();
        mandate.SetAmendmentInformationDetails(&amendment);
        SetMandate(debit, mandate);
      }));
  const XmlNode root = Parse(bytes);
  // Block() may return null, and the following lines dereference it.
  ASSERT_NE(Block(root), nullptr);
  // CdtrSchmeId is written after ChrgBr, far from the other creditor elements, and the debits come
  // last.
  EXPECT_EQ(Block(root)->ChildNames(),
            (Strings{"PmtInfId", "PmtMtd", "BtchBookg", "NbOfTxs", "CtrlSum",
                     "PmtTpInf", "ReqdColltnDt", "Cdtr", "CdtrAcct", "CdtrAgt",
                     "UltmtCdtr", "ChrgBr", "CdtrSchmeId", "DrctDbtTxInf"}));
  // The agent is written before the debtor it belongs to, and the transaction's own UltmtCdtr
  // comes before both.
  EXPECT_EQ(
      Debit(root)->ChildNames(),
      (Strings{"PmtId", "InstdAmt", "DrctDbtTx", "UltmtCdtr", "DbtrAgt", "Dbtr",
               "DbtrAcct", "UltmtDbtr", "Purp", "RgltryRptg", "RmtInf"}));
  EXPECT_EQ(Select(root, "T/DrctDbtTx/MndtRltdInf")->ChildNames(),
            (Strings{"MndtId", "DtOfSgntr", "AmdmntInd", "AmdmntInfDtls"}));
  // The creditor's ICS takes the same form as in the block's CdtrSchmeId: a private other
  // identification whose scheme is SEPA.
  EXPECT_EQ(
      Lines(*Select(root, "T/DrctDbtTx/MndtRltdInf/AmdmntInfDtls")),
      (Strings{"OrgnlMndtId=MANDAT-01", "OrgnlCdtrSchmeId/Nm=ANCIEN CREANCIER",
               "OrgnlCdtrSchmeId/Id/PrvtId/Othr/Id=FR19ZZZ654321",
               "OrgnlCdtrSchmeId/Id/PrvtId/Othr/SchmeNm/Prtry=SEPA",
               "OrgnlDbtrAcct/Id/IBAN=FR1420041010050500013M02606",
               "OrgnlDbtrAgt/FinInstnId/BIC=PSSTFRPP"}));
  if (orvsepa::test::XmllintAvailable()) {
    EXPECT_TRUE(orvsepa::test::IsSchemaValid(bytes, kSchema));
  }
}

// With no block the count is written as 0, but CtrlSum is left out rather than written as zero.
TEST_F(DirectDebitSerializerSEPATest, DocumentWithoutBlockHasHeaderOnly) {
  const XmlNode root =
      Parse(WriteToMemory(orvsepa::test::DdWorkedExampleHeader()));
  const XmlNode* initiation = root.Child("CstmrDrctDbtInitn");
  ASSERT_NE(initiation, nullptr);
  EXPECT_EQ(initiation->ChildNames(), (Strings{"GrpHdr"}));
  EXPECT_EQ(Lines(*initiation->Child("GrpHdr")),
            (Strings{"MsgId=PRLV-0001", "CreDtTm=2013-05-02T10:15:30.123+02:00",
                     "NbOfTxs=0", "InitgPty/Nm=SOCIETE EXEMPLE"}));
}

TEST_F(DirectDebitSerializerSEPATest, TwoBlocksKeepTheirOrderAndCounts) {
  EDirectDebitData document = orvsepa::test::DdWorkedExampleHeader();
  EDdBlock first = orvsepa::test::DdWorkedExampleBlock();
  first.Add(orvsepa::test::DdWorkedExampleDebit());
  EDdDebit second_debit = orvsepa::test::DdWorkedExampleDebit();
  // A different amount makes the sums tell the blocks apart: 150.00 + 1234.50 = 1384.50 in the
  // first block, 150.00 in the second.
  second_debit.SetInstructedAmount(ECurrency(1234.5), "EUR");
  first.Add(second_debit);
  // A first collection after recurring ones: still its own block, in place.
  EDdBlock second = orvsepa::test::DdWorkedExampleBlock();
  second.SetPaymentInformationIdentification("LOT-2");
  EDdType type;
  // The service level is not set here and keeps its default.
  type.SetLocalInstrument(EDdType::LocalInstrumentCORE);
  type.SetSequenceType(EDdType::SequenceTypeFRST);
  second.SetPaymentTypeInformation(&type);
  second.Add(orvsepa::test::DdWorkedExampleDebit());
  document.Add(first);
  document.Add(second);

  const std::string bytes = WriteToMemory(document);
  const XmlNode root = Parse(bytes);
  const XmlNode* header = root.Find("CstmrDrctDbtInitn/GrpHdr");
  ASSERT_NE(header, nullptr);
  // The header counts debits, not blocks: 2 + 1 = 3. Its sum covers both blocks: 1384.50 + 150.00
  // = 1534.50.
  EXPECT_EQ(header->Find("NbOfTxs")->text, "3");
  EXPECT_EQ(header->Find("CtrlSum")->text, "1534.50");
  // Stops the test unless both blocks are there, as Block(root, 1) is dereferenced below.
  ASSERT_EQ(root.Child("CstmrDrctDbtInitn")->Count("PmtInf"), 2u);
  EXPECT_EQ(Block(root, 0)->Find("PmtInfId")->text, "LOT-1");
  EXPECT_EQ(Block(root, 0)->Find("NbOfTxs")->text, "2");
  EXPECT_EQ(Block(root, 0)->Find("CtrlSum")->text, "1384.50");
  // The recurring block stays ahead of the FRST block: blocks are written in the order they were
  // added and are not sorted by sequence type.
  EXPECT_EQ(Block(root, 0)->Find("PmtTpInf/SeqTp")->text, "RCUR");
  EXPECT_EQ(Block(root, 0)->Count("DrctDbtTxInf"), 2u);
  EXPECT_EQ(Block(root, 1)->Find("PmtInfId")->text, "LOT-2");
  EXPECT_EQ(Block(root, 1)->Find("NbOfTxs")->text, "1");
  EXPECT_EQ(Block(root, 1)->Find("CtrlSum")->text, "150.00");
  EXPECT_EQ(Block(root, 1)->Find("PmtTpInf/SeqTp")->text, "FRST");
  if (orvsepa::test::XmllintAvailable()) {
    EXPECT_TRUE(orvsepa::test::IsSchemaValid(bytes, kSchema));
  }
}

// One element of the tree for a change of the worked example: the lines below
// it, or nullopt when the element must be absent.
struct ElementCase {
  // Shown in the trace, so that a failure inside the shared loop names its case.
  const char* name;
  std::function<void(EDdBlock&, EDdDebit&)> edit;
  // Below Document, with the "B/" and "T/" shorthands of Select().
  const char* path;
  // nullopt and {"="} are different demands: the first wants no element, the second wants one that
  // is there but empty.
  std::optional<Strings> lines;
};

// Cases on the elements of the block. A null object leaves its element out, while an object with
// nothing in it usually gives an empty element. Names pass through the SEPA conversion:
// "Soci\xE9t\xE9 & Cie" comes out as "Societe Cie", without accents, ampersand or double space.
std::vector<ElementCase> BlockCases() {
  return {
      {"BatchBookingNotSet", [](EDdBlock&, EDdDebit&) {}, "B/BtchBookg",
       std::nullopt},
      {"BatchBookingTrue",
       [](EDdBlock& b, EDdDebit&) { b.SetBatchBooking(true); }, "B/BtchBookg",
       Strings{"=1"}},
      {"BatchBookingFalse",
       [](EDdBlock& b, EDdDebit&) { b.SetBatchBooking(false); }, "B/BtchBookg",
       Strings{"=0"}},
      {"BatchBookingReset",
       [](EDdBlock& b, EDdDebit&) {
         // Reset is not the same as false: false writes 0, whereas after a reset the element is
         // gone.
         b.SetBatchBooking(false);
         b.ResetBatchBooking();
       },
       "B/BtchBookg", std::nullopt},
      {"NoPaymentTypeInformation",
       [](EDdBlock& b, EDdDebit&) { b.SetPaymentTypeInformation(nullptr); },
       "B/PmtTpInf", std::nullopt},
      {"PaymentTypeInformationOfAnotherKind",
       [](EDdBlock& b, EDdDebit&) {
         // The serializer writes the direct debit kind of payment type information. For another
         // kind it leaves out the whole element, even the category purpose, which the common part
         // does hold.
         OtherPaymentType other;
         other.SetCategoryPurpose("CASH");
         b.SetPaymentTypeInformation(&other);
       },
       "B/PmtTpInf", std::nullopt},
      {"LocalInstrumentAloneTakesTheDefaults",
       [](EDdBlock& b, EDdDebit&) {
         // The worked example's own type, with its RCUR, is dropped first. Setting the local
         // instrument then creates a fresh one, and its defaults show up in the output: service
         // level SEPA and sequence type OOFF.
         b.SetPaymentTypeInformation(nullptr);
         b.SetLocalInstrument(EDdType::LocalInstrumentB2B);
       },
       "B/PmtTpInf",
       Strings{"SvcLvl/Cd=SEPA", "LclInstrm/Cd=B2B", "SeqTp=OOFF"}},
      {"EmptyPaymentTypeInformation",
       [](EDdBlock& b, EDdDebit&) {
         // The service level and sequence type have defaults that would be written, so both are
         // switched off by hand. The element itself stays, because the object exists.
         EDdType type;
         type.SetServiceLevel(EDdType::ServiceLevelNone);
         type.SetSequenceType(EDdType::SequenceTypeNone);
         b.SetPaymentTypeInformation(&type);
       },
       "B/PmtTpInf", Strings{"="}},
      {"CategoryPurposeUnchanged",
       [](EDdBlock& b, EDdDebit&) {
         EDdType type;
         type.SetServiceLevel(EDdType::ServiceLevelPRPT);
         type.SetLocalInstrument(EDdType::LocalInstrumentCORE);
         type.SetSequenceType(EDdType::SequenceTypeNone);
         // The purpose code is encoded but not converted: \xE9 becomes the two UTF-8 bytes C3 A9
         // and \xC9 becomes C3 89. The SEPA conversion used for names would have given plain
         // letters.
         type.SetCategoryPurpose("\xE9T\xC9");
         b.SetPaymentTypeInformation(&type);
       },
       "B/PmtTpInf",
       Strings{"SvcLvl/Cd=PRPT", "LclInstrm/Cd=CORE",
               "CtgyPurp/Cd=\xC3\xA9T\xC3\x89"}},
      {"RequestedDateNotSet",
       [](EDdBlock& b, EDdDebit&) { b.SetRequestedDate(BDate()); },
       "B/ReqdColltnDt", Strings{"="}},
      {"EmptyCreditorName",
       [](EDdBlock& b, EDdDebit&) { b.SetCreditorName(""); }, "B/Cdtr",
       Strings{"="}},
      {"AccentedCreditorName",
       [](EDdBlock& b, EDdDebit&) { b.SetCreditorName("Soci\xE9t\xE9 & Cie"); },
       "B/Cdtr", Strings{"Nm=Societe Cie"}},
      // Nothing of the name survives the conversion: no empty Nm.
      {"CreditorNameOfRemovedCharacters",
       [](EDdBlock& b, EDdDebit&) { b.SetCreditorName("@@"); }, "B/Cdtr",
       Strings{"="}},
      {"CreditorAccountWithoutCurrency",
       [](EDdBlock& b, EDdDebit&) { b.SetCreditorAccountCurrency(""); },
       "B/CdtrAcct", Strings{"Id/IBAN=FR7630006000011234567890189"}},
      {"CreditorAgentWithoutBic",
       [](EDdBlock& b, EDdDebit&) { b.SetCreditorAgentBIC(EBIC()); },
       "B/CdtrAgt", Strings{"FinInstnId/Othr/Id=NOTPROVIDED"}},
      {"CreditorAgentNameNotWritten",
       [](EDdBlock& b, EDdDebit&) {
         // The agent is identified by its BIC alone; setting a name must not change the output.
         b.SetCreditorAgentName("CREDIT AGRICOLE");
       },
       "B/CdtrAgt", Strings{"FinInstnId/BIC=AGRIFRPP"}},
      {"BlockUltimateCreditor",
       [](EDdBlock& b, EDdDebit&) {
         EDdBlock::CUltimateCreditor ultimate;
         ultimate.SetName("MAISON MERE");
         // A SIRET is written as an organisation's other identification, with SIRET as the name of
         // its scheme.
         ultimate.SetSiret("73282932000074");
         b.SetUltimateCreditor(&ultimate);
       },
       "B/UltmtCdtr",
       Strings{"Nm=MAISON MERE", "Id/OrgId/Othr/Id=73282932000074",
               "Id/OrgId/Othr/SchmeNm/Prtry=SIRET"}},
      {"NoBlockUltimateCreditor", [](EDdBlock&, EDdDebit&) {}, "B/UltmtCdtr",
       std::nullopt},
      {"ChargeBearerNone",
       [](EDdBlock& b, EDdDebit&) {
         // The worked example has SLEV here, so the missing element is the effect of this call.
         b.SetChargeBearer(EDdBlock::ChargeBearerNone);
       },
       "B/ChrgBr", std::nullopt},
      {"NoCreditorSchemeIdentification",
       [](EDdBlock& b, EDdDebit&) {
         b.SetCreditorSchemeIdentification(nullptr);
       },
       "B/CdtrSchmeId", std::nullopt},
      {"EmptyCreditorSchemeIdentification",
       [](EDdBlock& b, EDdDebit&) {
         // An object without name or ICS still gives the element, in contrast to the null pointer
         // of the case before.
         EDdBlock::CCreditorSchemeIdentification empty;
         b.SetCreditorSchemeIdentification(&empty);
       },
       "B/CdtrSchmeId", Strings{"="}},
      {"NamedCreditorSchemeIdentification",
       [](EDdBlock& b, EDdDebit&) {
         EDdBlock::CCreditorSchemeIdentification scheme;
         scheme.SetName("SOCI\xC9T\xC9 EXEMPLE");
         // The ICS goes through the character conversion too, and its \xC9 is written as E.
         // Writing does not validate: that this value is no correct ICS is a matter for CanExport.
         scheme.SetICS("FR12ZZZ12345\xC9");
         b.SetCreditorSchemeIdentification(&scheme);
       },
       "B/CdtrSchmeId",
       Strings{"Nm=SOCIETE EXEMPLE", "Id/PrvtId/Othr/Id=FR12ZZZ12345E",
               "Id/PrvtId/Othr/SchmeNm/Prtry=SEPA"}},
  };
}

// Cases on the elements of the debit. Texts that the conversion empties are treated like texts
// that were not set, so no empty InstrId or Ustrd is written.
std::vector<ElementCase> DebitCases() {
  return {
      {"InstructionIdentification",
       [](EDdBlock&, EDdDebit& d) {
         d.PaymentIdentification().SetInstructionIdentification("INSTR-\xC9");
       },
       "T/PmtId", Strings{"InstrId=INSTR-E", "EndToEndId=FACT-12"}},
      {"InstructionIdentificationOfRemovedCharacters",
       [](EDdBlock&, EDdDebit& d) {
         // The conversion removes the dollar sign and nothing is left, so InstrId disappears while
         // EndToEndId stays.
         d.PaymentIdentification().SetInstructionIdentification("$");
       },
       "T/PmtId", Strings{"EndToEndId=FACT-12"}},
      {"RemittanceTextOfRemovedCharacters",
       [](EDdBlock&, EDdDebit& d) {
         // Here the lost text was the sole content of RmtInf, and the whole element goes with it.
         d.SetUnstructuredRemittanceInformation("@");
       },
       "T/RmtInf", std::nullopt},
      {"ZeroAmount",
       [](EDdBlock&, EDdDebit& d) {
         // A zero amount gives an empty text, but the element and its currency are still written.
         d.SetInstructedAmount(ECurrency(), "EUR");
       },
       "T/InstdAmt", Strings{"@Ccy=EUR", "="}},
      {"AmountWithOneDecimal",
       [](EDdBlock&, EDdDebit& d) {
         // Amounts are padded to two decimals.
         d.SetInstructedAmount(ECurrency(1234.5), "EUR");
       },
       "T/InstdAmt", Strings{"@Ccy=EUR", "=1234.50"}},
      {"AmountRoundedToCents",
       [](EDdBlock&, EDdDebit& d) {
         // An amount that is not zero but rounds to less than one cent is written as 0.00. It does
         // not fall under the empty text of the zero case, so the test for zero looks at the
         // amount before rounding.
         d.SetInstructedAmount(ECurrency::FromRaw(40), "CHF");
       },
       "T/InstdAmt", Strings{"@Ccy=CHF", "=0.00"}},
      {"NoDirectDebitTransaction",
       [](EDdBlock&, EDdDebit& d) { d.SetDirectDebitTransaction(nullptr); },
       "T/DrctDbtTx", std::nullopt},
      {"DirectDebitTransactionWithoutMandate",
       [](EDdBlock&, EDdDebit& d) {
         // The transaction exists but has no mandate: DrctDbtTx is written empty, whereas the null
         // pointer of the case before leaves it out.
         EDdTransaction empty;
         d.SetDirectDebitTransaction(&empty);
       },
       "T/DrctDbtTx", Strings{"="}},
      {"TransactionUltimateCreditor",
       [](EDdBlock&, EDdDebit& d) {
         EDdBlock::CUltimateCreditor ultimate;
         ultimate.SetName("FILIALE");
         d.SetUltimateCreditor(&ultimate);
       },
       "T/UltmtCdtr", Strings{"Nm=FILIALE"}},
      {"DebtorAgentWithoutBic",
       [](EDdBlock&, EDdDebit& d) { d.SetDebtorAgentBIC(EBIC()); }, "T/DbtrAgt",
       Strings{"FinInstnId/Othr/Id=NOTPROVIDED"}},
      {"DebtorWithPrivateIdentification",
       [](EDdBlock&, EDdDebit& d) {
         EPaymentData::CPrivateIdentification person;
         // Given as day, month, year and written as year, month, day: 2, 1, 1980 becomes
         // 1980-01-02.
         person.DateAndPlaceOfBirth().SetBirthDate(BDate(2, 1, 1980));
         person.DateAndPlaceOfBirth().SetCityOfBirth("N\xEEmes");
         person.DateAndPlaceOfBirth().SetCountryOfBirth("FR");
         // The qualified name calls the base class's SetIdentification with the private
         // identification.
         d.Debtor().EPaymentData::CIdentifiedParty::SetIdentification(&person);
       },
       "T/Dbtr",
       Strings{"Nm=DUPONT SARL", "Id/PrvtId/DtAndPlcOfBirth/BirthDt=1980-01-02",
               "Id/PrvtId/DtAndPlcOfBirth/CityOfBirth=Nimes",
               "Id/PrvtId/DtAndPlcOfBirth/CtryOfBirth=FR"}},
      {"EmptyDebtor", [](EDdBlock&, EDdDebit& d) { d.SetDebtorName(""); },
       "T/Dbtr", Strings{"="}},
      {"DebtorAccountHasNoCurrency", [](EDdBlock&, EDdDebit&) {}, "T/DbtrAcct",
       Strings{"Id/IBAN=DE89370400440532013000"}},
      {"TransactionUltimateDebtor",
       [](EDdBlock&, EDdDebit& d) {
         // An ultimate debtor is optional: the worked example has none, and with one set its name
         // is written in UltmtDbtr.
         EPaymentData::CPaymentInformation::CUltimateDebtor payer;
         payer.SetName("PAYEUR");
         d.SetUltimateDebtor(&payer);
       },
       "T/UltmtDbtr", Strings{"Nm=PAYEUR"}},
      {"PurposeWithEmptyCode",
       [](EDdBlock&, EDdDebit& d) { d.SetPurpose(Chaine()); }, "T/Purp",
       Strings{"Cd="}},
      {"NoRemittanceInformation",
       [](EDdBlock&, EDdDebit& d) { d.SetRemittanceInformation(nullptr); },
       "T/RmtInf", std::nullopt},
      {"TwoUnstructuredTexts",
       [](EDdBlock&, EDdDebit& d) {
         // Replaces the worked example's remittance information. Each text gets a Ustrd of its
         // own, in the order added, and the accents are removed on the way.
         ETransaction::CRemittanceInformation remittance;
         remittance.AddUnstructuredData("Facture 12");
         remittance.AddUnstructuredData(
             "Avoir \xE0 d\xE9"
             "duire");
         d.SetRemittanceInformation(&remittance);
       },
       "T/RmtInf", Strings{"Ustrd=Facture 12", "Ustrd=Avoir a deduire"}},
  };
}

// Cases on the mandate. The indicator has three states: unset writes nothing, false writes
// AmdmntInd alone, and true writes it together with the details, if there are any.
std::vector<ElementCase> MandateCases() {
  using Edit = std::function<void(EDdMandate&)>;
  // Turns an edit of the mandate into an edit of the block and debit, the form an ElementCase
  // takes. The edit is captured by copy because the returned function runs after with() has ended.
  const auto with = [](Edit edit) {
    return [edit](EDdBlock&, EDdDebit& d) {
      // Same reference and date as in the worked example, so a case differs from it just by its
      // own edit.
      EDdMandate mandate = Mandate("MANDAT-77", BDate(1, 3, 2012));
      // The edit comes before SetMandate, so the debit receives the finished mandate.
      edit(mandate);
      SetMandate(d, mandate);
    };
  };
  const auto only_identification = [](EDdMandate& m) {
    EDdAmendment amendment;
    // The accent shows how this text is written: C3 89 if it is just encoded, E if it is
    // converted.
    amendment.SetOriginalMandateIdentification("ANCIEN-\xC9");
    m.SetAmendmentInformationDetails(&amendment);
  };
  const char* const kMandate = "T/DrctDbtTx/MndtRltdInf";
  return {
      {"SignatureDateNotSet",
       with([](EDdMandate& m) { m.ResetDateOfSignature(); }), kMandate,
       Strings{"MndtId=MANDAT-77"}},
      {"EmptyIdentification",
       with([](EDdMandate& m) { m.SetMandateIdentification(""); }), kMandate,
       Strings{"DtOfSgntr=2012-03-01"}},
      {"IdentificationOfRemovedCharacters",
       with([](EDdMandate& m) { m.SetMandateIdentification("@#"); }), kMandate,
       Strings{"DtOfSgntr=2012-03-01"}},
      {"EmptyMandate", with([](EDdMandate& m) {
         // With neither reference nor date there is nothing to write inside, yet the mandate
         // exists, so its element is written empty.
         m.SetMandateIdentification("");
         m.ResetDateOfSignature();
       }),
       kMandate, Strings{"="}},
      {"IdentificationThroughSepaCharacters",
       with([](EDdMandate& m) { m.SetMandateIdentification("MANDAT-\xC9_1"); }),
       "T/DrctDbtTx/MndtRltdInf/MndtId", Strings{"=MANDAT-E1"}},
      {"IndicatorNotSetHidesTheDetails",
       with([&](EDdMandate& m) { only_identification(m); }), kMandate,
       Strings{"MndtId=MANDAT-77", "DtOfSgntr=2012-03-01"}},
      {"IndicatorFalseHidesTheDetails", with([&](EDdMandate& m) {
         // Unlike an unset indicator, false is written out. The details stay hidden in both cases,
         // although they are set.
         m.SetAmendmentIndicator(false);
         only_identification(m);
       }),
       kMandate,
       Strings{"MndtId=MANDAT-77", "DtOfSgntr=2012-03-01", "AmdmntInd=false"}},
      {"IndicatorTrueWithoutDetails",
       with([](EDdMandate& m) { m.SetAmendmentIndicator(true); }), kMandate,
       Strings{"MndtId=MANDAT-77", "DtOfSgntr=2012-03-01", "AmdmntInd=true"}},
      {"OriginalIdentificationWrittenUnchanged", with([&](EDdMandate& m) {
         // The original reference is written as it was given, just encoded as UTF-8, while the
         // current one in MndtId is converted: there \xC9 becomes E and the underscore is dropped.
         m.SetAmendmentIndicator(true);
         only_identification(m);
       }),
       kMandate,
       Strings{"MndtId=MANDAT-77", "DtOfSgntr=2012-03-01", "AmdmntInd=true",
               "AmdmntInfDtls/OrgnlMndtId=ANCIEN-\xC3\x89"}},
      {"EmptyDetails", with([](EDdMandate& m) {
         m.SetAmendmentIndicator(true);
         // Empty details under a true indicator still give the element. With no details object at
         // all, as in IndicatorTrueWithoutDetails, it is missing.
         const EDdAmendment empty;
         m.SetAmendmentInformationDetails(&empty);
       }),
       "T/DrctDbtTx/MndtRltdInf/AmdmntInfDtls", Strings{"="}},
      {"OriginalDebtorAgentWithoutBicLeftOut", with([](EDdMandate& m) {
         m.SetAmendmentIndicator(true);
         EDdAmendment amendment = FullAmendment();
         // For the creditor's and debtor's agents a missing BIC is replaced by NOTPROVIDED; for
         // the original agent of an amendment the element is left out instead.
         const EPaymentData::CPaymentInformation::CFinancialAgent no_bic;
         amendment.SetOriginalDebtorAgent(&no_bic);
         m.SetAmendmentInformationDetails(&amendment);
       }),
       "T/DrctDbtTx/MndtRltdInf/AmdmntInfDtls/OrgnlDbtrAgt", std::nullopt},
  };
}

// Checks the element, and that the document is schema valid whenever the
// export rules let it through at the normal level.
void ExpectElement(const ElementCase& c) {
  // Traces the case name through the helper, as the three tables below all fail from within this
  // one function.
  SCOPED_TRACE(c.name);
  const EDirectDebitData document = DdWorkedExample(c.edit);
  const std::string bytes = WriteToMemory(document);
  const XmlNode root = Parse(bytes);
  const XmlNode* element = Select(root, c.path);
  if (!c.lines) {
    EXPECT_EQ(element, nullptr);
  } else if (element == nullptr) {
    // A missing element is reported here rather than dereferenced, and the schema check below
    // still runs.
    ADD_FAILURE() << c.path << " is missing";
  } else {
    EXPECT_EQ(ElementLines(*element), *c.lines);
  }
  const EDirectDebitSerializerSEPA serializer;
  EBankingDataValidationMessageCollection findings;
  // Some cases produce documents the export rules refuse, such as the one without a creditor
  // scheme identification; asking for valid XML there would be wrong. The test therefore ties the
  // two together: whatever CanExport accepts at the normal level must satisfy the schema.
  if (orvsepa::test::XmllintAvailable() &&
      serializer.CanExport(
          document, findings,
          EBankingDataValidationMessageCollection::QualityNormal)) {
    EXPECT_TRUE(orvsepa::test::IsSchemaValid(bytes, kSchema));
  }
}

TEST_F(DirectDebitSerializerSEPATest, WritesBlockElementsByTheirPresenceRule) {
  for (const ElementCase& c : BlockCases()) ExpectElement(c);
}

TEST_F(DirectDebitSerializerSEPATest, WritesDebitElementsByTheirPresenceRule) {
  for (const ElementCase& c : DebitCases()) ExpectElement(c);
}

TEST_F(DirectDebitSerializerSEPATest, WritesTheMandateByItsPresenceRule) {
  for (const ElementCase& c : MandateCases()) ExpectElement(c);
}

// Covers the codes of the three enumerations in mixed rows, so that a code that is None leaves a
// gap without moving or removing its neighbours.
TEST_F(DirectDebitSerializerSEPATest, PaymentTypeCodes) {
  struct Row {
    EDdType::ServiceLevelCode service_level;
    EDdType::LocalInstrumentCode local_instrument;
    EDdType::SequenceTypeCode sequence_type;
    Strings lines;
  };
  // The casts make values that no enumerator has. They must be left out quietly, like None, and
  // not come out as some other code.
  const std::vector<Row> rows = {
      {EDdType::ServiceLevelSDVA,
       EDdType::LocalInstrumentNone,
       EDdType::SequenceTypeFRST,
       {"SvcLvl/Cd=SDVA", "SeqTp=FRST"}},
      {EDdType::ServiceLevelNone,
       EDdType::LocalInstrumentB2B,
       EDdType::SequenceTypeFNAL,
       {"LclInstrm/Cd=B2B", "SeqTp=FNAL"}},
      {EDdType::ServiceLevelSEPA,
       EDdType::LocalInstrumentCORE,
       EDdType::SequenceTypeOOFF,
       {"SvcLvl/Cd=SEPA", "LclInstrm/Cd=CORE", "SeqTp=OOFF"}},
      // Values outside the enumerations write nothing.
      {static_cast<EDdType::ServiceLevelCode>(9),
       static_cast<EDdType::LocalInstrumentCode>(7),
       static_cast<EDdType::SequenceTypeCode>(8),
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message()
                 << row.service_level << "/" << row.local_instrument << "/"
                 << row.sequence_type);
    const XmlNode root =
        Parse(WriteToMemory(DdWorkedExample([&row](EDdBlock& b, EDdDebit&) {
          EDdType type;
          type.SetServiceLevel(row.service_level);
          type.SetLocalInstrument(row.local_instrument);
          type.SetSequenceType(row.sequence_type);
          b.SetPaymentTypeInformation(&type);
        })));
    // Even the row without any code expects the element itself, so the lookup must succeed before
    // the result is dereferenced.
    ASSERT_NE(Select(root, "B/PmtTpInf"), nullptr);
    // Uses Lines() and not ElementLines(), so an empty element gives an empty list here instead of
    // "=".
    EXPECT_EQ(Lines(*Select(root, "B/PmtTpInf")), row.lines);
  }
}

TEST_F(DirectDebitSerializerSEPATest, EndOfLineIndentsAndCompactDoesNot) {
  EDirectDebitSerializerSEPA serializer;
  const EDirectDebitData document = DdWorkedExample();
  // Written before the flag is changed, so this is the default layout, with line ends and
  // indentation.
  const std::string indented = WriteToMemory(serializer, document);
  serializer.SetEndOfLine(false);
  const std::string compact = WriteToMemory(serializer, document);
  EXPECT_NE(indented.find("\n  <CstmrDrctDbtInitn>"), std::string::npos)
      << indented;
  // The search for line ends starts at the root element, so a line end after the XML declaration
  // would not count.
  const size_t root = compact.find("<Document");
  ASSERT_NE(root, std::string::npos);
  EXPECT_EQ(compact.find('\n', root), std::string::npos) << compact;
  // The layout must not change the content: both forms parse to the same lines.
  EXPECT_EQ(Lines(Parse(indented)), Lines(Parse(compact)));
}

TEST_F(DirectDebitSerializerSEPATest, DeclarationFollowsTheUtf8Flag) {
  EDirectDebitSerializerSEPA serializer;
  const EDirectDebitData document = DdWorkedExample();
  // rfind with position 0 tests the start of the output, so the declaration has to be its very
  // first bytes.
  EXPECT_EQ(WriteToMemory(serializer, document)
                .rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0),
            0u);
  // Turning the flag off drops the encoding attribute and keeps the rest of the declaration.
  serializer.SetUTF8InHeader(false);
  const std::string bytes = WriteToMemory(serializer, document);
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\"?>", 0), 0u) << bytes;
}

TEST_F(DirectDebitSerializerSEPATest, ExportsToAFileThroughTheBase) {
  orvsepa::test::TempFolder folder;
  EDirectDebitSerializerSEPA serializer;
  const EDirectDebitData document = DdWorkedExample();
  const std::string path = folder.Child("prelevements.xml");
  // An assertion, since reading the file makes sense only after a successful export.
  ASSERT_TRUE(serializer.Export(document, Chaine(path.c_str())));
  EXPECT_TRUE(serializer.LastError().IsEmpty());
  // The file must hold the same bytes as the stream, so both ways of exporting lead to one output.
  EXPECT_EQ(orvsepa::test::ReadFile(path), WriteToMemory(serializer, document));
}

TEST_F(DirectDebitSerializerSEPATest, CreditTransferDocumentRaisesBadCast) {
  EDirectDebitSerializerSEPA serializer;
  const ECreditTransferData transfer;
  EInetMemoryOStream stream;
  // The base class's Export accepts payment data of either kind, which is how a credit transfer
  // can be passed to a direct debit serializer. The mismatch shows up at run time as
  // std::bad_cast.
  EPaymentSerializer& base = serializer;
  EXPECT_THROW(base.Export(transfer, stream), std::bad_cast);
  // The exception must come before anything is written, so the caller's stream is left empty.
  EXPECT_TRUE(stream.Content().empty());
}

TEST_F(DirectDebitSerializerSEPATest, IsTheSerializerOfFormatSEPA) {
  // Alloc gives the caller a new object to delete, which the unique_ptr does.
  std::unique_ptr<EDirectDebitSerializer> serializer(
      EDirectDebitSerializer::Alloc(EDirectDebitSerializer::FormatSEPA));
  ASSERT_NE(dynamic_cast<EDirectDebitSerializerSEPA*>(serializer.get()),
            nullptr);
  // This text is also the first level of the contexts in the export findings.
  EXPECT_EQ(serializer->Context(), "Export SEPA");
  // Both flags start as true; the tests on layout and declaration rely on it when they write
  // before changing them.
  EXPECT_TRUE(serializer->EndOfLine());
  EXPECT_TRUE(serializer->UTF8InHeader());
  EXPECT_TRUE(serializer->LastError().IsEmpty());
  const EDirectDebitSerializer::SerializerDescriptor descriptor =
      EDirectDebitSerializer::Availables("FR")[0];
  // The first format offered for FR has to create this same class through its descriptor, a second
  // way to get the serializer besides Alloc by format.
  std::unique_ptr<EDirectDebitSerializer> allocated(descriptor.Alloc());
  EXPECT_NE(dynamic_cast<EDirectDebitSerializerSEPA*>(allocated.get()),
            nullptr);
}

TEST_F(DirectDebitSerializerSEPATest, CopiesKeepTheFlags) {
  EDirectDebitSerializerSEPA serializer;
  // Both flags are moved away from their default of true; a copy that fell back to the defaults
  // would otherwise go unnoticed.
  serializer.SetEndOfLine(false);
  serializer.SetUTF8InHeader(false);
  const EDirectDebitSerializerSEPA copy(serializer);
  EDirectDebitSerializerSEPA assigned;
  assigned = serializer;
  // The cast gives both entries the type pointer to const. With a const and a non-const pointer in
  // one braced list, the loop could not deduce the element type.
  for (const EDirectDebitSerializerSEPA* s :
       {&copy, static_cast<const EDirectDebitSerializerSEPA*>(&assigned)}) {
    EXPECT_FALSE(s->EndOfLine());
    EXPECT_FALSE(s->UTF8InHeader());
    EXPECT_EQ(s->Context(), "Export SEPA");
  }
}

}  // namespace
