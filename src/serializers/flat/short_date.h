// The short dates of the flat records (DDMMYY, or DDMMY with the year by its
// last digit) turned back into full dates.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_SHORT_DATE_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_SHORT_DATE_H_

#include <string_view>

#include "orvsepa/foundation/date.h"

namespace orvsepa::flat {

// The date of a five-character DDMMY or a six-character DDMMYY text (any
// length other than five reads as DDMMYY, missing characters as nothing),
// with the year placed in the decade or century nearest to current_year: the
// coming years up to two years ahead, else the past. Each piece is read as a
// whole number (spaces removed, no digit giving 0). When the date so found is
// neither valid nor the empty date, the other candidate year is taken; day and
// month are never corrected.
BDate ParseShortDate(std::string_view text, int current_year);

}  // namespace orvsepa::flat

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_SHORT_DATE_H_
