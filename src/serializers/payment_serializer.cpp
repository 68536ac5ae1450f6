/*
 * Checks whether payment data may be exported and writes it to a named file. CanExport gathers the
 * data's validation messages and judges them by level. The file form of Export does not call it,
 * so a caller who wants the check makes it first. That form opens the stream, leaves the content
 * to the Export overload that takes a stream, and turns an EInetException into a false result with
 * its text in last_error_. Other exception types pass through to the caller.
 */
#include "orvsepa/serializers/payment_serializer.h"

#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_ostream.h"

EPaymentSerializer::SerializerDescriptor::SerializerDescriptor() = default;

EPaymentSerializer::SerializerDescriptor::SerializerDescriptor(
    const Chaine& name)
    : Name(name) {}

EPaymentSerializer::SerializerDescriptor::SerializerDescriptor(
    const SerializerDescriptor& other) = default;

EPaymentSerializer::SerializerDescriptor&
EPaymentSerializer::SerializerDescriptor::operator=(
    const SerializerDescriptor& other) = default;

EPaymentSerializer::SerializerDescriptor::~SerializerDescriptor() = default;

EPaymentSerializer::EPaymentSerializer() = default;

EPaymentSerializer::EPaymentSerializer(const EPaymentSerializer& other) =
    default;

EPaymentSerializer& EPaymentSerializer::operator=(
    const EPaymentSerializer& other) = default;

EPaymentSerializer::~EPaymentSerializer() = default;

bool EPaymentSerializer::CanExport(
    const EPaymentData& data, EBankingDataValidationMessageCollection& messages,
    EBankingDataValidationMessageCollection::QualityLevel level) const {
  // Emptied first, so that messages from an earlier call cannot decide this result.
  messages.Free();
  data.GetValidationMessages(messages, Chaine());
  return !messages.HasMessage(level);
}

bool EPaymentSerializer::Export(const EPaymentData& data,
                                const Chaine& fileName) {
  // Cleared before the attempt, so that the text of an earlier failure does not remain after a
  // success.
  last_error_ = Chaine();
  try {
    // The stream writes a temporary file beside the target and renames it
    // over the target only when Close() succeeds; when the writer or the
    // close fails, the stream is destroyed unclosed and removes that file.
    EInetFileOStream stream(fileName, false, EInetEncodedBuffer::EncodingUTF8);
    Export(data, stream);
    stream.Close();
  } catch (const EInetException& e) {
    last_error_ = e.Message();
    return false;
  }
  return true;
}

Chaine EPaymentSerializer::FormatTime(const ETimeStamp& timestamp) {
  return timestamp.Format("yyyy-MM-dd'T'hh:mm:ss.nnnzz", false);
}
