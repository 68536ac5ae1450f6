/*
 * Checks the IBankingData interface, first its shape at compile time, then its use on a small tree
 * of nodes. GetValidationMessages appends to a collection owned by the caller, and the context
 * path grows on the way down, so the findings come out parent first and in the order of the
 * children.
 */
#include "orvsepa/validation/banking_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "support/findings.h"

namespace {

using ::testing::ElementsAre;

static_assert(std::is_abstract_v<IBankingData>);
// A class whose objects are deleted through a pointer to it has to declare its own virtual
// destructor, as Node does.
static_assert(!std::has_virtual_destructor_v<IBankingData>);
static_assert(!std::is_destructible_v<IBankingData>);  // protected: never
                                                       // deleted through it
static_assert(std::is_empty_v<IBankingData> ||
              sizeof(IBankingData) == sizeof(void*));

// A node that reports about itself and passes each child a context one segment
// deeper, the way the document model does.
class Node : public IBankingData {
 public:
  Node(const char* segment, std::vector<Node> children = {})
      : segment_(segment), children_(std::move(children)) {}
  virtual ~Node() = default;

  // A node reports under the context it receives and does not add its own segment; the parent
  // joins that segment before the call. The segment of the node where validation starts thus never
  // shows.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override {
    messages.AddWarning("Noeud", context);
    for (const Node& child : children_) {
      child.GetValidationMessages(messages,
                                  context.CombinePath(child.segment_));
    }
  }

 private:
  Chaine segment_;
  std::vector<Node> children_;
};

TEST(IBankingData, ChildrenReportUnderJoinedContexts) {
  // Six nodes give six findings. The unnamed child adds nothing to the path, so its own child
  // reports under "Nature du paiement" with no leading separator.
  const Node root(
      "", {Node("Emetteur", {Node("Identification")}), Node("Transaction[1]"),
           Node("", {Node("Nature du paiement")})});
  EBankingDataValidationMessageCollection findings;
  root.GetValidationMessages(findings, Chaine());
  EXPECT_THAT(orvsepa::test::FindingLines(findings),
              ElementsAre("Warning||Noeud", "Warning|Emetteur|Noeud",
                          "Warning|Emetteur\\Identification|Noeud",
                          "Warning|Transaction[1]|Noeud", "Warning||Noeud",
                          "Warning|Nature du paiement|Noeud"));
  EXPECT_EQ(findings[2].Summary(), "Emetteur\\Identification: Noeud");
}

TEST(IBankingData, ValidatingTwiceAppendsTwice) {
  const Node node("x");
  EBankingDataValidationMessageCollection findings;
  // The context is the caller's alone: the segment "x" is absent from the result because no parent
  // joins it.
  node.GetValidationMessages(findings, "Paiement[1]");
  node.GetValidationMessages(findings, "Paiement[1]");
  EXPECT_THAT(
      orvsepa::test::FindingLines(findings),
      ElementsAre("Warning|Paiement[1]|Noeud", "Warning|Paiement[1]|Noeud"));
}

}  // namespace
