// The layout of the public-sector ("Collectivités") 240-character files,
// credit transfer and direct debit alike: a header "01", one detail "04" per
// operation and a total "09". The writers and the reader of the format take
// every position from here.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_FORMAT_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_FORMAT_H_

#include <array>
#include <string_view>

#include "serializers/flat/record.h"

namespace orvsepa::flat::collectivites {

inline constexpr size_t kRecordLength = 240;
using CollectivitesRecord = Record<kRecordLength>;

inline constexpr std::string_view kHeaderCode = "01";
inline constexpr std::string_view kDetailCode = "04";
inline constexpr std::string_view kTotalCode = "09";

// Positions 1 to 66 of every record: the record, and the ordering party (the
// debtor of a credit transfer, the creditor of a direct debit).
inline constexpr Field kRecordCode{1, 2};
inline constexpr Field kSequenceNumber{3, 6};  // "%06d", the header is 1
// "20" in the details and the total; blank in the header.
inline constexpr Field kCategory{9, 2};
inline constexpr std::string_view kCategoryValue = "20";
// DDMMYY: the requested date in the header, the creation date elsewhere.
inline constexpr Field kDate{11, 6};
inline constexpr int kDateLength = 6;
inline constexpr Field kMark{17, 1};
inline constexpr std::string_view kMarkValue = "E";
inline constexpr Field kBankCode{22, 5};
inline constexpr Field kBranchCode{27, 5};
inline constexpr Field kAccountNumber{32, 11};
inline constexpr Field kTreasuryAccount{43, 6};  // CompteTP
inline constexpr Field kName{49, 18};

inline constexpr std::array kCommonFields{
    kRecordCode, kSequenceNumber, kCategory,        kDate, kMark, kBankCode,
    kBranchCode, kAccountNumber,  kTreasuryAccount, kName};
static_assert(IsLayout(kCommonFields, kRecordLength));

// The rest of the "04" record: the counterparty (the creditor of a credit
// transfer, the debtor of a direct debit) and the amount.
namespace detail {
inline constexpr Field kBankCode{78, 5};
inline constexpr Field kBranchCode{83, 5};
inline constexpr Field kAccountNumber{88, 11};
inline constexpr Field kName{99, 24};
inline constexpr Field kAgentName{129, 24};
inline constexpr Field kRemittance{153, 32};
// The ordering party's name again, whole up to 32 characters.
inline constexpr Field kOrderingName{185, 32};
inline constexpr Field kAmountCode{227, 2};
inline constexpr std::string_view kAmountCodeValue = "54";
inline constexpr Field kAmount{229, 12};  // cents, "%012lld"

static_assert(IsLayout(std::array{collectivites::kName, kBankCode, kBranchCode,
                                  kAccountNumber, kName, kAgentName,
                                  kRemittance, kOrderingName, kAmountCode,
                                  kAmount},
                       kRecordLength));
}  // namespace detail

// The rest of the "09" record.
namespace total {
inline constexpr Field kAmount{229, 12};  // the sum of the details, in cents
// What the total repeats of the header: positions 17 to 66.
inline constexpr Field kRepeated{kMark.position, kName.End() - kMark.Offset()};

static_assert(IsLayout(std::array{collectivites::kName, kAmount},
                       kRecordLength));
}  // namespace total

}  // namespace orvsepa::flat::collectivites

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_FORMAT_H_
