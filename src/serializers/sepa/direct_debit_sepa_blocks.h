// The XML blocks that only the SEPA direct debit writer has: the payment type
// information of a direct debit block and the mandate chain of a debit (the
// direct debit transaction, its mandate related information and the amendment
// details of a changed mandate).
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_DIRECT_DEBIT_SEPA_BLOCKS_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_DIRECT_DEBIT_SEPA_BLOCKS_H_

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/xml_gen_element.h"
#include "serializers/sepa/sepa_blocks.h"

namespace orvsepa::sepa {

using EDirectDebitType =
    EDirectDebitData::CPaymentInformation::CPaymentTypeInformation;
using EDirectDebitTransaction = EDirectDebitData::CPaymentInformation::
    CDirectDebitTransactionInformation::CDirectDebitTransaction;
using EMandate = EDirectDebitTransaction::CMandateRelatedInformation;
using EAmendment = EMandate::CAmendmentInformationDetails;

// The ISO code of a local instrument ("CORE", "B2B") or sequence type
// ("FRST", "RCUR", "FNAL", "OOFF"), or null for the values that write no
// element.
const char* LocalInstrumentText(EDirectDebitType::LocalInstrumentCode code);
const char* SequenceTypeText(EDirectDebitType::SequenceTypeCode code);
// "true" or "false".
const char* IndicatorText(bool indicator);

// SvcLvl, LclInstrm, SeqTp and CtgyPurp into element (PmtTpInf), each only
// when it has a code.
void WriteDirectDebitPaymentType(const EDirectDebitType& type,
                                 EXMLGenElement& element);
// MndtRltdInf into element (DrctDbtTx) when the transaction holds a mandate.
void WriteDirectDebitTransaction(const EDirectDebitTransaction& transaction,
                                 const MessageForm& form,
                                 EXMLGenElement& element);
// MndtId, DtOfSgntr, AmdmntInd and AmdmntInfDtls into element (MndtRltdInf).
void WriteMandate(const EMandate& mandate, const MessageForm& form,
                  EXMLGenElement& element);
// OrgnlMndtId, OrgnlCdtrSchmeId, OrgnlDbtrAcct and OrgnlDbtrAgt into element
// (AmdmntInfDtls), each only when present.
void WriteAmendment(const EAmendment& amendment, const MessageForm& form,
                    EXMLGenElement& element);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_DIRECT_DEBIT_SEPA_BLOCKS_H_
