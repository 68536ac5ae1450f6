// The export checks that the SEPA credit transfer and direct debit rules
// share: the level test, the finding contexts of blocks and transactions, the
// party and identification checks and the checks of identifiers, BICs and
// remittance texts.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_CHECKS_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_CHECKS_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "validation/context_path.h"

namespace orvsepa::sepa {

using orvsepa::validation::ContextPath;

using EMessages = EBankingDataValidationMessageCollection;

// Context segments of the parties.
inline constexpr const char kInitiatingPartySegment[] = "Donneur d'ordre";
inline constexpr const char kDebtorSegment[] =
    "D\xE9"
    "biteur";
inline constexpr const char kUltimateDebtorSegment[] =
    "D\xE9"
    "biteur final";
inline constexpr const char kCreditorSegment[] =
    "Cr\xE9"
    "diteur";
inline constexpr const char kUltimateCreditorSegment[] =
    "Cr\xE9"
    "diteur final";
inline constexpr const char kCreditorSchemeSegment[] =
    "Identification du cr\xE9"
    "diteur";
inline constexpr const char kOriginalCreditorSchemeSegment[] =
    "Anciennes donn\xE9"
    "es cr\xE9"
    "diteur";
inline constexpr const char kOriginalDebtorAgentSegment[] =
    "Ancienne banque d\xE9"
    "biteur";

// True when no finding of messages counts at level.
[[nodiscard]] bool PassesLevel(const EMessages& messages,
                               EMessages::QualityLevel level);

// The context of block index (0-based) of a document of block_count blocks:
// root itself for a single block, else root joined with "Paiement[n]".
ContextPath BlockContext(const ContextPath& root, unsigned int block_count,
                         unsigned int index);
// The context of transaction index (0-based) of a block: block joined with
// the party's name, or with "Transaction[n]" when the name is empty. The
// path refers to party_name.
ContextPath TransactionContext(const ContextPath& block,
                               const Chaine& party_name, unsigned int index);

// Refused characters in the name, then the identification under
// "Identification", then the written form of both (CheckWrittenParty).
// Returns PassesLevel() of the whole collection.
[[nodiscard]] bool CheckParty(const EPaymentData::CIdentifiedParty& party,
                              EMessages& messages,
                              EMessages::QualityLevel level,
                              const ContextPath& context);
// Refused characters in the birth place and the other identification of a
// private identification; other kinds add nothing. Returns PassesLevel() of
// the whole collection.
[[nodiscard]] bool CheckIdentification(
    const EPaymentData::CIdentification& identification, EMessages& messages,
    EMessages::QualityLevel level, const ContextPath& context);

// The checks of a document's own data that both kinds share, in this order:
// the message identification's characters and written length, the blocks'
// presence, the initiating party and the address that it cannot send.
void CheckDocumentHead(const EPaymentData& data, EMessages& messages,
                       EMessages::QualityLevel level, const ContextPath& root);

// Refused characters in the message identification, at context.
void CheckMessageIdentification(const EPaymentData& data, EMessages& messages,
                                const ContextPath& context);
// An empty payment information identification, or refused characters in it.
void CheckPaymentInformationIdentification(
    const EPaymentData::CPaymentInformation& payment, EMessages& messages,
    const ContextPath& context);

// Whose bank a BIC belongs to; it names the party in the findings.
enum class AgentOf { kDebtor, kCreditor };
// A missing BIC (warning) or an invalid one (error).
void CheckAgentBIC(const EBIC& bic, AgentOf owner, EMessages& messages,
                   const ContextPath& context);
// An optional agent: only a BIC that is given and not valid (error).
void CheckAgentBICForm(const EBIC& bic, AgentOf owner, EMessages& messages,
                       const ContextPath& context);
// Refused characters in each unstructured remittance text.
void CheckRemittanceTexts(
    const EPaymentData::CPaymentInformation::CTransactionInformation&
        transaction,
    EMessages& messages, const ContextPath& context);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_CHECKS_H_
