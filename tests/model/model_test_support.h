// Small helpers for the tests of the document kinds: a text of repeated
// characters for length bounds, and the findings of one node validated alone.
#ifndef ORVSEPA_TESTS_MODEL_MODEL_TEST_SUPPORT_H_
#define ORVSEPA_TESTS_MODEL_MODEL_TEST_SUPPORT_H_

#include <cstddef>
#include <string>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/validation/banking_data.h"
#include "orvsepa/validation/validation_message_collection.h"

namespace orvsepa::test {

// A text of n times the character c.
inline Chaine Repeat(char c, size_t n) { return Chaine(std::string(n, c)); }

// The findings of node validated at context.
inline EBankingDataValidationMessageCollection Validate(
    const IBankingData& node, const Chaine& context = Chaine()) {
  EBankingDataValidationMessageCollection messages;
  node.GetValidationMessages(messages, context);
  return messages;
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_MODEL_MODEL_TEST_SUPPORT_H_
