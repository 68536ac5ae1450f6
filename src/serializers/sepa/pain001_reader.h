// The reader of pain.001.001.03 customer credit transfer initiations.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_PAIN001_READER_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_PAIN001_READER_H_

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/inet_istream.h"
#include "orvsepa/platform/xml_element.h"

namespace orvsepa::sepa {

// Adds the content of a pain.001.001.03 message to a credit transfer
// document: the group header's identification, creation date-time and
// initiating party, and one block per PmtInf after those the document holds.
// Lenient: every element is optional, elements it does not know are skipped
// and values are taken without validation. Holds no state.
class Pain001Reader {
 public:
  using EPayment = ECreditTransferData::CPaymentInformation;
  using ETransfer = EPayment::CCreditTransferTransactionInformation;

  // Parses the stream. False, with data untouched, when it is not well-formed
  // XML or its root is not a Document of the pain.001.001.03 namespace
  // holding CstmrCdtTrfInitn. Stream failures pass as EInetException.
  [[nodiscard]] bool Import(ECreditTransferData& data,
                            EInetIStream& stream) const;
  // The same from the root of a parsed document.
  [[nodiscard]] bool Import(ECreditTransferData& data,
                            const EXMLElement& root) const;

  // A new identification read from a party element's Id, or null; the caller
  // owns it.
  EPaymentData::CIdentification* ImportIdentification(
      const EXMLElement& party) const;
  // The name and identification of a party.
  void Import(EPaymentData::CIdentifiedParty& party,
              const EXMLElement& element) const;
  // The IBAN of an account.
  void Import(EPaymentData::CPaymentInformation::CAccount& account,
              const EXMLElement& element) const;
  // The BIC of a bank.
  void Import(EPaymentData::CPaymentInformation::CFinancialAgent& agent,
              const EXMLElement& element) const;

 private:
  void ImportGroupHeader(ECreditTransferData& data,
                         const EXMLElement& header) const;
  void ImportPayment(EPayment& payment, const EXMLElement& element) const;
  void ImportPaymentType(EPayment& payment, const EXMLElement& element) const;
  void ImportTransfer(ETransfer& transfer, const EXMLElement& element) const;
  void ImportAmount(ETransfer& transfer, const EXMLElement& amount) const;
  void ImportRegulatoryReportings(ETransfer& transfer,
                                  const EXMLElement& element) const;
  void ImportRemittance(ETransfer& transfer, const EXMLElement& element) const;
  // The other identification of an identification, from its Othr element.
  void ImportOther(EPaymentData::CIdentification& identification,
                   const EXMLElement& other) const;
};

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_PAIN001_READER_H_
