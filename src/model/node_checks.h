// The checks of the nodes a transaction holds, at a context path whose text is
// built only when a finding is reported. Each node's GetValidationMessages()
// runs its check at the path of its context; a parent runs its child's check
// directly when the child is of the library's own class (the class of a member
// held by value, or the exact class of an owned node), and calls the child's
// GetValidationMessages() with the path's text otherwise, so that a host's own
// kind of node keeps its own checks.
#ifndef ORVSEPA_SRC_MODEL_NODE_CHECKS_H_
#define ORVSEPA_SRC_MODEL_NODE_CHECKS_H_

#include <cstddef>

#include "model/kind_of.h"
#include "orvsepa/model/account.h"
#include "orvsepa/model/amount.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/model/financial_agent.h"
#include "orvsepa/model/identification.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/other_identification.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/remittance_information.h"
#include "orvsepa/model/scheme_name.h"
#include "orvsepa/model/transaction_information.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "validation/context_path.h"

namespace orvsepa::model {

using orvsepa::validation::ContextPath;
using EMessages = EBankingDataValidationMessageCollection;
using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;
using ETransfer = ECreditTransferData::CPaymentInformation::
    CCreditTransferTransactionInformation;
using EDebit =
    EDirectDebitData::CPaymentInformation::CDirectDebitTransactionInformation;

// The transfer or debit at index of a block whose path is block, under its
// segment: the name of the party it is about, or "Transaction[index + 1]".
// False, having checked nothing, for a host's own kind of transaction.
[[nodiscard]] bool CheckTransactionAt(const ETransaction& transaction,
                                      EMessages& messages,
                                      const ContextPath& block, size_t index);

// The checks of the base transaction and of each kind.
void CheckTransactionBase(const ETransaction& transaction, EMessages& messages,
                          const ContextPath& context);
void CheckTransfer(const ETransfer& transfer, EMessages& messages,
                   const ContextPath& context);
void CheckTransferAmount(const ETransfer::CAmount& amount, EMessages& messages,
                         const ContextPath& context);
void CheckDebit(const EDebit& debit, EMessages& messages,
                const ContextPath& context);
void CheckDirectDebitTransaction(
    const EDebit::CDirectDebitTransaction& transaction, EMessages& messages,
    const ContextPath& context);
void CheckMandate(
    const EDebit::CDirectDebitTransaction::CMandateRelatedInformation& mandate,
    EMessages& messages, const ContextPath& context);

void CheckPaymentIdentification(
    const ETransaction::CPaymentIdentification& identification,
    EMessages& messages, const ContextPath& context);
void CheckRemittanceInformation(
    const ETransaction::CRemittanceInformation& remittance, EMessages& messages,
    const ContextPath& context);
void CheckUnstructuredInformation(
    const ETransaction::CRemittanceInformation::CUnstructuredInformation&
        information,
    EMessages& messages, const ContextPath& context);
void CheckInstructedAmount(const ETransaction::CInstructedAmount& amount,
                           EMessages& messages, const ContextPath& context);

void CheckAccount(const EPaymentData::CPaymentInformation::CAccount& account,
                  EMessages& messages, const ContextPath& context);
void CheckAgent(const EPaymentData::CPaymentInformation::CFinancialAgent& agent,
                EMessages& messages, const ContextPath& context);

void CheckNamedParty(const EPaymentData::CNamedParty& party,
                     EMessages& messages, const ContextPath& context);
// identification_required: the party's own rule, which its class fixes.
void CheckIdentifiedParty(const EPaymentData::CIdentifiedParty& party,
                          bool identification_required, EMessages& messages,
                          const ContextPath& context);
// Any identification: the library's organisation identification checked
// here, any other through its GetValidationMessages().
void CheckAnyIdentification(const EPaymentData::CIdentification& identification,
                            EMessages& messages, const ContextPath& context);
void CheckIdentificationBase(
    const EPaymentData::CIdentification& identification, EMessages& messages,
    const ContextPath& context);
void CheckOrganisationIdentification(
    const EPaymentData::COrganisationIdentification& identification,
    EMessages& messages, const ContextPath& context);
void CheckOtherIdentification(
    const EPaymentData::CIdentification::COtherIdentification& other,
    EMessages& messages, const ContextPath& context);
void CheckSchemeName(
    const EPaymentData::CIdentification::COtherIdentification::CSchemeName&
        scheme,
    EMessages& messages, const ContextPath& context);

}  // namespace orvsepa::model

#endif  // ORVSEPA_SRC_MODEL_NODE_CHECKS_H_
