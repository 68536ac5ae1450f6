#include "serializers/sepa/pain001_reader.h"

#include <array>
#include <memory>
#include <vector>

#include "serializers/sepa/sepa_blocks.h"
#include "serializers/sepa/sepa_reader_blocks.h"
#include "serializers/sepa/sepa_reader_header.h"
#include "serializers/sepa/sepa_reader_message.h"

namespace orvsepa::sepa {
namespace {

using EBlock = EPaymentData::CPaymentInformation;

// The namespaces read, in the order of the message versions.
constexpr std::array<const char*, 1> kNamespaces = {kPain001Namespace};
constexpr char kInitiation[] = "CstmrCdtTrfInitn";

}  // namespace

bool Pain001Reader::Import(ECreditTransferData& data, EInetIStream& stream,
                           Chaine& reason) const {
  return ReadMessage(stream, reason, [&](const EXMLElement& root) {
    ReadInitiation(data, root);
  });
}

bool Pain001Reader::Import(ECreditTransferData& data, const EXMLElement& root,
                           Chaine& reason) const {
  return ReadMessage(root, reason, [&](const EXMLElement& document) {
    ReadInitiation(data, document);
  });
}

void Pain001Reader::ReadInitiation(ECreditTransferData& data,
                                   const EXMLElement& root) const {
  CheckRoot(root, kNamespaces, MessageKind::kCreditTransfer, kInitiation);
  const EXMLElement& initiation = root[kInitiation];
  // Nothing reaches data before the whole file has been read.
  StagedHeader header(data);
  header.Read(initiation["GrpHdr"]);
  std::vector<std::unique_ptr<EPayment>> payments;
  unsigned long long transactions = 0;
  ECurrency sum;
  const unsigned int count = initiation.Size("PmtInf");
  for (unsigned int i = 0; i < count; ++i) {
    auto payment = std::make_unique<EPayment>();
    ReadPayment(*payment, initiation.Get("PmtInf", i), Where("PmtInf", i + 1));
    transactions += payment->TransactionCount();
    sum += payment->ControlSum();
    payments.push_back(std::move(payment));
  }
  const Where where("GrpHdr");
  CheckTotals(ReadTotals(initiation["GrpHdr"], where), transactions, sum,
              where);
  header.CommitTo(data);
  for (const auto& payment : payments) data.Add(*payment);
}

void Pain001Reader::ReadPayment(EPayment& payment, const EXMLElement& element,
                                const Where& where) const {
  if (element.Exist("PmtInfId")) {
    payment.SetPaymentInformationIdentification(Text(element["PmtInfId"]));
  }
  if (element.Exist("PmtMtd")) {
    payment.SetPaymentMethod(Text(element["PmtMtd"]));
  }
  // The schema's BtchBookg, or the BatchBooking some producers write.
  for (const char* name : {"BtchBookg", "BatchBooking"}) {
    if (element.Exist(name)) {
      payment.SetBatchBooking(ReadFlag(element[name], Where(where, name)));
      break;
    }
  }
  if (element.Exist("PmtTpInf")) {
    ReadPaymentType(payment, element["PmtTpInf"]);
  }
  if (element.Exist("ReqdExctnDt")) {
    payment.SetRequestedDate(
        ReadDate(element["ReqdExctnDt"], Where(where, "ReqdExctnDt")));
  }
  if (element.Exist("Dbtr")) {
    ReadParty(payment.Debtor(), element["Dbtr"], Where(where, "Dbtr"));
  }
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
  const unsigned int count = element.Size("CdtTrfTxInf");
  for (unsigned int i = 0; i < count; ++i) {
    ETransfer transfer;
    ReadTransfer(transfer, element.Get("CdtTrfTxInf", i),
                 Where(where, "CdtTrfTxInf", i + 1));
    payment.Add(transfer);
  }
  CheckTotals(ReadTotals(element, where), payment.TransactionCount(),
              payment.ControlSum(), where);
}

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
  if (!element.Exist("DbtrAcct")) return;
  const EXMLElement& account = element["DbtrAcct"];
  ReadAccount(payment.DebtorAccount(), account, Where(where, "DbtrAcct"));
  if (account.Exist("Ccy")) {
    payment.DebtorAccount().SetCurrency(Text(account["Ccy"]));
  }
}

void Pain001Reader::ReadTransfer(ETransfer& transfer,
                                 const EXMLElement& element,
                                 const Where& where) const {
  if (element.Exist("PmtId")) {
    ReadPaymentIdentification(transfer, element["PmtId"]);
  }
  if (element["Amt"].Exist("InstdAmt")) {
    EBlock::CTransactionInformation::CInstructedAmount instructed;
    ReadInstructedAmount(instructed, element["Amt"]["InstdAmt"],
                         Where(Where(where, "Amt"), "InstdAmt"));
    transfer.Amount().SetValue(&instructed);
  }
  if (element.Exist("UltmtDbtr")) {
    EBlock::CUltimateDebtor ultimate;
    ReadParty(ultimate, element["UltmtDbtr"], Where(where, "UltmtDbtr"));
    transfer.SetUltimateDebtor(&ultimate);
  }
  if (element.Exist("CdtrAgt")) {
    ReadAgent(transfer.CreditorAgent(), element["CdtrAgt"]);
  }
  if (element.Exist("Cdtr")) {
    ReadParty(transfer.Creditor(), element["Cdtr"], Where(where, "Cdtr"));
  }
  if (element.Exist("CdtrAcct")) {
    ReadAccount(transfer.CreditorAccount(), element["CdtrAcct"],
                Where(where, "CdtrAcct"));
  }
  if (element.Exist("UltmtCdtr")) {
    ETransfer::CUltimateCreditor ultimate;
    ReadParty(ultimate, element["UltmtCdtr"], Where(where, "UltmtCdtr"));
    transfer.SetUltimateCreditor(&ultimate);
  }
  ReadTransactionDetails(transfer, element, where);
}

}  // namespace orvsepa::sepa
