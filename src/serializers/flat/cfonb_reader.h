// The reading of CFONB 160-character files, credit transfer and direct debit
// alike: every group of a header "03", its details "06" (each possibly
// followed by complementary "07" records) and its total "08", checked whole
// before the document is filled.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_READER_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_READER_H_

#include <cstdint>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/platform/iban.h"

class EInetIStream;

namespace orvsepa::flat::cfonb {

// Which kind of file the caller reads: a file of the other kind is refused.
enum class Kind { kCreditTransfer, kDirectDebit };

// One detail "06": the counterparty of one operation (the creditor of a
// transfer, the debtor of a debit), every text without the spaces that pad
// it. The texts are views of the record read, valid during AddOperation only.
struct Operation {
  std::string_view end_to_end_id;
  std::string_view name;
  std::string_view agent_name;
  EIBAN account;
  int64_t cents = 0;
  // Empty when position 119 is a space: no remittance text.
  bool has_remittance = false;
  std::string_view remittance;
};

// The header "03" of one group (a remise): the ordering party.
struct Remise {
  int32_t operation_code = 0;
  Chaine issuer_number;
  BDate requested_date;
  Chaine initiating_party_name;
  Chaine payment_information_id;
  EIBAN account;
};

// What a reader of one kind makes of the records, as they are read: a group
// is started once its header is read, its operations follow in order. A file
// found faulty after some records is refused all the same: the builder keeps
// what it is given apart until ReadFile has returned true.
class RemiseBuilder {
 public:
  virtual ~RemiseBuilder() = default;
  virtual void StartRemise(const Remise& remise) = 0;
  // An operation of the group last started, whose account the builder may
  // take.
  virtual void AddOperation(Operation& operation) = 0;
};

// Reads the whole file, giving builder its groups and their operations in
// order. False, with the reason in failure, when the file is not a whole CFONB
// file of that kind: no header ("Impossible de lire l'entête"), a first record
// that is not a header ("Le format de fichier n'est pas correct"), a record of
// the other kind, a record of another length or cut short, a record out of
// place, a group without its total, a total that differs from its details, an
// amount or a date that its field cannot hold.
bool ReadFile(EInetIStream& stream, Kind kind, RemiseBuilder& builder,
              Chaine& failure);

}  // namespace orvsepa::flat::cfonb

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_READER_H_
