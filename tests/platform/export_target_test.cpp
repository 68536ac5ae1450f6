// What the two ways of replacing a file (the output file stream of exports and
// the whole-file write of settings) do with the target they are given: a file
// marked read-only is refused, a symbolic link is written through, even when
// it names no file yet, and the temporary files of killed writers are removed
// once stale.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_ostream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "platform/file_system.h"
#include "serializers/flat/flat_documents.h"
#include "support/temp_folder.h"

namespace {

using orvsepa::test::ReadFile;
using orvsepa::test::TempFolder;
using orvsepa::test::WriteFile;
using Names = std::vector<std::string>;

// Writes content to path; the reason of a failure in error.
using Writer = bool (*)(const std::string& path, const std::string& content,
                        std::string* error);

// Gives the stream the signature of Writer: its exceptions become a false result and a message.
// Close is inside the try as well, so that a failure while finishing the file is reported and not
// taken for success.
bool WriteWithStream(const std::string& path, const std::string& content,
                     std::string* error) {
  try {
    EInetFileOStream stream(Chaine(path), false,
                            EInetEncodedBuffer::EncodingNone);
    stream.Send(Chaine(content));
    stream.Close();
    return true;
  } catch (EInetException e) {
    *error = e.Message().c_str();
    return false;
  }
}

// Both ways of writing run through the same tests, so a change in one that the other does not
// follow shows up under its name in the trace.
const struct {
  const char* name;
  Writer write;
} kWriters[] = {
    {"stream", WriteWithStream},
    {"whole file", orvsepa::WriteFileAtomically},
};

// Replacing a file by a rename needs rights on the folder, not on the file, so the read-only mark
// has to be checked explicitly. The message must give both the path and the reason.
TEST(ExportTarget, AFileMarkedReadOnlyIsRefusedAndKept) {
  for (const auto& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    TempFolder folder;
    const std::string path = folder.Child("out.txt");
    WriteFile(path, "previous");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::string error;
    EXPECT_FALSE(writer.write(path, "new", &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(" : le fichier est en lecture seule"),
              std::string::npos)
        << error;
    EXPECT_EQ(ReadFile(path), "previous");
    // The refusal must leave no temporary file beside the target.
    EXPECT_EQ(folder.Names(), Names{"out.txt"});
  }
}

// The same refusal seen from an export: Export returns false, and LastError wraps the reason in a
// sentence that quotes the path. The document has one valid transfer, so the target is the only
// cause of failure.
TEST(ExportTarget, AnExportToAReadOnlyFileFailsWithTheReason) {
  TempFolder folder;
  const std::string path = folder.Child("virements.txt");
  WriteFile(path, "previous");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  namespace docs = orvsepa::test::flat;
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT SARL", ECurrency(12)));
  const ECreditTransferData document = docs::Document(block);
  // Alloc returns a raw pointer, which the test owns through the unique_ptr.
  std::unique_ptr<ECreditTransferSerializer> serializer(
      ECreditTransferSerializer::Alloc(ECreditTransferSerializer::FormatCFONB));
  EXPECT_FALSE(serializer->Export(document, Chaine(path)));
  EXPECT_EQ(serializer->LastError(),
            Chaine("Impossible d'enregistrer le fichier \"") + path.c_str() +
                "\" : le fichier est en lecture seule");
  EXPECT_EQ(ReadFile(path), "previous");
}

TEST(ExportTarget, ASymbolicLinkIsWrittenThroughEvenWhenItNamesNoFileYet) {
  const struct {
    const char* name;
    // A relative link is resolved from the folder that holds the link, not from the working
    // directory.
    const char* link_text;  // relative to the folder, or absolute
    bool absolute;
  } links[] = {
      {"to a file", "real.txt", false},
      {"dangling, relative", "sub/real.txt", false},
      {"dangling, absolute", "sub/real.txt", true},
  };
  for (const auto& writer : kWriters) {
    for (const auto& row : links) {
      SCOPED_TRACE(std::string(writer.name) + ", " + row.name);
      TempFolder folder;
      // The folder of the dangling targets exists; only the file itself is left for the writer to
      // create.
      std::filesystem::create_directory(folder.Child("sub"));
      if (std::string(row.name) == "to a file")
        WriteFile(folder.Child("real.txt"), "old");
      const std::string text =
          row.absolute ? folder.Child(row.link_text) : row.link_text;
      const std::string link = folder.Child("link.txt");
      ASSERT_EQ(::symlink(text.c_str(), link.c_str()), 0);
      std::string error;
      ASSERT_TRUE(writer.write(link, "new", &error)) << error;
      // A rename straight onto the link's path would replace the link by a plain file. The link
      // must survive and the content must land in the file it names.
      EXPECT_TRUE(std::filesystem::is_symlink(link));
      EXPECT_EQ(ReadFile(folder.Child(row.link_text)), "new");
    }
  }
}

TEST(ExportTarget, ALoopOfLinksIsRefused) {
  for (const auto& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    TempFolder folder;
    // Each link names the other, so following them never reaches a file. The expected text is the
    // system's message for ELOOP, and both links must still be there, alone, afterwards.
    ASSERT_EQ(::symlink("b", folder.Child("a").c_str()), 0);
    ASSERT_EQ(::symlink("a", folder.Child("b").c_str()), 0);
    std::string error;
    EXPECT_FALSE(writer.write(folder.Child("a"), "new", &error));
    EXPECT_NE(error.find("Too many levels of symbolic links"),
              std::string::npos)
        << error;
    EXPECT_EQ(folder.Names(), (Names{"a", "b"}));
  }
}

TEST(ExportTarget, TemporaryNamesAreRecognised) {
  // Names that are produced must be recognised, otherwise the removal of stale files would miss
  // the program's own leftovers.
  EXPECT_TRUE(orvsepa::IsTemporaryName(orvsepa::LastComponentOf(
      orvsepa::TemporaryNameFor("/data/virements.xml"))));
  // The temporary file sits in the target's folder: a rename cannot cross file systems.
  EXPECT_EQ(orvsepa::FolderOf(orvsepa::TemporaryNameFor("/data/v.xml")),
            "/data");
  // An accepted name is a dot, the target's name, ".orvsepa-", two numbers and a suffix separated
  // by dashes, then ".tmp" at the very end. The refused rows each break one part: no target name,
  // no leading dot, a missing or empty field, a letter in a number, or text after ".tmp".
  const struct {
    const char* name;
    bool temporary;
  } cases[] = {
      {".v.xml.orvsepa-123-0-a1b2c3.tmp", true},
      {".orvsepa.orvsepa-123-0-a1b2c3.tmp", true},
      {".orvsepa-123-0-a1b2c3.tmp", false},
      {"v.xml.orvsepa-123-0-a1b2c3.tmp", false},
      {".v.xml.orvsepa-123-0.tmp", false},
      {".v.xml.orvsepa-123--0-a.tmp", false},
      {".v.xml.orvsepa-12x-0-a1.tmp", false},
      {".v.xml.orvsepa-123-0-a1b2c3.tmp~", false},
      {".v.xml.1234.0.a1b2c3.tmp", false},
      {"virements.xml", false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(orvsepa::IsTemporaryName(row.name), row.temporary);
  }
}

// Sets the time of the last change of path to seconds ago.
void Age(const std::string& path, std::time_t seconds) {
  const std::time_t then = std::time(nullptr) - seconds;
  const timespec times[2] = {{then, 0}, {then, 0}};
  // The flag changes the link itself; without it the call would follow a dangling link and fail. A
  // failed ASSERT leaves only this function, and the calling test goes on.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(ExportTarget, StaleTemporaryFilesOfKilledWritersAreRemovedAtTheNextWrite) {
  // One minute past the limit, so that the files aged here count as stale beyond doubt.
  constexpr std::time_t kOld = orvsepa::kStaleTemporaryAge + 60;
  for (const auto& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    TempFolder folder;
    // A writer killed in the middle of its export leaves its temporary file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child opens the stream and flushes, so that its data has reached the temporary file
    // before it ends.
    if (child == 0) {
      EInetFileOStream stream(Chaine(folder.Child("killed.xml")), false,
                              EInetEncodedBuffer::EncodingNone);
      stream.Send("<Document>");
      stream.Flush();
      ::_exit(0);  // no close, no destructor: as a kill
    }
    int status = 0;
    // Waiting for the child makes sure its file is in place before the folder is listed.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    Names left = folder.Names();
    // The only file left is the temporary one: killed.xml itself does not appear, because the
    // stream was never closed.
    ASSERT_EQ(left.size(), 1u);
    const std::string killed = left[0];
    EXPECT_TRUE(orvsepa::IsTemporaryName(killed)) << killed;
    Age(folder.Child(killed), kOld);

    // Three neighbours that must be kept, each for one reason: this one has a temporary name but
    // is recent, ".notes.tmp" is old but its name does not match, and the link matches and is old
    // but is not a regular file.
    const std::string recent = ".other.xml.orvsepa-99-1-abc.tmp";
    WriteFile(folder.Child(recent), "being written");
    const std::string foreign = ".notes.tmp";
    WriteFile(folder.Child(foreign), "not ours");
    Age(folder.Child(foreign), kOld);
    const std::string link = ".l.xml.orvsepa-99-2-abc.tmp";
    ASSERT_EQ(::symlink("notes", folder.Child(link).c_str()), 0);
    Age(folder.Child(link), kOld);

    std::string error;
    // The write goes to another target than killed.xml, so the cleaning covers the whole folder
    // and not just leftovers of the same file.
    ASSERT_TRUE(writer.write(folder.Child("out.xml"), "new", &error)) << error;
    // In name order: the three neighbours and the new file. The killed writer's file is the only
    // one gone.
    EXPECT_EQ(folder.Names(), (Names{link, foreign, recent, "out.xml"}));
  }
}

}  // namespace
