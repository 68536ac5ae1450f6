// Writing SEPA-sized XML documents: throughput of the writer, with and without the compacting
// filter, and the heap it holds while writing (which must not grow with the document).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>

#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/platform/xml_doc.h"
#include "orvsepa/platform/xml_optimize_fostream.h"

namespace {

// Counts the bytes it receives and samples the heap in use at each chunk.
class CountingStream : public EInetOStream {
 public:
  CountingStream() : EInetOStream(EInetEncodedBuffer::EncodingUTF8) {}
  size_t bytes = 0;
  // An absolute figure for the whole process, not a growth; WriteDocument subtracts its own
  // baseline.
  size_t peak_heap = 0;

 protected:
  void Write(const char*, size_t size) override {
    bytes += size;
    // Sampled only when a chunk arrives, so memory taken and released between two chunks goes
    // unseen. The call runs inside the timed loop, and its cost is part of the measured time.
    peak_heap = std::max(peak_heap, mallinfo2().uordblks);
  }
};

// One credit transfer transaction: about 25 elements, as the SEPA writer produces.
void WriteTransaction(EXMLGenElement& block, long i) {
  EXMLGenElement& tx = block.Add("CdtTrfTxInf");
  EXMLGenElement& id = tx["PmtId"];
  // The only value that varies between transactions, so documents of equal count have equal
  // content.
  id["InstrId"] <<= EVariant(i);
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
  EXMLGenElement& remittance = tx["RmtInf"];
  // The literal is split because a hex escape takes every hex digit that follows: unsplit, \xE9e
  // would be read as one escape too large for a char.
  remittance.Add("Ustrd") <<= Chaine("Facture 12 du 3 mai, r\xE9gl\xE9" "e <en totalit\xE9>");
}

void WriteDocument(benchmark::State& state, bool compact) {
  const long transactions = state.range(0);
  size_t bytes = 0;
  size_t heap_growth = 0;
  for (auto _ : state) {
    CountingStream stream;
    const size_t heap_before = mallinfo2().uordblks;
    {
      // Declared before doc and so destroyed after it: the filter is still alive while doc is
      // destroyed, and both are gone before the stream's totals are read.
      std::unique_ptr<EXMLOptimizeFOStream> filter;
      if (compact) filter = std::make_unique<EXMLOptimizeFOStream>(stream, 3);
      // The cast gives both branches a common type, as neither derived pointer converts to the
      // other.
      EXMLDoc doc("Document", compact ? filter.get() : static_cast<EInetOStream*>(&stream),
                  true);
      doc.SetAttrib("xmlns", "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");
      EXMLGenElement& block = doc["CstmrCdtTrfInitn"].Add("PmtInf");
      for (long i = 0; i < transactions; ++i) WriteTransaction(block, i);
    }
    bytes = stream.bytes;
    // The sizes are unsigned: with no chunk received the peak stays 0, and a bare subtraction
    // would wrap to a huge value.
    heap_growth = stream.peak_heap > heap_before ? stream.peak_heap - heap_before : 0;
  }
  state.SetItemsProcessed(state.iterations() * transactions);
  // Multiplies the last iteration's size, which holds because each iteration writes the same
  // content.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["doc_bytes"] = static_cast<double>(bytes);
  state.counters["heap_growth_bytes"] = static_cast<double>(heap_growth);
}

void BM_XmlWriterIndented(benchmark::State& state) { WriteDocument(state, false); }
BENCHMARK(BM_XmlWriterIndented)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_XmlWriterCompact(benchmark::State& state) { WriteDocument(state, true); }
BENCHMARK(BM_XmlWriterCompact)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
