// The key arithmetic of the French RIB, shared by CRIB and by the IBAN made
// from a RIB's parts.
#ifndef ORVSEPA_SRC_PLATFORM_RIB_KEY_H_
#define ORVSEPA_SRC_PLATFORM_RIB_KEY_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvsepa {

// The widths of a well-formed RIB's bank code, branch code and account number.
inline constexpr size_t kRibBankLength = 5;
inline constexpr size_t kRibBranchLength = 5;
inline constexpr size_t kRibAccountLength = 11;

// The numbers that a well-formed RIB's bank code (5 digits), branch code (5
// digits) and account number (11 digits or letters, in either case, a letter
// counted as French banks count it) stand for.
struct RibNumbers {
  int64_t bank = 0;
  int64_t branch = 0;
  int64_t account = 0;
};

// False when one of the parts is not well-formed; numbers is then unspecified.
bool ReadRibNumbers(std::string_view bank, std::string_view branch,
                    std::string_view account, RibNumbers& numbers);

// The key (1 to 97) of a RIB of those numbers.
int RibKeyOf(const RibNumbers& numbers);

// The key of the RIB whose parts are given; -1 when one of them is not
// well-formed.
int RibKey(std::string_view bank, std::string_view branch,
           std::string_view account);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_RIB_KEY_H_
