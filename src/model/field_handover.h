// The library's own way of giving a party, a bank, an account or a transaction
// a text or an IBAN made for it: the texts made in their place and the IBAN
// moved in, where the setters, which take the host's objects, store a copy.
#ifndef ORVSEPA_SRC_MODEL_FIELD_HANDOVER_H_
#define ORVSEPA_SRC_MODEL_FIELD_HANDOVER_H_

#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/account.h"
#include "orvsepa/model/identification.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/transaction_information.h"
#include "orvsepa/platform/iban.h"

namespace orvsepa::model {

class FieldHandover {
 public:
  // What SetName(Chaine(name)) and SetIdentification(iban) store, iban left
  // empty.
  static void GiveName(EPaymentData::CNamedParty& party, std::string_view name);
  static void GiveName(EPaymentData::CIdentification& identification,
                       std::string_view name);
  static void GiveIdentification(
      EPaymentData::CPaymentInformation::CAccount& account, EIBAN&& iban);
  // What SetEndToEndIdentification(Chaine(identification)) stores.
  static void GiveEndToEndIdentification(
      EPaymentData::CPaymentInformation::CTransactionInformation& transaction,
      std::string_view identification);
  // What SetUnstructuredRemittanceInformation(Chaine(text)) stores.
  static void GiveUnstructuredRemittance(
      EPaymentData::CPaymentInformation::CTransactionInformation& transaction,
      std::string_view text);
};

}  // namespace orvsepa::model

#endif  // ORVSEPA_SRC_MODEL_FIELD_HANDOVER_H_
