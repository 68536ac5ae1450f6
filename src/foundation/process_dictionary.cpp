/*
 * Keeps one table of named texts for the whole process, shared by every caller. Each operation
 * fetches the same store and holds its mutex until it returns, so single calls are atomic, but a
 * Has followed by a Get is not.
 */
#include "orvsepa/foundation/process_dictionary.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct Store {
  std::mutex mutex;
  // The transparent comparison std::less<> lets find take a string view, so lookups need not build
  // a std::string.
  std::map<std::string, Chaine, std::less<>> values;
};

// Never destroyed, so that code running during the process's exit can still
// read it.
Store& TheStore() {
  static Store* const store = new Store;
  return *store;
}

}  // namespace

void EProcessDictionary::Set(const Chaine& key, const Chaine& value) {
  Store& store = TheStore();
  const std::lock_guard<std::mutex> lock(store.mutex);
  store.values.insert_or_assign(key.str(), value);
}

Chaine EProcessDictionary::Get(const Chaine& key, const Chaine& default_value) {
  Store& store = TheStore();
  const std::lock_guard<std::mutex> lock(store.mutex);
  const auto found = store.values.find(key.View());
  // Returned by value while the lock is still held, so the caller never refers into the map.
  return found != store.values.end() ? found->second : default_value;
}

bool EProcessDictionary::Has(const Chaine& key) {
  Store& store = TheStore();
  const std::lock_guard<std::mutex> lock(store.mutex);
  return store.values.find(key.View()) != store.values.end();
}

void EProcessDictionary::Remove(const Chaine& key) {
  Store& store = TheStore();
  const std::lock_guard<std::mutex> lock(store.mutex);
  const auto found = store.values.find(key.View());
  if (found != store.values.end()) store.values.erase(found);
}
