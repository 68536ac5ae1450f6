// Writing a SEPA direct debit document: the whole writer, from the document
// model to the bytes, for one block of many debits.
#include <benchmark/benchmark.h>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"

namespace {

using EBlock = EDirectDebitData::CPaymentInformation;
using EDebit = EBlock::CDirectDebitTransactionInformation;

// Counts the bytes it receives and keeps none.
class CountingStream : public EInetOStream {
 public:
  CountingStream() : EInetOStream(EInetEncodedBuffer::EncodingUTF8) {}
  size_t bytes = 0;

 protected:
  void Write(const char*, size_t size) override { bytes += size; }
};

EDirectDebitData Document(long debits) {
  EDirectDebitData document("BENCH");
  document.InitiatingParty().SetName("SOCIETE EXEMPLE");
  EBlock block;
  block.SetPaymentInformationIdentification("LOT-1");
  block.SetCreditorName("SOCIETE EXEMPLE");
  block.SetCreditorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                           EBIC(Chaine("AGRIFRPP")));
  block.SetICS("FR12ZZZ123456");
  block.SetLocalInstrument(
      EBlock::CPaymentTypeInformation::LocalInstrumentCORE);
  EDebit debit;
  debit.SetEndToEndIdentification("FACTURE-2024-000123");
  debit.SetInstructedAmount(ECurrency(49.9), "EUR");
  debit.SetMandate("MANDAT-0042", BDate(12, 3, 2021));
  debit.SetDebtorName("Soci\xE9t\xE9 G\xE9n\xE9rale d'Entreprise & Fils");
  debit.SetDebtorAccount(EIBAN(Chaine("DE89370400440532013000")),
                         EBIC(Chaine("COBADEFF")));
  debit.SetUnstructuredRemittanceInformation("Abonnement de mai, r\xE9gl\xE9");
  for (long i = 0; i < debits; ++i) block.Add(debit);
  document.Add(block);
  return document;
}

void BM_DirectDebitSepaExport(benchmark::State& state) {
  const EDirectDebitData document = Document(state.range(0));
  EDirectDebitSerializerSEPA serializer;
  serializer.SetEndOfLine(state.range(1) != 0);
  size_t bytes = 0;
  for (auto _ : state) {
    CountingStream stream;
    serializer.Export(document, stream);
    bytes = stream.bytes;
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(BM_DirectDebitSepaExport)
    ->ArgsProduct({{100, 10000}, {0, 1}})
    ->ArgNames({"debits", "end_of_line"});

}  // namespace
