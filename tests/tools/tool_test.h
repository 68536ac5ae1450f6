// The fixture of the tool's tests: a folder for the files a test gives the
// tool, a settings folder of its own (so that no stored quality level of the
// machine counts), the UTC time zone, and documents written by the library.
#ifndef ORVSEPA_TESTS_TOOLS_TOOL_TEST_H_
#define ORVSEPA_TESTS_TOOLS_TOOL_TEST_H_

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "support/temp_folder.h"
#include "tools/tool_process.h"

namespace orvsepa::test {

class ToolTest : public ::testing::Test {
 protected:
  using Format = ECreditTransferSerializer::Format;

  ToolRun Run(const std::vector<std::string>& args, const std::string& cwd = "",
              const std::vector<std::string>& launcher = {}) const {
    return RunToolProcess(args,
                          {{"XDG_CONFIG_HOME", config_.path()},
                           {"HOME", config_.path()},
                           {"TZ", "UTC"}},
                          cwd, launcher);
  }

  // A file of the test's folder holding content; returns its path.
  std::string Given(const std::string& name, const std::string& content) const {
    const std::string path = files_.Child(name);
    WriteFile(path, content);
    return path;
  }
  std::string PathOf(const std::string& name) const {
    return files_.Child(name);
  }

  // Stores a quality level for a credit transfer format in the tool's
  // settings file, as EBankingDataQualityLevelSettings keeps it.
  void StoreQualityLevel(Format format, int level) const {
    WriteFile(config_.Child("orvsepa/BDQL_orvsepa.ini"),
              "[" ORVSEPA_VERSION_TEXT "]\nCT" + std::to_string(format) + "=" +
                  std::to_string(level) + "\n");
  }

  // The launcher that runs the tool without the rights of root, which reads
  // every file: setpriv as the user nobody, with the test's folder open to
  // it. Empty for a test not run as root; nullopt when root has no setpriv.
  std::optional<std::vector<std::string>> UnprivilegedLauncher() const {
    if (::geteuid() != 0) return std::vector<std::string>{};
    const char* setpriv = "/usr/bin/setpriv";
    if (::access(setpriv, X_OK) != 0) return std::nullopt;
    std::filesystem::permissions(files_.path(),
                                 std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    return std::vector<std::string>{setpriv, "--reuid=65534", "--regid=65534",
                                    "--clear-groups"};
  }

  TempFolder files_;
  TempFolder config_;
};

using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;

inline Transfer SampleTransfer(const char* creditor, const char* iban,
                               const char* bic, const char* reference,
                               const char* amount) {
  Transfer transfer;
  transfer.SetEndToEndIdentification(reference);
  transfer.SetCreditorName(creditor);
  transfer.SetCreditorAccount(EIBAN(Chaine(iban)), EBIC(Chaine(bic)));
  transfer.SetInstructedAmount(ECurrency::FromText(amount), "EUR");
  transfer.SetUnstructuredRemittanceInformation("Salaire juin 2024");
  return transfer;
}

// One block between French accounts; the second creditor's bank has no BIC,
// which the SEPA check warns about.
inline Block SalariesBlock() {
  Block block;
  block.SetPaymentInformationIdentification("SAL0624");
  block.SetDebtorName("ACME Services");
  block.SetDebtorAccount(EIBAN(Chaine("FR3330002005500000157841Z25")),
                         EBIC(Chaine("CRLYFRPP")));
  block.SetEmetteurCFONB("123457");
  block.SetCompteTP("482732");
  block.SetRequestedDate(BDate(10, 6, 2024));
  block.Add(SampleTransfer("Claire Petit", "FR7610278060100002012340106",
                           "CMCIFR2A", "SAL-0624-01", "2150.00"));
  block.Add(SampleTransfer("Jean Moreau", "FR7630003012340005071234559", "",
                           "SAL-0624-02", "1980.50"));
  return block;
}

inline std::unique_ptr<ECreditTransferData> SalariesDocument() {
  auto document = std::make_unique<ECreditTransferData>();
  document->SetMessageIdentification("ACME-2024-06-03");
  // 2024-06-03T09:30:00Z.
  document->SetCreationDateTime(ETimeStamp::FromMilliseconds(1717407000000));
  document->InitiatingParty().SetName("ACME Services");
  document->Add(SalariesBlock());
  return document;
}

// The salaries and a second block: the fixed-width formats take one block.
inline std::unique_ptr<ECreditTransferData> TwoBlockDocument() {
  std::unique_ptr<ECreditTransferData> document = SalariesDocument();
  Block suppliers;
  suppliers.SetPaymentInformationIdentification("FRN0624");
  suppliers.SetDebtorName("ACME Industries");
  suppliers.SetDebtorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                             EBIC(Chaine("AGRIFRPP")));
  suppliers.SetRequestedDate(BDate(10, 6, 2024));
  suppliers.Add(SampleTransfer("Dupont SARL", "FR1420041010050500013M02606",
                               "PSSTFRPPLIL", "FACT-117", "1250.40"));
  document->Add(suppliers);
  return document;
}

// Writes the document in the format with the library; false when this build
// has no writer for it or the writing failed.
inline bool WriteDocument(ECreditTransferSerializer::Format format,
                          const ECreditTransferData& document,
                          const std::string& path) {
  std::unique_ptr<ECreditTransferSerializer> serializer(
      ECreditTransferSerializer::Alloc(format));
  return serializer != nullptr &&
         serializer->Export(document, Chaine::FromUtf8(path));
}

// Whether this build writes the salaries in the format and reads them back.
inline bool ReadsBack(ECreditTransferSerializer::Format format) {
  TempFolder folder;
  const std::string path = folder.Child("probe");
  if (!WriteDocument(format, *SalariesDocument(), path)) return false;
  std::unique_ptr<ECreditTransferSerializer> reader(
      ECreditTransferSerializer::Alloc(format));
  ECreditTransferData document;
  return reader->Import(document, Chaine::FromUtf8(path)) &&
         document.TransactionCount() == 2;
}

inline bool Writes(ECreditTransferSerializer::Format format) {
  return std::unique_ptr<ECreditTransferSerializer>(
             ECreditTransferSerializer::Alloc(format)) != nullptr;
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_TOOLS_TOOL_TEST_H_
