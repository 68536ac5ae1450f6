// EVariant: a value of an XML element or attribute, held as its text and read
// back as a text, a boolean, a date, a date-time or an amount.
#ifndef ORVSEPA_PLATFORM_VARIANT_H_
#define ORVSEPA_PLATFORM_VARIANT_H_

#include <utility>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/foundation/time_stamp.h"

// A text with the readings of the XML Schema types. Whole numbers are held in
// decimal ("-12", "42"). The readings ignore white space around the text and
// give the value that is not set (false, the date or time stamp that is not
// set, zero) for a text that does not have their form. A value type.
class ORVSEPA_EXPORT EVariant {
 public:
  EVariant() = default;                              // the empty text
  EVariant(Chaine text) : text_(std::move(text)) {}  // NOLINT: values are texts
  EVariant(const char* text);                        // NOLINT: null is empty
  EVariant(int value);                               // NOLINT
  EVariant(unsigned int value);                      // NOLINT
  EVariant(long value);                              // NOLINT
  EVariant(unsigned long value);                     // NOLINT

  // The text, unchanged.
  const Chaine& AsChaine() const { return text_; }
  // True for "true" and "1", in any case; false otherwise ("false", "0").
  bool AsBool() const;
  // A date "yyyy-MM-dd" (the year perhaps negative or longer, as XML Schema
  // writes it), with or without a zone or a time after it. Well
  // formed numbers that make no real date ("2024-02-30") are kept, for the
  // validation to report.
  BDate AsDate() const;
  // An ISO 8601 date-time "yyyy-MM-ddThh:mm:ss", with an optional fraction of
  // a second (milliseconds kept) and an optional zone: "Z", "+hh:mm", "-hhmm"
  // or "+hh"; without a zone it is the host's local time. A date alone is its
  // local midnight.
  ETimeStamp AsTimeStamp() const;
  // Whether the text has that form and names a real instant, which tells the
  // instant 1970-01-01T00:00:00Z from a text that is none.
  bool IsTimeStamp() const;
  // An amount read by ECurrency::FromText ("1234.56", "-0,5").
  ECurrency AsDecimal() const;

  // Variants are equal when their texts are: EVariant(7L) == EVariant("7").
  friend bool operator==(const EVariant& a, const EVariant& b) {
    return a.text_ == b.text_;
  }

 private:
  Chaine text_;
};

#endif  // ORVSEPA_PLATFORM_VARIANT_H_
