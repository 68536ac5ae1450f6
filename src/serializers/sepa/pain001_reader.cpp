/*
 * Turns the element tree of a pain.001.001.03 message into model objects. The stream overload of
 * Import parses and passes the root on to the other overload, which checks it before touching the
 * data and then goes down from group header to payment blocks to transactions. Parties, accounts
 * and agents are read by small Import overloads that both levels use. Blocks, transactions and
 * optional parts are built as local objects and handed to their parent once filled, an order to
 * keep when adding fields. An absent element generally leads to no setter call, which leaves the
 * model's own default in place.
 */
#include "serializers/sepa/pain001_reader.h"

#include <memory>

#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/xml_reader.h"
#include "serializers/sepa/sepa_blocks.h"

namespace orvsepa::sepa {
namespace {

using EBlock = EPaymentData::CPaymentInformation;
using ETransaction = EBlock::CTransactionInformation;
using EOther = EPaymentData::CIdentification::COtherIdentification;

// The result is a reference and not a copy: pass it straight on, and do not keep it beyond the
// life of the element tree.
const Chaine& Text(const EXMLElement& element) {
  return element.Value().AsChaine();
}

EBIC BicOf(const EXMLElement& element) { return EBIC(Text(element), false); }

// An unknown code is folded into SEPA and its text is not kept. For example "URGP" gives
// ServiceLevelSEPA, for which ServiceLevelText answers "SEPA".
EBlock::ServiceLevelCode ServiceLevelOf(const Chaine& code) {
  if (code == "PRPT") return EBlock::CPaymentTypeInformation::ServiceLevelPRPT;
  if (code == "SDVA") return EBlock::CPaymentTypeInformation::ServiceLevelSDVA;
  // SEPA, and every code the model does not tell apart.
  return EBlock::CPaymentTypeInformation::ServiceLevelSEPA;
}

// The inverse of ChargeBearerText. An unknown code becomes ChargeBearerNone, for which
// WriteChargeBearer leaves ChrgBr out.
EBlock::ChargeBearerCode ChargeBearerOf(const Chaine& code) {
  if (code == "CRED") return EBlock::ChargeBearerCRED;
  if (code == "DEBT") return EBlock::ChargeBearerDEBT;
  if (code == "SHAR") return EBlock::ChargeBearerSHAR;
  if (code == "SLEV") return EBlock::ChargeBearerSLEV;
  return EBlock::ChargeBearerNone;
}

// The root of a pain.001.001.03 message, whatever prefix binds its namespace.
bool IsCreditTransferInitiation(const EXMLElement& root) {
  // All three conditions are needed: other versions of the message share the names Document and
  // CstmrCdtTrfInitn and differ in the namespace.
  return root.Name() == "Document" &&
         root.NamespaceURI() == kPain001Namespace &&
         root.Exist("CstmrCdtTrfInitn");
}

}  // namespace

bool Pain001Reader::Import(ECreditTransferData& data,
                           EInetIStream& stream) const {
  // The reader stays in scope until the import is done, as root is a bare pointer that nothing
  // here deletes.
  EXMLReader reader;
  const EXMLElement* root =
      reader.Read(&stream, EInetEncodedBuffer::EncodingNone);
  // The null test comes first, so input that cannot be parsed returns false before data is
  // reached.
  return root != nullptr && Import(data, *root);
}

bool Pain001Reader::Import(ECreditTransferData& data,
                           const EXMLElement& root) const {
  // This is the one place that refuses a message, and it stands before the first change to data.
  // Past it the result is true, even for a message without a PmtInf.
  if (!IsCreditTransferInitiation(root)) return false;
  const EXMLElement& initiation = root["CstmrCdtTrfInitn"];
  if (initiation.Exist("GrpHdr")) ImportGroupHeader(data, initiation["GrpHdr"]);
  // NbOfTxs and CtrlSum, of the header and of each block, are not read: the
  // counts and sums follow from the transactions.
  const unsigned int count = initiation.Size("PmtInf");
  for (unsigned int i = 0; i < count; ++i) {
    // A fresh payment on each pass keeps values of one block from carrying over into the next
    // where an element is absent.
    EPayment payment;
    ImportPayment(payment, initiation.Get("PmtInf", i));
    data.Add(payment);
  }
  return true;
}

void Pain001Reader::ImportGroupHeader(ECreditTransferData& data,
                                      const EXMLElement& header) const {
  if (header.Exist("MsgId")) {
    data.SetMessageIdentification(Text(header["MsgId"]));
  }
  if (header.Exist("CreDtTm")) {
    data.SetCreationDateTime(header["CreDtTm"].Value().AsTimeStamp());
  }
  if (header.Exist("InitgPty")) {
    // The party is filled in place, so a name already held by data stays when InitgPty has no Nm.
    Import(data.InitiatingParty(), header["InitgPty"]);
  }
}

void Pain001Reader::ImportPayment(EPayment& payment,
                                  const EXMLElement& element) const {
  if (element.Exist("PmtInfId")) {
    payment.SetPaymentInformationIdentification(Text(element["PmtInfId"]));
  }
  if (element.Exist("PmtMtd"))
    payment.SetPaymentMethod(Text(element["PmtMtd"]));
  // The schema's BtchBookg, or the BatchBooking some producers write.
  for (const char* name : {"BtchBookg", "BatchBooking"}) {
    if (element.Exist(name)) {
      payment.SetBatchBooking(element[name].Value().AsBool());
      // The first spelling found wins: with both present, BtchBookg is read and BatchBooking
      // ignored. With neither, SetBatchBooking is not called, which keeps "not stated" apart from
      // false.
      break;
    }
  }
  if (element.Exist("PmtTpInf"))
    ImportPaymentType(payment, element["PmtTpInf"]);
  if (element.Exist("ReqdExctnDt")) {
    payment.SetRequestedDate(element["ReqdExctnDt"].Value().AsDate());
  }
  // Only the debtor's name is read: its identification stays empty.
  if (element["Dbtr"].Exist("Nm")) {
    payment.SetDebtorName(Text(element["Dbtr"]["Nm"]));
  }
  if (element.Exist("DbtrAcct")) {
    const EXMLElement& account = element["DbtrAcct"];
    Import(payment.DebtorAccount(), account);
    // The account overload of Import reads the IBAN alone, so the debtor account's currency is
    // taken here.
    if (account.Exist("Ccy")) {
      payment.DebtorAccount().SetCurrency(Text(account["Ccy"]));
    }
  }
  if (element.Exist("DbtrAgt"))
    Import(payment.DebtorAgent(), element["DbtrAgt"]);
  if (element.Exist("UltmtDbtr")) {
    // Built only when the element is there, so that a block without UltmtDbtr has no ultimate
    // debtor rather than an empty one.
    EBlock::CUltimateDebtor ultimate;
    Import(ultimate, element["UltmtDbtr"]);
    payment.SetUltimateDebtor(&ultimate);
  }
  if (element.Exist("ChrgBr")) {
    payment.SetChargeBearer(ChargeBearerOf(Text(element["ChrgBr"])));
  }
  // Size counts the children of that name and Get fetches them by index from zero, so a block
  // without transactions skips the loop and is still added.
  const unsigned int count = element.Size("CdtTrfTxInf");
  for (unsigned int i = 0; i < count; ++i) {
    ETransfer transfer;
    ImportTransfer(transfer, element.Get("CdtTrfTxInf", i));
    payment.Add(transfer);
  }
}

// The type information is set even when none of its three children is found: an empty PmtTpInf
// still counts as present.
void Pain001Reader::ImportPaymentType(EPayment& payment,
                                      const EXMLElement& element) const {
  EPayment::CPaymentTypeInformation type;
  if (element.Exist("InstrPrty")) {
    type.SetInstructionPriority(Text(element["InstrPrty"]));
  }
  // SvcLvl is indexed without an Exist test of its own, so this counts on the lookup of an absent
  // child yielding an element that holds nothing. CtgyPurp, Amt, Purp and others are read the same
  // way.
  if (element["SvcLvl"].Exist("Cd")) {
    type.SetServiceLevel(ServiceLevelOf(Text(element["SvcLvl"]["Cd"])));
  }
  if (element["CtgyPurp"].Exist("Cd")) {
    type.SetCategoryPurpose(Text(element["CtgyPurp"]["Cd"]));
  }
  payment.SetPaymentTypeInformation(&type);
}

void Pain001Reader::ImportTransfer(ETransfer& transfer,
                                   const EXMLElement& element) const {
  if (element.Exist("PmtId")) {
    const EXMLElement& identification = element["PmtId"];
    ETransaction::CPaymentIdentification& target =
        transfer.PaymentIdentification();
    if (identification.Exist("InstrId")) {
      target.SetInstructionIdentification(Text(identification["InstrId"]));
    }
    if (identification.Exist("EndToEndId")) {
      target.SetEndToEndIdentification(Text(identification["EndToEndId"]));
    }
  }
  // Only InstdAmt is read. An Amt that holds the schema's alternative, EqvtAmt, leaves the
  // transfer's amount as it was.
  if (element["Amt"].Exist("InstdAmt")) {
    ImportAmount(transfer, element["Amt"]["InstdAmt"]);
  }
  if (element.Exist("UltmtDbtr")) {
    EBlock::CUltimateDebtor ultimate;
    Import(ultimate, element["UltmtDbtr"]);
    transfer.SetUltimateDebtor(&ultimate);
  }
  // The type of the first argument selects the Import overload: an agent here, then a party and an
  // account.
  if (element.Exist("CdtrAgt")) {
    Import(transfer.CreditorAgent(), element["CdtrAgt"]);
  }
  if (element.Exist("Cdtr")) Import(transfer.Creditor(), element["Cdtr"]);
  if (element.Exist("CdtrAcct")) {
    Import(transfer.CreditorAccount(), element["CdtrAcct"]);
  }
  if (element.Exist("UltmtCdtr")) {
    ETransfer::CUltimateCreditor ultimate;
    Import(ultimate, element["UltmtCdtr"]);
    transfer.SetUltimateCreditor(&ultimate);
  }
  if (element["Purp"].Exist("Cd")) {
    transfer.SetPurpose(Text(element["Purp"]["Cd"]));
  }
  // Takes the transaction element itself and not a child, because RgltryRptg can repeat and has to
  // be counted from its parent.
  ImportRegulatoryReportings(transfer, element);
  if (element.Exist("RmtInf")) ImportRemittance(transfer, element["RmtInf"]);
}

// Currency and value are both set on the local amount before it goes to the transfer. An InstdAmt
// of 12.50 with Ccy "USD" gives USD 12.50; without the attribute it gives EUR 12.50.
void Pain001Reader::ImportAmount(ETransfer& transfer,
                                 const EXMLElement& amount) const {
  ETransaction::CInstructedAmount instructed;  // "EUR" unless Ccy says
  if (amount.HasAttrib("Ccy")) {
    instructed.SetCurrencyCode(amount.Attrib("Ccy").AsChaine());
  }
  instructed.SetValue(amount.Value().AsDecimal());
  transfer.Amount().SetValue(&instructed);
}

void Pain001Reader::ImportRegulatoryReportings(
    ETransfer& transfer, const EXMLElement& element) const {
  const unsigned int count = element.Size("RgltryRptg");
  for (unsigned int i = 0; i < count; ++i) {
    const EXMLElement& reporting_element = element.Get("RgltryRptg", i);
    ETransaction::CRegulatoryReporting reporting;
    const unsigned int details = reporting_element.Size("Dtls");
    for (unsigned int j = 0; j < details; ++j) {
      // Called once per Dtls without testing for Cd. Two RgltryRptg with two and one Dtls give two
      // reportings, filled by two calls and one call.
      reporting.AddDetailCode(Text(reporting_element.Get("Dtls", j)["Cd"]));
    }
    transfer.Add(reporting);
  }
}

// Ustrd lines are added in message order. Structured entries are not read, so an RmtInf with only
// Strd still sets a remittance, one without lines.
void Pain001Reader::ImportRemittance(ETransfer& transfer,
                                     const EXMLElement& element) const {
  ETransaction::CRemittanceInformation remittance;
  const unsigned int count = element.Size("Ustrd");
  for (unsigned int i = 0; i < count; ++i) {
    remittance.AddUnstructuredData(Text(element.Get("Ustrd", i)));
  }
  transfer.SetRemittanceInformation(&remittance);
}

void Pain001Reader::Import(EPaymentData::CIdentifiedParty& party,
                           const EXMLElement& element) const {
  if (element.Exist("Nm")) party.SetName(Text(element["Nm"]));
  const std::unique_ptr<EPaymentData::CIdentification> identification(
      ImportIdentification(element));
  // The party gets the pointer on loan: the unique_ptr remains the owner and deletes the
  // identification when this method ends.
  if (identification) party.SetIdentification(identification.get());
}

// OrgId is looked at first and wins if PrvtId is there too. Either one gives a non-null result
// even when it has no children.
EPaymentData::CIdentification* Pain001Reader::ImportIdentification(
    const EXMLElement& party) const {
  const EXMLElement& id = party["Id"];
  if (id.Exist("OrgId")) {
    const EXMLElement& organisation = id["OrgId"];
    // The unique_ptr frees the object if a setter throws; release then passes ownership to the
    // caller.
    auto identification =
        std::make_unique<EPaymentData::COrganisationIdentification>();
    if (organisation.Exist("BICOrBEI")) {
      identification->SetBIC(BicOf(organisation["BICOrBEI"]));
    }
    if (organisation.Exist("Othr")) {
      ImportOther(*identification, organisation["Othr"]);
    }
    return identification.release();
  }
  if (id.Exist("PrvtId")) {
    const EXMLElement& person = id["PrvtId"];
    auto identification =
        std::make_unique<EPaymentData::CPrivateIdentification>();
    if (person.Exist("DtAndPlcOfBirth")) {
      const EXMLElement& birth = person["DtAndPlcOfBirth"];
      // A reference into the identification, so the birth fields are set in place and each may be
      // missing on its own.
      auto& target = identification->DateAndPlaceOfBirth();
      if (birth.Exist("BirthDt")) {
        target.SetBirthDate(birth["BirthDt"].Value().AsDate());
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
    if (person.Exist("Othr")) ImportOther(*identification, person["Othr"]);
    return identification.release();
  }
  return nullptr;  // no Id, or one of neither kind
}

void Pain001Reader::ImportOther(EPaymentData::CIdentification& identification,
                                const EXMLElement& other) const {
  EOther target;
  if (other.Exist("Id")) target.SetIdentification(Text(other["Id"]));
  if (other.Exist("SchmeNm")) {
    const EXMLElement& scheme = other["SchmeNm"];
    // The concrete type records which element the name came from, and WriteOther relies on it to
    // choose between Cd and Prtry. Cd wins over Prtry, and with neither the scheme name stays
    // unset.
    if (scheme.Exist("Cd")) {
      const EOther::CSchemeNameCode code(Text(scheme["Cd"]));
      target.SetSchemeName(&code);
    } else if (scheme.Exist("Prtry")) {
      const EOther::CSchemeNameProprietary proprietary(Text(scheme["Prtry"]));
      target.SetSchemeName(&proprietary);
    }
  }
  if (other.Exist("Issr")) target.SetIssuer(Text(other["Issr"]));
  identification.SetOther(&target);
}

void Pain001Reader::Import(EPaymentData::CPaymentInformation::CAccount& account,
                           const EXMLElement& element) const {
  // An account identified by something other than an IBAN keeps the identification it had.
  if (element["Id"].Exist("IBAN")) {
    account.SetIdentification(EIBAN(Text(element["Id"]["IBAN"]), false));
  }
}

void Pain001Reader::Import(
    EPaymentData::CPaymentInformation::CFinancialAgent& agent,
    const EXMLElement& element) const {
  // A bank given only as Othr, such as the "NOTPROVIDED" that WriteAgent writes, leaves the BIC
  // untouched.
  if (element["FinInstnId"].Exist("BIC")) {
    agent.FinancialInstitutionIdentification().SetBIC(
        BicOf(element["FinInstnId"]["BIC"]));
  }
}

}  // namespace orvsepa::sepa
