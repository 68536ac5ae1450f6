// The document's own rules on the form of what every file carries: real dates
// of four-digit years, currency codes of three capitals, identifiers and
// scheme codes within their lengths.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/model_test_support.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/other_identification.h"
#include "orvsepa/model/scheme_name.h"
#include "support/findings.h"

namespace {

using orvsepa::test::FindingLines;
using orvsepa::test::Repeat;
using orvsepa::test::Validate;
using EOther = EPaymentData::CIdentification::COtherIdentification;
using EMandate =
    EDirectDebitData::CPaymentInformation::CDirectDebitTransactionInformation::
        CDirectDebitTransaction::CMandateRelatedInformation;

constexpr auto kError = EBankingDataValidationMessage::LevelError;

// One row of the table. The findings are produced by a function, not stored, so that each node is
// built and validated inside the trace that names its row.
struct Case {
  const char* name;
  // Builds the node and gives its findings at the empty context.
  std::function<EBankingDataValidationMessageCollection()> findings;
  const char* expected;  // null: no finding
};

// The debtor IBAN is filled in so that the date is the only thing that can give a finding; the
// rows with a valid date expect none at all.
EBankingDataValidationMessageCollection BlockWithDate(const BDate& date) {
  ECreditTransferData::CPaymentInformation block;
  block.SetDebtorAccountIdentification(EIBAN("FR7630006000011234567890189"));
  block.SetRequestedDate(date);
  return Validate(block);
}

// Takes milliseconds since 1 January 1970 UTC. The message identification is set so that only the
// creation time is under test.
EBankingDataValidationMessageCollection DocumentCreatedAt(int64_t ms) {
  ECreditTransferData document;
  document.SetMessageIdentification("MSG-1");
  document.SetCreationDateTime(ETimeStamp::FromMilliseconds(ms));
  return Validate(document);
}

// The signature date is optional: a default BDate, as in the row "never signed", gives no finding.
EBankingDataValidationMessageCollection MandateSignedOn(const BDate& date) {
  EMandate mandate;
  mandate.SetMandateIdentification("RUM-1");
  mandate.SetDateOfSignature(date);
  return Validate(mandate);
}

// The account has a valid IBAN, which leaves the currency code as the only variable. The code is
// optional, so an empty one passes.
EBankingDataValidationMessageCollection DebtorCurrency(const char* code) {
  ECreditTransferData::CPaymentInformation::CDebtorAccount account;
  account.SetIdentification(EIBAN("FR7630006000011234567890189"));
  account.SetCurrency(code);
  return Validate(account);
}

// Same rule as for the debtor's account, but on the direct debit side and with a message that
// names the creditor.
EBankingDataValidationMessageCollection CreditorCurrency(const char* code) {
  EDirectDebitData::CPaymentInformation::CCreditorAccount account;
  account.SetIdentification(EIBAN("FR7630006000011234567890189"));
  account.SetCurrency(code);
  return Validate(account);
}

// The scheme name is received by reference and handed on by address, so it must live until the
// validation below has run; the test keeps its names as locals for that reason.
EBankingDataValidationMessageCollection Other(const Chaine& identification,
                                              const EOther::CSchemeName& name) {
  EOther other;
  other.SetIdentification(identification);
  other.SetSchemeName(&name);
  return Validate(other);
}

// These literals are cut after an escape when the next letter is a hex digit: the final e of
// "souhait\xE9e" would otherwise be taken into the escape.
const char kBadRequestedDate[] =
    "La date d'op\xE9ration souhait\xE9"
    "e n'est pas valide";
const char kBadCreation[] =
    "La date de cr\xE9"
    "ation du message n'est pas valide";
const char kBadSignature[] = "La date de signature du mandat n'est pas valide";
const char kBadDebtorCurrency[] =
    "Le code de la devise de tenue du compte d\xE9"
    "biteur n'est pas valide";
const char kBadCreditorCurrency[] =
    "Le code de la devise de tenue du compte cr\xE9"
    "diteur n'est pas valide";

// Midnight UTC on 1 January of each year, in milliseconds. The rows move away from a year's edge
// by whole days, two into year 10000 and a hundred into year 0, so that no time zone offset can
// shift the instant into a neighbouring year.
constexpr int64_t kYear2026 = 1767225600000LL;
constexpr int64_t kYear10000 = 253402300800000LL;
constexpr int64_t kDay = 86400000LL;

TEST(WrittenForm, EachRuleGivesItsFinding) {
  // The two kinds of scheme name have different limits, 4 characters for a code and 35 for a
  // proprietary name. Each is tried at its limit and one character beyond.
  const EOther::CSchemeNameCode code("CUST");
  const EOther::CSchemeNameCode long_code("CUSTO");
  const EOther::CSchemeNameProprietary proprietary(Repeat('P', 35));
  const EOther::CSchemeNameProprietary long_proprietary(Repeat('P', 36));
  // Dates must exist in the calendar: 2027 is not a leap year, so its 29 February is refused.
  // Years 0 and 10000 lie just outside the four-digit range. A currency code needs exactly three
  // capital letters, so "eur", "E1R", "EU" and the single byte \x80, the euro sign in
  // Windows-1252, all fail. The lambdas that capture by reference are called while the names above
  // still exist.
  const Case cases[] = {
      {"requested date", [] { return BlockWithDate(BDate(28, 2, 2026)); },
       nullptr},
      {"31 February", [] { return BlockWithDate(BDate(31, 2, 2026)); },
       kBadRequestedDate},
      {"29 February of a common year",
       [] { return BlockWithDate(BDate(29, 2, 2027)); }, kBadRequestedDate},
      {"year 0", [] { return BlockWithDate(BDate(1, 1, 0)); },
       kBadRequestedDate},
      {"year 10000", [] { return BlockWithDate(BDate(1, 1, 10000)); },
       kBadRequestedDate},
      {"created in 2026", [] { return DocumentCreatedAt(kYear2026); }, nullptr},
      {"created in year 10000",
       [] { return DocumentCreatedAt(kYear10000 + 2 * kDay); }, kBadCreation},
      {"created in year 0",
       [] { return DocumentCreatedAt(-62167219200000LL + 100 * kDay); },
       kBadCreation},
      {"signed", [] { return MandateSignedOn(BDate(30, 4, 2024)); }, nullptr},
      {"signed on 31 April", [] { return MandateSignedOn(BDate(31, 4, 2024)); },
       kBadSignature},
      {"never signed", [] { return MandateSignedOn(BDate()); }, nullptr},
      {"debtor EUR", [] { return DebtorCurrency("EUR"); }, nullptr},
      {"debtor none", [] { return DebtorCurrency(""); }, nullptr},
      {"debtor eur", [] { return DebtorCurrency("eur"); }, kBadDebtorCurrency},
      {"debtor E1R", [] { return DebtorCurrency("E1R"); }, kBadDebtorCurrency},
      {"debtor EU", [] { return DebtorCurrency("EU"); }, kBadDebtorCurrency},
      {"debtor euro sign", [] { return DebtorCurrency("\x80"); },
       kBadDebtorCurrency},
      {"creditor CHF", [] { return CreditorCurrency("CHF"); }, nullptr},
      {"creditor Eur", [] { return CreditorCurrency("Eur"); },
       kBadCreditorCurrency},
      {"identifier of 35", [&] { return Other(Repeat('I', 35), code); },
       nullptr},
      {"identifier of 36", [&] { return Other(Repeat('I', 36), code); },
       "L'identificateur fait plus de 35 caract\xE8res"},
      {"SIRET of 40",
       [] {
         EOther other;
         // A number given through SetSiret has the same limit of 35 but is reported with its own
         // wording, and no scheme name has to be supplied.
         other.SetSiret(Repeat('4', 40));
         return Validate(other);
       },
       "Le num\xE9ro de SIRET fait plus de 35 caract\xE8res"},
      {"code of 5", [&] { return Other("ID", long_code); },
       "Le code type fait plus de 4 caract\xE8res"},
      {"proprietary of 35", [&] { return Other("ID", proprietary); }, nullptr},
      {"proprietary of 36", [&] { return Other("ID", long_proprietary); },
       "Le code type fait plus de 35 caract\xE8res"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stays empty for a row without an expected message. Comparing whole lists also catches any
    // extra finding that a row did not announce.
    std::vector<std::string> expected;
    if (c.expected)
      expected.push_back(orvsepa::test::Finding(kError, c.expected, ""));
    EXPECT_EQ(FindingLines(c.findings()), expected);
  }
}

}  // namespace
