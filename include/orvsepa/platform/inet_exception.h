// EInetException: the failure of a stream operation (opening, reading, writing,
// closing).
#ifndef ORVSEPA_PLATFORM_INET_EXCEPTION_H_
#define ORVSEPA_PLATFORM_INET_EXCEPTION_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// Raised by the streams when the system refuses an operation. Its message names
// the file and gives the system's reason, in Windows-1252. A plain value
// without virtual members, so that callers catch it by value: catch
// (EInetException e) { error = e.Message(); }
class ORVSEPA_EXPORT EInetException {
 public:
  explicit EInetException(const Chaine& message) : message_(message) {}

  const Chaine& Message() const { return message_; }

 private:
  Chaine message_;
};

#endif  // ORVSEPA_PLATFORM_INET_EXCEPTION_H_
