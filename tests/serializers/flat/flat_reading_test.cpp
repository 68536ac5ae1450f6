#include "serializers/flat/flat_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

namespace flat = orvsepa::flat;

// The most cents an ECurrency holds: INT64_MAX ten-thousandths.
constexpr int64_t kMaxCents = INT64_MAX / 100;

TEST(ReadCents, ReadsUpToWhatAnAmountHoldsAndNoMore) {
  const struct {
    const char* text;
    bool read;
    int64_t cents;
  } cases[] = {
      {"000000000000000000", true, 0},
      {"000000000000012345", true, 12345},
      {"092233720368547758", true, kMaxCents},
      {"092233720368547759", false, 0},
      {"092233720368547760", false, 0},
      {"100000000000000000", false, 0},
      {"999999999999999999", false, 0},
  };
  const flat::Field field{3, 18};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int64_t cents = -1;
    Chaine failure;
    EXPECT_EQ(flat::ReadCents(c.text, field, 7, cents, failure), c.read);
    if (c.read) {
      EXPECT_EQ(cents, c.cents);
      EXPECT_TRUE(failure.IsEmpty());
    } else {
      EXPECT_EQ(cents, -1);
      EXPECT_EQ(failure, Chaine::Format("Enregistrement 7, position 3 : "
                                        "montant \"%s\" trop \xE9lev\xE9",
                                        c.text));
    }
  }
}

TEST(ShortDateReader, ReadsEachTextAsReadShortDateDoes) {
  const flat::Field field{5, 6};
  const int year = flat::CurrentYear();
  flat::ShortDateReader dates;
  // The same text again, a fault between, then a text read before.
  const char* const texts[] = {"150624", "150624", "310224", "150624",
                               "000000", "010125", "150624"};
  for (unsigned int number = 1; const char* text : texts) {
    SCOPED_TRACE(text);
    BDate expected;
    Chaine expected_failure;
    const bool expected_read = flat::ReadShortDate(text, field, number, year,
                                                   expected, expected_failure);
    BDate date;
    Chaine failure;
    EXPECT_EQ(dates.Read(text, field, number, date, failure), expected_read);
    EXPECT_EQ(date, expected);
    EXPECT_EQ(failure, expected_failure);
    ++number;
  }
}

}  // namespace
