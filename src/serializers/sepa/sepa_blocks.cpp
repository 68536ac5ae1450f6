#include "serializers/sepa/sepa_blocks.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "orvsepa/model/postal_address.h"
#include "orvsepa/platform/xml_doc.h"
#include "orvsepa/serializers/payment_serializer_tools.h"
#include "platform/xml_output.h"
#include "serializers/sepa_characters.h"

namespace orvsepa::sepa {
namespace {

using EPaymentInformation = EPaymentData::CPaymentInformation;
using ETransaction = EPaymentInformation::CTransactionInformation;
using EOther = EPaymentData::CIdentification::COtherIdentification;

constexpr const char kSchemaInstanceNamespace[] =
    "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char kNotProvided[] = "NOTPROVIDED";
// Texts brought into the SEPA set need no escaping.
constexpr XmlOutput::ValueKind kConverted = XmlOutput::ValueKind::kPlain;

// The document is finished, and its rest written, when it goes out of scope.
void WriteRoot(EInetOStream& stream, bool layout, bool utf8_in_header,
               const char* name_space,
               const std::function<void(EXMLGenElement& root)>& fill) {
  EXMLDoc document("Document", &stream, utf8_in_header);
  XmlOutput::Of(document).SetLayout(layout);
  document.SetAttrib("xmlns", EVariant(name_space));
  document.SetAttrib("xmlns", "xsi", EVariant(kSchemaInstanceNamespace));
  fill(document);
}

void WriteOther(const EOther& other, EXMLGenElement& element) {
  WriteText(element, "Id", other.Identification());
  // SchmeNm holds a choice: without a scheme name of a known kind it is left
  // out rather than written empty.
  const EOther::CSchemeName* name = other.SchemeName();
  if (As<EOther::CSchemeNameCode>(name))
    WriteValue(Child(element, "SchmeNm"), "Cd", name->Code());
  else if (As<EOther::CSchemeNameProprietary>(name))
    WriteValue(Child(element, "SchmeNm"), "Prtry", name->Code());
  WriteOptionalText(element, "Issr", other.Issuer());
}

void WriteBirth(
    const EPaymentData::CPrivateIdentification::CDateAndPlaceOfBirth& birth,
    EXMLGenElement& element) {
  WriteDate(element, "BirthDt", birth.BirthDate());
  WriteOptionalText(element, "PrvcOfBirth", birth.ProvinceOfBirth());
  WriteText(element, "CityOfBirth", birth.CityOfBirth());
  WriteText(element, "CtryOfBirth", birth.CountryOfBirth());
}

void WriteOrganisation(
    const EPaymentData::COrganisationIdentification& organisation,
    const MessageForm& form, EXMLGenElement& element) {
  if (!organisation.BIC().IsEmpty())
    WriteValue(element, form.organisation_bic, organisation.BIC().GetBIC());
  if (form.lei && !organisation.LEI().IsEmpty())
    WriteValue(element, "LEI", organisation.LEI());
  if (const EOther* other = organisation.Other())
    WriteOther(*other, Child(element, "Othr"));
}

void WritePrivate(const EPaymentData::CPrivateIdentification& person,
                  EXMLGenElement& element) {
  if (person.DateAndPlaceOfBirth().HasData())
    WriteBirth(person.DateAndPlaceOfBirth(), Child(element, "DtAndPlcOfBirth"));
  if (const EOther* other = person.Other())
    WriteOther(*other, Child(element, "Othr"));
}

// The LEI of a bank, after its BIC and before its other identification.
void WriteAgentLEI(const EPaymentInformation::CFinancialAgent& agent,
                   const MessageForm& form, EXMLGenElement& institution) {
  const Chaine& lei = agent.FinancialInstitutionIdentification().LEI();
  if (form.lei && !lei.IsEmpty()) WriteValue(institution, "LEI", lei);
}

void WriteRegulatoryReporting(const ETransaction::CRegulatoryReporting& entry,
                              EXMLGenElement& element) {
  for (unsigned int i = 0; i < entry.DetailsCount(); ++i) {
    EXMLGenElement& details = NewChild(element, "Dtls");
    const Chaine& code = entry.Details(i).Code();
    if (!code.IsEmpty()) WriteValue(details, "Cd", code);
  }
}

using EUnstructured =
    ETransaction::CRemittanceInformation::CUnstructuredInformation;
using EStructured =
    ETransaction::CRemittanceInformation::CStructuredInformation;

// The texts of a creditor reference as written: each converted to the SEPA
// characters once. A text the conversion empties is not written, since the
// schema wants at least one character; an issuer has no place without a type.
struct WrittenReference {
  explicit WrittenReference(const EStructured& reference)
      : code(reference.TypeCode()),
        proprietary(
            EPaymentSerializerTools::ToSEPAChars(reference.ProprietaryType())),
        issuer(EPaymentSerializerTools::ToSEPAChars(reference.Issuer())),
        text(EPaymentSerializerTools::ToSEPAChars(reference.Reference())) {}

  bool HasType() const { return !code.IsEmpty() || !proprietary.IsEmpty(); }
  bool IsEmpty() const { return !HasType() && text.IsEmpty(); }

  Chaine code;
  Chaine proprietary;
  Chaine issuer;
  Chaine text;
};

// Strd/CdtrRefInf: Tp (CdOrPrtry with Cd or else Prtry, then Issr), then Ref.
void WriteCreditorReference(const WrittenReference& reference,
                            EXMLGenElement& element) {
  EXMLGenElement& information = Child(element, "CdtrRefInf");
  if (reference.HasType()) {
    EXMLGenElement& type = Child(information, "Tp");
    if (!reference.code.IsEmpty())
      WriteValue(Child(type, "CdOrPrtry"), "Cd", reference.code);
    else
      WriteValue(Child(type, "CdOrPrtry"), "Prtry", reference.proprietary);
    if (!reference.issuer.IsEmpty()) WriteValue(type, "Issr", reference.issuer);
  }
  if (!reference.text.IsEmpty()) WriteValue(information, "Ref", reference.text);
}

// Every Ustrd, then every Strd, the order of the schema whatever the order of
// the informations. RmtInf is started with the first text of which the
// conversion to the SEPA characters leaves something, or the first reference
// with something to write, so that each text is converted once and an
// information with nothing to write writes nothing.
void WriteRemittance(const ETransaction::CRemittanceInformation& remittance,
                     EXMLGenElement& parent) {
  EXMLGenElement* element = nullptr;
  // The second pass is needed only when the first met other informations.
  bool others = false;
  for (unsigned int i = 0; i < remittance.InformationCount(); ++i) {
    const auto* text = As<EUnstructured>(remittance.Information(i));
    if (text == nullptr) {
      others = true;
      continue;
    }
    std::string& written = XmlOutput::Of(parent).ValueBuffer();
    written.clear();
    serializers::AppendSEPAChars(written, text->Data().View());
    if (written.empty()) continue;
    if (element == nullptr) element = &Child(parent, "RmtInf");
    XmlOutput::NewLeaf(*element, "Ustrd", written, kConverted);
  }
  for (unsigned int i = 0; others && i < remittance.InformationCount(); ++i) {
    const auto* reference = As<EStructured>(remittance.Information(i));
    if (reference == nullptr) continue;
    const WrittenReference written(*reference);
    if (written.IsEmpty()) continue;
    if (element == nullptr) element = &Child(parent, "RmtInf");
    WriteCreditorReference(written, NewChild(*element, "Strd"));
  }
}

}  // namespace

void WriteDocument(EInetOStream& stream, bool end_of_line, bool utf8_in_header,
                   const char* name_space,
                   const std::function<void(EXMLGenElement& root)>& fill) {
  // Compact, the document is written without its layout rather than laid out
  // and filtered: the same bytes at a fraction of the cost.
  WriteRoot(stream, end_of_line, utf8_in_header, name_space, fill);
  // The compact document has always ended with a flush of its stream.
  if (!end_of_line) stream.Flush();
}

SizeHint::SizeHint(EXMLGenElement& root, unsigned int transactions)
    : root_(root), transactions_(transactions) {}

void SizeHint::TransactionWritten() {
  if (++written_ != kSample || transactions_ <= kSample) return;
  XmlOutput& output = XmlOutput::Of(root_);
  // In 64 bits, whatever the size of size_t; a sixteenth more for the
  // transactions longer than the first.
  const uint64_t per_transaction = output.BytesWritten() / kSample;
  const uint64_t rest = per_transaction * (transactions_ - kSample);
  const uint64_t hint = rest + rest / 16;
  if (hint < std::numeric_limits<size_t>::max() / 2)
    output.ExpectMore(static_cast<size_t>(hint));
}

EXMLGenElement& Child(EXMLGenElement& parent, std::string_view name) {
  return XmlOutput::Child(parent, name);
}

EXMLGenElement& NewChild(EXMLGenElement& parent, std::string_view name) {
  return XmlOutput::NewChild(parent, name);
}

void WriteValue(EXMLGenElement& parent, std::string_view name,
                std::string_view value) {
  XmlOutput::Leaf(parent, name, value);
}

namespace {

// The text brought into the SEPA set, in the output's value buffer.
const std::string& SepaText(EXMLGenElement& parent, const Chaine& text) {
  std::string& written = XmlOutput::Of(parent).ValueBuffer();
  written.clear();
  serializers::AppendSEPAChars(written, text.View());
  return written;
}

}  // namespace

void WriteText(EXMLGenElement& parent, std::string_view name,
               const Chaine& text) {
  XmlOutput::Leaf(parent, name, SepaText(parent, text), kConverted);
}

void WriteOptionalText(EXMLGenElement& parent, std::string_view name,
                       const Chaine& text) {
  const std::string& written = SepaText(parent, text);
  if (!written.empty()) XmlOutput::Leaf(parent, name, written, kConverted);
}

void AddOptionalText(EXMLGenElement& parent, std::string_view name,
                     const Chaine& text) {
  const std::string& written = SepaText(parent, text);
  if (!written.empty()) XmlOutput::NewLeaf(parent, name, written, kConverted);
}

Chaine AmountText(const ECurrency& amount) { return amount.ToText(2, 34, "."); }

void WriteAmountValue(EXMLGenElement& parent, std::string_view name,
                      const ECurrency& amount) {
  XmlOutput::Leaf(parent, name, AmountText(amount).View());
}

void WriteCount(EXMLGenElement& parent, std::string_view name,
                unsigned int count) {
  char digits[std::numeric_limits<unsigned int>::digits10 + 1];
  const auto [end, error] =
      std::to_chars(std::begin(digits), std::end(digits), count);
  XmlOutput::Leaf(parent, name,
                  std::string_view(digits, static_cast<size_t>(end - digits)));
}

namespace {

// Writes value in digits decimal digits ending at end.
void PutDigits(char* end, unsigned value, int digits) {
  for (int i = 0; i < digits; ++i) {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

void WriteDate(EXMLGenElement& parent, std::string_view name,
               const BDate& date) {
  // The usual date in digits of its own; a year past four digits, or fields
  // out of range that the checks report, take the general pattern, which
  // writes them as they are.
  const int year = date.Year();
  const int month = date.Month();
  const int day = date.Day();
  if (!date.IsEmpty() && year >= 0 && year <= 9999 && month >= 0 &&
      month <= 99 && day >= 0 && day <= 99) {
    char text[] = "yyyy-MM-dd";
    PutDigits(text + 4, static_cast<unsigned>(year), 4);
    PutDigits(text + 7, static_cast<unsigned>(month), 2);
    PutDigits(text + 10, static_cast<unsigned>(day), 2);
    XmlOutput::Leaf(parent, name, std::string_view(text, 10),
                    XmlOutput::ValueKind::kPlain);
    return;
  }
  XmlOutput::Leaf(parent, name, date.Format("yyyy-MM-dd").View());
}

void WriteFlag(EXMLGenElement& parent, std::string_view name, bool flag) {
  XmlOutput::Leaf(parent, name, flag ? "1" : "0");
}

// Null means that the level has no code, so the result has to be tested before use. The texts are
// literals and must not be freed.
const char* ServiceLevelText(
    EPaymentInformation::ServiceLevelCode service_level) {
  switch (service_level) {
    case EPaymentInformation::CPaymentTypeInformation::ServiceLevelPRPT:
      return "PRPT";
    case EPaymentInformation::CPaymentTypeInformation::ServiceLevelSDVA:
      return "SDVA";
    case EPaymentInformation::CPaymentTypeInformation::ServiceLevelSEPA:
      return "SEPA";
    default:
      return nullptr;
  }
}

// ChargeBearerNone ends in the default branch; WriteChargeBearer takes the null as the sign to
// write no element.
const char* ChargeBearerText(
    EPaymentInformation::ChargeBearerCode charge_bearer) {
  switch (charge_bearer) {
    case EPaymentInformation::ChargeBearerCRED:
      return "CRED";
    case EPaymentInformation::ChargeBearerDEBT:
      return "DEBT";
    case EPaymentInformation::ChargeBearerSHAR:
      return "SHAR";
    case EPaymentInformation::ChargeBearerSLEV:
      return "SLEV";
    default:
      return nullptr;
  }
}

void WriteGroupHeader(const EPaymentData& data,
                      const Chaine& creation_date_time, const MessageForm& form,
                      EXMLGenElement& initiation) {
  EXMLGenElement& header = Child(initiation, "GrpHdr");
  WriteText(header, "MsgId", data.MessageIdentification());
  WriteValue(header, "CreDtTm", creation_date_time);
  WriteCount(header, "NbOfTxs", data.TransactionCount());
  // Optional, and a decimal number: a zero sum, written as no text, is left
  // out. The sum goes over every transaction: it is taken once.
  const ECurrency control_sum = data.ControlSum();
  if (control_sum != ECurrency())
    WriteAmountValue(header, "CtrlSum", control_sum);
  WriteParty(data.InitiatingParty(), form, Child(header, "InitgPty"),
             PartyAddress::kLeftOut);
}

void WritePaymentHead(const EPaymentInformation& payment,
                      EXMLGenElement& element) {
  WriteText(element, "PmtInfId", payment.PaymentInformationIdentification());
  WriteValue(element, "PmtMtd", payment.PaymentMethod());
  // The schema's element name; some banks' samples spell it BatchBooking,
  // which the schemas refuse.
  if (payment.HasBatchBooking())
    WriteFlag(element, "BtchBookg", payment.BatchBooking());
  WriteCount(element, "NbOfTxs", payment.TransactionCount());
  const ECurrency control_sum = payment.ControlSum();
  if (control_sum != ECurrency())
    WriteAmountValue(element, "CtrlSum", control_sum);
}

void WriteChargeBearer(const EPaymentInformation& payment,
                       EXMLGenElement& element) {
  if (const char* code = ChargeBearerText(payment.ChargeBearer()))
    WriteValue(element, "ChrgBr", code);
}

void WriteNamedParty(const EPaymentData::CNamedParty& party,
                     const MessageForm& form, EXMLGenElement& element) {
  WriteOptionalText(element, "Nm", party.Name());
  if (const EPaymentData::CPostalAddress* address = party.PostalAddress())
    WritePostalAddress(*address, form, element);
}

void WriteParty(const EPaymentData::CIdentifiedParty& party,
                const MessageForm& form, EXMLGenElement& element,
                PartyAddress address) {
  if (address == PartyAddress::kWritten)
    WriteNamedParty(party, form, element);
  else
    WriteOptionalText(element, "Nm", party.Name());
  if (const EPaymentData::CIdentification* identification =
          party.Identification())
    WriteIdentification(*identification, form, element);
}

// The elements of an address that the message carries, in schema order, as
// they are written: a text of which the conversion leaves nothing is left
// out, as the schemas refuse empty texts; the country is a code, kept as held.
std::vector<std::pair<const char*, Chaine>> WrittenAddressElements(
    const EPaymentData::CPostalAddress& address, const MessageForm& form) {
  std::vector<std::pair<const char*, Chaine>> elements;
  const auto add = [&elements](const char* name, const Chaine& text) {
    Chaine written = EPaymentSerializerTools::ToSEPAChars(text);
    if (!written.IsEmpty()) elements.emplace_back(name, std::move(written));
  };
  const bool all = form.address_2019_elements;
  add("Dept", address.Department());
  add("SubDept", address.SubDepartment());
  add("StrtNm", address.StreetName());
  add("BldgNb", address.BuildingNumber());
  if (all) {
    add("BldgNm", address.BuildingName());
    add("Flr", address.Floor());
    add("PstBx", address.PostBox());
    add("Room", address.Room());
  }
  add("PstCd", address.PostCode());
  add("TwnNm", address.TownName());
  if (all) {
    add("TwnLctnNm", address.TownLocationName());
    add("DstrctNm", address.DistrictName());
  }
  add("CtrySubDvsn", address.CountrySubDivision());
  if (!address.Country().IsEmpty())
    elements.emplace_back("Ctry", address.Country());
  for (unsigned int i = 0; i < address.AddressLineCount(); ++i)
    add("AdrLine", address.AddressLine(i));
  return elements;
}

// An address of which nothing would be written (only elements the message
// lacks, or texts the conversion empties) is left out whole, never written as
// an empty PstlAdr.
void WritePostalAddress(const EPaymentData::CPostalAddress& address,
                        const MessageForm& form, EXMLGenElement& element) {
  const auto elements = WrittenAddressElements(address, form);
  if (elements.empty()) return;
  EXMLGenElement& postal = Child(element, "PstlAdr");
  for (const auto& [name, text] : elements) {
    if (std::string_view(name) == "AdrLine")
      XmlOutput::NewLeaf(postal, name, text.View());
    else
      XmlOutput::Leaf(postal, name, text.View());
  }
}

void WriteIdentification(const EPaymentData::CIdentification& identification,
                         const MessageForm& form, EXMLGenElement& element) {
  if (const auto* organisation =
          As<EPaymentData::COrganisationIdentification>(&identification)) {
    WriteOrganisation(*organisation, form,
                      Child(Child(element, "Id"), "OrgId"));
  } else if (const auto* person =
                 As<EPaymentData::CPrivateIdentification>(&identification)) {
    WritePrivate(*person, Child(Child(element, "Id"), "PrvtId"));
  }
}

bool HasBIC(const EPaymentInformation::CFinancialAgent& agent) {
  return !agent.FinancialInstitutionIdentification().BIC().IsEmpty();
}

void WriteAgent(const EPaymentInformation::CFinancialAgent& agent,
                const MessageForm& form, EXMLGenElement& element) {
  EXMLGenElement& institution = Child(element, "FinInstnId");
  if (HasBIC(agent)) {
    WriteValue(institution, form.agent_bic,
               agent.FinancialInstitutionIdentification().BIC().GetBIC());
    WriteAgentLEI(agent, form, institution);
  } else {
    WriteAgentLEI(agent, form, institution);
    WriteValue(Child(institution, "Othr"), "Id", kNotProvided);
  }
}

void WriteAccount(const EPaymentInformation::CAccount& account,
                  EXMLGenElement& element) {
  WriteValue(Child(element, "Id"), "IBAN",
             account.Identification().GetIBAN_EDI());
}

void WriteInstructedAmount(const ETransaction::CInstructedAmount& amount,
                           EXMLGenElement& element) {
  XmlOutput::AttributedLeaf(element, "InstdAmt", "Ccy", amount.CurrencyCode(),
                            AmountText(amount.Value()).View());
}

void WritePaymentIdentification(const ETransaction& transaction,
                                const MessageForm& form, const Chaine& uetr,
                                EXMLGenElement& element) {
  const ETransaction::CPaymentIdentification& references =
      transaction.PaymentIdentification();
  EXMLGenElement& id = Child(element, "PmtId");
  WriteOptionalText(id, "InstrId", references.InstructionIdentification());
  WriteText(id, "EndToEndId", references.EndToEndIdentification());
  if (form.uetr && !uetr.IsEmpty()) WriteValue(id, "UETR", uetr);
}

void WriteExecutionDate(const BDate& date, const MessageForm& form,
                        EXMLGenElement& element) {
  if (form.wrapped_execution_date)
    WriteDate(Child(element, "ReqdExctnDt"), "Dt", date);
  else
    WriteDate(element, "ReqdExctnDt", date);
}

void WriteTransactionDetails(const ETransaction& transaction,
                             EXMLGenElement& element) {
  if (const ETransaction::CPurpose* purpose = transaction.Purpose())
    WriteValue(Child(element, "Purp"), "Cd", purpose->Code());
  for (unsigned int i = 0; i < transaction.RegulatoryReportingCount(); ++i)
    WriteRegulatoryReporting(transaction.RegulatoryReporting(i),
                             NewChild(element, "RgltryRptg"));
  if (const ETransaction::CRemittanceInformation* remittance =
          transaction.RemittanceInformation())
    WriteRemittance(*remittance, element);
}

}  // namespace orvsepa::sepa
