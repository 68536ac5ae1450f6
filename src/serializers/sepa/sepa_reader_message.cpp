/*
 * Finds an ISO 20022 message name inside a namespace and decides whether a reader may take the
 * root that carries it. CheckRoot runs CheckRootElement, then looks for the initiation; the
 * streaming reader calls CheckRootElement alone, at the root's start tag. Failures leave as
 * RefusalError, which ReadMessage turns into the text of reason.
 */
#include "serializers/sepa/sepa_reader_message.h"

#include <string_view>

#include "orvsepa/platform/xml_element.h"
#include "serializers/sepa/sepa_reader_refusal.h"

namespace orvsepa::sepa {
namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text holds a message name "aaaa.nnn.nnn.nn" at position i.
bool IsMessageNameAt(std::string_view text, size_t i) {
  // In the shape, 'a' stands for a lower-case letter and 'n' for a digit; the other characters
  // must be dots.
  static constexpr std::string_view kShape = "aaaa.nnn.nnn.nn";
  // Requires i <= text.size(), or the unsigned subtraction would wrap.
  if (text.size() - i < kShape.size()) return false;
  for (size_t k = 0; k < kShape.size(); ++k) {
    const char c = text[i + k];
    const bool fits = kShape[k] == 'a'   ? IsLower(c)
                      : kShape[k] == 'n' ? IsDigit(c)
                                         : c == '.';
    if (!fits) return false;
  }
  // A longer run of digits is another name.
  return text.size() - i == kShape.size() || !IsDigit(text[i + kShape.size()]);
}

MessageKind KindOfName(std::string_view name) {
  if (name.starts_with("pain.001.")) return MessageKind::kCreditTransfer;
  if (name.starts_with("pain.008.")) return MessageKind::kDirectDebit;
  if (name.starts_with("pain.002.")) return MessageKind::kStatusReport;
  return MessageKind::kOther;
}

}  // namespace

SepaMessage MessageOfNamespace(const Chaine& name_space) {
  const std::string_view text = name_space.View();
  SepaMessage message;
  for (size_t i = 0; i < text.size(); ++i) {
    // A letter just before would make the match the tail of a longer word: "xpain.008.001.02"
    // gives no name. After "urn:iso:std:iso:20022:tech:xsd:" the name is found at i = 31.
    if ((i == 0 || !IsLower(text[i - 1])) && IsMessageNameAt(text, i)) {
      // 15 is the length of kShape, so a suffix such as ".ch.03.xsd" is cut off.
      message.name = Chaine(text.substr(i, 15));
      message.kind = KindOfName(message.name.View());
      break;
    }
  }
  return message;
}

const char* KindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::kCreditTransfer:
      return "un virement";
    case MessageKind::kDirectDebit:
      return "un pr\xE9l\xE8vement";
    case MessageKind::kStatusReport:
      return "un rapport de statut";
    case MessageKind::kOther:
      break;
  }
  return "un autre message";
}

const char* KindPlural(MessageKind kind) {
  switch (kind) {
    case MessageKind::kCreditTransfer:
      return "des virements";
    case MessageKind::kDirectDebit:
      return "des pr\xE9l\xE8vements";
    // Singular here too: the text follows "le fichier contient" in RefusalText.
    case MessageKind::kStatusReport:
      return "un rapport de statut";
    case MessageKind::kOther:
      break;
  }
  return "un autre message";
}

size_t CheckRootElement(const Chaine& name, const Chaine& name_space,
                        std::span<const char* const> accepted,
                        MessageKind reader) {
  const Where document("Document");
  if (name != "Document") Refuse(Refusal::kNotADocument, document, name);
  // The index is a result, so the order of accepted matters: the streaming reader takes 1 for the
  // 2019 version.
  for (size_t i = 0; i < accepted.size(); ++i) {
    if (name_space == accepted[i]) return i;
  }
  // From here the file is refused; the name only selects the reason. A direct debit reader gives
  // kOtherKind for "pain.001.001.03", and kUnsupportedVersion for a pain.008 name whose namespace
  // is not in accepted.
  const SepaMessage message = MessageOfNamespace(name_space);
  if (message.name.IsEmpty()) {
    Refuse(Refusal::kUnknownNamespace, document, name_space);
  }
  if (message.kind != reader) {
    // Built by hand because Refuse() has no parameters for the two message kinds.
    Refusal refusal{Refusal::kOtherKind, document.Text(), message.name};
    refusal.message = message.kind;
    refusal.reader = reader;
    throw RefusalError{refusal};
  }
  Refuse(Refusal::kUnsupportedVersion, document, message.name);
}

void RefuseMissingInitiation(const char* initiation) {
  Refuse(Refusal::kMissingElement, Where(Where("Document"), initiation));
}

size_t CheckRoot(const EXMLElement& root, std::span<const char* const> accepted,
                 MessageKind reader, const char* initiation) {
  const size_t version =
      CheckRootElement(root.Name(), root.NamespaceURI(), accepted, reader);
  if (!root.Exist(initiation)) RefuseMissingInitiation(initiation);
  return version;
}

// Leaves reason alone on success; exceptions other than RefusalError pass through to the caller.
bool ReadMessage(const EXMLElement& root, Chaine& reason,
                 const std::function<void(const EXMLElement& root)>& read) {
  try {
    read(root);
    return true;
  } catch (const RefusalError& error) {
    reason = RefusalText(error.refusal);
    return false;
  }
}

}  // namespace orvsepa::sepa
