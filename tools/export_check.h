// The export check that check and convert run: the writer of the target
// format, the quality level, the findings and the verdict.
#ifndef ORVSEPA_TOOLS_EXPORT_CHECK_H_
#define ORVSEPA_TOOLS_EXPORT_CHECK_H_

#include <memory>
#include <optional>

#include "arguments.h"
#include "console.h"
#include "document_completion.h"
#include "findings_report.h"
#include "formats.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"

namespace orvsepa::tool {

// The options --to FORMAT, --quality LEVEL and those of the header, as given.
struct ExportOptions {
  std::optional<CreditTransferFormat> format;
  std::optional<QualityLevel> level;
  HeaderOptions header;
};

// The options check and convert both take, for their tables of options.
#define ORVSEPA_EXPORT_OPTION_SPECS                            \
  {"--to", true}, {"--quality", true}, {"--message-id", true}, \
      {"--created", true}, {"--issuer", true}, {               \
    "--initiating-party", true                                 \
  }

// Reads --to, --quality and the header options; reports a usage error and
// returns nullopt when one of them names nothing known.
std::optional<ExportOptions> ParseExportOptions(const Console& console,
                                                const Arguments& arguments);

// The serializer of format, or null after reporting that this build has
// none.
std::unique_ptr<ECreditTransferSerializer> AllocSerializer(
    const Console& console, CreditTransferFormat format);

// Runs the serializer's check of the document at level, or at the level
// stored in the settings for its format without one, and prints the
// findings and the verdict. Whether the export is allowed.
bool CheckExport(const Console& console,
                 const ECreditTransferSerializer& serializer,
                 CreditTransferFormat format,
                 const ECreditTransferData& document,
                 std::optional<QualityLevel> level);

// The same for a direct debit document.
bool CheckExport(const Console& console,
                 const EDirectDebitSerializer& serializer,
                 DirectDebitFormat format, const EDirectDebitData& document,
                 std::optional<QualityLevel> level);

// The direct debit writer of the format --to names for a file of direct
// debits (the file's own format without --to), or null after reporting why:
// a credit transfer format (EFCI) or a build without that writer. path names
// the file in the message.
std::unique_ptr<EDirectDebitSerializer> DirectDebitWriter(
    const Console& console, const std::string& path,
    std::optional<CreditTransferFormat> target, DirectDebitFormat own,
    DirectDebitFormat& format);

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_EXPORT_CHECK_H_
