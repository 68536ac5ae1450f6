// The catalogue of findings: every kind of finding the library reports, once,
// with its stable code, its level and its texts, and the helpers that report
// one by its code.
#ifndef ORVSEPA_SRC_VALIDATION_FINDING_CATALOGUE_H_
#define ORVSEPA_SRC_VALIDATION_FINDING_CATALOGUE_H_

#include <cstddef>
#include <string_view>
#include <utility>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/validation/validation_message.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "validation/context_path.h"

namespace orvsepa::validation {

// One kind of finding. The texts are Windows-1252; a text with variable parts
// holds printf conversions, the same in both languages and in the same order.
struct FindingKind {
  // FindingOf compares this view whole, byte by byte, so case and dots count. It views a string
  // literal, which lives as long as the program, so it never dangles and can be handed on without
  // a copy. Entries of the table are filled by position: code, level, French, English. A field
  // inserted in the middle would shift the values of each entry after it, and since both texts
  // have the same type, two texts put in the wrong order still compile.
  std::string_view code;
  // The level belongs to the kind, not to the call: Report takes no level, so a change here
  // reaches each place that reports the code. Two findings on the same value can differ in weight.
  // ACCOUNT.IBAN.INVALID is critical, for example, while ACCOUNT.IBAN.NATIONAL_CHECK is only a
  // warning.
  EBankingDataValidationMessage::LevelCode level;
  // Null-terminated, because it can serve as a printf format. Accented letters are written as hex
  // escapes, so they do not depend on the encoding of the source. A hex escape swallows each hex
  // digit that follows, so a literal must be closed and reopened when the next letter is a to f or
  // a digit: "r\xE9" "f\xE9rence" is split because \xE9f would be read as one number too large for
  // a char, while the \xE9r further on needs no split, r not being a hex digit.
  const char* french;
  // MakeFinding passes the same arguments whichever text it picks, and the caller does not know
  // which one that will be. A conversion added, removed, retyped or moved here must therefore
  // change in the French text too, or the report goes wrong in one language only. The table uses
  // %d for an int, %zu for a size_t and %s for a C string.
  const char* english;
};

// Short names that keep the table readable. They must stand before kFindingKinds, which uses them
// in its initialisers, and be constexpr, because the table is itself a constant. Being inline,
// they have one definition however many sources include this header. This level is given to an
// invalid IBAN and to the two kinds that tie a fixed-width format to a French account.
inline constexpr auto kCritical =
    EBankingDataValidationMessage::LevelCriticalError;
// The level of values that are missing, malformed or beyond a bound, such as AMOUNT.TOO_LARGE or
// BLOCK.ID.TOO_LONG. A neighbour of the same area may be a mere warning, so the level has to be
// read entry by entry and cannot be told from the prefix of the code.
inline constexpr auto kError = EBankingDataValidationMessage::LevelError;
// Used, among others, where a text would be altered and still sent: cut, stripped of refused
// characters, or left out of a version. The same text can move up a level when nothing of it
// remains. SEPA.NAME.REFUSED_CHARS is a warning, for example, while SEPA.NAME.NOTHING_LEFT is an
// error. SEPA.ADDRESS.UNSTRUCTURED.ENDING and SEPA.ADDRESS.UNSTRUCTURED.REFUSED differ in the same
// way.
inline constexpr auto kWarning = EBankingDataValidationMessage::LevelWarning;

// Codes: upper case, dot-separated, by area. A code never changes once given.
inline constexpr FindingKind kFindingKinds[] = {
    // The document.
    {"DOC.MESSAGE_ID.MISSING", kError,
     "La r\xE9"
     "f\xE9rence du message est absente",
     "The message identification is missing"},
    {"DOC.CREATION_DATE.MISSING", kError,
     "La date de cr\xE9"
     "ation du message n'est pas renseign\xE9"
     "e",
     "The creation date of the message is not given"},
    {"DOC.CREATION_DATE.INVALID", kError,
     "La date de cr\xE9"
     "ation du message n'est pas valide",
     "The creation date of the message is not valid"},
    // Payment blocks.
    {"BLOCK.ID.TOO_LONG", kError,
     "La r\xE9"
     "f\xE9rence remise fait plus de 35 caract\xE8res",
     "The payment block identification is longer than 35 characters"},
    {"BLOCK.REQUESTED_DATE.MISSING", kError,
     "La date d'op\xE9ration souhait\xE9"
     "e doit \xEAtre renseign\xE9"
     "e",
     "The requested execution date must be given"},
    {"BLOCK.REQUESTED_DATE.INVALID", kError,
     "La date d'op\xE9ration souhait\xE9"
     "e n'est pas valide",
     "The requested execution date is not valid"},
    {"BLOCK.SERVICE_LEVEL.NOT_SEPA", kError, "Le service doit \xEAtre SEPA",
     "The service level must be SEPA"},
    {"BLOCK.CATEGORY_PURPOSE.TOO_LONG", kError,
     "Le code categorie fait plus de 4 caract\xE8res",
     "The category purpose code is longer than 4 characters"},
    {"CT.PRIORITY.INVALID", kError,
     "La priorit\xE9 d'ex\xE9"
     "cution doit \xEAtre HIGH ou NORM",
     "The instruction priority must be HIGH or NORM"},
    {"CT.METHOD.NOT_TRF", kError, "La m\xE9thode de paiement doit \xEAtre TRF",
     "The payment method must be TRF"},
    {"DD.METHOD.NOT_DD", kError, "La m\xE9thode de paiement doit \xEAtre DD",
     "The payment method must be DD"},
    {"DD.LOCAL_INSTRUMENT.MISSING", kError,
     "Le code Local Instrument n'est pas renseign\xE9",
     "The local instrument code is not given"},
    // Transactions.
    {"TX.AMOUNT.VALUE_MISSING", kError,
     "La valeur n'est pas renseign\xE9"
     "e",
     "The amount is not given"},
    {"TX.INSTRUCTION_ID.TOO_LONG", kError,
     "La r\xE9"
     "f\xE9rence de l'op\xE9ration fait plus de 35 caract\xE8res",
     "The instruction identification is longer than 35 characters"},
    {"TX.END_TO_END_ID.MISSING", kError,
     "La r\xE9"
     "f\xE9rence bout-en-bout est vide",
     "The end-to-end identification is empty"},
    {"TX.END_TO_END_ID.TOO_LONG", kError,
     "La r\xE9"
     "f\xE9rence bout-en-bout fait plus de 35 caract\xE8res",
     "The end-to-end identification is longer than 35 characters"},
    {"TX.PURPOSE.MISSING", kError, "Le code n'est pas renseign\xE9",
     "The purpose code is not given"},
    {"TX.PURPOSE.TOO_LONG", kError, "Le code fait plus de 4 caract\xE8res",
     "The purpose code is longer than 4 characters"},
    {"TX.REGULATORY_REPORTING.TOO_MANY", kError,
     "Une seule occurrence de d\xE9"
     "claration \xE0 la Balance des Paiements est autoris\xE9"
     "e",
     "Only one balance of payments declaration is allowed"},
    {"TX.REGULATORY_REPORTING.CODE_MISSING", kError, "Le code est vide",
     "The regulatory reporting code is empty"},
    {"TX.REGULATORY_REPORTING.CODE_TOO_LONG", kError,
     "Le code fait plus de 10 caract\xE8res",
     "The regulatory reporting code is longer than 10 characters"},
    {"CT.UETR.INVALID", kError, "L'UETR n'est pas un UUID de version 4",
     "The UETR is not a version 4 UUID"},
    // Amounts.
    {"AMOUNT.CURRENCY.NOT_EUR", kError, "La devise doit \xEAtre l'Euro",
     "The currency must be the euro"},
    {"AMOUNT.TOO_SMALL", kError, "Le montant est inf\xE9rieur \xE0 0.01",
     "The amount is less than 0.01"},
    {"AMOUNT.TOO_LARGE", kError,
     "Le montant est sup\xE9rieur \xE0 999999999.99",
     "The amount is greater than 999999999.99"},
    {"AMOUNT.TOO_MANY_DECIMALS", kError,
     "Le montant a plus de 2 d\xE9"
     "cimales",
     "The amount has more than 2 decimals"},
    // Remittance information.
    {"REMITTANCE.EMPTY", kError, "La liste des informations est vide",
     "The list of remittance information is empty"},
    {"REMITTANCE.TOO_MANY", kError,
     "Une seule occurrence des informations est autoris\xE9"
     "e",
     "Only one remittance information is allowed"},
    {"REMITTANCE.UNKNOWN", kError, "L'information %d est inconnue",
     "Remittance information %d is of an unknown kind"},
    {"REMITTANCE.TEXT.TOO_LONG", kError,
     "Le motif de paiement fait plus de 140 caract\xE8res",
     "The remittance text is longer than 140 characters"},
    {"REMITTANCE.REFERENCE.MISSING", kError,
     "La r\xE9"
     "f\xE9rence structur\xE9"
     "e n'est pas renseign\xE9"
     "e",
     "The structured reference is not given"},
    {"REMITTANCE.REFERENCE.TOO_LONG", kError,
     "La r\xE9"
     "f\xE9rence structur\xE9"
     "e fait plus de 35 caract\xE8res",
     "The structured reference is longer than 35 characters"},
    {"REMITTANCE.REFERENCE_TYPE.CODE_INVALID", kError,
     "Le code type de la r\xE9"
     "f\xE9rence n'est pas valide",
     "The type code of the reference is not valid"},
    {"REMITTANCE.REFERENCE_TYPE.PROPRIETARY_TOO_LONG", kError,
     "Le type de la r\xE9"
     "f\xE9rence fait plus de 35 caract\xE8res",
     "The proprietary type of the reference is longer than 35 characters"},
    {"REMITTANCE.REFERENCE_TYPE.BOTH", kError,
     "Le type de la r\xE9"
     "f\xE9rence est donn\xE9 deux fois, en code et en texte",
     "The type of the reference is given twice, as a code and as a text"},
    {"REMITTANCE.REFERENCE_TYPE.MISSING", kError,
     "L'\xE9metteur de la r\xE9"
     "f\xE9rence est donn\xE9 sans son type",
     "The issuer of the reference is given without its type"},
    {"REMITTANCE.REFERENCE_ISSUER.TOO_LONG", kError,
     "L'\xE9metteur de la r\xE9"
     "f\xE9rence fait plus de 35 caract\xE8res",
     "The issuer of the reference is longer than 35 characters"},
    // Parties.
    {"PARTY.NAME.TOO_LONG", kError, "Le nom fait plus de 70 caract\xE8res",
     "The name is longer than 70 characters"},
    {"PARTY.NAME.LOOKS_UTF8", kWarning,
     "Le nom semble \xEAtre de l'UTF-8 lu comme du Windows-1252",
     "The name looks like UTF-8 read as Windows-1252"},
    {"PARTY.IDENTIFICATION.MISSING", kError, "L'identification est absente",
     "The identification is missing"},
    {"DD.CREDITOR.NAME.TOO_LONG", kError,
     "Le nom du cr\xE9"
     "diteur fait plus de 70 caract\xE8res",
     "The creditor's name is longer than 70 characters"},
    {"PARTY.LEI.INVALID", kError, "Le LEI n'est pas valide",
     "The LEI is not valid"},
    {"AGENT.LEI.INVALID", kError, "Le LEI n'est pas valide",
     "The LEI is not valid"},
    {"PARTY.OTHER_ID.SCHEME_MISSING", kError,
     "Le type d'identifiant n'est pas indiqu\xE9",
     "The kind of identifier is not given"},
    {"PARTY.OTHER_ID.SIRET_MISSING", kError,
     "Le num\xE9ro de SIRET n'est pas renseign\xE9",
     "The SIRET number is not given"},
    {"PARTY.OTHER_ID.MISSING", kError, "L'identificateur est vide",
     "The identifier is empty"},
    {"PARTY.OTHER_ID.SIRET_TOO_LONG", kError,
     "Le num\xE9ro de SIRET fait plus de 35 caract\xE8res",
     "The SIRET number is longer than 35 characters"},
    {"PARTY.OTHER_ID.TOO_LONG", kError,
     "L'identificateur fait plus de 35 caract\xE8res",
     "The identifier is longer than 35 characters"},
    {"PARTY.OTHER_ID.ISSUER_TOO_LONG", kError,
     "Le champ \xE9metteur fait plus de 35 caract\xE8res",
     "The issuer is longer than 35 characters"},
    {"PARTY.SCHEME.CODE_MISSING", kError, "Le code type n'est pas renseign\xE9",
     "The scheme name code is not given"},
    {"PARTY.SCHEME.CODE_TOO_LONG", kError,
     "Le code type fait plus de 4 caract\xE8res",
     "The scheme name code is longer than 4 characters"},
    {"PARTY.SCHEME.PROPRIETARY_TOO_LONG", kError,
     "Le code type fait plus de 35 caract\xE8res",
     "The proprietary scheme name is longer than 35 characters"},
    {"PARTY.BIRTH_DATE.MISSING", kError,
     "La date de naissance n'est pas renseign\xE9"
     "e",
     "The birth date is not given"},
    {"PARTY.BIRTH_DATE.INVALID", kError,
     "La date de naissance n'est pas valide", "The birth date is not valid"},
    {"PARTY.BIRTH_PROVINCE.TOO_LONG", kError,
     "Le champ province fait plus de 35 caract\xE8res",
     "The province of birth is longer than 35 characters"},
    {"PARTY.BIRTH_CITY.MISSING", kError,
     "La ville de naissance n'est pas renseign\xE9"
     "e",
     "The city of birth is not given"},
    {"PARTY.BIRTH_CITY.TOO_LONG", kError,
     "Le champ ville fait plus de 35 caract\xE8res",
     "The city of birth is longer than 35 characters"},
    {"PARTY.BIRTH_COUNTRY.MISSING", kError,
     "Le pays de naissance n'est pas renseign\xE9",
     "The country of birth is not given"},
    {"PARTY.BIRTH_COUNTRY.TOO_LONG", kError,
     "Le code pays de naissance fait plus de 3 caract\xE8res",
     "The country of birth code is longer than 3 characters"},
    {"PARTY.BIRTH_COUNTRY.INVALID", kError,
     "Le code pays de naissance n'est pas valide",
     "The country of birth code is not valid"},
    // Postal addresses.
    {"ADDRESS.DEPARTMENT.TOO_LONG", kError,
     "Le champ service fait plus de 70 caract\xE8res",
     "The department is longer than 70 characters"},
    {"ADDRESS.SUB_DEPARTMENT.TOO_LONG", kError,
     "Le champ sous-service fait plus de 70 caract\xE8res",
     "The sub-department is longer than 70 characters"},
    {"ADDRESS.STREET.TOO_LONG", kError,
     "Le champ rue fait plus de 70 caract\xE8res",
     "The street name is longer than 70 characters"},
    {"ADDRESS.BUILDING_NUMBER.TOO_LONG", kError,
     "Le champ num\xE9ro fait plus de 16 caract\xE8res",
     "The building number is longer than 16 characters"},
    {"ADDRESS.BUILDING_NAME.TOO_LONG", kError,
     "Le champ b\xE2timent fait plus de 35 caract\xE8res",
     "The building name is longer than 35 characters"},
    {"ADDRESS.FLOOR.TOO_LONG", kError,
     "Le champ \xE9tage fait plus de 70 caract\xE8res",
     "The floor is longer than 70 characters"},
    {"ADDRESS.POST_BOX.TOO_LONG", kError,
     "Le champ bo\xEEte postale fait plus de 16 caract\xE8res",
     "The post box is longer than 16 characters"},
    {"ADDRESS.ROOM.TOO_LONG", kError,
     "Le champ pi\xE8"
     "ce fait plus de 70 caract\xE8res",
     "The room is longer than 70 characters"},
    {"ADDRESS.POST_CODE.TOO_LONG", kError,
     "Le champ code postal fait plus de 16 caract\xE8res",
     "The post code is longer than 16 characters"},
    {"ADDRESS.TOWN.TOO_LONG", kError,
     "Le champ ville fait plus de 35 caract\xE8res",
     "The town name is longer than 35 characters"},
    {"ADDRESS.TOWN_LOCATION.TOO_LONG", kError,
     "Le champ lieu-dit fait plus de 35 caract\xE8res",
     "The town location name is longer than 35 characters"},
    {"ADDRESS.DISTRICT.TOO_LONG", kError,
     "Le champ quartier fait plus de 35 caract\xE8res",
     "The district name is longer than 35 characters"},
    {"ADDRESS.SUBDIVISION.TOO_LONG", kError,
     "Le champ subdivision du pays fait plus de 35 caract\xE8res",
     "The country subdivision is longer than 35 characters"},
    {"ADDRESS.COUNTRY.INVALID", kError,
     "Le code pays de l'adresse n'est pas valide",
     "The country code of the address is not valid"},
    {"ADDRESS.LINE.TOO_LONG", kError,
     "Une ligne d'adresse fait plus de 70 caract\xE8res",
     "An address line is longer than 70 characters"},
    {"ADDRESS.LINES.TOO_MANY", kError, "L'adresse compte plus de deux lignes",
     "The address has more than two lines"},
    {"ADDRESS.TOWN.MISSING", kError,
     "La ville de l'adresse n'est pas renseign\xE9"
     "e",
     "The town of the address is not given"},
    {"ADDRESS.COUNTRY.MISSING", kError,
     "Le pays de l'adresse n'est pas renseign\xE9",
     "The country of the address is not given"},
    // Accounts.
    {"ACCOUNT.IBAN.INVALID", kCritical, "L'IBAN n'est pas valide",
     "The IBAN is not valid"},
    {"ACCOUNT.IBAN.NATIONAL_CHECK", kWarning,
     "La cl\xE9 nationale de l'IBAN n'est pas valide",
     "The national check digits of the IBAN are not valid"},
    {"CT.DEBTOR_ACCOUNT.CURRENCY_TOO_LONG", kError,
     "Le code de la devise de tenue du compte d\xE9"
     "biteur fait plus de 3 caract\xE8res",
     "The currency code of the debtor's account is longer than 3 characters"},
    {"CT.DEBTOR_ACCOUNT.CURRENCY_INVALID", kError,
     "Le code de la devise de tenue du compte d\xE9"
     "biteur n'est pas valide",
     "The currency code of the debtor's account is not valid"},
    {"DD.CREDITOR_ACCOUNT.CURRENCY_MISSING", kError,
     "La devise du compte doit \xEAtre renseign\xE9"
     "e",
     "The currency of the account must be given"},
    {"DD.CREDITOR_ACCOUNT.CURRENCY_TOO_LONG", kError,
     "Le code de la devise de tenue du compte cr\xE9"
     "diteur fait plus de 3 caract\xE8res",
     "The currency code of the creditor's account is longer than 3 "
     "characters"},
    {"DD.CREDITOR_ACCOUNT.CURRENCY_INVALID", kError,
     "Le code de la devise de tenue du compte cr\xE9"
     "diteur n'est pas valide",
     "The currency code of the creditor's account is not valid"},
    // Mandates.
    {"DD.MANDATE.ID.TOO_LONG", kError,
     "L'identificateur du mandat fait plus de 35 caract\xE8res",
     "The mandate identification is longer than 35 characters"},
    {"DD.MANDATE.SIGNATURE_DATE.INVALID", kError,
     "La date de signature du mandat n'est pas valide",
     "The date of signature of the mandate is not valid"},
    {"DD.AMENDMENT.ORIGINAL_ID.TOO_LONG", kError,
     "La longueur de la r\xE9"
     "f\xE9rence de l'ancien mandat fait plus de 35 caract\xE8res",
     "The original mandate identification is longer than 35 characters"},
    // The SEPA formats: texts in the SEPA character set.
    {"SEPA.MESSAGE_ID.REFUSED_CHARS", kWarning,
     "L'identificateur de message contient des caract\xE8res interdits",
     "The message identification holds characters SEPA refuses"},
    {"SEPA.BLOCK_ID.REFUSED_CHARS", kWarning,
     "La r\xE9"
     "f\xE9rence remise contient des caract\xE8res interdits",
     "The payment block identification holds characters SEPA refuses"},
    {"SEPA.NAME.REFUSED_CHARS", kWarning,
     "Le nom contient des caract\xE8res interdits",
     "The name holds characters SEPA refuses"},
    {"SEPA.OTHER_ID.REFUSED_CHARS", kWarning,
     "L'identificateur contient des caract\xE8res interdits",
     "The identifier holds characters SEPA refuses"},
    {"SEPA.OTHER_ID.ISSUER_REFUSED_CHARS", kWarning,
     "L'\xE9metteur contient des caract\xE8res interdits",
     "The issuer holds characters SEPA refuses"},
    {"SEPA.BIRTH_PROVINCE.REFUSED_CHARS", kWarning,
     "Le d\xE9partement de naisssance contient des caract\xE8res interdits",
     "The province of birth holds characters SEPA refuses"},
    {"SEPA.BIRTH_CITY.REFUSED_CHARS", kWarning,
     "La ville de naissance contient des caract\xE8res interdits",
     "The city of birth holds characters SEPA refuses"},
    {"SEPA.BIRTH_COUNTRY.REFUSED_CHARS", kWarning,
     "Le pays de naissance contient des caract\xE8res interdits",
     "The country of birth holds characters SEPA refuses"},
    {"SEPA.REMITTANCE.REFUSED_CHARS", kWarning,
     "Le libell\xE9 contient des caract\xE8res interdits",
     "The remittance text holds characters SEPA refuses"},
    {"SEPA.DD.IDENTIFIER.REFUSED_CHARS", kWarning,
     "L'identifiant contient des caract\xE8res interdits",
     "The identification holds characters SEPA refuses"},
    // The SEPA formats: converted texts empty or beyond their bound.
    {"SEPA.MESSAGE_ID.NOTHING_LEFT", kError,
     "La r\xE9"
     "f\xE9rence du message ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the message identification is left in the SEPA characters"},
    {"SEPA.MESSAGE_ID.TOO_LONG", kError,
     "La r\xE9"
     "f\xE9rence du message fait plus de 35 caract\xE8res",
     "The message identification is longer than 35 characters"},
    {"SEPA.BLOCK_ID.NOTHING_LEFT", kError,
     "La r\xE9"
     "f\xE9rence remise ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the payment block identification is left in the SEPA "
     "characters"},
    {"SEPA.INSTRUCTION_ID.NOTHING_LEFT", kError,
     "La r\xE9"
     "f\xE9rence de l'op\xE9ration ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the instruction identification is left in the SEPA "
     "characters"},
    {"SEPA.END_TO_END_ID.NOTHING_LEFT", kError,
     "La r\xE9"
     "f\xE9rence bout-en-bout ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the end-to-end identification is left in the SEPA "
     "characters"},
    {"SEPA.REMITTANCE.NOTHING_LEFT", kError,
     "Le motif de paiement ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the remittance text is left in the SEPA characters"},
    {"SEPA.MANDATE_ID.NOTHING_LEFT", kError,
     "L'identificateur du mandat ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the mandate identification is left in the SEPA characters"},
    {"SEPA.NAME.NOTHING_LEFT", kError,
     "Le nom ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the name is left in the SEPA characters"},
    {"SEPA.NAME.TOO_LONG", kError, "Le nom fait plus de 140 caract\xE8res",
     "The name is longer than 140 characters"},
    {"SEPA.OTHER_ID.NOTHING_LEFT", kError,
     "L'identificateur ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the identifier is left in the SEPA characters"},
    {"SEPA.OTHER_ID.ISSUER_NOTHING_LEFT", kError,
     "L'\xE9metteur ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the issuer is left in the SEPA characters"},
    {"SEPA.BIRTH_PROVINCE.NOTHING_LEFT", kError,
     "Le champ province ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the province of birth is left in the SEPA characters"},
    {"SEPA.BIRTH_CITY.NOTHING_LEFT", kError,
     "La ville de naissance ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the city of birth is left in the SEPA characters"},
    {"SEPA.ADDRESS.DEPARTMENT.NOTHING_LEFT", kError,
     "Le champ service de l'adresse ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the department is left in the SEPA characters"},
    {"SEPA.ADDRESS.SUB_DEPARTMENT.NOTHING_LEFT", kError,
     "Le champ sous-service de l'adresse ne contient aucun caract\xE8re "
     "accept\xE9",
     "Nothing of the sub-department is left in the SEPA characters"},
    {"SEPA.ADDRESS.STREET.NOTHING_LEFT", kError,
     "Le champ rue de l'adresse ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the street name is left in the SEPA characters"},
    {"SEPA.ADDRESS.BUILDING_NUMBER.NOTHING_LEFT", kError,
     "Le champ num\xE9ro de l'adresse ne contient aucun caract\xE8re "
     "accept\xE9",
     "Nothing of the building number is left in the SEPA characters"},
    {"SEPA.ADDRESS.BUILDING_NAME.NOTHING_LEFT", kError,
     "Le champ b\xE2timent de l'adresse ne contient aucun caract\xE8re "
     "accept\xE9",
     "Nothing of the building name is left in the SEPA characters"},
    {"SEPA.ADDRESS.FLOOR.NOTHING_LEFT", kError,
     "Le champ \xE9tage de l'adresse ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the floor is left in the SEPA characters"},
    {"SEPA.ADDRESS.POST_BOX.NOTHING_LEFT", kError,
     "Le champ bo\xEEte postale de l'adresse ne contient aucun caract\xE8re "
     "accept\xE9",
     "Nothing of the post box is left in the SEPA characters"},
    {"SEPA.ADDRESS.ROOM.NOTHING_LEFT", kError,
     "Le champ pi\xE8"
     "ce de l'adresse ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the room is left in the SEPA characters"},
    {"SEPA.ADDRESS.POST_CODE.NOTHING_LEFT", kError,
     "Le champ code postal de l'adresse ne contient aucun caract\xE8re "
     "accept\xE9",
     "Nothing of the post code is left in the SEPA characters"},
    {"SEPA.ADDRESS.TOWN.NOTHING_LEFT", kError,
     "Le champ ville de l'adresse ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the town name is left in the SEPA characters"},
    {"SEPA.ADDRESS.TOWN_LOCATION.NOTHING_LEFT", kError,
     "Le champ lieu-dit de l'adresse ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the town location name is left in the SEPA characters"},
    {"SEPA.ADDRESS.DISTRICT.NOTHING_LEFT", kError,
     "Le champ quartier de l'adresse ne contient aucun caract\xE8re accept\xE9",
     "Nothing of the district name is left in the SEPA characters"},
    {"SEPA.ADDRESS.SUBDIVISION.NOTHING_LEFT", kError,
     "Le champ subdivision du pays de l'adresse ne contient aucun caract\xE8re "
     "accept\xE9",
     "Nothing of the country subdivision is left in the SEPA characters"},
    {"SEPA.ADDRESS.LINE.NOTHING_LEFT", kError,
     "Une ligne d'adresse ne contient aucun caract\xE8re accept\xE9",
     "Nothing of an address line is left in the SEPA characters"},
    // The SEPA formats: what the schemas and the banks accept.
    {"SEPA.DOC.NO_BLOCK", kError, "Le document ne contient aucune remise",
     "The document holds no payment block"},
    {"SEPA.BLOCK.NO_TRANSACTION", kError,
     "La remise ne contient aucune transaction",
     "The payment block holds no transaction"},
    {"SEPA.BLOCK_ID.MISSING", kError,
     "La r\xE9"
     "f\xE9rence remise est vide",
     "The payment block identification is empty"},
    {"SEPA.DEBTOR_BIC.MISSING", kWarning,
     "Le BIC du d\xE9"
     "biteur n'est pas renseign\xE9",
     "The debtor's BIC is not given"},
    {"SEPA.CREDITOR_BIC.MISSING", kWarning,
     "Le BIC du cr\xE9"
     "diteur n'est pas renseign\xE9",
     "The creditor's BIC is not given"},
    {"SEPA.DEBTOR_BIC.INVALID", kError,
     "Le BIC du d\xE9"
     "biteur n'est pas valide",
     "The debtor's BIC is not valid"},
    {"SEPA.CREDITOR_BIC.INVALID", kError,
     "Le BIC du cr\xE9"
     "diteur n'est pas valide",
     "The creditor's BIC is not valid"},
    {"SEPA.ORGANISATION_BIC.INVALID", kError,
     "Le BIC de l'organisation n'est pas valide",
     "The organisation's BIC is not valid"},
    {"SEPA.SCHEME.UNKNOWN_KIND", kError,
     "Le type d'identifiant n'est ni un code ni un type propri\xE9taire",
     "The kind of identifier is neither a code nor a proprietary kind"},
    {"SEPA.IDENTIFICATION.UNKNOWN_KIND", kError,
     "L'identification n'est ni celle d'une organisation ni celle d'une "
     "personne",
     "The identification is neither an organisation's nor a person's"},
    {"SEPA.CT.AMOUNT.UNSUPPORTED_KIND", kError,
     "Le type de montant n'est pas pris en charge",
     "This kind of amount is not supported"},
    {"SEPA.DD.ICS.MISSING", kError,
     "L'identifiant cr\xE9"
     "diteur (ICS) n'est pas renseign\xE9",
     "The creditor identifier (ICS) is not given"},
    {"SEPA.DD.ICS.INVALID", kError,
     "L'identifiant cr\xE9"
     "diteur (ICS) n'est pas valide",
     "The creditor identifier (ICS) is not valid"},
    {"SEPA.DD.ORIGINAL_ICS.INVALID", kError,
     "L'ancien identifiant cr\xE9"
     "diteur (ICS) n'est pas valide",
     "The original creditor identifier (ICS) is not valid"},
    {"SEPA.ADDRESS.UNSTRUCTURED.ENDING", kWarning,
     "L'adresse non structur\xE9"
     "e sera refus\xE9"
     "e \xE0 partir du %s",
     "An unstructured address will be refused from %s"},
    {"SEPA.ADDRESS.UNSTRUCTURED.REFUSED", kError,
     "L'adresse non structur\xE9"
     "e n'est plus accept\xE9"
     "e : indiquer la ville et le pays",
     "An unstructured address is no longer accepted: give the town and the "
     "country"},
    {"SEPA.ADDRESS.2019_ELEMENTS_DROPPED", kWarning,
     "B\xE2timent, \xE9tage, bo\xEEte postale, pi\xE8"
     "ce, lieu-dit et quartier ne seront pas envoy\xE9s en version 2009",
     "Building name, floor, post box, room, town location and district are "
     "not sent in the 2009 version"},
    {"SEPA.ADDRESS.INITIATING_PARTY_DROPPED", kWarning,
     "L'adresse du donneur d'ordre n'est pas envoy\xE9"
     "e",
     "The initiating party's address is not sent"},
    {"SEPA.LEI_DROPPED", kWarning,
     "Le LEI ne sera pas envoy\xE9 en version 2009",
     "The LEI is not sent in the 2009 version"},
    {"SEPA.UETR_DROPPED", kWarning,
     "L'UETR ne sera pas envoy\xE9 en version 2009",
     "The UETR is not sent in the 2009 version"},
    {"SEPA.ADDRESS.DEBTOR_REQUIRED", kError,
     "L'adresse du d\xE9"
     "biteur est obligatoire entre l'EEE et un pays SEPA hors EEE",
     "The debtor's address is required between the EEA and a SEPA country "
     "outside it"},
    // The fixed-width formats.
    {"FLAT.SINGLE_BLOCK", kError,
     "Le format n'accepte qu'un seul lot d'op\xE9rations",
     "The format takes exactly one block of operations"},
    {"FLAT.FROM_FRENCH_ACCOUNT", kCritical,
     "Le format ne peut \xEAtre employ\xE9 qu'\xE0 partir d'un compte tenu "
     "dans "
     "une banque fran\xE7"
     "aise",
     "The format can only be used from an account held by a French bank"},
    {"FLAT.TO_FRENCH_ACCOUNT", kCritical,
     "Le format ne peut \xEAtre employ\xE9 qu'\xE0 destination d'un compte "
     "tenu "
     "dans une banque fran\xE7"
     "aise",
     "The format can only be used towards an account held by a French bank"},
    {"FLAT.DEBTOR_RIB.INVALID", kWarning,
     "Le RIB du d\xE9"
     "biteur n'est pas valide",
     "The debtor's RIB is not valid"},
    {"FLAT.CT.CREDITOR_RIB.INVALID", kWarning,
     "Le RIB du destinataire n'est pas valide",
     "The RIB of the payee is not valid"},
    {"FLAT.DD.CREDITOR_RIB.INVALID", kWarning,
     "Le RIB do compte de destination n'est pas valide",
     "The RIB of the account credited is not valid"},
    {"FLAT.CT.EUROS_ONLY", kError,
     "Le format n'accepte que les montants en Euros",
     "The format takes amounts in euros only"},
    {"FLAT.AMOUNT.TOO_LARGE", kError,
     "Le montant est trop \xE9lev\xE9 pour le format",
     "The amount is too large for the format"},
    {"FLAT.TOTAL.TOO_LARGE", kError,
     "Le montant total est trop \xE9lev\xE9 pour le format",
     "The total amount is too large for the format"},
    {"FLAT.OPERATIONS.TOO_MANY", kError,
     "Le nombre d'op\xE9rations est trop \xE9lev\xE9 pour le format",
     "There are too many operations for the format"},
    {"FLAT.DEBTOR_NAME.CUT", kWarning,
     "Le nom du d\xE9"
     "biteur sera tronqu\xE9 \xE0 %zu caract\xE8res",
     "The debtor's name will be cut to %zu characters"},
    {"FLAT.CREDITOR_NAME.CUT", kWarning,
     "Le nom du cr\xE9"
     "diteur sera tronqu\xE9 \xE0 %zu caract\xE8res",
     "The creditor's name will be cut to %zu characters"},
    {"FLAT.DEBTOR_AGENT_NAME.CUT", kWarning,
     "Le nom de la banque du d\xE9"
     "biteur sera tronqu\xE9 \xE0 %zu caract\xE8res",
     "The name of the debtor's bank will be cut to %zu characters"},
    {"FLAT.CREDITOR_AGENT_NAME.CUT", kWarning,
     "Le nom de la banque du cr\xE9"
     "diteur sera tronqu\xE9 \xE0 %zu caract\xE8res",
     "The name of the creditor's bank will be cut to %zu characters"},
    {"FLAT.REMITTANCE.CUT", kWarning,
     "Le libell\xE9 sera tronqu\xE9 \xE0 %zu caract\xE8res",
     "The remittance text will be cut to %zu characters"},
    // CFONB 160.
    {"CFONB.INITIATING_PARTY.REFUSED_CHARS", kWarning,
     "La raison sociale de l'\xE9metteur contient des caract\xE8res interdits",
     "The initiating party's name holds characters CFONB refuses"},
    {"CFONB.BLOCK_ID.CUT", kWarning,
     "La r\xE9"
     "f\xE9rence de remise sera tronqu\xE9"
     "e \xE0 7 caract\xE8res",
     "The payment block identification will be cut to 7 characters"},
    {"CFONB.ISSUER.MISSING", kWarning,
     "Le num\xE9ro d'\xE9metteur n'est pas renseign\xE9",
     "The issuer number is not given"},
    {"CFONB.ISSUER.REFUSED_CHARS", kWarning,
     "Le num\xE9ro d'\xE9metteur contient des caract\xE8res interdits",
     "The issuer number holds characters CFONB refuses"},
    {"CFONB.BLOCK_ID.REFUSED_CHARS", kWarning,
     "La r\xE9"
     "f\xE9rence de remise contient des caract\xE8res interdits",
     "The payment block identification holds characters CFONB refuses"},
    {"CFONB.END_TO_END_ID.CUT", kWarning,
     "La r\xE9"
     "f\xE9rence interne sera tronqu\xE9"
     "e \xE0 12 caract\xE8res",
     "The end-to-end identification will be cut to 12 characters"},
    {"CFONB.END_TO_END_ID.REFUSED_CHARS", kWarning,
     "La r\xE9"
     "f\xE9rence interne contient des caract\xE8res interdits",
     "The end-to-end identification holds characters CFONB refuses"},
    {"CFONB.REMITTANCE.CUT", kWarning,
     "Le libell\xE9 sera tronqu\xE9 \xE0 29 caract\xE8res",
     "The remittance text will be cut to 29 characters"},
    {"CFONB.REMITTANCE.REFUSED_CHARS", kWarning,
     "Le libell\xE9 contient des caract\xE8res interdits",
     "The remittance text holds characters CFONB refuses"},
    {"CFONB.CREDITOR_NAME.REFUSED_CHARS", kWarning,
     "Le nom du cr\xE9"
     "diteur contient des caract\xE8res interdits",
     "The creditor's name holds characters CFONB refuses"},
    {"CFONB.CREDITOR_AGENT_NAME.REFUSED_CHARS", kWarning,
     "Le nom de la banque du cr\xE9"
     "diteur contient des caract\xE8res interdits",
     "The name of the creditor's bank holds characters CFONB refuses"},
    {"CFONB.DEBTOR_NAME.REFUSED_CHARS", kWarning,
     "Le nom du d\xE9"
     "biteur contient des caract\xE8res interdits",
     "The debtor's name holds characters CFONB refuses"},
    {"CFONB.DEBTOR_AGENT_NAME.REFUSED_CHARS", kWarning,
     "Le nom de la banque du d\xE9"
     "biteur contient des caract\xE8res interdits",
     "The name of the debtor's bank holds characters CFONB refuses"},
};

// The kind of the code; a code that is not in the catalogue does not compile.
consteval const FindingKind& FindingOf(std::string_view code) {
  // A plain scan from the first entry, done by the compiler, so the length of the table costs
  // nothing when a finding is reported. The order of the entries only serves the reader, with one
  // exception: if a code stood twice, the first entry would win and the second would never be
  // found, without any message. The loop variable must stay a reference, as its address outlives
  // the loop.
  for (const FindingKind& kind : kFindingKinds) {
    // The match needs equal length and equal bytes. "DD.MANDATE.ID" does not find
    // "DD.MANDATE.ID.TOO_LONG", and "amount.too_large" does not find "AMOUNT.TOO_LARGE". What is
    // returned is the entry in the table itself, not a copy. Its address is a constant because the
    // table has static storage, and that is what lets Finding keep a pointer made at compile time.
    if (kind.code == code) return kind;
  }
  // Never thrown at run time, so callers need no handler. The function is consteval, and an
  // evaluation that reaches a throw is not a constant expression, so the compiler rejects the
  // call. A misspelt "AMOUNT.TOO_BIG", for example, matches no entry, leaves the loop, arrives
  // here and stops the build at the line that reports it. Turning the function into a plain
  // constexpr one would let such a code through to run time.
  throw "a finding code that is not in the catalogue";
}

// A kind of finding named by its code where it is reported:
//   Report(messages, "AMOUNT.TOO_LARGE", context);
class Finding {
 public:
  // Left implicit on purpose of use: a string literal given to Report converts to a Finding by
  // itself. The conversion runs in the compiler, and only the pointer to the entry is left in the
  // program. The code must therefore be a constant; one assembled or chosen at run time does not
  // compile. To choose between two codes, convert each of them first, as in cond ?
  // Finding("TX.PURPOSE.MISSING") : Finding("TX.PURPOSE.TOO_LONG").
  consteval Finding(const char* code)  // NOLINT: a code stands for its kind
      : kind_(&FindingOf(code)) {}
  // No null check is needed. There is no default constructor, and the one from a code either finds
  // an entry or fails to compile, so each Finding, copies included, points at an entry. The
  // reference returned is to that entry and not to something inside this object, so it stays valid
  // after the Finding itself is gone.
  const FindingKind& Kind() const { return *kind_; }

 private:
  // Points into kFindingKinds and owns nothing. As a pointer and not a reference member, it leaves
  // the class assignable, and it makes a Finding as cheap as a pointer to pass by value, as Report
  // does. The table is inline, so the same code gives the same address in each source file that
  // names it.
  const FindingKind* kind_;
};

// True when the process dictionary's "App.Language" asks for English ("en",
// "en_GB", "en-US", any case), or, while a LanguageScope lives on the thread,
// when it asked for English as the scope was made.
bool EnglishWanted();

// The language of the findings reported on this thread while it lives, read
// from the process dictionary once as it is made: an export check reads it
// once instead of once per finding. Scopes nest.
class LanguageScope {
 public:
  // Meant to be a named local variable at the top of a check. Written without a name, the object
  // would be a temporary, destroyed at the end of its own statement, and the findings after it
  // would no longer be covered. The effect is tied to the current thread, so work handed to
  // another thread needs a scope made there. A change of "App.Language" during the scope shows
  // only in findings made after it.
  LanguageScope();
  // Has to run on the thread that made the scope, and nested scopes have to end in the reverse
  // order of their making. Local variables give both for free, even when a function returns early
  // or an exception passes through. Scopes kept on the heap or in a container could end in another
  // order, and then an inner scope would outlast the outer one it was nested in.
  ~LanguageScope();
  // A copy would have its own destructor, so a single start of a scope would be followed by two
  // ends. Declaring this also leaves the class without a move constructor, so a scope cannot be
  // moved into a longer-lived object and stays with the block that declared it.
  LanguageScope(const LanguageScope&) = delete;
  // Assigning would overwrite previous_, the only state a scope carries from its constructor to
  // its destructor, and the target would then end with the value of some other scope.
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  // Each scope holds its own value, so nested scopes form a stack without any container: the outer
  // one is made first and ends last, the inner one is made second and ends first. Before an
  // outermost scope no language is fixed on the thread at all, which is a third case besides
  // English and French that a bool could not tell apart.
  int previous_;
};

// Makes the findings of the catalogue's kinds. A description that is exactly
// the catalogue's text, and the code, are shared with every other finding of
// the kind: the catalogue keeps them for the life of the process.
struct FindingMaker {
  // The finding of the kind at context, its description the kind's text in
  // English or French.
  static EBankingDataValidationMessage Fixed(const FindingKind& kind,
                                             bool english, Chaine context);
  // The finding of the kind at context with a description of its own.
  static EBankingDataValidationMessage Filled(const FindingKind& kind,
                                              Chaine description,
                                              Chaine context);
};

// The finding of the kind at context, in the language of the process, its
// printf conversions filled from args.
template <typename... Args>
EBankingDataValidationMessage MakeFinding(const FindingKind& kind,
                                          Chaine context, Args... args) {
  // Asked once per finding and before any text is chosen, so one finding never mixes languages.
  // Without a LanguageScope, two findings in a row can still differ if the setting changes between
  // them; within a scope they cannot. Whatever is not a request for English gives French: with
  // "fr_FR" or "de" this is false and the French text is used.
  const bool english = EnglishWanted();
  // Decided at compile time by the number of arguments, not by looking at the text. Without
  // arguments the text is never treated as a format, so a percent sign in it would appear as
  // written and must not be doubled. It also means that a kind with conversions needs its
  // arguments at each call: REMITTANCE.UNKNOWN reported without one would show "%d" literally, and
  // nothing here checks the count.
  if constexpr (sizeof...(Args) == 0) {
    // Passes the language on and not a text, since Fixed has both texts of the kind at hand and
    // can share the ready description in place of building a new one. This is the path of most
    // kinds in the table, those whose texts hold no conversion. The context was taken by value and
    // is not used again here, so it is moved.
    return FindingMaker::Fixed(kind, english, std::move(context));
  } else {
    // Both texts are formats for the same args, so the choice of language changes only the words
    // around the values. With FLAT.REMITTANCE.CUT and an argument of 24, for example, the English
    // description reads "The remittance text will be cut to 24 characters", and the French one
    // carries the same 24 in its own sentence.
    const char* text = english ? kind.english : kind.french;
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#endif
    Chaine description = Chaine::Format(text, args...);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    // Filled takes no language flag, because the description is already finished in the right one.
    // Such a description depends on its arguments and so belongs to this finding alone; the kind
    // still supplies the code and the level. Both strings are moved because this is their last
    // use, and nothing may read them after this statement.
    return FindingMaker::Filled(kind, std::move(description),
                                std::move(context));
  }
}

// Appends the finding of the kind at context.
template <typename... Args>
void Report(EBankingDataValidationMessageCollection& messages, Finding finding,
            const Chaine& context, Args... args) {
  // MakeFinding takes its context by value, so a copy is made here and the caller keeps its own
  // for the next report at the same place. Nothing is filtered on the way: the same finding
  // reported twice is added twice, and a check that wants it once has to see to that itself. The
  // level, the code and the text all come from the entry behind finding, so the call names only
  // what varies.
  messages.AddMessage(MakeFinding(finding.Kind(), context, args...));
}

// The same at a path whose text is built now.
template <typename... Args>
void Report(EBankingDataValidationMessageCollection& messages, Finding finding,
            const ContextPath& context, Args... args) {
  // The text of the path is built here, that is, only once there is something to report. A check
  // can thus carry a ContextPath through many fields and pay for no string while they are all in
  // order. The finding gets the text of the path as it stands at this call, so report before the
  // path is changed. The type of the third argument alone selects this overload; the values for
  // the conversions follow it, as in the other one.
  messages.AddMessage(MakeFinding(finding.Kind(), context.Text(), args...));
}

}  // namespace orvsepa::validation

#endif  // ORVSEPA_SRC_VALIDATION_FINDING_CATALOGUE_H_
