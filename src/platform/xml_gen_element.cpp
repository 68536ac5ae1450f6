#include "orvsepa/platform/xml_gen_element.h"

#include <cassert>

#include "platform/xml_output.h"

EXMLGenElement::EXMLGenElement(orvsepa::XmlOutput* output, unsigned depth,
                               const Chaine& name)
    : output_(output), depth_(depth), name_(name) {}

EXMLGenElement::~EXMLGenElement() = default;

EXMLGenElement& EXMLGenElement::operator[](const Chaine& name) {
  if (open_child_ != nullptr && open_child_->name_ == name) return *open_child_;
  return StartChild(name);
}

EXMLGenElement& EXMLGenElement::Add(const Chaine& name) {
  return StartChild(name);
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

EXMLGenElement& EXMLGenElement::StartChild(const Chaine& name) {
  if (open_child_ != nullptr) {
    open_child_->Finish();
  } else if (!start_written_) {
    WriteStartTag(false);
  }
  open_child_ = &output_->ElementAt(depth_ + 1, name);
  return *open_child_;
}

void EXMLGenElement::Reset(const Chaine& name) {
  name_ = name;
  attribute_count_ = 0;
  value_ = Chaine();
  start_written_ = false;
  finished_ = false;
  open_child_ = nullptr;
}

void EXMLGenElement::WriteStartTag(bool empty) {
  output_->Indent(depth_);
  output_->Append('<');
  output_->AppendName(name_.View());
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

void EXMLGenElement::Finish() {
  if (finished_) return;
  finished_ = true;
  if (open_child_ != nullptr) {
    open_child_->Finish();
    open_child_ = nullptr;
    // Layout white space would become part of a value that follows the
    // children.
    if (value_.IsEmpty()) output_->Indent(depth_);
    output_->AppendTextAfterChildren(value_.View());
  } else if (value_.IsEmpty()) {
    WriteStartTag(true);
    output_->SendFullChunks();
    return;
  } else {
    WriteStartTag(false);
    output_->AppendText(value_.View());
  }
  output_->Append("</");
  output_->AppendName(name_.View());
  output_->Append('>');
  output_->SendFullChunks();
}
