// The value formats of the SEPA writers' blocks, against the general forms
// they stand for, and the size hint the writers give their stream.
#include "serializers/sepa/sepa_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/platform/xml_doc.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"

namespace {

// The inner scope destroys the document before the stream is read, so the closing tag of D is part
// of the returned bytes.
std::string WrittenDate(const BDate& date) {
  EInetMemoryOStream stream;
  {
    EXMLDoc doc("D", &stream, false);
    orvsepa::sepa::WriteDate(doc, "Dt", date);
  }
  return stream.Content();
}

// Builds the same document as WrittenDate, with the value taken from the general date pattern
// instead. Root, element name and layout are identical, so any difference between the two results
// comes from the date text.
std::string ThroughThePattern(const BDate& date) {
  EInetMemoryOStream stream;
  {
    EXMLDoc doc("D", &stream, false);
    doc["Dt"] <<= EVariant(date.Format("yyyy-MM-dd"));
  }
  return stream.Content();
}

TEST(SepaBlocks, DatesAsTheGeneralPatternWritesThem) {
  // The arguments are day, month, year. The list goes past what four digits hold (10000, 40000),
  // to year zero and below, to days and months outside the calendar (0/0, 32/13, 300/255) and to a
  // default date, where a direct writer could part from the general pattern.
  const BDate dates[] = {
      BDate(15, 6, 2024),     BDate(1, 1, 1),
      BDate(31, 12, 9999),    BDate(1, 1, 10000),
      BDate(1, 1, 0),         BDate(29, 2, -44),
      BDate(0, 0, 2024),      BDate(32, 13, 2024),
      BDate(300, 255, 40000), BDate(),
  };
  for (const BDate& date : dates) {
    SCOPED_TRACE(ThroughThePattern(date));
    EXPECT_EQ(WrittenDate(date), ThroughThePattern(date));
  }
  // The loop only shows that both forms agree; this literal fixes the text itself. Year 987 is
  // padded to 0987, month 3 to 03 and day 5 to 05, with CRLF line ends and two spaces of
  // indentation.
  EXPECT_EQ(
      WrittenDate(BDate(5, 3, 987)),
      "<?xml version=\"1.0\"?>\r\n<D>\r\n  <Dt>0987-03-05</Dt>\r\n</D>\r\n");
}

// Keeps what it is sent, and ignores the size hints.
class CollectingStream : public EInetOStream {
 public:
  CollectingStream() : EInetOStream(EInetEncodedBuffer::EncodingUTF8) {}
  std::string bytes;

 protected:
  void Write(const char* data, size_t size) override {
    bytes.append(data, size);
  }
};

TEST(SepaBlocks, AMemoryStreamMakesRoomForALargeDocumentOnce) {
  ECreditTransferData document;
  document.SetMessageIdentification("MSG-1");
  document.InitiatingParty().SetName("SOCIETE EXEMPLE");
  ECreditTransferData::CPaymentInformation block;
  block.SetPaymentInformationIdentification("LOT-1");
  block.SetDebtorName("SOCIETE EXEMPLE");
  block.SetDebtorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                         EBIC(Chaine("AGRIFRPP")));
  block.SetRequestedDate(BDate(15, 6, 2024));
  // The identifiers run from FACT-0 to FACT-2999, so later transfers are up to three characters
  // longer than the first. Room estimated from the first transactions needs some margin to hold
  // them all.
  for (int i = 0; i < 3000; ++i) {
    ECreditTransferData::CPaymentInformation::
        CCreditTransferTransactionInformation transfer;
    transfer.SetEndToEndIdentification(Chaine::Format("FACT-%d", i));
    transfer.SetInstructedAmount(ECurrency(10 + i % 7), "EUR");
    // Each \xE9 is one Latin-1 byte in the source but takes two in UTF-8, so this name is four
    // bytes longer there than its character count.
    transfer.SetCreditorName("Soci\xE9t\xE9 G\xE9n\xE9rale");
    transfer.SetCreditorAccount(EIBAN(Chaine("FR1420041010050500013M02606")),
                                EBIC(Chaine("PSSTFRPPLIL")), "");
    block.Add(transfer);
  }
  document.Add(block);
  ECreditTransferSerializerSEPA serializer;
  // Layout changes the number of bytes per transfer, so the estimate is checked with and without
  // it.
  for (const bool end_of_line : {true, false}) {
    SCOPED_TRACE(end_of_line);
    serializer.SetEndOfLine(end_of_line);
    EInetMemoryOStream memory;
    serializer.Export(document, memory);
    CollectingStream collected;
    serializer.Export(document, collected);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two documents of 3000 transfers
    // each.
    EXPECT_TRUE(memory.Content() == collected.bytes);
    // The room made from the first transactions, not a doubling.
    EXPECT_LT(memory.Content().capacity(), memory.Content().size() * 5 / 4);
  }
}

}  // namespace
