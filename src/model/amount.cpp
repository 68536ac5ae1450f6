#include "orvsepa/model/amount.h"

#include <cstdint>
#include <string_view>

#include "model/node_checks.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using CAmountValue =
    EPaymentData::CPaymentInformation::CTransactionInformation::CAmountValue;
using CInstructedAmount = EPaymentData::CPaymentInformation::
    CTransactionInformation::CInstructedAmount;

namespace {

constexpr int64_t kMinimumCents = 1;              // 0.01
constexpr int64_t kMaximumCents = 99999999999LL;  // 999999999.99
constexpr int64_t kRawPerCent = 100;              // four decimals

// The amount in cents, rounded half away from zero. Computed from the
// ten-thousandths directly: the product by 100 in amount arithmetic gives 0
// when it does not fit, which would report a huge amount as one below 0.01.
int64_t Cents(const ECurrency& value) {
  const int64_t raw = value.Raw();
  // The remainder has the sign of raw, hence the two tests below. Raw 50 (0.005) counts as 1 cent
  // and passes the minimum, raw 49 counts as 0 and does not.
  const int64_t remainder = raw % 100;
  int64_t cents = raw / 100;
  if (remainder >= 50) ++cents;
  if (remainder <= -50) --cents;
  return cents;
}

}  // namespace

CAmountValue::CAmountValue() = default;

CAmountValue::CAmountValue(const CAmountValue& other) = default;

CAmountValue::~CAmountValue() = default;

// The length of the code known when compiling: one amount is made for each
// transaction a reader reads.
CInstructedAmount::CInstructedAmount()
    : currency_code_(std::string_view("EUR")) {}

CInstructedAmount::CInstructedAmount(const CInstructedAmount& other)
    : CAmountValue(other),
      currency_code_(other.currency_code_),
      value_(other.value_) {}

CInstructedAmount::~CInstructedAmount() = default;

void CInstructedAmount::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckInstructedAmount(*this, messages,
                                        orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckInstructedAmount(const CInstructedAmount& amount,
                                           EMessages& messages,
                                           const ContextPath& context) {
  if (amount.CurrencyCode() != "EUR")
    Report(messages, "AMOUNT.CURRENCY.NOT_EUR", context);
  const ECurrency& value = amount.Value();
  const int64_t cents = Cents(value);
  if (cents < kMinimumCents) {
    Report(messages, "AMOUNT.TOO_SMALL", context);
  } else if (cents > kMaximumCents) {
    Report(messages, "AMOUNT.TOO_LARGE", context);
  }
  // Files carry cents: an amount rounded on its own would no longer add up to
  // the control sum computed from the exact amounts.
  if (value.Raw() % kRawPerCent != 0)
    Report(messages, "AMOUNT.TOO_MANY_DECIMALS", context);
}

// The caller owns the new object.
CAmountValue* CInstructedAmount::Clone() const {
  return new CInstructedAmount(*this);
}

ECurrency CInstructedAmount::ControlSum() const { return value_; }

const ECurrency& CInstructedAmount::Value() const { return value_; }

void CInstructedAmount::SetValue(const ECurrency& value) { value_ = value; }

const Chaine& CInstructedAmount::CurrencyCode() const { return currency_code_; }

void CInstructedAmount::SetCurrencyCode(const Chaine& currency_code) {
  currency_code_ = currency_code;
}
