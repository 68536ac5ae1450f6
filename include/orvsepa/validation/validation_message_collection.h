// EBankingDataValidationMessageCollection: the ordered findings of a
// validation, and the quality levels that decide which of them prevent writing
// a file.
#ifndef ORVSEPA_VALIDATION_VALIDATION_MESSAGE_COLLECTION_H_
#define ORVSEPA_VALIDATION_VALIDATION_MESSAGE_COLLECTION_H_

#include <cstdint>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/validation/validation_message.h"

// Findings in the order they were added; never sorted, merged or de-duplicated.
// Stores copies. A value type: a copy is independent of its original.
//
// Example:
//   EBankingDataValidationMessageCollection findings;
//   document.GetValidationMessages(findings, Chaine());
//   if
//   (findings.HasMessage(EBankingDataValidationMessageCollection::QualityNormal))
//   ...
class ORVSEPA_EXPORT EBankingDataValidationMessageCollection {
 public:
  // Which findings count against an export.
  enum QualityLevel : int32_t {
    QualityLow = 0,     // critical errors only
    QualityNormal = 1,  // critical errors and errors
    QualityStrict = 2,  // every finding; any other value behaves the same
  };

  EBankingDataValidationMessageCollection() = default;
  EBankingDataValidationMessageCollection(
      const EBankingDataValidationMessageCollection&) = default;
  EBankingDataValidationMessageCollection& operator=(
      const EBankingDataValidationMessageCollection&) = default;
  // A moved-from collection is empty.
  EBankingDataValidationMessageCollection(
      EBankingDataValidationMessageCollection&& other) noexcept;
  EBankingDataValidationMessageCollection& operator=(
      EBankingDataValidationMessageCollection&& other) noexcept;
  virtual ~EBankingDataValidationMessageCollection();

  // Append a finding of the level the name gives.
  void AddCriticalError(const Chaine& description, const Chaine& context);
  void AddError(const Chaine& description, const Chaine& context);
  void AddWarning(const Chaine& description, const Chaine& context);
  // Append a copy of message, its level and code included.
  void AddMessage(const EBankingDataValidationMessage& message);
  // The same, taking the message over instead of copying it.
  void AddMessage(EBankingDataValidationMessage&& message);

  // Removes every finding.
  void Free();

  unsigned int Size() const { return static_cast<unsigned int>(size_); }
  // REQUIRES: i < Size().
  const EBankingDataValidationMessage& operator[](unsigned int i) const;

  bool HasMessage() const { return size_ > 0; }
  bool HasCriticalError() const { return critical_error_count_ > 0; }
  // True when some finding is an error or a critical error.
  bool HasError() const { return error_count_ > 0; }
  // True when some finding counts at level q: QualityLow critical errors,
  // QualityNormal errors too, any other value every finding. The test that
  // decides an export.
  bool HasMessage(QualityLevel q) const;

  // The summaries of every finding joined by "\r\n" (none after the last);
  // empty when there is no finding.
  Chaine Summary() const;

 private:
  void Add(EBankingDataValidationMessage::LevelCode level,
           const Chaine& description, const Chaine& context);
  void Count(const EBankingDataValidationMessage& message);
  // The message of the index, and the room for the next one.
  const EBankingDataValidationMessage& At(size_t index) const;
  std::vector<EBankingDataValidationMessage>& Room();

  // The findings in chunks that are never moved once made: a long check's
  // findings are not copied again each time the store grows, and the store
  // holds at most one chunk more than they need. Chunk c holds the findings
  // from ChunkStart(c), ChunkSize(c) of them; every chunk is full but the last.
  std::vector<std::vector<EBankingDataValidationMessage>> chunks_;
  size_t size_ = 0;
  // Kept with every change so that the level tests need no scan.
  unsigned int critical_error_count_ = 0;
  unsigned int error_count_ = 0;  // critical errors included
};

#endif  // ORVSEPA_VALIDATION_VALIDATION_MESSAGE_COLLECTION_H_
