// The streaming reading of a SEPA payment message: the document is built from
// the parser's events, one transaction at a time, without the element tree
// of the whole file.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_STREAM_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_STREAM_H_

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/inet_istream.h"
#include "orvsepa/platform/xml_element.h"
#include "orvsepa/platform/xml_reader.h"
#include "platform/xml_event_parser.h"
#include "platform/xml_tree_assembler.h"
#include "serializers/sepa/sepa_reader_first_refusal.h"
#include "serializers/sepa/sepa_reader_header.h"
#include "serializers/sepa/sepa_reader_message.h"
#include "serializers/sepa/sepa_reader_refusal.h"

namespace orvsepa::sepa {

// Reads a message of Kind's (the steps of ReadBlock, and Document,
// kInitiation, kMessageKind and Namespaces()) from the parser's events, with
// the same checks, values and refusals as ReadStagedInitiation on the tree.
//
// The structure (Document, the initiation, GrpHdr, PmtInf) is followed by
// events. Each transaction element is built alone as a small tree (a
// fragment), read by the kind's step, then dropped, its elements reused for
// the next; so are the elements of a block other than its transactions, kept
// until the block ends, and the group header. A fragment holds one element of
// the message with its descendants, never a sibling: the memory of the reading
// is the document's own plus the largest transaction or block head, whatever
// the number of transactions. The blocks are kept aside and given to the
// document only once the whole file is read, well-formed and its totals agree.
//
// The element tree looks children up by name whatever their order; the
// steps are therefore run as their elements end, and the refusal reported is
// the first in the tree's order (FirstRefusal). A malformed file is refused
// as malformed even after a fault in its content, as when the whole tree is
// parsed first. Elements the tree's lookups would not find (of another
// namespace, a second initiation or group header) are skipped.
template <typename Kind>
class StreamedMessage final : private XmlEventHandler {
 public:
  using Document = typename Kind::Document;
  using EPayment = typename Kind::EPayment;

  StreamedMessage(const Kind& kind, Document& data)
      : kind_(kind),
        data_(data),
        parser_(*this, EInetEncodedBuffer::EncodingNone, EXMLReader::kMaxDepth),
        header_(data),
        header_assembler_(header_namespaces_),
        head_assembler_(head_namespaces_),
        transaction_assembler_(transaction_namespaces_) {}

  // Reads the stream into the document given. False, with the document
  // untouched and the reason's text in reason, for a file that is not
  // well-formed or is refused. Stream failures pass as EInetException.
  // read_2019, when given, tells on success whether the message was the 2019
  // version.
  bool Read(EInetIStream& stream, Chaine& reason, bool* read_2019) {
    if (!parser_.ReadStream(stream)) {
      reason = RefusalText(Refusal(Refusal::kMalformed, "", parser_.Error()));
      return false;
    }
    if (first_.HasRefusal()) {
      reason = RefusalText(first_.Reported());
      return false;
    }
    header_.CommitTo(data_);
    for (const auto& payment : payments_) data_.Add(*payment);
    if (read_2019) *read_2019 = version_ == 1;
    return true;
  }

 private:
  // The depths of the elements the reading follows, the root being 1.
  enum Level : unsigned int {
    kRootLevel = 1,
    kInitiationLevel,
    kBlockLevel,  // GrpHdr and PmtInf
    kTransactionLevel
  };

  void StartElement(const XmlName& name, const char** attributes) override {
    const unsigned int level = ++depth_;
    if (skipped_level_ == 0) Route(level, name, attributes);
    declarations_.clear();
  }

  void EndElement() override {
    const unsigned int level = depth_--;
    if (skipped_level_ != 0) {
      if (level == skipped_level_) skipped_level_ = 0;
      return;
    }
    if (fragment_ != nullptr) {
      fragment_->EndElement();
      if (level == fragment_level_) EndFragment();
      return;
    }
    if (level == kBlockLevel) EndBlock();
    if (level == kInitiationLevel) EndInitiation();
    if (level == kRootLevel) EndRoot();
  }

  void Text(std::string_view piece) override {
    // The text of the elements above the fragments (the white space between
    // blocks and transactions) is read by no one.
    if (skipped_level_ == 0 && fragment_ != nullptr) fragment_->Text(piece);
  }

  void StartNamespace(std::string_view prefix, std::string_view uri) override {
    // Kept for the start tag that follows, in case it opens a fragment.
    if (skipped_level_ == 0) declarations_.emplace_back(prefix, uri);
  }

  void Route(unsigned int level, const XmlName& name, const char** attributes) {
    if (fragment_ != nullptr) {
      Pass(*fragment_, name, attributes);
      return;
    }
    switch (level) {
      case kRootLevel:
        StartRoot(name);
        break;
      case kInitiationLevel:
        StartInitiation(name);
        break;
      case kBlockLevel:
        StartBlockOrHeader(name, attributes);
        break;
      default:
        StartBlockChild(name, attributes);
        break;
    }
  }

  // Gives the start tag and its declarations to assembler.
  void Pass(XmlTreeAssembler& assembler, const XmlName& name,
            const char** attributes) {
    for (const auto& [prefix, uri] : declarations_) {
      assembler.StartNamespace(prefix, uri);
    }
    assembler.StartElement(name, attributes);
  }

  void Skip() { skipped_level_ = depth_; }

  void BeginFragment(XmlTreeAssembler& assembler, const XmlName& name,
                     const char** attributes) {
    fragment_ = &assembler;
    fragment_level_ = depth_;
    Pass(assembler, name, attributes);
  }

  // Whether the parser's UTF-8 text is text once in Windows-1252, as the
  // tree compares names and namespaces: the conversion may make a letter of
  // another script the Latin one, or drop an accent written apart.
  static bool ReadsAs(std::string_view utf8, std::string_view text) {
    if (utf8 == text) return true;
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x80;
    });
    return !ascii && XmlText(utf8).View() == text;
  }

  bool InMessageNamespace(const XmlName& name) const {
    return ReadsAs(name.uri, namespace_);
  }

  void StartRoot(const XmlName& name) {
    first_.Run(ReadingStep{}, [&] {
      version_ = CheckRootElement(XmlText(name.local), XmlText(name.uri),
                                  Kind::Namespaces(), Kind::kMessageKind);
      namespace_.assign(XmlText(name.uri).View());
      root_accepted_ = true;
    });
    if (!root_accepted_) Skip();
  }

  void StartInitiation(const XmlName& name) {
    if (initiation_seen_ || !InMessageNamespace(name) ||
        !ReadsAs(name.local, kInitiationName)) {
      Skip();
      return;
    }
    initiation_seen_ = true;
  }

  void StartBlockOrHeader(const XmlName& name, const char** attributes) {
    if (InMessageNamespace(name) && ReadsAs(name.local, "GrpHdr") &&
        !header_seen_) {
      header_seen_ = true;
      BeginFragment(header_assembler_, name, attributes);
    } else if (InMessageNamespace(name) && ReadsAs(name.local, "PmtInf")) {
      StartBlock(name, attributes);
    } else {
      Skip();
    }
  }

  void StartBlock(const XmlName& name, const char** attributes) {
    ++block_;
    transaction_ = 0;
    if (!first_.Wants(BlockStep(ReadingStep::kHead))) {
      Skip();
      return;
    }
    payment_ = std::make_unique<EPayment>();
    block_reading_.emplace();
    // The head gathers the block's elements other than its transactions.
    Pass(head_assembler_, name, attributes);
  }

  void StartBlockChild(const XmlName& name, const char** attributes) {
    if (InMessageNamespace(name) && ReadsAs(name.local, kTransactionName)) {
      ++transaction_;
      if (first_.Wants(TransactionStep())) {
        BeginFragment(transaction_assembler_, name, attributes);
      } else {
        Skip();
      }
      return;
    }
    BeginFragment(head_assembler_, name, attributes);
  }

  void EndFragment() {
    XmlTreeAssembler* const ended = fragment_;
    fragment_ = nullptr;
    if (ended == &header_assembler_) {
      header_element_ = header_assembler_.TakeRoot();
      first_.Run(ReadingStep{ReadingStep::kHeader},
                 [&] { header_.Read(*header_element_); });
    } else if (ended == &transaction_assembler_) {
      ReadTransaction();
    }
  }

  void ReadTransaction() {
    std::unique_ptr<EXMLElement> element = transaction_assembler_.TakeRoot();
    const Where block("PmtInf", block_);
    first_.Run(TransactionStep(), [&] {
      kind_.ReadTransaction(*payment_, *block_reading_, *element,
                            Where(block, Kind::kTransaction, transaction_));
    });
    transaction_assembler_.Recycle(std::move(element));
    // The transactions' namespaces are nearly always the message's: the pool
    // is emptied only when a file brings many, so that it stays bounded and
    // its search short; the same for the blocks' heads.
    if (transaction_namespaces_.size() > kKeptNamespaces) {
      transaction_assembler_.ClearNamespaces();
    }
  }

  void EndBlock() {
    head_assembler_.EndElement();
    std::unique_ptr<EXMLElement> head = head_assembler_.TakeRoot();
    const Where where("PmtInf", block_);
    first_.Run(BlockStep(ReadingStep::kHead),
               [&] { kind_.ReadHead(*payment_, *head, where); });
    first_.Run(BlockStep(ReadingStep::kBlockEnd), [&] {
      kind_.FinishBlock(*payment_, *block_reading_, *head, where);
    });
    first_.Run(BlockStep(ReadingStep::kBlockTotals),
               [&] { CheckBlockTotals(*payment_, *head, where); });
    if (!first_.HasRefusal()) {
      transactions_ += payment_->TransactionCount();
      sum_ += payment_->ControlSum();
      payments_.push_back(std::move(payment_));
    }
    payment_.reset();
    block_reading_.reset();
    head_assembler_.Recycle(std::move(head));
    if (head_namespaces_.size() > kKeptNamespaces) {
      head_assembler_.ClearNamespaces();
    }
  }

  void EndInitiation() {
    const Where where("GrpHdr");
    first_.Run(ReadingStep{ReadingStep::kGroupTotals}, [&] {
      const EXMLElement& header =
          header_element_ ? *header_element_ : EXMLElement::EmptyElement();
      CheckTotals(ReadTotals(header, where), transactions_, sum_, where);
    });
  }

  void EndRoot() {
    if (initiation_seen_) return;
    first_.Run(ReadingStep{ReadingStep::kRoot, 0, ReadingStep::kHead, 1},
               [] { RefuseMissingInitiation(Kind::kInitiation); });
  }

  ReadingStep BlockStep(ReadingStep::Part part) const {
    return ReadingStep{ReadingStep::kBlocks, block_, part, 0};
  }
  ReadingStep TransactionStep() const {
    return ReadingStep{ReadingStep::kBlocks, block_, ReadingStep::kTransaction,
                       transaction_};
  }

  static constexpr size_t kKeptNamespaces = 8;
  static constexpr std::string_view kInitiationName = Kind::kInitiation;
  static constexpr std::string_view kTransactionName = Kind::kTransaction;

  const Kind& kind_;
  Document& data_;
  XmlEventParser parser_;
  FirstRefusal first_;

  // Where the events are.
  unsigned int depth_ = 0;
  // The level of the element being skipped with its descendants, or 0.
  unsigned int skipped_level_ = 0;
  // The fragment being built, from the element at fragment_level_ down.
  XmlTreeAssembler* fragment_ = nullptr;
  unsigned int fragment_level_ = 0;
  // The namespace declarations of the start tag to come.
  std::vector<std::pair<std::string, std::string>> declarations_;

  // The message: the root's namespace, in Windows-1252, and its version.
  std::string namespace_;
  size_t version_ = 0;
  bool root_accepted_ = false;
  bool initiation_seen_ = false;

  // The first GrpHdr, kept for the group's totals.
  bool header_seen_ = false;
  StagedHeader header_;
  std::deque<Chaine> header_namespaces_;
  XmlTreeAssembler header_assembler_;
  std::unique_ptr<EXMLElement> header_element_;

  // The block being read: its number, that of its last transaction, its
  // head (from its start tag to its end) and what the kind keeps of it.
  unsigned int block_ = 0;
  unsigned int transaction_ = 0;
  std::unique_ptr<EPayment> payment_;
  std::optional<typename Kind::BlockReading> block_reading_;
  std::deque<Chaine> head_namespaces_;
  XmlTreeAssembler head_assembler_;
  std::deque<Chaine> transaction_namespaces_;
  XmlTreeAssembler transaction_assembler_;

  // The blocks read, and their totals.
  std::vector<std::unique_ptr<EPayment>> payments_;
  unsigned long long transactions_ = 0;
  ECurrency sum_;
};

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_STREAM_H_
