// The Windows-1252 spelling of Latin letters and combining accents that the
// code page lacks.
#ifndef ORVSEPA_SRC_FOUNDATION_LATIN_TRANSLITERATION_H_
#define ORVSEPA_SRC_FOUNDATION_LATIN_TRANSLITERATION_H_

#include <string>

namespace orvsepa {

// Appends what stands in Windows-1252 for a code point the code page lacks:
// for a Latin letter, its letter with the accents the code page has, or its
// usual spelling ("Ł" gives "L", "ễ" gives "ê", "ĳ" gives "ij", "ẞ" gives
// "SS"); a combining accent joins the letter that ends out when the code page
// has the accented letter ("e" then U+0301 gives "é") and is dropped otherwise;
// anything else gives "?".
void AppendTransliterated(std::string& out, char32_t code_point);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_FOUNDATION_LATIN_TRANSLITERATION_H_
