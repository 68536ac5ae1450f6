/*
 * Checks reading of pain.008.001.02 direct debits by writing documents with the serializer, or
 * spelling small XML fragments by hand, and importing the bytes again. RichDocument feeds the
 * round-trip, field-by-field and truncation tests, so a part added there is exercised by those
 * three together. The hand-written fragments go through Debit, Block and Document, which nest
 * inside one another, and serve for inputs the writer is not used to produce. Later tests go
 * through the static entry points of EDirectDebitSerializer, which take a file path and report
 * failure as a null pointer plus a reason. The last fixture reads sample files from a corpus
 * folder and is skipped when that folder is absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/model/postal_address.h"
#include "orvsepa/model/private_identification.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/direct_debit_sepa_documents.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace {

using orvsepa::test::EDdAmendment;
using orvsepa::test::EDdBlock;
using orvsepa::test::EDdDebit;
using orvsepa::test::EDdMandate;
using orvsepa::test::EDdTransaction;
using orvsepa::test::EDdType;
using ::testing::StartsWith;

// The reader tells the message kind and version from this namespace; the refusal cases below
// differ from it in a few characters and are turned down for that.
constexpr char kNamespace[] = "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02";

// Puts the given XML inside the initiation element, in the default namespace, so that fragments
// need no prefix. There is no group header unless the caller supplies one, as the "group sum" case
// does.
std::string Document(const std::string& initiation) {
  return std::string("<Document xmlns=\"") + kNamespace +
         "\"><CstmrDrctDbtInitn>" + initiation +
         "</CstmrDrctDbtInitn></Document>";
}

// Yields a document with exactly one block, which is why the error paths expected below start with
// PmtInf[1].
std::string Block(const std::string& payment) {
  return Document("<PmtInf>" + payment + "</PmtInf>");
}

// Adds one more level to Block: the fragment becomes the content of the first debit of the first
// block, reported as PmtInf[1]/DrctDbtTxInf[1].
std::string Debit(const std::string& debit) {
  return Block("<DrctDbtTxInf>" + debit + "</DrctDbtTxInf>");
}

// Two blocks; the second debit of the first block amends its mandate, with
// every amendment detail, and carries every optional part.
EDirectDebitData RichDocument() {
  // The lambda changes block and debit before they are joined, so its settings end up in LOT-1 and
  // its first debit, FACT-12. The setters here and below are given addresses of locals, so the
  // document outlives what it was built from.
  EDirectDebitData document =
      orvsepa::test::DdWorkedExample([](EDdBlock& block, EDdDebit& debit) {
        // An explicit false, not the absence of the element; the field test tells the two apart
        // with HasBatchBooking.
        block.SetBatchBooking(false);
        // Starts from a copy of the block's present type, so that SEPA, CORE and RCUR survive when
        // the type is set again with its category purpose.
        EDdType type(*block.PaymentTypeInformation());
        type.SetCategoryPurpose("TRAD");
        block.SetPaymentTypeInformation(&type);
        block.SetCreditorAccountCurrency("EUR");
        EDdBlock::CUltimateCreditor ultimate;
        ultimate.SetName("FILIALE");
        ultimate.SetSiret("12345678901234");
        block.SetUltimateCreditor(&ultimate);
        debit.PaymentIdentification().SetInstructionIdentification("I-1");
        debit.SetPurpose("GDDS");
        debit.AddRegulatoryReportingCode("150");
      });
  // Payment gives a const reference, and the block is already inside the document, so the cast is
  // what allows a second debit to be added to it. The reference is last used before the second
  // block is added to the document, and it should stay so if the container can move its elements.
  EDdBlock& first = const_cast<EDdBlock&>(document.Payment(0));
  // Begins as the worked example's debit, so the debtor's name, account and remittance text stay
  // those of FACT-12; identification, amount and mandate are replaced.
  EDdDebit amended = orvsepa::test::DdWorkedExampleDebit();
  amended.SetEndToEndIdentification("FACT-13");
  // Raw amounts count ten-thousandths: 1234500 is 123.45, a value with cents beside the round 150
  // of the first debit.
  amended.SetInstructedAmount(ECurrency::FromRaw(1234500), "EUR");
  // The amendment is built from the inside out: details go into the mandate, the mandate into the
  // transaction, the transaction into the debit. Each part is filled in before it is handed to its
  // holder, so a later change to the local should not be counted on to reach the document.
  EDdAmendment details;
  details.SetOriginalMandateIdentification("ANCIEN-1");
  EDdBlock::CCreditorSchemeIdentification scheme;
  scheme.SetName("ANCIEN CREANCIER");
  scheme.SetICS("FR98ZZZ999999");
  details.SetOriginalCreditorSchemeIdentification(&scheme);
  EDdBlock::CDebtorAccount account;
  account.SetIdentification(EIBAN(Chaine("FR7630006000011234567890189")));
  details.SetOriginalDebtorAccount(&account);
  EPaymentData::CPaymentInformation::CFinancialAgent agent;
  agent.FinancialInstitutionIdentification().SetBIC(EBIC(Chaine("AGRIFRPP")));
  details.SetOriginalDebtorAgent(&agent);
  EDdMandate mandate;
  mandate.SetMandateIdentification("MANDAT-78");
  mandate.SetDateOfSignature(BDate(2, 3, 2012));
  // The indicator and the details are set separately; the field test checks both after reading.
  mandate.SetAmendmentIndicator(true);
  mandate.SetAmendmentInformationDetails(&details);
  EDdTransaction transaction;
  transaction.SetMandateRelatedInformation(&mandate);
  amended.SetDirectDebitTransaction(&transaction);
  EPaymentData::CPaymentInformation::CUltimateDebtor ultimate_debtor;
  ultimate_debtor.SetName("PARENT");
  amended.SetUltimateDebtor(&ultimate_debtor);
  EDdBlock::CUltimateCreditor ultimate_creditor;
  ultimate_creditor.SetName("BENEFICIAIRE");
  amended.SetUltimateCreditor(&ultimate_creditor);
  amended.Debtor().SetSiret("99999999900009");
  // One address serves both the debtor of this debit and the creditor of the block, so both places
  // where a postal address can be read back are covered.
  EPaymentData::CPostalAddress address;
  address.SetStreetName("Hauptstrasse");
  address.SetBuildingNumber("1");
  address.SetPostCode("10115");
  address.SetTownName("Berlin");
  address.SetCountry("DE");
  amended.Debtor().SetPostalAddress(&address);
  first.Creditor().SetPostalAddress(&address);
  first.Add(amended);
  // The second block repeats the creditor and identifier of the first under another
  // identification, which lets the tests check that blocks are kept apart and in order.
  EDdBlock second = orvsepa::test::DdWorkedExampleBlock();
  second.SetPaymentInformationIdentification("LOT-2");
  second.SetCreditorAccountCurrency("EUR");
  EDdDebit referenced = orvsepa::test::DdWorkedExampleDebit();
  // Gives this debit a structured reference, where the other two carry plain remittance text, so
  // both forms pass through the round trip.
  EDdDebit::CRemittanceInformation remittance;
  EDdDebit::CRemittanceInformation::CStructuredInformation reference;
  reference.SetProprietaryType("Abonnement");
  reference.SetIssuer("SOCIETE EXEMPLE");
  reference.SetReference("ABO-2024-06");
  remittance.Add(&reference);
  referenced.SetRemittanceInformation(&remittance);
  second.Add(referenced);
  document.Add(second);
  return document;
}

// Holds one serializer and one target document. GoogleTest builds a new fixture for each test, so
// neither carries state from one test to the next, but within a test the serializer keeps its last
// error between imports.
class DirectDebitSepaReaderTest : public ::testing::Test {
 protected:
  // Fills document_ and returns the serializer's verdict. On false, the explanation is in
  // serializer_.LastError().
  bool Import(const std::string& bytes) {
    EInetMemoryIStream stream(bytes);
    return serializer_.Import(document_, stream);
  }

  EDirectDebitSerializerSEPA serializer_;
  EDirectDebitData document_;
};

TEST_F(DirectDebitSepaReaderTest, WhatIsWrittenReadsBackAndWritesTheSameBytes) {
  // Must stay in scope until reading and rewriting are done, so that the creation time is written
  // and read under the same setting.
  orvsepa::test::ScopedParisTime paris;
  // Runs once with line ends and once without, so white space between elements must make no
  // difference to what is read.
  for (const bool laid_out : {true, false}) {
    SCOPED_TRACE(laid_out ? "laid out" : "compact");
    EDirectDebitSerializerSEPA writer;
    writer.SetEndOfLine(laid_out);
    // The same writer produces both texts, so a difference at the end can only come from what was
    // read, not from the layout.
    const std::string written =
        orvsepa::test::WriteToMemory(writer, RichDocument());
    EDirectDebitData read;
    EInetMemoryIStream stream(written);
    ASSERT_TRUE(serializer_.Import(read, stream))
        << serializer_.LastError().c_str();
    EXPECT_TRUE(serializer_.LastError().IsEmpty());
    // Comparing bytes covers whatever the writer puts out without listing fields. It cannot show
    // something that writer and reader both drop; the field test below does that for the values it
    // names.
    EXPECT_EQ(orvsepa::test::WriteToMemory(writer, read), written);
  }
}

TEST_F(DirectDebitSepaReaderTest, ReadsEveryFieldOfBlocksAndDebits) {
  orvsepa::test::ScopedParisTime paris;
  ASSERT_TRUE(Import(orvsepa::test::WriteToMemory(RichDocument())));
  EXPECT_EQ(document_.MessageIdentification(), "PRLV-0001");
  EXPECT_EQ(document_.CreationDateTime(),
            orvsepa::test::WorkedExampleCreation());
  EXPECT_EQ(document_.InitiatingParty().Name(), "SOCIETE EXEMPLE");
  // The counts and pointers are asserted, not merely expected, because the lines after them index
  // or dereference the result; going on after a failure would crash the test instead of reporting
  // it.
  ASSERT_EQ(document_.PaymentsCount(), 2u);
  const EDdBlock& block = document_.Payment(0);
  EXPECT_EQ(block.PaymentInformationIdentification(), "LOT-1");
  EXPECT_EQ(block.PaymentMethod(), "DD");
  // Presence is checked first, since a bare false from BatchBooking could not be told from an
  // element that was left out.
  ASSERT_TRUE(block.HasBatchBooking());
  EXPECT_FALSE(block.BatchBooking());
  ASSERT_NE(block.PaymentTypeInformation(), nullptr);
  EXPECT_EQ(block.ServiceLevel(), EDdType::ServiceLevelSEPA);
  EXPECT_EQ(block.LocalInstrument(), EDdType::LocalInstrumentCORE);
  EXPECT_EQ(block.PaymentTypeInformation()->SequenceType(),
            EDdType::SequenceTypeRCUR);
  EXPECT_EQ(block.PaymentTypeInformation()->CategoryPurpose(), "TRAD");
  EXPECT_EQ(block.RequestedDate(), BDate(10, 5, 2013));
  EXPECT_EQ(block.CreditorName(), "SOCIETE EXEMPLE");
  EXPECT_EQ(block.CreditorAccountIdentification(),
            EIBAN(Chaine(orvsepa::test::kDdCreditorIban)));
  EXPECT_EQ(block.CreditorAccountCurrency(), "EUR");
  EXPECT_EQ(block.CreditorAgentBIC(),
            EBIC(Chaine(orvsepa::test::kDdCreditorBic)));
  ASSERT_NE(block.UltimateCreditor(), nullptr);
  EXPECT_EQ(block.UltimateCreditor()->Siret(), "12345678901234");
  EXPECT_EQ(block.ChargeBearer(), EDdBlock::ChargeBearerSLEV);
  EXPECT_EQ(block.ICS(), orvsepa::test::kIcs);
  ASSERT_EQ(block.TransactionCount(), 2u);

  const EDdDebit& debit = block.Transaction(0);
  EXPECT_EQ(debit.PaymentIdentification().InstructionIdentification(), "I-1");
  EXPECT_EQ(debit.EndToEndIdentification(), "FACT-12");
  // Built from whole units here, while the amended debit is compared through FromRaw: 150 against
  // 1234500 ten-thousandths, or 123.45.
  EXPECT_EQ(debit.InstructedAmountValue(), ECurrency(150));
  EXPECT_EQ(debit.InstructedAmountCurrency(), "EUR");
  EXPECT_EQ(debit.MandateIdentification(), "MANDAT-77");
  EXPECT_EQ(debit.MandateDateOfSignature(), BDate(1, 3, 2012));
  EXPECT_EQ(debit.DebtorName(), "DUPONT SARL");
  EXPECT_EQ(debit.DebtorAccountIdentification(),
            EIBAN(Chaine(orvsepa::test::kDdDebtorIban)));
  EXPECT_EQ(debit.DebtorAgentBIC(), EBIC(Chaine(orvsepa::test::kDdDebtorBic)));
  ASSERT_NE(debit.Purpose(), nullptr);
  EXPECT_EQ(debit.Purpose()->Code(), "GDDS");
  ASSERT_EQ(debit.RegulatoryReportingCount(), 1u);
  ASSERT_NE(debit.RemittanceInformation(), nullptr);

  // Index 1 is the amended debit, since RichDocument adds it after the one made by the worked
  // example; debits are expected back in file order.
  const EDdDebit& amended = block.Transaction(1);
  EXPECT_EQ(amended.InstructedAmountValue(), ECurrency::FromRaw(1234500));
  ASSERT_NE(amended.DirectDebitTransaction(), nullptr);
  const EDdMandate* mandate =
      amended.DirectDebitTransaction()->MandateRelatedInformation();
  ASSERT_NE(mandate, nullptr);
  ASSERT_TRUE(mandate->HasAmendmentIndicator());
  EXPECT_TRUE(mandate->AmendmentIndicator());
  const EDdAmendment* details = mandate->AmendmentInformationDetails();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->OriginalMandateIdentification(), "ANCIEN-1");
  ASSERT_NE(details->OriginalCreditorSchemeIdentification(), nullptr);
  EXPECT_EQ(details->OriginalCreditorSchemeIdentification()->Name(),
            "ANCIEN CREANCIER");
  EXPECT_EQ(details->OriginalCreditorSchemeIdentification()->ICS(),
            "FR98ZZZ999999");
  ASSERT_NE(details->OriginalDebtorAccount(), nullptr);
  EXPECT_EQ(details->OriginalDebtorAccount()->Identification(),
            EIBAN(Chaine("FR7630006000011234567890189")));
  ASSERT_NE(details->OriginalDebtorAgent(), nullptr);
  EXPECT_EQ(details->OriginalDebtorAgent()
                ->FinancialInstitutionIdentification()
                .BIC(),
            EBIC(Chaine("AGRIFRPP")));
  ASSERT_NE(amended.UltimateDebtor(), nullptr);
  EXPECT_EQ(amended.UltimateDebtor()->Name(), "PARENT");
  ASSERT_NE(amended.UltimateCreditor(), nullptr);
  EXPECT_EQ(amended.UltimateCreditor()->Name(), "BENEFICIAIRE");
  EXPECT_EQ(amended.Debtor().Siret(), "99999999900009");
  ASSERT_NE(amended.Debtor().PostalAddress(), nullptr);
  EXPECT_EQ(amended.Debtor().PostalAddress()->TownName(), "Berlin");
  ASSERT_NE(block.Creditor().PostalAddress(), nullptr);
  EXPECT_EQ(block.Creditor().PostalAddress()->Country(), "DE");
  EXPECT_EQ(document_.Payment(1).PaymentInformationIdentification(), "LOT-2");
}

TEST_F(DirectDebitSepaReaderTest, WhatTheFileLeavesOutIsNotMadeUp) {
  // The block gives a local instrument and an account without currency, and its debit is an empty
  // element. That empty element still counts as a debit, which is what makes Transaction(0)
  // readable below.
  ASSERT_TRUE(
      Import(Block("<PmtTpInf><LclInstrm><Cd>B2B</Cd></LclInstrm>"
                   "</PmtTpInf><CdtrAcct><Id><IBAN>"
                   "FR7630006000011234567890189</IBAN></Id></CdtrAcct>"
                   "<DrctDbtTxInf/>")));
  const EDdBlock& block = document_.Payment(0);
  ASSERT_NE(block.PaymentTypeInformation(), nullptr);
  // The serializer's own documents use SEPA, but the reader must not assume it: an absent code
  // reads as None, an absent text as empty and an absent group as a null pointer.
  EXPECT_EQ(block.ServiceLevel(), EDdType::ServiceLevelNone);
  EXPECT_EQ(block.LocalInstrument(), EDdType::LocalInstrumentB2B);
  EXPECT_EQ(block.PaymentTypeInformation()->SequenceType(),
            EDdType::SequenceTypeNone);
  EXPECT_EQ(block.CreditorAccountCurrency(), "");
  EXPECT_EQ(block.CreditorSchemeIdentification(), nullptr);
  const EDdDebit& debit = block.Transaction(0);
  EXPECT_EQ(debit.DirectDebitTransaction(), nullptr);
  EXPECT_EQ(debit.UltimateDebtor(), nullptr);
  EXPECT_EQ(debit.RemittanceInformation(), nullptr);
}

// Creditor identifiers given with each debit become the block's when they
// agree; the model holds one per block.
TEST_F(DirectDebitSepaReaderTest, TakesTheCreditorIdentifierOfTheDebits) {
  // The same identifier appears in both debits and nowhere at block level, so the value returned
  // by ICS() below can only have come from the debits.
  const std::string scheme =
      "<CdtrSchmeId><Id><PrvtId><Othr><Id>NL98ZZZ999999990000</Id><SchmeNm>"
      "<Prtry>SEPA</Prtry></SchmeNm></Othr></PrvtId></Id></CdtrSchmeId>";
  ASSERT_TRUE(Import(Block("<DrctDbtTxInf><DrctDbtTx>" + scheme +
                           "</DrctDbtTx></DrctDbtTxInf><DrctDbtTxInf>"
                           "<DrctDbtTx>" +
                           scheme + "</DrctDbtTx></DrctDbtTxInf>")));
  EXPECT_EQ(document_.Payment(0).ICS(), "NL98ZZZ999999990000");
}

TEST_F(DirectDebitSepaReaderTest, RefusesWithTheReasonAndLeavesDataAlone) {
  // Builds a creditor identifier element around a given value, so one case can place two different
  // values, one on the block and one on its debit.
  const auto scheme = [](const char* ics) {
    return std::string("<CdtrSchmeId><Id><PrvtId><Othr><Id>") + ics +
           "</Id><SchmeNm><Prtry>SEPA</Prtry></SchmeNm></Othr></PrvtId></Id>"
           "</CdtrSchmeId>";
  };
  // Each case has one reason to be refused. Values are rejected rather than repaired: a decimal
  // comma in 1,5, 31 February, month 00 and yes as a boolean. Announced totals are checked too:
  // NbOfTxs of 2 with one debit read, or CtrlSum of 2.00 with 1.00 read.
  const struct {
    const char* name;
    std::string bytes;
    // The expected text is in single-byte characters, \xE9 being an accented e. Some literals are
    // cut right after such an escape because a hexadecimal escape takes in every hex digit that
    // follows: without the cut, the e of "enne" or the a of "ancier" would become part of it.
    const char* reason;
  } cases[] = {
      {"credit transfer",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">"
       "<CstmrCdtTrfInitn/></Document>",
       "pain.001.001.03, un virement : le fichier contient des virements, pas "
       "des pr\xE9l\xE8vements"},
      {"another version",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.11\">"
       "<CstmrDrctDbtInitn/></Document>",
       "pain.008.001.11, version non prise en charge"},
      {"national variant",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.003.02\"/>",
       "pain.008.003.02, version non prise en charge"},
      {"no initiation", std::string("<Document xmlns=\"") + kNamespace + "\"/>",
       "L'\xE9l\xE9ment Document/CstmrDrctDbtInitn manque"},
      {"not XML", "0308", "Le fichier n'est pas un document XML valide : "},
      {"amount", Debit("<InstdAmt Ccy=\"EUR\">1,5</InstdAmt>"),
       "Montant invalide dans PmtInf[1]/DrctDbtTxInf[1]/InstdAmt : "
       "\xAB 1,5 \xBB"},
      {"collection date", Block("<ReqdColltnDt>2026-02-31</ReqdColltnDt>"),
       "Date invalide dans PmtInf[1]/ReqdColltnDt"},
      {"signature date",
       Debit("<DrctDbtTx><MndtRltdInf><DtOfSgntr>2012-00-01</DtOfSgntr>"
             "</MndtRltdInf></DrctDbtTx>"),
       "Date invalide dans "
       "PmtInf[1]/DrctDbtTxInf[1]/DrctDbtTx/MndtRltdInf/DtOfSgntr"},
      {"amendment indicator",
       Debit("<DrctDbtTx><MndtRltdInf><AmdmntInd>yes</AmdmntInd>"
             "</MndtRltdInf></DrctDbtTx>"),
       "Valeur bool\xE9"
       "enne invalide dans "
       "PmtInf[1]/DrctDbtTxInf[1]/DrctDbtTx/MndtRltdInf/AmdmntInd"},
      {"original account of the same bank",
       Debit("<DrctDbtTx><MndtRltdInf><AmdmntInd>true</AmdmntInd>"
             "<AmdmntInfDtls><OrgnlDbtrAcct><Id><Othr><Id>SMNDA</Id></Othr>"
             "</Id></OrgnlDbtrAcct></AmdmntInfDtls></MndtRltdInf></DrctDbtTx>"),
       "Compte sans IBAN dans PmtInf[1]/DrctDbtTxInf[1]/DrctDbtTx/"
       "MndtRltdInf/AmdmntInfDtls/OrgnlDbtrAcct"},
      {"sequence type", Block("<PmtTpInf><SeqTp>ONCE</SeqTp></PmtTpInf>"),
       "Code inconnu dans PmtInf[1]/PmtTpInf/SeqTp : \xAB ONCE \xBB"},
      {"local instrument",
       Block("<PmtTpInf><LclInstrm><Cd>COR1</Cd></LclInstrm></PmtTpInf>"),
       "Code inconnu dans PmtInf[1]/PmtTpInf/LclInstrm/Cd : \xAB COR1 \xBB"},
      {"identifiers that differ",
       Block(scheme("FR12ZZZ123456") + "<DrctDbtTxInf><DrctDbtTx>" +
             scheme("FR98ZZZ999999") + "</DrctDbtTx></DrctDbtTxInf>"),
       "Identifiants cr\xE9"
       "ancier diff\xE9rents dans PmtInf[1] : \xAB FR12ZZZ123456 \xBB et "
       "\xAB FR98ZZZ999999 \xBB"},
      {"block count",
       Block("<NbOfTxs>2</NbOfTxs><DrctDbtTxInf><InstdAmt Ccy=\"EUR\">1"
             "</InstdAmt></DrctDbtTxInf>"),
       "Nombre de transactions diff\xE9rent dans PmtInf[1]/NbOfTxs : 2 "
       "annonc\xE9"
       "es, 1 lues"},
      {"group sum",
       Document("<GrpHdr><CtrlSum>2.00</CtrlSum></GrpHdr><PmtInf>"
                "<DrctDbtTxInf><InstdAmt Ccy=\"EUR\">1</InstdAmt>"
                "</DrctDbtTxInf></PmtInf>"),
       "Montant de contr\xF4le diff\xE9rent dans GrpHdr/CtrlSum : 2.00 "
       "annonc\xE9, 1.00 lu"},
      {"invoicer in a structured remittance",
       Debit("<RmtInf><Strd><Invcr><Nm>X</Nm></Invcr></Strd></RmtInf>"),
       "Libell\xE9 structur\xE9 non pris en charge dans "
       "PmtInf[1]/DrctDbtTxInf[1]/RmtInf/Strd/Invcr"},
      {"debtor account",
       Debit("<DbtrAcct><Id><Othr><Id>1</Id></Othr></Id></DbtrAcct>"),
       "Compte sans IBAN dans PmtInf[1]/DrctDbtTxInf[1]/DbtrAcct"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EDirectDebitData document;
    // A marker to detect writes into the target. Some refusals, such as a wrong count or sum,
    // depend on debits that have been read already, so the import must not have put them in the
    // document before that check.
    document.SetMessageIdentification("HELD");
    EInetMemoryIStream stream(c.bytes);
    EXPECT_FALSE(serializer_.Import(document, stream));
    // A prefix is enough, since a message may go on with detail: the one for input that is not XML
    // ends here with a colon, before whatever follows it. The serializer is reused across cases,
    // so each refusal must also replace the previous error.
    EXPECT_THAT(serializer_.LastError().c_str(), StartsWith(c.reason));
    EXPECT_EQ(document.MessageIdentification(), "HELD");
    EXPECT_EQ(document.PaymentsCount(), 0u);
  }
}

TEST(DirectDebitSepaReaderTruncation, AFileCutShortIsNeverReadInPart) {
  orvsepa::test::ScopedParisTime paris;
  EDirectDebitSerializerSEPA serializer;
  const std::string whole =
      orvsepa::test::WriteToMemory(serializer, RichDocument());
  // The position just after the final '>', where the root element closes. A cut at or beyond it
  // loses at most trailing characters such as a line end, so the import must succeed from there on
  // and fail for any shorter length, including zero.
  const size_t root_end = whole.rfind('>') + 1;
  // Every fifth length, and every one of the last 64.
  for (size_t length = 0;
       length<whole.size(); length += whole.size() - length> 64 ? 5 : 1) {
    EDirectDebitData read;
    EInetMemoryIStream stream(whole.substr(0, length));
    const bool imported = serializer.Import(read, stream);
    // Asserted so that the first wrong length ends the test, with the length in the message,
    // instead of repeating the failure for many cuts.
    ASSERT_EQ(imported, length >= root_end) << "cut at " << length;
    ASSERT_EQ(serializer.LastError().IsEmpty(), imported);
    // Two blocks or none: a cut inside the second block must not leave the first one behind in the
    // document.
    ASSERT_EQ(read.PaymentsCount(), imported ? 2u : 0u);
  }
}

// The entry points of the direct debit kind.
class DirectDebitReadingTest : public ::testing::Test {
 protected:
  // Writes the bytes under the fixture's folder and returns the path in the type the entry points
  // take. Use a different name for each file within a test, as the files share that folder.
  Chaine File(const std::string& name, const std::string& bytes) {
    const std::string path = folder_.Child(name);
    orvsepa::test::WriteFile(path, bytes);
    return Chaine(path.c_str());
  }

  orvsepa::test::TempFolder folder_;
};

TEST_F(DirectDebitReadingTest, ReadsAFileInItsFormatOrSaysWhyNot) {
  const std::string written =
      orvsepa::test::WriteToMemory(orvsepa::test::DdWorkedExample());
  const Chaine sepa = File("prlv.xml", written);
  EXPECT_EQ(EDirectDebitSerializer::IdentifyFormat(sepa),
            EDirectDebitSerializer::FormatSEPA);
  // Holds an old text on purpose, so the check for an empty reason after a successful read shows
  // that Read clears it.
  Chaine reason("ancienne");
  // Read returns a raw pointer that the caller owns, hence the unique_ptr; the same holder is
  // reset for the reads that follow.
  std::unique_ptr<EDirectDebitData> document(
      EDirectDebitSerializer::Read(sepa, reason));
  ASSERT_NE(document, nullptr) << reason.c_str();
  EXPECT_TRUE(reason.IsEmpty());
  EXPECT_EQ(document->TransactionCount(), 1u);

  // The search starts at 1 to pass the '<' that opens the text, so the copy begins at the second
  // tag, the root element. A file without its XML declaration must still be recognized and read.
  const Chaine root_only =
      File("root.xml", written.substr(written.find('<', 1)));
  document.reset(EDirectDebitSerializer::Read(root_only, reason));
  EXPECT_NE(document, nullptr) << reason.c_str();

  // A well-formed credit transfer gets as far as a message naming its kind, rather than being
  // reported as an unknown format like the plain text further down.
  document.reset(EDirectDebitSerializer::Read(
      File("ct.xml",
           orvsepa::test::WriteToMemory(orvsepa::test::WorkedExample())),
      reason));
  EXPECT_EQ(document, nullptr);
  EXPECT_THAT(reason.c_str(), StartsWith("pain.001.001.03, un virement"));

  const std::string missing = folder_.Child("missing.xml");
  EXPECT_EQ(EDirectDebitSerializer::GetReader(Chaine(missing.c_str()), reason),
            nullptr);
  EXPECT_THAT(reason.c_str(), StartsWith("Impossible d'ouvrir le fichier"));
  // Here the format is what gets refused, with another message than the "not a valid XML document"
  // one that Import gives when called directly on such bytes.
  EXPECT_EQ(EDirectDebitSerializer::Read(File("x.txt", "bonjour"), reason),
            nullptr);
  EXPECT_THAT(reason.c_str(), StartsWith("Le format du fichier n'est pas"));
}

class DirectDebitCorpusTest : public ::testing::Test {
 protected:
  // A skip raised in SetUp keeps the test body from running, so a machine without the corpus
  // reports these tests as skipped and not as failed.
  void SetUp() override {
    if (!std::filesystem::is_directory(kSepa)) {
      GTEST_SKIP() << "no corpus at " << kSepa;
    }
  }

  // Ends with a slash because the tests append subfolder and file names directly to it.
  static inline const std::string kSepa = orvsepa::test::CorpusDir() + "/sepa/";
};

TEST_F(DirectDebitCorpusTest, ReadsTheDirectDebitsOfOtherProducers) {
  // Sums are raw values: 16000000 is 1600.00 and 10100 is 1.01. An empty ics means that no exact
  // identifier is compared for that file, not that the file has none.
  const struct {
    const char* file;
    unsigned int blocks;
    unsigned int transactions;
    int64_t sum;      // in ten-thousandths
    const char* ics;  // of the first block
  } cases[] = {
      {"abnamro-voorbeeldbestand.pain.008.001.02.xml", 1, 1, 16000000, ""},
      {"ing-voorbeeldbestand.pain.008.001.02.xml", 1, 1, 10100, ""},
      {"ing-cdtrSchmeId-paymentInstruction.pain.008.001.02.xml", 1, 2, 20400,
       ""},
      {"ing-changeIban.pain.008.001.02.xml", 1, 1, 10100, ""},
      {"civisepa-sepa_example.pain.008.001.02.xml", 2, 2, 203000, ""},
      {"php-sepa-xml.pain.008.001.02.xml", 1, 1, 123400, "BG40ZZZ507778"},
      {"python-sepaxml-test-expected.pain.008.001.02.xml", 2, 2, 601200, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Chaine reason;
    const std::unique_ptr<EDirectDebitData> document(
        EDirectDebitSerializer::Read(
            Chaine((kSepa + "pain.008.001.02/" + c.file).c_str()), reason));
    ASSERT_NE(document, nullptr) << reason.c_str();
    EXPECT_EQ(document->PaymentsCount(), c.blocks);
    EXPECT_EQ(document->TransactionCount(), c.transactions);
    // The sum covers the whole document, not its first block: for the files with two blocks it is
    // compared once, next to the total number of debits.
    EXPECT_EQ(document->ControlSum(), ECurrency::FromRaw(c.sum));
    if (*c.ics != '\0') {
      EXPECT_EQ(document->Payment(0).ICS(), c.ics);
    }
    // Applies to the files with an empty ics as well, so an identifier must have been found for
    // the first block wherever the producer placed it.
    EXPECT_FALSE(document->Payment(0).ICS().IsEmpty());
  }
}

TEST_F(DirectDebitCorpusTest, RefusesOtherVersionsNamingThem) {
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"dk-siz-sample.pain.008.002.02.xml",
       "pain.008.002.02, version non prise en charge"},
      {"dk-siz-sample.pain.008.003.02.xml",
       "pain.008.003.02, version non prise en charge"},
      {"six-chdd-pain008-musterfile.ch.03.xml",
       "pain.008.001.02, version non prise en charge"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Chaine reason;
    EXPECT_EQ(EDirectDebitSerializer::Read(
                  Chaine((kSepa + "pain.008-other-versions/" + c.file).c_str()),
                  reason),
              nullptr);
    // Compared in full, unlike the prefix checks above, so nothing may follow the version message.
    EXPECT_EQ(reason, c.reason);
  }
}

}  // namespace
