/*
 * Runs tables of account parts through CRIB, which works out a two-digit key from bank, branch and
 * account and also judges a key it is given. The last test fills an empty record through the
 * setters and compares it with a plain sRIB.
 */
#include "orvsepa/platform/rib.h"

#include <gtest/gtest.h>

namespace {

// The key is 97 less the remainder by 97 of 89 x bank + 15 x branch + 3 x account. For the first
// row the sum is 37039707252, the remainder 8 and the key 89. All zeros leave remainder 0, so the
// key is 97 and not 00.
TEST(CRIB, ExpectedKey) {
  struct Case {
    const char* bank;
    const char* branch;
    const char* account;
    const char* key;
  } cases[] = {
      {"30006", "00001", "12345678901", "89"},
      {"30001", "00794", "12345678901", "85"},
      {"20041", "01005", "0500013M026", "06"},  // M counts 4
      {"20041", "01005", "0500013m026", "06"},  // in either case
      {"11222", "00001", "01234567890", "30"},
      {"30006", "00001", "1234L678901", "57"},  // L counts 3
      {"00000", "00000", "00000000000", "97"},
      // Parts that are not well-formed have no key.
      {"3000", "00001", "12345678901", ""},
      {"30006", "0000A", "12345678901", ""},
      {"30006", "00001", "1234567890", ""},
      {"30006", "00001", "1234567890?", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.bank << " " << c.branch << " " << c.account);
    EXPECT_EQ(CRIB(c.bank, c.branch, c.account).ExpectedKey(), c.key);
  }
}

TEST(CRIB, IsValidEx) {
  struct Case {
    const char* account;
    const char* key;
    bool valid;
  } cases[] = {
      {"12345678901", "89", true},  {"12345678901", "00", false},
      {"12345678901", "", false},   {"12345678901", "8", false},
      {"12345678901", "8A", false}, {"1234567890", "89", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.account << " " << c.key);
    EXPECT_EQ(CRIB("30006", "00001", c.account, c.key).IsValidEx() != 0,
              c.valid);
  }
}

TEST(CRIB, SettersFillTheRecordAsGiven) {
  CRIB rib;
  EXPECT_EQ(rib, sRIB());
  rib.SetAgence("30006");
  rib.SetGuichet("00001");
  rib.SetCompte("12345678901");
  // The key depends on the other three parts, so it is set last.
  rib.SetCle(rib.ExpectedKey());
  EXPECT_EQ(rib, (sRIB{"30006", "00001", "12345678901", "89"}));
  EXPECT_NE(rib.IsValidEx(), 0);
  const sRIB copy = rib;
  EXPECT_EQ(CRIB(copy).Cle(), "89");
}

}  // namespace
