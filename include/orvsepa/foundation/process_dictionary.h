// EProcessDictionary: the one store of named texts shared by every module of
// the host process ("App.ShortName", "App.CountryCode", "App.Version").
#ifndef ORVSEPA_FOUNDATION_PROCESS_DICTIONARY_H_
#define ORVSEPA_FOUNDATION_PROCESS_DICTIONARY_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// Texts by key, one store per process, created on first use and locked on each
// access, so any thread may call it. Keys are compared byte-wise and
// case-sensitively. The host writes the keys; the library only reads them.
class ORVSEPA_EXPORT EProcessDictionary {
 public:
  EProcessDictionary() = delete;

  // Stores a copy of value under key, replacing any earlier value.
  static void Set(const Chaine& key, const Chaine& value);
  // The value stored under key, or default_value when there is none.
  static Chaine Get(const Chaine& key, const Chaine& default_value = Chaine());
  static bool Has(const Chaine& key);
  // Forgets the value of key; nothing happens when there is none.
  static void Remove(const Chaine& key);
};

#endif  // ORVSEPA_FOUNDATION_PROCESS_DICTIONARY_H_
