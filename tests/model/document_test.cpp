/*
 * Exercises the abstract payment document, its blocks and their transactions through the concrete
 * kinds of fake_kinds.h. Faults are planted with setters, then a Validate helper turns the
 * findings into text lines, so one comparison covers level, wording, context path and order. Paths
 * grow from document to block to transaction, and several tests pin when a segment is a name, an
 * index or left out. Further tests cover the generated identification, counts and sums, and the
 * independence of copies, some with threads running or the source already destroyed.
 */
#include "orvsepa/model/document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/fake_kinds.h"
#include "orvsepa/model/payment_data.h"
#include "support/findings.h"

namespace {

using ::orvsepa::test::FakeBlock;
using ::orvsepa::test::FakeDocument;
using ::orvsepa::test::FakePaymentTypeInformation;
using ::orvsepa::test::FakeTransaction;
using ::orvsepa::test::Finding;
using ::orvsepa::test::FindingLines;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using CBlock = EPaymentData::CPaymentInformation;
using CTransaction = CBlock::CTransactionInformation;

constexpr auto kError = EBankingDataValidationMessage::LevelError;
// The messages are Latin-1 bytes. A hexadecimal escape swallows each hex digit after it, so the
// literal is split after \xE9 when the next letter is one of a to f; before r or t no split is
// needed.
constexpr char kNoMessageId[] =
    "La r\xE9"
    "f\xE9rence du message est absente";
constexpr char kNoCreation[] =
    "La date de cr\xE9"
    "ation du message n'est pas renseign\xE9"
    "e";
constexpr char kNoRequestedDate[] =
    "La date d'op\xE9ration souhait\xE9"
    "e doit \xEAtre renseign\xE9"
    "e";
constexpr char kEndToEndEmpty[] =
    "La r\xE9"
    "f\xE9rence bout-en-bout est vide";

std::vector<std::string> Validate(const FakeDocument& document) {
  EBankingDataValidationMessageCollection findings;
  document.GetValidationMessages(findings);
  return FindingLines(findings);
}

// Takes a document, a block or a lone transaction; the context becomes the root under which its
// findings are placed.
std::vector<std::string> Validate(const IBankingData& node,
                                  const Chaine& context) {
  EBankingDataValidationMessageCollection findings;
  node.GetValidationMessages(findings, context);
  return FindingLines(findings);
}

// A document whose header is complete, so that only the blocks report.
FakeDocument HeaderOnlyDocument() {
  // These are the two fields a fresh document is reported for. The fixed time also lets CopyIsDeep
  // compare an exact value.
  FakeDocument document;
  document.SetMessageIdentification("MSG-1");
  document.SetCreationDateTime(ETimeStamp::FromMilliseconds(1368000000000));
  return document;
}

// A block with one transaction whose end-to-end identification is empty: one
// finding per block, under the transaction's segment.
FakeBlock BlockWithFaultyTransaction(const Chaine& block_party,
                                     const Chaine& transaction_party) {
  FakeBlock block;
  block.SetPartyName(block_party);
  FakeTransaction transaction;
  // FakeTransaction starts with the identification E2E, so it must be emptied to produce the
  // finding.
  transaction.SetEndToEndIdentification("");
  transaction.SetPartyName(transaction_party);
  block.Add(transaction);
  return block;
}

// ElementsAre fixes number and order: the missing reference comes before the missing creation
// date, and having no block adds no finding.
TEST(EPaymentData, FreshDocumentReportsMissingHeaderInOrder) {
  const FakeDocument document;
  EXPECT_THAT(Validate(document),
              ElementsAre(Finding(kError, kNoMessageId, ""),
                          Finding(kError, kNoCreation, "")));
  EXPECT_FALSE(document.HasPayment());
  EXPECT_EQ(document.PaymentsCount(), 0u);
  EXPECT_EQ(document.TransactionCount(), 0u);
  EXPECT_EQ(document.ControlSum(), ECurrency());
}

TEST(EPaymentData, PrefixConstructorStampsIdentificationAndCreation) {
  const FakeDocument document(Chaine("ACME"));
  EXPECT_THAT(Validate(document), IsEmpty());
  ASSERT_TRUE(document.CreationDateTime().IsSet());
  // prefix, colon, yyyy-MM-ddThh:mm:ss.nnnZ, then "-N" only when another
  // identification of the process named the same millisecond
  const Chaine expected = "ACME:" + document.CreationDateTime().Format(
                                        "yyyy-MM-dd'T'hh:mm:ss.nnnzz", true);
  // ACME and the colon take indexes 0 to 4, the time the 24 after them. So T is at 5 + 10 = 15, Z
  // at 28, and a character at 29 must begin the sequence. The length is asserted first because the
  // lines below index into the text.
  const Chaine& id = document.MessageIdentification();
  ASSERT_GE(id.Length(), 5u + 24u);
  EXPECT_EQ(id.Left(5 + 24), expected);
  EXPECT_EQ(id[15], 'T');
  EXPECT_EQ(id[28], 'Z');
  if (id.Length() > 29u) {
    EXPECT_EQ(id[29], '-');
  }
}

// Documents made in a loop (one file per bank account) fall within one second
// and often one millisecond: each still gets its own identification.
TEST(EPaymentData, PrefixConstructorMakesUniqueIdentifications) {
  // The set drops duplicates, so its size reaches 2000 only if no identification was repeated.
  constexpr int kDocuments = 2000;
  std::set<std::string> identifications;
  for (int i = 0; i < kDocuments; ++i)
    identifications.insert(
        FakeDocument(Chaine("ACME")).MessageIdentification().ToUtf8());
  EXPECT_EQ(identifications.size(), static_cast<size_t>(kDocuments));
}

TEST(EPaymentData, PrefixConstructorIsUniqueAcrossThreads) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::vector<std::string>> made(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // Each thread appends only to its own slot of made, which was sized beforehand, so no lock is
    // needed. t is captured by value because the loop variable changes while threads run.
    threads.emplace_back([&made, t] {
      for (int i = 0; i < kPerThread; ++i)
        made[static_cast<size_t>(t)].push_back(
            FakeDocument(Chaine("P")).MessageIdentification().ToUtf8());
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::set<std::string> identifications;
  for (const auto& list : made)
    identifications.insert(list.begin(), list.end());
  EXPECT_EQ(identifications.size(), static_cast<size_t>(kThreads * kPerThread));
}

// The file's limit is 35 characters: a long prefix is cut, never the time.
TEST(EPaymentData, PrefixConstructorCutsTheIdentificationToThirtyFive) {
  // Colon and time need 25 characters, which leaves 10 for the prefix: 4 + 25 = 29 and 10 + 25 =
  // 35, while 11 and 40 would give 36 and 65 and are cut to 35. expected_length applies to an
  // identification without a sequence.
  const struct {
    const char* name;
    size_t prefix_length;
    size_t expected_length;
  } kCases[] = {
      {"short prefix kept whole", 4, 29},
      {"prefix that just fits", 10, 35},
      {"prefix one too long", 11, 35},
      {"forty characters", 40, 35},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string prefix(c.prefix_length, 'P');
    // Braces are needed: with parentheses the line would declare a function with a Chaine
    // parameter named prefix.
    const FakeDocument document{Chaine(prefix)};
    const Chaine& id = document.MessageIdentification();
    const Chaine time =
        document.CreationDateTime().Format("yyyy-MM-dd'T'hh:mm:ss.nnnzz", true);
    // The identification may carry a sequence after the time; the prefix
    // then gives way to it.
    const std::string text = id.ToUtf8();
    // The prefix is made of P only, so the first colon is the separator, although the time has
    // colons too. Its position is the length of the prefix that was kept.
    const size_t colon = text.find(':');
    ASSERT_NE(colon, std::string::npos);
    EXPECT_EQ(text.substr(0, colon), prefix.substr(0, colon));
    EXPECT_EQ(text.substr(colon + 1, 24), time.ToUtf8());
    if (text.size() == colon + 1 + 24) {
      EXPECT_EQ(id.Length(), c.expected_length);
    } else {
      // A sequence shortens a long prefix further: with -1 added, 8 + 1 + 24 + 2 = 35, so 11 or 40
      // characters are cut to 8. Those two cases must still fill the limit; the others need only
      // respect it.
      EXPECT_EQ(text[colon + 1 + 24], '-');
      EXPECT_LE(id.Length(), 35u);
      if (c.prefix_length > 10) {
        EXPECT_EQ(id.Length(), 35u);
      }
    }
  }
}

TEST(EPaymentData, InitiatingPartyReportsUnderEmetteur) {
  FakeDocument document = HeaderOnlyDocument();
  // One character over the limit of 70. The setter accepts it, and the fault appears on
  // validation.
  document.InitiatingParty().SetName(Chaine(std::string(71, 'A')));
  EXPECT_THAT(Validate(document),
              ElementsAre(Finding(
                  kError, "Le nom fait plus de 70 caract\xE8res", "Emetteur")));
}

// A single block adds no segment, even when named, so Dupont is absent from the first expected
// path. With two blocks, each gets its name or, without one, Paiement and its position counted
// from 1.
TEST(EPaymentData, BlockContexts) {
  struct Case {
    const char* name;
    std::vector<const char*> block_parties;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"one block, named",
       {"Dupont"},
       {Finding(kError, kEndToEndEmpty, "Transaction[1]")}},
      {"two unnamed blocks",
       {"", ""},
       {Finding(kError, kEndToEndEmpty, "Paiement[1]\\Transaction[1]"),
        Finding(kError, kEndToEndEmpty, "Paiement[2]\\Transaction[1]")}},
      {"two blocks, the second named",
       {"", "Durand"},
       {Finding(kError, kEndToEndEmpty, "Paiement[1]\\Transaction[1]"),
        Finding(kError, kEndToEndEmpty, "Durand\\Transaction[1]")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDocument document = HeaderOnlyDocument();
    for (const char* party : c.block_parties)
      document.Add(BlockWithFaultyTransaction(party, ""));
    EXPECT_EQ(Validate(document), c.expected);
  }
}

// The root goes in front of the usual path. In the first block the transaction's name replaces
// Transaction[1]; in the second the block's name replaces Paiement[2].
TEST(EPaymentData, ContextsJoinUnderTheGivenRoot) {
  FakeDocument document = HeaderOnlyDocument();
  document.Add(BlockWithFaultyTransaction("", "Martin"));
  document.Add(BlockWithFaultyTransaction("Durand", ""));
  EXPECT_THAT(
      Validate(document, "Export"),
      ElementsAre(
          Finding(kError, kEndToEndEmpty, "Export\\Paiement[1]\\Martin"),
          Finding(kError, kEndToEndEmpty, "Export\\Durand\\Transaction[1]")));
}

// The index is the position in the block, not a count of the unnamed ones: Martin stands second,
// so the next unnamed transaction is Transaction[3]. Unlike a lone block, a lone transaction keeps
// its segment, as BlockContexts shows.
TEST(CPaymentInformation, TransactionsAreAlwaysSegmentedByNameOrIndex) {
  FakeBlock block;
  FakeTransaction named;
  named.SetEndToEndIdentification("");
  named.SetPartyName("Martin");
  FakeTransaction unnamed;
  unnamed.SetEndToEndIdentification("");
  block.Add(unnamed);
  block.Add(named);
  block.Add(unnamed);
  EXPECT_THAT(
      Validate(block, "P"),
      ElementsAre(Finding(kError, kEndToEndEmpty, "P\\Transaction[1]"),
                  Finding(kError, kEndToEndEmpty, "P\\Martin"),
                  Finding(kError, kEndToEndEmpty, "P\\Transaction[3]")));
}

TEST(CPaymentInformation, BlockRulesInOrder) {
  FakeBlock block;
  EXPECT_THAT(Validate(block, Chaine()),
              IsEmpty());  // a new block has today's date

  // 35 characters pass and 36 fail. The passing block has no transaction, so emptiness is not a
  // finding here.
  block.SetPaymentInformationIdentification(Chaine(std::string(35, 'R')));
  EXPECT_THAT(Validate(block, Chaine()), IsEmpty());
  block.SetPaymentInformationIdentification(Chaine(std::string(36, 'R')));
  FakePaymentTypeInformation information;
  information.SetServiceLevel(FakePaymentTypeInformation::ServiceLevelPRPT);
  block.SetPaymentTypeInformation(&information);
  // A date of zeros counts as not given.
  block.SetRequestedDate(BDate(0, 0, 0));
  FakeTransaction transaction;
  transaction.SetEndToEndIdentification("");
  block.Add(transaction);
  // The block's rules run in the order reference, payment type, requested date, then the
  // transactions. Only the payment type and the transaction add a segment to the path.
  EXPECT_THAT(
      Validate(block, "P"),
      ElementsAre(Finding(kError,
                          "La r\xE9"
                          "f\xE9rence remise fait plus de 35 caract\xE8res",
                          "P"),
                  Finding(kError, "Le service doit \xEAtre SEPA",
                          "P\\Type transaction"),
                  Finding(kError, kNoRequestedDate, "P"),
                  Finding(kError, kEndToEndEmpty, "P\\Transaction[1]")));
}

TEST(CPaymentInformation, Defaults) {
  const FakeBlock block;
  EXPECT_EQ(block.RequestedDate(), BDate(1));
  EXPECT_EQ(block.PaymentMethod(), "");
  EXPECT_EQ(block.PaymentInformationIdentification(), "");
  EXPECT_EQ(block.ChargeBearer(), CBlock::ChargeBearerNone);
  EXPECT_EQ(block.PaymentTypeInformation(), nullptr);
  // With no payment type information held, the block answers ServiceLevelNone, so callers need no
  // null check first.
  EXPECT_EQ(block.ServiceLevel(),
            CBlock::CPaymentTypeInformation::ServiceLevelNone);
  EXPECT_FALSE(block.HasTransaction());
  EXPECT_EQ(block.ControlSum(), ECurrency());
}

// Unset reads as true, so BatchBooking alone can't tell it from an explicit true; HasBatchBooking
// can. Only the reset, not a set to true, brings back the unset state.
TEST(CPaymentInformation, BatchBookingIsATriState) {
  FakeBlock block;
  EXPECT_FALSE(block.HasBatchBooking());
  EXPECT_TRUE(block.BatchBooking());
  block.SetBatchBooking(false);
  EXPECT_TRUE(block.HasBatchBooking());
  EXPECT_FALSE(block.BatchBooking());
  block.SetBatchBooking(true);
  EXPECT_TRUE(block.BatchBooking());
  block.ResetBatchBooking();
  EXPECT_FALSE(block.HasBatchBooking());
}

// The block holds its own copy of the information. SetServiceLevel changes that copy, so the block
// reports SDVA while the caller's object stays at its initial SEPA.
TEST(CPaymentInformation, ServiceLevelGoesThroughThePaymentTypeInformation) {
  FakeBlock block;
  FakePaymentTypeInformation information;
  block.SetPaymentTypeInformation(&information);
  block.SetServiceLevel(FakePaymentTypeInformation::ServiceLevelSDVA);
  EXPECT_EQ(block.ServiceLevel(), FakePaymentTypeInformation::ServiceLevelSDVA);
  EXPECT_EQ(information.ServiceLevel(),
            FakePaymentTypeInformation::ServiceLevelSEPA);
  block.SetPaymentTypeInformation(nullptr);
  EXPECT_EQ(block.PaymentTypeInformation(), nullptr);
}

// The two length faults are one over the limit: 5 characters for 4, and 141 for 140. A single
// regulatory reporting has no index, but its detail and the remittance information are numbered
// even when alone.
TEST(CTransactionInformation, RuleOrderAndSegments) {
  FakeTransaction transaction;
  transaction.SetEndToEndIdentification("");
  transaction.SetPurpose("CASHX");
  transaction.AddRegulatoryReportingCode("");
  transaction.SetUnstructuredRemittanceInformation(
      Chaine(std::string(141, 'm')));
  EXPECT_THAT(
      Validate(transaction, "T"),
      ElementsAre(
          Finding(kError, kEndToEndEmpty, "T"),
          Finding(kError, "Le code fait plus de 4 caract\xE8res",
                  "T\\Nature du paiement"),
          Finding(kError, "Le code est vide",
                  "T\\Balance des paiements\\Detail[1]"),
          Finding(kError, "Le motif de paiement fait plus de 140 caract\xE8res",
                  "T\\Information[1]")));
}

// Each call adds a reporting with its own detail, not a second detail to the first. The finding on
// their number comes first, under the transaction itself, and both reportings are still checked,
// now with an index.
TEST(CTransactionInformation, TwoRegulatoryReportingsAreIndexed) {
  FakeTransaction transaction;
  transaction.AddRegulatoryReportingCode("");
  transaction.AddRegulatoryReportingCode("");
  EXPECT_THAT(Validate(transaction, "T"),
              ElementsAre(Finding(kError,
                                  "Une seule occurrence de d\xE9"
                                  "claration \xE0 la Balance des Paiements "
                                  "est autoris\xE9"
                                  "e",
                                  "T"),
                          Finding(kError, "Le code est vide",
                                  "T\\Balance des paiements[1]\\Detail[1]"),
                          Finding(kError, "Le code est vide",
                                  "T\\Balance des paiements[2]\\Detail[1]")));
}

TEST(CTransactionInformation, AccessorsAndShortcuts) {
  FakeTransaction transaction;
  // The accessor returns the transaction's own object, not a copy: it shows what the shortcut set,
  // and a write through it stays.
  transaction.SetEndToEndIdentification("E2E-1");
  EXPECT_EQ(transaction.PaymentIdentification().EndToEndIdentification(),
            "E2E-1");
  transaction.PaymentIdentification().SetInstructionIdentification("I-1");
  EXPECT_EQ(transaction.PaymentIdentification().InstructionIdentification(),
            "I-1");

  transaction.SetPurpose("");
  ASSERT_NE(transaction.Purpose(),
            nullptr);  // an empty code still makes a purpose
  EXPECT_THAT(Validate(transaction, "T"),
              ElementsAre(Finding(kError, "Le code n'est pas renseign\xE9",
                                  "T\\Nature du paiement")));

  // The second call replaces the first text, hence a count of one.
  transaction.SetUnstructuredRemittanceInformation("first");
  transaction.SetUnstructuredRemittanceInformation("second");
  ASSERT_NE(transaction.RemittanceInformation(), nullptr);
  ASSERT_EQ(transaction.RemittanceInformation()->InformationCount(), 1u);

  transaction.AddRegulatoryReportingCode("ABC");
  ASSERT_TRUE(transaction.HasRegulatoryReporting());
  EXPECT_EQ(transaction.RegulatoryReportingCount(), 1u);
  EXPECT_EQ(transaction.RegulatoryReporting(0).Details(0).Code(), "ABC");
}

TEST(EPaymentData, CountsAndControlSums) {
  FakeDocument document;
  FakeBlock two;
  FakeTransaction transaction;
  transaction.SetAmount(ECurrency(10.25));
  two.Add(transaction);
  two.Add(transaction);
  FakeBlock three;
  // Add stores a copy, so the first block keeps its amounts. The sums are 2 x 10.25 = 20.5 and 3 x
  // 1 = 3, or 23.5 over 5 transactions; the empty third block counts as a payment and adds zero.
  transaction.SetAmount(ECurrency(1));
  for (int i = 0; i < 3; ++i) three.Add(transaction);
  document.Add(two);
  document.Add(three);
  document.Add(FakeBlock());
  EXPECT_EQ(document.PaymentsCount(), 3u);
  EXPECT_EQ(document.TransactionCount(), 5u);
  EXPECT_EQ(two.ControlSum(), ECurrency(20.5));
  EXPECT_EQ(document.ControlSum(), ECurrency(23.5));
}

TEST(EPaymentData, ClearingRemovesBlocksAndTransactionsOnly) {
  FakeDocument document = HeaderOnlyDocument();
  FakeBlock block;
  block.SetPaymentInformationIdentification("B1");
  FakeTransaction transaction;
  transaction.SetAmount(ECurrency(7));
  block.Add(transaction);
  block.Add(transaction);
  document.Add(block);

  // A block taken out, changed and put back in place of the old ones.
  FakeBlock changed(*static_cast<const FakeBlock*>(document.Payment(0)));
  // The sum falls from 7 + 7 = 14 to 0, while the block's identification stays.
  changed.ClearTransactions();
  EXPECT_FALSE(changed.HasTransaction());
  EXPECT_EQ(changed.ControlSum(), ECurrency(0));
  EXPECT_EQ(changed.PaymentInformationIdentification(), "B1");
  changed.Add(transaction);
  // changed owns its contents, so it outlives the block it was copied from. Without this call the
  // document would hold both blocks and count 2 + 1 = 3 transactions.
  document.ClearPayments();
  EXPECT_FALSE(document.HasPayment());
  EXPECT_EQ(document.ControlSum(), ECurrency(0));
  document.Add(changed);
  EXPECT_EQ(document.TransactionCount(), 1u);
  EXPECT_EQ(document.MessageIdentification(), "MSG-1");
}

TEST(CPaymentInformation, CopiesKeepTheirOwnTransactionsWhateverTheOthersDo) {
  FakeTransaction transaction;
  transaction.SetAmount(ECurrency(1));
  auto original = std::make_unique<FakeBlock>();
  original->Add(transaction);
  FakeBlock copy(*original);
  FakeBlock cleared(*original);

  transaction.SetAmount(ECurrency(10));
  original->Add(transaction);
  transaction.SetAmount(ECurrency(100));
  copy.Add(transaction);
  copy.Add(transaction);
  cleared.ClearTransactions();
  cleared.Add(transaction);
  // Now original holds 1 and 10, copy holds 1, 100 and 100, and cleared holds 100. The amounts
  // differ by powers of ten, so an addition leaking from one block to another would show in a sum.
  FakeBlock copy_of_copy(copy);
  original.reset();

  EXPECT_EQ(copy.TransactionCount(), 3u);
  EXPECT_EQ(copy.ControlSum(), ECurrency(201));
  EXPECT_EQ(copy_of_copy.ControlSum(), ECurrency(201));
  EXPECT_EQ(cleared.TransactionCount(), 1u);
  EXPECT_EQ(cleared.ControlSum(), ECurrency(100));
  copy.ClearTransactions();
  EXPECT_EQ(copy_of_copy.TransactionCount(), 3u);
  // This transaction was first added to original, which is destroyed by now, and then came through
  // copy, which has been cleared.
  EXPECT_EQ(copy_of_copy.Transaction(0)->ControlSum(), ECurrency(1));
}

TEST(CPaymentInformation, CopiesOnOtherThreadsAddToTheirOwnTransactions) {
  FakeBlock shared;
  FakeTransaction transaction;
  transaction.SetAmount(ECurrency(1));
  // Every copy shares this remittance information with the others.
  transaction.SetUnstructuredRemittanceInformation("FACTURE");
  for (int i = 0; i < 100; ++i) shared.Add(transaction);
  // The vector is complete before a thread refers to an element, so no reallocation moves a block
  // in use. Each thread changes only its own block and only reads the common transaction.
  std::vector<FakeBlock> copies(4, shared);
  std::vector<std::thread> threads;
  for (FakeBlock& copy : copies) {
    threads.emplace_back([&copy, &transaction] {
      for (int i = 0; i < 50; ++i) {
        // again lives while copy is added to and is dropped each turn, so copying, adding and
        // destroying overlap with the other threads.
        FakeBlock again(copy);
        copy.Add(transaction);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const FakeBlock& copy : copies) {
    // 100 transactions copied from shared plus 50 added by the thread, at 1 each.
    EXPECT_EQ(copy.ControlSum(), ECurrency(150));
  }
  EXPECT_EQ(shared.ControlSum(), ECurrency(100));
}

TEST(EPaymentData, StoresCopiesOfEverythingItIsGiven) {
  FakeDocument document = HeaderOnlyDocument();
  FakeBlock block;
  block.SetPaymentInformationIdentification("B1");
  FakeTransaction transaction;
  transaction.SetEndToEndIdentification("T1");
  CTransaction::CPurpose purpose("CASH");
  // Passed by address, like the remittance and the payment type: if only the pointer were kept,
  // the later changes would show in the document.
  transaction.SetPurpose(&purpose);
  CTransaction::CRemittanceInformation remittance;
  remittance.AddUnstructuredData("R1");
  transaction.SetRemittanceInformation(&remittance);
  FakePaymentTypeInformation information;
  information.SetCategoryPurpose("SUPP");
  block.SetPaymentTypeInformation(&information);
  block.Add(transaction);
  document.Add(block);

  // The caller changes its own objects afterwards.
  purpose.SetCode("XXXX");
  remittance.AddUnstructuredData("R2");
  information.SetCategoryPurpose("XXXX");
  transaction.SetEndToEndIdentification("changed");
  block.SetPaymentInformationIdentification("changed");
  block.Add(transaction);

  const CBlock& held = *document.Payment(0);
  EXPECT_EQ(held.PaymentInformationIdentification(), "B1");
  EXPECT_EQ(held.PaymentTypeInformation()->CategoryPurpose(), "SUPP");
  ASSERT_EQ(held.TransactionCount(), 1u);
  // FakeBlock makes Transaction public. The cast holds because a FakeBlock was added and its Clone
  // keeps the kind.
  const CTransaction& held_transaction =
      *static_cast<const FakeBlock&>(held).Transaction(0);
  EXPECT_EQ(held_transaction.EndToEndIdentification(), "T1");
  EXPECT_EQ(held_transaction.Purpose()->Code(), "CASH");
  EXPECT_EQ(held_transaction.RemittanceInformation()->InformationCount(), 1u);
}

TEST(EPaymentData, CopyIsDeep) {
  auto original = std::make_unique<FakeDocument>(HeaderOnlyDocument());
  original->InitiatingParty().SetName("ACME");
  original->InitiatingParty().SetSiret("111");
  FakeBlock block;
  FakeTransaction transaction;
  transaction.SetPurpose("CASH");
  transaction.SetUnstructuredRemittanceInformation("R1");
  transaction.AddRegulatoryReportingCode("C1");
  block.Add(transaction);
  original->Add(block);

  FakeDocument copy(*original);
  // original is read back after these changes: shared state would show 222 or MSG-2 there.
  copy.InitiatingParty().SetSiret("222");
  copy.SetMessageIdentification("MSG-2");
  EXPECT_EQ(original->InitiatingParty().Siret(), "111");
  EXPECT_EQ(original->MessageIdentification(), "MSG-1");
  EXPECT_NE(copy.Payment(0), original->Payment(0));

  original.reset();  // the copy owns nothing of the original
  EXPECT_EQ(copy.InitiatingParty().Name(), "ACME");
  EXPECT_EQ(copy.InitiatingParty().Siret(), "222");
  const CTransaction& held =
      *static_cast<const FakeBlock*>(copy.Payment(0))->Transaction(0);
  EXPECT_EQ(held.Purpose()->Code(), "CASH");
  EXPECT_EQ(held.RegulatoryReporting(0).Details(0).Code(), "C1");
  EXPECT_EQ(held.RemittanceInformation()->InformationCount(), 1u);
  EXPECT_EQ(copy.CreationDateTime().Milliseconds(), 1368000000000);
}

// Copies share a remittance information until one of them replaces it.
TEST(CTransactionInformation,
     ACopyKeepsItsRemittanceWhenTheOriginalReplacesIt) {
  FakeTransaction transaction;
  transaction.SetUnstructuredRemittanceInformation("FACTURE 1");
  FakeTransaction copy(transaction);
  // Both transactions refer to one remittance object, so the setter must put a new one in place;
  // writing into the shared one would change the copy's text too.
  transaction.SetUnstructuredRemittanceInformation("FACTURE 2");
  using CUnstructured =
      CTransaction::CRemittanceInformation::CUnstructuredInformation;
  // Information returns a base type without the text. dynamic_cast gives null for another kind,
  // and the assertions stop the test before such a pointer is used.
  const auto* kept = dynamic_cast<const CUnstructured*>(
      copy.RemittanceInformation()->Information(0));
  const auto* replaced = dynamic_cast<const CUnstructured*>(
      transaction.RemittanceInformation()->Information(0));
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(kept->Data(), "FACTURE 1");
  EXPECT_EQ(replaced->Data(), "FACTURE 2");
}

TEST(CTransactionInformation, NullSettersClear) {
  FakeTransaction transaction;
  transaction.SetPurpose("CASH");
  transaction.SetUnstructuredRemittanceInformation("R");
  FakeTransaction copy(transaction);
  // nullptr selects the pointer overload, not the text one, which would make an empty purpose.
  // Only this transaction lets go of its objects; the copy keeps its own.
  transaction.SetPurpose(nullptr);
  transaction.SetRemittanceInformation(nullptr);
  EXPECT_EQ(transaction.Purpose(), nullptr);
  EXPECT_EQ(transaction.RemittanceInformation(), nullptr);
  ASSERT_NE(copy.Purpose(), nullptr);
  EXPECT_EQ(copy.Purpose()->Code(), "CASH");
  EXPECT_NE(copy.RemittanceInformation(), nullptr);
}

}  // namespace
