/*
 * Checks an array template for insertion and removal by index, independence of copies, and growth.
 */
#include "orvsepa/foundation/tableau.h"

#include <gtest/gtest.h>

#include <string>

#include "orvsepa/foundation/chaine.h"

namespace {

TEST(PTableau, AddsInsertsAndRemovesByIndex) {
  PTableau<Chaine> names;
  EXPECT_TRUE(names.IsEmpty());
  names.Add("b");
  names.Add("d");
  names.Insert(0, "a");
  names.Insert(2, "c");
  // An index equal to the count, here 4, appends.
  names.Insert(4, "e");
  ASSERT_EQ(names.Count(), 5u);
  std::string joined;
  for (const Chaine& name : names) joined += name.c_str();
  EXPECT_EQ(joined, "abcde");
  names.Remove(1);
  // Indices shift after each removal: with "b" gone the array is a, c, d, e, so index 3 is now
  // "e".
  names.Remove(3);
  EXPECT_EQ(names, (PTableau<Chaine>{"a", "c", "d"}));
  names.RemoveAll();
  EXPECT_EQ(names.Count(), 0u);
}

TEST(PTableau, CopiesAreIndependent) {
  PTableau<int> original{1, 2, 3};
  PTableau<int> copy = original;
  copy[0] = 10;
  copy.Add(4);
  EXPECT_EQ(original, (PTableau<int>{1, 2, 3}));
  EXPECT_EQ(copy, (PTableau<int>{10, 2, 3, 4}));
  original = copy;
  // Assignment copies too: removing from one array leaves the other's first element at 10.
  original.Remove(0);
  EXPECT_EQ(copy[0], 10);
}

TEST(PTableau, AppendsManyElements) {
  PTableau<int> values;
  for (int i = 0; i < 100000; ++i) values.Add(i);
  ASSERT_EQ(values.Count(), 100000u);
  EXPECT_EQ(values[99999], 99999);
}

}  // namespace
