// Separate documents and serializers used from separate threads at once: each
// thread builds its own documents, checks them at the remembered level, writes
// them in every format and reads them back, while the process-wide settings
// (quality levels, supported formats, host country) are shared. Run under
// ThreadSanitizer, a race is a failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/validation/quality_level_settings.h"
#include "serializers/flat/flat_documents.h"
#include "support/temp_folder.h"

namespace {

namespace docs = orvsepa::test::flat;

// Starts six workers and one more thread that keeps changing a quality level, then joins them
// before looking at the outcome. Each worker runs RunOneThread, which stops at its first failure
// and returns it as text. The texts are asserted in the test's own thread, where SCOPED_TRACE can
// name the worker.
constexpr int kThreads = 6;
// Also an index into kCreditTransferFormats, so it must not exceed that array's four entries.
// Three rounds add SEPA, CFONB and Collectivites in that order.
constexpr int kRounds = 3;

constexpr ECreditTransferSerializer::Format kCreditTransferFormats[] = {
    ECreditTransferSerializer::FormatSEPA,
    ECreditTransferSerializer::FormatCFONB,
    ECreditTransferSerializer::FormatCollectivites,
    ECreditTransferSerializer::FormatEFCI,
};
constexpr EDirectDebitSerializer::Format kDirectDebitFormats[] = {
    EDirectDebitSerializer::FormatSEPA,
    EDirectDebitSerializer::FormatCFONB,
    EDirectDebitSerializer::FormatCollectivites,
};

// A document of its own for each thread and round: the amounts tell them
// apart once read back.
ECreditTransferData TransferDocument(int thread, int round) {
  // Thread 2 in round 1 gets the amounts ECurrency(3) and ECurrency(2).
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT SARL",
                           ECurrency(static_cast<long long>(thread + 1))));
  block.Add(
      docs::Transfer("MARTIN", ECurrency(static_cast<long long>(round + 1))));
  return docs::Document(block);
}

EDirectDebitData DebitDocument(int thread) {
  docs::DdBlock block = docs::DebitBlock();
  block.Add(
      docs::Debit("DURAND", ECurrency(static_cast<long long>(thread + 1))));
  return docs::DebitDocument(block);
}

// What went wrong in one thread, empty when all went well.
std::string RunOneThread(const std::string& folder, int thread) {
  for (int round = 0; round < kRounds; ++round) {
    const ECreditTransferData document = TransferDocument(thread, round);
    // The workers add the same formats to one shared list, so this write can meet the reads of
    // that list just below in other threads.
    ECreditTransferSerializer::AddSupported(kCreditTransferFormats[round]);
    if (ECreditTransferSerializer::Availables(Chaine()).Count() == 0)
      return "no format offered";
    (void)ECreditTransferSerializer::Supporteds(Chaine());
    for (const auto format : kCreditTransferFormats) {
      std::unique_ptr<ECreditTransferSerializer> serializer(
          ECreditTransferSerializer::Alloc(format));
      EBankingDataValidationMessageCollection findings;
      if (!serializer->CanExport(document, findings))
        return "refused: " + std::to_string(format);
      // The name holds the thread and the format but not the round: no two threads share a file,
      // and each round writes over the previous one's.
      const Chaine file(folder + "/ct-" + std::to_string(thread) + "-" +
                        std::to_string(format));
      if (!serializer->Export(document, file))
        return std::string("export: ") + serializer->LastError().c_str();
      std::unique_ptr<ECreditTransferData> read(
          ECreditTransferSerializer::Read(file));
      // Tested before the control sum is taken, as the pointer is dereferenced there.
      if (read == nullptr) return "read: " + std::to_string(format);
      if (read->ControlSum() != document.ControlSum())
        return "control sum: " + std::to_string(format);
    }
    // Debits are checked and exported, with no reading back.
    const EDirectDebitData debits = DebitDocument(thread);
    for (const auto format : kDirectDebitFormats) {
      std::unique_ptr<EDirectDebitSerializer> serializer(
          EDirectDebitSerializer::Alloc(format));
      EBankingDataValidationMessageCollection findings;
      if (!serializer->CanExport(debits, findings))
        return "refused debit: " + std::to_string(format);
      const Chaine file(folder + "/dd-" + std::to_string(thread) + "-" +
                        std::to_string(format));
      if (!serializer->Export(debits, file))
        return std::string("export: ") + serializer->LastError().c_str();
    }
  }
  return std::string();
}

TEST(Threads, SeparateDocumentsAndSerializersRunAtOnce) {
  orvsepa::test::TempFolder folder;
  orvsepa::test::TempFolder settings;
  // Set before this test first calls Default() and before a thread starts, since changing the
  // environment while another thread reads it is a race.
  const orvsepa::test::ScopedEnvironment config("XDG_CONFIG_HOME",
                                                settings.path());
  // A level read from the settings file, and one changed while threads run.
  EBankingDataQualityLevelSettings::Default().Set(
      ECreditTransferSerializer::FormatEFCI,
      EBankingDataValidationMessageCollection::QualityLow);

  // Sized before the threads start: each worker assigns its own element and the vector never
  // reallocates, so no lock is needed.
  std::vector<std::string> failures(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // i is captured by value because the loop goes on changing it; the references stay valid
    // because the threads are joined before failures and folder are destroyed.
    threads.emplace_back([&failures, &folder, i] {
      failures[i] = RunOneThread(folder.path(), i);
    });
  }
  threads.emplace_back([] {
    for (int i = 0; i < 20; ++i) {
      EBankingDataQualityLevelSettings::Default().Set(
          EDirectDebitSerializer::FormatCFONB,
          i % 2 == 0 ? EBankingDataValidationMessageCollection::QualityLow
                     : EBankingDataValidationMessageCollection::QualityNormal);
      // Copies the shared settings while other threads may be using or changing them.
      const EBankingDataQualityLevelSettings copy =
          EBankingDataQualityLevelSettings::Default();
      (void)copy.Get(ECreditTransferSerializer::FormatSEPA);
    }
  });
  // The joins make the workers' writes to failures visible here, and destroying a thread that is
  // still joinable would end the process.
  for (std::thread& thread : threads) thread.join();

  for (int i = 0; i < kThreads; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(failures[i], "");
  }
  // Default() is shared by the whole process, so the levels set above would otherwise last into
  // tests run after this one.
  EBankingDataQualityLevelSettings::Default().Set(
      ECreditTransferSerializer::FormatEFCI,
      EBankingDataValidationMessageCollection::QualityNormal);
  EBankingDataQualityLevelSettings::Default().Set(
      EDirectDebitSerializer::FormatCFONB,
      EBankingDataValidationMessageCollection::QualityNormal);
}

}  // namespace
