/*
 * Checks how ECreditTransferSerializerSEPA::Import turns pain.001 XML into an ECreditTransferData.
 * Small helpers wrap a fragment in the layers around it, the fixture reads the bytes through a
 * memory stream, and the tests then query the model. They cover values and defaults, refusals with
 * their reason and place, reading into a document that already holds data, and round trips through
 * the writer. Two rules run through them: a refused file leaves the document as it was, and an
 * accepted one replaces the header values it gives and appends its blocks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/model/postal_address.h"
#include "orvsepa/model/private_identification.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"

namespace {

using orvsepa::test::ECtBlock;
using orvsepa::test::ECtTransfer;
using ::testing::StartsWith;
using ETypeInformation = ECtBlock::CPaymentTypeInformation;
using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;
using EOther = EPaymentData::CIdentification::COtherIdentification;

// The refusal cases reuse this same namespace to build documents that are wrong in one other
// respect only, such as the root's name.
constexpr char kNamespace[] = "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03";

// A pain.001.001.03 document around the content of CstmrCdtTrfInitn.
std::string Document(const std::string& initiation) {
  // The fragment goes in unescaped, so a caller can pass broken markup on purpose; it must also
  // write its own entities, such as &amp;.
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<Document xmlns=\"") +
         kNamespace + "\"><CstmrCdtTrfInitn>" + initiation +
         "</CstmrCdtTrfInitn></Document>";
}

// The same with one block around its content.
std::string Block(const std::string& payment) {
  return Document("<PmtInf>" + payment + "</PmtInf>");
}

// The same with one transfer around its content.
std::string Transfer(const std::string& transfer) {
  return Block("<CdtTrfTxInf>" + transfer + "</CdtTrfTxInf>");
}

// Every test gets a fresh serializer and document. Import appends blocks, so a test that loops
// over cases either makes a local document for each round or looks at the last block.
class CreditTransferSepaReaderTest : public ::testing::Test {
 protected:
  // Reads bytes into document_ with the SEPA serializer's reader.
  bool Import(const std::string& bytes) {
    EInetMemoryIStream stream(bytes);
    return serializer_.Import(document_, stream);
  }

  // The ASSERT macros return without a value and cannot stand in a function that returns one, so a
  // wrong count is recorded as a failure and the block is still fetched. Calling this is itself a
  // check that exactly one block was read.
  const ECtBlock& OnlyBlock() {
    EXPECT_EQ(document_.PaymentsCount(), 1u);
    return document_.Payment(0);
  }

  // Goes through OnlyBlock, so it checks for a single block as well as for a single transfer
  // within it.
  const ECtTransfer& OnlyTransfer() {
    const ECtBlock& block = OnlyBlock();
    EXPECT_EQ(block.TransactionCount(), 1u);
    return block.Transaction(0);
  }

  // Shared by the cases of a looping test, so LastError has to describe the latest Import and not
  // an earlier one.
  ECreditTransferSerializerSEPA serializer_;
  ECreditTransferData document_;
};

TEST_F(CreditTransferSepaReaderTest, ReadsTheGroupHeader) {
  // The announced totals of 0 are checked against what was read and agree here, since the message
  // has no block; any other number would refuse the file.
  ASSERT_TRUE(Import(Document(
      "<GrpHdr><MsgId>MSG-0001</MsgId>"
      "<CreDtTm>2013-05-02T10:15:30.123+02:00</CreDtTm>"
      "<NbOfTxs>0</NbOfTxs><CtrlSum>0</CtrlSum>"
      "<InitgPty><Nm>SOCIETE EXEMPLE</Nm><Id><OrgId><Othr><Id>12345678901234"
      "</Id><SchmeNm><Prtry>SIRET</Prtry></SchmeNm></Othr></OrgId></Id>"
      "</InitgPty></GrpHdr>")));
  // The time is compared as an instant: 10:15:30.123 at +02:00 is 08:15:30.123 UTC, which is
  // 1367482530123 milliseconds after the epoch.
  EXPECT_EQ(document_.MessageIdentification(), "MSG-0001");
  EXPECT_EQ(document_.CreationDateTime(),
            orvsepa::test::WorkedExampleCreation());
  EXPECT_EQ(document_.InitiatingParty().Name(), "SOCIETE EXEMPLE");
  // The number is recognised as a SIRET through the proprietary scheme name beside it, not through
  // its length alone being right for one.
  EXPECT_EQ(document_.InitiatingParty().Siret(), "12345678901234");
  EXPECT_EQ(document_.PaymentsCount(), 0u);
  EXPECT_EQ(document_.TransactionCount(), 0u);
  EXPECT_TRUE(serializer_.LastError().IsEmpty());
}

TEST_F(CreditTransferSepaReaderTest, ReadsEveryValueOfABlock) {
  // The values differ from the defaults wherever they can, CHK for TRF, false for true and SHAR
  // for none, so a value that was skipped cannot pass for one that was read.
  ASSERT_TRUE(Import(Block(
      "<PmtInfId>LOT-1</PmtInfId><PmtMtd>CHK</PmtMtd>"
      "<BtchBookg>false</BtchBookg><NbOfTxs>0</NbOfTxs>"
      "<PmtTpInf><InstrPrty>HIGH</InstrPrty><SvcLvl><Cd>PRPT</Cd></SvcLvl>"
      "<CtgyPurp><Cd>SALA</Cd></CtgyPurp></PmtTpInf>"
      "<ReqdExctnDt>2013-05-03</ReqdExctnDt>"
      "<Dbtr><Nm>SOCIETE EXEMPLE</Nm><Id><OrgId><BICOrBEI>AGRIFRPP</BICOrBEI>"
      "</OrgId></Id></Dbtr>"
      "<DbtrAcct><Id><IBAN>FR7630006000011234567890189</IBAN></Id>"
      "<Ccy>USD</Ccy></DbtrAcct>"
      "<DbtrAgt><FinInstnId><BIC>AGRIFRPP</BIC><Nm>Banque</Nm></FinInstnId>"
      "</DbtrAgt>"
      "<UltmtDbtr><Nm>FILIALE</Nm><Id><OrgId><BICOrBEI>BANKDEFFXXX</BICOrBEI>"
      "</OrgId></Id></UltmtDbtr>"
      "<ChrgBr>SHAR</ChrgBr>")));
  const ECtBlock& block = OnlyBlock();
  EXPECT_EQ(block.PaymentInformationIdentification(), "LOT-1");
  EXPECT_EQ(block.PaymentMethod(), "CHK");
  // Whether the element was present is kept apart from its value, because BatchBooking gives true
  // when the file says nothing. Here the file says false, so both answers matter.
  ASSERT_TRUE(block.HasBatchBooking());
  EXPECT_FALSE(block.BatchBooking());
  ASSERT_NE(block.PaymentTypeInformation(), nullptr);
  EXPECT_EQ(block.PaymentTypeInformation()->InstructionPriority(), "HIGH");
  EXPECT_EQ(block.ServiceLevel(), ETypeInformation::ServiceLevelPRPT);
  EXPECT_EQ(block.CategoryPurpose(), "SALA");
  EXPECT_EQ(block.RequestedDate(), BDate(3, 5, 2013));
  EXPECT_EQ(block.DebtorName(), "SOCIETE EXEMPLE");
  // The debtor's identification is handed out by its general type; the cast succeeds only if the
  // reader built the organisation kind for OrgId.
  const auto* debtor_id =
      dynamic_cast<const EPaymentData::COrganisationIdentification*>(
          block.Debtor().Identification());
  ASSERT_NE(debtor_id, nullptr);
  EXPECT_EQ(debtor_id->BIC(), EBIC(Chaine("AGRIFRPP")));
  EXPECT_EQ(block.DebtorAccountIdentification(),
            EIBAN(Chaine("FR7630006000011234567890189")));
  EXPECT_EQ(block.DebtorAccount().Currency(), "USD");
  EXPECT_EQ(block.DebtorAgentBIC(), EBIC(Chaine("AGRIFRPP")));
  // The file does name the bank, but only the BIC of the agent is read, so the name stays empty.
  EXPECT_EQ(block.DebtorAgentName(), "");
  ASSERT_NE(block.UltimateDebtor(), nullptr);
  EXPECT_EQ(block.UltimateDebtor()->Name(), "FILIALE");
  ASSERT_NE(block.UltimateDebtor()->Identification(), nullptr);
  EXPECT_EQ(block.UltimateDebtor()->Identification()->BIC(),
            EBIC(Chaine("BANKDEFFXXX")));
  EXPECT_EQ(block.ChargeBearer(), ECtBlock::ChargeBearerSHAR);
  // The CFONB operation has no element in the message, so a block read from XML has the default,
  // 02.
  EXPECT_EQ(block.CFONBOperation(), ECtBlock::CFONBOperation02);
  EXPECT_EQ(block.TransactionCount(), 0u);
}

TEST_F(CreditTransferSepaReaderTest, AnEmptyBlockKeepsTheDefaults) {
  // None of the elements inside a block is required by the reader, and a missing one is not an
  // error. A writer given this block would therefore work from the defaults listed below.
  ASSERT_TRUE(Import(Block("")));
  const ECtBlock& block = OnlyBlock();
  EXPECT_EQ(block.PaymentInformationIdentification(), "");
  EXPECT_EQ(block.PaymentMethod(), "TRF");
  EXPECT_FALSE(block.HasBatchBooking());
  // Without PmtTpInf there is no type information object at all, and the service level is None. An
  // empty PmtTpInf is different: it creates the object, with the SEPA level.
  EXPECT_EQ(block.PaymentTypeInformation(), nullptr);
  EXPECT_EQ(block.ServiceLevel(), ETypeInformation::ServiceLevelNone);
  // A block without ReqdExctnDt is dated with the current day, so the expected date has to be
  // computed when the test runs.
  EXPECT_EQ(block.RequestedDate(), BDate(BDate::SelectorToday));
  EXPECT_EQ(block.DebtorName(), "");
  // A file that gives no currency gets none.
  EXPECT_EQ(block.DebtorAccount().Currency(), "");
  EXPECT_EQ(block.UltimateDebtor(), nullptr);
  EXPECT_EQ(block.ChargeBearer(), ECtBlock::ChargeBearerNone);
  EXPECT_EQ(block.CFONBOperation(), ECtBlock::CFONBOperation02);
}

TEST_F(CreditTransferSepaReaderTest, BatchBookingIsReadUnderEitherName) {
  // The layout around the value is ignored, and 0 counts as false. When both names are present,
  // BtchBookg wins, whatever the other says. The last row gives the default: not present, value
  // true.
  const struct {
    const char* element;
    bool has;
    bool value;
  } cases[] = {
      {"<BtchBookg>true</BtchBookg>", true, true},
      {"<BtchBookg>\n     true</BtchBookg>", true, true},
      {"<BtchBookg>0</BtchBookg>", true, false},
      {"<BatchBooking>true</BatchBooking>", true, true},
      {"<BtchBookg>false</BtchBookg><BatchBooking>true</BatchBooking>", true,
       false},
      {"", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element);
    document_.Add(ECtBlock());  // the blocks read come after those held
    ASSERT_TRUE(Import(Block(c.element)));
    // The document grows by two blocks a round, the one added by hand and the one read, so the
    // block under test is the last: index 1 after the first round, 3 after the second.
    const ECtBlock& block = document_.Payment(document_.PaymentsCount() - 1);
    EXPECT_EQ(block.HasBatchBooking(), c.has);
    EXPECT_EQ(block.BatchBooking(), c.value);
  }
}

TEST_F(CreditTransferSepaReaderTest, PaymentTypeServiceLevels) {
  // SEPA is the fallback: an unknown code such as NURG, a proprietary level and a missing level
  // all give it. Only PRPT and SDVA lead elsewhere, so a file's unknown level is not reported as
  // an error.
  const struct {
    const char* type;
    ETypeInformation::ServiceLevelCode expected;
  } cases[] = {
      {"<SvcLvl><Cd>SEPA</Cd></SvcLvl>", ETypeInformation::ServiceLevelSEPA},
      {"<SvcLvl><Cd>PRPT</Cd></SvcLvl>", ETypeInformation::ServiceLevelPRPT},
      {"<SvcLvl><Cd>SDVA</Cd></SvcLvl>", ETypeInformation::ServiceLevelSDVA},
      {"<SvcLvl><Cd>NURG</Cd></SvcLvl>", ETypeInformation::ServiceLevelSEPA},
      {"<SvcLvl><Cd>sepa</Cd></SvcLvl>", ETypeInformation::ServiceLevelSEPA},
      {"<SvcLvl><Prtry>X</Prtry></SvcLvl>", ETypeInformation::ServiceLevelSEPA},
      {"", ETypeInformation::ServiceLevelSEPA},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // A document of its own for each case keeps the block read at index 0.
    ECreditTransferData document;
    EInetMemoryIStream stream(
        Block(std::string("<PmtTpInf>") + c.type + "</PmtTpInf>"));
    ASSERT_TRUE(serializer_.Import(document, stream));
    const ETypeInformation* type = document.Payment(0).PaymentTypeInformation();
    // The pointer is checked first with an ASSERT, since the lines after it would dereference
    // null.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->ServiceLevel(), c.expected);
    EXPECT_EQ(type->InstructionPriority(), "");
    EXPECT_EQ(type->CategoryPurpose(), "");
  }
}

TEST_F(CreditTransferSepaReaderTest, ChargeBearerCodes) {
  // Unlike the service level, an unknown charge bearer gives None and not a usual value. Case
  // counts too: "slev" is not SLEV. None of these codes refuses the file.
  const struct {
    const char* code;
    ECtBlock::ChargeBearerCode expected;
  } cases[] = {
      {"CRED", ECtBlock::ChargeBearerCRED},
      {"DEBT", ECtBlock::ChargeBearerDEBT},
      {"SHAR", ECtBlock::ChargeBearerSHAR},
      {"SLEV", ECtBlock::ChargeBearerSLEV},
      {"slev", ECtBlock::ChargeBearerNone},
      {"NONE", ECtBlock::ChargeBearerNone},
      {"", ECtBlock::ChargeBearerNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ECreditTransferData document;
    EInetMemoryIStream stream(
        Block(std::string("<ChrgBr>") + c.code + "</ChrgBr>"));
    ASSERT_TRUE(serializer_.Import(document, stream));
    EXPECT_EQ(document.Payment(0).ChargeBearer(), c.expected);
  }
}

TEST_F(CreditTransferSepaReaderTest, ReadsEveryValueOfATransfer) {
  // Debtor, creditor and ultimate creditor are identified in three ways, by birth, by a
  // proprietary scheme and by a coded one, so that a single transfer goes through each branch of
  // the party reader.
  ASSERT_TRUE(Import(Transfer(
      "<PmtId><InstrId>INSTR-1</InstrId><EndToEndId>FACT-12</EndToEndId>"
      "</PmtId>"
      "<Amt><InstdAmt Ccy=\"CHF\">150.25</InstdAmt></Amt>"
      "<UltmtDbtr><Nm>Transaction Ultimate Debtor</Nm><Id><PrvtId>"
      "<DtAndPlcOfBirth><BirthDt>1970-01-01</BirthDt><PrvcOfBirth>IDF"
      "</PrvcOfBirth><CityOfBirth>Paris</CityOfBirth><CtryOfBirth>FR"
      "</CtryOfBirth></DtAndPlcOfBirth></PrvtId></Id></UltmtDbtr>"
      "<CdtrAgt><FinInstnId><BIC>COBADEFF</BIC></FinInstnId></CdtrAgt>"
      "<Cdtr><Nm>DUPONT SARL</Nm><Id><OrgId><Othr><Id>99999999900009</Id>"
      "<SchmeNm><Prtry>SIRET</Prtry></SchmeNm><Issr>INSEE</Issr></Othr>"
      "</OrgId></Id></Cdtr>"
      "<CdtrAcct><Id><IBAN>DE89370400440532013000</IBAN></Id></CdtrAcct>"
      "<UltmtCdtr><Nm>Ultimate Creditor SA</Nm><Id><PrvtId><Othr><Id>X-1</Id>"
      "<SchmeNm><Cd>NIDN</Cd></SchmeNm></Othr></PrvtId></Id></UltmtCdtr>"
      "<Purp><Cd>SUPP</Cd></Purp>"
      "<RgltryRptg><Dtls><Cd>150</Cd></Dtls><Dtls><Inf>x</Inf></Dtls>"
      "</RgltryRptg><RgltryRptg/>"
      "<RmtInf><Ustrd>Facture 12</Ustrd>"
      "<Ustrd>et 13</Ustrd></RmtInf>")));
  const ECtTransfer& transfer = OnlyTransfer();
  EXPECT_EQ(transfer.PaymentIdentification().InstructionIdentification(),
            "INSTR-1");
  EXPECT_EQ(transfer.EndToEndIdentification(), "FACT-12");
  // Raw amounts count ten-thousandths of a unit: 150.25 * 10000 = 1502500.
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency::FromRaw(1502500));
  EXPECT_EQ(transfer.InstructedAmountCurrency(), "CHF");

  ASSERT_NE(transfer.UltimateDebtor(), nullptr);
  EXPECT_EQ(transfer.UltimateDebtor()->Name(), "Transaction Ultimate Debtor");
  // The static_cast picks the Identification() of the general party, which can return either kind.
  // Called on the ultimate debtor itself, the method returns an organisation identification, a
  // type that cannot show a private one. The dynamic_cast then proves that PrvtId gave the private
  // kind.
  const auto* person =
      dynamic_cast<const EPaymentData::CPrivateIdentification*>(
          static_cast<const EPaymentData::CIdentifiedParty*>(
              transfer.UltimateDebtor())
              ->Identification());
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->DateAndPlaceOfBirth().BirthDate(), BDate(1, 1, 1970));
  EXPECT_EQ(person->DateAndPlaceOfBirth().ProvinceOfBirth(), "IDF");
  EXPECT_EQ(person->DateAndPlaceOfBirth().CityOfBirth(), "Paris");
  EXPECT_EQ(person->DateAndPlaceOfBirth().CountryOfBirth(), "FR");
  // Birth data and an other identification are separate parts of PrvtId; without an Othr element
  // the second stays null.
  EXPECT_EQ(person->Other(), nullptr);

  EXPECT_EQ(transfer.CreditorAgentBIC(), EBIC(Chaine("COBADEFF")));
  EXPECT_EQ(transfer.CreditorName(), "DUPONT SARL");
  EXPECT_EQ(transfer.CreditorSiret(), "99999999900009");
  ASSERT_NE(transfer.Creditor().Identification(), nullptr);
  const EOther* other = transfer.Creditor().Identification()->Other();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->Issuer(), "INSEE");
  // Prtry and Cd both fill the scheme name, and this flag tells them apart: SIRET came in a Prtry
  // here, while the ultimate creditor's NIDN further down came in a Cd.
  EXPECT_TRUE(other->IsSchemeNameProprietary());
  EXPECT_EQ(transfer.CreditorAccountIdentification(),
            EIBAN(Chaine("DE89370400440532013000")));

  ASSERT_NE(transfer.UltimateCreditor(), nullptr);
  EXPECT_EQ(transfer.UltimateCreditor()->Name(), "Ultimate Creditor SA");
  // The ultimate creditor needs the same cast as the ultimate debtor above. Here no dynamic_cast
  // follows, because Other() is available on the general identification type.
  const EPaymentData::CIdentification* identification =
      static_cast<const EPaymentData::CIdentifiedParty*>(
          transfer.UltimateCreditor())
          ->Identification();
  ASSERT_NE(identification, nullptr);
  ASSERT_NE(identification->Other(), nullptr);
  EXPECT_EQ(identification->Other()->Identification(), "X-1");
  EXPECT_EQ(identification->Other()->SchemeNameCode(), "NIDN");
  EXPECT_FALSE(identification->Other()->IsSchemeNameProprietary());
  EXPECT_EQ(identification->Other()->Issuer(), "");

  ASSERT_NE(transfer.Purpose(), nullptr);
  EXPECT_EQ(transfer.Purpose()->Code(), "SUPP");
  // Nothing is dropped for being empty: the second Dtls has no code and still counts, with an
  // empty code, and the bare RgltryRptg counts as a report with no details.
  ASSERT_EQ(transfer.RegulatoryReportingCount(), 2u);
  ASSERT_EQ(transfer.RegulatoryReporting(0).DetailsCount(), 2u);
  EXPECT_EQ(transfer.RegulatoryReporting(0).Details(0).Code(), "150");
  EXPECT_EQ(transfer.RegulatoryReporting(0).Details(1).Code(), "");
  EXPECT_EQ(transfer.RegulatoryReporting(1).DetailsCount(), 0u);

  const ETransaction::CRemittanceInformation* remittance =
      transfer.RemittanceInformation();
  ASSERT_NE(remittance, nullptr);
  // Each Ustrd becomes an entry of its own, in file order; the texts are not joined.
  ASSERT_EQ(remittance->InformationCount(), 2u);
  const auto* first = dynamic_cast<
      const ETransaction::CRemittanceInformation::CUnstructuredInformation*>(
      remittance->Information(0));
  const auto* second = dynamic_cast<
      const ETransaction::CRemittanceInformation::CUnstructuredInformation*>(
      remittance->Information(1));
  // Both casts are checked before use, as a structured entry in either place would give null.
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->Data(), "Facture 12");
  EXPECT_EQ(second->Data(), "et 13");
}

TEST_F(CreditTransferSepaReaderTest, ReadsStructuredReferencesAfterTheTexts) {
  using EStructured =
      ETransaction::CRemittanceInformation::CStructuredInformation;
  // One Strd has a coded type and an issuer, one a proprietary type without issuer, and one is
  // empty. An empty Strd is accepted and still makes an entry, so four entries are expected in
  // all.
  ASSERT_TRUE(Import(Transfer(
      "<RmtInf><Ustrd>Facture 12</Ustrd>"
      "<Strd><CdtrRefInf><Tp><CdOrPrtry><Cd>SCOR</Cd></CdOrPrtry>"
      "<Issr>ISO</Issr></Tp><Ref>RF18539007547034</Ref></CdtrRefInf></Strd>"
      "<Strd><CdtrRefInf><Tp><CdOrPrtry><Prtry>Avoir</Prtry></CdOrPrtry>"
      "</Tp><Ref>AV-3</Ref></CdtrRefInf></Strd>"
      "<Strd/></RmtInf>")));
  const ETransaction::CRemittanceInformation* remittance =
      OnlyTransfer().RemittanceInformation();
  ASSERT_NE(remittance, nullptr);
  ASSERT_EQ(remittance->InformationCount(), 4u);
  // The rows follow the order of the Strd elements in the file, and an absent element is expected
  // as an empty text, not as an error.
  const struct {
    const char* code;
    const char* proprietary;
    const char* issuer;
    const char* reference;
  } expected[] = {{"SCOR", "", "ISO", "RF18539007547034"},
                  {"", "Avoir", "", "AV-3"},
                  {"", "", "", ""}};
  for (unsigned int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Entry 0 is the unstructured text, so the structured reference i sits at i + 1: SCOR at 1,
    // Avoir at 2 and the empty one at 3.
    const auto* reference =
        dynamic_cast<const EStructured*>(remittance->Information(i + 1));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->TypeCode(), expected[i].code);
    EXPECT_EQ(reference->ProprietaryType(), expected[i].proprietary);
    EXPECT_EQ(reference->Issuer(), expected[i].issuer);
    EXPECT_EQ(reference->Reference(), expected[i].reference);
  }
}

TEST_F(CreditTransferSepaReaderTest, AnEmptyTransferKeepsTheDefaults) {
  // Amt and RmtInf are present but empty, which is not the same as absent: the reader enters them
  // and finds nothing inside.
  ASSERT_TRUE(Import(Transfer("<Amt/><RmtInf/>")));
  const ECtTransfer& transfer = OnlyTransfer();
  EXPECT_EQ(transfer.EndToEndIdentification(), "");
  // Amt without InstdAmt leaves the amount without a value object, whereas an InstdAmt that is
  // present but empty refuses the file.
  EXPECT_EQ(transfer.Amount().Value(), nullptr);
  EXPECT_EQ(transfer.UltimateDebtor(), nullptr);
  EXPECT_EQ(transfer.UltimateCreditor(), nullptr);
  EXPECT_EQ(transfer.CreditorName(), "");
  EXPECT_EQ(transfer.Creditor().Identification(), nullptr);
  EXPECT_EQ(transfer.Purpose(), nullptr);
  EXPECT_EQ(transfer.RegulatoryReportingCount(), 0u);
  // A remittance information without text is still installed.
  ASSERT_NE(transfer.RemittanceInformation(), nullptr);
  EXPECT_EQ(transfer.RemittanceInformation()->InformationCount(), 0u);
}

TEST_F(CreditTransferSepaReaderTest, InstructedAmounts) {
  // The raw column is the amount times 10000, so 10.1 gives 101000. A missing Ccy means EUR, but
  // an empty one is kept empty. Zeros past the second decimal are harmless, as in 0.500, and the
  // whole part may be left out. The last row has fourteen whole digits, the most these tests
  // accept: fifteen are refused further down.
  const struct {
    const char* amount;
    int64_t raw;
    const char* currency;
  } cases[] = {
      {"<InstdAmt>10.1</InstdAmt>", 101000, "EUR"},
      {"<InstdAmt Ccy=\"USD\"> 112.72 </InstdAmt>", 1127200, "USD"},
      {"<InstdAmt Ccy=\"\">5</InstdAmt>", 50000, ""},
      {"<InstdAmt Ccy=\"JPY\">\n  10000000\n</InstdAmt>", 100000000000, "JPY"},
      {"<InstdAmt>0.500</InstdAmt>", 5000, "EUR"},
      {"<InstdAmt>.5</InstdAmt>", 5000, "EUR"},
      {"<InstdAmt>99999999999999.99</InstdAmt>", 999999999999999900, "EUR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    ECreditTransferData document;
    EInetMemoryIStream stream(
        Transfer(std::string("<Amt>") + c.amount + "</Amt>"));
    ASSERT_TRUE(serializer_.Import(document, stream));
    const ECtTransfer& transfer = document.Payment(0).Transaction(0);
    // InstructedAmountValue alone would not show whether a value was installed, so the object is
    // checked first.
    ASSERT_NE(transfer.Amount().Value(), nullptr);
    EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency::FromRaw(c.raw));
    EXPECT_EQ(transfer.InstructedAmountCurrency(), c.currency);
  }
}

TEST_F(CreditTransferSepaReaderTest, IdentificationsOfEveryParty) {
  // The same party is placed in all six positions where a message can have one here, from the
  // initiating party to the ultimate creditor, so a position read by other means than the rest
  // shows up under its own name.
  const std::string party =
      "<Nm>P</Nm><Id><OrgId><Othr><Id>12345678901234</Id><SchmeNm><Prtry>SIRET"
      "</Prtry></SchmeNm></Othr></OrgId></Id>";
  ASSERT_TRUE(Import(Document(
      "<GrpHdr><InitgPty>" + party + "</InitgPty></GrpHdr><PmtInf><Dbtr>" +
      party + "</Dbtr><UltmtDbtr>" + party +
      "</UltmtDbtr><CdtTrfTxInf><UltmtDbtr>" + party + "</UltmtDbtr><Cdtr>" +
      party + "</Cdtr><UltmtCdtr>" + party +
      "</UltmtCdtr></CdtTrfTxInf></PmtInf>")));
  const ECtBlock& block = OnlyBlock();
  const ECtTransfer& transfer = OnlyTransfer();
  // The pointers are taken after the import, since the optional parties exist only once they have
  // been read. Those obtained from UltimateDebtor and UltimateCreditor may be null, which the loop
  // checks before it uses them.
  const struct {
    const char* party;
    const EPaymentData::CIdentifiedParty* read;
    const char* siret;
  } cases[] = {
      {"initiating party", &document_.InitiatingParty(), "12345678901234"},
      {"debtor", &block.Debtor(), "12345678901234"},
      {"block ultimate debtor", block.UltimateDebtor(), "12345678901234"},
      {"ultimate debtor", transfer.UltimateDebtor(), "12345678901234"},
      {"creditor", &transfer.Creditor(), "12345678901234"},
      {"ultimate creditor", transfer.UltimateCreditor(), "12345678901234"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.party);
    ASSERT_NE(c.read, nullptr);
    EXPECT_EQ(c.read->Name(), "P");
    EXPECT_EQ(c.read->Siret(), c.siret);
  }
}

TEST_F(CreditTransferSepaReaderTest, IdentificationsOfNeitherKindAreNotRead) {
  // A creditor held before reading keeps its identification when the file's
  // has neither an organisation nor a private identification.
  ASSERT_TRUE(Import(Transfer(
      "<Cdtr><Nm>A</Nm><Id><Other/></Id></Cdtr>"
      "<UltmtCdtr><Nm>B</Nm></UltmtCdtr>"
      "<UltmtDbtr><Id><OrgId><BICOrBEI>BANKDEFFXXX</BICOrBEI><Othr/></OrgId>"
      "</Id></UltmtDbtr>")));
  const ECtTransfer& transfer = OnlyTransfer();
  EXPECT_EQ(transfer.CreditorName(), "A");
  // An Id whose child is neither OrgId nor PrvtId is passed over without refusing the file, and
  // the name beside it is still read.
  EXPECT_EQ(transfer.Creditor().Identification(), nullptr);
  ASSERT_NE(transfer.UltimateCreditor(), nullptr);
  // The party object exists because UltmtCdtr was present, while its identification stays null
  // because the element had no Id.
  EXPECT_EQ(transfer.UltimateCreditor()->Identification(), nullptr);
  // An empty Othr gives an other identification with nothing in it.
  ASSERT_NE(transfer.UltimateDebtor(), nullptr);
  // No cast is needed this time: the ultimate debtor's own Identification() already returns the
  // organisation kind, which is what the file holds.
  const EPaymentData::COrganisationIdentification* organisation =
      transfer.UltimateDebtor()->Identification();
  ASSERT_NE(organisation, nullptr);
  EXPECT_EQ(organisation->BIC(), EBIC(Chaine("BANKDEFFXXX")));
  ASSERT_NE(organisation->Other(), nullptr);
  EXPECT_EQ(organisation->Other()->Identification(), "");
  // The scheme name is a pointer, null when SchmeNm is absent, which differs from a scheme name
  // with an empty code.
  EXPECT_EQ(organisation->Other()->SchemeName(), nullptr);
}

TEST_F(CreditTransferSepaReaderTest, TextsAreTakenUnchanged) {
  // Spaces at the ends of a text belong to it and are kept, unlike those around amounts, dates and
  // booleans. The digit 3 is written \x33 because a plain 3 right after \xB0 would be taken into
  // the escape.
  ASSERT_TRUE(Import(Transfer(
      "<PmtId><EndToEndId> Onze referentie: 123456 </EndToEndId></PmtId>"
      "<Cdtr><Nm>Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale &amp; Cie</Nm>"
      "</Cdtr><RmtInf><Ustrd>Acompte 6543,14 \xE2\x82\xAC \xE2\x80\x93 "
      "lot n\xC2\xB0\x33 \xE2\x98\x83</Ustrd></RmtInf>")));
  const ECtTransfer& transfer = OnlyTransfer();
  EXPECT_EQ(transfer.EndToEndIdentification(), " Onze referentie: 123456 ");
  EXPECT_EQ(transfer.CreditorName(), "Soci\xE9t\xE9 G\xE9n\xE9rale & Cie");
  const auto* text = dynamic_cast<
      const ETransaction::CRemittanceInformation::CUnstructuredInformation*>(
      transfer.RemittanceInformation()->Information(0));
  ASSERT_NE(text, nullptr);
  // The model holds Windows-1252: the euro sign becomes 0x80, the en dash 0x96 and the degree sign
  // 0xB0. The snowman has no place in that code page and becomes a question mark, and the file is
  // still accepted.
  EXPECT_EQ(text->Data(),
            "Acompte 6543,14 \x80 \x96 lot n\xB0"
            "3 ?");
}

// The start of the refusal of a file that is not well-formed XML.
constexpr char kNotXml[] = "Le fichier n'est pas un document XML valide : ";
// Import's messages are Windows-1252 like the other texts of the model, so accented letters in the
// expected reasons are single bytes, 0xE9 for an e acute.
constexpr char kNoNamespace[] =
    "Le Document n'a pas d'espace de noms : ce n'est pas un message SEPA";
constexpr char kNoInitiation[] =
    "L'\xE9l\xE9ment Document/CstmrCdtTrfInitn manque";

TEST_F(CreditTransferSepaReaderTest, RefusesOtherDocumentsAndLeavesDataAlone) {
  // The body would be readable under the right namespace and root, so each case that uses it is
  // refused for what surrounds it. Its MsgId, X, would replace HELD if anything were read too
  // early.
  const std::string body =
      "<CstmrCdtTrfInitn><GrpHdr><MsgId>X</MsgId>"
      "</GrpHdr><PmtInf/></CstmrCdtTrfInitn>";
  // The checks go from the outside in: well-formed XML, the root's name, its namespace, then the
  // initiation element. Names are compared with their namespace: declaring only the prefix p
  // leaves a plain Document in no namespace, and a CstmrCdtTrfInitn from urn:other counts as
  // missing. A document type declaration is refused even where the rest is well formed.
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;  // its start
  } cases[] = {
      {"empty", "", kNotXml},
      {"not XML", "03020000000", kNotXml},
      {"not well-formed", Document("<GrpHdr><MsgId>X</GrpHdr>"), kNotXml},
      {"pain.008",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:"
       "pain.008.001.02\">" +
           body + "</Document>",
       "pain.008.001.02, un pr\xE9l\xE8vement : le fichier contient des "
       "pr\xE9l\xE8vements, pas des virements"},
      {"pain.001.001.12",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:"
       "pain.001.001.12\">" +
           body + "</Document>",
       "pain.001.001.12, version non prise en charge"},
      {"pain.002",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:"
       "pain.002.001.03\"/>",
       "pain.002.001.03, un rapport de statut : le fichier contient un "
       "rapport de statut, pas des virements"},
      {"no namespace", "<Document>" + body + "</Document>", kNoNamespace},
      {"namespace cut short",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain\">" + body +
           "</Document>",
       "Espace de noms inconnu \xAB urn:iso:std:iso:20022:tech:xsd:pain \xBB "
       ": ce n'est pas un message SEPA"},
      {"xmlns attribute of another prefix",
       std::string("<Document xmlns:p=\"") + kNamespace + "\">" + body +
           "</Document>",
       kNoNamespace},
      {"other root",
       std::string("<message xmlns=\"") + kNamespace + "\">" + body +
           "</message>",
       "L'\xE9l\xE9ment racine \xAB message \xBB n'est pas le Document d'un "
       "message SEPA"},
      {"wrapped document",
       std::string("<message><Document xmlns=\"") + kNamespace + "\">" + body +
           "</Document></message>",
       "L'\xE9l\xE9ment racine \xAB message \xBB"},
      {"no CstmrCdtTrfInitn",
       std::string("<Document xmlns=\"") + kNamespace +
           "\"><CstmrDrctDbtInitn/></Document>",
       kNoInitiation},
      {"CstmrCdtTrfInitn of another namespace",
       std::string("<Document xmlns=\"") + kNamespace +
           "\"><o:CstmrCdtTrfInitn xmlns:o=\"urn:other\"/></Document>",
       kNoInitiation},
      {"document type declaration",
       "<!DOCTYPE Document [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" +
           Document("<GrpHdr><MsgId>&x;</MsgId></GrpHdr>"),
       kNotXml},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ECreditTransferData document;
    // A value set before the import makes an untouched document distinguishable from one that was
    // cleared.
    document.SetMessageIdentification("HELD");
    EInetMemoryIStream stream(c.bytes);
    EXPECT_FALSE(serializer_.Import(document, stream));
    EXPECT_EQ(document.MessageIdentification(), "HELD");
    EXPECT_EQ(document.PaymentsCount(), 0u);
    // Only the start is compared, because some table entries stop before the end of the message,
    // as the bare kNotXml does before the parser's details.
    EXPECT_THAT(serializer_.LastError().c_str(), StartsWith(c.reason));
  }
}

// Each value or block the model cannot hold whole refuses the file, with its
// place and value, and leaves the document as it was.
TEST_F(CreditTransferSepaReaderTest, RefusesWhatItCannotReadWhole) {
  // The two amounts add up to 12.50 although one is in EUR and the other in USD: the control sum
  // adds the numbers without regard to the currency.
  const std::string two_transfers =
      "<CdtTrfTxInf><Amt><InstdAmt Ccy=\"EUR\">10.00</InstdAmt></Amt>"
      "</CdtTrfTxInf><CdtTrfTxInf><Amt><InstdAmt Ccy=\"USD\">2.5</InstdAmt>"
      "</Amt></CdtTrfTxInf>";
  // A place is a path from the initiation element. PmtInf and CdtTrfTxInf always show their
  // position, counted from 1, while Strd and CdtrRefInf show theirs only from the second on.
  // Unreadable values are quoted, and a very long one is cut and ends in dots. Announced totals
  // that are readable but differ are restated with the total found: a group sum of "0" appears as
  // 0.00 beside 12.50 read.
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"amount with a letter",
       Transfer("<Amt><InstdAmt>6543.1x</InstdAmt></Amt>"),
       "Montant invalide dans PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt : "
       "\xAB 6543.1x \xBB"},
      {"exponent", Transfer("<Amt><InstdAmt>1e3</InstdAmt></Amt>"),
       "Montant invalide dans PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt : "
       "\xAB 1e3 \xBB"},
      {"fifteen whole digits",
       Transfer("<Amt><InstdAmt>123456789012345</InstdAmt></Amt>"),
       "Montant invalide dans PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt : "
       "\xAB 123456789012345 \xBB"},
      {"three decimals", Transfer("<Amt><InstdAmt>1.005</InstdAmt></Amt>"),
       "Montant invalide dans PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt"},
      {"sign", Transfer("<Amt><InstdAmt>-5</InstdAmt></Amt>"),
       "Montant invalide dans PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt"},
      {"space inside", Transfer("<Amt><InstdAmt>1 234</InstdAmt></Amt>"),
       "Montant invalide dans PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt"},
      {"comma", Transfer("<Amt><InstdAmt>12,50</InstdAmt></Amt>"),
       "Montant invalide dans PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt"},
      {"empty amount", Transfer("<Amt><InstdAmt/></Amt>"),
       "Montant invalide dans PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt : "
       "\xAB  \xBB"},
      {"long value quoted short",
       Transfer("<Amt><InstdAmt>" + std::string(100, '7') +
                "</InstdAmt></Amt>"),
       "Montant invalide dans PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt : "
       "\xAB 7777777777777777777777777777777777777777... \xBB"},
      {"impossible day", Block("<ReqdExctnDt>2026-02-31</ReqdExctnDt>"),
       "Date invalide dans PmtInf[1]/ReqdExctnDt : \xAB 2026-02-31 \xBB"},
      {"impossible month", Block("<ReqdExctnDt>2010-13-45</ReqdExctnDt>"),
       "Date invalide dans PmtInf[1]/ReqdExctnDt : \xAB 2010-13-45 \xBB"},
      {"date and text", Block("<ReqdExctnDt>2010-01-01 soir</ReqdExctnDt>"),
       "Date invalide dans PmtInf[1]/ReqdExctnDt"},
      {"empty date", Block("<ReqdExctnDt/>"),
       "Date invalide dans PmtInf[1]/ReqdExctnDt"},
      {"birth date",
       Transfer("<Cdtr><Id><PrvtId><DtAndPlcOfBirth><BirthDt>1970-02-30"
                "</BirthDt></DtAndPlcOfBirth></PrvtId></Id></Cdtr>"),
       "Date invalide dans "
       "PmtInf[1]/CdtTrfTxInf[1]/Cdtr/Id/PrvtId/DtAndPlcOfBirth/BirthDt"},
      {"creation time",
       Document("<GrpHdr><CreDtTm>2013-05-02T25:00:00"
                "</CreDtTm></GrpHdr>"),
       "Date et heure invalides dans GrpHdr/CreDtTm : "
       "\xAB 2013-05-02T25:00:00 \xBB"},
      {"batch booking", Block("<BtchBookg>oui</BtchBookg>"),
       "Valeur bool\xE9"
       "enne invalide dans PmtInf[1]/BtchBookg : \xAB oui \xBB"},
      {"referred document in a structured remittance",
       Transfer("<RmtInf><Strd><RfrdDocInf><Nb>F-12</Nb></RfrdDocInf>"
                "<CdtrRefInf><Ref>RF18539007547034</Ref></CdtrRefInf>"
                "</Strd></RmtInf>"),
       "Libell\xE9 structur\xE9 non pris en charge dans "
       "PmtInf[1]/CdtTrfTxInf[1]/RmtInf/Strd/RfrdDocInf : seule la "
       "r\xE9"
       "f\xE9rence du cr\xE9"
       "ancier (CdtrRefInf) est lue"},
      {"additional text in the second structured remittance",
       Transfer("<RmtInf><Strd><CdtrRefInf><Ref>A</Ref></CdtrRefInf></Strd>"
                "<Strd><AddtlRmtInf>Acompte</AddtlRmtInf></Strd></RmtInf>"),
       "Libell\xE9 structur\xE9 non pris en charge dans "
       "PmtInf[1]/CdtTrfTxInf[1]/RmtInf/Strd[2]/AddtlRmtInf"},
      {"two creditor references in one structured remittance",
       Transfer("<RmtInf><Strd><CdtrRefInf><Ref>A</Ref></CdtrRefInf>"
                "<CdtrRefInf><Ref>B</Ref></CdtrRefInf></Strd></RmtInf>"),
       "Libell\xE9 structur\xE9 non pris en charge dans "
       "PmtInf[1]/CdtTrfTxInf[1]/RmtInf/Strd/CdtrRefInf[2]"},
      {"creditor account by Othr",
       Transfer("<CdtrAcct><Id><Othr><Id>12345</Id></Othr></Id></CdtrAcct>"),
       "Compte sans IBAN dans PmtInf[1]/CdtTrfTxInf[1]/CdtrAcct : seul un "
       "compte identifi\xE9 par son IBAN est lu"},
      {"debtor account by Othr",
       Block("<DbtrAcct><Id><Othr><Id>12345</Id></Othr></Id></DbtrAcct>"),
       "Compte sans IBAN dans PmtInf[1]/DbtrAcct"},
      {"block count", Block("<NbOfTxs>3</NbOfTxs>" + two_transfers),
       "Nombre de transactions diff\xE9rent dans PmtInf[1]/NbOfTxs : 3 "
       "annonc\xE9"
       "es, 2 lues"},
      {"block sum", Block("<CtrlSum>12.49</CtrlSum>" + two_transfers),
       "Montant de contr\xF4le diff\xE9rent dans PmtInf[1]/CtrlSum : 12.49 "
       "annonc\xE9, 12.50 lu"},
      {"group count of the second block",
       Document("<GrpHdr><NbOfTxs>1</NbOfTxs></GrpHdr><PmtInf/><PmtInf>" +
                two_transfers + "</PmtInf>"),
       "Nombre de transactions diff\xE9rent dans GrpHdr/NbOfTxs : 1 "
       "annonc\xE9"
       "es, 2 lues"},
      {"group sum",
       Document("<GrpHdr><CtrlSum>0</CtrlSum></GrpHdr><PmtInf>" +
                two_transfers + "</PmtInf>"),
       "Montant de contr\xF4le diff\xE9rent dans GrpHdr/CtrlSum : 0.00 "
       "annonc\xE9, 12.50 lu"},
      {"count not a number", Block("<NbOfTxs>deux</NbOfTxs>"),
       "Nombre de transactions invalide dans PmtInf[1]/NbOfTxs : "
       "\xAB deux \xBB"},
      {"control sum not a number", Block("<CtrlSum>1e3</CtrlSum>"),
       "Montant invalide dans PmtInf[1]/CtrlSum : \xAB 1e3 \xBB"},
      {"fault in a later block",
       Document("<PmtInf/><PmtInf/><PmtInf><CdtTrfTxInf/><CdtTrfTxInf><Amt>"
                "<InstdAmt>x</InstdAmt></Amt></CdtTrfTxInf></PmtInf>"),
       "Montant invalide dans PmtInf[3]/CdtTrfTxInf[2]/Amt/InstdAmt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a document holding two known values. In the last case two sound blocks
    // precede the fault, and the count must still be 0, so blocks may not reach the caller's
    // document before the whole file is accepted.
    ECreditTransferData document;
    document.SetMessageIdentification("HELD");
    document.InitiatingParty().SetName("KEPT");
    EInetMemoryIStream stream(c.bytes);
    EXPECT_FALSE(serializer_.Import(document, stream));
    // serializer_ has just failed on the previous case, so a message left over from it would be
    // caught here.
    EXPECT_THAT(serializer_.LastError().c_str(), StartsWith(c.reason));
    EXPECT_EQ(document.MessageIdentification(), "HELD");
    EXPECT_EQ(document.InitiatingParty().Name(), "KEPT");
    EXPECT_EQ(document.PaymentsCount(), 0u);
  }
}

TEST_F(CreditTransferSepaReaderTest, AcceptsTotalsThatAgree) {
  // Totals are compared as numbers, not as text: line breaks, spaces and extra zeros do not
  // matter, so 112.7200 agrees with 10 + 2.50 + 100.22 = 112.72. The second block announces
  // nothing, which is allowed, but its transfer still counts in the group's totals of 3 and
  // 112.72.
  ASSERT_TRUE(Import(Document(
      "<GrpHdr><NbOfTxs>3</NbOfTxs><CtrlSum>\n  112.7200 </CtrlSum></GrpHdr>"
      "<PmtInf><NbOfTxs>2</NbOfTxs><CtrlSum>12.5</CtrlSum><CdtTrfTxInf><Amt>"
      "<InstdAmt Ccy=\"EUR\">10</InstdAmt></Amt></CdtTrfTxInf><CdtTrfTxInf>"
      "<Amt><InstdAmt Ccy=\"EUR\">2.50</InstdAmt></Amt></CdtTrfTxInf></PmtInf>"
      "<PmtInf><CdtTrfTxInf><Amt><InstdAmt Ccy=\"EUR\">100.22</InstdAmt>"
      "</Amt></CdtTrfTxInf></PmtInf>")));
  EXPECT_EQ(document_.TransactionCount(), 3u);
  // 112.72 in ten-thousandths is 1127200. The sum is worked out from the transfers held and covers
  // both blocks.
  EXPECT_EQ(document_.ControlSum(), ECurrency::FromRaw(1127200));
  EXPECT_TRUE(serializer_.LastError().IsEmpty());
}

TEST_F(CreditTransferSepaReaderTest, ReadsDatesOfEveryYearTheWritersWrite) {
  // A zone after the date is accepted and ignored, so +02:00 does not move the day. The layout
  // around the date is skipped as well. The year may be 1, 9999 or negative, and the negative one
  // keeps its sign: -0050 is read as -50.
  const struct {
    const char* text;
    BDate date;
  } cases[] = {
      {"2024-02-29", BDate(29, 2, 2024)},
      {" 2013-05-03\n", BDate(3, 5, 2013)},
      {"2013-05-03Z", BDate(3, 5, 2013)},
      {"2013-05-03+02:00", BDate(3, 5, 2013)},
      {"0001-01-01", BDate(1, 1, 1)},
      {"9999-12-31", BDate(31, 12, 9999)},
      {"-0050-03-01", BDate(1, 3, -50)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ECreditTransferData document;
    EInetMemoryIStream stream(
        Block(std::string("<ReqdExctnDt>") + c.text + "</ReqdExctnDt>"));
    // The reason is added to the failure message because a refused case would otherwise show only
    // the text of the date.
    ASSERT_TRUE(serializer_.Import(document, stream))
        << serializer_.LastError().c_str();
    EXPECT_EQ(document.Payment(0).RequestedDate(), c.date);
  }
}

TEST_F(CreditTransferSepaReaderTest, ReadsCreationTimesOfEveryYear) {
  // Year 0000 exists between -0001 and 0001. The third row is 23:00 on its last day, one hour
  // behind UTC, which is exactly the start of year 1. The row for -0001 lies 731 days earlier, 366
  // for year 0, a leap year, and 365 for year -1. The last row is the first instant that needs a
  // year of five digits.
  const struct {
    const char* text;
    int64_t milliseconds;
  } cases[] = {
      {"1970-01-01T00:00:00.000Z", 0},
      {"2013-05-02T10:15:30.123+02:00", 1367482530123},
      {"0000-12-31T23:00:00.000-01:00", -62135596800000},
      {"-0001-01-01T00:00:00Z", -62198755200000},
      {"10000-01-01T00:00:00Z", 253402300800000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ECreditTransferData document;
    EInetMemoryIStream stream(Document(std::string("<GrpHdr><CreDtTm>") +
                                       c.text + "</CreDtTm></GrpHdr>"));
    ASSERT_TRUE(serializer_.Import(document, stream))
        << serializer_.LastError().c_str();
    EXPECT_EQ(document.CreationDateTime(),
              ETimeStamp::FromMilliseconds(c.milliseconds));
  }
}

TEST_F(CreditTransferSepaReaderTest, ReadsBackTheCreationTimesItWrites) {
  ECreditTransferSerializerSEPA writer;
  // The values are the start of year -1, one millisecond before 1970, the start of year 10000, and
  // the start of 2100 plus 123 milliseconds. They catch rounding towards zero for negative times,
  // years that are not four digits long, and lost milliseconds.
  for (const int64_t milliseconds :
       {int64_t{-62198755200000}, int64_t{-1}, int64_t{253402300800000},
        int64_t{4102444800123}}) {
    SCOPED_TRACE(milliseconds);
    ECreditTransferData written;
    // The time zone is not fixed in this test, so the round trip has to hold in whatever zone the
    // machine uses. What is compared is the instant, not the written text.
    written.SetCreationDateTime(ETimeStamp::FromMilliseconds(milliseconds));
    EInetMemoryOStream out;
    writer.Export(written, out);
    ECreditTransferData read;
    EInetMemoryIStream in(out.Content());
    ASSERT_TRUE(serializer_.Import(read, in))
        << serializer_.LastError().c_str();
    EXPECT_EQ(read.CreationDateTime(), written.CreationDateTime());
  }
}

TEST_F(CreditTransferSepaReaderTest, AcceptsTheNamespaceUnderAnyPrefix) {
  // No default namespace is declared here, so the elements without prefix are in no namespace and
  // must be passed over. The plain MsgId does not replace M, and the plain PmtInf is not counted,
  // which OnlyBlock confirms.
  ASSERT_TRUE(Import(std::string("<p:Document xmlns:p=\"") + kNamespace +
                     "\"><p:CstmrCdtTrfInitn><p:GrpHdr><p:MsgId>M</p:MsgId>"
                     "<MsgId>none</MsgId></p:GrpHdr><p:PmtInf><p:PmtInfId>B"
                     "</p:PmtInfId></p:PmtInf><PmtInf/></p:CstmrCdtTrfInitn>"
                     "</p:Document>"));
  EXPECT_EQ(document_.MessageIdentification(), "M");
  EXPECT_EQ(OnlyBlock().PaymentInformationIdentification(), "B");
}

TEST_F(CreditTransferSepaReaderTest, AnInitiationWithoutBlockAddsNone) {
  // An initiation that is present but empty is a valid, empty document; only a missing one is
  // refused. The creation time then stays unset and is not filled with the current time.
  ASSERT_TRUE(Import(Document("")));
  EXPECT_EQ(document_.PaymentsCount(), 0u);
  EXPECT_EQ(document_.MessageIdentification(), "");
  EXPECT_FALSE(document_.CreationDateTime().IsSet());
}

TEST_F(CreditTransferSepaReaderTest, ReadingTwiceAppendsTheBlocksAgain) {
  // Neither file has an InitgPty, so the name set by hand must survive all three reads, whereas
  // the message identification follows the latest file.
  const std::string first = Document(
      "<GrpHdr><MsgId>UN</MsgId></GrpHdr><PmtInf><PmtInfId>A"
      "</PmtInfId><CdtTrfTxInf/><CdtTrfTxInf/></PmtInf><PmtInf>"
      "<PmtInfId>B</PmtInfId></PmtInf>");
  const std::string second = Document(
      "<GrpHdr><MsgId>DEUX</MsgId></GrpHdr><PmtInf><PmtInfId>C"
      "</PmtInfId></PmtInf>");
  document_.InitiatingParty().SetName("KEPT");
  ASSERT_TRUE(Import(first));
  ASSERT_TRUE(Import(second));
  ASSERT_TRUE(Import(first));
  EXPECT_EQ(document_.MessageIdentification(), "UN");
  EXPECT_EQ(document_.InitiatingParty().Name(), "KEPT");
  // The three reads bring two, one and two blocks. Blocks are not matched by identification, so A
  // and B simply appear twice.
  ASSERT_EQ(document_.PaymentsCount(), 5u);
  const char* expected[] = {"A", "B", "C", "A", "B"};
  for (unsigned int i = 0; i < 5; ++i) {
    EXPECT_EQ(document_.Payment(i).PaymentInformationIdentification(),
              expected[i]);
  }
  // Block A has two transfers and was read twice, B and C have none: 2 + 0 + 0 + 2 + 0 = 4.
  EXPECT_EQ(document_.TransactionCount(), 4u);
}

TEST_F(CreditTransferSepaReaderTest, ReadsWhatTheWriterWrote) {
  // Must come before the document is written, so that the writer works at a known offset; the
  // previous TZ comes back when it goes out of scope.
  orvsepa::test::ScopedParisTime paris;
  const ECreditTransferData written =
      orvsepa::test::WorkedExample([](ECtBlock& block, ECtTransfer& transfer) {
        // The edit mixes values the message can carry with some it cannot, the two CFONB fields
        // and the names of the banks, so the checks below can show both what returns and what is
        // lost.
        block.SetBatchBooking(true);
        block.SetCategoryPurpose("SUPP");
        block.SetEmetteurCFONB("123456");
        // 7 differs from the default 02, so finding 02 after the read shows that the value was not
        // carried over.
        block.SetCFONBOperation(static_cast<ECtBlock::CFONBOperationCode>(7));
        block.Debtor().SetSiret("12345678901234");
        block.SetDebtorAgentName(
            "Banque du d\xE9"
            "biteur");
        transfer.SetCreditorSiret("99999999900009");
        transfer.SetCreditorAgentName("Banque");
        transfer.SetPurpose("SUPP");
        transfer.AddRegulatoryReportingCode("150");
        transfer.SetCreditorName("Soci\xE9t\xE9 G\xE9n\xE9rale");
      });
  // The bytes come from a serializer of their own and are read by the fixture's, so no state can
  // pass from writing to reading except through the XML.
  ASSERT_TRUE(Import(orvsepa::test::WriteToMemory(written)));

  EXPECT_EQ(document_.MessageIdentification(), "MSG-0001");
  EXPECT_EQ(document_.CreationDateTime(),
            orvsepa::test::WorkedExampleCreation());
  EXPECT_EQ(document_.InitiatingParty().Name(), "SOCIETE EXEMPLE");
  const ECtBlock& block = OnlyBlock();
  EXPECT_EQ(block.PaymentInformationIdentification(), "LOT-1");
  EXPECT_EQ(block.PaymentMethod(), "TRF");
  EXPECT_TRUE(block.HasBatchBooking());
  EXPECT_TRUE(block.BatchBooking());
  EXPECT_EQ(block.ServiceLevel(), ETypeInformation::ServiceLevelSEPA);
  EXPECT_EQ(block.CategoryPurpose(), "SUPP");
  EXPECT_EQ(block.RequestedDate(), BDate(3, 5, 2013));
  EXPECT_EQ(block.DebtorName(), "SOCIETE EXEMPLE");
  EXPECT_EQ(block.DebtorAccountIdentification(),
            EIBAN(Chaine(orvsepa::test::kDebtorIban)));
  EXPECT_EQ(block.DebtorAgentBIC(), EBIC(Chaine(orvsepa::test::kDebtorBic)));
  EXPECT_EQ(block.ChargeBearer(), ECtBlock::ChargeBearerSLEV);
  EXPECT_EQ(block.Debtor().Siret(), "12345678901234");
  // What the XML does not carry is lost.
  EXPECT_EQ(block.DebtorAgentName(), "");
  EXPECT_EQ(block.EmetteurCFONB(), "");
  EXPECT_EQ(block.CFONBOperation(), ECtBlock::CFONBOperation02);

  const ECtTransfer& transfer = OnlyTransfer();
  EXPECT_EQ(transfer.EndToEndIdentification(), "FACT-12");
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency(150));
  EXPECT_EQ(transfer.InstructedAmountCurrency(), "EUR");
  EXPECT_EQ(transfer.CreditorAgentBIC(),
            EBIC(Chaine(orvsepa::test::kCreditorBic)));
  EXPECT_EQ(transfer.CreditorAgentName(), "");
  // Written through the SEPA character set.
  EXPECT_EQ(transfer.CreditorName(), "Societe Generale");
  EXPECT_EQ(transfer.CreditorSiret(), "99999999900009");
  EXPECT_EQ(transfer.CreditorAccountIdentification(),
            EIBAN(Chaine(orvsepa::test::kCreditorIban)));
  ASSERT_NE(transfer.Purpose(), nullptr);
  EXPECT_EQ(transfer.Purpose()->Code(), "SUPP");
  ASSERT_EQ(transfer.RegulatoryReportingCount(), 1u);
  EXPECT_EQ(transfer.RegulatoryReporting(0).Details(0).Code(), "150");
  ASSERT_NE(transfer.RemittanceInformation(), nullptr);
  // The single entry is the unstructured text set in WorkedExampleTransfer.
  EXPECT_EQ(transfer.RemittanceInformation()->InformationCount(), 1u);
  EXPECT_EQ(document_.ControlSum(), ECurrency(150));
}

}  // namespace

namespace {

// A file cut anywhere before its end is refused with a reason; only the
// layout after the root may go without changing what is read.
TEST(CreditTransferSepaReaderTruncation, AFileCutShortIsNeverReadInPart) {
  // Two blocks with one and two transfers give the reader something it could return in part: many
  // of the cuts fall after the first block is already complete.
  ECreditTransferData written = orvsepa::test::WorkedExample();
  ECtBlock second = orvsepa::test::WorkedExampleBlock();
  second.SetPaymentInformationIdentification("LOT-2");
  second.Add(orvsepa::test::WorkedExampleTransfer());
  second.Add(orvsepa::test::WorkedExampleTransfer());
  written.Add(second);
  // Both layouts are needed because they end differently and place the cuts at different points of
  // the markup.
  for (const bool laid_out : {true, false}) {
    SCOPED_TRACE(laid_out ? "laid out" : "compact");
    ECreditTransferSerializerSEPA serializer;
    serializer.SetEndOfLine(laid_out);
    const std::string whole = orvsepa::test::WriteToMemory(serializer, written);
    // The last '>' closes the root element, so this is the shortest length that still holds the
    // whole document.
    const size_t root_end = whole.rfind('>') + 1;
    // Every fifth length, and every one of the last 64.
    for (size_t length = 0;
         length<whole.size(); length += whole.size() - length> 64 ? 5 : 1) {
      // The step is 5 while more than 64 bytes remain and 1 after that, which keeps the test short
      // yet tries every cut near the closing tags. A new document each time means that a count of
      // 0 cannot come from an earlier round.
      ECreditTransferData read;
      EInetMemoryIStream stream(whole.substr(0, length));
      const bool imported = serializer.Import(read, stream);
      if (length < root_end) {
        // ASSERT stops at the first bad length; with EXPECT, one fault could print a message for
        // very many cuts.
        ASSERT_FALSE(imported) << "cut at " << length;
        ASSERT_FALSE(serializer.LastError().IsEmpty()) << "cut at " << length;
        ASSERT_EQ(read.PaymentsCount(), 0u) << "cut at " << length;
      } else {
        // Only bytes after the root are missing here, so the file must be read in full: two blocks
        // and 1 + 2 = 3 transfers.
        ASSERT_TRUE(imported) << "cut at " << length;
        ASSERT_EQ(read.PaymentsCount(), 2u);
        ASSERT_EQ(read.TransactionCount(), 3u);
      }
    }
  }
}

}  // namespace

namespace {

// Every element the writer writes reads back: the document read is written to
// the same bytes.
TEST(CreditTransferSepaReaderRoundTrip, WhatIsWrittenWritesTheSameBytesAgain) {
  orvsepa::test::ScopedParisTime paris;
  ECreditTransferData written =
      orvsepa::test::WorkedExample([](ECtBlock& block, ECtTransfer& transfer) {
        // Values are set on as many optional elements as the model offers here, since an element
        // the reader overlooked would be absent from the second writing and the bytes would
        // differ.
        block.SetBatchBooking(true);
        block.SetCategoryPurpose("SUPP");
        block.DebtorAccount().SetCurrency("USD");
        block.Debtor().SetSiret("12345678901234");
        // The setters receive addresses of locals that end with this lambda, while the document is
        // written later, so the model has to keep copies and not the pointers.
        ECtBlock::CUltimateDebtor ultimate;
        ultimate.SetName("FILIALE");
        block.SetUltimateDebtor(&ultimate);
        transfer.PaymentIdentification().SetInstructionIdentification("I-1");
        transfer.SetCreditorSiret("99999999900009");
        transfer.SetPurpose("SUPP");
        transfer.AddRegulatoryReportingCode("150");
        // This address is given field by field and the debtor's as free lines, the two forms a
        // postal address can take; one party alone would test only one of them.
        EPaymentData::CPostalAddress address;
        address.SetDepartment("Comptabilite");
        address.SetStreetName("Rue de la Paix");
        address.SetBuildingNumber("12");
        address.SetPostCode("75002");
        address.SetTownName("Paris");
        address.SetCountrySubDivision("IDF");
        address.SetCountry("FR");
        transfer.Creditor().SetPostalAddress(&address);
        EPaymentData::CPostalAddress lines;
        lines.AddAddressLine("12 rue de la Paix");
        lines.AddAddressLine("75002 Paris");
        block.Debtor().SetPostalAddress(&lines);
        ECtTransfer::CUltimateCreditor ultimate_creditor;
        ultimate_creditor.SetName("BENEFICIAIRE");
        transfer.SetUltimateCreditor(&ultimate_creditor);
      });
  ECtBlock second = orvsepa::test::WorkedExampleBlock();
  second.SetPaymentInformationIdentification("LOT-2");
  ECtTransfer person = orvsepa::test::WorkedExampleTransfer();
  // A private identification goes on a second transfer because the first block's parties are
  // identified as organisations.
  EPaymentData::CPrivateIdentification birth;
  birth.DateAndPlaceOfBirth().SetBirthDate(BDate(1, 2, 1970));
  birth.DateAndPlaceOfBirth().SetCityOfBirth("Paris");
  birth.DateAndPlaceOfBirth().SetCountryOfBirth("FR");
  ECtBlock::CUltimateDebtor employee;
  employee.SetName("SALARIE");
  // The cast reaches the general party's setter, which accepts a private identification; the
  // ultimate debtor by itself deals in organisation identifications.
  static_cast<EPaymentData::CIdentifiedParty&>(employee).SetIdentification(
      &birth);
  person.SetUltimateDebtor(&employee);
  // 12345600 ten-thousandths make 1234.56, an amount with decimals, in a currency other than the
  // EUR of the first block.
  person.SetInstructedAmount(ECurrency::FromRaw(12345600), "CHF");
  ECtTransfer::CRemittanceInformation reference;
  ECtTransfer::CRemittanceInformation::CStructuredInformation scor(
      "SCOR", "RF18539007547034");
  scor.SetIssuer("ISO");
  reference.Add(&scor);
  // Replaces the text that WorkedExampleTransfer had set, so this transfer has a structured
  // reference only, while the first block's keeps its unstructured text.
  person.SetRemittanceInformation(&reference);
  second.Add(person);
  written.Add(second);
  // The two message versions are written and read back in both layouts, four passes in all over
  // the same document.
  for (const auto version : {ECreditTransferSerializerSEPA::MessageVersion2009,
                             ECreditTransferSerializerSEPA::MessageVersion2019})
    for (const bool laid_out : {true, false}) {
      SCOPED_TRACE(laid_out ? "laid out" : "compact");
      SCOPED_TRACE(static_cast<int>(version));
      ECreditTransferSerializerSEPA serializer;
      serializer.SetVersion(version);
      serializer.SetEndOfLine(laid_out);
      const std::string bytes =
          orvsepa::test::WriteToMemory(serializer, written);
      ECreditTransferData read;
      EInetMemoryIStream stream(bytes);
      ASSERT_TRUE(serializer.Import(read, stream))
          << serializer.LastError().c_str();
      // The document read is written with the same serializer, so the version and layout are equal
      // and any difference in the bytes comes from what the reader lost or changed.
      EXPECT_EQ(orvsepa::test::WriteToMemory(serializer, read), bytes);
      // Equal bytes would not reveal an element that the writer leaves out both times, so the
      // address is also looked up in the model, in both versions.
      ASSERT_NE(read.Payment(0).Transaction(0).Creditor().PostalAddress(),
                nullptr);
      EXPECT_EQ(
          read.Payment(0).Transaction(0).Creditor().PostalAddress()->TownName(),
          "Paris");
    }
}

}  // namespace
