#include "platform/creditor_identifier.h"

#include <gtest/gtest.h>

namespace {

TEST(CreditorIdentifier, ChecksTheStructureAndTheDigits) {
  struct Case {
    const char* ics;
    bool valid;
  } cases[] = {
      {"FR46ZZZ005002", true},
      {"FR72ZZZ434147", true},
      {"FR72ZZZ123456", true},
      {"FR28ZZZ12345A", true},  // letters in the national part
      {"FR72ABC123456", true},  // the business code is skipped
      {"FR98ZZZ100096", true},
      {"DE98ZZZ09999999999", true},  // 18 characters
      {"ES97ZZZB12345678", true},
      {"FR12ZZZ123456", false},  // wrong check digits
      {"FR01ZZZ100096", false},  // 01 only aliases 98
      {"fr72zzz123456", false},  // lower case
      {"FR72ZZZ12345", false},   // France needs 13 characters
      {"FR72ZZZ1234567", false},
      {"XX72ZZZ123456", false},  // no such country
      {"FR72ZZZ", false},        // no national identifier
      {"FR72ZZZ 123456", false},
      {"FR7AZZZ123456", false},
      {"FR72ZZ_123456", false},
      {"FR72ZZZ12345\xC9", false},
      {"DE00ZZZ123456789012345678901234567", false},  // 36 characters
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ics);
    EXPECT_EQ(orvsepa::IsValidCreditorIdentifier(c.ics), c.valid);
  }
}

}  // namespace
