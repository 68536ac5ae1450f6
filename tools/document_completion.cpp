/*
 * Turns the header options of the command line into typed values, then applies them to a copy of a
 * document and fills in the identifications and creation time still missing. CompleteDocumentOf()
 * holds the logic for both kinds of document, with CompleteBlock() rebuilding each block, and the
 * two CompleteDocument() overloads only choose the type and the word used in the notes. Order
 * matters: given options come first, then the message identification, and the blocks last, since
 * their identifications derive from the message's. The document passed in is left unchanged.
 */
#include "document_completion.h"

#include "commands.h"
#include "input_file.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/variant.h"

namespace orvsepa::tool {
namespace {

// The standard's end-to-end identification of a transfer without reference.
constexpr char kNotProvided[] = "NOTPROVIDED";
// The identifications a file holds are 35 characters at most.
constexpr size_t kIdentificationLength = 35;

// The value of a text option in Windows-1252; false after a usage error.
bool TextOption(const Console& console, const Arguments& arguments,
                const char* name, std::optional<Chaine>& out) {
  // An absent option is a success that leaves out empty, so callers can tell "not given" from any
  // value.
  std::optional<std::string> value = arguments.Value(name);
  if (!value) return true;
  out = Chaine::FromUtf8(*value);
  // Converting back and comparing detects characters lost on the way: "Société" survives the round
  // trip, while "Łódź" does not, as Windows-1252 has no Ł or ź.
  if (out->ToUtf8() != *value) {
    UsageError(console, std::string(name) + " '" + *value +
                            "' holds characters outside Windows-1252");
    return false;
  }
  return true;
}

// The identification of block index of count blocks made from the message's:
// the message's for a single block, else followed by "-n", the message's cut
// so that the whole stays within 35 characters.
Chaine BlockIdentification(const Chaine& message, unsigned int index,
                           unsigned int count) {
  if (count == 1) return message;
  // The number is the block's position in the document, counted from 1, not a count of the blocks
  // lacking an identification: when only the third of three blocks lacks one, it gets "-3".
  const Chaine suffix = Chaine::Format("-%u", index + 1);
  // The suffix is kept whole and the message gives way, so blocks stay distinct. For index 11 the
  // suffix "-12" takes 3 characters and a message of 35 is cut to its first 32, which makes 35
  // again.
  return message.Left(static_cast<long>(kIdentificationLength) -
                      static_cast<long>(suffix.Length())) +
         suffix;
}

// What CompleteDocument made up, to be noted once per kind.
struct MadeUp {
  bool block_identification = false;
  bool end_to_end = false;
};

// Works on a copy of read and records in made_up what it had to invent. The flags are only ever
// raised, so one MadeUp passed through all blocks sums them up.
template <typename Block>
Block CompleteBlock(const Block& read, const Chaine& message,
                    unsigned int index, unsigned int count,
                    const HeaderOptions& options, MadeUp& made_up) {
  Block block(read);
  // The issuer given replaces the one read, whereas the identifications below are filled in only
  // when empty.
  if (options.issuer) block.SetEmetteurCFONB(*options.issuer);
  if (block.PaymentInformationIdentification().IsEmpty()) {
    block.SetPaymentInformationIdentification(
        BlockIdentification(message, index, count));
    made_up.block_identification = true;
  }
  // The transactions are put back one by one from read, in their order, because each may need a
  // change. read therefore has to be an object other than block.
  block.ClearTransactions();
  for (unsigned int i = 0; i < read.TransactionCount(); ++i) {
    // auto makes a copy here, so setting the identification leaves the transaction in read as it
    // was.
    auto transfer(read.Transaction(i));
    if (transfer.EndToEndIdentification().IsEmpty()) {
      transfer.SetEndToEndIdentification(kNotProvided);
      made_up.end_to_end = true;
    }
    block.Add(transfer);
  }
  return block;
}

}  // namespace

// The tests stop at the first option that cannot be used, so a single usage error is reported per
// run. Options not given stay empty in the result.
std::optional<HeaderOptions> ParseHeaderOptions(const Console& console,
                                                const Arguments& arguments) {
  HeaderOptions options;
  if (!TextOption(console, arguments, "--message-id", options.message_id) ||
      !TextOption(console, arguments, "--issuer", options.issuer) ||
      !TextOption(console, arguments, "--initiating-party",
                  options.initiating_party)) {
    return std::nullopt;
  }
  if (std::optional<std::string> created = arguments.Value("--created")) {
    const EVariant text(Chaine::FromUtf8(*created));
    // The text is tested before AsTimeStamp() converts it, so that a malformed time becomes a
    // usage error.
    if (!text.IsTimeStamp()) {
      UsageError(console, "--created '" + *created +
                              "' is not an ISO 8601 time "
                              "(2024-06-03T09:30:00Z, 2024-06-03)");
      return std::nullopt;
    }
    options.created = text.AsTimeStamp();
  }
  return options;
}

namespace {

// CompleteDocument() for either kind of document; transactions names its
// transactions in the notes.
template <typename Data>
std::unique_ptr<Data> CompleteDocumentOf(const Console& console,
                                         const std::string& path,
                                         const Data& document,
                                         const HeaderOptions& options,
                                         const char* transactions) {
  auto completed = std::make_unique<Data>(document);
  // The options are applied before the tests for missing values, so a value given on the command
  // line is neither replaced nor noted as made up.
  if (options.initiating_party)
    completed->InitiatingParty().SetName(*options.initiating_party);
  if (options.message_id)
    completed->SetMessageIdentification(*options.message_id);
  if (options.created) completed->SetCreationDateTime(*options.created);

  if (completed->MessageIdentification().IsEmpty()) {
    // A new document makes a unique identification from its creation time.
    const Data stamped("ORVSEPA");
    completed->SetMessageIdentification(stamped.MessageIdentification());
    std::string note = "note: " + path + " has no message identification";
    // When both are missing, identification and time come from the same stamped document and so
    // agree with each other. A creation time already present is kept, and only the identification
    // is taken.
    if (!completed->CreationDateTime().IsSet()) {
      completed->SetCreationDateTime(stamped.CreationDateTime());
      note +=
          " nor creation time: " + stamped.MessageIdentification().ToUtf8() +
          ", created now, is used (--message-id and --created give them)";
    } else {
      note += ": " + stamped.MessageIdentification().ToUtf8() +
              " is used (--message-id gives one)";
    }
    console.Error(note);
  }
  // Still unset only when the document had an identification but no time, since the branch above
  // settles the time as well.
  if (!completed->CreationDateTime().IsSet()) {
    completed->SetCreationDateTime(ETimeStamp::Now());
    console.Error("note: " + path +
                  " has no creation time: now is used (--created gives one)");
  }

  MadeUp made_up;
  // Count and blocks are taken from document, because ClearPayments() empties the copy. The loop
  // needs the final message identification, from which CompleteBlock() derives those of the
  // blocks.
  const unsigned int count = document.PaymentsCount();
  completed->ClearPayments();
  for (unsigned int i = 0; i < count; ++i) {
    completed->Add(CompleteBlock(document.Payment(i),
                                 completed->MessageIdentification(), i, count,
                                 options, made_up));
  }
  // The notes wait until all blocks are done, so a file with a thousand transfers lacking a
  // reference gives one line, not a thousand.
  if (made_up.block_identification) {
    console.Error("note: " + path +
                  " has a block without identification: the message "
                  "identification is used");
  }
  if (made_up.end_to_end) {
    console.Error("note: " + path + " has " + transactions +
                  " without end-to-end identification: " + kNotProvided +
                  " is used");
  }
  return completed;
}

}  // namespace

std::unique_ptr<ECreditTransferData> CompleteDocument(
    const Console& console, const std::string& path,
    const ECreditTransferData& document, const HeaderOptions& options) {
  return CompleteDocumentOf(console, path, document, options, "transfers");
}

std::unique_ptr<EDirectDebitData> CompleteDocument(
    const Console& console, const std::string& path,
    const EDirectDebitData& document, const HeaderOptions& options) {
  return CompleteDocumentOf(console, path, document, options, "debits");
}

}  // namespace orvsepa::tool
