// Seeded random payment documents for property tests: credit transfers and
// direct debits built through the public interface only, with every setter
// exercised (texts from empty to far beyond their limits in every character
// class, present and absent parts, every identification kind, odd codes,
// amounts and dates at and past their bounds, several blocks or none, blocks
// without transactions). Each document draws how odd it is: about a third
// are plausible throughout, the others have each field odd with a small
// chance, so that a good share of them passes the export checks and every
// oddity is met alone as well as with others.
//
//   orvsepa::test::RandomDocuments random(seed);
//   std::unique_ptr<ECreditTransferData> transfer = random.CreditTransfer();
//   std::unique_ptr<EPaymentData> any = random.Document(
//       orvsepa::test::RandomDocuments::Kind::kDirectDebit);
//
// The same seed gives the same documents, except that texts and codes may
// change when the generator gains cases.
#ifndef ORVSEPA_TESTS_SUPPORT_RANDOM_DOCUMENTS_H_
#define ORVSEPA_TESTS_SUPPORT_RANDOM_DOCUMENTS_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/postal_address.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"

namespace orvsepa::test {

class RandomDocuments {
 public:
  enum class Kind { kCreditTransfer, kDirectDebit };

  explicit RandomDocuments(uint64_t seed);

  std::unique_ptr<ECreditTransferData> CreditTransfer();
  std::unique_ptr<EDirectDebitData> DirectDebit();
  std::unique_ptr<EPaymentData> Document(Kind kind);

  // The pieces the documents are made of, for generators of other parts.
  // A text for a field whose limit is limit characters: mostly plain and
  // within the limit, sometimes empty, longer, or of odd characters.
  Chaine Text(size_t limit);
  // A short code ("HIGH", "SEPA", "EUR"...): mostly one of plausible, else an
  // odd text of up to twice max_length characters.
  Chaine Code(std::initializer_list<const char*> plausible, size_t max_length);
  EIBAN Iban();
  EBIC Bic();
  BDate Date();
  ETimeStamp TimeStamp();
  ECurrency Amount();
  // An account's currency code, mostly "EUR".
  Chaine CurrencyCode();
  // An instructed amount's currency code: "EUR" unless odd.
  Chaine AmountCurrency();
  // An identification of any kind (organisation, private, bank, an unknown
  // kind), or null.
  std::unique_ptr<EPaymentData::CIdentification> Identification();
  std::unique_ptr<EPaymentData::COrganisationIdentification>
  OrganisationIdentification();
  std::unique_ptr<EPaymentData::CIdentification::COtherIdentification> Other();
  // A postal address of any form (structured, hybrid, unstructured, with the
  // 2019 elements or not), mostly plausible.
  EPaymentData::CPostalAddress PostalAddress();
  // A legal entity identifier, mostly valid.
  Chaine Lei();

  // True with probability percent / 100.
  bool Chance(int percent);
  // True with the odd share of the document being made: choose an odd value
  // rather than a plausible one.
  bool Odd();
  // A whole number from low to high, both included.
  int Between(int low, int high);

 private:
  void FillHeader(EPaymentData& data);
  void FillParty(EPaymentData::CIdentifiedParty& party, size_t name_limit);
  // Sometimes gives the party a postal address.
  void FillAddress(EPaymentData::CNamedParty& party);
  void FillAgent(EPaymentData::CPaymentInformation::CFinancialAgent& agent);
  void FillBlockHead(EPaymentData::CPaymentInformation& block);
  void FillTransactionDetails(
      EPaymentData::CPaymentInformation::CTransactionInformation& transaction);
  void FillPrivate(EPaymentData::CPrivateIdentification& person);
  ECreditTransferData::CPaymentInformation TransferBlock();
  ECreditTransferData::CPaymentInformation::
      CCreditTransferTransactionInformation
      Transfer();
  EDirectDebitData::CPaymentInformation DebitBlock();
  EDirectDebitData::CPaymentInformation::CDirectDebitTransactionInformation
  Debit();
  std::unique_ptr<
      EDirectDebitData::CPaymentInformation::CCreditorSchemeIdentification>
  SchemeIdentification();
  // Draws the odd share of a new document.
  void StartDocument();
  char Character();
  char PlausibleCharacter(bool accented);

  std::mt19937_64 random_;
  int odd_percent_ = 0;
};

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SUPPORT_RANDOM_DOCUMENTS_H_
