/*
 * Keeps findings in chunks whose room is reserved up front, so a finding keeps its address while
 * others are added. Additions take a chunk from Room, append there and update the counters; reads
 * turn an index into a chunk and a place with ChunkOf. Both sides rest on ChunkSize, so the two
 * functions must change together.
 */
#include "orvsepa/validation/validation_message_collection.h"

#include <bit>
#include <cassert>
#include <utility>

namespace {

// Chunks of 16, 16, 32, 64 ... findings, at most kLargestChunk: a few findings
// take little room, and no chunk is so large that the C library maps and
// unmaps it for each check.
constexpr size_t kFirstChunk = 16;
constexpr size_t kLargestChunk = 512;
// The first chunk of the largest size, and the first finding it holds.
constexpr size_t kFirstLargestChunk =
    static_cast<size_t>(std::bit_width(kLargestChunk / kFirstChunk));
// Chunks 0 to 5 hold 16 + 16 + 32 + 64 + 128 + 256 = 512 findings, exactly one largest chunk. This
// equality needs kLargestChunk / kFirstChunk to be a power of two.
constexpr size_t kFirstInLargestChunks = kLargestChunk;

size_t ChunkSize(size_t chunk) {
  if (chunk == 0) return kFirstChunk;
  if (chunk >= kFirstLargestChunk) return kLargestChunk;
  // Chunk 3 holds 16 << 2 = 64 findings.
  return kFirstChunk << (chunk - 1);
}

// The chunk of the finding of the index and its place there.
std::pair<size_t, size_t> ChunkOf(size_t index) {
  if (index >= kFirstInLargestChunks) {
    // Index 1300 is 788 beyond the first 512, hence chunk 6 + 1 = 7, place 276.
    const size_t beyond = index - kFirstInLargestChunks;
    return {kFirstLargestChunk + beyond / kLargestChunk,
            beyond % kLargestChunk};
  }
  if (index < kFirstChunk) return {0, index};
  // Index 100 gives 100 / 16 = 6, whose bit width is 3. Chunk 3 starts at 16 << 2 = 64, so the
  // place is 36.
  const auto chunk = static_cast<size_t>(std::bit_width(index / kFirstChunk));
  return {chunk, index - (kFirstChunk << (chunk - 1))};
}

}  // namespace

EBankingDataValidationMessageCollection::
    EBankingDataValidationMessageCollection(
        EBankingDataValidationMessageCollection&& other) noexcept
    : chunks_(std::move(other.chunks_)),
      size_(other.size_),
      critical_error_count_(other.critical_error_count_),
      error_count_(other.error_count_) {
  // Resets the counters too, or the source would still announce findings whose chunks have gone.
  other.Free();
}

EBankingDataValidationMessageCollection&
EBankingDataValidationMessageCollection::operator=(
    EBankingDataValidationMessageCollection&& other) noexcept {
  if (this != &other) {
    chunks_ = std::move(other.chunks_);
    size_ = other.size_;
    critical_error_count_ = other.critical_error_count_;
    error_count_ = other.error_count_;
    other.Free();
  }
  return *this;
}

EBankingDataValidationMessageCollection::
    ~EBankingDataValidationMessageCollection() = default;

void EBankingDataValidationMessageCollection::Add(
    EBankingDataValidationMessage::LevelCode level, const Chaine& description,
    const Chaine& context) {
  AddMessage(EBankingDataValidationMessage(level, description, context));
}

// Returns the last chunk, after opening a new one if it is full. Full means ChunkSize findings,
// whatever the capacity of the vector, because ChunkOf computes places from that size.
std::vector<EBankingDataValidationMessage>&
EBankingDataValidationMessageCollection::Room() {
  if (chunks_.empty() ||
      chunks_.back().size() == ChunkSize(chunks_.size() - 1)) {
    chunks_.emplace_back().reserve(ChunkSize(chunks_.size()));
  }
  return chunks_.back();
}

const EBankingDataValidationMessage&
EBankingDataValidationMessageCollection::At(size_t index) const {
  const auto [chunk, place] = ChunkOf(index);
  return chunks_[chunk][place];
}

void EBankingDataValidationMessageCollection::AddMessage(
    const EBankingDataValidationMessage& message) {
  std::vector<EBankingDataValidationMessage>& chunk = Room();
  chunk.push_back(message);
  // Counted only after push_back has succeeded, so a failed copy leaves the size and the counters
  // as they were.
  ++size_;
  Count(chunk.back());
}

void EBankingDataValidationMessageCollection::AddMessage(
    EBankingDataValidationMessage&& message) {
  std::vector<EBankingDataValidationMessage>& chunk = Room();
  chunk.push_back(std::move(message));
  ++size_;
  // The argument has been moved from by now, so the stored finding is the one to count.
  Count(chunk.back());
}

void EBankingDataValidationMessageCollection::Count(
    const EBankingDataValidationMessage& message) {
  // The two tests are independent: a finding that answers yes to both raises both counters.
  if (message.IsCriticalError()) ++critical_error_count_;
  if (message.IsError()) ++error_count_;
}

void EBankingDataValidationMessageCollection::AddCriticalError(
    const Chaine& description, const Chaine& context) {
  Add(EBankingDataValidationMessage::LevelCriticalError, description, context);
}

void EBankingDataValidationMessageCollection::AddError(
    const Chaine& description, const Chaine& context) {
  Add(EBankingDataValidationMessage::LevelError, description, context);
}

void EBankingDataValidationMessageCollection::AddWarning(
    const Chaine& description, const Chaine& context) {
  Add(EBankingDataValidationMessage::LevelWarning, description, context);
}

void EBankingDataValidationMessageCollection::Free() {
  chunks_.clear();
  size_ = 0;
  critical_error_count_ = 0;
  error_count_ = 0;
}

const EBankingDataValidationMessage&
EBankingDataValidationMessageCollection::operator[](unsigned int i) const {
  // The check disappears under NDEBUG, so callers must keep i below the size themselves.
  assert(i < size_);
  return At(i);
}

bool EBankingDataValidationMessageCollection::HasMessage(QualityLevel q) const {
  switch (q) {
    case QualityLow:
      return HasCriticalError();
    case QualityNormal:
      return HasError();
    // Any other value, even one without a name in the enumeration, is the strictest case: a single
    // finding of any level is enough.
    default:
      return HasMessage();
  }
}

Chaine EBankingDataValidationMessageCollection::Summary() const {
  Chaine result;
  for (size_t i = 0; i < size_; ++i) {
    // The line break goes between findings, so there is none at the end, and an empty collection
    // gives an empty text.
    if (i > 0) result += "\r\n";
    result += At(i).Summary();
  }
  return result;
}
