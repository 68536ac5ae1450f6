// The whole common payment model: EPaymentData and every class nested in it.
#ifndef ORVSEPA_MODEL_PAYMENT_DATA_H_
#define ORVSEPA_MODEL_PAYMENT_DATA_H_

#include "orvsepa/model/account.h"
#include "orvsepa/model/amount.h"
#include "orvsepa/model/debtor.h"
#include "orvsepa/model/document.h"
#include "orvsepa/model/financial_agent.h"
#include "orvsepa/model/identification.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/other_identification.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/payment_information.h"
#include "orvsepa/model/postal_address.h"
#include "orvsepa/model/private_identification.h"
#include "orvsepa/model/purpose.h"
#include "orvsepa/model/regulatory_reporting.h"
#include "orvsepa/model/remittance_information.h"
#include "orvsepa/model/scheme_name.h"
#include "orvsepa/model/transaction_information.h"

#endif  // ORVSEPA_MODEL_PAYMENT_DATA_H_
