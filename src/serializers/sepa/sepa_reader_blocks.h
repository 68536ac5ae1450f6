// The XML blocks that the SEPA credit transfer and direct debit readers share:
// values read as the schemas write them, the declared totals, parties,
// identifications, agents, accounts, amounts and the closing details of a
// transaction. A value or block the model cannot hold whole raises
// RefusalError with its place; nothing is dropped without a word.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_BLOCKS_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_BLOCKS_H_

#include <memory>
#include <optional>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/amount.h"
#include "orvsepa/model/identification.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/xml_element.h"
#include "serializers/sepa/sepa_reader_refusal.h"

namespace orvsepa::sepa {

using EReadTransaction =
    EPaymentData::CPaymentInformation::CTransactionInformation;

// Values. The white space around a value, which XML Schema collapses for
// these types, is ignored; the value itself must have the type's form.
// The text, unchanged.
const Chaine& Text(const EXMLElement& element);
// The first child named name, or null: one lookup where Exist() and
// operator[] take two.
inline const EXMLElement* Child(const EXMLElement& parent, const Chaine& name) {
  const EXMLElement& child = parent[name];
  return child.Name().IsEmpty() ? nullptr : &child;
}
// An ISO date of a real day.
BDate ReadDate(const EXMLElement& element, const Where& where);
// An ISO date-time of a real instant.
ETimeStamp ReadDateTime(const EXMLElement& element, const Where& where);
// An amount of the schemas: digits, an optional point and at most two
// decimals, no sign, no exponent, within what ECurrency holds.
ECurrency ReadAmount(const Chaine& text, const Where& where);
// "true", "false", "1" or "0" (any case).
bool ReadFlag(const EXMLElement& element, const Where& where);
EBIC ReadBic(const EXMLElement& element);

// The service level of a SvcLvl/Cd code: SEPA, PRPT or SDVA, SEPA for every
// other code, which the model does not tell apart.
EPaymentData::CPaymentInformation::ServiceLevelCode ServiceLevelOf(
    const Chaine& code);
// The charge bearer of a ChrgBr code; none for a code it does not know.
EPaymentData::CPaymentInformation::ChargeBearerCode ChargeBearerOf(
    const Chaine& code);

// The NbOfTxs and CtrlSum a group header or a block declares, where given.
struct DeclaredTotals {
  std::optional<unsigned long long> count;
  std::optional<ECurrency> sum;
};
DeclaredTotals ReadTotals(const EXMLElement& holder, const Where& where);
// Compares the declared totals with what was read; a difference raises
// RefusalError with both values.
void CheckTotals(const DeclaredTotals& declared, unsigned long long count,
                 const ECurrency& sum, const Where& where);

// The name and postal address (PstlAdr) of a party; what the element lacks
// leaves the party's own values.
// PmtInfId, PmtMtd and BtchBookg (or the BatchBooking some producers write)
// of a block's element.
void ReadBlockHead(EPaymentData::CPaymentInformation& payment,
                   const EXMLElement& element, const Where& where);

void ReadNamedParty(EPaymentData::CNamedParty& party,
                    const EXMLElement& element);
// The same with the identification.
void ReadParty(EPaymentData::CIdentifiedParty& party,
               const EXMLElement& element, const Where& where);
// The identification under a party element's Id, or null.
std::unique_ptr<EPaymentData::CIdentification> ReadIdentification(
    const EXMLElement& party, const Where& where);
// The IBAN of an account; an account identified otherwise is refused.
void ReadAccount(EPaymentData::CPaymentInformation::CAccount& account,
                 const EXMLElement& element, const Where& where);
// The BIC of a bank; a bank given without BIC ("NOTPROVIDED", a clearing
// code) keeps an empty BIC, as the writers write it.
void ReadAgent(EPaymentData::CPaymentInformation::CFinancialAgent& agent,
               const EXMLElement& element);
// InstdAmt: its value, and its currency from the Ccy attribute ("EUR" when
// the attribute is missing).
void ReadInstructedAmount(EReadTransaction::CInstructedAmount& amount,
                          const EXMLElement& element, const Where& where);
// PmtId: InstrId and EndToEndId.
void ReadPaymentIdentification(EReadTransaction& transaction,
                               const EXMLElement& element);
// Purp, RgltryRptg and RmtInf of a transaction element.
void ReadTransactionDetails(EReadTransaction& transaction,
                            const EXMLElement& element, const Where& where);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_BLOCKS_H_
