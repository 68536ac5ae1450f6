// Shared by the credit transfer and direct debit kinds: the finding-context
// segments both kinds name, and the deep copy of an optionally owned node.
#ifndef ORVSEPA_MODEL_KIND_SUPPORT_H_
#define ORVSEPA_MODEL_KIND_SUPPORT_H_

#include <memory>

namespace orvsepa::model {

inline constexpr const char kSegmentDebtor[] =
    "D\xE9"
    "biteur";
inline constexpr const char kSegmentDebtorAccount[] =
    "Compte d\xE9"
    "biteur";
inline constexpr const char kSegmentDebtorAgent[] =
    "Banque d\xE9"
    "biteur";
inline constexpr const char kSegmentCreditor[] =
    "Cr\xE9"
    "diteur";
inline constexpr const char kSegmentCreditorAccount[] =
    "Compte du cr\xE9"
    "diteur";
inline constexpr const char kSegmentCreditorAgent[] =
    "Banque du cr\xE9"
    "diteur";
inline constexpr const char kSegmentUltimateDebtor[] = "Donneur d'ordre";
inline constexpr const char kSegmentUltimateCreditor[] = "Destinataire";

// A new copy of *node made by T's copy constructor, or null for a null node. T
// is the exact class of the node: the owned members this serves are never of a
// derived class.
template <class T>
std::unique_ptr<T> CopyOf(const T* node) {
  return node != nullptr ? std::make_unique<T>(*node) : nullptr;
}

}  // namespace orvsepa::model

#endif  // ORVSEPA_MODEL_KIND_SUPPORT_H_
