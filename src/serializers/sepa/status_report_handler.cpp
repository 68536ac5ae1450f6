/*
 * Turns a payment status report, read as a stream of XML events, into an EPaymentStatusReport and
 * checks that it is complete and adds up. path_ holds the open elements of the message's
 * namespace: a start tag adds the object that the fields within will fill, Text gathers the
 * characters in text_, and the end tag stores the value by its owner and field path. An unexpected
 * root, a malformed value or one that is too long stops the parser with an error. Required
 * elements and totals are checked only after the whole stream has been parsed.
 */
#include "serializers/sepa/status_report_handler.h"

#include <cstring>
#include <limits>

#include "orvsepa/foundation/date.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/variant.h"
#include "orvsepa/platform/xml_reader.h"

namespace orvsepa::sepa {
namespace {

using EReport = EPaymentStatusReport;

// Serves only to tell another version of the message from an unrelated document, so that the
// refusal can name the version.
constexpr std::string_view kPain002Prefix =
    "urn:iso:std:iso:20022:tech:xsd:pain.002.";
constexpr std::string_view kRootElement = "Document";
constexpr std::string_view kMessageElement = "CstmrPmtStsRpt";

// The indexes of the path: Document/CstmrPmtStsRpt/<part>/...
constexpr size_t kPartIndex = 2;
// A transaction is itself a child of its payment part, so its fields lie one index deeper:
// Document 0, CstmrPmtStsRpt 1, OrgnlPmtInfAndSts 2, TxInfAndSts 3, the field 4.
constexpr size_t kPartFieldIndex = 3;
constexpr size_t kTransactionFieldIndex = 4;

// Strips the four characters that XML counts as white space. The result is a view into the
// caller's characters, so it must not be used after they change.
std::string_view TrimXmlSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The value of an attribute of the element's own namespace or of none.
std::string_view Attribute(const char** attributes, std::string_view local) {
  // Names and values alternate, and a null name ends the array. An absent attribute and an empty
  // one give the same empty view.
  for (const char** a = attributes; a[0] != nullptr; a += 2) {
    if (XmlEventParser::SplitName(a[0]).local == local) return a[1];
  }
  return {};
}

// An amount in an error text, with its cents: 0 too.
Chaine AmountText(const ECurrency& amount) {
  return amount == ECurrency() ? Chaine("0.00") : amount.ToText(2, 34, ".");
}

// Adds a count of at most fifteen digits to a total, which stops at the
// largest int64_t instead of overflowing: no count read reaches it, so a
// total that stopped there never agrees with one.
void AddCount(int64_t& total, int64_t count) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // Compares by subtraction because total + count could itself overflow; both must be zero or
  // more. With total 5 below the maximum and a count of 10, 10 > 5 holds and the total becomes the
  // maximum.
  total = count > kMax - total ? kMax : total + count;
}

Chaine PaymentPlace(const Chaine& payment_id) {
  return Chaine::Format("du bloc \"%s\"", payment_id.c_str());
}

}  // namespace

StatusReportHandler::StatusReportHandler(EPaymentStatusReport& report)
    : report_(report),
      parser_(*this, EInetEncodedBuffer::EncodingNone, EXMLReader::kMaxDepth) {}

StatusReportHandler::~StatusReportHandler() = default;

// On false, error_ holds the parser's error or that of the check that failed. The report is filled
// while the stream is read and not cleared afterwards, so its content counts only when this
// returns true.
bool StatusReportHandler::Read(EInetIStream& stream) {
  if (!parser_.ReadStream(stream)) {
    error_ = parser_.Error();
    return false;
  }
  // The && keeps the first error: CheckTotals doesn't run, and can't replace error_, when an
  // element is missing.
  return CheckComplete() && CheckTotals();
}

void StatusReportHandler::StartElement(const XmlName& name,
                                       const char** attributes) {
  // Cleared at each start and end tag, so text_ holds only the characters since the last tag, and
  // the white space between elements doesn't add up towards kMaxValueBytes.
  text_.clear();
  if (path_.empty()) {
    StartRoot(name);
    return;
  }
  // An element of another namespace hides all that is within it, even elements of the message's
  // own namespace. foreign_depth_ counts the open ones, so that EndElement knows when the skipped
  // branch ends; they never enter path_.
  if (foreign_depth_ > 0 || name.uri != namespace_) {
    ++foreign_depth_;
    return;
  }
  path_.emplace_back(name.local);
  if (path_.size() == kPartIndex && path_[1] != kMessageElement) {
    parser_.Stop(
        "Le fichier n'est pas un compte rendu de statut de paiement : "
        "l'\xE9l\xE9ment CstmrPmtStsRpt est attendu sous Document");
    return;
  }
  StartField(Locate(), attributes);
}

// Fixes the namespace that the elements below must have, and with it the version. For a root
// namespace ending in ":pain.002.001.12", the prefix matches but neither version does, and the
// text after the last colon, pain.002.001.12, goes into the error. A namespace without the prefix
// is refused as another kind of file.
void StatusReportHandler::StartRoot(const XmlName& name) {
  path_.emplace_back(name.local);
  namespace_.assign(name.uri);
  if (name.uri == kPain002V03Namespace) {
    report_.version_ = EReport::MessageVersion2009;
  } else if (name.uri == kPain002V10Namespace) {
    report_.version_ = EReport::MessageVersion2019;
  } else if (name.uri.substr(0, kPain002Prefix.size()) == kPain002Prefix &&
             name.uri.size() > kPain002Prefix.size()) {
    const std::string version(name.uri.substr(name.uri.rfind(':') + 1));
    parser_.Stop(Chaine::Format(
        "La version %s du compte rendu de statut de paiement n'est pas lue "
        "(pain.002.001.03 et pain.002.001.10 le sont)",
        XmlText(version).c_str()));
    return;
  } else {
    parser_.Stop(
        "Le fichier n'est pas un compte rendu de statut de paiement "
        "(pain.002)");
    return;
  }
  if (name.local != kRootElement) {
    parser_.Stop(
        "Le fichier n'est pas un compte rendu de statut de paiement : "
        "l'\xE9l\xE9ment racine doit \xEAtre Document");
  }
}

// Derives from path_ alone who owns the open element and at which index the owner's fields begin.
// A path ending in OrgnlPmtInfAndSts/PmtInfSts gives kPayment and 3, one ending in
// TxInfAndSts/TxSts gives kTransaction and 4. TxInfAndSts itself already belongs to the
// transaction. An unknown part leaves the owner at its default.
StatusReportHandler::Place StatusReportHandler::Locate() const {
  Place place;
  if (path_.size() <= kPartIndex) return place;
  const std::string& part = path_[kPartIndex];
  place.field = kPartFieldIndex;
  if (part == "GrpHdr") {
    place.owner = Owner::kHeader;
  } else if (part == "OrgnlGrpInfAndSts") {
    place.owner = Owner::kGroup;
  } else if (part == "OrgnlPmtInfAndSts") {
    place.owner = Owner::kPayment;
    if (path_.size() > kPartFieldIndex &&
        path_[kPartFieldIndex] == "TxInfAndSts") {
      place.owner = Owner::kTransaction;
      place.field = kTransactionFieldIndex;
    }
  }
  return place;
}

// Joins the names from first on with slashes: with first 4, a path ending in
// TxInfAndSts/StsRsnInf/Rsn/Cd gives "StsRsnInf/Rsn/Cd".
std::string StatusReportHandler::FieldPath(size_t first) const {
  std::string field;
  for (size_t i = first; i < path_.size(); ++i) {
    if (!field.empty()) field += '/';
    field += path_[i];
  }
  return field;
}

// Needs at least one payment, as back() on an empty vector is undefined. StartField adds it when
// OrgnlPmtInfAndSts opens, before a field within can ask for it.
EReport::CPaymentInformationStatus& StatusReportHandler::CurrentPayment() {
  return report_.payments_.back();
}

// Needs a transaction in the last payment, which StartField adds when TxInfAndSts opens. The
// reference must not be kept from one event to the next, since adding an element may move the
// others.
EReport::CTransactionStatus& StatusReportHandler::CurrentTransaction() {
  return report_.payments_.back().transactions_.back();
}

void StatusReportHandler::StartField(const Place& place,
                                     const char** attributes) {
  // The element that starts a part, a transaction, a reason or a count per
  // status adds it; the fields within fill the last one added.
  const size_t depth = path_.size();
  if (depth == kPartIndex + 1) {
    if (place.owner == Owner::kHeader) has_header_ = true;
    if (place.owner == Owner::kGroup) has_group_ = true;
    if (place.owner == Owner::kPayment) {
      // Both vectors grow together, because CheckTotals reads a payment and its tally with the
      // same index.
      report_.payments_.emplace_back();
      payment_tallies_.emplace_back();
    }
    return;
  }
  if (place.owner == Owner::kTransaction && depth == kTransactionFieldIndex) {
    CurrentPayment().transactions_.emplace_back();
    return;
  }
  // What is not a direct field of its owner ends here. Only the currency of an amount is kept: it
  // stands in an attribute that the end tag no longer has, so currency_ carries it to
  // EndTransactionField. The Amt around an InstdAmt sets it too, and the inner element then
  // replaces it.
  if (depth != place.field + 1) {
    if (path_.back() == "InstdAmt" || path_.back() == "Amt") {
      currency_ = XmlText(Attribute(attributes, "Ccy"));
    }
    return;
  }
  const std::string& field = path_.back();
  if (field == "StsRsnInf") {
    switch (place.owner) {
      case Owner::kGroup:
        report_.group_reasons_.emplace_back();
        break;
      case Owner::kPayment:
        CurrentPayment().reasons_.emplace_back();
        break;
      case Owner::kTransaction:
        CurrentTransaction().reasons_.emplace_back();
        break;
      default:
        break;
    }
  } else if (field == "NbOfTxsPerSts") {
    // A fresh entry for each status; otherwise a status without a sum would take over that of the
    // status before it.
    entry_ = TallyEntry();
  }
}

void StatusReportHandler::EndElement() {
  if (foreign_depth_ > 0) {
    --foreign_depth_;
    text_.clear();
    return;
  }
  if (path_.empty()) return;
  const Place place = Locate();
  // Runs before the pop, so that the field path still ends in the element being closed. When the
  // size equals the field index, the owner itself is closing and there is no value to store.
  if (place.owner != Owner::kNone && path_.size() > place.field) {
    EndField(place, FieldPath(place.field));
  }
  path_.pop_back();
  text_.clear();
}

void StatusReportHandler::Text(std::string_view piece) {
  if (foreign_depth_ > 0) return;
  // A value may arrive in several pieces. text_ never grows beyond kMaxValueBytes, so this
  // subtraction can't wrap below zero.
  if (piece.size() > kMaxValueBytes - text_.size()) {
    parser_.Stop(Chaine::Format(
        "Le compte rendu de statut contient une valeur de plus de %zu octets",
        kMaxValueBytes));
    return;
  }
  text_.append(piece);
}

void StatusReportHandler::EndField(const Place& place,
                                   const std::string& field) {
  switch (place.owner) {
    case Owner::kHeader:
      EndHeaderField(field);
      break;
    case Owner::kGroup:
      EndGroupField(field);
      break;
    case Owner::kPayment:
      EndPaymentField(field);
      break;
    case Owner::kTransaction:
      EndTransactionField(field);
      break;
    case Owner::kNone:
      break;
  }
}

// The results dropped here and in the methods below lose no error: a value that can't be read has
// already stopped the parser through Refuse.
void StatusReportHandler::EndHeaderField(const std::string& field) {
  if (field == "MsgId") {
    report_.message_id_ = Value();
  } else if (field == "CreDtTm") {
    (void)ReadDateTime(report_.creation_);
  }
}

// Reasons are tried before the counts per status, and a field that neither knows is passed over,
// so elements of the schema that are not kept cause no error.
void StatusReportHandler::EndGroupField(const std::string& field) {
  if (field == "OrgnlMsgId") {
    report_.original_message_id_ = Value();
  } else if (field == "OrgnlMsgNmId") {
    report_.original_message_name_ = Value();
  } else if (field == "OrgnlCreDtTm") {
    (void)ReadDateTime(report_.original_creation_);
  } else if (field == "OrgnlNbOfTxs") {
    report_.has_count_ = ReadCount(report_.count_);
  } else if (field == "OrgnlCtrlSum") {
    report_.has_control_sum_ = ReadAmount(report_.control_sum_);
  } else if (field == "GrpSts") {
    report_.group_status_ = Value();
  } else if (!EndReasonField(report_.group_reasons_, field)) {
    (void)EndTallyField(group_tally_, field);
  }
}

void StatusReportHandler::EndPaymentField(const std::string& field) {
  EReport::CPaymentInformationStatus& payment = CurrentPayment();
  if (field == "OrgnlPmtInfId") {
    payment.payment_id_ = Value();
  } else if (field == "OrgnlNbOfTxs") {
    payment.has_count_ = ReadCount(payment.count_);
  } else if (field == "OrgnlCtrlSum") {
    payment.has_control_sum_ = ReadAmount(payment.control_sum_);
  } else if (field == "PmtInfSts") {
    payment.status_ = Value();
  } else if (!EndReasonField(payment.reasons_, field)) {
    (void)EndTallyField(payment_tallies_.back(), field);
  }
}

// In the 2019 version ReqdExctnDt only wraps a Dt or a DtTm. Its own end tag comes with an empty
// text_, which ReadDate would refuse, so the bare field is read as a date only for the 2009
// version. Of a DtTm just the day is kept.
void StatusReportHandler::EndTransactionField(const std::string& field) {
  EReport::CTransactionStatus& transaction = CurrentTransaction();
  if (field == "StsId") {
    transaction.status_id_ = Value();
  } else if (field == "OrgnlInstrId") {
    transaction.instruction_id_ = Value();
  } else if (field == "OrgnlEndToEndId") {
    transaction.end_to_end_id_ = Value();
  } else if (field == "OrgnlUETR") {
    transaction.uetr_ = Value();
  } else if (field == "TxSts") {
    transaction.status_ = Value();
  } else if (field == "OrgnlTxRef/Amt/InstdAmt" ||
             field == "OrgnlTxRef/Amt/EqvtAmt/Amt") {
    transaction.has_amount_ = ReadAmount(transaction.amount_);
    transaction.currency_ = currency_;
  } else if ((field == "OrgnlTxRef/ReqdExctnDt" &&
              report_.version_ == EReport::MessageVersion2009) ||
             field == "OrgnlTxRef/ReqdExctnDt/Dt" ||
             field == "OrgnlTxRef/ReqdColltnDt") {
    (void)ReadDate(transaction.requested_date_);
  } else if (field == "OrgnlTxRef/ReqdExctnDt/DtTm") {
    ETimeStamp date_time;
    if (ReadDateTime(date_time)) {
      transaction.requested_date_ = date_time.LocalDate();
    }
  } else {
    (void)EndReasonField(transaction.reasons_, field);
  }
}

bool StatusReportHandler::EndReasonField(
    std::vector<EReport::CStatusReason>& reasons, const std::string& field) {
  // The prefix "StsRsnInf/" has ten characters, so a longer name that merely begins with StsRsnInf
  // is not taken for a reason. From here on the answer is true even for a field that isn't stored,
  // which keeps the caller from trying it as a tally.
  if (field != "StsRsnInf" && field.compare(0, 10, "StsRsnInf/") != 0) {
    return false;
  }
  if (reasons.empty()) return true;
  EReport::CStatusReason& reason = reasons.back();
  if (field == "StsRsnInf/Rsn/Cd") {
    reason.code_ = Value();
  } else if (field == "StsRsnInf/Rsn/Prtry") {
    reason.proprietary_ = Value();
  } else if (field == "StsRsnInf/Orgtr/Nm") {
    reason.originator_name_ = Value();
  } else if (field == "StsRsnInf/AddtlInf") {
    // This element may repeat within a reason; each one adds its own entry.
    reason.additional_information_.push_back(Value());
  }
  return true;
}

bool StatusReportHandler::EndTallyField(Tally& tally,
                                        const std::string& field) {
  if (field == "NbOfTxsPerSts/DtldNbOfTxs") {
    (void)ReadCount(entry_.count);
  } else if (field == "NbOfTxsPerSts/DtldCtrlSum") {
    entry_.has_sum = ReadAmount(entry_.sum);
  } else if (field == "NbOfTxsPerSts") {
    // The entry joins the tally only when its element closes, after its count and sum have been
    // read as children. One entry without a sum turns all_sums false for good, and CheckTally then
    // leaves the sums out, as they would cover only some of the statuses.
    tally.any = true;
    AddCount(tally.count, entry_.count);
    tally.all_sums = tally.all_sums && entry_.has_sum;
    if (entry_.has_sum) tally.sum += entry_.sum;
  } else {
    return false;
  }
  return true;
}

Chaine StatusReportHandler::Value() const { return XmlText(text_); }

// Names the element through path_.back(), so it must be called before EndElement pops the path.
// The argument completes the French sentence.
void StatusReportHandler::Refuse(const char* what) {
  parser_.Stop(Chaine::Format("L'\xE9l\xE9ment %s ne contient pas %s",
                              path_.back().c_str(), what));
}

bool StatusReportHandler::ReadCount(int64_t& out) {
  // Max15NumericText: one to fifteen digits, which int64_t holds, and sums
  // of them too.
  const std::string_view text = TrimXmlSpace(text_);
  if (text.empty() || text.size() > 15 ||
      text.find_first_not_of("0123456789") != std::string_view::npos) {
    Refuse("un nombre de transactions valide");
    return false;
  }
  // Written only once the text has passed, so a refused value leaves out as it was. "120" builds
  // up as 1, 12, 120.
  out = 0;
  for (char digit : text) out = out * 10 + (digit - '0');
  return true;
}

bool StatusReportHandler::ReadAmount(ECurrency& out) {
  // XML Schema collapses the white space around a decimal.
  if (!ECurrency::Parse(Chaine(TrimXmlSpace(text_)), out)) {
    Refuse("un montant valide");
    return false;
  }
  return true;
}

// Takes ten characters once trimmed: 2024-03-15 fits, while 2024-03-15+01:00 has sixteen and is
// refused, although only a time zone follows the day.
bool StatusReportHandler::ReadDate(BDate& out) {
  const std::string_view text = TrimXmlSpace(text_);
  const BDate date = EVariant(Chaine(text)).AsDate();
  // A date alone: what follows the day would make it a date-time.
  if (!date.IsValid() || text.size() != 10) {
    Refuse("une date valide");
    return false;
  }
  out = date;
  return true;
}

bool StatusReportHandler::ReadDateTime(ETimeStamp& out) {
  const ETimeStamp date_time = EVariant(Value()).AsTimeStamp();
  if (!date_time.IsSet()) {
    Refuse("une date et heure valide");
    return false;
  }
  out = date_time;
  return true;
}

// Names the first missing element only, in the order of the tests. An identification that is
// present but empty counts as missing, since its value is what is tested. Statuses, counts and
// sums are not required.
bool StatusReportHandler::CheckComplete() {
  const char* missing = nullptr;
  if (!has_header_) {
    missing = "GrpHdr";
  } else if (report_.message_id_.IsEmpty()) {
    missing = "GrpHdr/MsgId";
  } else if (!report_.creation_.IsSet()) {
    missing = "GrpHdr/CreDtTm";
  } else if (!has_group_) {
    missing = "OrgnlGrpInfAndSts";
  } else if (report_.original_message_id_.IsEmpty()) {
    missing = "OrgnlGrpInfAndSts/OrgnlMsgId";
  } else if (report_.original_message_name_.IsEmpty()) {
    missing = "OrgnlGrpInfAndSts/OrgnlMsgNmId";
  }
  for (const auto& payment : report_.payments_) {
    if (missing == nullptr && payment.payment_id_.IsEmpty()) {
      missing = "OrgnlPmtInfAndSts/OrgnlPmtInfId";
    }
  }
  if (missing == nullptr) return true;
  error_ = Chaine::Format(
      "Le compte rendu de statut de paiement ne contient pas l'\xE9l\xE9ment "
      "%s",
      missing);
  return false;
}

// Compares the counts and sums per status with those the level states. A level without counts per
// status passes, and a count or sum that isn't stated is not compared. With 3 accepted and 2
// rejected against a stated count of 6, 5 differs from 6 and the report is refused. The last
// argument ends the message with the place.
bool StatusReportHandler::CheckTally(const Tally& tally, bool has_count,
                                     int64_t count, bool has_sum,
                                     const ECurrency& sum,
                                     const Chaine& where) {
  if (!tally.any) return true;
  if (has_count && tally.count != count) {
    error_ = Chaine::Format(
        "Les nombres de transactions par statut (%lld) ne font pas le nombre "
        "de transactions d'origine (%lld) %s",
        static_cast<long long>(tally.count), static_cast<long long>(count),
        where.c_str());
    return false;
  }
  if (has_sum && tally.all_sums && tally.sum != sum) {
    error_ = Chaine::Format(
        "Les montants par statut (%s) ne font pas le montant de contr\xF4le "
        "d'origine (%s) %s",
        AmountText(tally.sum).c_str(), AmountText(sum).c_str(), where.c_str());
    return false;
  }
  return true;
}

bool StatusReportHandler::CheckTotals() {
  // A report names the transactions it has something to say about, not
  // necessarily all of them: a level may list fewer transactions than it
  // counts, never more, and its counts per status cover all of them.
  if (!CheckTally(group_tally_, report_.has_count_, report_.count_,
                  report_.has_control_sum_, report_.control_sum_,
                  "du groupe")) {
    return false;
  }
  // Blocks that state no count are left out, so this total may fall short of the real one and can
  // only be tested for being too large. Blocks of 4 and 3 give 7: a group count of 6 is refused,
  // one of 10 passes.
  int64_t block_count = 0;
  for (size_t i = 0; i < report_.payments_.size(); ++i) {
    const auto& payment = report_.payments_[i];
    const Chaine where = PaymentPlace(payment.payment_id_);
    if (!CheckTally(payment_tallies_[i], payment.has_count_, payment.count_,
                    payment.has_control_sum_, payment.control_sum_, where)) {
      return false;
    }
    if (payment.has_count_ &&
        static_cast<int64_t>(payment.transactions_.size()) > payment.count_) {
      error_ = Chaine::Format(
          "Le compte rendu cite %zu transactions %s, qui n'en compte que %lld",
          payment.transactions_.size(), where.c_str(),
          static_cast<long long>(payment.count_));
      return false;
    }
    if (payment.has_count_) AddCount(block_count, payment.count_);
  }
  if (report_.has_count_ && block_count > report_.count_) {
    error_ = Chaine::Format(
        "Les blocs du compte rendu comptent %lld transactions, le groupe "
        "n'en compte que %lld",
        static_cast<long long>(block_count),
        static_cast<long long>(report_.count_));
    return false;
  }
  return true;
}

}  // namespace orvsepa::sepa
