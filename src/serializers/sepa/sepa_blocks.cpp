#include "serializers/sepa/sepa_blocks.h"

#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "orvsepa/model/postal_address.h"
#include "orvsepa/platform/xml_doc.h"
#include "orvsepa/serializers/payment_serializer_tools.h"
#include "platform/xml_output.h"

namespace orvsepa::sepa {
namespace {

using EPaymentInformation = EPaymentData::CPaymentInformation;
using ETransaction = EPaymentInformation::CTransactionInformation;
using EOther = EPaymentData::CIdentification::COtherIdentification;

constexpr const char kSchemaInstanceNamespace[] =
    "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char kNotProvided[] = "NOTPROVIDED";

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
  element["Id"] <<= SepaText(other.Identification());
  // SchmeNm holds a choice: without a scheme name of a known kind it is left
  // out rather than written empty.
  const EOther::CSchemeName* name = other.SchemeName();
  if (dynamic_cast<const EOther::CSchemeNameCode*>(name))
    element["SchmeNm"]["Cd"] <<= EVariant(name->Code());
  else if (dynamic_cast<const EOther::CSchemeNameProprietary*>(name))
    element["SchmeNm"]["Prtry"] <<= EVariant(name->Code());
  WriteOptionalText(element, "Issr", other.Issuer());
}

void WriteBirth(
    const EPaymentData::CPrivateIdentification::CDateAndPlaceOfBirth& birth,
    EXMLGenElement& element) {
  element["BirthDt"] <<= DateText(birth.BirthDate());
  WriteOptionalText(element, "PrvcOfBirth", birth.ProvinceOfBirth());
  element["CityOfBirth"] <<= SepaText(birth.CityOfBirth());
  element["CtryOfBirth"] <<= SepaText(birth.CountryOfBirth());
}

void WriteOrganisation(
    const EPaymentData::COrganisationIdentification& organisation,
    const MessageForm& form, EXMLGenElement& element) {
  if (!organisation.BIC().IsEmpty())
    element[form.organisation_bic] <<= EVariant(organisation.BIC().GetBIC());
  if (form.lei && !organisation.LEI().IsEmpty())
    element["LEI"] <<= EVariant(organisation.LEI());
  if (const EOther* other = organisation.Other())
    WriteOther(*other, element["Othr"]);
}

void WritePrivate(const EPaymentData::CPrivateIdentification& person,
                  EXMLGenElement& element) {
  if (person.DateAndPlaceOfBirth().HasData())
    WriteBirth(person.DateAndPlaceOfBirth(), element["DtAndPlcOfBirth"]);
  if (const EOther* other = person.Other()) WriteOther(*other, element["Othr"]);
}

// The LEI of a bank, after its BIC and before its other identification.
void WriteAgentLEI(const EPaymentInformation::CFinancialAgent& agent,
                   const MessageForm& form, EXMLGenElement& institution) {
  const Chaine& lei = agent.FinancialInstitutionIdentification().LEI();
  if (form.lei && !lei.IsEmpty()) institution["LEI"] <<= EVariant(lei);
}

void WriteRegulatoryReporting(const ETransaction::CRegulatoryReporting& entry,
                              EXMLGenElement& element) {
  for (unsigned int i = 0; i < entry.DetailsCount(); ++i) {
    EXMLGenElement& details = element.Add("Dtls");
    const Chaine& code = entry.Details(i).Code();
    if (!code.IsEmpty()) details["Cd"] <<= EVariant(code);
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
  EXMLGenElement& information = element["CdtrRefInf"];
  if (reference.HasType()) {
    EXMLGenElement& type = information["Tp"];
    if (!reference.code.IsEmpty())
      type["CdOrPrtry"]["Cd"] <<= EVariant(reference.code);
    else
      type["CdOrPrtry"]["Prtry"] <<= EVariant(reference.proprietary);
    if (!reference.issuer.IsEmpty())
      type["Issr"] <<= EVariant(reference.issuer);
  }
  if (!reference.text.IsEmpty())
    information["Ref"] <<= EVariant(reference.text);
}

// Every Ustrd, then every Strd, the order of the schema whatever the order of
// the informations. RmtInf is started with the first text of which the
// conversion to the SEPA characters leaves something, or the first reference
// with something to write, so that each text is converted once and an
// information with nothing to write writes nothing.
void WriteRemittance(const ETransaction::CRemittanceInformation& remittance,
                     EXMLGenElement& parent) {
  EXMLGenElement* element = nullptr;
  for (unsigned int i = 0; i < remittance.InformationCount(); ++i) {
    const auto* text =
        dynamic_cast<const EUnstructured*>(remittance.Information(i));
    if (text == nullptr) continue;
    const Chaine written = EPaymentSerializerTools::ToSEPAChars(text->Data());
    if (written.IsEmpty()) continue;
    if (element == nullptr) element = &parent["RmtInf"];
    element->Add("Ustrd") <<= EVariant(written);
  }
  for (unsigned int i = 0; i < remittance.InformationCount(); ++i) {
    const auto* reference =
        dynamic_cast<const EStructured*>(remittance.Information(i));
    if (reference == nullptr) continue;
    const WrittenReference written(*reference);
    if (written.IsEmpty()) continue;
    if (element == nullptr) element = &parent["RmtInf"];
    WriteCreditorReference(written, element->Add("Strd"));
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

EVariant SepaText(const Chaine& text) {
  return EVariant(EPaymentSerializerTools::ToSEPAChars(text));
}

void WriteOptionalText(EXMLGenElement& parent, const char* name,
                       const Chaine& text) {
  const Chaine written = EPaymentSerializerTools::ToSEPAChars(text);
  if (!written.IsEmpty()) parent[name] <<= EVariant(written);
}

EVariant AmountText(const ECurrency& amount) {
  return EVariant(amount.ToText(2, 34, "."));
}

EVariant CountValue(unsigned int count) {
  return EVariant(static_cast<unsigned long>(count));
}

EVariant DateText(const BDate& date) {
  return EVariant(date.Format("yyyy-MM-dd"));
}

EVariant FlagValue(bool flag) { return EVariant(flag ? 1L : 0L); }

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
  EXMLGenElement& header = initiation["GrpHdr"];
  header["MsgId"] <<= SepaText(data.MessageIdentification());
  header["CreDtTm"] <<= EVariant(creation_date_time);
  header["NbOfTxs"] <<= CountValue(data.TransactionCount());
  // Optional, and a decimal number: a zero sum, written as no text, is left
  // out.
  if (data.ControlSum() != ECurrency())
    header["CtrlSum"] <<= AmountText(data.ControlSum());
  WriteParty(data.InitiatingParty(), form, header["InitgPty"],
             PartyAddress::kLeftOut);
}

void WritePaymentHead(const EPaymentInformation& payment,
                      EXMLGenElement& element) {
  element["PmtInfId"] <<= SepaText(payment.PaymentInformationIdentification());
  element["PmtMtd"] <<= EVariant(payment.PaymentMethod());
  // The schema's element name; some banks' samples spell it BatchBooking,
  // which the schemas refuse.
  if (payment.HasBatchBooking())
    element["BtchBookg"] <<= FlagValue(payment.BatchBooking());
  element["NbOfTxs"] <<= CountValue(payment.TransactionCount());
  if (payment.ControlSum() != ECurrency())
    element["CtrlSum"] <<= AmountText(payment.ControlSum());
}

void WriteChargeBearer(const EPaymentInformation& payment,
                       EXMLGenElement& element) {
  if (const char* code = ChargeBearerText(payment.ChargeBearer()))
    element["ChrgBr"] <<= EVariant(code);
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
  EXMLGenElement& postal = element["PstlAdr"];
  for (const auto& [name, text] : elements) {
    if (std::string_view(name) == "AdrLine")
      postal.Add(name) <<= EVariant(text);
    else
      postal[name] <<= EVariant(text);
  }
}

void WriteIdentification(const EPaymentData::CIdentification& identification,
                         const MessageForm& form, EXMLGenElement& element) {
  if (const auto* organisation =
          dynamic_cast<const EPaymentData::COrganisationIdentification*>(
              &identification)) {
    WriteOrganisation(*organisation, form, element["Id"]["OrgId"]);
  } else if (const auto* person =
                 dynamic_cast<const EPaymentData::CPrivateIdentification*>(
                     &identification)) {
    WritePrivate(*person, element["Id"]["PrvtId"]);
  }
}

bool HasBIC(const EPaymentInformation::CFinancialAgent& agent) {
  return !agent.FinancialInstitutionIdentification().BIC().IsEmpty();
}

void WriteAgent(const EPaymentInformation::CFinancialAgent& agent,
                const MessageForm& form, EXMLGenElement& element) {
  EXMLGenElement& institution = element["FinInstnId"];
  if (HasBIC(agent)) {
    institution[form.agent_bic] <<=
        EVariant(agent.FinancialInstitutionIdentification().BIC().GetBIC());
    WriteAgentLEI(agent, form, institution);
  } else {
    WriteAgentLEI(agent, form, institution);
    institution["Othr"]["Id"] <<= EVariant(kNotProvided);
  }
}

void WriteAccount(const EPaymentInformation::CAccount& account,
                  EXMLGenElement& element) {
  element["Id"]["IBAN"] <<= EVariant(account.Identification().GetIBAN_EDI());
}

void WriteInstructedAmount(const ETransaction::CInstructedAmount& amount,
                           EXMLGenElement& element) {
  EXMLGenElement& value = element["InstdAmt"];
  value.SetAttrib("Ccy", EVariant(amount.CurrencyCode()));
  value <<= AmountText(amount.Value());
}

void WritePaymentIdentification(const ETransaction& transaction,
                                const MessageForm& form, const Chaine& uetr,
                                EXMLGenElement& element) {
  const ETransaction::CPaymentIdentification& references =
      transaction.PaymentIdentification();
  EXMLGenElement& id = element["PmtId"];
  WriteOptionalText(id, "InstrId", references.InstructionIdentification());
  id["EndToEndId"] <<= SepaText(references.EndToEndIdentification());
  if (form.uetr && !uetr.IsEmpty()) id["UETR"] <<= EVariant(uetr);
}

void WriteExecutionDate(const BDate& date, const MessageForm& form,
                        EXMLGenElement& element) {
  if (form.wrapped_execution_date)
    element["ReqdExctnDt"]["Dt"] <<= DateText(date);
  else
    element["ReqdExctnDt"] <<= DateText(date);
}

void WriteTransactionDetails(const ETransaction& transaction,
                             EXMLGenElement& element) {
  if (const ETransaction::CPurpose* purpose = transaction.Purpose())
    element["Purp"]["Cd"] <<= EVariant(purpose->Code());
  for (unsigned int i = 0; i < transaction.RegulatoryReportingCount(); ++i)
    WriteRegulatoryReporting(transaction.RegulatoryReporting(i),
                             element.Add("RgltryRptg"));
  if (const ETransaction::CRemittanceInformation* remittance =
          transaction.RemittanceInformation())
    WriteRemittance(*remittance, element);
}

}  // namespace orvsepa::sepa
