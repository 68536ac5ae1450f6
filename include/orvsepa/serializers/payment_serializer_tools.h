// EPaymentSerializerTools: the text functions every file format uses to bring
// free text into the character set of the bank files, and the date text of the
// flat files.
#ifndef ORVSEPA_SERIALIZERS_PAYMENT_SERIALIZER_TOOLS_H_
#define ORVSEPA_SERIALIZERS_PAYMENT_SERIALIZER_TOOLS_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"

// Static tools on Windows-1252 texts, byte by byte; holds no data. The
// conversions are linear in the length of the text and allocate only their
// result.
//
// The SEPA set: digits, letters of both cases, / - ? : ( ) . , ' + and the
// space. The CFONB set: digits, upper-case letters, * - . / ) ( and the space.
//
// Example:
//   // "Societe Generale Fils"
//   EPaymentSerializerTools::ToSEPAChars("Soci\xE9t\xE9 G\xE9n\xE9rale &
//   Fils");
//   // "DUPONT FILS. S.A."
//   EPaymentSerializerTools::ToCFONBChars("Dupont & Fils, S.A.");
class ORVSEPA_EXPORT EPaymentSerializerTools {
 public:
  // The text with accented letters unaccented, sharp s, the ligatures of o and
  // e and thorn spelled "ss", "OE", "oe", "TH" and "th" (so the text may grow),
  // tab, quotes, "&" and "|" made spaces, backslash made "/", brackets and
  // braces made parentheses, every other character outside the SEPA set
  // removed, and each run of spaces collapsed into one. Case and outer spaces
  // are kept.
  static Chaine ToSEPAChars(const Chaine& text);
  // As ToSEPAChars, with "+" made a space, ":" and "," made ".", letters
  // upper-cased and the result restricted to the CFONB set.
  static Chaine ToCFONBChars(const Chaine& text);

  // True when every character is a digit, an ASCII letter, or one of the space
  // and / - ? : ( ) . , ' + (an empty text too). Nothing from 0x80 upward is
  // accepted.
  [[nodiscard]] static bool IsSEPAAcceptedChars(const Chaine& text);
  // True when every character is a digit, an ASCII letter of either case, or
  // one of the space and * - . / ( ) (an empty text too).
  [[nodiscard]] static bool IsCFONBAcceptedChars(const Chaine& text);

  // The date of a flat-file record: DDMMY (the year by its last digit) when
  // length is 5, DDMMYY for any other length. The date that is not set gives
  // "00000" or "000000"; no validity check is made.
  static Chaine Translate(const BDate& date, int length);

 private:
  // The text unaccented and spelled as above, then with the signs above
  // replaced.
  static Chaine ToAcceptedChars(const Chaine& text);
};

#endif  // ORVSEPA_SERIALIZERS_PAYMENT_SERIALIZER_TOOLS_H_
