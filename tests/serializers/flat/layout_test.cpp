// The record layouts checked against positions written out by hand, on the
// values whose placement matters most.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "serializers/flat/cfonb_format.h"
#include "serializers/flat/collectivites_format.h"
#include "serializers/flat/efci_format.h"

namespace {

namespace flat = orvsepa::flat;

// The characters at the 1-based positions first to last.
template <size_t N>
std::string_view At(const flat::Record<N>& record, size_t first, size_t last) {
  // Position 1 is index 0 and both ends are included, so 119 to 149 gives 31 characters. The
  // result views the record's own characters and must be read before the record changes or goes
  // away.
  return record.View().substr(first - 1, last - first + 1);
}

// Texts longer than their field and positions left unwritten are both part of the check, so a
// field one character too wide or misplaced shows up in a neighbouring space.
TEST(CfonbLayout, FieldsSitAtTheirPositions) {
  namespace cfonb = flat::cfonb;
  cfonb::CfonbRecord record;
  record.Put(cfonb::kRecordCode, cfonb::kDetailCode);
  record.PutNumber(cfonb::kOperationCode, 2);
  // The number is aligned to the right in a field of six, so "123" ends at position 18 with three
  // spaces before it.
  record.PutRight(cfonb::kIssuerNumber, "123");
  record.Put(cfonb::kBranchCode, "22222");
  record.Put(cfonb::kAccountNumber, "33333333333");
  record.Put(cfonb::kBankCode, "11111");
  record.PutNumber(cfonb::detail::kAmount, 123456);
  record.Put(cfonb::detail::kRemittance, std::string(30, 'R'));
  EXPECT_EQ(At(record, 1, 18),
            "0602        "
            "   123");
  // Branch at 87 to 91, account at 92 to 102, then the amount filled with zeros to 16 digits at
  // 103 to 118.
  EXPECT_EQ(At(record, 87, 118),
            "22222"
            "33333333333"
            "0000000000123456");
  // Thirty letters were put and 29 remain, at 119 to 147. The two spaces after them were never
  // written.
  EXPECT_EQ(At(record, 119, 149), std::string(29, 'R') + "  ");
  EXPECT_EQ(At(record, 150, 160), "11111      ");
}

// The name and the identifier are longer than their fields on purpose: 24 of the 30 letters stay,
// and "REMISE-01" keeps its first seven characters.
TEST(CfonbLayout, HeaderFieldsSitAtTheirPositions) {
  namespace header = flat::cfonb::header;
  flat::cfonb::CfonbRecord record;
  record.Put(header::kRequestedDate, "31123");
  record.Put(header::kInitiatingPartyName, std::string(30, 'N'));
  record.Put(header::kPaymentInformationId, "REMISE-01");
  record.Put(header::kMark, header::kMarkValue);
  // The five-character date occupies 26 to 30, and the seven positions before it stay blank.
  EXPECT_EQ(At(record, 19, 30), "       31123");
  EXPECT_EQ(At(record, 31, 54), std::string(24, 'N'));
  EXPECT_EQ(At(record, 55, 62), "REMISE- ");
  EXPECT_EQ(At(record, 80, 82), " E ");
}

// Fills the fields that describe the ordering side and those of the single operation in one
// record, so that an overlap between the two groups would overwrite a value checked below.
TEST(CollectivitesLayout, FieldsSitAtTheirPositions) {
  namespace col = flat::collectivites;
  col::CollectivitesRecord record;
  record.Put(col::kRecordCode, col::kDetailCode);
  record.PutNumber(col::kSequenceNumber, 2);
  record.Put(col::kCategory, col::kCategoryValue);
  record.Put(col::kDate, "311213");
  record.Put(col::kMark, col::kMarkValue);
  record.Put(col::kBankCode, "11111");
  record.Put(col::kBranchCode, "22222");
  record.Put(col::kAccountNumber, "33333333333");
  record.Put(col::kTreasuryAccount, "TP123456");
  const std::string name = "ABCDEFGHIJKLMNOPQRST";
  // The same 20 letters go into two fields. This one keeps 18 of them, up to R, while the ordering
  // name further on holds them all.
  record.Put(col::kName, name);
  record.Put(col::detail::kBankCode, "44444");
  record.Put(col::detail::kBranchCode, "55555");
  record.Put(col::detail::kAccountNumber, "66666666666");
  record.Put(col::detail::kName, "DUPONT");
  record.Put(col::detail::kAgentName, "BANQUE");
  record.Put(col::detail::kRemittance, std::string(33, 'R'));
  record.Put(col::detail::kOrderingName, name);
  record.Put(col::detail::kAmountCode, col::detail::kAmountCodeValue);
  record.PutNumber(col::detail::kAmount, 15000);
  // The code, a sequence number of six digits, the category "20", the six-digit date and the mark
  // follow each other without a gap up to position 17.
  EXPECT_EQ(At(record, 1, 21),
            "04000002203112"
            "13E    ");
  // The treasury account is cut to six characters, so "TP123456" ends as "TP1234" at position 48.
  EXPECT_EQ(At(record, 22, 48),
            "11111"
            "22222"
            "33333333333"
            "TP1234");
  EXPECT_EQ(At(record, 49, 77), "ABCDEFGHIJKLMNOPQR" + std::string(11, ' '));
  EXPECT_EQ(At(record, 78, 98),
            "44444"
            "55555"
            "66666666666");
  EXPECT_EQ(At(record, 99, 128), "DUPONT" + std::string(24, ' '));
  EXPECT_EQ(At(record, 129, 152), "BANQUE" + std::string(18, ' '));
  EXPECT_EQ(At(record, 153, 184), std::string(32, 'R'));
  // The ordering name starts at 185. The amount code is at 227 and 228, and the amount takes the
  // last 12 positions, 229 to 240.
  EXPECT_EQ(At(record, 185, 240), name + std::string(22, ' ') +
                                      "54"
                                      "000000015000");
}

// The total uses the same last 12 positions as a detail amount, but 227 and 228 stay blank because
// no amount code is put here.
TEST(CollectivitesLayout, TotalAmountEndsTheRecord) {
  flat::collectivites::CollectivitesRecord record;
  record.PutNumber(flat::collectivites::total::kAmount, 15010);
  EXPECT_EQ(At(record, 227, 240), "  000000015010");
}

// The account is written as one text and read back through a prefix and a suffix, with the letter
// supplied between them. The fifth character of the account is replaced, not moved, so
// "12345678901" comes back as "1234L678901" and the digit 5 is lost.
TEST(EfciLayout, HeaderAccountFormReadsBackAsWritten) {
  namespace efci = flat::efci;
  efci::EfciRecord record;
  record.Put(efci::kRecordCode, efci::kHeaderCode);
  record.PutNumber(efci::kSequenceNumber, 1);
  record.Put(efci::kDate, "090305");
  record.Put(efci::kMark, efci::kMarkValue);
  record.Put(efci::kBankCode, "30004");
  record.Put(efci::kBranchCode, "00001");
  record.Put(efci::header::kAccountNumber, efci::AccountForm("12345678901"));
  record.Put(efci::header::kInitiatingPartyName, "SOCIETE GENERALE");
  record.Put(efci::header::kBankMark, efci::header::kBankMarkValue);
  // The end of the bank code is stored apart from the full code: "30004" leaves "004" at 64 to 66.
  record.Put(efci::header::kBankCodeEnd, std::string_view("30004").substr(
                                             efci::header::kBankCodeEndOffset));
  EXPECT_EQ(At(record, 1, 42),
            "01000001  090305E0001"
            "30004"
            "00001"
            "1234L678901");
  // The name keeps its first 13 characters, at 43 to 55, and the bank mark begins at 61.
  EXPECT_EQ(At(record, 43, 67), "SOCIETE GENER     BDF004 ");
  EXPECT_EQ(std::string(record.GetTrimmed(efci::header::kAccountPrefix)) +
                efci::kAccountLetter +
                std::string(record.GetTrimmed(efci::header::kAccountSuffix)),
            "1234L678901");
  // One field spans the 50 characters from the mark to the end of the bank code, overlapping the
  // single fields put above, so they can be read as one block.
  EXPECT_EQ(record.Get(efci::header::kRepeated), At(record, 17, 66));
}

// The account of the ordering side appears twice in a detail, first as four characters and the
// letter, then whole after six zeros. Together they fill 32 to 53, just before the name.
TEST(EfciLayout, DetailFieldsSitAtTheirPositions) {
  namespace detail = flat::efci::detail;
  flat::efci::EfciRecord record;
  record.Put(flat::efci::kCategory, flat::efci::kCategoryValue);
  record.Put(detail::kAccountPrefix, "1234");
  record.Put(detail::kAccountLetter, detail::kAccountLetterValue);
  record.Put(detail::kAccountZeros, detail::kAccountZerosValue);
  record.Put(detail::kAccountNumber, "1234L678901");
  record.Put(detail::kInitiatingPartyName, "EMETTEUR");
  record.Put(detail::kCreditorBankCode, "44444");
  record.Put(detail::kCreditorBranchCode, "55555");
  record.Put(detail::kCreditorAccountNumber, "66666666666");
  record.Put(detail::kCreditorName, "DUPONT");
  record.Put(detail::kCreditorAgentName, "BANQUE");
  record.Put(detail::kRemittance, "FACTURE 12");
  record.Put(detail::kDebtorName, "MAIRIE");
  record.Put(detail::kAmountCode, detail::kAmountCodeValue);
  record.PutNumber(detail::kAmount, 42);
  EXPECT_EQ(At(record, 9, 10), "20");
  EXPECT_EQ(At(record, 32, 66), "1234L0000001234L678901EMETTEUR     ");
  EXPECT_EQ(At(record, 78, 98),
            "44444"
            "55555"
            "66666666666");
  // These four texts are checked at their first characters only, which fixes where each field
  // begins but not how wide it is.
  EXPECT_EQ(At(record, 99, 104), "DUPONT");
  EXPECT_EQ(At(record, 129, 134), "BANQUE");
  EXPECT_EQ(At(record, 153, 162), "FACTURE 12");
  EXPECT_EQ(At(record, 185, 190), "MAIRIE");
  EXPECT_EQ(At(record, 227, 240), "54000000000042");
}

}  // namespace
