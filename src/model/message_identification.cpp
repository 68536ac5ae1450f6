#include "model/message_identification.h"

#include <cstdint>
#include <limits>
#include <mutex>
#include <utility>

namespace orvsepa::model {
namespace {

// The last instant given and how many identifications repeated it.
struct LastInstant {
  std::mutex mutex;
  int64_t milliseconds = std::numeric_limits<int64_t>::min();
  unsigned long repeats = 0;
};

LastInstant& Last() {
  static LastInstant last;
  return last;
}

// The instant to name and its sequence number (0 for a new instant). The pairs
// given only ever increase, so no two are equal even when the clock goes back.
std::pair<int64_t, unsigned long> NextInstant(int64_t now) {
  LastInstant& last = Last();
  const std::lock_guard<std::mutex> lock(last.mutex);
  if (now > last.milliseconds) {
    last.milliseconds = now;
    last.repeats = 0;
  } else {
    ++last.repeats;
  }
  return {last.milliseconds, last.repeats};
}

}  // namespace

StampedIdentification UniqueMessageIdentification(const Chaine& prefix,
                                                  const ETimeStamp& now) {
  const auto [milliseconds, repeats] = NextInstant(now.Milliseconds());
  const ETimeStamp instant = ETimeStamp::FromMilliseconds(milliseconds);
  Chaine unique = instant.Format("yyyy-MM-dd'T'hh:mm:ss.nnnzz", true);
  if (repeats > 0) unique += Chaine::Format("-%lu", repeats);
  const size_t room = kMessageIdentificationLength - 1 - unique.Length();
  return {prefix.Left(static_cast<long>(room)) + ":" + unique, instant};
}

}  // namespace orvsepa::model
