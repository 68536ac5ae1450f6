// EfciWriter: writes the records of an EFCI 240-character credit transfer
// file.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_EFCI_WRITER_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_EFCI_WRITER_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/platform/iban.h"
#include "serializers/flat/efci_format.h"
#include "serializers/flat/record.h"

class EInetOStream;

namespace orvsepa::flat::efci {

// The debtor side that every record of a file repeats.
struct Debtor {
  EIBAN account;
  Chaine initiating_party_name;
  Chaine name;  // the debtor's name, in the details only
};

// Sends a header, the details and the total of one file to a stream, each
// record exactly 240 characters and numbered in sequence from 1, followed by
// an end of line when asked.
class EfciWriter {
 public:
  // creation_date is the document's creation date in local time, written in
  // the details and the total.
  EfciWriter(EInetOStream& stream, bool end_of_line, const Debtor& debtor,
             const BDate& creation_date);

  // The "01" record.
  void WriteHeader(const BDate& requested_date);
  // One "04" record towards a creditor; remittance may be null.
  void WriteDetail(const EIBAN& account, const Chaine& name,
                   const Chaine& agent_name, const Chaine* remittance,
                   int64_t cents);
  // The "09" record: positions 17 to 66 of the header again, no amount.
  void WriteTotal();

 private:
  // The next record of the sequence with its code, number and date.
  EfciRecord Start(std::string_view record_code, const Chaine& date);
  void Send(const EfciRecord& record);

  EInetOStream& stream_;
  bool end_of_line_;
  sRIB account_;
  std::string account_form_;
  // The names every detail repeats, brought into the CFONB set once.
  Chaine initiating_party_name_;
  Chaine name_;
  Chaine creation_date_;
  std::string repeated_;  // positions 17 to 66 of the header
  int sequence_ = 0;
  TextFields texts_;
};

}  // namespace orvsepa::flat::efci

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_EFCI_WRITER_H_
