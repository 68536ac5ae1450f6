#include "serializers/sepa/direct_debit_sepa_blocks.h"

#include "serializers/sepa/sepa_blocks.h"

namespace orvsepa::sepa {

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

EVariant IndicatorValue(bool indicator) {
  return EVariant(indicator ? "true" : "false");
}

void WriteDirectDebitPaymentType(const EDirectDebitType& type,
                                 EXMLGenElement& element) {
  if (const char* code = ServiceLevelText(type.ServiceLevel()))
    element["SvcLvl"]["Cd"] <<= EVariant(code);
  if (const char* code = LocalInstrumentText(type.LocalInstrument()))
    element["LclInstrm"]["Cd"] <<= EVariant(code);
  if (const char* code = SequenceTypeText(type.SequenceType()))
    element["SeqTp"] <<= EVariant(code);
  if (!type.CategoryPurpose().IsEmpty())
    element["CtgyPurp"]["Cd"] <<= EVariant(type.CategoryPurpose());
}

void WriteDirectDebitTransaction(const EDirectDebitTransaction& transaction,
                                 const MessageForm& form,
                                 EXMLGenElement& element) {
  if (const EMandate* mandate = transaction.MandateRelatedInformation())
    WriteMandate(*mandate, form, element["MndtRltdInf"]);
}

void WriteMandate(const EMandate& mandate, const MessageForm& form,
                  EXMLGenElement& element) {
  WriteOptionalText(element, "MndtId", mandate.MandateIdentification());
  if (!mandate.DateOfSignature().IsEmpty())
    element["DtOfSgntr"] <<= DateText(mandate.DateOfSignature());
  if (!mandate.HasAmendmentIndicator()) return;
  element["AmdmntInd"] <<= IndicatorValue(mandate.AmendmentIndicator());
  // Details held with an indicator that is false describe no amendment.
  const EAmendment* amendment = mandate.AmendmentInformationDetails();
  if (mandate.AmendmentIndicator() && amendment)
    WriteAmendment(*amendment, form, element["AmdmntInfDtls"]);
}

void WriteAmendment(const EAmendment& amendment, const MessageForm& form,
                    EXMLGenElement& element) {
  // The original identification is the bank's record of the mandate: it is
  // written exactly as held, without character conversion.
  if (!amendment.OriginalMandateIdentification().IsEmpty())
    element["OrgnlMndtId"] <<=
        EVariant(amendment.OriginalMandateIdentification());
  if (const auto* creditor = amendment.OriginalCreditorSchemeIdentification())
    WriteParty(*creditor, form, element["OrgnlCdtrSchmeId"],
               PartyAddress::kLeftOut);
  if (const auto* account = amendment.OriginalDebtorAccount())
    WriteAccount(*account, element["OrgnlDbtrAcct"]);
  // The original debtor agent is optional in the schema, which refuses an
  // empty BIC: without BIC it is left out.
  const auto* agent = amendment.OriginalDebtorAgent();
  if (agent && HasBIC(*agent))
    WriteAgent(*agent, form, element["OrgnlDbtrAgt"]);
}

}  // namespace orvsepa::sepa
