// What the checks and writers of the flat formats share: the context of an
// operation's findings, the French-account test, the remittance text a record
// carries and the amounts in cents.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_RULES_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_RULES_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "platform/stream_text.h"
#include "serializers/flat/record.h"
#include "validation/finding_catalogue.h"

namespace orvsepa::flat {

// A file of these formats holds exactly one block: the error of a document
// with none or several. Direct debits report it only for none, which leaves
// no file to write.
inline constexpr orvsepa::validation::Finding kSingleBlock =
    "FLAT.SINGLE_BLOCK";

// Findings shared by several flat formats.
inline constexpr orvsepa::validation::Finding kFromFrenchAccount =
    "FLAT.FROM_FRENCH_ACCOUNT";
inline constexpr orvsepa::validation::Finding kToFrenchAccount =
    "FLAT.TO_FRENCH_ACCOUNT";
inline constexpr orvsepa::validation::Finding kDebtorRibInvalid =
    "FLAT.DEBTOR_RIB.INVALID";
// A value too large for its fixed-width field would be cut: the checks refuse
// the document instead.
inline constexpr orvsepa::validation::Finding kAmountTooLarge =
    "FLAT.AMOUNT.TOO_LARGE";
inline constexpr orvsepa::validation::Finding kTotalTooLarge =
    "FLAT.TOTAL.TOO_LARGE";
// Every record of the 240-character files carries its number in the file: a
// file of more records than that field can number is refused rather than
// written with numbers cut short.
inline constexpr orvsepa::validation::Finding kTooManyOperations =
    "FLAT.OPERATIONS.TOO_MANY";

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
    const Chaine& context, orvsepa::validation::Finding without_rib,
    orvsepa::validation::Finding wrong_key);

// The text the records carry for a transaction's reason for payment, which
// have a free-text field only: the text of its first remittance information
// when that one is unstructured, its reference when it is structured (the
// type and issuer are not sent); null otherwise.
const Chaine* FirstRemittanceText(const Transaction& transaction);

// The parts of an account's RIB as views of its IBAN: the parts
// EIBAN::GetRIB gives, without a text made for each, four empty views when
// the account holds no RIB. Valid as long as the account is. The writers take
// one for every record.
struct RibParts {
  explicit RibParts(const EIBAN& account);

  std::string_view bank_code;
  std::string_view branch_code;
  std::string_view account_number;
  std::string_view key;
};

// Sends a record to stream, followed by the line end when asked, as one piece:
// the bytes of Send and SendEol one after the other.
template <size_t Length>
void SendRecord(EInetOStream& stream, const Record<Length>& record,
                bool end_of_line) {
  constexpr std::string_view kEnd = EInetOStream::kEndOfLine;
  std::array<char, Length + kEnd.size()> line;
  std::copy(record.Data(), record.Data() + Length, line.data());
  std::copy(kEnd.begin(), kEnd.end(), line.data() + Length);
  orvsepa::platform::SendText(
      stream,
      std::string_view(line.data(), Length + (end_of_line ? kEnd.size() : 0)));
}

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
