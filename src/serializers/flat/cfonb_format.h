// The layout of the CFONB 160-character files, credit transfer and direct
// debit alike: a header "03", one detail "06" per operation and a total "08".
// The writers and the reader of the format take every position from here.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_FORMAT_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_FORMAT_H_

#include <array>
#include <string_view>

#include "serializers/flat/record.h"

namespace orvsepa::flat::cfonb {

inline constexpr size_t kRecordLength = 160;
using CfonbRecord = Record<kRecordLength>;

// Fields that open every record.
inline constexpr Field kRecordCode{1, 2};
inline constexpr Field kOperationCode{3, 2};  // "%02d", cut to two characters
inline constexpr Field kIssuerNumber{13, 6};  // right-aligned, "%6.6s"

// The RIB of an account, without its key, at the same positions in the header
// (the ordering party's account) and in the details (the counterparty's).
inline constexpr Field kBranchCode{87, 5};
inline constexpr Field kAccountNumber{92, 11};
inline constexpr Field kBankCode{150, 5};

inline constexpr std::string_view kHeaderCode = "03";
inline constexpr std::string_view kDetailCode = "06";
inline constexpr std::string_view kTotalCode = "08";
// The optional complementary record that may follow a detail.
inline constexpr std::string_view kComplementCode = "07";

// The operation codes of direct debits (ordinary, accelerated, verified): a
// file whose records carry one of them holds collections, not payments.
inline constexpr std::array<std::string_view, 3> kDirectDebitOperationCodes{
    "08", "85", "89"};
constexpr bool IsDirectDebitOperation(std::string_view code) {
  for (std::string_view direct_debit : kDirectDebitOperationCodes)
    if (code == direct_debit) return true;
  return false;
}

// The "03" record: the ordering party, the debtor of a credit transfer or the
// creditor of a direct debit.
namespace header {
inline constexpr Field kRequestedDate{26, 5};  // DDMMY
inline constexpr int kDateLength = 5;
inline constexpr Field kInitiatingPartyName{31, 24};
inline constexpr Field kPaymentInformationId{55, 7};
inline constexpr Field kMark{81, 1};
inline constexpr std::string_view kMarkValue = "E";

static_assert(IsLayout(std::array{kRecordCode, kOperationCode, kIssuerNumber,
                                  kRequestedDate, kInitiatingPartyName,
                                  kPaymentInformationId, kMark, kBranchCode,
                                  kAccountNumber, kBankCode},
                       kRecordLength));
}  // namespace header

// The "06" record: the counterparty of one operation, the creditor of a credit
// transfer or the debtor of a direct debit.
namespace detail {
inline constexpr Field kEndToEndId{19, 12};
inline constexpr Field kName{31, 24};
inline constexpr Field kAgentName{55, 20};
inline constexpr Field kAmount{103, 16};  // cents, "%016lld"
inline constexpr Field kRemittance{119, 29};

static_assert(IsLayout(std::array{kRecordCode, kOperationCode, kIssuerNumber,
                                  kEndToEndId, kName, kAgentName, kBranchCode,
                                  kAccountNumber, kAmount, kRemittance,
                                  kBankCode},
                       kRecordLength));
}  // namespace detail

// The "08" record.
namespace total {
inline constexpr Field kAmount{103, 16};  // the sum of the details, in cents

static_assert(IsLayout(std::array{kRecordCode, kOperationCode, kIssuerNumber,
                                  kAmount},
                       kRecordLength));
}  // namespace total

}  // namespace orvsepa::flat::cfonb

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_FORMAT_H_
