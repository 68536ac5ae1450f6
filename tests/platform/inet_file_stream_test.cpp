/*
 * Checks the file streams against real files, with most care for what a writer leaves behind.
 * Output gathers in a temporary file beside the target and takes the target's name only on
 * closing, so a failure at any earlier point must leave the previous file as it was and no
 * temporary one. Closing happens through Close or the destructor, and both are exercised. Errors
 * arrive as EInetException, with a French message that names the file and the reason.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "orvsepa/platform/inet_file_ostream.h"
#include "support/temp_folder.h"

namespace {

using orvsepa::test::ReadFile;
using orvsepa::test::TempFolder;
using orvsepa::test::WriteFile;

using Names = std::vector<std::string>;
constexpr auto kUtf8 = EInetEncodedBuffer::EncodingUTF8;

TEST(EInetFileOStream, WritesTheFileOnlyWhenClosed) {
  TempFolder folder;
  const std::string path = folder.Child("out.txt");
  {
    // The inner block ends the stream's life before the file is read: here it is the destructor
    // that closes and publishes it.
    EInetFileOStream stream(Chaine(path), false, kUtf8);
    stream.Send("\xC9t\xE9");
    stream.SendEol(false);
    stream.Flush();
    // Even Flush must not make the target visible, or a reader could see half a file.
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(folder.Names().size(), 1u);  // the temporary file
  }
  EXPECT_EQ(ReadFile(path), "\xC3\x89t\xC3\xA9\r\n");
  EXPECT_EQ(folder.Names(), Names{"out.txt"});
}

TEST(EInetFileOStream, ReplacesAFileAndKeepsItsPermissions) {
  TempFolder folder;
  const std::string path = folder.Child("out.txt");
  WriteFile(path, "previous content");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  EInetFileOStream stream(Chaine(path), false, kUtf8);
  stream.Send("new");
  stream.Close();
  // A second Close must do nothing: no exception, and the published file stays as it is.
  stream.Close();
  EXPECT_EQ(ReadFile(path), "new");
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(folder.Names(), Names{"out.txt"});
}

TEST(EInetFileOStream, AppendStartsFromThePreviousContent) {
  TempFolder folder;
  const std::string path = folder.Child("out.txt");
  WriteFile(path, "one;");
  {
    EInetFileOStream stream(Chaine(path), true, kUtf8);
    stream.Send("two");
  }
  EXPECT_EQ(ReadFile(path), "one;two");
}

TEST(EInetFileOStream, WritesThroughASymbolicLink) {
  TempFolder folder;
  const std::string real = folder.Child("real.txt");
  const std::string link = folder.Child("link.txt");
  WriteFile(real, "old");
  ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
  {
    EInetFileOStream stream(Chaine(link), false, kUtf8);
    stream.Send("new");
  }
  // is_symlink looks at the link itself, so it would be false if the save had replaced the link by
  // a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFile(real), "new");
}

TEST(EInetFileOStream, MissingFolderFailsWithTheNameAndTheReason) {
  TempFolder folder;
  const std::string path = folder.Child("missing/out.txt");
  try {
    EInetFileOStream stream(Chaine(path), false, kUtf8);
    FAIL() << "no exception";
  } catch (EInetException e) {
    // The literal is cut after \xE9 because a hex escape takes every hex digit that follows, and
    // the next letter, 'e', is one.
    EXPECT_EQ(e.Message(), Chaine("Impossible de cr\xE9"
                                  "er le fichier \"") +
                               path.c_str() + "\" : No such file or directory");
  }
  EXPECT_TRUE(folder.Names().empty());
}

TEST(EInetFileOStream, FolderAsTargetIsRefused) {
  TempFolder folder;
  EXPECT_THROW(EInetFileOStream(Chaine(folder.Child("")), false, kUtf8),
               EInetException);
  EXPECT_TRUE(folder.Names().empty());
}

TEST(EInetFileOStream, AnExceptionWhileWritingLeavesThePreviousFile) {
  TempFolder folder;
  const std::string path = folder.Child("out.txt");
  WriteFile(path, "previous content");
  try {
    // The exception leaves this block without a call to Close, so the destructor runs during
    // unwinding and must discard the output instead of publishing it.
    EInetFileOStream stream(Chaine(path), false, kUtf8);
    stream.Send(Chaine(std::string(1 << 20, 'x')));
    throw std::runtime_error("writer failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ReadFile(path), "previous content");
  EXPECT_EQ(folder.Names(), Names{"out.txt"});
}

// Files may grow to limit bytes while it lives; writing past it fails with
// EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    // Crossing the limit raises SIGXFSZ, whose default action ends the process. Only with the
    // signal ignored does the write return EFBIG, so this comes before the limit is lowered.
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    // Only the soft limit changes. A process without privileges may raise it again up to the hard
    // limit, which lets the destructor restore it.
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so that the signal stays ignored for as long as the low limit
    // holds.
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previous_handler_);
  }

 private:
  rlimit previous_;
  sighandler_t previous_handler_;
};

// The same message is expected three times: from Send, which passes 4 MiB against a limit of 1
// MiB, from Close, and from the destructor. The destructor may throw here because both earlier
// exceptions are already handled when it runs.
TEST(EInetFileOStream, AFailedWriteLeavesNothingAndIsRaisedAgain) {
  TempFolder folder;
  const std::string path = folder.Child("out.txt");
  WriteFile(path, "previous content");
  const Chaine message = Chaine(
                             "Impossible d'\xE9"
                             "crire dans le fichier \"") +
                         path.c_str() + "\" : File too large";
  // Declared outside the try block, so the limit still holds when the stream's destructor runs,
  // and set only after the previous file has been written.
  FileSizeLimit limit(1 << 20);
  std::vector<Chaine> raised;
  try {
    EInetFileOStream stream(Chaine(path), false, kUtf8);
    try {
      stream.Send(Chaine(std::string(4 << 20, 'x')));
    } catch (EInetException e) {
      raised.push_back(e.Message());
    }
    EXPECT_EQ(ReadFile(path), "previous content");
    // The temporary file must be gone right after the failed Send, before Close is called.
    EXPECT_EQ(folder.Names(), Names{"out.txt"});
    try {
      stream.Close();
    } catch (EInetException e) {
      raised.push_back(e.Message());
    }
  } catch (EInetException e) {
    raised.push_back(e.Message());  // from the destructor
  }
  EXPECT_EQ(raised, (std::vector<Chaine>{message, message, message}));
  EXPECT_EQ(ReadFile(path), "previous content");
}

TEST(EInetFileIStream, ReadsTheBytesOfAFile) {
  TempFolder folder;
  const std::string path = folder.Child("in.txt");
  // Ten bytes more than one chunk: the first Receive brings a full chunk, the second the last 10
  // bytes, and the third reports the end.
  const std::string bytes(EInetIStream::kReceiveSize + 10, 'a');
  WriteFile(path, bytes);
  EInetFileIStream stream(Chaine(path), false);
  ASSERT_TRUE(stream.Receive());
  EXPECT_EQ(stream.ContentLength(), EInetIStream::kReceiveSize);
  ASSERT_TRUE(stream.Receive());
  EXPECT_FALSE(stream.Receive());
  // Asking for one byte more than there is gives what is there, without an error.
  EXPECT_EQ(stream.Extract(bytes.size() + 1), Chaine(bytes));
}

TEST(EInetFileIStream, RefusesWhatItCannotRead) {
  TempFolder folder;
  // The first two reasons are the system's own error texts. Opening /dev/null would succeed, so it
  // is refused for its file type, with a text of the stream's own.
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {folder.Child("missing.txt"), "No such file or directory"},
      {folder.Child(""), "Is a directory"},
      {"/dev/null", "ce n'est pas un fichier ordinaire"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      EInetFileIStream stream(Chaine(c.path), false);
      // ADD_FAILURE lets the remaining cases run, where FAIL would return from the test.
      ADD_FAILURE() << "no exception";
    } catch (EInetException e) {
      EXPECT_EQ(e.Message(), Chaine("Impossible d'ouvrir le fichier \"") +
                                 c.path.c_str() + "\" : " + c.reason);
    }
  }
}

}  // namespace
