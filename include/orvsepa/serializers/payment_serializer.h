// EPaymentSerializer: the abstract writer of a payment document in one file
// format, with the base export check and the entry point that writes a file.
#ifndef ORVSEPA_SERIALIZERS_PAYMENT_SERIALIZER_H_
#define ORVSEPA_SERIALIZERS_PAYMENT_SERIALIZER_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/validation/validation_message_collection.h"

class EPaymentData;
class EInetOStream;
class ETimeStamp;

// The root of every serializer. A serializer holds its output flags and the
// text of its last failure to write a file, nothing else between calls; the
// document kinds (ECreditTransferSerializer, EDirectDebitSerializer) add the
// format and the context of its findings. Use one serializer from one thread
// at a time; separate serializers, with their own documents, may be used from
// separate threads at once (the process-wide settings they read are locked).
//
// Example:
//   std::unique_ptr<ECreditTransferSerializer> serializer(
//       ECreditTransferSerializer::Alloc(ECreditTransferSerializer::FormatSEPA));
//   EBankingDataValidationMessageCollection findings;
//   if (serializer->CanExport(document, findings) &&
//       !serializer->Export(document, Chaine("virements.xml")))
//     Report(serializer->LastError());
//
// A derived class that declares an Export or CanExport overload hides the
// inherited ones: it brings them back with a using-declaration.
class ORVSEPA_EXPORT EPaymentSerializer {
 public:
  // One entry of a format registry: the display name of a format and the
  // means to create its serializer.
  class ORVSEPA_EXPORT SerializerDescriptor {
   public:
    SerializerDescriptor(const SerializerDescriptor& other);
    SerializerDescriptor& operator=(const SerializerDescriptor& other);
    virtual ~SerializerDescriptor();

    // A new serializer of the described format. The caller owns it.
    virtual EPaymentSerializer* Alloc() const = 0;

    Chaine Name;

   protected:
    SerializerDescriptor();
    explicit SerializerDescriptor(const Chaine& name);
  };

  EPaymentSerializer(const EPaymentSerializer& other);
  EPaymentSerializer& operator=(const EPaymentSerializer& other);
  virtual ~EPaymentSerializer() = 0;

  // The base check that every format's check runs first: empties messages,
  // lets the document validate itself with the empty context, and answers
  // whether no finding counts at level. Derived classes override it and call
  // it explicitly.
  [[nodiscard]] virtual bool CanExport(
      const EPaymentData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level) const = 0;

  // Writes the document to the stream in this serializer's format. Writers
  // never validate: the caller runs CanExport first. A stream failure is
  // raised as EInetException; a document of the other kind raises
  // std::bad_cast.
  virtual void Export(const EPaymentData& data, EInetOStream& stream) = 0;

  // Writes the document to the file fileName, replacing it only once the
  // whole file has been written. False on a stream failure, with its message
  // in LastError(); the previous file, if any, is then left untouched and no
  // partial file remains. A success empties LastError().
  [[nodiscard]] bool Export(const EPaymentData& data, const Chaine& fileName);

  // A new document read from the file, of the kind it holds: an
  // ECreditTransferData or an EDirectDebitData, told from the content (the
  // SEPA message, the CFONB operation code). A public-sector file, whose two
  // kinds share one layout, reads as a credit transfer. Null when no reader
  // takes the file, with reason saying why (as the Read of the kind the file
  // holds says it); emptied on success. The caller owns the document.
  //
  // Example:
  //   Chaine reason;
  //   std::unique_ptr<EPaymentData> document(
  //       EPaymentSerializer::ReadAny("remise.txt", reason));
  //   if (!document) Report(reason);
  static EPaymentData* ReadAny(const Chaine& fileName, Chaine& reason);

  // Whether the writers end lines (XML indented, flat records one per line).
  // True at first.
  bool EndOfLine() const { return end_of_line_; }
  void SetEndOfLine(bool end_of_line) { end_of_line_ = end_of_line; }
  // Whether the XML declaration names the UTF-8 encoding. True at first.
  bool UTF8InHeader() const { return utf8_in_header_; }
  void SetUTF8InHeader(bool utf8_in_header) {
    utf8_in_header_ = utf8_in_header;
  }
  // The ISO 20022 message that an XML file's Document root names by its
  // namespace ("pain.008.001.02", also when a national variant's namespace
  // carries it), or the empty text for a file that cannot be read, is not
  // well-formed XML or names no message. readable tells whether the
  // library's SEPA readers take that namespace. Parses the whole file.
  static Chaine IdentifyMessage(const Chaine& fileName, bool& readable);

  // The text of the last failure of Export to a file.
  const Chaine& LastError() const { return last_error_; }
  void SetLastError(const Chaine& last_error) { last_error_ = last_error; }

 protected:
  EPaymentSerializer();

  // The instant in the host's local time zone as the XML writers write it:
  // "2013-05-02T10:15:30.123+02:00", with "Z" for a zero offset.
  static Chaine FormatTime(const ETimeStamp& timestamp);

 private:
  bool end_of_line_ = true;
  bool utf8_in_header_ = true;
  Chaine last_error_;
};

#endif  // ORVSEPA_SERIALIZERS_PAYMENT_SERIALIZER_H_
