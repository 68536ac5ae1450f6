/*
 * Fills a credit transfer document from a pain.001 message, given either as a stream or as a
 * parsed tree. Both ways use the same block steps: ReadHead for what belongs to the block,
 * ReadTransaction for each transfer, then FinishBlock. The steps report bad content by raising
 * RefusalError, which the Import methods turn into false and a reason. A Where is extended at each
 * level so that a refusal can name the element at fault. Apart from the debtor account's currency,
 * an absent element leaves the model's value alone.
 */
#include "serializers/sepa/pain001_reader.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "model/transaction_handover.h"
#include "serializers/sepa/sepa_blocks.h"
#include "serializers/sepa/sepa_reader_blocks.h"
#include "serializers/sepa/sepa_reader_header.h"
#include "serializers/sepa/sepa_reader_message.h"
#include "serializers/sepa/sepa_reader_stream.h"

namespace orvsepa::sepa {
namespace {

using EBlock = EPaymentData::CPaymentInformation;

// The namespaces read: the 2009 message, then the 2019 one.
constexpr std::array<const char*, 2> kNamespaces = {kPain001Namespace,
                                                    kPain001V09Namespace};

// The requested execution date: a date in the 2009 message, a choice of a
// date (Dt) or a date-time (DtTm, of which the local day is kept) in the
// 2019 one.
BDate ReadExecutionDate(const EXMLElement& element, const Where& where) {
  // The form is recognised by the children present, not by the message version. ReqdExctnDt
  // holding a Dt of 2024-05-02 and ReqdExctnDt holding that text directly give the same date. Dt
  // wins if both children exist; with neither, the element's own text must be a date.
  if (element.Exist("Dt")) return ReadDate(element["Dt"], Where(where, "Dt"));
  if (element.Exist("DtTm"))
    return ReadDateTime(element["DtTm"], Where(where, "DtTm")).LocalDate();
  return ReadDate(element, where);
}

}  // namespace

std::span<const char* const> Pain001Reader::Namespaces() { return kNamespaces; }

bool Pain001Reader::Import(ECreditTransferData& data, EInetIStream& stream,
                           Chaine& reason, bool* read_2019) const {
  return StreamedMessage<Pain001Reader>(*this, data)
      .Read(stream, reason, read_2019);
}

bool Pain001Reader::Import(ECreditTransferData& data, const EXMLElement& root,
                           Chaine& reason, bool* read_2019) const {
  // The tree is already parsed here, so only the reading runs under ReadMessage. The flag is
  // written after ReadInitiation has returned: a refusal leaves the caller's variable as it was.
  return ReadMessage(root, reason, [&](const EXMLElement& document) {
    const bool is_2019 = ReadInitiation(data, document);
    if (read_2019) *read_2019 = is_2019;
  });
}

// CheckRoot comes first, so nothing is read from a root that it refuses.
bool Pain001Reader::ReadInitiation(ECreditTransferData& data,
                                   const EXMLElement& root) const {
  const size_t version =
      CheckRoot(root, kNamespaces, MessageKind::kCreditTransfer, kInitiation);
  ReadStagedInitiation(data, root[kInitiation], *this);
  // The version is an index into kNamespaces: 0 is the 2009 message, 1 the 2019 one. Reordering
  // that array would reverse the answer.
  return version == 1;
}

void Pain001Reader::ReadHead(EPayment& payment, const EXMLElement& element,
                             const Where& where) const {
  ReadBlockHead(payment, element, where);
  if (element.Exist("PmtTpInf")) {
    ReadPaymentType(payment, element["PmtTpInf"]);
  }
  if (element.Exist("ReqdExctnDt")) {
    payment.SetRequestedDate(
        ReadExecutionDate(element["ReqdExctnDt"], Where(where, "ReqdExctnDt")));
  }
  if (element.Exist("Dbtr")) {
    ReadParty(payment.Debtor(), element["Dbtr"], Where(where, "Dbtr"));
  }
  // Called without testing for DbtrAcct, because the currency must be cleared even when the file
  // gives no account.
  ReadDebtorAccount(payment, element, where);
  if (element.Exist("DbtrAgt")) {
    ReadAgent(payment.DebtorAgent(), element["DbtrAgt"]);
  }
  if (element.Exist("UltmtDbtr")) {
    EBlock::CUltimateDebtor ultimate;
    ReadParty(ultimate, element["UltmtDbtr"], Where(where, "UltmtDbtr"));
    payment.SetUltimateDebtor(&ultimate);
  }
  if (element.Exist("ChrgBr")) {
    payment.SetChargeBearer(ChargeBearerOf(Text(element["ChrgBr"])));
  }
}

void Pain001Reader::ReadTransaction(EPayment& payment, BlockReading&,
                                    const EXMLElement& element,
                                    const Where& where) const {
  // Built for the block and handed to it: no copy of it is made.
  auto transfer = std::make_unique<ETransfer>();
  // The transfer is read completely before the block receives it. If reading raises a refusal, the
  // block never holds a half-filled transfer.
  ReadTransfer(*transfer, element, where);
  orvsepa::model::TransactionHandover::Give(payment, std::move(transfer));
}

// Nothing is left to settle at the end of a block, since no transfer depends on another. The step
// exists because the shared block reading expects it of every reader.
void Pain001Reader::FinishBlock(EPayment&, BlockReading&, const EXMLElement&,
                                const Where&) const {}

// The codes are independent of each other, and the type is set on the block even when none was
// found: an empty PmtTpInf still gives the block a payment type. Looking up Cd through a missing
// SvcLvl or CtgyPurp relies on the lookup yielding an element without children.
void Pain001Reader::ReadPaymentType(EPayment& payment,
                                    const EXMLElement& element) const {
  EPayment::CPaymentTypeInformation type;
  if (element.Exist("InstrPrty")) {
    type.SetInstructionPriority(Text(element["InstrPrty"]));
  }
  if (element["SvcLvl"].Exist("Cd")) {
    type.SetServiceLevel(ServiceLevelOf(Text(element["SvcLvl"]["Cd"])));
  }
  if (element["CtgyPurp"].Exist("Cd")) {
    type.SetCategoryPurpose(Text(element["CtgyPurp"]["Cd"]));
  }
  payment.SetPaymentTypeInformation(&type);
}

void Pain001Reader::ReadDebtorAccount(EPayment& payment,
                                      const EXMLElement& element,
                                      const Where& where) const {
  // The currency is the file's: a file that gives none gets none, rather than
  // the "EUR" of a new block.
  payment.DebtorAccount().SetCurrency(Chaine());
  // This return must stay below the clearing of the currency, or a block without an account would
  // keep "EUR".
  if (!element.Exist("DbtrAcct")) return;
  const EXMLElement& account = element["DbtrAcct"];
  ReadAccount(payment.DebtorAccount(), account, Where(where, "DbtrAcct"));
  if (account.Exist("Ccy")) {
    payment.DebtorAccount().SetCurrency(Text(account["Ccy"]));
  }
}

// Child gives null for an absent element, so one lookup both tests and fetches. Every part is
// optional here.
void Pain001Reader::ReadTransfer(ETransfer& transfer,
                                 const EXMLElement& element,
                                 const Where& where) const {
  if (const EXMLElement* id = Child(element, "PmtId")) {
    ReadPaymentIdentification(transfer, *id);
    // The UETR is taken wherever it is present, without asking which message version is being
    // read.
    if (const EXMLElement* uetr = Child(*id, "UETR")) {
      transfer.SetUETR(Text(*uetr));
    }
  }
  // Credit transfers wrap the amount in Amt, so the location gets both levels. Without an InstdAmt
  // no value is set on the transfer's amount.
  if (const EXMLElement* amount = Child(element["Amt"], "InstdAmt")) {
    EBlock::CTransactionInformation::CInstructedAmount instructed;
    ReadInstructedAmount(instructed, *amount,
                         Where(Where(where, "Amt"), "InstdAmt"));
    transfer.Amount().SetValue(&instructed);
  }
  if (const EXMLElement* ultimate_debtor = Child(element, "UltmtDbtr")) {
    EBlock::CUltimateDebtor ultimate;
    ReadParty(ultimate, *ultimate_debtor, Where(where, "UltmtDbtr"));
    transfer.SetUltimateDebtor(&ultimate);
  }
  if (const EXMLElement* agent = Child(element, "CdtrAgt")) {
    ReadAgent(transfer.CreditorAgent(), *agent);
  }
  if (const EXMLElement* creditor = Child(element, "Cdtr")) {
    ReadParty(transfer.Creditor(), *creditor, Where(where, "Cdtr"));
  }
  if (const EXMLElement* account = Child(element, "CdtrAcct")) {
    ReadAccount(transfer.CreditorAccount(), *account, Where(where, "CdtrAcct"));
  }
  if (const EXMLElement* ultimate_creditor = Child(element, "UltmtCdtr")) {
    ETransfer::CUltimateCreditor ultimate;
    ReadParty(ultimate, *ultimate_creditor, Where(where, "UltmtCdtr"));
    transfer.SetUltimateCreditor(&ultimate);
  }
  ReadTransactionDetails(transfer, element, where);
}

}  // namespace orvsepa::sepa
