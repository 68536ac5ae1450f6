// The reader of CFONB 160-character credit transfer files.
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/rib.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "serializers/flat/cfonb_format.h"

namespace {

namespace cfonb = orvsepa::flat::cfonb;
using cfonb::CfonbRecord;
using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;

constexpr const char* kNoHeader = "Impossible de lire l'ent\xEAte";
constexpr const char* kNotCfonb = "Le format de fichier n'est pas correct";

Chaine Trimmed(const CfonbRecord& record, orvsepa::flat::Field field) {
  return Chaine(record.GetTrimmed(field));
}

// The account of a record, from its RIB without key: the key is computed.
EIBAN Account(const CfonbRecord& record) {
  CRIB rib;
  rib.SetAgence(Trimmed(record, cfonb::kBankCode));
  rib.SetGuichet(Trimmed(record, cfonb::kBranchCode));
  rib.SetCompte(Trimmed(record, cfonb::kAccountNumber));
  rib.SetCle(rib.ExpectedKey());
  return EIBAN(rib);
}

// The amount of a field of cents. A field of digits is read exactly, whatever
// its length, so that no amount the writer can write is lost; anything else
// is read as a decimal text.
ECurrency Amount(std::string_view field) {
  const size_t first = field.find_first_not_of('0');
  const std::string_view digits = first == std::string_view::npos
                                      ? std::string_view()
                                      : field.substr(first);
  int64_t cents = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), cents);
  if (error == std::errc() && end == digits.data() + digits.size() &&
      cents <= INT64_MAX / 100 && cents >= INT64_MIN / 100)
    return ECurrency::FromRaw(cents * (ECurrency::kScale / 100));
  return ECurrency::FromText(Chaine(digits)).DivideBy(100);
}

Transfer ReadTransfer(const CfonbRecord& record) {
  Transfer transfer;
  transfer.SetEndToEndIdentification(
      Trimmed(record, cfonb::detail::kEndToEndId));
  transfer.SetCreditorName(Trimmed(record, cfonb::detail::kName));
  transfer.SetCreditorAgentName(Trimmed(record, cfonb::detail::kAgentName));
  transfer.SetCreditorAccountIdentification(Account(record));
  transfer.SetInstructedAmount(Amount(record.Get(cfonb::detail::kAmount)),
                               "EUR");
  // A reason for payment that starts with a space is not told from none.
  if (record.Get(cfonb::detail::kRemittance)[0] != ' ')
    transfer.SetUnstructuredRemittanceInformation(
        Trimmed(record, cfonb::detail::kRemittance));
  return transfer;
}

}  // namespace

bool ECreditTransferSerializerCFONB::Import(ECreditTransferData& data,
                                            EInetIStream& stream) {
  CfonbRecord record;
  if (!Read(stream, record.Data(), cfonb::kRecordLength)) {
    SetLastError(kNoHeader);
    return false;
  }
  if (!record.Holds(cfonb::kRecordCode, cfonb::kHeaderCode) ||
      !record.IsWhole()) {
    SetLastError(kNotCfonb);
    return false;
  }

  const Chaine name = Trimmed(record, cfonb::header::kInitiatingPartyName);
  Block block;
  block.SetCFONBOperation(static_cast<Block::CFONBOperationCode>(
      Chaine(record.Get(cfonb::kOperationCode)).ToLong()));
  block.SetEmetteurCFONB(Trimmed(record, cfonb::kIssuerNumber));
  block.SetRequestedDate(
      ParseDate(Chaine(record.Get(cfonb::header::kRequestedDate))));
  block.SetDebtorAccountIdentification(Account(record));
  block.SetDebtorName(name);

  // Details up to the first other record, the total normally; that record is
  // consumed and what follows it is not read.
  while (Read(stream, record.Data(), cfonb::kRecordLength)) {
    // A line end among the characters read means a record of the wrong
    // length: a detail would give a wrong account or amount, any record but a
    // total would end the details early and hide those after it. The file is
    // refused rather than read into payments that nobody ordered; a total cut
    // short is not read and does no harm.
    if (!record.IsWhole() &&
        !record.Holds(cfonb::kRecordCode, cfonb::kTotalCode)) {
      SetLastError(kNotCfonb);
      return false;
    }
    if (!record.Holds(cfonb::kRecordCode, cfonb::kDetailCode)) break;
    block.Add(ReadTransfer(record));
  }

  data.InitiatingParty().SetName(name);
  data.Add(block);
  return true;
}
