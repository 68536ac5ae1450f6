/*
 * Builds nested ContextPath objects and compares their Text() with the string that
 * Chaine::CombinePath gives for the same segments. One test runs a table of awkward segments
 * through two constructors, the other covers members of a list, which are shown by number or by
 * name. The paths chain from parent to child, so Text() on the last one gives the whole route from
 * the root.
 */
#include "validation/context_path.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

using orvsepa::validation::ContextPath;

// A path's text is what joining its segments one by one gives, whatever the
// segments hold: drive letters, UNC roots, leading backslashes, dot segments.
TEST(ContextPath, TextIsTheJoinOfItsSegments) {
  struct Case {
    const char* root;
    const char* first;
    const char* second;
  } cases[] = {
      {"", "Emetteur", "Identification"},
      {"Export SEPA", "",
       "Cr\xE9"
       "diteur"},
      {"Export SEPA\\", "Soci\xE9t\xE9 G\xE9n\xE9rale", "Adresse"},
      {"C:", "Paiement[1]", "Valeur"},
      {"Export SEPA", "D:\\Absolu", "Compte"},
      {"Export SEPA", "\\\\serveur\\partage", "Mandat"},
      {"\\\\serveur\\partage\\Export", "\\Racine", "Mandat"},
      {"Export SEPA", "..", "Montant"},
      {"Export SEPA", "Dupont\\..\\Martin", "."},
      {"Export SEPA", "S.A. Dupont",
       "Banque du cr\xE9"
       "diteur"},
      {"Export/SEPA/", "Nom", ""},
      {"Export\\..\\SEPA", "Nom", "Adresse"},
      {"Export SEPA", "X:", "Nom"},
      {"Export SEPA", "Nom:", "a:b"},
      {"Export SEPA", "Nom\\", "..\\Autre"},
      {"", "", ".."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.root << " + " << c.first << " + " << c.second);
    const Chaine root(c.root);
    const Chaine first(c.first);
    const ContextPath base(root);
    const ContextPath by_text(base, first);
    // The same segment goes in once as a Chaine and once as a C string, so both constructors have
    // to agree with CombinePath.
    const ContextPath by_literal(base, c.first);
    const Chaine expected = root.CombinePath(first).CombinePath(c.second);
    EXPECT_EQ(ContextPath(by_text, c.second).Text(), expected);
    EXPECT_EQ(ContextPath(by_literal, c.second).Text(), expected);
  }
}

TEST(ContextPath, ListMembersAreIndexedFromOneOrNamed) {
  const Chaine root("Export SEPA");
  const ContextPath base(root);
  const Chaine empty;
  const Chaine name("Martin");
  // The index passed in counts from zero, the text from one: 0 gives [1] and 11 gives [12].
  EXPECT_EQ(ContextPath(base, "Paiement", 0).Text(),
            "Export SEPA\\Paiement[1]");
  EXPECT_EQ(ContextPath(base, "Detail", 11).Text(), "Export SEPA\\Detail[12]");
  EXPECT_EQ(ContextPath(base, empty, "Transaction", 2).Text(),
            "Export SEPA\\Transaction[3]");
  // A name that is not empty replaces the label and the number together; with an empty one, index
  // 2 shows as Transaction[3].
  EXPECT_EQ(ContextPath(base, name, "Transaction", 2).Text(),
            "Export SEPA\\Martin");
  EXPECT_EQ(
      ContextPath(ContextPath(base, name, "Transaction", 2), "Mandat").Text(),
      "Export SEPA\\Martin\\Mandat");
}

}  // namespace
