/*
 * Turns a failed check into an exception and, later, into a French sentence. Refuse writes the
 * chain of Where objects out as a string and throws it with the values; RefusalText then picks the
 * sentence by kind and fills in the place and values. The accented letters and quotation marks are
 * single Windows-1252 bytes.
 */
#include "serializers/sepa/sepa_reader_refusal.h"

#include <vector>

namespace orvsepa::sepa {
namespace {

// A value of the file is quoted whole up to this many characters, so that a
// huge element does not make a huge message.
constexpr long kQuotedLength = 40;

// 40 characters are quoted whole; of 41, the first 40 are kept, followed by "...".
Chaine Quoted(const Chaine& value) {
  if (value.Length() <= kQuotedLength) return "\xAB " + value + " \xBB";
  return "\xAB " + value.Left(kQuotedLength) + "... \xBB";
}

Chaine In(const Refusal& refusal) { return Chaine(refusal.where.c_str()); }

}  // namespace

std::string Where::Text() const {
  std::vector<const Where*> chain;
  // The links run from child to parent, so the names are gathered first and written in reverse:
  // Amt, CdtTrfTxInf, PmtInf becomes "PmtInf[2]/CdtTrfTxInf[1]/Amt". An index of 0 writes no
  // brackets.
  for (const Where* w = this; w != nullptr; w = w->parent_) chain.push_back(w);
  std::string text;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!text.empty()) text += '/';
    text += (*it)->name_;
    if ((*it)->index_ != 0) {
      text += '[' + std::to_string((*it)->index_) + ']';
    }
  }
  return text;
}

void Refuse(Refusal::Kind kind, const Where& where, const Chaine& found,
            const Chaine& expected) {
  // The place must become text before the throw: unwinding destroys the Where objects on the stack
  // that the chain points to.
  throw RefusalError{Refusal{kind, where.Text(), found, expected}};
}

Chaine RefusalText(const Refusal& r) {
  switch (r.kind) {
    case Refusal::kMalformed:
      // Not quoted or shortened, since found is the parser's message here and not a value of the
      // file.
      return "Le fichier n'est pas un document XML valide : " + r.found;
    case Refusal::kNotADocument:
      return "L'\xE9l\xE9ment racine " + Quoted(r.found) +
             " n'est pas le Document d'un message SEPA";
    case Refusal::kOtherKind:
      // A pain.001.001.03 file given to the direct debit reader is described as "un virement",
      // containing "des virements", "pas des prélèvements".
      return r.found + ", " + KindName(r.message) + " : le fichier contient " +
             KindPlural(r.message) + ", pas " + KindPlural(r.reader);
    case Refusal::kUnsupportedVersion:
      return r.found + ", version non prise en charge";
    case Refusal::kUnknownNamespace:
      if (r.found.IsEmpty()) {
        return "Le Document n'a pas d'espace de noms : ce n'est pas un message "
               "SEPA";
      }
      return "Espace de noms inconnu " + Quoted(r.found) +
             " : ce n'est pas un message SEPA";
    case Refusal::kMissingElement:
      return "L'\xE9l\xE9ment " + In(r) + " manque";
    case Refusal::kCountDiffers:
      // Here found is the declared count and expected the count read: 3 declared and 2 read gives
      // "3 annoncées, 2 lues". The literal is split after \xE9 because a hexadecimal escape takes
      // in every hex digit that follows, and 'e' is one. The splits further down have the same
      // reason.
      return "Nombre de transactions diff\xE9rent dans " + In(r) + " : " +
             r.found +
             " annonc\xE9"
             "es, " +
             r.expected + " lues";
    case Refusal::kSumDiffers:
      return "Montant de contr\xF4le diff\xE9rent dans " + In(r) + " : " +
             r.found + " annonc\xE9, " + r.expected + " lu";
    case Refusal::kInvalidCount:
      return "Nombre de transactions invalide dans " + In(r) + " : " +
             Quoted(r.found);
    case Refusal::kInvalidAmount:
      return "Montant invalide dans " + In(r) + " : " + Quoted(r.found);
    case Refusal::kInvalidDate:
      return "Date invalide dans " + In(r) + " : " + Quoted(r.found);
    case Refusal::kInvalidDateTime:
      return "Date et heure invalides dans " + In(r) + " : " + Quoted(r.found);
    case Refusal::kInvalidFlag:
      return "Valeur bool\xE9"
             "enne invalide dans " +
             In(r) + " : " + Quoted(r.found);
    case Refusal::kStructuredRemittance:
      return "Libell\xE9 structur\xE9 non pris en charge dans " + In(r) +
             " : seule la r\xE9"
             "f\xE9rence du cr\xE9"
             "ancier (CdtrRefInf) est lue";
    case Refusal::kAccountWithoutIban:
      return "Compte sans IBAN dans " + In(r) +
             " : seul un compte identifi\xE9 par son IBAN est lu";
    case Refusal::kUnknownCode:
      return "Code inconnu dans " + In(r) + " : " + Quoted(r.found);
    // In this kind, found and expected are two differing identifiers of one block, not a declared
    // and a read value.
    case Refusal::kSchemesDiffer:
      return "Identifiants cr\xE9"
             "ancier diff\xE9rents dans " +
             In(r) + " : " + Quoted(r.found) + " et " + Quoted(r.expected) +
             " ; un lot n'en porte qu'un";
  }
  // Reached only for a kind without a case. The switch has no default, so compilers that check
  // enum switches can warn when a new Kind lacks its sentence.
  return "Le fichier SEPA est refus\xE9";
}

}  // namespace orvsepa::sepa
