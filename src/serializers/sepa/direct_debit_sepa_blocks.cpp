/*
 * Writes the parts of a direct debit message that a credit transfer does not have: the payment
 * type with its local instrument and sequence, and the mandate with its amendment. Enumerated
 * codes become text through functions that return null for a value without an element, and the
 * caller then leaves the element out. Control runs from WriteDirectDebitTransaction through
 * WriteMandate to WriteAmendment, each step creating the child element that the next one fills.
 */
#include "serializers/sepa/direct_debit_sepa_blocks.h"

#include "serializers/sepa/sepa_blocks.h"

namespace orvsepa::sepa {

// The texts are literals, so the pointer stays valid and nobody frees it. A code added to the
// enumeration falls to the default and writes no element until it gets a case here.
const char* LocalInstrumentText(EDirectDebitType::LocalInstrumentCode code) {
  switch (code) {
    case EDirectDebitType::LocalInstrumentCORE:
      return "CORE";
    case EDirectDebitType::LocalInstrumentB2B:
      return "B2B";
    default:
      return nullptr;
  }
}

const char* SequenceTypeText(EDirectDebitType::SequenceTypeCode code) {
  switch (code) {
    case EDirectDebitType::SequenceTypeFRST:
      return "FRST";
    case EDirectDebitType::SequenceTypeRCUR:
      return "RCUR";
    case EDirectDebitType::SequenceTypeFNAL:
      return "FNAL";
    case EDirectDebitType::SequenceTypeOOFF:
      return "OOFF";
    default:
      return nullptr;
  }
}

const char* IndicatorText(bool indicator) {
  return indicator ? "true" : "false";
}

// SeqTp holds its code directly, the other three in a Cd child. The order of the tests is that of
// the schema and must be kept.
void WriteDirectDebitPaymentType(const EDirectDebitType& type,
                                 EXMLGenElement& element) {
  if (const char* code = ServiceLevelText(type.ServiceLevel()))
    WriteValue(Child(element, "SvcLvl"), "Cd", code);
  if (const char* code = LocalInstrumentText(type.LocalInstrument()))
    WriteValue(Child(element, "LclInstrm"), "Cd", code);
  if (const char* code = SequenceTypeText(type.SequenceType()))
    WriteValue(element, "SeqTp", code);
  if (!type.CategoryPurpose().IsEmpty())
    WriteValue(Child(element, "CtgyPurp"), "Cd", type.CategoryPurpose());
}

void WriteDirectDebitTransaction(const EDirectDebitTransaction& transaction,
                                 const MessageForm& form,
                                 EXMLGenElement& element) {
  if (const EMandate* mandate = transaction.MandateRelatedInformation())
    WriteMandate(*mandate, form, Child(element, "MndtRltdInf"));
}

void WriteMandate(const EMandate& mandate, const MessageForm& form,
                  EXMLGenElement& element) {
  WriteOptionalText(element, "MndtId", mandate.MandateIdentification());
  if (!mandate.DateOfSignature().IsEmpty())
    WriteDate(element, "DtOfSgntr", mandate.DateOfSignature());
  // Unset and false differ. Unset ends the element after the signature date; false writes
  // AmdmntInd as "false" without details; true writes "true" and, when details are held,
  // AmdmntInfDtls.
  if (!mandate.HasAmendmentIndicator()) return;
  WriteValue(element, "AmdmntInd", IndicatorText(mandate.AmendmentIndicator()));
  // Details held with an indicator that is false describe no amendment.
  const EAmendment* amendment = mandate.AmendmentInformationDetails();
  if (mandate.AmendmentIndicator() && amendment)
    WriteAmendment(*amendment, form, Child(element, "AmdmntInfDtls"));
}

void WriteAmendment(const EAmendment& amendment, const MessageForm& form,
                    EXMLGenElement& element) {
  // The original identification is the bank's record of the mandate: it is
  // written exactly as held, without character conversion.
  if (!amendment.OriginalMandateIdentification().IsEmpty())
    WriteValue(element, "OrgnlMndtId",
               amendment.OriginalMandateIdentification());
  // The original creditor goes through the general party writer, which is told to hold back the
  // address.
  if (const auto* creditor = amendment.OriginalCreditorSchemeIdentification())
    WriteParty(*creditor, form, Child(element, "OrgnlCdtrSchmeId"),
               PartyAddress::kLeftOut);
  if (const auto* account = amendment.OriginalDebtorAccount())
    WriteAccount(*account, Child(element, "OrgnlDbtrAcct"));
  // The original debtor agent is optional in the schema, which refuses an
  // empty BIC: without BIC it is left out.
  const auto* agent = amendment.OriginalDebtorAgent();
  if (agent && HasBIC(*agent))
    WriteAgent(*agent, form, Child(element, "OrgnlDbtrAgt"));
}

}  // namespace orvsepa::sepa
