// The export rules that keep a SEPA file valid against its message's schema,
// shared by the credit transfer and direct debit rules: texts judged as the
// writer writes them (after the SEPA conversion), identifications of a kind
// the schema has, BICs of its form, and a document and blocks that hold
// something to pay.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_SCHEMA_RULES_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_SCHEMA_RULES_H_

#include <cstddef>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "validation/context_path.h"
#include "validation/finding_catalogue.h"

namespace orvsepa::sepa {

using orvsepa::validation::ContextPath;

using EMessages = EBankingDataValidationMessageCollection;

// A text that the writer brings into the SEPA set, and the schema's bound on
// it.
struct WrittenText {
  size_t max_length;
  // True when the document's own rules already refuse the text as held when
  // it is longer than max_length: the converted text is then judged only when
  // the held one fits.
  bool held_text_bounded;
  // The conversion leaves nothing of the text.
  orvsepa::validation::Finding nothing_left;
  // The converted text is longer than max_length.
  orvsepa::validation::Finding too_long;
};

extern const WrittenText kMessageIdentificationText;
extern const WrittenText kPaymentInformationIdentificationText;
extern const WrittenText kInstructionIdentificationText;
extern const WrittenText kEndToEndIdentificationText;
extern const WrittenText kRemittanceText;
extern const WrittenText kMandateIdentificationText;
extern const WrittenText kNameText;

// Errors for a text of which the conversion leaves nothing, although it was
// not empty, and for a converted text beyond the bound.
void CheckWrittenText(const Chaine& text, const WrittenText& field,
                      EMessages& messages, const ContextPath& context);

// A document without block: an error at context.
void CheckHasBlocks(const EPaymentData& data, EMessages& messages,
                    const ContextPath& context);
// The written payment information identification, and a block without
// transactions: errors at context.
void CheckWrittenBlockHead(const EPaymentData::CPaymentInformation& payment,
                           EMessages& messages, const ContextPath& context);
// The written references and remittance texts of a transaction, at context.
void CheckWrittenTransaction(
    const EPaymentData::CPaymentInformation::CTransactionInformation&
        transaction,
    EMessages& messages, const ContextPath& context);
// The written name of a party at context, and its identification at context
// joined with "Identification": a kind the schema has, an organisation's BIC
// of the schema's form, the written texts of the other identification and of
// the birth place, and a scheme name that is a code or proprietary.
void CheckWrittenParty(const EPaymentData::CNamedParty& party,
                       const EPaymentData::CIdentification* identification,
                       EMessages& messages, const ContextPath& context);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_SCHEMA_RULES_H_
