// The check of a SEPA creditor identifier (ICS, the identifier a direct debit
// creditor is given by its national community).
#ifndef ORVSEPA_SRC_PLATFORM_CREDITOR_IDENTIFIER_H_
#define ORVSEPA_SRC_PLATFORM_CREDITOR_IDENTIFIER_H_

#include <string_view>

namespace orvsepa {

// True when ics is a creditor identifier as banks check it: an ISO 3166
// country code, check digits 02 to 98, a creditor business code of three
// letters or digits ("ZZZ" when unused) and a national identifier of letters
// and digits, 35 characters at most in all and 13 for France; the ISO 7064
// mod 97-10 check runs over the national identifier followed by the country
// code and the check digits, the business code skipped. Upper case only, as
// the identifier is issued and written.
bool IsValidCreditorIdentifier(std::string_view ics);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_CREDITOR_IDENTIFIER_H_
