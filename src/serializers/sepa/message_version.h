// The SEPA message version that a new serializer takes: the process
// dictionary's "SEPA.MessageVersion", so that a host changes its files only
// when it asks.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_MESSAGE_VERSION_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_MESSAGE_VERSION_H_

namespace orvsepa::sepa {

inline constexpr const char kMessageVersionKey[] = "SEPA.MessageVersion";

// True when the dictionary's "SEPA.MessageVersion" is "2019"; any other value,
// or none, keeps the 2009 messages.
bool ProcessWants2019Messages();

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_MESSAGE_VERSION_H_
