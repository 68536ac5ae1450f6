// EIniFile: a settings file of "[section]" headers and "key=value" lines, read
// and changed in place.
#ifndef ORVSEPA_PLATFORM_INI_FILE_H_
#define ORVSEPA_PLATFORM_INI_FILE_H_

#include <string>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// The lines of one INI file, held in memory between Open() and Close().
// Section and key names match without regard to ASCII case; values lose the
// spaces and tabs around them. Lines starting with ";" or "#" are comments. A
// file saved by Close() keeps its comments, its other sections and keys and
// their order; it is replaced atomically, its missing folders created. Paths
// are passed to the system as they are. A value type: copies are independent.
//
// Example:
//   EIniFile ini;
//   if (ini.Open(path, false, false)) {
//     ini["1.0.0.0"]["CT0"] = "2";
//     if (!ini.Close()) ... ini.LastError() ...
//   }
class ORVSEPA_EXPORT EIniFile {
 public:
  class CSection;

  // One key of a section: reads as its value (empty when absent), and
  // assigning it sets the key, creating the key and its section as needed.
  // Line breaks in an assigned value or name become spaces, and spaces around
  // them are dropped, as a reading of the saved file would. A key holding "="
  // or beginning with "[", ";" or "#" cannot be read back.
  class ORVSEPA_EXPORT CLine {
   public:
    Chaine Value() const;
    operator Chaine() const { return Value(); }  // NOLINT: reads as a text
    CLine& operator=(const Chaine& value);
    CLine& operator=(const CLine& other) { return *this = other.Value(); }
    CLine(const CLine&) = default;

   private:
    friend class CSection;
    CLine(EIniFile* file, Chaine section, Chaine key);

    EIniFile* file_;
    Chaine section_;
    Chaine key_;
  };

  // A section by name, whether or not the file holds it yet. Valid while its
  // file lives.
  class ORVSEPA_EXPORT CSection {
   public:
    [[nodiscard]] bool Exist(const Chaine& key) const;
    CLine operator[](const Chaine& key) const;
    // Removes every line of the key; nothing happens when it is absent.
    void RemoveLine(const Chaine& key);

   private:
    friend class EIniFile;
    CSection(EIniFile* file, Chaine name);

    EIniFile* file_;
    Chaine name_;
  };

  EIniFile() = default;

  // Reads the file at path. A missing file opens empty unless mustExist is
  // set; a folder, a device, an unreadable file or an empty path fail, with
  // the reason in LastError(). A file opened readOnly is never saved. Changes
  // of a previous opening that were not closed are dropped, as are those of
  // a file destroyed without Close().
  [[nodiscard]] bool Open(const Chaine& path, bool readOnly, bool mustExist);
  // Saves the changes, when there are some and the file is not read-only,
  // and closes. False, with the reason in LastError(), when saving failed: the
  // file on disk is then unchanged.
  [[nodiscard]] bool Close();
  bool IsOpen() const { return open_; }
  const Chaine& LastError() const { return last_error_; }

  [[nodiscard]] bool SectionExist(const Chaine& section) const;
  CSection operator[](const Chaine& section);

  // The value of key in section of the file at path; empty when the file,
  // the section or the key is absent.
  static Chaine ReadValue(const Chaine& path, const Chaine& section,
                          const Chaine& key);

 private:
  struct Line {
    enum Kind { kOther, kSection, kValue };
    Kind kind = kOther;
    std::string text;           // the line as written, without its line end
    const char* end = nullptr;  // its line end; null for the file's usual one
    std::string section;        // the name of the section the line belongs to
    std::string key;
    std::string value;
  };

  void Parse(const std::string& content);
  std::string Serialize() const;
  long FindValue(const Chaine& section, const Chaine& key) const;
  long FindHeader(const Chaine& section) const;
  long InsertionPoint(const Chaine& section);
  void SetValue(const Chaine& section, const Chaine& key, const Chaine& value);
  void RemoveValue(const Chaine& section, const Chaine& key);

  std::vector<Line> lines_;
  Chaine path_;
  Chaine last_error_;
  const char* line_end_ = "\n";
  bool open_ = false;
  bool read_only_ = true;
  bool changed_ = false;
};

#endif  // ORVSEPA_PLATFORM_INI_FILE_H_
