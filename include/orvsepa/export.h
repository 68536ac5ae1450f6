// The marker of the library's public interface: the shared library is built
// with hidden visibility and exports only what carries ORVSEPA_EXPORT.
#ifndef ORVSEPA_EXPORT_H_
#define ORVSEPA_EXPORT_H_

#if defined(__GNUC__) || defined(__clang__)
#define ORVSEPA_EXPORT __attribute__((visibility("default")))
#else
#define ORVSEPA_EXPORT
#endif

#endif  // ORVSEPA_EXPORT_H_
