// The refusal a SEPA reader reports when a file holds several faults: the
// first in the order the element tree is read, whatever the order in which a
// streaming reader meets them.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_FIRST_REFUSAL_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_FIRST_REFUSAL_H_

#include <compare>
#include <optional>

#include "serializers/sepa/sepa_reader_refusal.h"

namespace orvsepa::sepa {

// A step of the reading of a message, in the order of the tree reader: the
// root, the group header, each block (its own elements, each of its
// transactions, what is read of it once its transactions are, its totals),
// then the group's totals. A streaming reader meets a block's own elements
// only at its end, and a group header after the blocks when the file puts
// it there: the steps put the faults back in order.
struct ReadingStep {
  enum Stage : unsigned int { kRoot, kHeader, kBlocks, kGroupTotals };
  enum Part : unsigned int { kHead, kTransaction, kBlockEnd, kBlockTotals };

  Stage stage = kRoot;
  unsigned int block = 0;  // from 1
  Part part = kHead;
  unsigned int item = 0;  // the transaction, from 1; the second root check

  auto operator<=>(const ReadingStep&) const = default;
};

// Runs reading steps, keeping the refusal of the first step that raised
// one; a step after it need not run, since its fault could not be the one
// reported.
class FirstRefusal {
 public:
  // Whether the step could still give the refusal reported.
  bool Wants(const ReadingStep& step) const {
    return !held_ || step < held_->step;
  }
  // Runs read when the step is wanted, keeping its RefusalError.
  template <typename Read>
  void Run(const ReadingStep& step, const Read& read) {
    if (!Wants(step)) return;
    try {
      read();
    } catch (const RefusalError& error) {
      held_.emplace(Held{step, error.refusal});
    }
  }

  bool HasRefusal() const { return held_.has_value(); }
  // REQUIRES: HasRefusal().
  const Refusal& Reported() const { return held_->refusal; }

 private:
  struct Held {
    ReadingStep step;
    Refusal refusal;
  };
  std::optional<Held> held_;
};

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_FIRST_REFUSAL_H_
