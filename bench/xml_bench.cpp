// The XML layer on SEPA-sized documents of many repeated blocks of about 25
// elements: writing (laid out, and compact through the filter), the compacting
// filter alone, and parsing into a tree. The writer's memory must not grow with
// the number of blocks; the reader keeps the whole tree, so its memory does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/platform/xml_doc.h"
#include "orvsepa/platform/xml_optimize_fostream.h"
#include "orvsepa/platform/xml_reader.h"
#include "support/counters.h"
#include "support/peak_memory.h"

namespace {

using orvsepa::bench::CountingStream;
using orvsepa::bench::PeakMemory;
using orvsepa::bench::ReportThroughput;

// One credit transfer transaction: 27 elements, as the SEPA writer produces.
void WriteBlock(EXMLGenElement& parent, int64_t i) {
  EXMLGenElement& tx = parent.Add("CdtTrfTxInf");
  EXMLGenElement& id = tx["PmtId"];
  id["InstrId"] <<= EVariant(static_cast<long>(i));
  id["EndToEndId"] <<= Chaine("FACTURE-2024-000123");
  EXMLGenElement& amount = tx["Amt"]["InstdAmt"];
  amount.SetAttrib("Ccy", "EUR");
  amount <<= Chaine("1234.56");
  tx["CdtrAgt"]["FinInstnId"]["BIC"] <<= Chaine("BNPAFRPPXXX");
  EXMLGenElement& creditor = tx["Cdtr"];
  creditor["Nm"] <<= Chaine("Soci\xE9t\xE9 G\xE9n\xE9rale d'Entreprise & Fils");
  EXMLGenElement& other = creditor["Id"]["OrgId"]["Othr"];
  other["Id"] <<= Chaine("12345678901234");
  other["SchmeNm"]["Prtry"] <<= Chaine("SIRET");
  tx["CdtrAcct"]["Id"]["IBAN"] <<= Chaine("FR7630004000031234567890143");
  tx["Purp"]["Cd"] <<= Chaine("SUPP");
  tx["RgltryRptg"]["Dtls"]["Cd"] <<= Chaine("150");
  tx["RmtInf"].Add("Ustrd") <<= Chaine(
      "Facture 12 du 3 mai, r\xE9gl\xE9"
      "e <en totalit\xE9>");
}

// A document of blocks blocks, laid out, or compact through the filter.
void WriteDocument(EInetOStream& stream, int64_t blocks, bool compact) {
  std::unique_ptr<EXMLOptimizeFOStream> filter;
  if (compact) filter = std::make_unique<EXMLOptimizeFOStream>(stream, 3);
  EInetOStream* target = compact ? filter.get() : &stream;
  EXMLDoc doc("Document", target, true);
  doc.SetAttrib("xmlns", "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");
  EXMLGenElement& payment = doc["CstmrCdtTrfInitn"].Add("PmtInf");
  for (int64_t i = 0; i < blocks; ++i) WriteBlock(payment, i);
}

std::string Document(int64_t blocks, bool compact) {
  EInetMemoryOStream stream;
  WriteDocument(stream, blocks, compact);
  return stream.Content();
}

void BM_XmlWrite(benchmark::State& state) {
  const int64_t blocks = state.range(0);
  const bool compact = state.range(1) != 0;
  size_t bytes = 0;
  const PeakMemory peak;
  for (auto _ : state) {
    CountingStream stream;
    WriteDocument(stream, blocks, compact);
    bytes = stream.bytes;
  }
  ReportThroughput(state, "blocks", blocks, bytes);
  peak.Report(state);
}
BENCHMARK(BM_XmlWrite)
    ->ArgsProduct({{1000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"blocks", "compact"})
    ->Unit(benchmark::kMillisecond);

// The filter alone on a laid-out document, sent in the writer's chunks.
void BM_XmlOptimizeFilter(benchmark::State& state) {
  const int64_t blocks = state.range(0);
  const std::string indented = Document(blocks, false);
  constexpr size_t kChunk = 64 * 1024;
  const PeakMemory peak;
  for (auto _ : state) {
    CountingStream stream;
    {
      EXMLOptimizeFOStream filter(stream, 3);
      const std::string_view text = indented;
      for (size_t at = 0; at < text.size(); at += kChunk) {
        filter.SendRaw(text.substr(at, kChunk));
      }
    }
    benchmark::DoNotOptimize(stream.bytes);
  }
  ReportThroughput(state, "blocks", blocks, indented.size());
  peak.Report(state);
}
BENCHMARK(BM_XmlOptimizeFilter)
    ->Arg(100000)
    ->ArgName("blocks")
    ->Unit(benchmark::kMillisecond);

// Parsing the laid-out document into a tree.
void BM_XmlRead(benchmark::State& state) {
  const int64_t blocks = state.range(0);
  const std::string xml = Document(blocks, false);
  const PeakMemory peak;
  for (auto _ : state) {
    EInetMemoryIStream stream(xml);
    EXMLReader reader;
    if (reader.Read(&stream) == nullptr) {
      state.SkipWithError("the document written is not read back");
      break;
    }
  }
  ReportThroughput(state, "blocks", blocks, xml.size());
  peak.Report(state);
}
BENCHMARK(BM_XmlRead)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("blocks")
    ->Unit(benchmark::kMillisecond);

// One long attribute value read from a stream a piece at a time: the time
// must grow with the length, not with its square.
void BM_XmlReadLongAttribute(benchmark::State& state) {
  const int64_t length = state.range(0);
  const std::string xml =
      "<a v=\"" + std::string(static_cast<size_t>(length), 'x') + "\"/>";
  for (auto _ : state) {
    EInetMemoryIStream stream(xml);
    EXMLReader reader;
    if (reader.Read(&stream) == nullptr) {
      state.SkipWithError("the long attribute is not read");
      break;
    }
  }
  state.SetComplexityN(length);
  ReportThroughput(state, "bytes", length, xml.size());
}
BENCHMARK(BM_XmlReadLongAttribute)
    ->RangeMultiplier(4)
    ->Range(256 << 10, 8 << 20)
    ->ArgName("bytes")
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
