// The reading of public-sector 240-character files. Credit transfer and
// direct debit files share their layout byte for byte: what is read is the
// ordering party and its operations, which each kind's reader turns into its
// own document.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_READER_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_READER_H_

#include <cstdint>
#include <vector>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/platform/iban.h"

class EInetIStream;

namespace orvsepa::flat::collectivites {

// One detail "04": the counterparty of one operation, every field trimmed.
struct ReadOperation {
  EIBAN account;
  Chaine name;
  Chaine agent_name;
  // False when the remittance field starts with a space: no text.
  bool has_remittance = false;
  Chaine remittance;
  int64_t cents = 0;
};

// A whole file: the header's ordering party and the details.
struct ReadFile {
  BDate requested_date;
  EIBAN account;
  Chaine treasury_account;
  // The ordering party's name: the longer form the details carry when it
  // extends the header's, else the header's.
  Chaine name;
  // The file's creation date, which the details and the total carry.
  BDate creation_date;
  std::vector<ReadOperation> operations;
};

// Reads the whole stream into file. False, with the reason in failure, when it
// is not a whole public-sector file (see ReadLongFile) or a date or amount
// field cannot be read.
bool Read(EInetIStream& stream, ReadFile& file, Chaine& failure);

}  // namespace orvsepa::flat::collectivites

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_READER_H_
