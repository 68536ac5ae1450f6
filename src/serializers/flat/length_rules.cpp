/*
 * Warns, without refusing the document, when a text is longer than its record field; a text of
 * exactly the field's width gives no warning.
 */
#include "serializers/flat/length_rules.h"

namespace orvsepa::flat {

Chaine CutWarning(const char* subject, Field field) {
  return Chaine::Format("%s sera tronqu\xE9 \xE0 %zu caract\xE8res", subject,
                        field.width);
}

void CheckLength(const Chaine& text, Field field, const char* subject,
                 EBankingDataValidationMessageCollection& messages,
                 const Chaine& context) {
  if (text.Length() > field.width)
    messages.AddWarning(CutWarning(subject, field), context);
}

}  // namespace orvsepa::flat
