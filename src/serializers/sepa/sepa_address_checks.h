// The address checks of the SEPA messages of both kinds: the end of
// unstructured addresses, the debtor's address that payments leaving or
// entering the EEA need, and the 2019 address elements that the 2009 messages
// cannot carry.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_ADDRESS_CHECKS_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_ADDRESS_CHECKS_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "validation/context_path.h"

namespace orvsepa::sepa {

using orvsepa::validation::ContextPath;

inline constexpr const char kUnstructuredAddressEndKey[] =
    "SEPA.UnstructuredAddressEnd";

// What the address checks of one export check depend on, read once.
struct AddressRules {
  // The first day on which an unstructured address is refused; not set when
  // it never is.
  BDate unstructured_end;
  // False for the 2009 messages, whose PostalAddress6 lacks the building
  // name, floor, post box, room, town location and district.
  bool carries_2019_elements = false;
};

// The rules of the process: the end date is the process dictionary's
// "SEPA.UnstructuredAddressEnd" ("yyyy-MM-dd" or "dd/MM/yyyy", empty for
// never), 15 November 2026 when the key is absent or its date unreadable.
AddressRules CurrentAddressRules(bool carries_2019_elements);

// The date text of the dictionary key: the date, or not set for the empty
// text; false when the text is no date.
[[nodiscard]] bool ParseAddressEndDate(const Chaine& text, BDate& date);

// The findings about the address of a party that the message carries, at
// party_context joined with "Adresse": an unstructured address (a warning
// before rules.unstructured_end, an error from it, payment_date being the
// block's requested date, or today when it is not set) and 2019 elements that
// the message cannot carry.
void CheckPartyAddress(const EPaymentData::CNamedParty& party,
                       const AddressRules& rules, const BDate& payment_date,
                       EBankingDataValidationMessageCollection& messages,
                       const ContextPath& party_context);

// A warning at party_context when the party holds an address that the
// message never carries (the initiating party's).
void CheckAddressNotSent(const EPaymentData::CNamedParty& party,
                         EBankingDataValidationMessageCollection& messages,
                         const ContextPath& party_context);

// A warning at context for each LEI of the party's organisation
// identification and of the bank, when the message (2009) cannot carry it.
void CheckLeiNotSent(
    const EPaymentData::CIdentifiedParty* party,
    const EPaymentData::CPaymentInformation::CFinancialAgent* agent,
    const AddressRules& rules,
    EBankingDataValidationMessageCollection& messages,
    const ContextPath& context);

// The country of a bank: the one of its BIC when the BIC is valid, else the
// first two letters of the account's IBAN; empty when neither is known.
Chaine BankCountry(const EBIC& bic, const EIBAN& iban);

// True when one country is in the European Economic Area and the other in
// the SEPA countries outside it (Switzerland, the United Kingdom, ...):
// the payment then needs the debtor's address.
bool NeedsDebtorAddress(const Chaine& debtor_bank_country,
                        const Chaine& creditor_bank_country);

// An error at debtor_context when the debtor has no address.
void CheckDebtorAddressPresent(
    const EPaymentData::CNamedParty& debtor,
    EBankingDataValidationMessageCollection& messages,
    const ContextPath& debtor_context);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_ADDRESS_CHECKS_H_
