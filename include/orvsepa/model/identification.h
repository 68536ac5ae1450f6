// EPaymentData::CIdentification, the abstract identification of a party: the
// ISO 20022 choice between an organisation and a private (person)
// identification.
#ifndef ORVSEPA_MODEL_IDENTIFICATION_H_
#define ORVSEPA_MODEL_IDENTIFICATION_H_

#include <memory>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/document.h"

namespace orvsepa::model {
class FieldHandover;
}  // namespace orvsepa::model

// The identification of a party: a name and an optional other identification,
// which it owns (SetOther() stores a copy, a copy of the identification copies
// it). Abstract: Clone() gives a copy of the concrete kind, organisation or
// private.
class ORVSEPA_EXPORT EPaymentData::CIdentification : public IBankingData {
 public:
  class COtherIdentification;

  // Validates the other identification, when present, at context.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CIdentification();
  // A new copy of the concrete identification; the caller owns it.
  virtual CIdentification* Clone() const = 0;

  CIdentification& operator=(const CIdentification&) = delete;

  const Chaine& Name() const;
  void SetName(const Chaine& name);
  // The other identification, or null.
  const COtherIdentification* Other() const;
  // Stores a copy of other; null clears it.
  void SetOther(const COtherIdentification* other);

 protected:
  CIdentification();
  CIdentification(const CIdentification& other);

 private:
  // The library's readers move in the texts they make for it.
  friend class orvsepa::model::FieldHandover;

  std::unique_ptr<COtherIdentification> other_;
  Chaine name_;
};

#endif  // ORVSEPA_MODEL_IDENTIFICATION_H_
