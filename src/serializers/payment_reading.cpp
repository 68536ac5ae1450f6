// Reading a payment file of either kind.
#include <memory>
#include <string_view>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/serializers/payment_serializer.h"

namespace {

// What the credit transfer readers say, in every format, of a file that
// holds direct debits: the SEPA reader of a pain.008 root, the CFONB reader
// of a direct debit operation code.
constexpr std::string_view kHoldsDirectDebits =
    "contient des pr\xE9l\xE8vements, pas des virements";

bool SaysDirectDebits(const Chaine& reason) {
  return reason.View().find(kHoldsDirectDebits) != std::string_view::npos;
}

}  // namespace

EPaymentData* EPaymentSerializer::ReadAny(const Chaine& fileName,
                                          Chaine& reason) {
  // Each kind's reader recognises the layout and reads the kind it holds
  // from the content; a file the credit transfer reader finds to hold
  // direct debits goes to the direct debit reader, whose reason is then
  // the one given.
  if (ECreditTransferData* transfers =
          ECreditTransferSerializer::Read(fileName, reason))
    return transfers;
  if (!SaysDirectDebits(reason)) return nullptr;
  return EDirectDebitSerializer::Read(fileName, reason);
}
