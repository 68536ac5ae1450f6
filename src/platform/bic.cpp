#include "orvsepa/platform/bic.h"

#include "platform/iban_registry.h"

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpperOrDigit(char c) { return IsUpper(c) || IsDigit(c); }

}  // namespace

// Only the spaces around the code are dropped: a BIC has no paper form with
// groups, so a space inside it is a typing fault that must show as an invalid
// BIC rather than be silently closed.
EBIC::EBIC(const Chaine& text, bool /*reserved*/) : code_(text) {
  code_.Trim(' ');
  code_.ToUpper();
}

bool EBIC::IsValid() const {
  const size_t length = code_.Length();
  if (length != 8 && length != 11) return false;
  for (size_t i = 0; i < 6; ++i) {
    if (!IsUpper(code_[i])) return false;
  }
  if (!orvsepa::IsIso3166Country(code_.View().substr(4, 2))) return false;
  // Location: the schemas refuse 0 and 1 first (reserved codes) and O second.
  const char location1 = code_[6];
  const char location2 = code_[7];
  if (!(IsUpper(location1) || (location1 >= '2' && location1 <= '9')))
    return false;
  if (!IsUpperOrDigit(location2) || location2 == 'O') return false;
  for (size_t i = 8; i < length; ++i) {
    if (!IsUpperOrDigit(code_[i])) return false;
  }
  return true;
}
