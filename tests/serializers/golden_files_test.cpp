// Every writer's output for a fixed set of documents, compared byte for byte
// with the files kept under tests/data/golden. A change that alters a single
// byte of a written file fails here; when the change is meant, the files are
// written anew by running the test with ORVSEPA_UPDATE_GOLDEN=1 and the
// difference is reviewed with git.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_collectivites.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_efci.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_collectivites.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"
#include "support/findings.h"
#include "support/quality_levels.h"

namespace {

using CtBlock = ECreditTransferData::CPaymentInformation;
using CtTransfer = CtBlock::CCreditTransferTransactionInformation;
using DdBlock = EDirectDebitData::CPaymentInformation;
using DdType = DdBlock::CPaymentTypeInformation;
using DdDebit = DdBlock::CDirectDebitTransactionInformation;

// 2 May 2024 at 09:30:15.250 UTC.
ETimeStamp Creation() { return ETimeStamp::FromMilliseconds(1714642215250LL); }

// The transfers differ only in reference, creditor name, amount and remittance text; they share
// one creditor account. The amount is passed as text, so no floating-point literal can round it.
CtTransfer Transfer(const char* end_to_end, const char* creditor,
                    const char* amount, const char* remittance) {
  CtTransfer transfer;
  transfer.SetEndToEndIdentification(end_to_end);
  transfer.SetInstructedAmount(ECurrency::FromText(amount), "EUR");
  transfer.SetCreditorName(creditor);
  transfer.SetCreditorAccount(EIBAN(Chaine("FR1420041010050500013M02606")),
                              EBIC(Chaine("PSSTFRPPLIL")), "LA BANQUE POSTALE");
  transfer.SetUnstructuredRemittanceInformation(remittance);
  return transfer;
}

// One document goes to all the credit transfer writers, so the block carries the SEPA service
// level and charge bearer together with the CFONB issuer number and the CompteTP value. The blocks
// differ only in identification and requested date. Changing a value here changes several golden
// files at once.
CtBlock TransferBlock(const char* identification, const BDate& requested) {
  CtBlock block;
  block.SetPaymentInformationIdentification(identification);
  block.SetServiceLevel(CtBlock::CPaymentTypeInformation::ServiceLevelSEPA);
  block.SetRequestedDate(requested);
  block.SetDebtorName("ACME SOCIETE ANONYME");
  block.SetDebtorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                         EBIC(Chaine("AGRIFRPP")));
  block.SetDebtorAgentName("CREDIT AGRICOLE");
  block.SetEmetteurCFONB("123456");
  block.SetCompteTP("TP1234");
  block.SetChargeBearer(CtBlock::ChargeBearerSLEV);
  return block;
}

// Accented names, a SIRET, a purpose, an ultimate creditor, amounts from a
// cent to millions; a second block where the format takes several.
ECreditTransferData CreditTransfers(bool several_blocks) {
  // The first block holds four transfers, which add up to 1234.56 + 0.01 + 2750 + 1999999.99 =
  // 2003984.56. With the second block the document has five transfers and a total of 2003994.56.
  // These sums help when reading a difference in a total.
  ECreditTransferData document;
  document.SetMessageIdentification("GOLD-CT-0001");
  document.SetCreationDateTime(Creation());
  document.InitiatingParty().SetName("ACME SOCIETE ANONYME");
  document.InitiatingParty().SetSiret("73282932000074");

  CtBlock first = TransferBlock("REM-2024-06-A", BDate(14, 6, 2024));
  first.Add(
      Transfer("FACT-2024-117", "DUPONT SARL", "1234.56", "FACTURE 2024-117"));
  // The remittance literal is split after \xE9 because a hex escape takes in every hex digit that
  // follows: with the d of "duire" attached it would read as \xE9d, which does not fit a char.
  // Keep such splits when editing the accented texts.
  CtTransfer accented =
      Transfer("FACT-2024-118",
               "Soci\xE9t\xE9 g\xE9n\xE9rale d'\xC9lectricit\xE9", "0.01",
               "Acompte n\xB0 3 \x80 d\xE9"
               "duire");
  accented.SetCreditorSiret("55208131766522");
  accented.SetPurpose("SUPP");
  CtTransfer::CUltimateCreditor ultimate;
  ultimate.SetName("FILIALE DU NORD");
  accented.SetUltimateCreditor(&ultimate);
  first.Add(accented);
  first.Add(Transfer("SAL-06-0042", "MARTIN JEANNE", "2750", "SALAIRE JUIN"));
  first.Add(Transfer("FACT-2024-200", "BERNARD ET FILS", "1999999.99",
                     "FACTURES AVRIL A JUIN"));
  // The block is added once it is complete, so the document has all four transfers even if Add
  // takes a copy.
  document.Add(first);
  // Cases() asks for the second block only for the SEPA writer; the flat writers get the first
  // block alone. Its date is 28 June instead of 14 June, so the two blocks cannot be confused in
  // the output.
  if (several_blocks) {
    CtBlock second = TransferBlock("REM-2024-06-B", BDate(28, 6, 2024));
    second.Add(Transfer("FACT-2024-201", "PETIT ET CIE", "10", "AVOIR 12"));
    document.Add(second);
  }
  return document;
}

// The counterpart of Transfer, with the other party now being the debtor. All debits share one
// debtor account, one remittance text and a mandate signed on 12 March 2021, BDate taking day,
// month and year in that order.
DdDebit Debit(const char* end_to_end, const char* debtor, const char* amount,
              const char* mandate) {
  DdDebit debit;
  debit.SetEndToEndIdentification(end_to_end);
  debit.SetInstructedAmount(ECurrency::FromText(amount), "EUR");
  debit.SetMandate(mandate, BDate(12, 3, 2021));
  debit.SetDebtorName(debtor);
  debit.SetDebtorAccount(EIBAN(Chaine("FR1420041010050500013M02606")),
                         EBIC(Chaine("PSSTFRPPLIL")), "LA BANQUE POSTALE");
  debit.SetUnstructuredRemittanceInformation("ABONNEMENT JUIN 2024");
  return debit;
}

// The sequence type belongs to the block and not to the single debit, so first and recurrent
// collections need a block each. That is why it is a parameter here, while the creditor, the
// account and the date of 17 June are fixed.
DdBlock DebitBlock(const char* identification, DdType::SequenceTypeCode type) {
  DdBlock block;
  block.SetPaymentInformationIdentification(identification);
  DdType information;
  information.SetServiceLevel(DdType::ServiceLevelSEPA);
  information.SetLocalInstrument(DdType::LocalInstrumentCORE);
  information.SetSequenceType(type);
  block.SetPaymentTypeInformation(&information);
  block.SetRequestedDate(BDate(17, 6, 2024));
  block.SetCreditorName("ACME SOCIETE ANONYME");
  block.SetCreditorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                           EBIC(Chaine("AGRIFRPP")));
  block.SetICS("FR72ZZZ123456");
  block.SetEmetteurCFONB("654321");
  block.SetCompteTP("TP4242");
  block.SetChargeBearer(DdBlock::ChargeBearerSLEV);
  return block;
}

// Recurrent collections; a block of first collections where the format takes
// several blocks.
EDirectDebitData DirectDebits(bool several_blocks) {
  // The recurrent block adds up to 42 + 19.90 + 1500.05 = 1561.95, and the block of first
  // collections brings the document to 1569.45.
  EDirectDebitData document;
  document.SetMessageIdentification("GOLD-DD-0001");
  document.SetCreationDateTime(Creation());
  document.InitiatingParty().SetName("ACME SOCIETE ANONYME");

  DdBlock recurrent = DebitBlock("PRL-2024-06-R", DdType::SequenceTypeRCUR);
  recurrent.Add(Debit("ABO-0042", "DUPONT JEAN", "42", "MANDAT-0042"));
  recurrent.Add(
      Debit("ABO-0043", "L\xC9VY H\xC9L\xC8NE", "19.90", "MANDAT-0043"));
  recurrent.Add(Debit("ABO-0100", "ROUX PIERRE", "1500.05", "MANDAT-0100"));
  document.Add(recurrent);
  if (several_blocks) {
    DdBlock first = DebitBlock("PRL-2024-06-F", DdType::SequenceTypeFRST);
    first.Add(Debit("ABO-0200", "BLANC MARIE", "7.50", "MANDAT-0200"));
    document.Add(first);
  }
  return document;
}

// The file name serves as the path under golden and as the source of the test's name, so it must
// be unique. The output is held as a function rather than a string because the cases are listed
// before any test body runs, and thus before the test has fixed the time zone.
struct GoldenCase {
  const char* file;
  std::function<std::string()> write;
};

// Named by its file, so that the test's full name is the same in every build.
void PrintTo(const GoldenCase& golden, std::ostream* out) {
  *out << golden.file;
}

// Each call has a stream of its own, and the returned string is independent of it. The template
// keeps the static types of serializer and document, so the typed Export is the one called.
template <typename Serializer, typename Document>
std::string Written(Serializer& serializer, const Document& document) {
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return std::string(stream.Content());
}

// What a serializer of that type, set as given, writes for the document made
// by make.
template <typename Serializer, typename Document>
std::function<std::string()> Through(
    Document (*make)(bool), bool several_blocks,
    std::function<void(Serializer&)> set = {}) {
  // Everything is captured by value, since the function is called long after Through has returned.
  // Serializer and document are built anew in each call, so no case can pass settings on to
  // another.
  return [make, several_blocks, set] {
    Serializer serializer;
    // Calling an empty std::function throws, so the default argument has to be tested for first.
    if (set) set(serializer);
    return Written(serializer, make(several_blocks));
  };
}

// The SEPA transfer writer comes twice, once as constructed and once with two options turned off.
// A new entry needs its golden file, which a run in update mode creates.
std::vector<GoldenCase> Cases() {
  return {
      {"credit-transfers.pain.001.001.03.xml",
       Through<ECreditTransferSerializerSEPA>(CreditTransfers, true)},
      {"credit-transfers.one-line.pain.001.001.03.xml",
       Through<ECreditTransferSerializerSEPA>(
           CreditTransfers, true,
           [](ECreditTransferSerializerSEPA& serializer) {
             serializer.SetEndOfLine(false);
             serializer.SetUTF8InHeader(false);
           })},
      {"credit-transfers.cfonb160.txt",
       Through<ECreditTransferSerializerCFONB>(CreditTransfers, false)},
      {"credit-transfers.collectivites240.txt",
       Through<ECreditTransferSerializerCollectivites>(CreditTransfers, false)},
      {"credit-transfers.efci.txt",
       Through<ECreditTransferSerializerEFCI>(CreditTransfers, false)},
      {"direct-debits.pain.008.001.02.xml",
       Through<EDirectDebitSerializerSEPA>(DirectDebits, true)},
      {"direct-debits.cfonb160.txt",
       Through<EDirectDebitSerializerCFONB>(DirectDebits, false)},
      {"direct-debits.collectivites240.txt",
       Through<EDirectDebitSerializerCollectivites>(DirectDebits, false)},
  };
}

std::string GoldenPath(const char* file) {
  return std::string(ORVSEPA_TEST_DATA_DIR) + "/golden/" + file;
}

// Binary mode keeps CR LF as it is on platforms that translate line ends. A file that cannot be
// opened gives an empty string, which the test reports as missing.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class GoldenFilesTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenFilesTest, WritesTheSameBytesAsTheKeptFile) {
  // Flat formats write local dates: the zone is fixed.
  const orvsepa::test::ScopedParisTime paris;
  // The document is built and written here, while the Paris zone is in force. The creation time of
  // 09:30:15 UTC is 11:30:15 there, in summer time.
  const std::string written = GetParam().write();
  const std::string path = GoldenPath(GetParam().file);
  // Only the presence of the variable counts: a value of 0 turns the update on as well.
  if (std::getenv("ORVSEPA_UPDATE_GOLDEN") != nullptr) {
    // The temporary stream is closed at the end of this statement, so the read below sees the new
    // content. In update mode the comparison therefore checks that the bytes reached the disk.
    std::ofstream(path, std::ios::binary) << written;
  }
  const std::string kept = ReadWhole(path);
  ASSERT_FALSE(kept.empty()) << "missing golden file " << path;
  EXPECT_EQ(written, kept) << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, GoldenFilesTest,
                         testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // credit-transfers.efci.txt becomes credit_transfers_efci_txt. Two
                           // files that differ only in punctuation would get the same name, which
                           // is refused. The cast is needed because isalnum is undefined for
                           // negative char values.
                           std::string name;
                           for (const char* c = info.param.file; *c; ++c) {
                             name +=
                                 std::isalnum(static_cast<unsigned char>(*c))
                                     ? *c
                                     : '_';
                           }
                           return name;
                         });

// The documents of the golden files are ones a host may send: each writer
// accepts them at the normal level.
TEST(GoldenDocumentsTest, AreAcceptedByEveryWriterAtTheNormalLevel) {
  ECreditTransferSerializerSEPA sepa_transfers;
  ECreditTransferSerializerCFONB cfonb_transfers;
  ECreditTransferSerializerCollectivites collectivites_transfers;
  ECreditTransferSerializerEFCI efci_transfers;
  // The casts give the list a single element type, without which the loop could not deduce it.
  for (ECreditTransferSerializer* writer :
       {static_cast<ECreditTransferSerializer*>(&sepa_transfers),
        static_cast<ECreditTransferSerializer*>(&cfonb_transfers),
        static_cast<ECreditTransferSerializer*>(&collectivites_transfers),
        static_cast<ECreditTransferSerializer*>(&efci_transfers)}) {
    EBankingDataValidationMessageCollection messages;
    // The comparison is true for the SEPA writer alone, so each writer is checked with the same
    // number of blocks as in Cases().
    EXPECT_TRUE(writer->CanExport(CreditTransfers(writer == &sepa_transfers),
                                  messages, orvsepa::test::kNormal))
        << orvsepa::test::Describe(messages);
  }
  EDirectDebitSerializerSEPA sepa_debits;
  EDirectDebitSerializerCFONB cfonb_debits;
  EDirectDebitSerializerCollectivites collectivites_debits;
  for (EDirectDebitSerializer* writer :
       {static_cast<EDirectDebitSerializer*>(&sepa_debits),
        static_cast<EDirectDebitSerializer*>(&cfonb_debits),
        static_cast<EDirectDebitSerializer*>(&collectivites_debits)}) {
    // A new collection for each writer, so that a failure describes that writer's findings only.
    EBankingDataValidationMessageCollection messages;
    EXPECT_TRUE(writer->CanExport(DirectDebits(writer == &sepa_debits),
                                  messages, orvsepa::test::kNormal))
        << orvsepa::test::Describe(messages);
  }
}

}  // namespace
