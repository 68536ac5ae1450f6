// The address checks of the SEPA export rules of both kinds: the end of
// unstructured addresses, the debtor's address between the EEA and the SEPA
// countries outside it, and the addresses the messages do not carry.
#include "serializers/sepa/sepa_address_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/model/postal_address.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"
#include "serializers/sepa/direct_debit_sepa_documents.h"
#include "support/findings.h"

namespace {

using orvsepa::test::ECtBlock;
using orvsepa::test::ECtTransfer;
using orvsepa::test::EDdBlock;
using orvsepa::test::EDdDebit;
using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using EMessages = EBankingDataValidationMessageCollection;
using EMessage = EBankingDataValidationMessage;
using EPostalAddress = EPaymentData::CPostalAddress;
using Strings = std::vector<std::string>;

constexpr char kEndKey[] = "SEPA.UnstructuredAddressEnd";
// The literals are split after \xE9 because a hex escape takes in every hex digit that follows, so
// an e right behind it would be read as part of the escape.
constexpr char kUnstructuredRefused[] =
    "L'adresse non structur\xE9"
    "e n'est plus accept\xE9"
    "e : indiquer la ville et le pays";
constexpr char kDebtorAddressRequired[] =
    "L'adresse du d\xE9"
    "biteur est obligatoire entre l'EEE et un pays SEPA hors EEE";
constexpr char kNotSentIn2009[] =
    "B\xE2timent, \xE9tage, bo\xEEte postale, pi\xE8"
    "ce, lieu-dit et quartier ne seront pas envoy\xE9s en version 2009";
constexpr char kInitiatingAddressNotSent[] =
    "L'adresse du donneur d'ordre n'est pas envoy\xE9"
    "e";

Chaine UnstructuredWarning(const char* end) {
  return Chaine(
             "L'adresse non structur\xE9"
             "e sera refus\xE9"
             "e \xE0 partir du ") +
         end;
}

// Sets or removes the end date key for its lifetime, then removes it.
class ScopedEndDate {
 public:
  // The argument has three meanings: nullopt leaves the key out so that the default end applies,
  // an empty string stands for no end at all, and other text is read as a date. The condition
  // tests the optional and not the text, so an empty string is still set.
  explicit ScopedEndDate(std::optional<const char*> value) {
    if (value)
      EProcessDictionary::Set(kEndKey, *value);
    else
      EProcessDictionary::Remove(kEndKey);
  }
  // The dictionary is shared by the whole process, so a key left behind would affect the tests
  // that run next. An earlier value is not restored, so two of these objects must not overlap.
  ~ScopedEndDate() { EProcessDictionary::Remove(kEndKey); }
  ScopedEndDate(const ScopedEndDate&) = delete;
  ScopedEndDate& operator=(const ScopedEndDate&) = delete;
};

EPostalAddress Structured() {
  EPostalAddress address;
  address.SetStreetName("Rue de la Paix");
  address.SetBuildingNumber("12");
  address.SetPostCode("75002");
  address.SetTownName("Paris");
  address.SetCountry("FR");
  return address;
}

// Town and country are fields and only the street is a free line, which the checks accept like a
// structured address.
EPostalAddress Hybrid() {
  EPostalAddress address;
  address.SetTownName("Paris");
  address.SetCountry("FR");
  address.AddAddressLine("12 rue de la Paix");
  return address;
}

// Neither the town nor the country field is filled, and this is what the checks refuse; a town
// written inside a free line does not count.
EPostalAddress Unstructured() {
  EPostalAddress address;
  address.AddAddressLine("12 rue de la Paix");
  address.AddAddressLine("75002 Paris");
  return address;
}

Strings CtFindings(const ECreditTransferData& document) {
  // The result of CanExport is dropped because the tests compare the findings themselves, warnings
  // as well as errors. No version is set, so the serializer's default applies, which the
  // expectations of the 2009 test below show to be 2009.
  ECreditTransferSerializerSEPA serializer;
  EMessages messages;
  static_cast<void>(
      serializer.CanExport(document, messages, EMessages::QualityStrict));
  return FindingLines(messages);
}

Strings DdFindings(const EDirectDebitData& document) {
  EDirectDebitSerializerSEPA serializer;
  EMessages messages;
  static_cast<void>(
      serializer.CanExport(document, messages, EMessages::QualityStrict));
  return FindingLines(messages);
}

TEST(SepaAddressChecks, UnstructuredAddressBeforeOnAndAfterTheEndDate) {
  struct Case {
    const char* name;
    std::optional<const char*> end_key;
    BDate requested;
    EPostalAddress address;
    Strings findings;
  };
  const Chaine debtor(
      "Export SEPA\\D\xE9"
      "biteur\\Adresse");
  const std::string warning_2026 = Finding(
      EMessage::LevelWarning, UnstructuredWarning("15/11/2026"), debtor);
  const std::string error =
      Finding(EMessage::LevelError, kUnstructuredRefused, debtor);
  // The requested date of the block decides. With the default end, the 14th still warns and the
  // 15th is refused, so the end day itself belongs to the refusal. A host setting moves that
  // border and may be written in ISO or French form. An unreadable setting falls back to the
  // default, while an empty one lifts the check, even for a date in 2030.
  const Case cases[] = {
      {"structured", std::nullopt, BDate(15, 11, 2026), Structured(), {}},
      {"hybrid", std::nullopt, BDate(15, 11, 2026), Hybrid(), {}},
      {"day before the default end",
       std::nullopt,
       BDate(14, 11, 2026),
       Unstructured(),
       {warning_2026}},
      {"on the default end",
       std::nullopt,
       BDate(15, 11, 2026),
       Unstructured(),
       {error}},
      {"after the default end",
       std::nullopt,
       BDate(2, 1, 2027),
       Unstructured(),
       {error}},
      {"never", "", BDate(2, 1, 2030), Unstructured(), {}},
      {"host end, ISO",
       "2027-06-30",
       BDate(29, 6, 2027),
       Unstructured(),
       {Finding(EMessage::LevelWarning, UnstructuredWarning("30/06/2027"),
                debtor)}},
      {"host end, French",
       "30/06/2027",
       BDate(30, 6, 2027),
       Unstructured(),
       {error}},
      {"unreadable host end keeps the default",
       "bient\xF4t",
       BDate(14, 11, 2026),
       Unstructured(),
       {warning_2026}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key has to be in place before CanExport runs below, and it goes at the end of each turn
    // so that no case sees the setting of the one before.
    const ScopedEndDate end(c.end_key);
    const ECreditTransferData document =
        orvsepa::test::WorkedExample([&](ECtBlock& block, ECtTransfer&) {
          block.SetRequestedDate(c.requested);
          block.Debtor().SetPostalAddress(&c.address);
        });
    // The whole list is compared, so the worked example must give no finding of its own besides
    // the address under test.
    EXPECT_EQ(CtFindings(document), c.findings);
  }
}

TEST(SepaAddressChecks, EveryCarriedPartyOfACreditTransferIsChecked) {
  const ScopedEndDate end(std::nullopt);
  const EPostalAddress address = Unstructured();
  const ECreditTransferData document =
      orvsepa::test::WorkedExample([&](ECtBlock& block, ECtTransfer& transfer) {
        // One day past the default end, so each unstructured address is an error and not a
        // warning.
        block.SetRequestedDate(BDate(16, 11, 2026));
        ECtBlock::CUltimateDebtor ultimate_debtor;
        ultimate_debtor.SetName("MAISON MERE");
        ultimate_debtor.SetPostalAddress(&address);
        block.SetUltimateDebtor(&ultimate_debtor);
        // The same party is set on the block and on the transfer. Each is checked in its own
        // place, giving two errors whose contexts differ only by the name in front of the party.
        transfer.SetUltimateDebtor(&ultimate_debtor);
        transfer.Creditor().SetPostalAddress(&address);
        ECtTransfer::CUltimateCreditor ultimate_creditor;
        ultimate_creditor.SetName("FILIALE");
        ultimate_creditor.SetPostalAddress(&address);
        transfer.SetUltimateCreditor(&ultimate_creditor);
      });
  auto error = [](const char* context) {
    return Finding(EMessage::LevelError, kUnstructuredRefused,
                   Chaine("Export SEPA\\") + context + "\\Adresse");
  };
  // The order is part of the expectation: the party of the block comes first, then those of the
  // transfer.
  EXPECT_EQ(CtFindings(document), (Strings{error("D\xE9"
                                                 "biteur final"),
                                           error("DUPONT SARL\\D\xE9"
                                                 "biteur final"),
                                           error("DUPONT SARL\\Cr\xE9"
                                                 "diteur"),
                                           error("DUPONT SARL\\Cr\xE9"
                                                 "diteur final")}));
}

TEST(SepaAddressChecks, DebtorAddressBetweenTheEeaAndTheRestOfSepa) {
  struct Case {
    const char* name;
    const char* creditor_bic;
    const char* creditor_iban;
    bool debtor_has_address;
    bool required;
  };
  // The address is required when the creditor's side is in a SEPA country outside the EEA, as
  // Switzerland, the United Kingdom and Monaco are. Letters five and six of a BIC give its
  // country, so CH requires the address while DE and US do not. With an empty BIC, only the CH
  // that starts the IBAN is left to tell.
  const Case cases[] = {
      {"German bank", "COBADEFF", "DE89370400440532013000", false, false},
      {"Swiss bank", "UBSWCHZH80A", "CH9300762011623852957", false, true},
      {"British bank", "BARCGB22", "GB29NWBK60161331926819", false, true},
      {"Swiss account without BIC", "", "CH9300762011623852957", false, true},
      {"Monaco bank", "CMCIMCM1", "MC5811222000010123456789030", false, true},
      {"outside SEPA", "CITIUS33", "DE89370400440532013000", false, false},
      {"Swiss bank, address given", "UBSWCHZH80A", "CH9300762011623852957",
       true, false},
  };
  const Chaine debtor(
      "Export SEPA\\D\xE9"
      "biteur");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ECreditTransferData document = orvsepa::test::WorkedExample(
        [&](ECtBlock& block, ECtTransfer& transfer) {
          transfer.SetCreditorAccount(EIBAN(Chaine(c.creditor_iban)),
                                      EBIC(Chaine(c.creditor_bic)));
          if (c.debtor_has_address) {
            const EPostalAddress address = Structured();
            block.Debtor().SetPostalAddress(&address);
          }
        });
    const Strings findings = CtFindings(document);
    const std::string required =
        Finding(EMessage::LevelError, kDebtorAddressRequired, debtor);
    // Only this finding is counted, so others do not disturb the case, and comparing with exactly
    // 1 also catches a duplicate. No end date is pinned, since the address set here is structured.
    EXPECT_EQ(std::count(findings.begin(), findings.end(), required),
              c.required ? 1 : 0);
  }
}

// In a direct debit it is the debtor who holds the Swiss account. Each debit has its own debtor,
// so the context carries a name that the credit transfer's debtor context lacks.
TEST(SepaAddressChecks, SwissDebtorOfADirectDebitNeedsAnAddress) {
  const ScopedEndDate end(std::nullopt);
  const EDirectDebitData document =
      orvsepa::test::DdWorkedExample([](EDdBlock&, EDdDebit& debit) {
        debit.SetDebtorAccount(EIBAN(Chaine("CH9300762011623852957")),
                               EBIC(Chaine("UBSWCHZH80A")));
      });
  EXPECT_EQ(DdFindings(document),
            (Strings{Finding(EMessage::LevelError, kDebtorAddressRequired,
                             "Export SEPA\\DUPONT SARL\\D\xE9"
                             "biteur")}));
}

TEST(SepaAddressChecks, EveryCarriedPartyOfADirectDebitIsChecked) {
  const ScopedEndDate end(std::nullopt);
  const EPostalAddress address = Unstructured();
  const EDirectDebitData document =
      orvsepa::test::DdWorkedExample([&](EDdBlock& block, EDdDebit& debit) {
        // The creditor belongs to the block and the debtor to the debit, so only the second
        // context expected below carries a name.
        block.SetRequestedDate(BDate(16, 11, 2026));
        block.Creditor().SetPostalAddress(&address);
        debit.Debtor().SetPostalAddress(&address);
      });
  auto error = [](const char* context) {
    return Finding(EMessage::LevelError, kUnstructuredRefused,
                   Chaine("Export SEPA\\") + context + "\\Adresse");
  };
  EXPECT_EQ(DdFindings(document), (Strings{error("Cr\xE9"
                                                 "diteur"),
                                           error("DUPONT SARL\\D\xE9"
                                                 "biteur")}));
}

TEST(SepaAddressChecks, WhatThe2009MessagesDoNotCarryIsAWarning) {
  const ScopedEndDate end(std::nullopt);
  EPostalAddress address = Structured();
  address.SetFloor("3");
  ECreditTransferData document =
      orvsepa::test::WorkedExample([&](ECtBlock& block, ECtTransfer&) {
        block.Debtor().SetPostalAddress(&address);
      });
  // The initiating party's address is left out as a whole, so it gets one warning on the party
  // itself and none about its floor.
  document.InitiatingParty().SetPostalAddress(&address);
  EXPECT_EQ(CtFindings(document),
            (Strings{Finding(EMessage::LevelWarning, kInitiatingAddressNotSent,
                             "Export SEPA\\Donneur d'ordre"),
                     Finding(EMessage::LevelWarning, kNotSentIn2009,
                             "Export SEPA\\D\xE9"
                             "biteur\\Adresse")}));
}

TEST(SepaAddressChecks, AddressTextsAreJudgedAsWritten) {
  const ScopedEndDate end(std::nullopt);
  struct Case {
    const char* name;
    bool version_2019;
    EPostalAddress address;
    Strings findings;
  };
  const Chaine context(
      "Export SEPA\\D\xE9"
      "biteur\\Adresse");
  EPostalAddress removed_street = Structured();
  // None of these characters survives conversion, so the street would be sent empty; the check
  // refuses it instead.
  removed_street.SetStreetName("@@");
  EPostalAddress long_town = Structured();
  // The length is judged after conversion: 18 ligatures are within the limit of 35 as typed, but
  // each becomes two letters, making 36.
  long_town.SetTownName(Chaine(std::string(18, '\x9C')));  // oe each
  EPostalAddress removed_line = Hybrid();
  removed_line.AddAddressLine("\x80\x01");
  // One address serves two cases. In 2009 the floor is not sent, so its characters are not judged
  // and a warning is enough; in 2019 it is judged, and a floor with nothing left is an error.
  EPostalAddress removed_floor = Structured();
  removed_floor.SetFloor("@@");
  const Case cases[] = {
      {"street of removed characters",
       false,
       removed_street,
       {Finding(EMessage::LevelError,
                "Le champ rue de l'adresse ne contient aucun caract\xE8re "
                "accept\xE9",
                context)}},
      {"town longer once converted",
       false,
       long_town,
       {Finding(EMessage::LevelError,
                "Le champ ville fait plus de 35 caract\xE8res", context)}},
      {"line of removed characters",
       false,
       removed_line,
       {Finding(EMessage::LevelError,
                "Une ligne d'adresse ne contient aucun caract\xE8re "
                "accept\xE9",
                context)}},
      {"floor not sent in 2009",
       false,
       removed_floor,
       {Finding(EMessage::LevelWarning, kNotSentIn2009, context)}},
      {"floor judged in 2019",
       true,
       removed_floor,
       {Finding(EMessage::LevelError,
                "Le champ \xE9tage de l'adresse ne contient aucun "
                "caract\xE8re accept\xE9",
                context)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ECreditTransferData document =
        orvsepa::test::WorkedExample([&](ECtBlock& block, ECtTransfer&) {
          block.Debtor().SetPostalAddress(&c.address);
        });
    // CtFindings does not fit here because the version has to be chosen before CanExport runs.
    ECreditTransferSerializerSEPA serializer;
    serializer.SetVersion(
        c.version_2019 ? ECreditTransferSerializerSEPA::MessageVersion2019
                       : ECreditTransferSerializerSEPA::MessageVersion2009);
    EMessages messages;
    static_cast<void>(
        serializer.CanExport(document, messages, EMessages::QualityStrict));
    EXPECT_EQ(FindingLines(messages), c.findings);
  }
}

TEST(SepaAddressChecks, EndDateTexts) {
  struct Case {
    const char* text;
    bool readable;
    BDate date;
  };
  // Empty and blank texts are readable and give an empty date, which stands for no end. Spaces
  // around a date are ignored, but the form is strict: 2026-1-15 lacks a digit, dots do not
  // separate, nothing may follow the day, and 30 February and the year 0000 are refused.
  const Case cases[] = {
      {"", true, BDate()},
      {"  ", true, BDate()},
      {"2026-11-15", true, BDate(15, 11, 2026)},
      {"15/11/2026", true, BDate(15, 11, 2026)},
      {" 2027-01-31 ", true, BDate(31, 1, 2027)},
      {"2026-02-30", false, BDate()},
      {"2026-1-15", false, BDate()},
      {"15.11.2026", false, BDate()},
      {"0000-01-01", false, BDate()},
      {"2026-11-15T00", false, BDate()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starting from an unrelated date shows that an empty text really clears the output. For an
    // unreadable text only the return value is checked, so callers should not count on what the
    // date then holds.
    BDate date(1, 1, 2000);
    EXPECT_EQ(orvsepa::sepa::ParseAddressEndDate(c.text, date), c.readable);
    if (c.readable) {
      EXPECT_EQ(date, c.date);
    }
  }
}

}  // namespace
