/*
 * Holds the table of finding kinds to its rules: well-formed unique codes, French and English
 * texts that take the same arguments, and a matching row in the documentation. Further tests
 * switch the process language and compare the text Report gives, then run the model and export
 * checks over random documents and look up each resulting code in the table. The language is a
 * process-wide setting, so the tests that change it share a fixture that removes it afterwards.
 */
#include "validation/finding_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_collectivites.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_efci.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_collectivites.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "support/random_documents.h"

namespace {

using orvsepa::validation::FindingKind;
using orvsepa::validation::kFindingKinds;

// The printf conversions of a text, in order ("%d", "%s", "%zu").
std::string Conversions(const char* text) {
  // Both languages are filled from the same arguments, so the result keeps type and order but
  // drops flags, width and precision: "%-5zu" and "%zu" both give "zu ", and "%d of %s" gives "d s
  // ".
  std::string result;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    // Steps over flags, width and precision up to a length modifier or a conversion letter.
    while (*p != '\0' && std::string("diuszl").find(*p) == std::string::npos)
      ++p;
    while (*p == 'z' || *p == 'l') result += *p++;
    // A text that ends inside a conversion has to stop here, since the loop's own ++p would step
    // past the terminator.
    if (*p == '\0') break;
    result += *p;
    result += ' ';
  }
  return result;
}

bool IsWellFormedCode(std::string_view code) {
  // The empty test comes first because front() and back() are undefined on an empty view. With the
  // next two lines it demands at least one dot with something on both sides: "AMOUNT.TOO_LARGE"
  // passes, "AMOUNT", ".A" and "A..B" fail.
  if (code.empty() || code.front() == '.' || code.back() == '.') return false;
  if (code.find('.') == std::string_view::npos) return false;
  if (code.find("..") != std::string_view::npos) return false;
  for (char c : code) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '.'))
      return false;
  }
  return true;
}

// A file that cannot be opened gives an empty string rather than an error, so the caller has to
// test for that.
std::string ReadDoc() {
  std::ifstream in(ORVSEPA_TEST_DATA_DIR "/../../docs/findings.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FindingCatalogue, CodesAreWellFormedUniqueAndTextsAgree) {
  std::set<std::string_view> codes;
  for (const FindingKind& kind : kFindingKinds) {
    SCOPED_TRACE(std::string(kind.code));
    EXPECT_TRUE(IsWellFormedCode(kind.code));
    // insert() reports false in second when the code is already in the set, which is how a
    // duplicate shows up.
    EXPECT_TRUE(codes.insert(kind.code).second) << "code given twice";
    EXPECT_NE(std::string(kind.french), "");
    EXPECT_NE(std::string(kind.english), "");
    EXPECT_EQ(Conversions(kind.french), Conversions(kind.english));
  }
}

// The row of a kind in docs/findings.md: code, level, French and English.
std::string DocumentedRow(const FindingKind& kind) {
  // A level that is neither error nor warning is written as "critical error", so a new level would
  // need its own branch here.
  const char* level =
      kind.level == EBankingDataValidationMessage::LevelError ? "error"
      : kind.level == EBankingDataValidationMessage::LevelWarning
          ? "warning"
          : "critical error";
  // The row is searched for as one exact string, so spacing, backquotes and quotation marks in the
  // document count too. A kind at error level starts as "| `AMOUNT.TOO_LARGE` | error | ". The
  // texts are converted because the document is compared as UTF-8.
  return "| `" + std::string(kind.code) + "` | " + level + " | \"" +
         Chaine(kind.french).ToUtf8() + "\" | \"" +
         Chaine(kind.english).ToUtf8() + "\" |";
}

TEST(FindingCatalogue, EveryCodeIsDocumentedWithItsLevelAndTexts) {
  const std::string doc = ReadDoc();
  // Stops at once when the document could not be read, instead of failing again for each kind.
  ASSERT_FALSE(doc.empty());
  for (const FindingKind& kind : kFindingKinds) {
    EXPECT_NE(doc.find(DocumentedRow(kind)), std::string::npos)
        << DocumentedRow(kind) << " is not in docs/findings.md";
  }
}

class FindingLanguageTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion as well, so a language set by one test does not leak into the
  // next, which may count on the French default.
  void TearDown() override { EProcessDictionary::Remove("App.Language"); }
};

TEST_F(FindingLanguageTest, EnglishWhenTheProcessAsksFrenchOtherwise) {
  // English needs the language "en", whatever its case and surrounding blanks, alone or followed
  // by a region after "_" or "-". A mere prefix is not enough: "eng" stays French, as do an empty
  // and an unset language.
  struct Case {
    const char* language;  // null: not set
    bool english;
  } cases[] = {
      {nullptr, false}, {"", false},     {"fr", false},
      {"de", false},    {"eng", false},  {"en", true},
      {" EN ", true},   {"en_GB", true}, {"en-US", true},
  };
  const FindingKind& kind = orvsepa::validation::FindingOf("AMOUNT.TOO_LARGE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language == nullptr ? "(unset)" : c.language);
    if (c.language == nullptr)
      EProcessDictionary::Remove("App.Language");
    else
      EProcessDictionary::Set("App.Language", c.language);
    EBankingDataValidationMessageCollection messages;
    orvsepa::validation::Report(messages, "AMOUNT.TOO_LARGE", "Montant");
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_EQ(messages[0].Description(),
              Chaine(c.english ? kind.english : kind.french));
    EXPECT_EQ(messages[0].Code(), "AMOUNT.TOO_LARGE");
    EXPECT_EQ(messages[0].Context(), "Montant");
    EXPECT_EQ(messages[0].Level(), EBankingDataValidationMessage::LevelError);
  }
}

// The first finding is read after the language has become English and is still French: the text is
// settled when Report is called, not when Description() is. The argument 2 replaces the conversion
// in both texts.
TEST_F(FindingLanguageTest, VariablePartsFillBothLanguages) {
  EBankingDataValidationMessageCollection messages;
  orvsepa::validation::Report(messages, "REMITTANCE.UNKNOWN", "", 2);
  EProcessDictionary::Set("App.Language", "en");
  orvsepa::validation::Report(messages, "REMITTANCE.UNKNOWN", "", 2);
  ASSERT_EQ(messages.Size(), 2u);
  EXPECT_EQ(messages[0].Description(), "L'information 2 est inconnue");
  EXPECT_EQ(messages[1].Description(),
            "Remittance information 2 is of an unknown kind");
}

TEST_F(FindingLanguageTest, TheDocumentsOwnFindingsCarryTheirCode) {
  ECreditTransferData empty;
  EBankingDataValidationMessageCollection messages;
  empty.GetValidationMessages(messages, Chaine());
  ASSERT_GE(messages.Size(), 2u);
  EXPECT_EQ(messages[0].Code(), "DOC.MESSAGE_ID.MISSING");
  // The literal is split after \xE9 because a hex escape takes in all hex digits that follow, and
  // the "f" of the next piece is one.
  EXPECT_EQ(messages[0].Description(),
            "La r\xE9"
            "f\xE9rence du message est absente");
  EXPECT_EQ(messages[1].Code(), "DOC.CREATION_DATE.MISSING");
  EProcessDictionary::Set("App.Language", "en");
  EBankingDataValidationMessageCollection english;
  empty.GetValidationMessages(english, Chaine());
  // Equal sizes are asserted first because the loop uses one index for both collections. Apart
  // from the description, a finding must not depend on the language.
  ASSERT_EQ(english.Size(), messages.Size());
  EXPECT_EQ(english[0].Description(), "The message identification is missing");
  for (unsigned int i = 0; i < messages.Size(); ++i) {
    EXPECT_EQ(english[i].Code(), messages[i].Code());
    EXPECT_EQ(english[i].Context(), messages[i].Context());
    EXPECT_EQ(english[i].Level(), messages[i].Level());
  }
}

// Every finding the checks give a random document names a kind of the
// catalogue, at the level the catalogue gives it.
void ExpectCatalogueFindings(const EBankingDataValidationMessageCollection& m) {
  // ASSERT_NE leaves this helper alone, so the caller goes on with its next document; it also
  // keeps found->level from being read through a null pointer.
  for (unsigned int i = 0; i < m.Size(); ++i) {
    SCOPED_TRACE(m[i].Summary().ToUtf8());
    const FindingKind* found = nullptr;
    for (const FindingKind& kind : kFindingKinds) {
      if (m[i].Code() == Chaine(kind.code)) found = &kind;
    }
    ASSERT_NE(found, nullptr) << "code \"" << m[i].Code().c_str() << "\"";
    EXPECT_EQ(m[i].Level(), found->level);
  }
}

TEST(FindingCatalogue, TheModelChecksEmitOnlyCatalogueCodes) {
  // One generator serves the whole loop, which makes 300 rounds of two kinds, or 600 documents.
  orvsepa::test::RandomDocuments random(20);
  for (int i = 0; i < 300; ++i) {
    for (auto kind : {orvsepa::test::RandomDocuments::Kind::kCreditTransfer,
                      orvsepa::test::RandomDocuments::Kind::kDirectDebit}) {
      std::unique_ptr<EPaymentData> document = random.Document(kind);
      EBankingDataValidationMessageCollection messages;
      document->GetValidationMessages(messages, Chaine());
      ExpectCatalogueFindings(messages);
    }
  }
}

// The export checks of a serializer over random documents of its kind.
template <typename Serializer, typename Document>
void ExpectExportCatalogueFindings(
    const Serializer& serializer,
    std::unique_ptr<Document> (orvsepa::test::RandomDocuments::*make)()) {
  // The document type is deduced from the member function passed as make, so a serializer paired
  // with the wrong generator function does not compile unless CanExport accepts that type.
  orvsepa::test::RandomDocuments random(21);
  for (int i = 0; i < 300; ++i) {
    const std::unique_ptr<Document> document = (random.*make)();
    EBankingDataValidationMessageCollection messages;
    // Whether the export is allowed does not matter here, only which findings it leaves behind,
    // hence the discarded result.
    static_cast<void>(serializer.CanExport(
        *document, messages,
        EBankingDataValidationMessageCollection::QualityStrict));
    ExpectCatalogueFindings(messages);
  }
}

template <typename Serializer>
Serializer OfVersion(typename Serializer::MessageVersion version) {
  // Lets a serializer with its version already set be passed as a single argument expression.
  Serializer serializer;
  serializer.SetVersion(version);
  return serializer;
}

TEST(FindingCatalogue, TheSepaChecksEmitOnlyCatalogueCodes) {
  using CT = ECreditTransferSerializerSEPA;
  using DD = EDirectDebitSerializerSEPA;
  for (int version : {2009, 2019}) {
    SCOPED_TRACE(version);
    ExpectExportCatalogueFindings(
        OfVersion<CT>(static_cast<CT::MessageVersion>(version)),
        &orvsepa::test::RandomDocuments::CreditTransfer);
    ExpectExportCatalogueFindings(
        OfVersion<DD>(static_cast<DD::MessageVersion>(version)),
        &orvsepa::test::RandomDocuments::DirectDebit);
  }
}

TEST(FindingCatalogue, TheFixedWidthChecksEmitOnlyCatalogueCodes) {
  using orvsepa::test::RandomDocuments;
  ExpectExportCatalogueFindings(ECreditTransferSerializerCFONB(),
                                &RandomDocuments::CreditTransfer);
  ExpectExportCatalogueFindings(ECreditTransferSerializerCollectivites(),
                                &RandomDocuments::CreditTransfer);
  ExpectExportCatalogueFindings(ECreditTransferSerializerEFCI(),
                                &RandomDocuments::CreditTransfer);
  ExpectExportCatalogueFindings(EDirectDebitSerializerCFONB(),
                                &RandomDocuments::DirectDebit);
  ExpectExportCatalogueFindings(EDirectDebitSerializerCollectivites(),
                                &RandomDocuments::DirectDebit);
}

}  // namespace

TEST(EBankingDataValidationMessage, AFindingBuiltByAHostHasNoCode) {
  EBankingDataValidationMessageCollection messages;
  messages.AddError("Texte", "Emetteur");
  messages.AddMessage(EBankingDataValidationMessage(
      EBankingDataValidationMessage::LevelWarning, "Autre", "", "HOST.OWN"));
  ASSERT_EQ(messages.Size(), 2u);
  EXPECT_EQ(messages[0].Code(), "");
  EXPECT_EQ(messages[1].Code(), "HOST.OWN");
  // Together with the next line, which requires HasError(), this pins HasCriticalError() to false:
  // an ordinary error does not count as a critical one.
  EXPECT_FALSE(messages.HasError() && messages.HasCriticalError());
  EXPECT_TRUE(messages.HasError());
}
