// The layout of the EFCI 240-character credit transfer files: a header "01",
// one detail "04" per transfer and a total "09". The writer and the reader of
// the format take every position from here.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_EFCI_FORMAT_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_EFCI_FORMAT_H_

#include <array>
#include <string>
#include <string_view>

#include "serializers/flat/record.h"

namespace orvsepa::flat::efci {

inline constexpr size_t kRecordLength = 240;
using EfciRecord = Record<kRecordLength>;

inline constexpr std::string_view kHeaderCode = "01";
inline constexpr std::string_view kDetailCode = "04";
inline constexpr std::string_view kTotalCode = "09";

// Fields that open every record.
inline constexpr Field kRecordCode{1, 2};
inline constexpr Field kSequenceNumber{3, 6};  // "%06d", the header is 1
// "20" in the details and the total; blank in the header.
inline constexpr Field kCategory{9, 2};
inline constexpr std::string_view kCategoryValue = "20";
// DDMMYY: the requested date in the header, the creation date elsewhere.
inline constexpr Field kDate{11, 6};
inline constexpr int kDateLength = 6;
inline constexpr Field kMark{17, 5};
inline constexpr std::string_view kMarkValue = "E0001";
// The debtor's bank and branch codes.
inline constexpr Field kBankCode{22, 5};
inline constexpr Field kBranchCode{27, 5};

// The debtor's account number as the format writes it: characters 1 to 4,
// "L" in place of the fifth, then characters 6 to 11.
inline constexpr size_t kAccountPrefixLength = 4;
inline constexpr char kAccountLetter = 'L';
inline std::string AccountForm(std::string_view account_number) {
  std::string form(account_number.substr(0, kAccountPrefixLength));
  form += kAccountLetter;
  if (account_number.size() > kAccountPrefixLength + 1) {
    form += account_number.substr(kAccountPrefixLength + 1, 6);
  }
  return form;
}

// The "01" record.
namespace header {
inline constexpr Field kAccountNumber{32, 11};  // in the account form
// Read back as its three parts, the letter in between.
inline constexpr Field kAccountPrefix{32, 4};
inline constexpr Field kAccountSuffix{37, 6};
inline constexpr Field kInitiatingPartyName{43, 13};
inline constexpr Field kBankMark{61, 3};
inline constexpr std::string_view kBankMarkValue = "BDF";
// Characters 3 to 5 of the debtor's bank code.
inline constexpr Field kBankCodeEnd{64, 3};
inline constexpr size_t kBankCodeEndOffset = 2;
// What the total record repeats of the header.
inline constexpr Field kRepeated{17, 50};

static_assert(IsLayout(std::array{kRecordCode, kSequenceNumber, kDate, kMark,
                                  kBankCode, kBranchCode, kAccountNumber,
                                  kInitiatingPartyName, kBankMark,
                                  kBankCodeEnd},
                       kRecordLength));
static_assert(kAccountPrefix.Next() + 1 == kAccountSuffix.position &&
              kAccountSuffix.End() == kAccountNumber.End());
static_assert(kRepeated.position == kMark.position &&
              kRepeated.End() == kBankCodeEnd.End());
}  // namespace header

// The "04" record.
namespace detail {
inline constexpr Field kAccountPrefix{32, 4};  // the debtor's characters 1-4
inline constexpr Field kAccountLetter{36, 1};
inline constexpr std::string_view kAccountLetterValue = "L";
inline constexpr Field kAccountZeros{37, 6};
inline constexpr std::string_view kAccountZerosValue = "000000";
inline constexpr Field kAccountNumber{43, 11};  // the debtor's, account form
inline constexpr Field kInitiatingPartyName{54, 13};
inline constexpr Field kCreditorBankCode{78, 5};
inline constexpr Field kCreditorBranchCode{83, 5};
inline constexpr Field kCreditorAccountNumber{88, 11};
inline constexpr Field kCreditorName{99, 24};
inline constexpr Field kCreditorAgentName{129, 24};
inline constexpr Field kRemittance{153, 32};
inline constexpr Field kDebtorName{185, 32};
inline constexpr Field kAmountCode{227, 2};
inline constexpr std::string_view kAmountCodeValue = "54";
inline constexpr Field kAmount{229, 12};  // cents, "%012lld"

static_assert(IsLayout(std::array{kRecordCode,
                                  kSequenceNumber,
                                  kCategory,
                                  kDate,
                                  kMark,
                                  kBankCode,
                                  kBranchCode,
                                  kAccountPrefix,
                                  kAccountLetter,
                                  kAccountZeros,
                                  kAccountNumber,
                                  kInitiatingPartyName,
                                  kCreditorBankCode,
                                  kCreditorBranchCode,
                                  kCreditorAccountNumber,
                                  kCreditorName,
                                  kCreditorAgentName,
                                  kRemittance,
                                  kDebtorName,
                                  kAmountCode,
                                  kAmount},
                       kRecordLength));
}  // namespace detail

// The "09" record: the record code, sequence number, category and date, then
// positions 17 to 66 of the header; no amount and no count.
namespace total {
inline constexpr Field kRepeated = header::kRepeated;

static_assert(IsLayout(std::array{kRecordCode, kSequenceNumber, kCategory,
                                  kDate, kRepeated},
                       kRecordLength));
}  // namespace total

}  // namespace orvsepa::flat::efci

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_EFCI_FORMAT_H_
