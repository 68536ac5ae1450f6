// The formats as the orvsepa tool names them on its command line ("sepa",
// "cfonb", ...) and as the library's registry names them for a person
// ("SEPA", "CFONB (ETEBAC)", ...).
#ifndef ORVSEPA_TOOLS_FORMATS_H_
#define ORVSEPA_TOOLS_FORMATS_H_

#include <optional>
#include <string>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"

namespace orvsepa::tool {

using CreditTransferFormat = ECreditTransferSerializer::Format;
using DirectDebitFormat = EDirectDebitSerializer::Format;

// The credit transfer format a command line names: a key of FormatKey() or
// the registry's name, in any case ("sepa", "CFONB (ETEBAC)",
// "collectivites", "Collectivités", "efci"). The Swiss placeholder, which
// writes nothing, is not offered.
std::optional<CreditTransferFormat> ParseCreditTransferFormat(
    std::string_view name);
// The keys ParseCreditTransferFormat() accepts, for messages.
std::string CreditTransferFormatKeys();

// The registry's name of a format, in UTF-8.
std::string FormatName(CreditTransferFormat format);
std::string FormatName(DirectDebitFormat format);

// The command-line key of a format ("sepa", "cfonb", "collectivites",
// "efci", "dta", "lsv"), which also names the files the demo writes.
std::string FormatKey(CreditTransferFormat format);
std::string FormatKey(DirectDebitFormat format);

// ".xml" for SEPA, ".txt" for the fixed-width formats.
inline std::string FileExtension(int format) {
  return format == 0 ? ".xml" : ".txt";
}

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_FORMATS_H_
