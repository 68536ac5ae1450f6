// The conversion of free text into the CFONB character set without a text of
// its own, for the fixed-width writers that put the result into their records.
#ifndef ORVSEPA_SRC_SERIALIZERS_CFONB_CHARACTERS_H_
#define ORVSEPA_SRC_SERIALIZERS_CFONB_CHARACTERS_H_

#include <string>
#include <string_view>

namespace orvsepa::serializers {

// Appends text brought into the CFONB set to out: the bytes
// EPaymentSerializerTools::ToCFONBChars gives for it.
void AppendCFONBChars(std::string& out, std::string_view text);

}  // namespace orvsepa::serializers

#endif  // ORVSEPA_SRC_SERIALIZERS_CFONB_CHARACTERS_H_
