// The fixed-width formats read back what they write: over seeded random
// documents that a format accepts at the normal level, writing, reading and
// writing again gives the same bytes. The documents are made of the random
// generator's pieces (texts of every shape, amounts and dates at their
// bounds) in the shape these formats carry: one block, French accounts,
// amounts in euros. What a record has no field for (ultimate parties, BICs,
// mandates, identifications) is not read back; the bytes show that nothing a
// record carries is lost.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/platform/rib.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "support/random_documents.h"

namespace {

using orvsepa::test::RandomDocuments;
using Level = EBankingDataValidationMessageCollection::QualityLevel;
using CtBlock = ECreditTransferData::CPaymentInformation;
using CtTransfer = CtBlock::CCreditTransferTransactionInformation;
using DdBlock = EDirectDebitData::CPaymentInformation;
using DdDebit = DdBlock::CDirectDebitTransactionInformation;

constexpr int kDocuments = 2000;

// Documents of the flat shape from the random generator's pieces.
class FlatDocuments {
 public:
  explicit FlatDocuments(uint64_t seed) : random_(seed) {}

  std::unique_ptr<ECreditTransferData> CreditTransfer() {
    auto document = std::make_unique<ECreditTransferData>();
    FillHeader(*document);
    CtBlock block;
    block.SetDebtorName(random_.Text(40));
    block.SetDebtorAccountIdentification(Account());
    FillBlockHead(block);
    block.SetCFONBOperation(CtBlock::CFONBOperation02);
    const int count = random_.Between(0, 6);
    for (int i = 0; i < count; ++i) {
      CtTransfer transfer;
      transfer.SetEndToEndIdentification(random_.Text(15));
      transfer.SetCreditorName(random_.Text(35));
      transfer.SetCreditorAgentName(random_.Text(30));
      transfer.SetCreditorAccountIdentification(Account());
      transfer.SetInstructedAmount(random_.Amount(), "EUR");
      if (random_.Chance(80))
        transfer.SetUnstructuredRemittanceInformation(random_.Text(40));
      block.Add(transfer);
    }
    document->Add(block);
    return document;
  }

  std::unique_ptr<EDirectDebitData> DirectDebit() {
    auto document = std::make_unique<EDirectDebitData>();
    FillHeader(*document);
    DdBlock block;
    block.SetCreditorName(random_.Text(40));
    block.SetCreditorAccountIdentification(Account());
    block.SetICS("FR72ZZZ123456");
    FillBlockHead(block);
    block.SetCFONBOperation(DdBlock::CFONBOperation08);
    const int count = random_.Between(0, 6);
    for (int i = 0; i < count; ++i) {
      DdDebit debit;
      debit.SetEndToEndIdentification(random_.Text(15));
      debit.SetDebtorName(random_.Text(35));
      debit.SetDebtorAgentName(random_.Text(30));
      debit.SetDebtorAccountIdentification(Account());
      debit.SetInstructedAmount(random_.Amount(), "EUR");
      debit.SetMandate(random_.Text(35), random_.Date());
      if (random_.Chance(80))
        debit.SetUnstructuredRemittanceInformation(random_.Text(40));
      block.Add(debit);
    }
    document->Add(block);
    return document;
  }

 private:
  void FillHeader(EPaymentData& document) {
    document.SetMessageIdentification(random_.Text(35));
    document.SetCreationDateTime(random_.TimeStamp());
    document.InitiatingParty().SetName(random_.Text(40));
  }

  void FillBlockHead(EPaymentData::CPaymentInformation& block) {
    block.SetPaymentInformationIdentification(random_.Text(10));
    block.SetRequestedDate(random_.Date());
  }

  template <typename Block>
  void FillBlockHead(Block& block) {
    FillBlockHead(static_cast<EPaymentData::CPaymentInformation&>(block));
    block.SetEmetteurCFONB(random_.Chance(80) ? Digits(6) : random_.Text(8));
    block.SetCompteTP(random_.Text(8));
  }

  Chaine Digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i)
      digits += static_cast<char>('0' + random_.Between(0, 9));
    return Chaine(digits);
  }

  // A French account of random digits, its key computed or, at times, wrong.
  EIBAN Account() {
    CRIB rib(Digits(5), Digits(5), Digits(11), "");
    rib.SetCle(random_.Chance(95) ? rib.ExpectedKey() : Chaine("00"));
    return EIBAN(rib);
  }

  RandomDocuments random_;
};

std::string Written(EPaymentSerializer& serializer, const EPaymentData& data) {
  EInetMemoryOStream stream;
  serializer.Export(data, stream);
  return stream.Content();
}

// Writes each accepted document, reads the bytes back into a new document
// and writes that; counts the documents accepted and those that differ.
template <typename Data, typename Serializer>
void CheckRoundTrip(const char* name,
                    const std::function<std::unique_ptr<Data>()>& next,
                    Serializer& serializer) {
  SCOPED_TRACE(name);
  int accepted = 0;
  int differing = 0;
  for (int i = 0; i < kDocuments; ++i) {
    const std::unique_ptr<Data> document = next();
    EBankingDataValidationMessageCollection findings;
    if (!serializer.CanExport(
            *document, findings,
            EBankingDataValidationMessageCollection::QualityNormal))
      continue;
    ++accepted;
    const std::string written = Written(serializer, *document);
    Data read;
    EInetMemoryIStream stream(written, 4096);
    if (!serializer.Import(read, stream)) {
      ADD_FAILURE() << "document " << i
                    << " refused: " << serializer.LastError().c_str() << "\n"
                    << written;
      ++differing;
      continue;
    }
    const std::string again = Written(serializer, read);
    if (again != written) {
      if (++differing <= 3)
        ADD_FAILURE() << "document " << i << " reads back otherwise:\n"
                      << written << "\n"
                      << again;
    }
  }
  EXPECT_EQ(differing, 0) << "of " << accepted << " accepted";
  // Most documents are of a shape the format accepts.
  EXPECT_GT(accepted, kDocuments / 4);
}

TEST(FlatRandomRoundTrip, CreditTransferFormatsReadBackTheirBytes) {
  for (const auto format : {ECreditTransferSerializer::FormatCFONB,
                            ECreditTransferSerializer::FormatCollectivites,
                            ECreditTransferSerializer::FormatEFCI}) {
    FlatDocuments documents(20240601u + static_cast<uint64_t>(format));
    std::unique_ptr<ECreditTransferSerializer> serializer(
        ECreditTransferSerializer::Alloc(format));
    CheckRoundTrip<ECreditTransferData>(
        std::to_string(format).c_str(),
        [&documents] { return documents.CreditTransfer(); }, *serializer);
  }
}

TEST(FlatRandomRoundTrip, DirectDebitFormatsReadBackTheirBytes) {
  for (const auto format : {EDirectDebitSerializer::FormatCFONB,
                            EDirectDebitSerializer::FormatCollectivites}) {
    FlatDocuments documents(20240701u + static_cast<uint64_t>(format));
    std::unique_ptr<EDirectDebitSerializer> serializer(
        EDirectDebitSerializer::Alloc(format));
    CheckRoundTrip<EDirectDebitData>(
        std::to_string(format).c_str(),
        [&documents] { return documents.DirectDebit(); }, *serializer);
  }
}

}  // namespace
