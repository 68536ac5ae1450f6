/*
 * Fills a direct debit document from a pain.008 message, given as a stream or as a parsed tree.
 * Each block goes through ReadHead, then ReadTransaction for each debit, then FinishBlock. The
 * creditor scheme identification ties these steps together: it may stand in the block or in its
 * debits, so BlockReading gathers it debit by debit and FinishBlock settles on a single one. A
 * block therefore needs its own BlockReading, and FinishBlock must come after its last debit. Bad
 * content raises RefusalError, which the Import methods turn into false and a reason.
 */
#include "serializers/sepa/pain008_reader.h"

#include <array>
#include <memory>
#include <optional>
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

using EType = EDirectDebitData::CPaymentInformation::CPaymentTypeInformation;
using EScheme = Pain008Reader::EScheme;
using EDirectDebit = EDirectDebitData::CPaymentInformation::
    CDirectDebitTransactionInformation::CDirectDebitTransaction;

// The namespaces read: the 2009 message, then the 2019 one.
constexpr std::array<const char*, 2> kNamespaces = {kPain008Namespace,
                                                    kPain008V08Namespace};

// Only the two codes the model can represent are accepted. Another one, such as COR1, is refused
// with its text and location rather than dropped, because the block would otherwise be read with a
// different meaning. Refuse does not return, so no value is needed after it.
EType::LocalInstrumentCode LocalInstrumentOf(const EXMLElement& code,
                                             const Where& where) {
  if (Text(code) == "CORE") return EType::LocalInstrumentCORE;
  if (Text(code) == "B2B") return EType::LocalInstrumentB2B;
  Refuse(Refusal::kUnknownCode, where, Text(code));
}

// Works like LocalInstrumentOf: a code outside these four, RPRE for instance, refuses the file. An
// absent SeqTp does not come here; ReadPaymentType leaves it as SequenceTypeNone.
EType::SequenceTypeCode SequenceTypeOf(const EXMLElement& code,
                                       const Where& where) {
  if (Text(code) == "FRST") return EType::SequenceTypeFRST;
  if (Text(code) == "RCUR") return EType::SequenceTypeRCUR;
  if (Text(code) == "FNAL") return EType::SequenceTypeFNAL;
  if (Text(code) == "OOFF") return EType::SequenceTypeOOFF;
  Refuse(Refusal::kUnknownCode, where, Text(code));
}

// Shared by the block's scheme, the debits' schemes and the original scheme of an amendment, so
// all are read by the same rules and those of a block and its debits can be compared.
EScheme ReadScheme(const EXMLElement& element, const Where& where) {
  EScheme scheme;
  ReadParty(scheme, element, where);
  return scheme;
}

// Both the name and the ICS must match. Two schemes with the same ICS but different names count as
// different, and so refuse the block in Resolve.
bool SameScheme(const EScheme& a, const EScheme& b) {
  return a.Name() == b.Name() && a.ICS() == b.ICS();
}

}  // namespace

std::span<const char* const> Pain008Reader::Namespaces() { return kNamespaces; }

bool Pain008Reader::Import(EDirectDebitData& data, EInetIStream& stream,
                           Chaine& reason, bool* read_2019) const {
  return StreamedMessage<Pain008Reader>(*this, data)
      .Read(stream, reason, read_2019);
}

bool Pain008Reader::Import(EDirectDebitData& data, const EXMLElement& root,
                           Chaine& reason, bool* read_2019) const {
  return ReadMessage(root, reason, [&](const EXMLElement& document) {
    // Assigned to the caller's flag only once reading has succeeded; a refusal leaves that flag
    // unchanged.
    const bool is_2019 = ReadInitiation(data, document);
    if (read_2019) *read_2019 = is_2019;
  });
}

bool Pain008Reader::ReadInitiation(EDirectDebitData& data,
                                   const EXMLElement& root) const {
  const size_t version =
      CheckRoot(root, kNamespaces, MessageKind::kDirectDebit, kInitiation);
  ReadStagedInitiation(data, root[kInitiation], *this);
  // Index 1 in kNamespaces is the 2019 message, so the order of that array must not change.
  return version == 1;
}

// Reads the block's elements except CdtrSchmeId, which waits for FinishBlock because the debits
// may carry it instead, or contradict it.
void Pain008Reader::ReadHead(EPayment& payment, const EXMLElement& element,
                             const Where& where) const {
  ReadBlockHead(payment, element, where);
  if (element.Exist("PmtTpInf")) {
    ReadPaymentType(payment, element["PmtTpInf"], Where(where, "PmtTpInf"));
  }
  if (element.Exist("ReqdColltnDt")) {
    payment.SetRequestedDate(
        ReadDate(element["ReqdColltnDt"], Where(where, "ReqdColltnDt")));
  }
  // The creditor of the model has a name and an address, no identification.
  if (element.Exist("Cdtr"))
    ReadNamedParty(payment.Creditor(), element["Cdtr"]);
  // Called even without a CdtrAcct, so that the currency is cleared in that case too.
  ReadCreditorAccount(payment, element, where);
  if (element.Exist("CdtrAgt")) {
    ReadAgent(payment.CreditorAgent(), element["CdtrAgt"]);
  }
  if (element.Exist("UltmtCdtr")) {
    EPayment::CUltimateCreditor ultimate;
    ReadParty(ultimate, element["UltmtCdtr"], Where(where, "UltmtCdtr"));
    payment.SetUltimateCreditor(&ultimate);
  }
  if (element.Exist("ChrgBr")) {
    payment.SetChargeBearer(ChargeBearerOf(Text(element["ChrgBr"])));
  }
}

void Pain008Reader::ReadTransaction(EPayment& payment, BlockReading& block,
                                    const EXMLElement& element,
                                    const Where& where) const {
  // Built for the block and handed to it: no copy of it is made.
  auto debit = std::make_unique<EDebit>();
  // Read in full before it is handed over: a refusal in here leaves the block without this debit.
  ReadDebit(*debit, element, where);
  orvsepa::model::TransactionHandover::Give(payment, std::move(debit));
  // The scheme comes from the XML element, not from the debit, so it does not matter that the
  // debit has already been given away.
  block.Collect(element, where);
}

void Pain008Reader::FinishBlock(EPayment& payment, BlockReading& block,
                                const EXMLElement& element,
                                const Where& where) const {
  // Resolve raises a refusal when the schemes conflict or one was unreadable. An empty result
  // means that neither the block nor any debit gave one, and the payment's scheme is then not set.
  const std::optional<EScheme> scheme = block.Resolve(element, where);
  if (scheme) payment.SetCreditorSchemeIdentification(&*scheme);
}

void Pain008Reader::ReadPaymentType(EPayment& payment,
                                    const EXMLElement& element,
                                    const Where& where) const {
  // What the file does not give stays unset, rather than the defaults of a
  // new payment type (service level SEPA, sequence type OOFF).
  EType type;
  type.SetServiceLevel(EType::ServiceLevelNone);
  type.SetSequenceType(EType::SequenceTypeNone);
  if (element["SvcLvl"].Exist("Cd")) {
    type.SetServiceLevel(ServiceLevelOf(Text(element["SvcLvl"]["Cd"])));
  }
  // Unlike the category purpose, which is kept as text, this code must map to an enumeration
  // value; hence the full location, down to Cd, for a refusal.
  if (element["LclInstrm"].Exist("Cd")) {
    type.SetLocalInstrument(LocalInstrumentOf(
        element["LclInstrm"]["Cd"], Where(Where(where, "LclInstrm"), "Cd")));
  }
  if (element.Exist("SeqTp")) {
    type.SetSequenceType(
        SequenceTypeOf(element["SeqTp"], Where(where, "SeqTp")));
  }
  if (element["CtgyPurp"].Exist("Cd")) {
    type.SetCategoryPurpose(Text(element["CtgyPurp"]["Cd"]));
  }
  payment.SetPaymentTypeInformation(&type);
}

void Pain008Reader::ReadCreditorAccount(EPayment& payment,
                                        const EXMLElement& element,
                                        const Where& where) const {
  // The currency is the file's: a file that gives none gets none.
  payment.SetCreditorAccountCurrency(Chaine());
  // Has to follow the clearing above, which applies to blocks without an account as well.
  if (!element.Exist("CdtrAcct")) return;
  const EXMLElement& account = element["CdtrAcct"];
  ReadAccount(payment.CreditorAccount(), account, Where(where, "CdtrAcct"));
  if (account.Exist("Ccy")) {
    payment.SetCreditorAccountCurrency(Text(account["Ccy"]));
  }
}

// Records the scheme of one debit without judging it: the block's own scheme is not compared until
// Resolve. A refusal is stored instead of raised, so that a conflict among earlier debits is
// reported first.
void Pain008Reader::BlockReading::Collect(const EXMLElement& transaction,
                                          const Where& where) {
  // Some producers give the identifier with each transaction: the model holds
  // one per block, so they must all be the block's.
  if (unreadable_) return;
  const EXMLElement& held = transaction["DrctDbtTx"]["CdtrSchmeId"];
  // An element without a name stands for one that is absent. Such a debit is skipped, not counted
  // as a difference: debits giving A, nothing and A resolve to A.
  if (held.Name().IsEmpty()) return;
  try {
    EScheme scheme =
        ReadScheme(held, Where(Where(where, "DrctDbtTx"), "CdtrSchmeId"));
    // Compared with the last entry only, so a run of equal schemes takes one entry however many
    // debits it covers. Debits giving A, A, B, B, A leave A, B, A. The repeated A does no harm,
    // since Resolve already refuses at B.
    if (changes_.empty() || !SameScheme(changes_.back(), scheme)) {
      changes_.push_back(std::move(scheme));
    }
  } catch (const RefusalError& error) {
    // Collecting stops for the rest of the block, so changes_ holds only schemes from debits
    // before the unreadable one.
    unreadable_ = error.refusal;
  }
}

// Settles on the block's scheme in a fixed order: the block's own element, then the debits'
// schemes, then the stored refusal. It yields nothing when no scheme was given at all.
std::optional<EScheme> Pain008Reader::BlockReading::Resolve(
    const EXMLElement& block, const Where& where) const {
  std::optional<EScheme> scheme;
  if (block.Exist("CdtrSchmeId")) {
    scheme.emplace(
        ReadScheme(block["CdtrSchmeId"], Where(where, "CdtrSchmeId")));
  }
  for (const EScheme& other : changes_) {
    // Without a scheme at block level, the first one from the debits becomes the reference for the
    // others. With A collected alone the result is A; with A then B, A is adopted and B refuses
    // the block, reporting both identifiers.
    if (!scheme) {
      scheme.emplace(other);
    } else if (!SameScheme(*scheme, other)) {
      Refuse(Refusal::kSchemesDiffer, where, scheme->ICS(), other.ICS());
    }
  }
  // Checked after the comparisons because those concern earlier debits. It applies even when the
  // block has a valid scheme of its own: an unreadable one in a debit still refuses the file.
  if (unreadable_) throw RefusalError{*unreadable_};
  return scheme;
}

// Each part is optional and read only when present. The amount stands directly under the debit,
// with no Amt level as in credit transfers, so its location has one step less.
void Pain008Reader::ReadDebit(EDebit& debit, const EXMLElement& element,
                              const Where& where) const {
  if (const EXMLElement* id = Child(element, "PmtId")) {
    ReadPaymentIdentification(debit, *id);
  }
  if (const EXMLElement* amount = Child(element, "InstdAmt")) {
    ReadInstructedAmount(debit.InstructedAmount(), *amount,
                         Where(where, "InstdAmt"));
  }
  // Only the mandate is taken from DrctDbtTx here; the scheme identification in the same element
  // is left to Collect.
  if (const EXMLElement* mandate = Child(element, "DrctDbtTx")) {
    ReadMandate(debit, *mandate, Where(where, "DrctDbtTx"));
  }
  if (const EXMLElement* ultimate_creditor = Child(element, "UltmtCdtr")) {
    EPayment::CUltimateCreditor ultimate;
    ReadParty(ultimate, *ultimate_creditor, Where(where, "UltmtCdtr"));
    debit.SetUltimateCreditor(&ultimate);
  }
  if (const EXMLElement* agent = Child(element, "DbtrAgt")) {
    ReadAgent(debit.DebtorAgent(), *agent);
  }
  if (const EXMLElement* debtor = Child(element, "Dbtr")) {
    ReadParty(debit.Debtor(), *debtor, Where(where, "Dbtr"));
  }
  if (const EXMLElement* account = Child(element, "DbtrAcct")) {
    ReadAccount(debit.DebtorAccount(), *account, Where(where, "DbtrAcct"));
  }
  if (const EXMLElement* ultimate_debtor = Child(element, "UltmtDbtr")) {
    EPaymentData::CPaymentInformation::CUltimateDebtor ultimate;
    ReadParty(ultimate, *ultimate_debtor, Where(where, "UltmtDbtr"));
    debit.SetUltimateDebtor(&ultimate);
  }
  ReadTransactionDetails(debit, element, where);
}

// Builds from the inside out: the amendment goes into the mandate, the mandate into the direct
// debit, that into the debit. Each object is finished before it is passed on, so nothing relies on
// changing it afterwards. A DrctDbtTx without MndtRltdInf still gives the debit a transaction, one
// whose mandate was not set.
void Pain008Reader::ReadMandate(EDebit& debit, const EXMLElement& element,
                                const Where& where) const {
  EDirectDebit direct_debit;
  if (const EXMLElement* information = Child(element, "MndtRltdInf")) {
    const Where at(where, "MndtRltdInf");
    EMandate mandate;
    if (const EXMLElement* id = Child(*information, "MndtId")) {
      mandate.SetMandateIdentification(Text(*id));
    }
    if (const EXMLElement* signature = Child(*information, "DtOfSgntr")) {
      mandate.SetDateOfSignature(ReadDate(*signature, Where(at, "DtOfSgntr")));
    }
    if (const EXMLElement* amended = Child(*information, "AmdmntInd")) {
      mandate.SetAmendmentIndicator(ReadFlag(*amended, Where(at, "AmdmntInd")));
    }
    // Read whatever AmdmntInd says: details beside a false or missing indicator are kept, and the
    // two are not checked against each other here.
    if (const EXMLElement* details = Child(*information, "AmdmntInfDtls")) {
      ReadAmendment(mandate, *details, Where(at, "AmdmntInfDtls"));
    }
    direct_debit.SetMandateRelatedInformation(&mandate);
  }
  debit.SetDirectDebitTransaction(&direct_debit);
}

// Collects what the mandate looked like before it was changed. Only the elements present are set,
// but the amendment itself is attached even if AmdmntInfDtls is empty, so its presence in the file
// survives in the model.
void Pain008Reader::ReadAmendment(EMandate& mandate, const EXMLElement& element,
                                  const Where& where) const {
  EAmendment amendment;
  if (element.Exist("OrgnlMndtId")) {
    amendment.SetOriginalMandateIdentification(Text(element["OrgnlMndtId"]));
  }
  if (element.Exist("OrgnlCdtrSchmeId")) {
    // Kept apart from the block's scheme: an original creditor scheme is expected to differ from
    // the current one, so it never reaches Collect or Resolve.
    const EScheme scheme = ReadScheme(element["OrgnlCdtrSchmeId"],
                                      Where(where, "OrgnlCdtrSchmeId"));
    amendment.SetOriginalCreditorSchemeIdentification(&scheme);
  }
  if (element.Exist("OrgnlDbtrAcct")) {
    EPayment::CDebtorAccount account;
    ReadAccount(account, element["OrgnlDbtrAcct"],
                Where(where, "OrgnlDbtrAcct"));
    amendment.SetOriginalDebtorAccount(&account);
  }
  if (element.Exist("OrgnlDbtrAgt")) {
    EPaymentData::CPaymentInformation::CFinancialAgent agent;
    ReadAgent(agent, element["OrgnlDbtrAgt"]);
    amendment.SetOriginalDebtorAgent(&agent);
  }
  mandate.SetAmendmentInformationDetails(&amendment);
}

}  // namespace orvsepa::sepa
