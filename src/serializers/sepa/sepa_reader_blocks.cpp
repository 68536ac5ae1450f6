/*
 * Reads the parts of a SEPA payment message that its readers share, from XML elements into the
 * payment model. The outer functions take an element and fill a model object the caller owns,
 * passing nested elements to helpers such as ReadOther and ReadPostalAddress. An optional element
 * that is missing mostly leaves the model's value as it was, while a value that cannot be read, or
 * remittance data that would be lost, ends in Refuse. Refuse must not return, since code after it
 * uses the value that was just found unusable. The Where passed down the calls grows by one
 * element name per level and tells the refusal its place. Declared totals are read first by
 * ReadTotals and compared later by CheckTotals.
 */
#include "serializers/sepa/sepa_reader_blocks.h"

#include <string_view>

#include "orvsepa/model/account.h"
#include "orvsepa/model/financial_agent.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/other_identification.h"
#include "orvsepa/model/payment_information.h"
#include "orvsepa/model/postal_address.h"
#include "orvsepa/model/private_identification.h"
#include "orvsepa/model/purpose.h"
#include "orvsepa/model/regulatory_reporting.h"
#include "orvsepa/model/remittance_information.h"
#include "orvsepa/model/scheme_name.h"
#include "orvsepa/platform/iban.h"

namespace orvsepa::sepa {
namespace {

using EOther = EPaymentData::CIdentification::COtherIdentification;

// The decimals an amount of the files may have: the schemas allow five, the
// SEPA rulebooks and the model's checks two.
constexpr int kAmountDecimals = 2;
// NbOfTxs is Max15NumericText.
constexpr size_t kCountDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strips XML white space from both ends and keeps what lies between: for " 12\n", first is 1 and
// the last match is 2, which gives "12". The result is a view into text, so text must outlive it.
// Blank text gives an empty view.
std::string_view Collapsed(const Chaine& text) {
  const std::string_view s = text.View();
  const size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// "Z", "+hh:mm" or "-hh:mm": the time zone xs:date may carry.
bool IsZone(std::string_view zone) {
  // No zone at all is accepted, as a date may come without one.
  if (zone.empty() || zone == "Z") return true;
  return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') &&
         IsDigit(zone[1]) && IsDigit(zone[2]) && zone[3] == ':' &&
         IsDigit(zone[4]) && IsDigit(zone[5]);
}

// The length of "yyyy-MM-dd" at the start of text, the year perhaps longer
// or negative, or npos.
size_t DateLength(std::string_view text) {
  // A leading minus belongs to the year, so the search for the month's dash starts after it. In
  // "-0044-03-15" the dashes are then found at 5 and 8, and the length is 11.
  const size_t year_start = !text.empty() && text[0] == '-' ? 1 : 0;
  const size_t month_dash = text.find('-', year_start);
  if (month_dash == std::string_view::npos) return month_dash;
  const size_t day_dash = text.find('-', month_dash + 1);
  if (day_dash == std::string_view::npos) return day_dash;
  // Two digits follow the second dash: "2024-05-17+02:00" has it at 7, so the length is 10 and
  // "+02:00" is left for IsZone. The minimum keeps the length within a text that ends early, so
  // that the caller can take a substring from there.
  return std::min(text.size(), day_dash + 3);
}

// Gives CheckTotals a readable figure for its refusal even when the conversion yields an empty
// text.
Chaine AmountText(const ECurrency& amount) {
  const Chaine text = amount.ToText(2, 34, ".");
  return text.IsEmpty() ? Chaine("0.00") : text;
}

void ReadOther(EPaymentData::CIdentification& identification,
               const EXMLElement& other) {
  EOther target;
  if (const EXMLElement* id = Child(other, "Id")) {
    target.SetIdentification(Text(*id));
  }
  if (const EXMLElement* scheme = Child(other, "SchmeNm")) {
    // The code takes precedence: a proprietary name is looked at only when there is no Cd, so one
    // scheme name at most is set.
    if (const EXMLElement* code_element = Child(*scheme, "Cd")) {
      const EOther::CSchemeNameCode code(Text(*code_element));
      target.SetSchemeName(&code);
    } else if (const EXMLElement* proprietary_element =
                   Child(*scheme, "Prtry")) {
      const EOther::CSchemeNameProprietary proprietary(
          Text(*proprietary_element));
      target.SetSchemeName(&proprietary);
    }
  }
  if (const EXMLElement* issuer = Child(other, "Issr")) {
    target.SetIssuer(Text(*issuer));
  }
  // Set even when Othr had none of the parts above, so the model still shows that the element was
  // there.
  identification.SetOther(&target);
}

std::unique_ptr<EPaymentData::CIdentification> ReadOrganisation(
    const EXMLElement& organisation) {
  auto identification =
      std::make_unique<EPaymentData::COrganisationIdentification>();
  // BICOrBEI in the 2009 messages, AnyBIC and LEI in the 2019 ones.
  for (const char* name : {"BICOrBEI", "AnyBIC"}) {
    // Both names fill the same field, so if an element had both, AnyBIC would win as the later
    // one.
    if (organisation.Exist(name))
      identification->SetBIC(ReadBic(organisation[name]));
  }
  if (organisation.Exist("LEI"))
    identification->SetLEI(Text(organisation["LEI"]));
  if (organisation.Exist("Othr")) {
    ReadOther(*identification, organisation["Othr"]);
  }
  return identification;
}

// Only the birth date can be refused; the three places are taken as the file has them.
void ReadBirth(
    EPaymentData::CPrivateIdentification::CDateAndPlaceOfBirth& target,
    const EXMLElement& birth, const Where& where) {
  if (birth.Exist("BirthDt")) {
    target.SetBirthDate(ReadDate(birth["BirthDt"], Where(where, "BirthDt")));
  }
  if (birth.Exist("PrvcOfBirth")) {
    target.SetProvinceOfBirth(Text(birth["PrvcOfBirth"]));
  }
  if (birth.Exist("CityOfBirth")) {
    target.SetCityOfBirth(Text(birth["CityOfBirth"]));
  }
  if (birth.Exist("CtryOfBirth")) {
    target.SetCountryOfBirth(Text(birth["CtryOfBirth"]));
  }
}

// Takes a Where, unlike ReadOrganisation, because the birth date inside can be refused and its
// place has to be named.
std::unique_ptr<EPaymentData::CIdentification> ReadPrivate(
    const EXMLElement& person, const Where& where) {
  auto identification =
      std::make_unique<EPaymentData::CPrivateIdentification>();
  if (person.Exist("DtAndPlcOfBirth")) {
    ReadBirth(identification->DateAndPlaceOfBirth(), person["DtAndPlcOfBirth"],
              Where(where, "DtAndPlcOfBirth"));
  }
  if (person.Exist("Othr")) ReadOther(*identification, person["Othr"]);
  return identification;
}

// The elements of PostalAddress6 and PostalAddress24 that the model holds;
// AdrTp, which it does not, is skipped.
EPaymentData::CPostalAddress ReadPostalAddress(const EXMLElement& element) {
  using EAddress = EPaymentData::CPostalAddress;
  // Pairs an element name with the setter that stores its text, so a further single-valued address
  // element needs one more row. The order of the rows doesn't matter for the file, as each name is
  // looked up separately.
  static constexpr struct {
    const char* name;
    void (EAddress::*set)(const Chaine&);
  } kFields[] = {
      {"Dept", &EAddress::SetDepartment},
      {"SubDept", &EAddress::SetSubDepartment},
      {"StrtNm", &EAddress::SetStreetName},
      {"BldgNb", &EAddress::SetBuildingNumber},
      {"BldgNm", &EAddress::SetBuildingName},
      {"Flr", &EAddress::SetFloor},
      {"PstBx", &EAddress::SetPostBox},
      {"Room", &EAddress::SetRoom},
      {"PstCd", &EAddress::SetPostCode},
      {"TwnNm", &EAddress::SetTownName},
      {"TwnLctnNm", &EAddress::SetTownLocationName},
      {"DstrctNm", &EAddress::SetDistrictName},
      {"CtrySubDvsn", &EAddress::SetCountrySubDivision},
      {"Ctry", &EAddress::SetCountry},
  };
  EAddress address;
  for (const auto& field : kFields) {
    if (const EXMLElement* value = Child(element, field.name)) {
      (address.*field.set)(Text(*value));
    }
  }
  // AdrLine may repeat, so it can't be a row of the table. The lines are added in file order.
  const unsigned int lines = element.Size("AdrLine");
  for (unsigned int i = 0; i < lines; ++i) {
    address.AddAddressLine(Text(element.Get("AdrLine", i)));
  }
  return address;
}

// Each RgltryRptg becomes one reporting in the transaction, with one detail code per Dtls. A
// reporting without Dtls is still added, with no codes.
void ReadRegulatoryReportings(EReadTransaction& transaction,
                              const EXMLElement& element) {
  const unsigned int count = element.Size("RgltryRptg");
  for (unsigned int i = 0; i < count; ++i) {
    const EXMLElement& reporting_element = element.Get("RgltryRptg", i);
    EReadTransaction::CRegulatoryReporting reporting;
    const unsigned int details = reporting_element.Size("Dtls");
    for (unsigned int j = 0; j < details; ++j) {
      reporting.AddDetailCode(Text(reporting_element.Get("Dtls", j)["Cd"]));
    }
    transaction.Add(reporting);
  }
}

using EStructured =
    EReadTransaction::CRemittanceInformation::CStructuredInformation;

// CdtrRefInf: Tp/CdOrPrtry/Cd or Prtry, Tp/Issr and Ref.
EStructured ReadCreditorReference(const EXMLElement& element) {
  EStructured reference;
  // The nested look-ups are made without a test for presence. They rely on a missing child giving
  // an element that can itself be asked for children, so that a reference without Tp simply sets
  // no type.
  const EXMLElement& type = element["Tp"];
  const EXMLElement& code_or_proprietary = type["CdOrPrtry"];
  if (code_or_proprietary.Exist("Cd"))
    reference.SetTypeCode(Text(code_or_proprietary["Cd"]));
  if (code_or_proprietary.Exist("Prtry"))
    reference.SetProprietaryType(Text(code_or_proprietary["Prtry"]));
  if (type.Exist("Issr")) reference.SetIssuer(Text(type["Issr"]));
  if (element.Exist("Ref")) reference.SetReference(Text(element["Ref"]));
  return reference;
}

// A Strd: the model holds its creditor reference only; a referred document,
// an amount, an invoicer or another part would be lost, and with it what the
// creditor needs to match the payment, so the file is refused.
EStructured ReadStructuredRemittance(const EXMLElement& element,
                                     const Where& where) {
  // Goes over the children rather than a list of known names, so that a part the model cannot hold
  // is refused even if it is not foreseen here.
  for (unsigned int i = 0; i < element.ChildCount(); ++i) {
    const EXMLElement& child = element.Child(i);
    // Elements of another namespace are not the message's, as everywhere.
    if (child.NamespaceURI() == element.NamespaceURI() &&
        child.Name() != "CdtrRefInf")
      Refuse(Refusal::kStructuredRemittance,
             Where(where, child.Name().c_str()));
  }
  // The model's entry has room for one reference, so a second one is refused too, and the refusal
  // points at number 2.
  if (element.Size("CdtrRefInf") > 1)
    Refuse(Refusal::kStructuredRemittance, Where(where, "CdtrRefInf", 2));
  return ReadCreditorReference(element["CdtrRefInf"]);
}

// Every Ustrd, then every Strd, in the order of the file.
void ReadRemittance(EReadTransaction& transaction, const EXMLElement& element,
                    const Where& where) {
  EReadTransaction::CRemittanceInformation remittance;
  const unsigned int count = element.Size("Ustrd");
  for (unsigned int i = 0; i < count; ++i) {
    remittance.AddUnstructuredData(Text(element.Get("Ustrd", i)));
  }
  const unsigned int structured = element.Size("Strd");
  for (unsigned int i = 0; i < structured; ++i) {
    // Repeated Strd elements are numbered from 1 for the refusal, so three of them get 1, 2 and 3,
    // while a single one gets 0.
    const EStructured reference = ReadStructuredRemittance(
        element.Get("Strd", i),
        Where(where, "Strd", structured == 1 ? 0 : i + 1));
    remittance.Add(&reference);
  }
  transaction.SetRemittanceInformation(&remittance);
}

}  // namespace

// Returns a reference to the element's own text, untrimmed. Views that Collapsed makes from it
// stay usable only as long as the element does.
const Chaine& Text(const EXMLElement& element) {
  return element.Value().AsChaine();
}

BDate ReadDate(const EXMLElement& element, const Where& where) {
  const std::string_view text = Collapsed(Text(element));
  const size_t length = DateLength(text);
  const BDate date = element.Value().AsDate();
  // The order matters: substr would throw for npos, so a text without two dashes has to be caught
  // first. The zone test catches what follows the day: "2024-05-17T10:00" leaves "T10:00", which
  // is no zone, and is refused whatever AsDate made of it.
  if (length == std::string_view::npos || !IsZone(text.substr(length)) ||
      !date.IsValid()) {
    Refuse(Refusal::kInvalidDate, where, Text(element));
  }
  return date;
}

ETimeStamp ReadDateTime(const EXMLElement& element, const Where& where) {
  if (!element.Value().IsTimeStamp()) {
    Refuse(Refusal::kInvalidDateTime, where, Text(element));
  }
  return element.Value().AsTimeStamp();
}

ECurrency ReadAmount(const Chaine& text, const Where& where) {
  ECurrency amount;
  // Parsing works on the trimmed text with the decimals limited to kAmountDecimals, while the
  // refusal quotes the text as the file has it.
  if (!ECurrency::Parse(Chaine(Collapsed(text)), amount, kAmountDecimals)) {
    Refuse(Refusal::kInvalidAmount, where, text);
  }
  return amount;
}

// Case and outer white space are ignored, so " True " counts as true. Other texts, an empty one
// included, are refused; there is no return after that, which is one of the places that need
// Refuse not to come back.
bool ReadFlag(const EXMLElement& element, const Where& where) {
  Chaine upper(Collapsed(Text(element)));
  upper.ToUpper();
  if (upper == "TRUE" || upper == "1") return true;
  if (upper == "FALSE" || upper == "0") return false;
  Refuse(Refusal::kInvalidFlag, where, Text(element));
}

// An unknown or empty code falls back to SEPA without a refusal.
EPaymentData::CPaymentInformation::ServiceLevelCode ServiceLevelOf(
    const Chaine& code) {
  using EType = EPaymentData::CPaymentInformation::CPaymentTypeInformation;
  if (code == "PRPT") return EType::ServiceLevelPRPT;
  if (code == "SDVA") return EType::ServiceLevelSDVA;
  return EType::ServiceLevelSEPA;
}

EPaymentData::CPaymentInformation::ChargeBearerCode ChargeBearerOf(
    const Chaine& code) {
  using EBlock = EPaymentData::CPaymentInformation;
  if (code == "CRED") return EBlock::ChargeBearerCRED;
  if (code == "DEBT") return EBlock::ChargeBearerDEBT;
  if (code == "SHAR") return EBlock::ChargeBearerSHAR;
  if (code == "SLEV") return EBlock::ChargeBearerSLEV;
  // Unlike the service level, an unknown charge bearer gets no default code but the value for
  // none.
  return EBlock::ChargeBearerNone;
}

EBIC ReadBic(const EXMLElement& element) { return EBIC(Text(element), false); }

// A total that the file doesn't declare stays unset in the result, which makes CheckTotals skip
// it.
DeclaredTotals ReadTotals(const EXMLElement& holder, const Where& where) {
  DeclaredTotals declared;
  if (holder.Exist("NbOfTxs")) {
    const Where at(where, "NbOfTxs");
    const std::string_view text = Collapsed(Text(holder["NbOfTxs"]));
    unsigned long long count = 0;
    // Checked before the loop: with 15 digits at most, the count stays below 10^15 and cannot
    // overflow an unsigned long long.
    if (text.empty() || text.size() > kCountDigits) {
      Refuse(Refusal::kInvalidCount, at, Text(holder["NbOfTxs"]));
    }
    for (const char c : text) {
      if (!IsDigit(c))
        Refuse(Refusal::kInvalidCount, at, Text(holder["NbOfTxs"]));
      // Builds the number digit by digit: "042" gives 0, then 4, then 42, so leading zeros do no
      // harm. A sign or an inner blank has already been refused.
      count = count * 10 + static_cast<unsigned long long>(c - '0');
    }
    declared.count = count;
  }
  if (holder.Exist("CtrlSum")) {
    // DecimalNumber allows more decimals than an amount: up to what the sum
    // of amounts can be compared with.
    ECurrency sum;
    const Chaine& text = Text(holder["CtrlSum"]);
    // The writers write a sum of zero as an empty element.
    const std::string_view value = Collapsed(text);
    if (!value.empty() && !ECurrency::Parse(Chaine(value), sum)) {
      Refuse(Refusal::kInvalidAmount, Where(where, "CtrlSum"), text);
    }
    // Also set when the element is empty, so an empty CtrlSum is compared with the real sum, while
    // a missing one is not.
    declared.sum = sum;
  }
  return declared;
}

// The count is compared before the sum, so a file that is wrong in both is refused for its count.
// The refusal carries the declared figure first and the actual one second: NbOfTxs 3 against 2
// transactions gives "3" and "2".
void CheckTotals(const DeclaredTotals& declared, unsigned long long count,
                 const ECurrency& sum, const Where& where) {
  if (declared.count && *declared.count != count) {
    Refuse(Refusal::kCountDiffers, Where(where, "NbOfTxs"),
           Chaine::Format("%llu", *declared.count),
           Chaine::Format("%llu", count));
  }
  if (declared.sum && *declared.sum != sum) {
    Refuse(Refusal::kSumDiffers, Where(where, "CtrlSum"),
           AmountText(*declared.sum), AmountText(sum));
  }
}

void ReadBlockHead(EPaymentData::CPaymentInformation& payment,
                   const EXMLElement& element, const Where& where) {
  if (element.Exist("PmtInfId")) {
    payment.SetPaymentInformationIdentification(Text(element["PmtInfId"]));
  }
  if (element.Exist("PmtMtd")) {
    payment.SetPaymentMethod(Text(element["PmtMtd"]));
  }
  for (const char* name : {"BtchBookg", "BatchBooking"}) {
    if (element.Exist(name)) {
      payment.SetBatchBooking(ReadFlag(element[name], Where(where, name)));
      // The first name found decides; a BatchBooking beside a BtchBookg is not even read, so its
      // value can't cause a refusal.
      break;
    }
  }
}

void ReadNamedParty(EPaymentData::CNamedParty& party,
                    const EXMLElement& element) {
  if (const EXMLElement* name = Child(element, "Nm")) {
    party.SetName(Text(*name));
  }
  if (const EXMLElement* postal = Child(element, "PstlAdr")) {
    const EPaymentData::CPostalAddress address = ReadPostalAddress(*postal);
    party.SetPostalAddress(&address);
  }
}

void ReadParty(EPaymentData::CIdentifiedParty& party,
               const EXMLElement& element, const Where& where) {
  ReadNamedParty(party, element);
  const std::unique_ptr<EPaymentData::CIdentification> identification =
      ReadIdentification(element, where);
  // The local pointer keeps ownership and deletes the object on return, so the party is only lent
  // it for this call.
  if (identification) party.SetIdentification(identification.get());
}

// The caller owns the result and must test it for null. An OrgId takes precedence over a PrvtId.
std::unique_ptr<EPaymentData::CIdentification> ReadIdentification(
    const EXMLElement& party, const Where& where) {
  const EXMLElement& id = party["Id"];
  if (const EXMLElement* organisation = Child(id, "OrgId")) {
    return ReadOrganisation(*organisation);
  }
  if (const EXMLElement* person = Child(id, "PrvtId")) {
    return ReadPrivate(*person, Where(Where(where, "Id"), "PrvtId"));
  }
  return nullptr;  // no Id, or one of neither kind
}

void ReadAccount(EPaymentData::CPaymentInformation::CAccount& account,
                 const EXMLElement& element, const Where& where) {
  const EXMLElement* iban = Child(element["Id"], "IBAN");
  // An account identified in another way is refused, as only an IBAN is read. The next line
  // dereferences the pointer, so Refuse must not return here either.
  if (iban == nullptr) Refuse(Refusal::kAccountWithoutIban, where);
  account.SetIdentification(EIBAN(Text(*iban), false));
}

// An institution without BIC or LEI is not refused; the agent keeps the values it had. If both BIC
// names were present, BICFI would win as the later one.
void ReadAgent(EPaymentData::CPaymentInformation::CFinancialAgent& agent,
               const EXMLElement& element) {
  // BIC in the 2009 messages, BICFI and LEI in the 2019 ones.
  const EXMLElement& institution = element["FinInstnId"];
  for (const char* name : {"BIC", "BICFI"}) {
    if (const EXMLElement* bic = Child(institution, name)) {
      agent.FinancialInstitutionIdentification().SetBIC(ReadBic(*bic));
    }
  }
  if (const EXMLElement* lei = Child(institution, "LEI")) {
    agent.FinancialInstitutionIdentification().SetLEI(Text(*lei));
  }
}

void ReadInstructedAmount(EReadTransaction::CInstructedAmount& amount,
                          const EXMLElement& element, const Where& where) {
  // Without a Ccy attribute the amount keeps the currency it came with; only the value is
  // required.
  if (element.HasAttrib("Ccy")) {
    amount.SetCurrencyCode(element.Attrib("Ccy").AsChaine());
  }
  amount.SetValue(ReadAmount(Text(element), where));
}

void ReadPaymentIdentification(EReadTransaction& transaction,
                               const EXMLElement& element) {
  EReadTransaction::CPaymentIdentification& target =
      transaction.PaymentIdentification();
  if (const EXMLElement* instruction = Child(element, "InstrId")) {
    target.SetInstructionIdentification(Text(*instruction));
  }
  if (const EXMLElement* end_to_end = Child(element, "EndToEndId")) {
    target.SetEndToEndIdentification(Text(*end_to_end));
  }
}

// Reads what may follow the parties and amounts of a transaction. The reportings are direct
// children of the transaction element, so the element itself is passed, whereas the remittance
// reader gets RmtInf and a longer path.
void ReadTransactionDetails(EReadTransaction& transaction,
                            const EXMLElement& element, const Where& where) {
  // Only a coded purpose is taken over; without Purp or its Cd the transaction's purpose is left
  // alone.
  if (const EXMLElement* purpose = Child(element["Purp"], "Cd")) {
    transaction.SetPurpose(Text(*purpose));
  }
  ReadRegulatoryReportings(transaction, element);
  if (const EXMLElement* remittance = Child(element, "RmtInf")) {
    ReadRemittance(transaction, *remittance, Where(where, "RmtInf"));
  }
}

}  // namespace orvsepa::sepa
