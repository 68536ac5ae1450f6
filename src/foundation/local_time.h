// The host's local time zone, reached from one place: conversions between an
// instant and the local broken-down time, with TZ read again at each call.
#ifndef ORVSEPA_SRC_FOUNDATION_LOCAL_TIME_H_
#define ORVSEPA_SRC_FOUNDATION_LOCAL_TIME_H_

#include <ctime>

namespace orvsepa {

// The local broken-down time of seconds since 1970; false when the C library
// cannot represent it. Safe from any thread.
[[nodiscard]] bool ToLocalTime(std::time_t seconds, std::tm& local);

// The instant of a local broken-down time (std::mktime, which normalises
// local); -1 when there is none. Safe from any thread.
std::time_t FromLocalTime(std::tm& local);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_FOUNDATION_LOCAL_TIME_H_
