// The reading of public-sector 240-character files. Credit transfer and
// direct debit files share their layout byte for byte: what is read is the
// ordering party and its operations, which each kind's reader turns into its
// own document.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_READER_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_READER_H_

#include <cstdint>
#include <functional>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/platform/iban.h"

class EInetIStream;

namespace orvsepa::flat::collectivites {

// One detail "04": the counterparty of one operation, every text without the
// spaces that pad it. The texts are views of the record read, valid during
// the call that gives the operation only.
struct ReadOperation {
  EIBAN account;
  std::string_view name;
  std::string_view agent_name;
  // False when the remittance field starts with a space: no text.
  bool has_remittance = false;
  std::string_view remittance;
  int64_t cents = 0;
};

// Takes each operation as it is read, and may take its account. A file found
// faulty after some operations is refused all the same: what it is given is
// kept apart until Read has returned true.
using OperationSink = std::function<void(ReadOperation& operation)>;

// A whole file: the header's ordering party and the number of details.
struct ReadFile {
  BDate requested_date;
  EIBAN account;
  Chaine treasury_account;
  // The ordering party's name: the longer form the details carry when it
  // extends the header's, else the header's.
  Chaine name;
  // The file's creation date, which the details and the total carry.
  BDate creation_date;
  unsigned int operation_count = 0;
};

// Reads the whole stream into file, giving add_operation each detail in
// order. False, with the reason in failure, when it is not a whole
// public-sector file (see ReadLongFile) or a date or amount field cannot be
// read.
bool Read(EInetIStream& stream, ReadFile& file,
          const OperationSink& add_operation, Chaine& failure);

}  // namespace orvsepa::flat::collectivites

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_READER_H_
