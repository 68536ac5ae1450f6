// Reading pain.001.001.03 messages: the XML tree alone, and the whole import
// into a credit transfer document.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/xml_reader.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"

namespace {

// A message of one block with transfers transfers, as other producers write
// it: indented, every party named, one remittance text each.
std::string Message(int64_t transfers) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">\n"
      " <CstmrCdtTrfInitn>\n"
      "  <GrpHdr><MsgId>MSG-0001</MsgId>"
      "<CreDtTm>2024-05-02T10:15:30.123+02:00</CreDtTm>"
      "<InitgPty><Nm>SOCIETE EXEMPLE</Nm></InitgPty></GrpHdr>\n"
      "  <PmtInf><PmtInfId>LOT-1</PmtInfId><PmtMtd>TRF</PmtMtd>"
      "<ReqdExctnDt>2024-05-03</ReqdExctnDt><Dbtr><Nm>SOCIETE EXEMPLE</Nm>"
      "</Dbtr><DbtrAcct><Id><IBAN>FR7630006000011234567890189</IBAN></Id>"
      "</DbtrAcct><DbtrAgt><FinInstnId><BIC>AGRIFRPP</BIC></FinInstnId>"
      "</DbtrAgt><ChrgBr>SLEV</ChrgBr>\n";
  const std::string transfer =
      "   <CdtTrfTxInf>\n"
      "    <PmtId><EndToEndId>FACTURE-2024-000123</EndToEndId></PmtId>\n"
      "    <Amt><InstdAmt Ccy=\"EUR\">1234.56</InstdAmt></Amt>\n"
      "    <CdtrAgt><FinInstnId><BIC>COBADEFF</BIC></FinInstnId></CdtrAgt>\n"
      "    <Cdtr><Nm>Soci\xC3\xA9t\xC3\xA9 "
      "G\xC3\xA9n\xC3\xA9rale</Nm><Id><OrgId>"
      "<Othr><Id>73282932000074</Id><SchmeNm><Prtry>SIRET</Prtry></SchmeNm>"
      "</Othr></OrgId></Id></Cdtr>\n"
      "    <CdtrAcct><Id><IBAN>DE89370400440532013000</IBAN></Id></CdtrAcct>\n"
      "    <RmtInf><Ustrd>Facture 12 du 3 mai</Ustrd></RmtInf>\n"
      "   </CdtTrfTxInf>\n";
  for (int64_t i = 0; i < transfers; ++i) xml += transfer;
  xml += "  </PmtInf>\n </CstmrCdtTrfInitn>\n</Document>\n";
  return xml;
}

void BM_CreditTransferSEPAImport(benchmark::State& state) {
  const std::string xml = Message(state.range(0));
  ECreditTransferSerializerSEPA serializer;
  for (auto _ : state) {
    EInetMemoryIStream stream(xml);
    ECreditTransferData document;
    benchmark::DoNotOptimize(serializer.Import(document, stream));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(
      static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_CreditTransferSEPAImport)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
