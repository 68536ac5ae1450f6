// CollectivitesWriter: writes the records of a public-sector 240-character
// file, credit transfer and direct debit alike, from the values each kind
// takes from its document.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_WRITER_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_WRITER_H_

#include <cstdint>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/platform/iban.h"
#include "serializers/flat/collectivites_format.h"
#include "serializers/flat/flat_rules.h"
#include "serializers/flat/record.h"

class EInetOStream;

namespace orvsepa::flat::collectivites {

// The party whose account and names open every record: the debtor of a credit
// transfer, the creditor of a direct debit.
struct OrderingParty {
  EIBAN account;
  Chaine treasury_account;  // CompteTP
  Chaine name;
};

// Sends a header, the details and the total of one file to a stream, each
// record exactly 240 characters and numbered in sequence from 1, followed by
// an end of line when asked.
class CollectivitesWriter {
 public:
  // creation_date is the document's creation date in local time, written in
  // the details and the total.
  CollectivitesWriter(EInetOStream& stream, bool end_of_line,
                      const OrderingParty& party, const BDate& creation_date);

  // The "01" record.
  void WriteHeader(const BDate& requested_date);
  // One "04" record towards the counterparty (the creditor of a transfer, the
  // debtor of a debit); remittance may be null. Its amount joins the total.
  void WriteDetail(const EIBAN& account, const Chaine& name,
                   const Chaine& agent_name, const Chaine* remittance,
                   int64_t cents);
  // The "09" record with the sum of the details written.
  void WriteTotal();

 private:
  // The next record of the sequence with the ordering party's fields.
  CollectivitesRecord Start(std::string_view record_code, const Chaine& date);
  void Send(const CollectivitesRecord& record);

  EInetOStream& stream_;
  bool end_of_line_;
  sRIB account_;
  // The texts of every record, brought into the CFONB set once.
  Chaine treasury_account_;
  Chaine name_;
  Chaine creation_date_;
  int sequence_ = 0;
  CentsTotal total_;
  TextFields texts_;
};

}  // namespace orvsepa::flat::collectivites

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_WRITER_H_
