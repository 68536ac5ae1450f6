// Credit transfer documents for the SEPA serializer tests, built around the
// worked example of a pain.001.001.03 message (one block, one transfer), and
// the means to write them to memory and read the result back as a tree.
#ifndef ORVSEPA_TESTS_SERIALIZERS_SEPA_CREDIT_TRANSFER_SEPA_DOCUMENTS_H_
#define ORVSEPA_TESTS_SERIALIZERS_SEPA_CREDIT_TRANSFER_SEPA_DOCUMENTS_H_

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"

namespace orvsepa::test {

using ECtBlock = ECreditTransferData::CPaymentInformation;
using ECtTransfer = ECtBlock::CCreditTransferTransactionInformation;

inline constexpr const char kDebtorIban[] = "FR7630006000011234567890189";
inline constexpr const char kDebtorBic[] = "AGRIFRPP";
inline constexpr const char kCreditorIban[] = "DE89370400440532013000";
inline constexpr const char kCreditorBic[] = "COBADEFF";

// 2 May 2013 at 10:15:30.123 in a zone two hours ahead of UTC.
inline ETimeStamp WorkedExampleCreation() {
  return ETimeStamp::FromMilliseconds(1367482530123LL);
}

// Sets TZ to central European time (+02:00 in May) for its lifetime.
class ScopedParisTime {
 public:
  ScopedParisTime() {
    if (const char* tz = std::getenv("TZ")) previous_ = tz;
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~ScopedParisTime() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ScopedParisTime(const ScopedParisTime&) = delete;
  ScopedParisTime& operator=(const ScopedParisTime&) = delete;

 private:
  std::optional<std::string> previous_;
};

// The block of the worked example, without transaction.
inline ECtBlock WorkedExampleBlock() {
  ECtBlock block;
  block.SetPaymentInformationIdentification("LOT-1");
  block.SetServiceLevel(ECtBlock::CPaymentTypeInformation::ServiceLevelSEPA);
  block.SetRequestedDate(BDate(3, 5, 2013));
  block.SetDebtorName("SOCIETE EXEMPLE");
  block.SetDebtorAccount(EIBAN(Chaine(kDebtorIban)), EBIC(Chaine(kDebtorBic)));
  block.SetChargeBearer(ECtBlock::ChargeBearerSLEV);
  return block;
}

// The transfer of the worked example.
inline ECtTransfer WorkedExampleTransfer() {
  ECtTransfer transfer;
  transfer.SetEndToEndIdentification("FACT-12");
  transfer.SetInstructedAmount(ECurrency(150), "EUR");
  transfer.SetCreditorName("DUPONT SARL");
  transfer.SetCreditorAccount(EIBAN(Chaine(kCreditorIban)),
                              EBIC(Chaine(kCreditorBic)));
  transfer.SetUnstructuredRemittanceInformation("Facture 12");
  return transfer;
}

// The worked example's document without block.
inline ECreditTransferData WorkedExampleHeader() {
  ECreditTransferData document;
  document.SetMessageIdentification("MSG-0001");
  document.SetCreationDateTime(WorkedExampleCreation());
  document.InitiatingParty().SetName("SOCIETE EXEMPLE");
  return document;
}

// The document of the worked example, block and transfer changed by edit
// before they are added.
inline ECreditTransferData WorkedExample(
    const std::function<void(ECtBlock&, ECtTransfer&)>& edit = {}) {
  ECreditTransferData document = WorkedExampleHeader();
  ECtBlock block = WorkedExampleBlock();
  ECtTransfer transfer = WorkedExampleTransfer();
  if (edit) edit(block, transfer);
  block.Add(transfer);
  document.Add(block);
  return document;
}

// The bytes the serializer writes for document.
inline std::string WriteToMemory(ECreditTransferSerializerSEPA& serializer,
                                 const ECreditTransferData& document) {
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return std::string(stream.Content());
}

inline std::string WriteToMemory(const ECreditTransferData& document) {
  ECreditTransferSerializerSEPA serializer;
  return WriteToMemory(serializer, document);
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SERIALIZERS_SEPA_CREDIT_TRANSFER_SEPA_DOCUMENTS_H_
