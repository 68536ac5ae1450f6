// Why a SEPA reader refuses a file: what failed and where, carried from the
// element that failed up to the reader's entry point, which turns it into the
// French text of LastError().
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_REFUSAL_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_REFUSAL_H_

#include <string>
#include <utility>

#include "orvsepa/foundation/chaine.h"
#include "serializers/sepa/sepa_reader_message.h"

namespace orvsepa::sepa {

// The place of an element in the message, as a chain of stack objects that
// costs nothing until a refusal writes it out: "PmtInf[2]/CdtTrfTxInf[1]/Amt".
// A Where must not outlive its parent.
class Where {
 public:
  // An element under the message's root; index as below.
  explicit Where(const char* name, unsigned int index = 0)
      : name_(name), index_(index) {}
  // A child; index counts from 1 among the siblings of that name, 0 when the
  // element is the only one of its name.
  Where(const Where& parent, const char* name, unsigned int index = 0)
      : parent_(&parent), name_(name), index_(index) {}

  std::string Text() const;

 private:
  const Where* parent_ = nullptr;
  const char* name_;
  unsigned int index_ = 0;
};

struct Refusal {
  enum Kind {
    kMalformed,             // found: the XML reader's message
    kNotADocument,          // found: the root's name
    kOtherKind,             // found: the message name; message, reader
    kUnsupportedVersion,    // found: the message name
    kUnknownNamespace,      // found: the namespace, empty when none
    kMissingElement,        // where: the element looked for
    kCountDiffers,          // where; found: declared, expected: read
    kSumDiffers,            // where; found: declared, expected: read
    kInvalidCount,          // where; found: the text
    kInvalidAmount,         // where; found: the text
    kInvalidDate,           // where; found: the text
    kInvalidDateTime,       // where; found: the text
    kInvalidFlag,           // where; found: the text
    kStructuredRemittance,  // where
    kAccountWithoutIban,    // where
    kUnknownCode,           // where; found: the code
    kSchemesDiffer,         // where: the block; found, expected: two ICS
  };

  Refusal(Kind what, std::string at, Chaine value = Chaine(),
          Chaine other = Chaine())
      : kind(what),
        where(std::move(at)),
        found(std::move(value)),
        expected(std::move(other)) {}

  Kind kind;
  std::string where;
  Chaine found;
  Chaine expected;
  // For kOtherKind: what the file holds and what the reader reads.
  MessageKind message = MessageKind::kOther;
  MessageKind reader = MessageKind::kOther;
};

// The refusal raised inside a reader; the entry point catches it.
struct RefusalError {
  Refusal refusal;
};

[[noreturn]] void Refuse(Refusal::Kind kind, const Where& where,
                         const Chaine& found = Chaine(),
                         const Chaine& expected = Chaine());

// The French text of a refusal, for LastError().
Chaine RefusalText(const Refusal& refusal);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_REFUSAL_H_
