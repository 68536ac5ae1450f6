// Which ISO 20022 message a SEPA file holds, from the namespace of its
// Document root, and the check of the root that every SEPA reader makes first.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_MESSAGE_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_MESSAGE_H_

#include <cstddef>
#include <functional>
#include <span>

#include "orvsepa/foundation/chaine.h"

class EXMLElement;

namespace orvsepa::sepa {

enum class MessageKind {
  kCreditTransfer,  // pain.001
  kDirectDebit,     // pain.008
  kStatusReport,    // pain.002
  kOther,
};

struct SepaMessage {
  Chaine name;  // "pain.008.001.02"; empty when the namespace names none
  MessageKind kind = MessageKind::kOther;
};

// The message a namespace names: the ISO 20022 form
// "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02", or a national variant that
// carries the name inside a longer text
// ("http://.../pain.008.001.02.ch.03.xsd").
SepaMessage MessageOfNamespace(const Chaine& name_space);

// The French name of a kind with its article ("un pr\xE9l\xE8vement") and
// in the plural ("des pr\xE9l\xE8vements").
const char* KindName(MessageKind kind);
const char* KindPlural(MessageKind kind);

// Checks that root is a Document in one of the accepted namespaces, holding
// the element initiation (CstmrCdtTrfInitn, CstmrDrctDbtInitn). Returns the
// index of its namespace in accepted; otherwise raises RefusalError with what
// the file holds: another root, a message of another kind or version, an
// unknown namespace or none, or no initiation.
size_t CheckRoot(const EXMLElement& root, std::span<const char* const> accepted,
                 MessageKind reader, const char* initiation);
// The same from the root's name and namespace, before its children are
// known: every check but that of the initiation.
size_t CheckRootElement(const Chaine& name, const Chaine& name_space,
                        std::span<const char* const> accepted,
                        MessageKind reader);
// Raises the RefusalError of a root without the element initiation.
[[noreturn]] void RefuseMissingInitiation(const char* initiation);

// Gives the root of a parsed document to read; a RefusalError that read
// raises gives false with the reason's text.
bool ReadMessage(const EXMLElement& root, Chaine& reason,
                 const std::function<void(const EXMLElement& root)>& read);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_MESSAGE_H_
