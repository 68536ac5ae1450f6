#include "serializers/flat/flat_reading.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/platform/inet_istream.h"
#include "platform/rib_iban.h"
#include "platform/rib_key.h"
#include "serializers/flat/short_date.h"

namespace orvsepa::flat {
namespace {

// The largest number of cents an ECurrency holds (ten-thousandths in 64 bits).
constexpr int64_t kMaxCents = INT64_MAX / (ECurrency::kScale / 100);
// The widest amount field whose digits always make fewer than kMaxCents.
constexpr size_t kAlwaysFitting = DecimalLength(kMaxCents) - 1;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

void SkipLineEnds(EInetIStream& stream) {
  size_t line_ends = 0;
  const char* content = stream.Content();
  while (line_ends < stream.ContentLength() && IsLineEnd(content[line_ends]))
    ++line_ends;
  stream.Skip(line_ends);
}

bool IsAll(std::string_view text, char c) {
  return text.find_first_not_of(c) == std::string_view::npos;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The number of the eight characters at text, with digits_only cleared when
// one of them is no digit. On a little-endian machine the eight are read as
// one word and combined in three products (pairs, fours, eight) instead of
// eight steps that each wait for the one before: one amount per record.
uint64_t EightDigits(const char* text, bool& digits_only) {
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t word;
    std::memcpy(&word, text, sizeof word);
    // '0' to '9' are 0x30 to 0x39: each byte's high half is 3, and stays 3
    // when 6 is added.
    constexpr uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0;
    constexpr uint64_t kThrees = 0x3030303030303030;
    digits_only &= (word & kHighHalves) == kThrees &&
                   ((word + 0x0606060606060606) & kHighHalves) == kThrees;
    word -= kThrees;
    // The first character is the lowest byte: each step multiplies the
    // lower of two neighbours by its weight and adds the higher.
    word = (word * (10 << 8 | 1)) >> 8 & 0x00FF00FF00FF00FF;
    word = (word * (100 << 16 | 1)) >> 16 & 0x0000FFFF0000FFFF;
    return (word * (10000ULL << 32 | 1)) >> 32;
  } else {
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i) {
      const auto digit =
          static_cast<uint64_t>(static_cast<unsigned char>(text[i])) - '0';
      digits_only &= digit <= 9;
      value = value * 10 + digit;
    }
    return value;
  }
}

// A field's text as it stands, between quotes, for a reason.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.push_back('"');
  quoted.append(text);
  quoted.push_back('"');
  return quoted;
}

// The number of cents written as euros, "1234,56".
std::string Euros(int64_t cents) {
  const uint64_t magnitude = cents < 0 ? 0 - static_cast<uint64_t>(cents)
                                       : static_cast<uint64_t>(cents);
  return Chaine::Format("%s%llu,%02llu", cents < 0 ? "-" : "",
                        static_cast<unsigned long long>(magnitude / 100),
                        static_cast<unsigned long long>(magnitude % 100))
      .str();
}

}  // namespace

bool ReadRecord(EInetIStream& stream, char* record, size_t length) {
  for (;;) {
    // Records may or may not be separated by line ends: skip them all.
    SkipLineEnds(stream);
    if (stream.ContentLength() >= length) {
      if (length > 0) std::memcpy(record, stream.Content(), length);
      stream.Skip(length);
      return true;
    }
    (void)stream.WaitForData(0xFFFFFFFF);
    if (!stream.Receive()) return false;
  }
}

size_t RemainingLength(const EInetIStream& stream) {
  std::string_view rest(stream.Content(), stream.ContentLength());
  while (!rest.empty() && IsLineEnd(rest.back())) rest.remove_suffix(1);
  return rest.size();
}

namespace reason {

Chaine Cut(unsigned int number, size_t found, size_t length) {
  return Chaine::Format(
      "Enregistrement %u : fichier tronqu\xE9, %zu caract\xE8res au lieu de "
      "%zu",
      number, found, length);
}

Chaine WrongLength(unsigned int number, size_t position, size_t length) {
  return Chaine::Format(
      "Enregistrement %u, position %zu : fin de ligne inattendue, les "
      "enregistrements doivent compter %zu caract\xE8res",
      number, position, length);
}

Chaine UnexpectedRecord(unsigned int number, std::string_view found,
                        const char* expected) {
  return Chaine::Format(
      "Enregistrement %u : code %s trouv\xE9 o\xF9 l'on attendait %s", number,
      Quoted(found).c_str(), expected);
}

Chaine MissingTotal(unsigned int header, std::string_view total_code) {
  return Chaine::Format(
      "Le fichier se termine sans l'enregistrement total %s du lot "
      "commenc\xE9 \xE0 l'enregistrement %u",
      Quoted(total_code).c_str(), header);
}

Chaine TotalDiffers(unsigned int number, int64_t stated, int64_t read) {
  return Chaine::Format(
      "Enregistrement %u : le total annonc\xE9 (%s EUR) diff\xE8re de la "
      "somme des op\xE9rations lues (%s EUR)",
      number, Euros(stated).c_str(), Euros(read).c_str());
}

Chaine SequenceDiffers(unsigned int number, std::string_view found) {
  return Chaine::Format(
      "Enregistrement %u : num\xE9ro de s\xE9quence %s au lieu de %06u", number,
      Quoted(found).c_str(), number);
}

Chaine RepeatDiffers(unsigned int number, size_t position,
                     std::string_view found) {
  return Chaine::Format(
      "Enregistrement %u, position %zu : %s ne reprend pas l'ent\xEAte", number,
      position, Quoted(found).c_str());
}

Chaine BadAmount(unsigned int number, size_t position, std::string_view found,
                 size_t width) {
  return Chaine::Format(
      "Enregistrement %u, position %zu : montant %s incorrect, %zu chiffres "
      "attendus",
      number, position, Quoted(found).c_str(), width);
}

Chaine AmountTooLarge(unsigned int number, size_t position,
                      std::string_view found) {
  return Chaine::Format(
      "Enregistrement %u, position %zu : montant %s trop \xE9lev\xE9", number,
      position, Quoted(found).c_str());
}

Chaine SumTooLarge(unsigned int number) {
  return Chaine::Format(
      "Enregistrement %u : la somme des montants est trop \xE9lev\xE9"
      "e",
      number);
}

Chaine BadDate(unsigned int number, size_t position, std::string_view found) {
  return Chaine::Format("Enregistrement %u, position %zu : date %s impossible",
                        number, position, Quoted(found).c_str());
}

Chaine BadOperationCode(unsigned int number, size_t position,
                        std::string_view found) {
  return Chaine::Format(
      "Enregistrement %u, position %zu : code op\xE9ration %s incorrect",
      number, position, Quoted(found).c_str());
}

Chaine OtherKind(const char* kind, unsigned int number, size_t position,
                 std::string_view code) {
  return Chaine::Format(
      "%s (enregistrement %u, position %zu : code op\xE9ration %s)", kind,
      number, position, Quoted(code).c_str());
}

}  // namespace reason

bool ReadCents(std::string_view field_text, Field field, unsigned int number,
               int64_t& cents, Chaine& failure) {
  if (field_text.size() != field.width) {
    failure =
        reason::BadAmount(number, field.position, field_text, field.width);
    return false;
  }
  // Such a field's digits are read in one pass without a branch.
  if (field_text.size() <= kAlwaysFitting) {
    uint64_t value = 0;
    bool digits = !field_text.empty();
    size_t at = 0;
    for (; at + 8 <= field_text.size(); at += 8)
      value = value * 100'000'000 + EightDigits(field_text.data() + at, digits);
    for (const char c : field_text.substr(at)) {
      const auto digit = static_cast<uint64_t>(static_cast<unsigned char>(c)) -
                         static_cast<uint64_t>('0');
      digits &= digit <= 9;
      value = value * 10 + digit;
    }
    if (!digits) {
      failure =
          reason::BadAmount(number, field.position, field_text, field.width);
      return false;
    }
    cents = static_cast<int64_t>(value);
    return true;
  }
  if (!IsDigits(field_text)) {
    failure =
        reason::BadAmount(number, field.position, field_text, field.width);
    return false;
  }
  // value * 10 + digit > kMaxCents, told with the constant's own quotient and
  // remainder rather than a division for each digit.
  constexpr int64_t kMaxTenth = kMaxCents / 10;
  constexpr int64_t kMaxLastDigit = kMaxCents % 10;
  int64_t value = 0;
  for (const char c : field_text) {
    const int64_t digit = c - '0';
    if (value > kMaxTenth || (value == kMaxTenth && digit > kMaxLastDigit)) {
      failure = reason::AmountTooLarge(number, field.position, field_text);
      return false;
    }
    value = value * 10 + digit;
  }
  cents = value;
  return true;
}

int CurrentYear() { return BDate(BDate::SelectorToday).Year(); }

bool ReadShortDate(std::string_view field_text, Field field,
                   unsigned int number, int current_year, BDate& date,
                   Chaine& failure) {
  if (IsAll(field_text, ' ') || IsAll(field_text, '0')) {
    date = BDate();
    return true;
  }
  if (!IsDigits(field_text)) {
    failure = reason::BadDate(number, field.position, field_text);
    return false;
  }
  const BDate read = ParseShortDate(field_text, current_year);
  if (!read.IsValid()) {
    failure = reason::BadDate(number, field.position, field_text);
    return false;
  }
  date = read;
  return true;
}

bool ShortDateReader::Read(std::string_view field_text, Field field,
                           unsigned int number, BDate& date, Chaine& failure) {
  // Only a date read is remembered: a fault is reported with its own record.
  if (!last_text_.empty() && SameText(field_text, last_text_)) {
    date = last_date_;
    return true;
  }
  if (!ReadShortDate(field_text, field, number, current_year_, date, failure))
    return false;
  last_text_.assign(field_text);
  last_date_ = date;
  return true;
}

EIBAN AccountFromRib(std::string_view bank_code, std::string_view branch_code,
                     std::string_view account_number) {
  return RibIban::Of(bank_code, branch_code, account_number, {});
}

EIBAN AccountFromRibFields(std::string_view bank_field,
                           std::string_view branch_field,
                           std::string_view account_field) {
  // Fields of a well-formed RIB's widths that hold a well-formed RIB have no
  // space to remove: the usual record, read without trimming.
  RibNumbers numbers;
  if (ReadRibNumbers(bank_field, branch_field, account_field, numbers))
    return RibIban::OfWellFormed(bank_field, branch_field, account_field,
                                 numbers);
  return AccountFromRib(TrimSpaces(bank_field), TrimSpaces(branch_field),
                        TrimSpaces(account_field));
}

bool AddCents(int64_t& sum, int64_t cents) {
  if (cents > kMaxCents - sum) return false;
  sum += cents;
  return true;
}

}  // namespace orvsepa::flat
