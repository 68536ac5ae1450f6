// The library's own way of giving a party, a bank, an account or a transaction
// a text or an IBAN made for it: moved in, where the setters, which take the
// host's objects, store a copy.
#ifndef ORVSEPA_SRC_MODEL_FIELD_HANDOVER_H_
#define ORVSEPA_SRC_MODEL_FIELD_HANDOVER_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/account.h"
#include "orvsepa/model/identification.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/transaction_information.h"
#include "orvsepa/platform/iban.h"

namespace orvsepa::model {

class FieldHandover {
 public:
  // What SetName(name) and SetIdentification(iban) store, name and iban left
  // empty.
  static void GiveName(EPaymentData::CNamedParty& party, Chaine&& name);
  static void GiveName(EPaymentData::CIdentification& identification,
                       Chaine&& name);
  static void GiveIdentification(
      EPaymentData::CPaymentInformation::CAccount& account, EIBAN&& iban);
  // What SetUnstructuredRemittanceInformation(text) stores, text left empty.
  static void GiveUnstructuredRemittance(
      EPaymentData::CPaymentInformation::CTransactionInformation& transaction,
      Chaine&& text);
};

}  // namespace orvsepa::model

#endif  // ORVSEPA_SRC_MODEL_FIELD_HANDOVER_H_
