// The common parties of a payment document: a party known by its name, a party
// with an optional identification, and the initiating party of the message.
#ifndef ORVSEPA_MODEL_PARTY_H_
#define ORVSEPA_MODEL_PARTY_H_

#include <memory>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/document.h"
#include "orvsepa/model/postal_address.h"

namespace orvsepa::model {
class FieldHandover;
}  // namespace orvsepa::model

// A party known by its name, with an optional postal address. A base: its
// constructors are protected. The party owns its address: SetPostalAddress()
// stores a copy, and a copy of the party copies it.
class ORVSEPA_EXPORT EPaymentData::CNamedParty : public IBankingData {
 public:
  // Reports a name longer than 70 characters, then validates the address under
  // "Adresse".
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CNamedParty();

  CNamedParty& operator=(const CNamedParty&) = delete;

  const Chaine& Name() const;
  void SetName(const Chaine& name);

  // The postal address, or null.
  const CPostalAddress* PostalAddress() const;
  // Stores a copy of address; null removes it.
  void SetPostalAddress(const CPostalAddress* address);

 protected:
  CNamedParty();
  CNamedParty(const CNamedParty& other);

  // Validates the address, when there is one, under context joined with
  // "Adresse".
  void ValidatePostalAddress(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const;

 private:
  // The library's readers move in the texts they make for it.
  friend class orvsepa::model::FieldHandover;

  Chaine name_;
  std::unique_ptr<CPostalAddress> postal_address_;
};

// A named party with an optional identification (organisation or private).
// Whether the identification is required is fixed by the derived party's
// constructor. The party owns its identification: SetIdentification() stores a
// Clone() of its argument, and a copy of the party clones it.
class ORVSEPA_EXPORT EPaymentData::CIdentifiedParty : public CNamedParty {
 public:
  // The name rule, then the identification under "Identification", or
  // "L'identification est absente" when it is required and absent.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CIdentifiedParty() override;

  CIdentifiedParty& operator=(const CIdentifiedParty&) = delete;

  // The identification, or null.
  const CIdentification* Identification() const;
  // Stores a Clone() of identification; null clears it.
  void SetIdentification(const CIdentification* identification);
  // True when the identification is an organisation identification (or derived
  // from one).
  bool IsIdentificationOrganisation() const;
  // True when the identification is a private identification.
  bool IsIdentificationPrivate() const;

  // Replaces the whole identification by an organisation identification holding
  // only the SIRET number (proprietary scheme "SIRET"); a previous BIC or
  // private identification is lost.
  void SetSiret(const Chaine& siret);
  // The SIRET of an organisation identification, else the empty text.
  Chaine Siret() const;

 protected:
  explicit CIdentifiedParty(bool identification_required);
  CIdentifiedParty(const CIdentifiedParty& other);

 private:
  std::unique_ptr<CIdentification> identification_;
  bool identification_required_;
};

// The party that initiates the message; its identification is not required.
class ORVSEPA_EXPORT EPaymentData::CInitiatingParty : public CIdentifiedParty {
 public:
  CInitiatingParty();
  CInitiatingParty(const CInitiatingParty& other);
  ~CInitiatingParty() override;

  CInitiatingParty& operator=(const CInitiatingParty&) = delete;
};

#endif  // ORVSEPA_MODEL_PARTY_H_
