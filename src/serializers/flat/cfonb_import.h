// What the CFONB imports of both kinds share: a block made for each remise
// as its header is read, its transactions added as its operations are read,
// and the document changed only once the whole file has been read.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_IMPORT_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_IMPORT_H_

#include <deque>
#include <memory>
#include <utility>

#include "model/transaction_handover.h"
#include "orvsepa/foundation/chaine.h"
#include "serializers/flat/cfonb_reader.h"

class EInetIStream;

namespace orvsepa::flat::cfonb {

// Document: the kind of document read; Block its payment block; Transaction
// the kind of transaction of the block.
template <class Document, class Block, class Transaction>
class RemiseCollector final : public RemiseBuilder {
 public:
  using MakeBlock = Block (*)(const Remise&);
  // Fills the fields the file gives into a new transaction, the account
  // taken from the operation.
  using FillTransaction = void (*)(Transaction&, Operation&);

  RemiseCollector(MakeBlock make_block, FillTransaction fill)
      : make_block_(make_block), fill_(fill) {}

  // Reads the whole file of that kind and adds its blocks to data, one per
  // remise, the initiating party named after the first; data is left as it
  // was when the file is refused, with the reason in failure.
  bool Read(EInetIStream& stream, Kind kind, Document& data, Chaine& failure) {
    if (!ReadFile(stream, kind, *this, failure)) return false;
    data.InitiatingParty().SetName(initiating_party_name_);
    for (const Block& block : blocks_) data.Add(block);
    return true;
  }

  void StartRemise(const Remise& remise) override {
    if (blocks_.empty()) initiating_party_name_ = remise.initiating_party_name;
    blocks_.push_back(make_block_(remise));
  }
  void AddOperation(Operation& operation) override {
    // Built for the block and handed to it: no copy of it is made.
    auto transaction = std::make_unique<Transaction>();
    fill_(*transaction, operation);
    orvsepa::model::TransactionHandover::Give(blocks_.back(),
                                              std::move(transaction));
  }

 private:
  MakeBlock make_block_;
  FillTransaction fill_;
  std::deque<Block> blocks_;
  Chaine initiating_party_name_;
};

}  // namespace orvsepa::flat::cfonb

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_IMPORT_H_
