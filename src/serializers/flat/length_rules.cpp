/*
 * Warns of a text longer than its field; one of exactly the field's width passes, and the text
 * itself is left unchanged.
 */
#include "serializers/flat/length_rules.h"

namespace orvsepa::flat {

void CheckLength(const Chaine& text, Field field,
                 orvsepa::validation::Finding subject,
                 EBankingDataValidationMessageCollection& messages,
                 const Chaine& context) {
  if (text.Length() > field.width)
    orvsepa::validation::Report(messages, subject, context, field.width);
}

}  // namespace orvsepa::flat
