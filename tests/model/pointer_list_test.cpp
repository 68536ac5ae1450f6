/*
 * Checks that PointerList keeps its elements in order, null ones included, and that reading by
 * index and by iteration agree. Lists are built element by element and turned into a short text
 * for comparison.
 */
#include "orvsepa/model/pointer_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using orvsepa::model::PointerList;

// The list's elements as text, "-" for a null one, read by index and by
// iteration.
std::string Read(const PointerList<int>& list) {
  std::string by_index;
  for (size_t i = 0; i < list.size(); ++i) {
    by_index += list[i] ? std::to_string(*list[i]) : "-";
  }
  std::string by_iteration;
  for (const auto& element : list) {
    by_iteration += element ? std::to_string(*element) : "-";
  }
  // A mismatch fails the calling test but does not stop it.
  EXPECT_EQ(by_index, by_iteration);
  return by_index;
}

TEST(PointerList, KeepsTheElementsInOrderInEitherForm) {
  struct Case {
    std::vector<int> added;  // 0 adds a null element
    const char* read;
  };
  const Case cases[] = {
      {{}, ""},
      {{1}, "1"},
      {{0}, "-"},
      {{1, 2}, "12"},
      {{0, 1}, "-1"},
      {{1, 0, 3}, "1-3"},
      {{1, 2, 3, 4}, "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    PointerList<int> list;
    for (int value : c.added) {
      // A null still takes a place: {1, 0, 3} has size 3 and reads "1-3".
      list.push_back(value != 0 ? std::make_unique<int>(value) : nullptr);
    }
    EXPECT_EQ(list.size(), c.added.size());
    EXPECT_EQ(list.empty(), c.added.empty());
    EXPECT_EQ(Read(list), c.read);
  }
}

TEST(PointerList, ReservingKeepsWhatIsHeld) {
  PointerList<int> list;
  list.emplace_back(new int(7));
  // Reserving between two additions must not lose or move the first element.
  list.reserve(4);
  list.emplace_back(new int(8));
  EXPECT_EQ(Read(list), "78");
}

}  // namespace
