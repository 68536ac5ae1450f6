// The meaning of the status and reason codes of status reports: the outcome
// of each status, and French texts for the codes SEPA banks use.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "orvsepa/serializers/sepa/payment_status_report.h"

namespace {

// A row of the two tables below. Lookup bisects them, so the rows must stay in ascending order of
// code: a misplaced row can be missed and can hide others. Accented letters are single bytes in
// hexadecimal escapes, and a literal is split where the next letter is itself a hexadecimal digit:
// in one piece, the a of "ancier" would be read as part of the \xE9 before it.
struct CodeText {
  std::string_view code;
  // Points to a null-terminated literal that lives as long as the program, so nothing has to
  // release it.
  const char* text;
};

// The ISO external status reason codes of the EPC's guidance on reason
// codes for status reports and R-transactions, sorted by code.
constexpr CodeText kReasonTexts[] = {
    {"AB05",
     "D\xE9lai d\xE9pass\xE9 \xE0 la banque du cr\xE9"
     "ancier (virement instantan\xE9)"},
    {"AB06",
     "D\xE9lai d\xE9pass\xE9 \xE0 une banque interm\xE9"
     "diaire (virement instantan\xE9)"},
    {"AB07",
     "Banque interm\xE9"
     "diaire injoignable (virement instantan\xE9)"},
    {"AB08",
     "Banque du cr\xE9"
     "ancier injoignable (virement instantan\xE9)"},
    {"AC01", "Num\xE9ro de compte incorrect (IBAN invalide ou inexistant)"},
    {"AC02",
     "Num\xE9ro de compte du d\xE9"
     "biteur invalide"},
    {"AC03",
     "Num\xE9ro de compte du cr\xE9"
     "ancier invalide"},
    {"AC04", "Compte cl\xF4tur\xE9"},
    {"AC06", "Compte bloqu\xE9"},
    {"AC13",
     "Type de compte du d\xE9"
     "biteur invalide (compte d'un consommateur)"},
    {"AG01", "Op\xE9ration interdite sur ce compte"},
    {"AG02", "Code op\xE9ration incorrect ou format de fichier invalide"},
    {"AM01", "Montant nul"},
    {"AM02", "Montant sup\xE9rieur au maximum autoris\xE9"},
    {"AM04", "Provision insuffisante"},
    {"AM05", "Op\xE9ration en double"},
    {"AM09", "Montant erron\xE9"},
    {"AM23", "Montant sup\xE9rieur \xE0 la limite de r\xE8glement"},
    {"ARDT",
     "Op\xE9ration d\xE9j\xE0 retourn\xE9"
     "e"},
    {"BE01", "Le nom du client ne correspond pas au compte"},
    {"BE04",
     "Adresse du cr\xE9"
     "ancier absente ou incorrecte"},
    {"BE05",
     "Identifiant du cr\xE9"
     "ancier incorrect"},
    {"BE06", "Client inconnu de la banque"},
    {"CERI",
     "Informations de remise \xE9tendues non annonc\xE9"
     "es"},
    {"CNOR",
     "La banque du cr\xE9"
     "ancier n'est pas joignable"},
    {"CURR", "Devise incorrecte"},
    {"CUST", "Demande du client"},
    {"DNOR",
     "La banque du d\xE9"
     "biteur n'est pas joignable"},
    {"DT01", "Date invalide"},
    {"DUPL", "Paiement en double"},
    {"ED05",
     "\xC9"
     "chec du r\xE8glement"},
    {"ERIN",
     "Option des informations de remise \xE9tendues non prise en charge"},
    {"FF01", "Format de fichier invalide"},
    {"FF05", "Type de pr\xE9l\xE8vement incorrect"},
    {"FOCR", "Retour \xE0 la suite d'une demande d'annulation"},
    {"FRAD", "Origine frauduleuse"},
    {"LEGL",
     "D\xE9"
     "cision de justice ou raison l\xE9gale"},
    {"MD01", "Pas de mandat valide"},
    {"MD02", "Informations obligatoires du mandat absentes ou incorrectes"},
    {"MD06", "Remboursement demand\xE9 par le client"},
    {"MD07",
     "D\xE9"
     "biteur d\xE9"
     "c\xE9"
     "d\xE9"},
    {"MS02",
     "Refus du client, sans motif pr\xE9"
     "cis\xE9"},
    {"MS03",
     "Motif non pr\xE9"
     "cis\xE9 par la banque"},
    {"NARR",
     "Motif donn\xE9 en clair dans les informations compl\xE9mentaires"},
    {"NOAS", "Pas de r\xE9ponse du client"},
    {"NOOR", "Op\xE9ration d'origine non re\xE7ue"},
    {"RC01", "Identifiant de banque (BIC) incorrect"},
    {"RR01",
     "Raison r\xE9glementaire : compte ou identifiant du d\xE9"
     "biteur absent"},
    {"RR02",
     "Raison r\xE9glementaire : nom ou adresse du d\xE9"
     "biteur absent"},
    {"RR03",
     "Raison r\xE9glementaire : nom ou adresse du cr\xE9"
     "ancier absent"},
    {"RR04", "Raison r\xE9glementaire"},
    {"SL01",
     "Service particulier de la banque du d\xE9"
     "biteur (op\xE9ration filtr\xE9"
     "e)"},
    {"TECH", "Probl\xE8me technique"},
    {"TM01", "Re\xE7u apr\xE8s l'heure limite"},
};

// The status codes of both versions, sorted by code.
constexpr CodeText kStatusTexts[] = {
    {"ACCC",
     "Acceptation, cr\xE9"
     "ancier cr\xE9"
     "dit\xE9"},
    {"ACCP", "Acceptation"},
    {"ACFC",
     "Acceptation, provision v\xE9rifi\xE9"
     "e"},
    {"ACSC", "Acceptation, r\xE8glement effectu\xE9"},
    {"ACSP", "Acceptation, r\xE8glement en cours"},
    {"ACTC", "Acceptation apr\xE8s contr\xF4le technique"},
    {"ACWC", "Acceptation avec modification"},
    {"ACWP",
     "Acceptation sans ex\xE9"
     "cution"},
    {"CANC", "Annulation"},
    {"PART", "Acceptation partielle"},
    {"PATC", "Acceptation partielle apr\xE8s contr\xF4le technique"},
    {"PDNG", "En attente"},
    {"RCVD",
     "R\xE9"
     "ception"},
    {"RJCT", "Rejet"},
};

// Finds the text of a code by binary search. N is deduced from the array, so a new row needs no
// count to be changed. The match is exact: "ac01" in small letters or "AC01" with a space after it
// finds nothing.
template <size_t N>
Chaine Lookup(const CodeText (&table)[N], const Chaine& code) {
  const std::string_view wanted(code.c_str(), code.Length());
  // Gives the first row whose code is not less than the wanted one, which need not be a match:
  // AC05 stops at AC06, and a code beyond the last row gives the end.
  const auto found = std::lower_bound(
      std::begin(table), std::end(table), wanted,
      [](const CodeText& entry, std::string_view c) { return entry.code < c; });
  // Both tests are needed, in this order: the end must not be dereferenced, and a neighbour such
  // as AC06 for AC05 must not lend its text. An empty code stops at the first row, differs from it
  // and gives an empty result too.
  if (found == std::end(table) || found->code != wanted) return Chaine();
  return Chaine(found->text);
}

}  // namespace

// An empty result means that the code is not in the table, since no row has an empty text. The
// same holds for StatusText.
Chaine EPaymentStatusReport::ReasonText(const Chaine& code) {
  return Lookup(kReasonTexts, code);
}

Chaine EPaymentStatusReport::StatusText(const Chaine& status) {
  return Lookup(kStatusTexts, status);
}

// Works from its own two lists and not from kStatusTexts. A status added to the table alone would
// get a text but still count as pending, so the two places have to be kept in step.
EPaymentStatusReport::Outcome EPaymentStatusReport::StatusOutcome(
    const Chaine& status) {
  // The partial acceptances PART and PATC count as accepted, so this outcome alone doesn't tell
  // that the whole was accepted; the statuses further down in the report have to be read for that.
  static constexpr std::string_view kAccepted[] = {
      "ACCC", "ACCP", "ACFC", "ACSC", "ACSP",
      "ACTC", "ACWC", "ACWP", "PART", "PATC"};
  // A cancellation has the same outcome as a rejection; only the status code itself keeps them
  // apart.
  static constexpr std::string_view kRejected[] = {"CANC", "RJCT"};
  const std::string_view code(status.c_str(), status.Length());
  // A linear search, so the order within these two lists is free, unlike that of the tables.
  const auto holds = [&](const auto& codes) {
    return std::find(std::begin(codes), std::end(codes), code) !=
           std::end(codes);
  };
  // No code stands in both lists, so the order of the two tests doesn't change the outcome.
  if (holds(kAccepted)) return OutcomeAccepted;
  if (holds(kRejected)) return OutcomeRejected;
  // RCVD and PDNG say nothing is decided yet; an unknown status (the list is
  // open in the 2019 messages) is not taken for an answer either way.
  return OutcomePending;
}
