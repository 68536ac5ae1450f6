// What the checks and writers of the flat formats share: the context of an
// operation's findings, the French-account test, the remittance text a record
// carries and the amounts in cents.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_RULES_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_RULES_H_

#include <cstdint>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "serializers/flat/record.h"

namespace orvsepa::flat {

// A file of these formats holds exactly one block: the error of a document
// with none or several. Direct debits report it only for none, which leaves
// no file to write.
inline constexpr const char* kSingleBlock =
    "Le format n'accepte qu'un seul lot d'op\xE9rations";

// Findings shared by several flat formats.
inline constexpr const char* kFromFrenchAccount =
    "Le format ne peut \xEAtre employ\xE9 qu'\xE0 partir d'un compte tenu dans "
    "une banque fran\xE7"
    "aise";
inline constexpr const char* kToFrenchAccount =
    "Le format ne peut \xEAtre employ\xE9 qu'\xE0 destination d'un compte tenu "
    "dans une banque fran\xE7"
    "aise";
inline constexpr const char* kDebtorRibInvalid =
    "Le RIB du d\xE9"
    "biteur n'est pas valide";
// A value too large for its fixed-width field would be cut: the checks refuse
// the document instead.
inline constexpr const char* kAmountTooLarge =
    "Le montant est trop \xE9lev\xE9 pour le format";
inline constexpr const char* kTotalTooLarge =
    "Le montant total est trop \xE9lev\xE9 pour le format";
// Every record of the 240-character files carries its number in the file: a
// file of more records than that field can number is refused rather than
// written with numbers cut short.
inline constexpr const char* kTooManyOperations =
    "Le nombre d'op\xE9rations est trop \xE9lev\xE9 pour le format";

using Transaction = EPaymentData::CPaymentInformation::CTransactionInformation;

// The context of an operation's findings: root joined with the name of its
// counterparty, or with "Transaction[n]" (n = index + 1) when it has none.
Chaine OperationContext(const Chaine& root, const Chaine& party_name,
                        unsigned int index);

// The account findings of the flat formats. Nothing for an IBAN that is not
// valid (the document's own validation reports it); a critical error
// without_rib when it is not a French account; a warning wrong_key when its
// RIB key is wrong. False when the critical error was added.
[[nodiscard]] bool CheckFrenchAccount(
    const EIBAN& iban, EBankingDataValidationMessageCollection& messages,
    const Chaine& context, const char* without_rib, const char* wrong_key);

// The text the records carry for a transaction's reason for payment: its first
// remittance information when that one is unstructured; null otherwise.
const Chaine* FirstUnstructuredText(const Transaction& transaction);

// The amount in whole cents, rounded half away from zero. Worked out from the
// ten-thousandths directly, so that no amount overflows on the way.
inline int64_t Cents(const ECurrency& amount) {
  const int64_t raw = amount.Raw();
  int64_t cents = raw / 100;
  const int64_t rest = raw % 100;
  if (rest >= 50) ++cents;
  if (rest <= -50) --cents;
  return cents;
}

// The running total of the amounts of a file, in cents. A sum that leaves the
// 64-bit range is remembered as not fitting any field.
class CentsTotal {
 public:
  void Add(int64_t cents) {
    if (__builtin_add_overflow(value_, cents, &value_)) overflow_ = true;
  }
  int64_t Value() const { return value_; }
  bool FitsIn(Field field) const {
    return !overflow_ && flat::FitsIn(value_, field);
  }

 private:
  int64_t value_ = 0;
  bool overflow_ = false;
};

// The refusals of amounts that their field cannot hold: an error
// kAmountTooLarge at context for one amount, kTotalTooLarge for the total.
// False when the finding was added; the caller's result is then false at
// every level.
[[nodiscard]] bool CheckAmountFits(
    int64_t cents, Field field,
    EBankingDataValidationMessageCollection& messages, const Chaine& context);
[[nodiscard]] bool CheckTotalFits(
    const CentsTotal& total, Field field,
    EBankingDataValidationMessageCollection& messages, const Chaine& context);

// An error kTooManyOperations at context when a file of `operations` detail
// records, a header and a total, numbers its last record past what the
// sequence field holds. False when the finding was added.
[[nodiscard]] bool CheckRecordCount(
    unsigned int operations, Field sequence_field,
    EBankingDataValidationMessageCollection& messages, const Chaine& context);

}  // namespace orvsepa::flat

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_RULES_H_
