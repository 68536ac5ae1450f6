// The streaming reader of pain.002 customer payment status reports: the
// handler of the XML events that fills an EPaymentStatusReport as the
// elements go by, without building a tree.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_STATUS_REPORT_HANDLER_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_STATUS_REPORT_HANDLER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/serializers/sepa/payment_status_report.h"
#include "platform/xml_event_parser.h"

namespace orvsepa::sepa {

// The namespaces of the versions read.
inline constexpr std::string_view kPain002V03Namespace =
    "urn:iso:std:iso:20022:tech:xsd:pain.002.001.03";
inline constexpr std::string_view kPain002V10Namespace =
    "urn:iso:std:iso:20022:tech:xsd:pain.002.001.10";

// Reads one report into an emptied EPaymentStatusReport. Elements are
// matched by local name in the namespace of the root; elements of another
// namespace are skipped with what they hold, as are elements not read here.
// Once the document is read, the required elements and the totals are
// checked. On a fault Read() returns false and Error() says why.
class StatusReportHandler : private XmlEventHandler {
 public:
  // Longest text of one element accepted: far above the 140 characters of the
  // longest value read, far below what would strain memory.
  static constexpr size_t kMaxValueBytes = 4096;

  explicit StatusReportHandler(EPaymentStatusReport& report);
  StatusReportHandler(const StatusReportHandler&) = delete;
  StatusReportHandler& operator=(const StatusReportHandler&) = delete;
  ~StatusReportHandler() override;

  // Parses the stream to its end and checks what it held. Stream failures
  // pass as EInetException.
  [[nodiscard]] bool Read(EInetIStream& stream);
  const Chaine& Error() const { return error_; }

 private:
  // Where an element sits: the part of the report that owns it, and the
  // first index of the path that names a field of that part.
  enum class Owner { kNone, kHeader, kGroup, kPayment, kTransaction };
  struct Place {
    Owner owner = Owner::kNone;
    size_t field = 0;
  };
  // The counts of NbOfTxsPerSts at one level.
  struct Tally {
    bool any = false;
    int64_t count = 0;
    bool all_sums = true;  // every entry gives its control sum
    ECurrency sum;
  };
  // The entry of NbOfTxsPerSts being read.
  struct TallyEntry {
    int64_t count = 0;
    bool has_sum = false;
    ECurrency sum;
  };

  void StartElement(const XmlName& name, const char** attributes) override;
  void EndElement() override;
  void Text(std::string_view piece) override;

  void StartRoot(const XmlName& name);
  void StartField(const Place& place, const char** attributes);
  void EndField(const Place& place, const std::string& field);
  void EndHeaderField(const std::string& field);
  void EndGroupField(const std::string& field);
  void EndPaymentField(const std::string& field);
  void EndTransactionField(const std::string& field);
  // A field of StsRsnInf or NbOfTxsPerSts; false when field is neither.
  bool EndReasonField(std::vector<EPaymentStatusReport::CStatusReason>& reasons,
                      const std::string& field);
  bool EndTallyField(Tally& tally, const std::string& field);

  Place Locate() const;
  // The path of the open element from index first, joined with "/".
  std::string FieldPath(size_t first) const;
  EPaymentStatusReport::CPaymentInformationStatus& CurrentPayment();
  EPaymentStatusReport::CTransactionStatus& CurrentTransaction();

  // The text of the element ending, read as a value; each stops the parser
  // with the reason when the text is not one.
  Chaine Value() const;
  bool ReadCount(int64_t& out);
  bool ReadAmount(ECurrency& out);
  bool ReadDate(BDate& out);
  bool ReadDateTime(ETimeStamp& out);
  void Refuse(const char* what);

  // The checks once the whole document is read.
  [[nodiscard]] bool CheckComplete();
  [[nodiscard]] bool CheckTotals();
  [[nodiscard]] bool CheckTally(const Tally& tally, bool has_count,
                                int64_t count, bool has_sum,
                                const ECurrency& sum, const Chaine& where);

  EPaymentStatusReport& report_;
  XmlEventParser parser_;
  std::string namespace_;  // the root's
  // Local names of the open elements of the report's namespace, root first.
  std::vector<std::string> path_;
  // The depth inside an element of another namespace, 0 outside.
  unsigned int foreign_depth_ = 0;
  std::string text_;  // UTF-8, of the innermost open element
  Chaine currency_;   // the Ccy of the amount being read
  bool has_header_ = false;
  bool has_group_ = false;
  Tally group_tally_;
  std::vector<Tally> payment_tallies_;
  TallyEntry entry_;
  Chaine error_;
};

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_STATUS_REPORT_HANDLER_H_
