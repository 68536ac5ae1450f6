// orvsepa::model::SharedNode, how copies of a model object share a node that is
// never changed once stored, only replaced.
#ifndef ORVSEPA_MODEL_SHARED_NODE_H_
#define ORVSEPA_MODEL_SHARED_NODE_H_

#include <utility>

namespace orvsepa::model {

// A pointer to a const node, shared by the copies of its holder: since the
// node is never changed through it, sharing it reads exactly as holding a copy
// of it, without an allocation and a copy per copy of the holder. The node
// counts its holders itself, through its const AddHolder() and RemoveHolder()
// (true when the last holder went, which deletes it), so that the pointer
// takes one word and the count no allocation of its own. The count is atomic:
// copies on other threads may let go of the node at the same time.
//
// T may be incomplete where a SharedNode is declared; the operations are
// instantiated where T is complete, in the holder's source.
template <typename T>
class SharedNode {
 public:
  SharedNode() = default;
  // Takes a new node, which no other SharedNode holds.
  explicit SharedNode(const T* node) : node_(node) { Hold(); }
  SharedNode(const SharedNode& other) : node_(other.node_) { Hold(); }
  SharedNode& operator=(SharedNode other) noexcept {
    std::swap(node_, other.node_);
    return *this;
  }
  ~SharedNode() {
    if (node_ != nullptr && node_->RemoveHolder()) delete node_;
  }

  const T* get() const { return node_; }
  explicit operator bool() const { return node_ != nullptr; }

 private:
  void Hold() const {
    if (node_ != nullptr) node_->AddHolder();
  }

  const T* node_ = nullptr;
};

}  // namespace orvsepa::model

#endif  // ORVSEPA_MODEL_SHARED_NODE_H_
