/*
 * Checks that a SparseText reads as the text assigned to it, that copies are independent, and that
 * emptying keeps earlier references usable. No state is shared between the tests.
 */
#include "orvsepa/model/sparse_text.h"

#include <gtest/gtest.h>

namespace {

using orvsepa::model::SparseText;

TEST(SparseText, ReadsAsTheTextGivenAndCopiesIt) {
  SparseText text;
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(text.Get(), "");
  EXPECT_EQ(text.Length(), 0u);

  text = Chaine("LEI-1");
  SparseText copy(text);
  text = Chaine("LEI-2");
  EXPECT_EQ(copy.Get(), "LEI-1");
  EXPECT_EQ(text.View(), "LEI-2");
  copy = text;
  EXPECT_EQ(copy.Get(), "LEI-2");
  const SparseText& same = copy;
  copy = same;  // assigning to itself keeps the text
  EXPECT_EQ(copy.Get(), "LEI-2");
  const Chaine& read = copy;
  EXPECT_EQ(read, "LEI-2");
}

TEST(SparseText, AReferenceTakenStaysValidWhenTheTextIsEmptied) {
  SparseText text;
  text = Chaine("a text longer than the short string buffer");
  // The reference must outlive the emptying below: it then reads as an empty string instead of
  // dangling.
  const Chaine& held = text.Get();
  text = Chaine();
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(held, "");
  const SparseText emptied_copy(text);
  EXPECT_TRUE(emptied_copy.IsEmpty());
}

}  // namespace
