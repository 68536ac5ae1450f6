// Status reports for the tests: the fixture files of tests/data/status (valid
// against the pain.002 schemas) and small reports made of pieces, for the
// cases a table lists.
#ifndef ORVSEPA_TESTS_SERIALIZERS_SEPA_STATUS_REPORT_FIXTURES_H_
#define ORVSEPA_TESTS_SERIALIZERS_SEPA_STATUS_REPORT_FIXTURES_H_

#include <string>
#include <string_view>

#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/sepa/payment_status_report.h"

namespace orvsepa::test {

inline constexpr std::string_view kPain002V03 =
    "urn:iso:std:iso:20022:tech:xsd:pain.002.001.03";
inline constexpr std::string_view kPain002V10 =
    "urn:iso:std:iso:20022:tech:xsd:pain.002.001.10";

// The path of a fixture of tests/data/status, by its name and version
// ("ct_accepted", "03").
inline std::string StatusFixture(std::string_view name,
                                 std::string_view version) {
  return std::string(ORVSEPA_TEST_DATA_DIR) + "/status/" + std::string(name) +
         ".pain.002.001." + std::string(version) + ".xml";
}

inline std::string StatusSchema(std::string_view version) {
  return std::string(ORVSEPA_TEST_DATA_DIR) + "/schemas/pain.002.001." +
         std::string(version) + ".xsd";
}

// A report of the given original group content (the OrgnlGrpInfAndSts
// children) and blocks (OrgnlPmtInfAndSts elements).
inline std::string StatusReportXml(
    std::string_view group, std::string_view blocks = "",
    std::string_view namespace_uri = kPain002V03) {
  return "<?xml version=\"1.0\"?><Document xmlns=\"" +
         std::string(namespace_uri) +
         "\"><CstmrPmtStsRpt><GrpHdr><MsgId>STS-1</MsgId>"
         "<CreDtTm>2027-01-07T09:30:00</CreDtTm></GrpHdr>"
         "<OrgnlGrpInfAndSts>" +
         std::string(group) + "</OrgnlGrpInfAndSts>" + std::string(blocks) +
         "</CstmrPmtStsRpt></Document>";
}

// The original group of a report on the credit transfers "VIR-2027-0001".
inline std::string OriginalGroup(std::string_view status,
                                 std::string_view more = "") {
  return "<OrgnlMsgId>VIR-2027-0001</OrgnlMsgId>"
         "<OrgnlMsgNmId>pain.001.001.03</OrgnlMsgNmId>" +
         std::string(more) + "<GrpSts>" + std::string(status) + "</GrpSts>";
}

// Reads a report from bytes; false with the report's LastError() on a
// refusal.
inline bool ReadStatusReport(EPaymentStatusReport& report,
                             const std::string& bytes) {
  EInetMemoryIStream stream{std::string_view(bytes)};
  return report.Read(stream);
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SERIALIZERS_SEPA_STATUS_REPORT_FIXTURES_H_
