// The key arithmetic of the French RIB, shared by CRIB and by the IBAN made
// from a RIB's parts.
#ifndef ORVSEPA_SRC_PLATFORM_RIB_KEY_H_
#define ORVSEPA_SRC_PLATFORM_RIB_KEY_H_

#include <cstddef>
#include <string_view>

namespace orvsepa {

// The widths of a well-formed RIB's bank code, branch code and account number.
inline constexpr size_t kRibBankLength = 5;
inline constexpr size_t kRibBranchLength = 5;
inline constexpr size_t kRibAccountLength = 11;

// The key (1 to 97) of the RIB whose bank code (5 digits), branch code (5
// digits) and account number (11 digits or letters, in either case, counted as
// French banks count them) are given; -1 when one of them is not well-formed.
int RibKey(std::string_view bank, std::string_view branch,
           std::string_view account);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_RIB_KEY_H_
