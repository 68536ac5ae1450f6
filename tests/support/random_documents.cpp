/*
 * Builds random payment documents out of one stream of random numbers. Each document first draws
 * how odd it will be, then fills its header, its blocks and their transactions from the top down,
 * and the small value makers ask Odd() whether to return a plausible value or a strange one. The
 * generator and the odd share are the only state, so a draw added, dropped or moved shifts the
 * values that follow it for the same seed. Optional parts are built as locals or temporaries and
 * handed to the model by pointer.
 */
#include "support/random_documents.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/model/payment_data.h"

namespace orvsepa::test {
namespace {

using EBlock = EPaymentData::CPaymentInformation;
using ETransaction = EBlock::CTransactionInformation;
using EOther = EPaymentData::CIdentification::COtherIdentification;
using ECtBlock = ECreditTransferData::CPaymentInformation;
using ECtTransfer = ECtBlock::CCreditTransferTransactionInformation;
using EDdBlock = EDirectDebitData::CPaymentInformation;
using EDdDebit = EDdBlock::CDirectDebitTransactionInformation;
using EDdTransaction = EDdDebit::CDirectDebitTransaction;
using EMandate = EDdTransaction::CMandateRelatedInformation;
using EAmendment = EMandate::CAmendmentInformationDetails;

// Kinds that a host may derive and the library does not know.
class HostIdentification : public EPaymentData::CIdentification {
 public:
  // Copies the whole object under its own type, so a copy made through the base pointer is still a
  // kind the library does not know.
  CIdentification* Clone() const override {
    return new HostIdentification(*this);
  }
};

// An amount that is neither checked nor read from a currency field: it reports no findings and
// gives the same control sum for each instance.
class HostAmount : public ETransaction::CAmountValue {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection&,
                             const Chaine&) const override {}
  CAmountValue* Clone() const override { return new HostAmount(*this); }
  ECurrency ControlSum() const override { return ECurrency(12); }
};

// A remittance entry that reports no findings of its own, so a finding about it can come only from
// the code that holds it.
class HostInformation
    : public ETransaction::CRemittanceInformation::CInformation {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection&,
                             const Chaine&) const override {}
  CInformation* Clone() const override { return new HostInformation(*this); }
};

class HostSchemeName : public EOther::CSchemeName {
 public:
  HostSchemeName() : CSchemeName("HOST") {}
  CSchemeName* Clone() const override { return new HostSchemeName(*this); }
};

// The entries decay to const char*, so literals of different lengths fit one array and its size
// follows the list. Iban() draws by size(), so an entry can be added without touching it, though
// the draw then spreads differently.
constexpr std::array kValidIbans = {
    "FR7630006000011234567890189",
    "DE89370400440532013000",
    "BE68539007547034",
    "ES9121000418450200051332",
    "IT60X0542811101000000123456",
    "FR1420041010050500013M02606",
    "GB29NWBK60161331926819",
    "NL91ABNA0417164300",
};
// Near misses rather than noise: the second entry is the first valid IBAN with its last digit
// changed, so its check digits no longer match. The fourth is the German one under another country
// code, and the last is the first valid one written in groups.
constexpr std::array kOddIbans = {
    "",
    "FR7630006000011234567890180",
    "DE00",
    "XX89370400440532013000",
    "FR76 3000 6000 0112 3456 7890 189",
};
// Both usual lengths are present, 8 and 11 characters.
constexpr std::array kValidBics = {
    "AGRIFRPP",    "COBADEFF", "BNPAFRPPXXX",
    "DEUTDEFF500", "GEBABEBB", "CRLYFRPP",
};
// Each breaks the form in its own way: 7 characters, small letters, digits in the first four
// places, 9 characters, a space inside, and 13 characters.
constexpr std::array kOddBics = {
    "AGRIFRP",   "agrifrpp",  "1234FRPP",
    "AGRIFRPPX", "AGRI FRPP", "AGRIFRPP12345",
};

// Characters by class: plain (the bulk), SEPA punctuation, letters the
// conversion transliterates, signs it substitutes, characters it removes,
// and XML's own signs.
constexpr const char kPlain[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ";
constexpr const char kPunctuation[] = "/-?:().,'+";
// One byte stands for one character here, so pick can index the set by position. A hex escape
// takes in every hex digit that follows it, so a plain digit or a letter from A to F must not be
// written straight after one.
constexpr const char kAccented[] =
    "\xE9\xE8\xEA\xE0\xE7\xF4\xFC\xC9\xC0\xD6\xF1\xC6";
constexpr const char kSubstituted[] = "\t\\\"&|[]{}";
constexpr const char kRemoved[] =
    "@#*!_=;$%~^`\x01\x1F\x7F\x80\x81\x8C\x8D\x9C\x9D\xDF\xA0";
constexpr const char kXml[] = "<>&\"'";

}  // namespace

RandomDocuments::RandomDocuments(uint64_t seed) : random_(seed) {}

// Between draws from 1 to 100, so 0 is never true and 100 always is; 3 is true for the draws 1, 2
// and 3.
bool RandomDocuments::Chance(int percent) { return Between(1, 100) <= percent; }

// Before the first document the share is 0 and this is always false. Afterwards it keeps the last
// document's share, so pieces drawn on their own follow that document.
bool RandomDocuments::Odd() { return Chance(odd_percent_); }

// The share applies to each question, so it adds up over a document: at 1 percent, fifty questions
// all come out plausible about 60 times in 100, at 6 percent only about 5 times in 100. It must
// run before the first Odd() of a document, or the previous share applies.
void RandomDocuments::StartDocument() {
  odd_percent_ = Chance(30) ? 0 : Between(1, 6);
}

// low must not be above high, which the distribution requires. The distribution is made anew for
// each call, so only random_ carries state from one draw to the next.
int RandomDocuments::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

char RandomDocuments::Character() {
  // size is the sizeof of the array and counts the closing zero, hence the minus 2 for the last
  // index: kXml has 5 characters and a sizeof of 6, so the index runs from 0 to 4. It is passed in
  // because set is a mere pointer here.
  const auto pick = [this](const char* set, size_t size) {
    return set[static_cast<size_t>(Between(0, static_cast<int>(size) - 2))];
  };
  // The bounds add up: 85 plain, 5 punctuation, 5 accented, 2 substituted, 2 removed and 1 XML
  // sign in 100.
  const int draw = Between(1, 100);
  if (draw <= 85) return pick(kPlain, sizeof kPlain);
  if (draw <= 90) return pick(kPunctuation, sizeof kPunctuation);
  if (draw <= 95) return pick(kAccented, sizeof kAccented);
  if (draw <= 97) return pick(kSubstituted, sizeof kSubstituted);
  if (draw <= 99) return pick(kRemoved, sizeof kRemoved);
  return pick(kXml, sizeof kXml);
}

// Without accented, the last 8 draws in 100 all give punctuation; with it they split into 4
// punctuation and 4 accented. The substituted, removed and XML sets are not used.
char RandomDocuments::PlausibleCharacter(bool accented) {
  const auto pick = [this](const char* set, size_t size) {
    return set[static_cast<size_t>(Between(0, static_cast<int>(size) - 2))];
  };
  const int draw = Between(1, 100);
  if (draw <= 92) return pick(kPlain, sizeof kPlain);
  if (draw <= 96 || !accented) return pick(kPunctuation, sizeof kPunctuation);
  return pick(kAccented, sizeof kAccented);
}

// limit must be at least 1, since the plausible length is drawn from 1 up to it. Plausible texts
// also stop at 30 characters, so lengths close to a larger limit come only from the odd shapes.
Chaine RandomDocuments::Text(size_t limit) {
  const int max = static_cast<int>(limit);
  if (!Odd()) {
    // Now and then accented letters, which the conversion transliterates
    // after a warning.
    const bool accented = Chance(3);
    std::string text;
    const int length = Between(1, std::min(max, 30));
    for (int i = 0; i < length; ++i) text += PlausibleCharacter(accented);
    return Chaine(std::move(text));
  }
  // Odd texts split into 15 empty, 25 of ordinary length, 25 around the limit, 15 well past it and
  // 20 of removed characters alone. Except in that last shape they draw from every character
  // class, so even one of ordinary length can hold strange signs.
  const int shape = Between(1, 100);
  int length = 0;
  if (shape <= 15) {
    length = 0;
  } else if (shape <= 40) {
    length = Between(1, std::min(max, 30));
  } else if (shape <= 65) {
    // Falls on both sides of the limit: 33 to 37 characters for a limit of 35. The inner max keeps
    // the length at 1 or more for very small limits.
    length = Between(std::max(1, max - 2), max + 2);
  } else if (shape <= 80) {
    // Always too long: 36 to 110 characters for a limit of 35.
    length = Between(max + 1, max * 3 + 5);
  } else {
    // Only characters that the SEPA conversion removes.
    std::string removed;
    // The text is not empty itself but can become so once converted, a different case from the
    // empty shape above.
    const int count = Between(1, 4);
    for (int i = 0; i < count; ++i)
      removed += kRemoved[static_cast<size_t>(
          Between(0, static_cast<int>(sizeof kRemoved) - 2))];
    return Chaine(std::move(removed));
  }
  std::string text;
  for (int i = 0; i < length; ++i) text += Character();
  return Chaine(std::move(text));
}

// plausible must hold at least one entry, or the index range would be 0 to -1. An entry listed
// several times is drawn that much more often.
Chaine RandomDocuments::Code(std::initializer_list<const char*> plausible,
                             size_t max_length) {
  if (!Odd()) {
    const int index = Between(0, static_cast<int>(plausible.size()) - 1);
    return Chaine(*(plausible.begin() + index));
  }
  // One odd code in five is a default Chaine; the others have 1 to 8 characters for a max_length
  // of 4, so some fit the length and fail only by their characters.
  if (Chance(20)) return Chaine();
  std::string text;
  const int length = Between(1, static_cast<int>(max_length) * 2);
  for (int i = 0; i < length; ++i) text += Character();
  return Chaine(std::move(text));
}

EIBAN RandomDocuments::Iban() {
  if (!Odd())
    return EIBAN(Chaine(
        kValidIbans[static_cast<size_t>(Between(0, kValidIbans.size() - 1))]));
  return EIBAN(
      Chaine(kOddIbans[static_cast<size_t>(Between(0, kOddIbans.size() - 1))]));
}

// An odd draw still gives a valid BIC 30 times in 100, a default EBIC 30 times and a malformed one
// 40 times. With an odd share of 6 percent, only about 4 BICs in 100 are therefore not plausible.
EBIC RandomDocuments::Bic() {
  const int draw = Between(1, 100);
  if (!Odd() || draw <= 30)
    return EBIC(Chaine(
        kValidBics[static_cast<size_t>(Between(0, kValidBics.size() - 1))]));
  if (draw <= 60) return EBIC();
  return EBIC(
      Chaine(kOddBics[static_cast<size_t>(Between(0, kOddBics.size() - 1))]));
}

BDate RandomDocuments::Date() {
  // Days stop at 28 so that the date exists in every month.
  if (!Odd()) return BDate(Between(1, 28), Between(1, 12), Between(2000, 2030));
  const int draw = Between(1, 100);
  if (draw <= 20) return BDate();
  // Of the dates this can give, only 29 February 2024 exists.
  if (draw <= 40) return BDate(Between(29, 31), 2, Between(2021, 2027));
  // Exists in the seven months of 31 days and not in the other five.
  if (draw <= 55) return BDate(31, Between(1, 12), 2026);
  if (draw <= 65) return BDate(1, 1, Between(-3, 1));
  // The last day of a year on both sides of the change from four digits to five.
  if (draw <= 75) return BDate(31, 12, Between(9999, 10001));
  // Day and month each reach one step past both ends of their range, but many of these dates do
  // exist.
  if (draw <= 85) return BDate(Between(0, 32), Between(0, 13), 2026);
  // Real days in years written with fewer than four digits.
  return BDate(Between(1, 28), Between(1, 12), Between(1, 999));
}

ETimeStamp RandomDocuments::TimeStamp() {
  constexpr int64_t kYear2000 = 946684800000LL;
  constexpr int64_t kYear0 = -62167219200000LL;
  constexpr int64_t kYear10000 = 253402300800000LL;
  const int draw = Between(1, 100);
  // Both ends are included. Between works on int, which is too small for milliseconds since 1970.
  const auto spread = [this](int64_t from, int64_t width) {
    return from + std::uniform_int_distribution<int64_t>(0, width)(random_);
  };
  // kYear2000 serves twice, as the start and as a width of 10957 days, so plausible times run from
  // the start of 2000 to the end of 2029.
  if (!Odd()) return ETimeStamp::FromMilliseconds(spread(kYear2000, kYear2000));
  if (draw <= 30) return ETimeStamp();
  // 800 days on either side of the start of year 0, so negative years are met too.
  if (draw <= 60)
    return ETimeStamp::FromMilliseconds(
        spread(kYear0 - 86400000LL * 800, 86400000LL * 1600));
  // Two days on either side of the start of year 10000, where the year gains a fifth digit.
  if (draw <= 85)
    return ETimeStamp::FromMilliseconds(
        spread(kYear10000 - 86400000LL * 2, 86400000LL * 4));
  // From early 1940 up to the start of 1970, so the millisecond count is negative or zero.
  return ETimeStamp::FromMilliseconds(spread(-kYear2000, kYear2000));
}

// Plausible amounts are whole cents from 0.01 to 100,000.00: the largest draw, 10,000,000 times
// 100, is raw 1,000,000,000.
ECurrency RandomDocuments::Amount() {
  const int draw = Between(1, 100);
  // Four decimals: raw 100 is one cent.
  if (!Odd()) return ECurrency::FromRaw(100LL * Between(1, 10000000));
  if (draw <= 15) return ECurrency();
  // Negative whole cents, from -0.01 to -10.00.
  if (draw <= 30) return ECurrency::FromRaw(-100LL * Between(1, 1000));
  // Up to 10,000.00 in steps of raw 1, so 99 in 100 of these have decimals below the cent.
  if (draw <= 50) return ECurrency::FromRaw(Between(1, 100000000));
  // One cent around 999,999,999.99: the draws -1, 0 and 1 give 999,999,999.98, 999,999,999.99 and
  // 1,000,000,000.00.
  if (draw <= 70)
    return ECurrency::FromRaw(99999999999LL * 100 + Between(-1, 1) * 100);
  // Raw 1 to 150 is 0.0001 to 0.0150, so the values lie below, on and just above one cent.
  if (draw <= 85) return ECurrency::FromRaw(Between(1, 150));
  // Multiples of 10,000,000.00; only the draw of 100 reaches 1,000,000,000.00.
  return ECurrency::FromRaw(100LL * Between(1, 100) * 1000000000LL);
}

Chaine RandomDocuments::CurrencyCode() {
  return Code({"EUR", "EUR", "EUR", "EUR", "USD", "CHF"}, 3);
}

// Code asks Odd() again, so an odd currency is nearly always one of the three listed, and a random
// text needs two odd draws in a row.
Chaine RandomDocuments::AmountCurrency() {
  return Odd() ? Code({"EUR", "USD", "eur"}, 3) : Chaine("EUR");
}

// Carries either a SIRET or an identification, not both; a scheme name goes only with the
// identification.
std::unique_ptr<EOther> RandomDocuments::Other() {
  auto other = std::make_unique<EOther>();
  const int draw = Between(1, 100);
  if (draw <= 30) {
    other->SetSiret(Odd() ? Text(14) : Chaine("44306184100047"));
  } else {
    other->SetIdentification(Text(35));
    // Draws from 31 to 60 take a coded scheme. Above 60, or after an odd answer here, Odd() is
    // asked afresh: a plausible answer gives a proprietary scheme, an odd one gives the host's
    // kind or no scheme at all.
    if (draw <= 60 && !Odd()) {
      EOther::CSchemeNameCode code(Code({"CUST", "TXID", "SOSE", "NIDN"}, 4));
      other->SetSchemeName(&code);
    } else if (!Odd()) {
      other->SetProprietarySchemeName(Code({"SEPA", "SIREN", "ABC"}, 35));
    } else if (Chance(50)) {
      HostSchemeName host;
      other->SetSchemeName(&host);
    }
  }
  if (Chance(30)) other->SetIssuer(Text(35));
  return other;
}

// The four parts are drawn apart from each other, so about one in ten of these carries none of
// them, even in a plausible document.
std::unique_ptr<EPaymentData::COrganisationIdentification>
RandomDocuments::OrganisationIdentification() {
  auto organisation =
      std::make_unique<EPaymentData::COrganisationIdentification>();
  if (Chance(50)) organisation->SetBIC(Bic());
  // The temporary from Other() is destroyed at the end of this statement, so the call relies on
  // the setter not keeping the pointer. The same holds wherever .get() or the address of a local
  // is passed below.
  if (Chance(70)) organisation->SetOther(Other().get());
  if (Chance(20)) organisation->SetName(Text(70));
  if (Chance(15)) organisation->SetLEI(Lei());
  return organisation;
}

// Text asks Odd() again, so an odd LEI is usually a plain text of 1 to 20 characters rather than
// one of wild length.
Chaine RandomDocuments::Lei() {
  if (Odd()) return Text(20);
  static constexpr const char* kLeis[] = {
      "5493001KJTIIGC8Y1R12", "529900T8BM49AURSDO55", "969500ABCDEF12345698"};
  // The upper bound is the last index of kLeis and must be raised by hand when an entry is added.
  return Chaine(kLeis[Between(0, 2)]);
}

EPaymentData::CPostalAddress RandomDocuments::PostalAddress() {
  EPaymentData::CPostalAddress address;
  const int form = Between(1, 3);  // structured, hybrid, unstructured
  // An address of lines only gets structured elements as well when odd, which mixes the two forms.
  if (form != 3 || Odd()) {
    if (Chance(70)) address.SetStreetName(Text(70));
    if (Chance(50)) address.SetBuildingNumber(Text(16));
    if (Chance(70)) address.SetPostCode(Text(16));
    // Town and country are present in each plausible structured or hybrid address, while an odd
    // draw drops each of them half the time.
    if (!Odd() || Chance(50)) address.SetTownName(Text(35));
    if (!Odd() || Chance(50))
      address.SetCountry(Code({"FR", "DE", "CH", "GB", "BE"}, 2));
    if (Chance(10)) address.SetDepartment(Text(70));
    if (Chance(10)) address.SetSubDepartment(Text(70));
    if (Chance(10)) address.SetCountrySubDivision(Text(35));
    if (Chance(15)) {
      // The elements only the 2019 messages carry.
      if (Chance(50)) address.SetBuildingName(Text(35));
      if (Chance(50)) address.SetFloor(Text(70));
      if (Chance(50)) address.SetPostBox(Text(16));
      if (Chance(50)) address.SetRoom(Text(70));
      if (Chance(50)) address.SetTownLocationName(Text(35));
      if (Chance(50)) address.SetDistrictName(Text(35));
    }
  }
  if (form != 1) {
    // An odd draw can give no line at all or up to four; a form 3 address may then stay empty.
    const int lines = Odd() ? Between(0, 4) : Between(1, 2);
    for (int i = 0; i < lines; ++i) address.AddAddressLine(Text(70));
  }
  return address;
}

void RandomDocuments::FillAddress(EPaymentData::CNamedParty& party) {
  if (!Chance(40)) return;
  const EPaymentData::CPostalAddress address = PostalAddress();
  party.SetPostalAddress(&address);
}

// Draws up to 50 give complete birth data. Above that the other identification is always set, so a
// person has at least one of the two, and 40 in 100 of those with birth data have both.
void RandomDocuments::FillPrivate(
    EPaymentData::CPrivateIdentification& person) {
  auto& birth = person.DateAndPlaceOfBirth();
  const int draw = Between(1, 100);
  if (draw <= 50) {
    birth.SetBirthDate(
        Odd() ? Date()
              : BDate(Between(1, 28), Between(1, 12), Between(1930, 2005)));
    if (Chance(40)) birth.SetProvinceOfBirth(Text(35));
    birth.SetCityOfBirth(Text(35));
    birth.SetCountryOfBirth(Code({"FR", "DE", "BE"}, 2));
  } else if (Odd()) {
    // Part of the birth data only.
    if (Chance(50)) birth.SetBirthDate(Date());
    if (Chance(50)) birth.SetProvinceOfBirth(Text(35));
    if (Chance(50)) birth.SetCityOfBirth(Text(35));
    if (Chance(50)) birth.SetCountryOfBirth(Code({"FR", "fr", "FRA"}, 3));
  }
  if (draw > 50 || Chance(40)) person.SetOther(Other().get());
}

// Null is a normal result, about one in five in a plausible document. A bank's identification or
// the host's kind needs an odd draw.
std::unique_ptr<EPaymentData::CIdentification>
RandomDocuments::Identification() {
  const int draw = Between(1, 100);
  if (draw <= 40) return OrganisationIdentification();
  if (draw <= 80) {
    auto person = std::make_unique<EPaymentData::CPrivateIdentification>();
    FillPrivate(*person);
    return person;
  }
  if (!Odd()) return nullptr;
  if (Chance(50)) {
    auto bank = std::make_unique<
        EBlock::CFinancialAgent::CFinancialInstitutionIdentification>();
    bank->SetBIC(Bic());
    return bank;
  }
  return std::make_unique<HostIdentification>();
}

// A SIRET goes to 15 parties in 100, an identification to 35 and neither to the other half, so
// this method does not set both on one party. The name is missing 3 times in 100 without asking
// Odd().
void RandomDocuments::FillParty(EPaymentData::CIdentifiedParty& party,
                                size_t name_limit) {
  if (Chance(97)) party.SetName(Text(name_limit));
  FillAddress(party);
  const int draw = Between(1, 100);
  if (draw <= 15) {
    party.SetSiret(Odd() ? Text(20) : Chaine("73282932000074"));
  } else if (draw <= 50) {
    // Identification() may return null, which is passed on as it is.
    party.SetIdentification(Identification().get());
  }
}

void RandomDocuments::FillAgent(EBlock::CFinancialAgent& agent) {
  auto& institution = agent.FinancialInstitutionIdentification();
  institution.SetBIC(Bic());
  if (Chance(15)) institution.SetName(Text(70));
  if (Chance(5)) institution.SetOther(Other().get());
  if (Chance(10)) institution.SetLEI(Lei());
}

// A missing field is filled unless the draw is odd, so only an odd document goes without it. A
// field that is already there is now and then written again, which exercises the setter on a set
// value.
void RandomDocuments::FillHeader(EPaymentData& data) {
  // A document made from a prefix has both already.
  if (data.MessageIdentification().IsEmpty() ? !Odd() : Chance(30))
    data.SetMessageIdentification(Text(35));
  if (!data.CreationDateTime().IsSet() ? !Odd() : Chance(10))
    data.SetCreationDateTime(TimeStamp());
  FillParty(data.InitiatingParty(), 70);
}

void RandomDocuments::FillBlockHead(EBlock& block) {
  if (!Odd()) block.SetPaymentInformationIdentification(Text(35));
  block.SetRequestedDate(Date());
  if (Chance(30)) block.SetBatchBooking(Chance(50));
  // Comes after the set so that the reset meets both a value just given and none.
  if (Chance(5)) block.ResetBatchBooking();
  // The charge bearer follows its own odds and not Odd(): 60 in 100 are SLEV, 30 are the numbers 0
  // to 4 cast to the code and 10 are the numbers 5 to 9.
  const int bearer = Between(1, 100);
  if (bearer <= 60)
    block.SetChargeBearer(EBlock::ChargeBearerSLEV);
  else if (bearer <= 90)
    block.SetChargeBearer(static_cast<EBlock::ChargeBearerCode>(Between(0, 4)));
  else
    block.SetChargeBearer(static_cast<EBlock::ChargeBearerCode>(Between(5, 9)));
}

// Fills what transfers and debits share. Amount, parties, agents and accounts are left to
// Transfer() and Debit(), which call this first.
void RandomDocuments::FillTransactionDetails(ETransaction& transaction) {
  auto& references = transaction.PaymentIdentification();
  if (Chance(30)) references.SetInstructionIdentification(Text(35));
  if (!Odd()) transaction.SetEndToEndIdentification(Text(35));
  if (Chance(10)) transaction.SetPurpose(Code({"SALA", "SUPP", "GDDS"}, 4));
  // Follows the line above so that null can also be passed when a purpose was just set.
  if (Chance(3)) transaction.SetPurpose(nullptr);
  if (Chance(5)) {
    ETransaction::CRegulatoryReporting reporting;
    // An odd count may be 0, which adds a reporting without any detail code.
    const int count = Odd() ? Between(0, 3) : 1;
    for (int i = 0; i < count; ++i)
      reporting.AddDetailCode(Code({"101", "ABC123"}, 10));
    transaction.Add(reporting);
  }
  if (Odd()) transaction.AddRegulatoryReportingCode(Code({"150"}, 10));
  // 75 in 100 get plain text, 5 a list built by hand, 10 a creditor reference and 10 no remittance
  // information.
  const int remittance = Between(1, 100);
  if (remittance <= 75) {
    transaction.SetUnstructuredRemittanceInformation(Text(140));
  } else if (remittance <= 80) {
    ETransaction::CRemittanceInformation information;
    const int count = Odd() ? Between(0, 2) : 1;
    for (int i = 0; i < count; ++i) {
      // Asked for each entry, so a list of two can hold one text and one entry of the host's kind.
      if (!Odd()) {
        information.AddUnstructuredData(Text(140));
      } else {
        HostInformation host;
        information.Add(&host);
      }
    }
    transaction.SetRemittanceInformation(&information);
  } else if (remittance <= 90) {
    // A creditor reference, now and then with a type of either form and an
    // issuer.
    ETransaction::CRemittanceInformation information;
    ETransaction::CRemittanceInformation::CStructuredInformation reference;
    reference.SetReference(Text(35));
    if (Odd()) reference.SetTypeCode(Code({"SCOR", "RADM", "PUOR"}, 4));
    if (Chance(25)) reference.SetProprietaryType(Text(35));
    if (Odd()) reference.SetIssuer(Text(35));
    information.Add(&reference);
    transaction.SetRemittanceInformation(&information);
  }
}

// An odd transfer has either the host's amount or no amount set at all, half the time each.
ECtTransfer RandomDocuments::Transfer() {
  ECtTransfer transfer;
  FillTransactionDetails(transfer);
  if (!Odd()) {
    transfer.SetInstructedAmount(Amount(), AmountCurrency());
  } else if (Chance(50)) {
    HostAmount host;
    transfer.Amount().SetValue(&host);
  }
  if (Chance(10)) {
    ECtBlock::CUltimateDebtor ultimate;
    if (Chance(95)) ultimate.SetName(Text(70));
    if (Chance(40))
      ultimate.SetIdentification(OrganisationIdentification().get());
    transfer.SetUltimateDebtor(&ultimate);
  }
  FillAgent(transfer.CreditorAgent());
  if (Chance(10)) transfer.SetCreditorAgentName(Text(70));
  auto& creditor = transfer.Creditor();
  if (Chance(97)) transfer.SetCreditorName(Text(70));
  FillAddress(creditor);
  if (Chance(20))
    transfer.SetUETR(Odd() ? Text(36)
                           : Chaine("eb6305c9-1f7f-49de-aed0-16487c27b42d"));
  // Drawn apart from the identification below, so about 3 transfers in 100 make both calls, in
  // this order. FillParty keeps the two apart.
  if (Chance(15)) transfer.SetCreditorSiret(Text(14));
  if (Chance(20))
    creditor.SetIdentification(OrganisationIdentification().get());
  transfer.SetCreditorAccountIdentification(Iban());
  if (Chance(10)) {
    ECtTransfer::CUltimateCreditor ultimate;
    if (Chance(95)) ultimate.SetName(Text(70));
    if (Chance(40))
      ultimate.SetIdentification(OrganisationIdentification().get());
    transfer.SetUltimateCreditor(&ultimate);
  }
  return transfer;
}

// The service level is set directly for 70 blocks in 100 and through a payment type object for 15;
// the other 15 have no payment type from here.
ECtBlock RandomDocuments::TransferBlock() {
  ECtBlock block;
  FillBlockHead(block);
  if (Chance(95)) block.SetPaymentMethod(Code({"TRF"}, 3));
  const int type = Between(1, 100);
  if (type <= 70) {
    block.SetServiceLevel(ECtBlock::CPaymentTypeInformation::ServiceLevelSEPA);
    if (Chance(10)) block.SetCategoryPurpose(Code({"SALA", "SUPP", "TREA"}, 4));
  } else if (type <= 85) {
    ECtBlock::CPaymentTypeInformation information;
    information.SetServiceLevel(
        Odd() ? static_cast<EBlock::ServiceLevelCode>(Between(0, 4))
              : ECtBlock::CPaymentTypeInformation::ServiceLevelSEPA);
    if (Chance(60))
      information.SetInstructionPriority(Code({"HIGH", "NORM"}, 4));
    if (Chance(30)) information.SetCategoryPurpose(Code({"SALA", "CASH"}, 4));
    block.SetPaymentTypeInformation(&information);
  }
  FillParty(block.Debtor(), 70);
  if (Chance(5)) block.SetEmetteurCFONB(Text(6));
  if (Chance(5)) block.SetCompteTP(Text(11));
  block.SetDebtorAccountIdentification(Iban());
  if (Chance(20)) block.DebtorAccount().SetCurrency(CurrencyCode());
  FillAgent(block.DebtorAgent());
  if (Chance(10)) block.SetDebtorAgentName(Text(70));
  if (Chance(10)) {
    ECtBlock::CUltimateDebtor ultimate;
    if (Chance(95)) ultimate.SetName(Text(70));
    if (Chance(40))
      ultimate.SetIdentification(OrganisationIdentification().get());
    block.SetUltimateDebtor(&ultimate);
  }
  if (Chance(5)) block.SetCFONBOperation(ECtBlock::CFONBOperation02);
  // A block without transactions needs an odd draw, and then comes half the time; otherwise there
  // are 1 to 4.
  const int count = Odd() ? Between(0, 1) : Between(1, 4);
  for (int i = 0; i < count; ++i) block.Add(Transfer());
  return block;
}

std::unique_ptr<ECreditTransferData> RandomDocuments::CreditTransfer() {
  // Has to come first: the prefix given to the constructor below already asks Odd().
  StartDocument();
  auto data = Chance(70) ? std::make_unique<ECreditTransferData>(Text(20))
                         : std::make_unique<ECreditTransferData>();
  FillHeader(*data);
  const int count = Odd() ? Between(0, 1) : Between(1, 3);
  for (int i = 0; i < count; ++i) data->Add(TransferBlock());
  return data;
}

// Mostly a bare ICS, as a real creditor has; otherwise a whole party that may carry any kind of
// identification, or none.
std::unique_ptr<EDdBlock::CCreditorSchemeIdentification>
RandomDocuments::SchemeIdentification() {
  auto scheme = std::make_unique<EDdBlock::CCreditorSchemeIdentification>();
  const int draw = Between(1, 100);
  if (draw <= 85) {
    scheme->SetICS(Odd() ? Text(35) : Chaine("FR72ZZZ123456"));
    if (Chance(10)) scheme->SetName(Text(70));
  } else {
    FillParty(*scheme, 70);
  }
  return scheme;
}

EDdDebit RandomDocuments::Debit() {
  EDdDebit debit;
  FillTransactionDetails(debit);
  debit.SetInstructedAmount(Amount(), AmountCurrency());
  // 75 in 100 take the short setter, 17 a mandate built part by part, 3 a direct debit transaction
  // left empty and 5 nothing.
  const int mandate = Between(1, 100);
  if (mandate <= 75) {
    debit.SetMandate(Text(35), Date());
  } else if (mandate <= 92) {
    EMandate information;
    if (Chance(95)) information.SetMandateIdentification(Text(35));
    if (Chance(90)) information.SetDateOfSignature(Date());
    if (Chance(5)) information.ResetDateOfSignature();
    // The indicator and the details below are drawn apart, so details also occur with an indicator
    // that is false or absent, and a true one without details.
    if (Chance(70)) information.SetAmendmentIndicator(Chance(70));
    if (Chance(5)) information.ResetAmendmentIndicator();
    if (Chance(60)) {
      // The four parts are independent, so about 9 amendments in 100 hold none of them.
      EAmendment amendment;
      if (Chance(60)) amendment.SetOriginalMandateIdentification(Text(35));
      if (Chance(40))
        amendment.SetOriginalCreditorSchemeIdentification(
            SchemeIdentification().get());
      if (Chance(40)) {
        EDdBlock::CDebtorAccount account;
        account.SetIdentification(Iban());
        amendment.SetOriginalDebtorAccount(&account);
      }
      if (Chance(40)) {
        EBlock::CFinancialAgent agent;
        FillAgent(agent);
        amendment.SetOriginalDebtorAgent(&agent);
      }
      information.SetAmendmentInformationDetails(&amendment);
    }
    EDdTransaction transaction;
    transaction.SetMandateRelatedInformation(&information);
    debit.SetDirectDebitTransaction(&transaction);
  } else if (mandate <= 95) {
    EDdTransaction transaction;
    debit.SetDirectDebitTransaction(&transaction);
  }
  if (Chance(10)) {
    EDdBlock::CUltimateCreditor ultimate;
    FillParty(ultimate, 70);
    debit.SetUltimateCreditor(&ultimate);
  }
  FillAgent(debit.DebtorAgent());
  if (Chance(10)) debit.SetDebtorAgentName(Text(70));
  FillParty(debit.Debtor(), 70);
  debit.SetDebtorAccountIdentification(Iban());
  if (Chance(10)) {
    EBlock::CUltimateDebtor ultimate;
    if (Chance(95)) ultimate.SetName(Text(70));
    if (Chance(40))
      ultimate.SetIdentification(OrganisationIdentification().get());
    debit.SetUltimateDebtor(&ultimate);
  }
  return debit;
}

EDdBlock RandomDocuments::DebitBlock() {
  EDdBlock block;
  FillBlockHead(block);
  if (Chance(95)) block.SetPaymentMethod(Code({"DD"}, 2));
  const int type = Between(1, 100);
  if (type <= 60) {
    block.SetServiceLevel(EDdBlock::CPaymentTypeInformation::ServiceLevelSEPA);
    block.SetLocalInstrument(
        Chance(90) ? EDdBlock::CPaymentTypeInformation::LocalInstrumentCORE
                   : EDdBlock::CPaymentTypeInformation::LocalInstrumentB2B);
  } else if (type <= 90) {
    EDdBlock::CPaymentTypeInformation information;
    information.SetServiceLevel(
        Odd() ? static_cast<EBlock::ServiceLevelCode>(Between(0, 4))
              : EBlock::CPaymentTypeInformation::ServiceLevelSEPA);
    // Plausible numbers are 1 and 2, odd ones 0 to 3, so an odd draw may still give a plausible
    // instrument. The sequence type below works the same way with 1 to 4 inside 0 to 6.
    information.SetLocalInstrument(
        static_cast<EDdBlock::CPaymentTypeInformation::LocalInstrumentCode>(
            Odd() ? Between(0, 3) : Between(1, 2)));
    information.SetSequenceType(
        static_cast<EDdBlock::CPaymentTypeInformation::SequenceTypeCode>(
            Odd() ? Between(0, 6) : Between(1, 4)));
    if (Chance(20)) information.SetCategoryPurpose(Code({"SALA", "CASH"}, 4));
    block.SetPaymentTypeInformation(&information);
  }
  if (Chance(97)) block.SetCreditorName(Text(70));
  FillAddress(block.Creditor());
  if (Chance(5)) block.SetEmetteurCFONB(Text(6));
  if (Chance(5)) block.SetCompteTP(Text(11));
  block.SetCreditorAccountIdentification(Iban());
  if (!Odd()) block.SetCreditorAccountCurrency(CurrencyCode());
  FillAgent(block.CreditorAgent());
  if (Chance(10)) block.SetCreditorAgentName(Text(70));
  if (Chance(10)) {
    EDdBlock::CUltimateCreditor ultimate;
    FillParty(ultimate, 70);
    block.SetUltimateCreditor(&ultimate);
  }
  // Without the short ICS setter, a plausible block gets a scheme identification, so only an odd
  // one is left without either.
  if (Chance(85)) {
    block.SetICS(Odd() ? Text(35) : Chaine("FR46ZZZ005002"));
  } else if (!Odd()) {
    block.SetCreditorSchemeIdentification(SchemeIdentification().get());
  }
  if (Chance(5)) block.SetCFONBOperation(EDdBlock::CFONBOperation08);
  const int count = Odd() ? Between(0, 1) : Between(1, 4);
  for (int i = 0; i < count; ++i) block.Add(Debit());
  return block;
}

// Follows the same steps as CreditTransfer(), with StartDocument() first for the same reason.
std::unique_ptr<EDirectDebitData> RandomDocuments::DirectDebit() {
  StartDocument();
  auto data = Chance(70) ? std::make_unique<EDirectDebitData>(Text(20))
                         : std::make_unique<EDirectDebitData>();
  FillHeader(*data);
  const int count = Odd() ? Between(0, 1) : Between(1, 3);
  for (int i = 0; i < count; ++i) data->Add(DebitBlock());
  return data;
}

// Any kind other than kCreditTransfer gives a direct debit, so a new kind needs its own branch
// here.
std::unique_ptr<EPaymentData> RandomDocuments::Document(Kind kind) {
  if (kind == Kind::kCreditTransfer) return CreditTransfer();
  return DirectDebit();
}

}  // namespace orvsepa::test
