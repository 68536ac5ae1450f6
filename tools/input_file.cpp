#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "orvsepa/platform/inet_exception.h"
#include "progress_stream.h"

namespace orvsepa::tool {
namespace {

// Whether the file starts, after an optional byte-order mark and blanks,
// with "<": XML that format recognition leaves out because it has no XML
// declaration. UTF-16 files are told by their byte-order mark.
bool LooksLikeXml(const std::string& path) {
  // A file that cannot be opened gives an empty head and so the answer false. Only the first 1024
  // bytes are looked at; a longer run of blanks also gives false.
  std::ifstream in(path, std::ios::binary);
  char buffer[1024];
  in.read(buffer, sizeof buffer);
  const std::string_view head(buffer, static_cast<size_t>(in.gcount()));
  size_t position = 0;
  // With the bytes FF FE 3C 00, position is 2 and offset 0: byte 3 must be zero and byte 2 is "<".
  // With FE FF 00 3C, offset is 1, so the two bytes swap roles.
  size_t step = 1;    // bytes per code unit
  size_t offset = 0;  // the byte of a code unit that holds an ASCII value
  if (head.starts_with("\xEF\xBB\xBF")) {
    position = 3;
  } else if (head.starts_with("\xFF\xFE")) {
    position = 2, step = 2;
  } else if (head.starts_with("\xFE\xFF")) {
    position = 2, step = 2, offset = 1;
  }
  // The bound leaves out half a code unit at the end, so both bytes of a UTF-16 unit can be read.
  for (; position + step <= head.size(); position += step) {
    // The other byte of a UTF-16 code unit must be zero for an ASCII value.
    if (step == 2 && head[position + 1 - offset] != '\0') return false;
    char c = head[position + offset];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    return c == '<';
  }
  return false;
}

// Reads the file with the reader; a large file shows its progress when
// standard error is a terminal. False with the reader's LastError() when the
// file is refused or cannot be read.
bool Import(const Console& console, const std::string& path, const Chaine& name,
            bool large, ECreditTransferSerializer& reader,
            ECreditTransferData& document) {
  if (!large) return reader.Import(document, name);
  reader.SetLastError(Chaine());
  try {
    std::error_code error;
    ProgressFileIStream stream(
        name, path, std::filesystem::file_size(path, error), console);
    return reader.Import(document, stream);
  } catch (const EInetException& e) {
    reader.SetLastError(e.Message());
    return false;
  }
}

}  // namespace

std::optional<Chaine> LibraryFileName(const std::string& path) {
  Chaine name = Chaine::FromUtf8(path);
  // Converting back and comparing reveals any character lost on the way.
  if (name.ToUtf8() != path) return std::nullopt;
  return name;
}

std::optional<std::string> ReadProblem(const std::string& path) {
  // O_NONBLOCK: opening a named pipe must not wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    int error = errno;
    if (error == ENOENT || error == ENOTDIR) return "no such file";
    if (error == EACCES) return "no read permission";
    return std::strerror(error);
  }
  struct stat status;
  int failed = ::fstat(fd, &status);
  // Saved before close(), which may overwrite errno. It has a meaning only when fstat failed.
  int error = errno;
  ::close(fd);
  if (failed != 0) return std::strerror(error);
  if (S_ISDIR(status.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(status.st_mode)) return "is not a regular file";
  return std::nullopt;
}

// The access test comes first, so a missing file is reported as missing whatever its name holds.
// After true, LibraryFileName(path) has a value, and callers dereference it without a test.
bool CheckInputFile(const Console& console, const std::string& path) {
  if (std::optional<std::string> problem = ReadProblem(path)) {
    console.Error(path + ": " + *problem);
    return false;
  }
  if (!LibraryFileName(path)) {
    console.Error(path +
                  ": the file name holds characters outside Windows-1252, "
                  "which the library cannot open");
    return false;
  }
  return true;
}

namespace {

// What the credit transfer readers say, in every format, of a file of
// direct debits.
bool SaysDirectDebits(const Chaine& reason) {
  return reason.View().find(
             "contient des pr\xE9l\xE8vements, pas des virements") !=
         std::string_view::npos;
}

void ReadDirectDebits(const Console& console, const std::string& path,
                      const Chaine& name, ReadResult& result) {
  const std::string format_name = FormatName(result.DebitFormat());
  std::unique_ptr<EDirectDebitSerializer> reader(
      EDirectDebitSerializer::Alloc(result.DebitFormat()));
  auto document = std::make_unique<EDirectDebitData>();
  if (reader == nullptr || !reader->Import(*document, name)) {
    std::string message =
        path + ": not a readable " + format_name + " direct debit file";
    if (reader != nullptr && !reader->LastError().IsEmpty()) {
      message += ": " + reader->LastError().ToUtf8();
    }
    console.Error(message);
    result.status = kRefused;
    return;
  }
  result.debits = std::move(document);
}

ReadResult ReadFile(const Console& console, const std::string& path,
                    bool direct_debits_allowed) {
  ReadResult result;
  if (!CheckInputFile(console, path)) {
    result.status = kFailure;
    return result;
  }
  const Chaine name = *LibraryFileName(path);
  int identified = ECreditTransferSerializer::IdentifyFormat(name);
  if (identified < 0) {
    if (!LooksLikeXml(path)) {
      console.Error(path + ": not a payment file of a known format (" +
                    CreditTransferFormatKeys() + ")");
      result.status = kRefused;
      return result;
    }
    console.Error("note: " + path +
                  ": not recognised from its first characters (no XML "
                  "declaration); trying the SEPA reader");
    identified = ECreditTransferSerializer::FormatSEPA;
  }
  result.format = static_cast<CreditTransferFormat>(identified);
  const std::string format_name = FormatName(result.format);

  std::unique_ptr<ECreditTransferSerializer> reader(
      ECreditTransferSerializer::Alloc(result.format));
  if (reader == nullptr) {
    console.Error(path + ": a " + format_name +
                  " file, but this build has no " + format_name + " reader");
    result.status = kFailure;
    return result;
  }
  auto document = std::make_unique<ECreditTransferData>();
  std::error_code error;
  result.large = console.ShowsProgress() &&
                 std::filesystem::file_size(path, error) >= kProgressFileSize &&
                 !error;
  if (!Import(console, path, name, result.large, *reader, *document)) {
    if (direct_debits_allowed && SaysDirectDebits(reader->LastError())) {
      ReadDirectDebits(console, path, name, result);
      return result;
    }
    std::string message =
        path + ": not a readable " + format_name + " credit transfer file";
    if (!reader->LastError().IsEmpty()) {
      message += ": " + reader->LastError().ToUtf8();
    }
    console.Error(message);
    result.status = kRefused;
    return result;
  }
  if (result.large) {
    console.Progress(path + ": " +
                     std::to_string(document->TransactionCount()) +
                     " transactions read");
  }
  if (result.format == ECreditTransferSerializer::FormatCollectivites) {
    // The public-sector layout holds no mark of the kind of its payments.
    console.Error("note: " + path +
                  ": a public-sector file may hold direct debits; it is read "
                  "as credit transfers");
  }
  result.document = std::move(document);
  return result;
}

}  // namespace

ReadResult ReadCreditTransferFile(const Console& console,
                                  const std::string& path) {
  return ReadFile(console, path, false);
}

ReadResult ReadPaymentFile(const Console& console, const std::string& path) {
  return ReadFile(console, path, true);
}

}  // namespace orvsepa::tool
