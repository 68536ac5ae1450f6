// The whole public interface of the library in one include.
#ifndef ORVSEPA_ORVSEPA_H_
#define ORVSEPA_ORVSEPA_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/foundation/tableau.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/rib.h"

#include "orvsepa/platform/file_version.h"
#include "orvsepa/platform/ini_file.h"
#include "orvsepa/platform/special_orv_path.h"
#include "orvsepa/platform/variant.h"

#include "orvsepa/model/payment_data.h"

#include "orvsepa/validation/banking_data.h"
#include "orvsepa/validation/validation_message.h"
#include "orvsepa/validation/validation_message_collection.h"

#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/credit_transfer_serializer_dta.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer_lsv.h"
#include "orvsepa/serializers/payment_serializer.h"
#include "orvsepa/serializers/payment_serializer_tools.h"

#endif  // ORVSEPA_ORVSEPA_H_
