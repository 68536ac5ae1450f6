// The message identification a document makes from a prefix and its creation
// instant.
#ifndef ORVSEPA_SRC_MODEL_MESSAGE_IDENTIFICATION_H_
#define ORVSEPA_SRC_MODEL_MESSAGE_IDENTIFICATION_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/time_stamp.h"

namespace orvsepa::model {

// The longest message identification a bank file holds.
inline constexpr size_t kMessageIdentificationLength = 35;

// A message identification and the instant it names.
struct StampedIdentification {
  Chaine identification;
  ETimeStamp instant;
};

// "prefix:time", the time in UTC to the millisecond
// ("ACME:2026-12-24T23:38:13.123Z"), unique among those this process makes: a
// millisecond already given (or a clock set back) gets the last instant given
// again with a sequence ("ACME:2026-12-24T23:38:13.123Z-1", "-2", ...). The
// prefix is cut so that the identification never exceeds 35 characters once
// written; the time and the sequence are always whole. Safe from any thread.
StampedIdentification UniqueMessageIdentification(const Chaine& prefix,
                                                  const ETimeStamp& now);

}  // namespace orvsepa::model

#endif  // ORVSEPA_SRC_MODEL_MESSAGE_IDENTIFICATION_H_
