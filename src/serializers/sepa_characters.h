// The conversion of free text into the SEPA character set without a text of
// its own, for the writers that put the result straight into their output.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_CHARACTERS_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_CHARACTERS_H_

#include <string>
#include <string_view>

namespace orvsepa::serializers {

// Appends text brought into the SEPA set to out: the bytes
// EPaymentSerializerTools::ToSEPAChars gives for it, all printable ASCII that
// XML writes as it is.
void AppendSEPAChars(std::string& out, std::string_view text);

}  // namespace orvsepa::serializers

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_CHARACTERS_H_
