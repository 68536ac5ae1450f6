#include "orvsepa/platform/bic.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tsv.h"

namespace {

using orvsepa::test::ReadTsv;
using orvsepa::test::TsvRow;

// Valid: the valid rows, the lower-case row (valid once in upper case) and the
// well-formed test and passive-participant codes. The one choice, digits in
// the institution code, is refused as the SEPA XML schemas refuse it.
bool ExpectedValid(const std::string& expected) {
  return expected.rfind("valid", 0) == 0;
}

TEST(EBIC, CasesTable) {
  int count = 0;
  for (const TsvRow& row : ReadTsv("iban-cases.tsv")) {
    if (row.size() < 3 || row[0] != "BIC") continue;
    ++count;
    SCOPED_TRACE(row[1] + " (" + row[2] + ")");
    const EBIC bic(Chaine(row[1].c_str()), false);
    EXPECT_EQ(bic.IsEmpty(), row[2] == "empty");
    EXPECT_EQ(bic.IsValid(), ExpectedValid(row[2]));
  }
  EXPECT_GE(count, 15);
}

TEST(EBIC, GetBICIsTheUpperCaseCodeWithoutSurroundingSpaces) {
  struct Case {
    const char* text;
    const char* code;
  } cases[] = {
      {"bnpafrpp", "BNPAFRPP"},
      {"  BNPAFRPPXXX ", "BNPAFRPPXXX"},
      {"BNPA FRPP", "BNPA FRPP"},
      {"   ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EBIC(Chaine(c.text), false).GetBIC(), c.code);
  }
}

TEST(EBIC, LocationAndBranchFollowTheSchemaPattern) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"BNPAFR2P", true},     {"BNPAFR0P", false},     {"BNPAFRPO", false},
      {"BNPAFRP0", true},     {"BNPAFR22XXX", true},   {"BNPAFRPP12A", true},
      {"BNPAFRPPXX-", false}, {"BNPAFRPPXXXX", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EBIC(Chaine(c.text), false).IsValid(), c.valid);
  }
}

TEST(EBIC, ValueSemantics) {
  EBIC a(Chaine("BNPAFRPP"), false);
  EBIC b;
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_FALSE(b.IsValid());
  b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(b.GetBIC(), "BNPAFRPP");
}

}  // namespace
