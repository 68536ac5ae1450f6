// Reading a pain.002 status report that rejects every transaction of a large
// credit transfer file, and matching it to that file's document.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/sepa/payment_status_match.h"
#include "orvsepa/serializers/sepa/payment_status_report.h"
#include "support/counters.h"
#include "support/documents.h"

namespace {

// A report naming each transaction of the document with its own rejection.
std::string RejectingReport(const ECreditTransferData& document) {
  // Takes the first block alone, so the document must hold at least one; the benchmark documents
  // hold exactly one. Identifiers are pasted into the XML unescaped, which works because "BENCH",
  // "LOT-1" and "FACT-00000000" contain no markup characters.
  const auto& block = document.Payment(0);
  std::string xml =
      "<?xml version=\"1.0\"?>\n<Document xmlns=\"urn:iso:std:iso:20022:tech:"
      "xsd:pain.002.001.03\"><CstmrPmtStsRpt><GrpHdr><MsgId>STS-1</MsgId>"
      "<CreDtTm>2027-01-07T09:30:00</CreDtTm></GrpHdr><OrgnlGrpInfAndSts>"
      "<OrgnlMsgId>" +
      document.MessageIdentification().ToUtf8() +
      "</OrgnlMsgId><OrgnlMsgNmId>pain.001.001.03</OrgnlMsgNmId>"
      "<GrpSts>PART</GrpSts></OrgnlGrpInfAndSts><OrgnlPmtInfAndSts>"
      "<OrgnlPmtInfId>" +
      block.PaymentInformationIdentification().ToUtf8() + "</OrgnlPmtInfId>\n";
  // The identifications differ, so each rejection points to a single transaction: with 1000
  // transfers they run from FACT-00000000 to FACT-00000999.
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    xml += "<TxInfAndSts><OrgnlEndToEndId>" +
           block.Transaction(i).EndToEndIdentification().ToUtf8() +
           "</OrgnlEndToEndId><TxSts>RJCT</TxSts><StsRsnInf><Rsn><Cd>AC04</Cd>"
           "</Rsn><AddtlInf>Compte clos</AddtlInf></StsRsnInf></TxInfAndSts>\n";
  }
  return xml + "</OrgnlPmtInfAndSts></CstmrPmtStsRpt></Document>\n";
}

void BM_StatusReportRead(benchmark::State& state) {
  // The document is a temporary, freed once the text is built, so the timed loop runs with the XML
  // alone.
  const std::string xml =
      RejectingReport(orvsepa::bench::CreditTransferDocument(state.range(0)));
  for (auto _ : state) {
    // Braces are needed here: with parentheses the line would declare a function taking a
    // parameter named xml. Stream and report are new in each iteration, so their construction and
    // destruction are timed too.
    EInetMemoryIStream stream{std::string_view(xml)};
    EPaymentStatusReport report;
    if (!report.Read(stream)) {
      state.SkipWithError(report.LastError().c_str());
      return;
    }
    benchmark::DoNotOptimize(report.PaymentInformationCount());
  }
  orvsepa::bench::ReportThroughput(state, "tx", state.range(0), xml.size());
}
BENCHMARK(BM_StatusReportRead)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

void BM_StatusReportMatch(benchmark::State& state) {
  const ECreditTransferData document =
      orvsepa::bench::CreditTransferDocument(state.range(0));
  const std::string xml = RejectingReport(document);
  EInetMemoryIStream stream{std::string_view(xml)};
  EPaymentStatusReport report;
  // Parsing happens once, ahead of the timed loop, so a refused report skips the benchmark before
  // any iteration.
  if (!report.Read(stream)) {
    state.SkipWithError(report.LastError().c_str());
    return;
  }
  for (auto _ : state) {
    // Built anew in each iteration, so the time covers the constructor, the count and the
    // destructor.
    const EPaymentStatusMatch match(report, document);
    benchmark::DoNotOptimize(
        match.Count(EPaymentStatusReport::OutcomeRejected));
  }
  // The byte rate is the size of the report matched per second, though the loop parses none of it.
  orvsepa::bench::ReportThroughput(state, "tx", state.range(0), xml.size());
}
BENCHMARK(BM_StatusReportMatch)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

}  // namespace
