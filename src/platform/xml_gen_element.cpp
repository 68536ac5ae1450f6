/*
 * Writes a tree of elements to an output as it is built, keeping one path of open elements rather
 * than the whole tree. An element has at most one open child; starting another or writing a new
 * leaf goes through CloseOpenChild(), which finishes the open one or, failing that, puts out this
 * element's own start tag. Attributes must therefore be set before the first child, while a value
 * waits until Finish(). Element objects come from the output by depth and are wiped by Reset(), so
 * a reference to a finished child should not be kept.
 */
#include "orvsepa/platform/xml_gen_element.h"

#include <cassert>

#include "platform/xml_output.h"

EXMLGenElement::EXMLGenElement(orvsepa::XmlOutput* output, unsigned depth,
                               const Chaine& name)
    : output_(output), depth_(depth), name_(name) {
  // The view must look into the member, not the parameter, which may be gone after construction.
  written_name_ = name_.View();
}

EXMLGenElement::~EXMLGenElement() = default;

// A kStatic name is held only as a view; the string is made on the first request and kept until
// the next Reset().
const Chaine& EXMLGenElement::Name() const {
  if (!name_made_) {
    name_ = Chaine(written_name_);
    name_made_ = true;
  }
  return name_;
}

EXMLGenElement& EXMLGenElement::operator[](const Chaine& name) {
  return Child(name.View(), false, NameKind::kCopied);
}

EXMLGenElement& EXMLGenElement::Add(const Chaine& name) {
  return Child(name.View(), true, NameKind::kCopied);
}

// Only the child still open is compared: ["A"]["x"] then ["A"]["y"] fill one A, but ["A"], ["B"],
// ["A"] write two.
EXMLGenElement& EXMLGenElement::Child(std::string_view name, bool new_child,
                                      NameKind kind) {
  if (!new_child && open_child_ != nullptr &&
      open_child_->written_name_ == name)
    return *open_child_;
  return StartChild(name, kind);
}

void EXMLGenElement::WriteLeaf(std::string_view name, std::string_view value,
                               bool new_child, bool plain_value) {
  if (!new_child && open_child_ != nullptr &&
      open_child_->written_name_ == name) {
    // The open child's end is still to come, so the value is stored for its Finish() to write.
    open_child_->value_ = Chaine(value);
    return;
  }
  CloseOpenChild();
  output_->AppendLeaf(depth_ + 1, name, value, plain_value);
  output_->SendFullChunks();
}

void EXMLGenElement::SetAttrib(const Chaine& name, const EVariant& value) {
  assert(!start_written_ && "attributes are set before the first child");
  if (start_written_) return;
  for (size_t i = 0; i < attribute_count_; ++i) {
    if (attributes_[i].first == name) {
      attributes_[i].second = value.AsChaine();
      return;
    }
  }
  // Slots outlive Reset(), which only zeroes the count: after an element with three attributes,
  // the next one fills those three again before the vector grows.
  if (attribute_count_ == attributes_.size()) attributes_.emplace_back();
  attributes_[attribute_count_].first = name;
  attributes_[attribute_count_].second = value.AsChaine();
  ++attribute_count_;
}

void EXMLGenElement::SetAttrib(const Chaine& prefix, const Chaine& name,
                               const EVariant& value) {
  SetAttrib(prefix.IsEmpty() ? name : prefix + ":" + name, value);
}

EXMLGenElement& EXMLGenElement::operator<<=(const EVariant& value) {
  value_ = value.AsChaine();
  return *this;
}

void EXMLGenElement::WriteAttributedLeaf(std::string_view name,
                                         std::string_view attribute,
                                         std::string_view attribute_value,
                                         std::string_view value) {
  if (open_child_ != nullptr && open_child_->written_name_ == name) {
    open_child_->SetAttrib(Chaine(attribute), Chaine(attribute_value));
    open_child_->value_ = Chaine(value);
    return;
  }
  CloseOpenChild();
  output_->AppendAttributedLeaf(depth_ + 1, name, attribute, attribute_value,
                                value);
  output_->SendFullChunks();
}

void EXMLGenElement::CloseOpenChild() {
  // An open child implies that the start tag is out, since StartChild() comes through here before
  // setting open_child_.
  if (open_child_ != nullptr) {
    open_child_->Finish();
    open_child_ = nullptr;
  } else if (!start_written_) {
    WriteStartTag(false);
  }
}

EXMLGenElement& EXMLGenElement::StartChild(std::string_view name,
                                           NameKind kind) {
  CloseOpenChild();
  open_child_ = &output_->ElementAt(depth_ + 1);
  open_child_->Reset(name, kind);
  return *open_child_;
}

void EXMLGenElement::Reset(std::string_view name, NameKind kind) {
  name_kind_ = kind;
  if (kind == NameKind::kStatic) {
    written_name_ = name;
    name_made_ = false;
  } else {
    name_ = Chaine(name);
    // Taken after the assignment, which may move the text of name_.
    written_name_ = name_.View();
    name_made_ = true;
  }
  attribute_count_ = 0;
  // Most elements are leaves written at once or parents, which leave their
  // value empty.
  if (!value_.IsEmpty()) value_ = Chaine();
  start_written_ = false;
  finished_ = false;
  open_child_ = nullptr;
}

void EXMLGenElement::WriteStartTag(bool empty) {
  const bool plain = name_kind_ == NameKind::kStatic;
  if (attribute_count_ == 0) {
    output_->AppendStartTag(depth_, written_name_, plain, empty);
    start_written_ = true;
    return;
  }
  output_->AppendTagOpening(depth_, written_name_, plain);
  for (size_t i = 0; i < attribute_count_; ++i) {
    output_->Append(' ');
    output_->AppendName(attributes_[i].first.View());
    output_->Append("=\"");
    output_->AppendAttributeValue(attributes_[i].second.View());
    output_->Append('"');
  }
  output_->Append(empty ? "/>" : ">");
  start_written_ = true;
}

// The open child is finished before this element's end tag, deepest first, so that the tags nest.
// Without children, an empty value gives a self-closed tag and "5" gives start tag, text and end
// tag; with children, the end tag is indented only if the value is empty.
void EXMLGenElement::Finish() {
  if (finished_) return;
  finished_ = true;
  if (open_child_ != nullptr) {
    open_child_->Finish();
    open_child_ = nullptr;
  }
  // The start tag is written with the first child, so an element whose start
  // tag is out has children, all of them finished now.
  if (start_written_) {
    // Layout white space would become part of a value that follows the
    // children.
    const bool indented = value_.IsEmpty();
    if (!indented) output_->AppendTextAfterChildren(value_.View());
    output_->AppendEndTag(indented, depth_, written_name_,
                          name_kind_ == NameKind::kStatic);
  } else if (value_.IsEmpty()) {
    WriteStartTag(true);
  } else {
    WriteStartTag(false);
    output_->AppendText(value_.View());
    output_->AppendEndTag(false, depth_, written_name_,
                          name_kind_ == NameKind::kStatic);
  }
  output_->SendFullChunks();
}
