#include "foundation/local_time.h"

#include <mutex>

namespace orvsepa {
namespace {

// tzset() replaces the C library's copy of TZ; its own lock is invisible to
// thread checkers, so every use of the zone also takes this one.
std::mutex& ZoneMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

bool ToLocalTime(std::time_t seconds, std::tm& local) {
  const std::lock_guard<std::mutex> lock(ZoneMutex());
  tzset();  // follow a change of TZ made while the process runs
  return localtime_r(&seconds, &local) != nullptr;
}

std::time_t FromLocalTime(std::tm& local) {
  const std::lock_guard<std::mutex> lock(ZoneMutex());
  return std::mktime(&local);  // calls tzset() itself
}

}  // namespace orvsepa
