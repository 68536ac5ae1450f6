// Conversions between Windows-1252 and Unicode, shared by the text type and the
// encoded streams.
#ifndef ORVSEPA_SRC_FOUNDATION_WINDOWS_1252_H_
#define ORVSEPA_SRC_FOUNDATION_WINDOWS_1252_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace orvsepa {

// The Unicode code point of a Windows-1252 byte; 0 for the five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
char32_t Windows1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the code page lacks it.
char CodePointToWindows1252(char32_t code_point);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t code_point);

std::string Windows1252ToUtf8(std::string_view text);
// Appends the UTF-8 form of Windows-1252 text; an undefined byte becomes '?'.
void AppendWindows1252AsUtf8(std::string& out, std::string_view text);

// Appends the Windows-1252 form of a code point: its byte, or for a Latin
// letter the code page lacks its letter or spelling in it ("Ł" gives "L"); a
// combining accent joins the letter before it or is dropped; any other
// character gives '?'.
void AppendWindows1252(std::string& out, char32_t code_point);

// Characters as AppendWindows1252 gives them; invalid sequences become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);

// Decodes one UTF-8 sequence at text[i]; advances i past it. Returns U+FFFD for
// an invalid sequence (advancing by one byte), which maps to '?'.
char32_t DecodeUtf8(std::string_view text, size_t& i);

// True when the bytes of text form valid UTF-8 holding at least one character
// beyond ASCII: a UTF-8 text taken byte for byte as Windows-1252 ("é" stored
// as "\xC3\xA9", shown "Ã©"). French Windows-1252 text practically never
// reads so: its accented letters stand alone between ASCII letters.
bool LooksLikeUtf8(std::string_view text);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_FOUNDATION_WINDOWS_1252_H_
