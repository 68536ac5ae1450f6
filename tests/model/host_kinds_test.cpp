// The host's own kinds of the nodes a transaction holds keep their own checks,
// called with the context the node's place gives, beside the library's kinds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/model_test_support.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/other_identification.h"
#include "orvsepa/model/remittance_information.h"
#include "orvsepa/model/scheme_name.h"

namespace {

using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;
using Remittance = Transfer::CRemittanceInformation;
using Other = EPaymentData::CIdentification::COtherIdentification;

// OwnCheckContexts picks findings by this text, so the kinds below must report it unchanged.
constexpr const char kOwnCheck[] = "Contr\xF4le de l'h\xF4te";

// Replaces the inherited check without calling it, so a validation adds just this warning, at the
// context received from the holder.
class HostIdentification : public EPaymentData::COrganisationIdentification {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override {
    messages.AddWarning(kOwnCheck, context);
  }
  // Returning the host's type keeps the override when the node is cloned through a base pointer; a
  // copy of the base kind would lose the check.
  CIdentification* Clone() const override {
    return new HostIdentification(*this);
  }
};

// Reached only through library kinds, as it hangs below an identification inside an organisation's
// identification.
class HostScheme : public Other::CSchemeName {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override {
    messages.AddWarning(kOwnCheck, context);
  }
  CSchemeName* Clone() const override { return new HostScheme(*this); }
};

class HostInformation : public Remittance::CInformation {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override {
    messages.AddWarning(kOwnCheck, context);
  }
  CInformation* Clone() const override { return new HostInformation(*this); }
};

class HostAmount : public Transfer::CAmountValue {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override {
    messages.AddWarning(kOwnCheck, context);
  }
  CAmountValue* Clone() const override { return new HostAmount(*this); }
  ECurrency ControlSum() const override { return ECurrency(1); }
};

class HostTransfer : public Transfer {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override {
    // Runs the library's checks first and then adds its own, where the node kinds above replace
    // them.
    Transfer::GetValidationMessages(messages, context);
    messages.AddWarning(kOwnCheck, context);
  }
  const CTransactionInformation* Clone() const override {
    return new HostTransfer(*this);
  }

 protected:
  // The block uses this name for the path segment. The Latin-1 byte F4 becomes C3 B4 in the
  // expected UTF-8 text.
  Chaine ContextName() const override { return "Nom de l'h\xF4te"; }
};

Transfer ValidTransfer(const Chaine& creditor) {
  Transfer transfer;
  transfer.SetEndToEndIdentification("E2E-1");
  transfer.SetCreditorName(creditor);
  transfer.SetCreditorAccount(EIBAN(Chaine("FR1420041010050500013M02606")),
                              EBIC(Chaine("PSSTFRPPLIL")));
  transfer.SetInstructedAmount(ECurrency(10), "EUR");
  return transfer;
}

// The contexts of the findings of the host's own check.
std::vector<std::string> OwnCheckContexts(
    const EBankingDataValidationMessageCollection& messages) {
  // Keeps the order of the findings and drops those with another description, so the library's own
  // findings don't affect the comparison.
  std::vector<std::string> contexts;
  for (unsigned int i = 0; i < messages.Size(); ++i) {
    if (messages[i].Description() == kOwnCheck)
      contexts.push_back(messages[i].Context().ToUtf8());
  }
  return contexts;
}

TEST(HostKinds, NodesOfATransferAreCheckedByTheirOwnChecks) {
  Transfer transfer = ValidTransfer("Dupont");
  const HostAmount amount;
  // Takes the place of the 10 EUR set by ValidTransfer.
  transfer.Amount().SetValue(&amount);
  const HostIdentification identification;
  transfer.Creditor().SetIdentification(&identification);
  Transfer::CUltimateCreditor ultimate;
  ultimate.SetName("Martin");
  EPaymentData::COrganisationIdentification organisation;
  // Built from the inside out, scheme into other, other into organisation, organisation into
  // ultimate, so that each holder receives a finished node.
  Other other;
  other.SetIdentification("12345");
  const HostScheme scheme;
  other.SetSchemeName(&scheme);
  organisation.SetOther(&other);
  ultimate.SetIdentification(&organisation);
  transfer.SetUltimateCreditor(&ultimate);
  Remittance remittance;
  remittance.AddUnstructuredData("Facture 1");
  const HostInformation information;
  // Added after the library's text Facture 1, hence the index 2 in the expected path.
  remittance.Add(&information);
  transfer.SetRemittanceInformation(&remittance);

  const auto messages = orvsepa::test::Validate(transfer, "Lot\\Dupont");
  // The order is that of validation, not of the setters: the remittance comes first although it
  // was set last. The scheme name adds no segment, so its warning appears at the identification of
  // Destinataire.
  EXPECT_EQ(OwnCheckContexts(messages),
            (std::vector<std::string>{
                "Lot\\Dupont\\Information[2]",
                "Lot\\Dupont\\Valeur",
                "Lot\\Dupont\\Cr\xC3\xA9"
                "diteur\\Identification",
                "Lot\\Dupont\\Destinataire\\Identification",
            }));
}

TEST(HostKinds, ATransferOfTheHostsKindIsNamedAndCheckedByItsOwn) {
  Block block;
  block.Add(ValidTransfer("Dupont"));
  HostTransfer own;
  // The block must keep the host's kind for both the name and the check to work. The first
  // transfer is of the library's kind and gives no host warning, so one context remains, with the
  // name in place of an index.
  block.Add(own);
  EBankingDataValidationMessageCollection messages;
  block.GetValidationMessages(messages, "Lot");
  EXPECT_EQ(OwnCheckContexts(messages),
            std::vector<std::string>{"Lot\\Nom de l'h\xC3\xB4te"});
}

}  // namespace
