// sRIB and CRIB: the French bank-account identifier (relevé d'identité
// bancaire) and its key.
#ifndef ORVSEPA_PLATFORM_RIB_H_
#define ORVSEPA_PLATFORM_RIB_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// The four parts of a French RIB as texts, stored as given: a well-formed RIB
// has a bank code of 5 digits, a branch code of 5 digits, an account number of
// 11 digits or letters and a key of 2 digits. A default sRIB has four empty
// parts.
struct ORVSEPA_EXPORT sRIB {
  Chaine agence;   // bank code (code banque), 5 characters
  Chaine guichet;  // branch code (code guichet), 5 characters
  Chaine compte;   // account number, 11 characters
  Chaine cle;      // RIB key, 2 digits

  friend bool operator==(const sRIB& a, const sRIB& b) = default;
};

// A RIB with its key arithmetic: a plain value with the layout of sRIB and no
// virtual operation. Setters store the text as given (callers trim the fields
// they read).
//
// Example:
//   CRIB rib;
//   rib.SetAgence("30006");
//   rib.SetGuichet("00001");
//   rib.SetCompte("12345678901");
//   rib.SetCle(rib.ExpectedKey());  // "89"
//   EIBAN iban(rib);                // FR7630006000011234567890189
class ORVSEPA_EXPORT CRIB : public sRIB {
 public:
  CRIB() = default;
  // Implicit: a CRIB is an sRIB with operations (CRIB(iban.GetRIB())).
  CRIB(const sRIB& rib) : sRIB(rib) {}  // NOLINT(google-explicit-constructor)
  CRIB(const Chaine& bank, const Chaine& branch, const Chaine& account,
       const Chaine& key = Chaine())
      : sRIB{bank, branch, account, key} {}

  // The bank code, the branch code, the account number and the key.
  const Chaine& Agence() const { return agence; }
  const Chaine& Guichet() const { return guichet; }
  const Chaine& Compte() const { return compte; }
  const Chaine& Cle() const { return cle; }
  void SetAgence(const Chaine& bank) { agence = bank; }
  void SetGuichet(const Chaine& branch) { guichet = branch; }
  void SetCompte(const Chaine& account) { compte = account; }
  void SetCle(const Chaine& key) { cle = key; }

  // The two-digit key computed from the bank code, branch code and account
  // number (letters of the account number count as French banks count them, in
  // either case); empty when one of the three parts is not well-formed (wrong
  // length or character), whatever the stored key.
  Chaine ExpectedKey() const;

  // 0 when the RIB is not valid, 1 when it is: the three parts are well-formed
  // and the stored key is the expected key. An empty key is not valid.
  int IsValidEx() const;
};

#endif  // ORVSEPA_PLATFORM_RIB_H_
