// Whole-process runs of what a host does with a payment file, so that time
// and peak memory can be measured from outside the process (with
// /usr/bin/time -v, hyperfine...), beside other tools run the same way:
//
//   orvsepa_bench_runs write sepa|sepa-plain|sepa-dd|cfonb N FILE  build,
//   check, write orvsepa_bench_runs read sepa|sepa-dd|cfonb FILE      read into
//   a document orvsepa_bench_runs hold sepa|sepa-plain|sepa-dd N         build
//   and keep
//
// The documents are the benchmarks' (support/documents.h); "sepa-plain" is
// the plain shape of transfer, without the creditor's SIRET and bank name.
// "hold" prints the growth of resident memory while the document is built, per
// transaction.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "support/documents.h"

namespace {

int Usage() {
  std::fputs(
      "usage: orvsepa_bench_runs write sepa|sepa-plain|sepa-dd|cfonb N FILE\n"
      "       orvsepa_bench_runs read sepa|sepa-dd|cfonb FILE\n"
      "       orvsepa_bench_runs hold sepa|sepa-plain|sepa-dd N\n",
      stderr);
  return 2;
}

// The resident size of the process, in bytes, from /proc/self/statm.
int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

template <typename Serializer, typename Document>
int Write(const Document& document, const char* file) {
  Serializer serializer;
  EBankingDataValidationMessageCollection findings;
  if (!serializer.CanExport(
          document, findings,
          EBankingDataValidationMessageCollection::QualityNormal)) {
    std::fputs("refused by the check\n", stderr);
    return 1;
  }
  if (!serializer.Export(document, Chaine(file))) {
    std::fputs("not written\n", stderr);
    return 1;
  }
  return 0;
}

template <typename Serializer, typename Document>
int Read(const char* file) {
  Serializer serializer;
  Document document;
  if (!serializer.Import(document, Chaine(file))) {
    std::fputs("not read\n", stderr);
    return 1;
  }
  std::printf("%u blocks\n", document.PaymentsCount());
  return 0;
}

template <typename Build>
int Hold(Build build, int64_t transactions) {
  const int64_t before = ResidentBytes();
  const auto document = build(transactions);
  const int64_t after = ResidentBytes();
  std::printf(
      "%lld transactions: %.0f bytes each\n",
      static_cast<long long>(transactions),
      static_cast<double>(after - before) / static_cast<double>(transactions));
  return document.PaymentsCount() == 1 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using orvsepa::bench::CreditTransferDocument;
  using orvsepa::bench::DirectDebitDocument;
  using orvsepa::bench::PlainCreditTransferDocument;
  if (argc < 4) return Usage();
  const std::string_view command = argv[1], format = argv[2];
  if (command == "write" && argc == 5) {
    const int64_t n = std::atoll(argv[3]);
    if (format == "sepa")
      return Write<ECreditTransferSerializerSEPA>(CreditTransferDocument(n),
                                                  argv[4]);
    if (format == "sepa-plain")
      return Write<ECreditTransferSerializerSEPA>(
          PlainCreditTransferDocument(n), argv[4]);
    if (format == "sepa-dd")
      return Write<EDirectDebitSerializerSEPA>(DirectDebitDocument(n), argv[4]);
    if (format == "cfonb")
      return Write<ECreditTransferSerializerCFONB>(CreditTransferDocument(n),
                                                   argv[4]);
  } else if (command == "read" && argc == 4) {
    if (format == "sepa")
      return Read<ECreditTransferSerializerSEPA, ECreditTransferData>(argv[3]);
    if (format == "sepa-dd")
      return Read<EDirectDebitSerializerSEPA, EDirectDebitData>(argv[3]);
    if (format == "cfonb")
      return Read<ECreditTransferSerializerCFONB, ECreditTransferData>(argv[3]);
  } else if (command == "hold" && argc == 4) {
    const int64_t n = std::atoll(argv[3]);
    if (format == "sepa") return Hold(CreditTransferDocument, n);
    if (format == "sepa-plain") return Hold(PlainCreditTransferDocument, n);
    if (format == "sepa-dd") return Hold(DirectDebitDocument, n);
  }
  return Usage();
}
