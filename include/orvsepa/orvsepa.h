// The whole public interface of the library in one include.
#ifndef ORVSEPA_ORVSEPA_H_
#define ORVSEPA_ORVSEPA_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

#endif  // ORVSEPA_ORVSEPA_H_
