// The XML blocks that the SEPA credit transfer and direct debit writers share:
// the document frame, the group header, the head of a payment block, parties,
// identifications, agents, accounts and the closing details of a transaction,
// with the value formats of both messages.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_BLOCKS_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_BLOCKS_H_

#include <functional>
#include <string_view>
#include <typeinfo>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/platform/xml_gen_element.h"

namespace orvsepa::sepa {

inline constexpr const char kPain001Namespace[] =
    "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03";
inline constexpr const char kPain008Namespace[] =
    "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02";

// What sets one version of a message apart from the other: every block that
// differs between versions reads its difference here, and only here.
struct MessageForm {
  const char* name_space;
  // The BIC of an agent's FinInstnId.
  const char* agent_bic;
  // The BIC of an organisation's OrgId.
  const char* organisation_bic;
  // PostalAddress24: building name, floor, post box, room, town location and
  // district, which PostalAddress6 lacks.
  bool address_2019_elements;
  // The LEI of agents and organisations.
  bool lei;
  // The requested execution date as a choice of date or date-time
  // (ReqdExctnDt/Dt) rather than a date.
  bool wrapped_execution_date;
  // The transfer's UETR in PmtId.
  bool uetr;
};

inline constexpr const char kPain001V09Namespace[] =
    "urn:iso:std:iso:20022:tech:xsd:pain.001.001.09";
inline constexpr const char kPain008V08Namespace[] =
    "urn:iso:std:iso:20022:tech:xsd:pain.008.001.08";

inline constexpr MessageForm kPain001V03{
    kPain001Namespace, "BIC", "BICOrBEI", false, false, false, false};
inline constexpr MessageForm kPain001V09{
    kPain001V09Namespace, "BICFI", "AnyBIC", true, true, true, true};
inline constexpr MessageForm kPain008V02{
    kPain008Namespace, "BIC", "BICOrBEI", false, false, false, false};
// The EPC's direct debit guidelines have no UETR, and banks refuse one.
inline constexpr MessageForm kPain008V08{
    kPain008V08Namespace, "BICFI", "AnyBIC", true, true, false, false};

// Writes one SEPA message to stream: the "Document" root with the namespace
// attributes, filled by fill in document order (the writer streams: see
// EXMLGenElement), then finished. With end_of_line true the document is
// indented with line ends; otherwise it is written without layout, the bytes
// the compacting filter stream would give, and the stream flushed. A stream
// failure passes as EInetException.
void WriteDocument(EInetOStream& stream, bool end_of_line, bool utf8_in_header,
                   const char* name_space,
                   const std::function<void(EXMLGenElement& root)>& fill);

// Once the first transactions of a large document are written, tells the
// stream about how many bytes the others will take, from the bytes per
// transaction so far, so that a stream that keeps the document (a memory
// stream) makes room for it once instead of growing step by step.
class SizeHint {
 public:
  SizeHint(EXMLGenElement& root, unsigned int transactions);
  // After each transaction.
  void TransactionWritten();

 private:
  // The transactions the estimate is drawn from.
  static constexpr unsigned int kSample = 64;

  EXMLGenElement& root_;
  unsigned int transactions_;
  unsigned int written_ = 0;
};

// dynamic_cast<const T*>(object), sooner for an object of exactly the class
// asked, the usual case.
template <typename T, typename Base>
const T* As(const Base* object) {
  if (object != nullptr && typeid(*object) == typeid(T))
    return static_cast<const T*>(object);
  return dynamic_cast<const T*>(object);
}

// Elements and values. The blocks write through these rather than through
// EXMLGenElement's operators: the same elements, without a text made for each
// name and value. A value element is written at once, so it gets no attribute
// or child. Names are plain ASCII.
// parent[name], and parent.Add(name).
EXMLGenElement& Child(EXMLGenElement& parent, std::string_view name);
EXMLGenElement& NewChild(EXMLGenElement& parent, std::string_view name);
// parent[name] with value as held (codes, identifiers).
void WriteValue(EXMLGenElement& parent, std::string_view name,
                std::string_view value);
// parent[name] with free text brought into the SEPA character set, empty when
// nothing of the text remains.
void WriteText(EXMLGenElement& parent, std::string_view name,
               const Chaine& text);
// The same, left out when nothing of the text remains: the schemas refuse
// empty texts. The second starts a new child (parent.Add(name)).
void WriteOptionalText(EXMLGenElement& parent, std::string_view name,
                       const Chaine& text);
void AddOptionalText(EXMLGenElement& parent, std::string_view name,
                     const Chaine& text);
// 2 decimals, "." as separator; zero gives the empty text.
Chaine AmountText(const ECurrency& amount);
void WriteAmountValue(EXMLGenElement& parent, std::string_view name,
                      const ECurrency& amount);
// In decimal.
void WriteCount(EXMLGenElement& parent, std::string_view name,
                unsigned int count);
// "yyyy-MM-dd"; a date that is not set gives the empty text.
void WriteDate(EXMLGenElement& parent, std::string_view name,
               const BDate& date);
// 1 or 0.
void WriteFlag(EXMLGenElement& parent, std::string_view name, bool flag);
// The ISO code of a service level or charge bearer, or null for the values
// that write no element.
const char* ServiceLevelText(
    EPaymentData::CPaymentInformation::ServiceLevelCode service_level);
const char* ChargeBearerText(
    EPaymentData::CPaymentInformation::ChargeBearerCode charge_bearer);

// GrpHdr under initiation: identification, creation_date_time (already
// formatted), counts, control sum (left out when zero) and initiating party
// (without address: the SEPA guidelines give it none).
void WriteGroupHeader(const EPaymentData& data,
                      const Chaine& creation_date_time, const MessageForm& form,
                      EXMLGenElement& initiation);
// PmtInfId, PmtMtd, BtchBookg (when set), NbOfTxs and CtrlSum (unless zero)
// of a block.
void WritePaymentHead(const EPaymentData::CPaymentInformation& payment,
                      EXMLGenElement& element);
// ChrgBr, unless the charge bearer writes no element.
void WriteChargeBearer(const EPaymentData::CPaymentInformation& payment,
                       EXMLGenElement& element);

// Whether a party block carries the party's postal address.
enum class PartyAddress { kWritten, kLeftOut };

// Nm and PstlAdr of a party known by its name into element.
void WriteNamedParty(const EPaymentData::CNamedParty& party,
                     const MessageForm& form, EXMLGenElement& element);
// The name, the postal address (unless left out) and the identification of a
// party into element.
void WriteParty(const EPaymentData::CIdentifiedParty& party,
                const MessageForm& form, EXMLGenElement& element,
                PartyAddress address = PartyAddress::kWritten);
// PstlAdr under element, in the schema's order, unless the address is empty;
// the 2019 elements only where the form has them.
void WritePostalAddress(const EPaymentData::CPostalAddress& address,
                        const MessageForm& form, EXMLGenElement& element);
// "Id" with the organisation ("OrgId") or private ("PrvtId") identification;
// nothing for an identification of another kind, which has no XML form.
void WriteIdentification(const EPaymentData::CIdentification& identification,
                         const MessageForm& form, EXMLGenElement& element);
// FinInstnId with the BIC. An agent without BIC is written with the other
// identification "NOTPROVIDED": the schemas refuse an empty BIC. Where the
// agent is optional, test HasBIC() and leave it out instead.
void WriteAgent(const EPaymentData::CPaymentInformation::CFinancialAgent& agent,
                const MessageForm& form, EXMLGenElement& element);
bool HasBIC(const EPaymentData::CPaymentInformation::CFinancialAgent& agent);
// Id/IBAN.
void WriteAccount(const EPaymentData::CPaymentInformation::CAccount& account,
                  EXMLGenElement& element);

// InstdAmt under element: the amount with its currency code as "Ccy".
void WriteInstructedAmount(
    const EPaymentData::CPaymentInformation::CTransactionInformation::
        CInstructedAmount& amount,
    EXMLGenElement& element);
// PmtId of a transaction, with uetr (a transfer's, when the form has it and
// it is not empty).
void WritePaymentIdentification(
    const EPaymentData::CPaymentInformation::CTransactionInformation&
        transaction,
    const MessageForm& form, const Chaine& uetr, EXMLGenElement& element);
// ReqdExctnDt, wrapped in Dt where the form asks.
void WriteExecutionDate(const BDate& date, const MessageForm& form,
                        EXMLGenElement& element);
// Purp, RgltryRptg and RmtInf (when it holds a text), the last elements of a
// transaction.
void WriteTransactionDetails(
    const EPaymentData::CPaymentInformation::CTransactionInformation&
        transaction,
    EXMLGenElement& element);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_BLOCKS_H_
