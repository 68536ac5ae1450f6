// CfonbWriter: writes the records of a CFONB 160-character file, credit
// transfer and direct debit alike, from the values each kind takes from its
// document.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_WRITER_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_WRITER_H_

#include <cstdint>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/platform/iban.h"
#include "serializers/flat/cfonb_format.h"
#include "serializers/flat/flat_rules.h"
#include "serializers/flat/record.h"

class EInetOStream;

namespace orvsepa::flat::cfonb {

// Sends a header, the details and the total of one file to a stream, each
// record exactly 160 characters, followed by an end of line when asked. Every
// record opens with the record code, the operation code and the issuer
// number of the file.
class CfonbWriter {
 public:
  CfonbWriter(EInetOStream& stream, bool end_of_line, int32_t operation_code,
              const Chaine& issuer_number);

  // The "03" record of the ordering party, whose account is given by its IBAN.
  void WriteHeader(const BDate& requested_date,
                   const Chaine& initiating_party_name,
                   const Chaine& payment_information_id, const EIBAN& account);
  // One "06" record; remittance may be null. Its amount joins the total.
  void WriteDetail(const Chaine& end_to_end_id, const Chaine& name,
                   const Chaine& agent_name, const EIBAN& account,
                   int64_t cents, const Chaine* remittance);
  // The "08" record with the sum of the details written.
  void WriteTotal();

 private:
  // A record holding its code and the fields every record opens with.
  CfonbRecord Start(std::string_view record_code) const;
  // The RIB of account without its key, at the positions of every record.
  static void PutAccount(CfonbRecord& record, const EIBAN& account);
  void Send(const CfonbRecord& record);

  EInetOStream& stream_;
  bool end_of_line_;
  Chaine operation_code_;
  Chaine issuer_number_;
  CentsTotal total_;
  TextFields texts_;
};

}  // namespace orvsepa::flat::cfonb

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_WRITER_H_
