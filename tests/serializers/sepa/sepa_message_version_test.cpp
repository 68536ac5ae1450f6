// The 2019 SEPA messages (pain.001.001.09, pain.008.001.08) beside the 2009
// ones: the version a serializer takes, the elements that differ (BICFI,
// AnyBIC, LEI, ReqdExctnDt/Dt, PostalAddress24, UETR) and files valid against
// the official schemas of each version.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/iso_identifiers.h"
#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/postal_address.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"
#include "serializers/sepa/direct_debit_sepa_documents.h"
#include "support/findings.h"
#include "support/xml_schema.h"
#include "support/xml_tree.h"

namespace {

using orvsepa::test::ECtBlock;
using orvsepa::test::ECtTransfer;
using orvsepa::test::EDdBlock;
using orvsepa::test::EDdDebit;
using orvsepa::test::Lines;
using orvsepa::test::XmlNode;
using ECt = ECreditTransferSerializerSEPA;
using EDd = EDirectDebitSerializerSEPA;
using EPostalAddress = EPaymentData::CPostalAddress;
using Strings = std::vector<std::string>;

// The check digits are right, which matters here: CanExport refuses a document with an invalid
// LEI, and the warning test needs it to accept this one.
constexpr char kLei[] = "5493001KJTIIGC8Y1R12";
// A lower-case version 4 UUID: the third group starts with 4 and the fourth with a, one of the
// allowed variant digits.
constexpr char kUetr[] = "eb6305c9-1f7f-49de-aed0-16487c27b42d";

std::string SchemaPath(const char* name) {
  return std::string(ORVSEPA_TEST_DATA_DIR) + "/schemas/" + name;
}

// A parse error is recorded with the offending bytes but does not stop the calling test, because
// EXPECT_TRUE carries on where an assertion would return.
XmlNode Parse(const std::string& bytes) {
  orvsepa::test::XmlParse parsed = orvsepa::test::ParseXml(bytes);
  EXPECT_TRUE(parsed.ok) << parsed.error << "\n" << bytes;
  return parsed.root;
}

// Gives the leaves below a node as "relative/path=text" lines, for example
// "FinInstnId/BICFI=AGRIFRPP". A missing node becomes a line that names its path, so the
// comparison fails with a readable message and no null pointer is followed.
Strings LinesAt(const XmlNode& root, const std::string& path) {
  const XmlNode* node = root.Find(path);
  return node ? Lines(*node) : Strings{"(no " + path + ")"};
}

// Gives an empty string when the root has no xmlns attribute, which then fails the comparison with
// the expected URN.
std::string Namespace(const XmlNode& root) {
  for (const auto& [name, value] : root.attributes)
    if (name == "xmlns") return value;
  return "";
}

// Every field has a different value, so two swapped elements show up in the comparison. A field
// added here also needs its line in kEvery2019Lines and its entry in AddressLines.
EPostalAddress EveryElement() {
  EPostalAddress address;
  address.SetDepartment("Compta");
  address.SetStreetName("Rue de la Paix");
  address.SetBuildingNumber("12");
  address.SetBuildingName("Tour A");
  address.SetFloor("3");
  address.SetPostBox("BP 12");
  address.SetRoom("301");
  address.SetPostCode("75002");
  address.SetTownName("Paris");
  address.SetTownLocationName("Opera");
  address.SetDistrictName("IIe");
  address.SetCountrySubDivision("IDF");
  address.SetCountry("FR");
  address.AddAddressLine("Entree B");
  return address;
}

// The order counts, since vectors are compared item by item. It serves both for the elements of a
// written message and for the output of AddressLines on an address read back.
const Strings kEvery2019Lines = {
    "Dept=Compta", "StrtNm=Rue de la Paix", "BldgNb=12",    "BldgNm=Tour A",
    "Flr=3",       "PstBx=BP 12",           "Room=301",     "PstCd=75002",
    "TwnNm=Paris", "TwnLctnNm=Opera",       "DstrctNm=IIe", "CtrySubDvsn=IDF",
    "Ctry=FR",     "AdrLine=Entree B"};
// The 2019 list without the six elements the older message cannot carry: BldgNm, Flr, PstBx, Room,
// TwnLctnNm and DstrctNm. The remaining eight keep their order.
const Strings kEvery2009Lines = {
    "Dept=Compta", "StrtNm=Rue de la Paix", "BldgNb=12", "PstCd=75002",
    "TwnNm=Paris", "CtrySubDvsn=IDF",       "Ctry=FR",   "AdrLine=Entree B"};

// A transfer with every element that differs between the versions.
ECreditTransferData CreditTransferOfEveryDifference() {
  const EPostalAddress address = EveryElement();
  // The callback adds to the worked example. Values the tests expect but that are not set here,
  // such as FACT-12, COBADEFF and the date 2013-05-03, come from that example.
  return orvsepa::test::WorkedExample([&](ECtBlock& block, ECtTransfer& tr) {
    block.Debtor().SetPostalAddress(&address);
    EPaymentData::COrganisationIdentification organisation;
    organisation.SetBIC(EBIC(Chaine("AGRIFRPP")));
    // This LEI and the one on the debtor's bank below are the two that the 2009 check warns about.
    // Adding another to this document changes the count expected there.
    organisation.SetLEI(kLei);
    block.Debtor().SetIdentification(&organisation);
    block.DebtorAgent().FinancialInstitutionIdentification().SetLEI(kLei);
    tr.SetUETR(kUetr);
    tr.Creditor().SetPostalAddress(&address);
  });
}

EDirectDebitData DirectDebitOfEveryDifference() {
  const EPostalAddress address = EveryElement();
  return orvsepa::test::DdWorkedExample([&](EDdBlock& block, EDdDebit& debit) {
    block.Creditor().SetPostalAddress(&address);
    debit.Debtor().SetPostalAddress(&address);
    EPaymentData::COrganisationIdentification organisation;
    // Only a LEI is given, without a BIC, so the debtor's Id in the 2019 message is the single
    // line OrgId/LEI.
    organisation.SetLEI(kLei);
    debit.Debtor().SetIdentification(&organisation);
    debit.DebtorAgent().FinancialInstitutionIdentification().SetLEI(kLei);
  });
}

class SepaMessageVersionTest : public ::testing::Test {
 protected:
  // The dictionary is shared by the whole process. A key left behind would change the version of
  // serializers built in later tests, and several of them rely on the 2009 default.
  void TearDown() override {
    EProcessDictionary::Remove("SEPA.MessageVersion");
  }
  orvsepa::test::ScopedParisTime paris_;
};

TEST_F(SepaMessageVersionTest, ANewSerializerTakesTheProcessVersion) {
  struct Case {
    const char* value;  // null: no key
    int32_t version;
  };
  // Spaces around the value are ignored, while an unknown year or an empty value gives 2009, just
  // as a missing key does.
  const Case cases[] = {
      {nullptr, 2009},  {"2009", 2009}, {"2019", 2019},
      {" 2019 ", 2019}, {"2020", 2009}, {"", 2009},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(none)");
    if (c.value)
      EProcessDictionary::Set("SEPA.MessageVersion", c.value);
    else
      EProcessDictionary::Remove("SEPA.MessageVersion");
    // The serializers are built after the key is set, because the version is taken at
    // construction.
    EXPECT_EQ(ECt().Version(), c.version);
    EXPECT_EQ(EDd().Version(), c.version);
  }
  // The key is removed before the copy is made. A copy that read the dictionary again would get
  // 2009, so finding 2019 shows that the version comes from the source object.
  EProcessDictionary::Set("SEPA.MessageVersion", "2019");
  ECt serializer;
  EProcessDictionary::Remove("SEPA.MessageVersion");
  EXPECT_EQ(ECt(serializer).Version(), ECt::MessageVersion2019);
}

TEST_F(SepaMessageVersionTest, CreditTransfer2019WritesEveryDifference) {
  ECt serializer;
  serializer.SetVersion(ECt::MessageVersion2019);
  const std::string bytes = orvsepa::test::WriteToMemory(
      serializer, CreditTransferOfEveryDifference());
  const XmlNode root = Parse(bytes);
  EXPECT_EQ(Namespace(root), "urn:iso:std:iso:20022:tech:xsd:pain.001.001.09");
  const std::string block = "CstmrCdtTrfInitn/PmtInf/";
  // In this version the date sits in a Dt child, hence the "Dt=" line. The 2009 test reads the
  // same date as the text of ReqdExctnDt itself.
  EXPECT_EQ(LinesAt(root, block + "ReqdExctnDt"), (Strings{"Dt=2013-05-03"}));
  EXPECT_EQ(LinesAt(root, block + "Dbtr/PstlAdr"), kEvery2019Lines);
  // The value set with SetBIC is written as AnyBIC for an organisation but as BICFI for a bank. In
  // 2009 the names are BICOrBEI and BIC.
  EXPECT_EQ(
      LinesAt(root, block + "Dbtr/Id"),
      (Strings{"OrgId/AnyBIC=AGRIFRPP", std::string("OrgId/LEI=") + kLei}));
  EXPECT_EQ(LinesAt(root, block + "DbtrAgt"),
            (Strings{"FinInstnId/BICFI=AGRIFRPP",
                     std::string("FinInstnId/LEI=") + kLei}));
  // The whole content of PmtId is compared, so an extra element or a changed order fails too.
  EXPECT_EQ(LinesAt(root, block + "CdtTrfTxInf/PmtId"),
            (Strings{"EndToEndId=FACT-12", std::string("UETR=") + kUetr}));
  EXPECT_EQ(LinesAt(root, block + "CdtTrfTxInf/CdtrAgt"),
            (Strings{"FinInstnId/BICFI=COBADEFF"}));
  EXPECT_EQ(LinesAt(root, block + "CdtTrfTxInf/Cdtr/PstlAdr"), kEvery2019Lines);
  // The schema check runs only where xmllint is found. Elsewhere the test rests on the comparisons
  // above.
  if (orvsepa::test::XmllintAvailable()) {
    EXPECT_TRUE(
        orvsepa::test::IsSchemaValid(bytes, SchemaPath("pain.001.001.09.xsd")));
  }
}

TEST_F(SepaMessageVersionTest, CreditTransfer2009LeavesOutWhatItCannotCarry) {
  // No version is set: without the process key, a new serializer writes the 2009 message.
  ECt serializer;
  const std::string bytes = orvsepa::test::WriteToMemory(
      serializer, CreditTransferOfEveryDifference());
  const XmlNode root = Parse(bytes);
  EXPECT_EQ(Namespace(root), "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");
  const std::string block = "CstmrCdtTrfInitn/PmtInf/";
  EXPECT_EQ(root.Find(block + "ReqdExctnDt")->text, "2013-05-03");
  EXPECT_EQ(LinesAt(root, block + "Dbtr/PstlAdr"), kEvery2009Lines);
  // The LEI is set in the document but absent from these exact lists, which shows that it is left
  // out and not written under another name.
  EXPECT_EQ(LinesAt(root, block + "Dbtr/Id"),
            (Strings{"OrgId/BICOrBEI=AGRIFRPP"}));
  EXPECT_EQ(LinesAt(root, block + "DbtrAgt"),
            (Strings{"FinInstnId/BIC=AGRIFRPP"}));
  EXPECT_EQ(LinesAt(root, block + "CdtTrfTxInf/PmtId"),
            (Strings{"EndToEndId=FACT-12"}));
  if (orvsepa::test::XmllintAvailable()) {
    EXPECT_TRUE(
        orvsepa::test::IsSchemaValid(bytes, SchemaPath("pain.001.001.03.xsd")));
  }
}

TEST_F(SepaMessageVersionTest, The2009CheckWarnsOfWhatIsNotSent) {
  // Finding gives the same one-line form as FindingLines, so level, text and place must all match
  // for a finding to be counted. The accented letter is a Latin-1 byte.
  const std::string lei = orvsepa::test::Finding(
      EBankingDataValidationMessage::LevelWarning,
      "Le LEI ne sera pas envoy\xE9 en version 2009", "Export SEPA");
  const std::string uetr =
      orvsepa::test::Finding(EBankingDataValidationMessage::LevelWarning,
                             "L'UETR ne sera pas envoy\xE9 en version 2009",
                             "Export SEPA\\DUPONT SARL");
  for (const auto version :
       {ECt::MessageVersion2009, ECt::MessageVersion2019}) {
    SCOPED_TRACE(version);
    ECt serializer;
    serializer.SetVersion(version);
    EBankingDataValidationMessageCollection messages;
    // True in both versions: a value that will not be sent gives a warning and does not block the
    // export.
    EXPECT_TRUE(serializer.CanExport(
        CreditTransferOfEveryDifference(), messages,
        EBankingDataValidationMessageCollection::QualityNormal));
    const Strings lines = orvsepa::test::FindingLines(messages);
    // Turns the version into a multiplier: 2009 expects two LEI warnings and one UETR warning,
    // 2019 expects none of either.
    const long expected = version == ECt::MessageVersion2009 ? 1 : 0;
    // The debtor's organisation and its bank.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), lei), 2 * expected);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), uetr), expected);
  }
}

TEST_F(SepaMessageVersionTest, DirectDebit2019WritesEveryDifference) {
  EDd serializer;
  serializer.SetVersion(EDd::MessageVersion2019);
  const std::string bytes =
      orvsepa::test::WriteToMemory(serializer, DirectDebitOfEveryDifference());
  const XmlNode root = Parse(bytes);
  EXPECT_EQ(Namespace(root), "urn:iso:std:iso:20022:tech:xsd:pain.008.001.08");
  const std::string block = "CstmrDrctDbtInitn/PmtInf/";
  // Unlike the execution date of a credit transfer, the collection date has no Dt child in 2019
  // and is read directly as text.
  EXPECT_EQ(root.Find(block + "ReqdColltnDt")->text, "2013-05-10");
  EXPECT_EQ(LinesAt(root, block + "Cdtr/PstlAdr"), kEvery2019Lines);
  EXPECT_EQ(LinesAt(root, block + "CdtrAgt"),
            (Strings{"FinInstnId/BICFI=AGRIFRPP"}));
  EXPECT_EQ(LinesAt(root, block + "DrctDbtTxInf/DbtrAgt"),
            (Strings{"FinInstnId/BICFI=COBADEFF",
                     std::string("FinInstnId/LEI=") + kLei}));
  EXPECT_EQ(LinesAt(root, block + "DrctDbtTxInf/Dbtr/Id"),
            (Strings{std::string("OrgId/LEI=") + kLei}));
  // The exact list also shows that a direct debit gets no UETR, even in the 2019 message.
  EXPECT_EQ(LinesAt(root, block + "DrctDbtTxInf/PmtId"),
            (Strings{"EndToEndId=FACT-12"}));
  if (orvsepa::test::XmllintAvailable()) {
    EXPECT_TRUE(
        orvsepa::test::IsSchemaValid(bytes, SchemaPath("pain.008.001.08.xsd")));
  }
}

TEST_F(SepaMessageVersionTest, DirectDebit2009StaysValid) {
  // Uses the default 2009 version with the full document, so the elements that version lacks have
  // to be dropped for the file to match its schema.
  EDd serializer;
  const std::string bytes =
      orvsepa::test::WriteToMemory(serializer, DirectDebitOfEveryDifference());
  const XmlNode root = Parse(bytes);
  EXPECT_EQ(LinesAt(root, "CstmrDrctDbtInitn/PmtInf/Cdtr/PstlAdr"),
            kEvery2009Lines);
  if (orvsepa::test::XmllintAvailable()) {
    EXPECT_TRUE(
        orvsepa::test::IsSchemaValid(bytes, SchemaPath("pain.008.001.02.xsd")));
  }
}

TEST_F(SepaMessageVersionTest, GeneratedUetrsAreNewVersion4Uuids) {
  // The document ends up with three transfers: the one of the worked example, one in LOT-2 without
  // a UETR, and one in LOT-2 that brings its own.
  ECreditTransferData document = orvsepa::test::WorkedExample();
  ECtBlock block = orvsepa::test::WorkedExampleBlock();
  block.SetPaymentInformationIdentification("LOT-2");
  block.Add(orvsepa::test::WorkedExampleTransfer());
  ECtTransfer own = orvsepa::test::WorkedExampleTransfer();
  own.SetUETR(kUetr);
  block.Add(own);
  document.Add(block);
  ECt serializer;
  serializer.SetVersion(ECt::MessageVersion2019);
  serializer.SetGenerateUETR(true);
  const XmlNode root =
      Parse(orvsepa::test::WriteToMemory(serializer, document));
  // A set drops repeated values, so a size of 3 for three transfers proves that the generated
  // identifiers differ from each other and from kUetr.
  std::set<std::string> seen;
  const XmlNode* initiation = root.Child("CstmrCdtTrfInitn");
  ASSERT_NE(initiation, nullptr);
  // Goes through every child of the initiation, not just the payment blocks. The name test below
  // skips whatever is not a transfer, so other children do no harm.
  for (const XmlNode& payment : initiation->children) {
    for (const XmlNode& transfer : payment.children) {
      if (transfer.name != "CdtTrfTxInf") continue;
      const XmlNode* uetr = transfer.Find("PmtId/UETR");
      ASSERT_NE(uetr, nullptr);
      EXPECT_TRUE(orvsepa::model::IsUuidVersion4(uetr->text)) << uetr->text;
      seen.insert(uetr->text);
    }
  }
  EXPECT_EQ(seen.size(), 3u);
  // Generation fills only what is missing: the identifier given by the document is written
  // unchanged, next to two new ones.
  EXPECT_EQ(seen.count(kUetr), 1u);
  // Without the flag, a transfer without UETR has none.
  serializer.SetGenerateUETR(false);
  const XmlNode plain = Parse(
      orvsepa::test::WriteToMemory(serializer, orvsepa::test::WorkedExample()));
  EXPECT_EQ(plain.Find("CstmrCdtTrfInitn/PmtInf/CdtTrfTxInf/PmtId/UETR"),
            nullptr);
}

// The parts of an address that a message of each version carries, as lines.
Strings AddressLines(const EPostalAddress* address) {
  // A missing address gives a line of its own, so it differs from an address whose fields are all
  // empty, which gives no lines.
  if (!address) return {"(no address)"};
  Strings lines;
  // The entries follow the order of the kEvery lists, with address lines last. Reordering them
  // breaks the read-back tests even when the address is right.
  const std::pair<const char*, const Chaine&> fields[] = {
      {"Dept", address->Department()},
      {"StrtNm", address->StreetName()},
      {"BldgNb", address->BuildingNumber()},
      {"BldgNm", address->BuildingName()},
      {"Flr", address->Floor()},
      {"PstBx", address->PostBox()},
      {"Room", address->Room()},
      {"PstCd", address->PostCode()},
      {"TwnNm", address->TownName()},
      {"TwnLctnNm", address->TownLocationName()},
      {"DstrctNm", address->DistrictName()},
      {"CtrySubDvsn", address->CountrySubDivision()},
      {"Ctry", address->Country()},
  };
  // Empty fields are skipped. An element that the 2009 message did not carry is read back as
  // empty, so the result matches the shorter list.
  for (const auto& [name, value] : fields)
    if (!value.IsEmpty())
      lines.push_back(std::string(name) + "=" + value.c_str());
  for (unsigned int i = 0; i < address->AddressLineCount(); ++i)
    lines.push_back(std::string("AdrLine=") + address->AddressLine(i).c_str());
  return lines;
}

TEST_F(SepaMessageVersionTest, CreditTransfersReadBackInBothVersions) {
  for (const auto version :
       {ECt::MessageVersion2009, ECt::MessageVersion2019}) {
    SCOPED_TRACE(version);
    const bool is_2019 = version == ECt::MessageVersion2019;
    ECt writer;
    writer.SetVersion(version);
    const std::string bytes =
        orvsepa::test::WriteToMemory(writer, CreditTransferOfEveryDifference());
    ECt reader;
    // The reader starts on the other version. Finding the writer's version after the import shows
    // that it was taken from the file and not kept from before.
    reader.SetVersion(is_2019 ? ECt::MessageVersion2009
                              : ECt::MessageVersion2019);
    ECreditTransferData read;
    EInetMemoryIStream stream(bytes);
    ASSERT_TRUE(reader.Import(read, stream)) << reader.LastError().c_str();
    EXPECT_EQ(reader.Version(), version);
    ASSERT_EQ(read.PaymentsCount(), 1u);
    const ECtBlock& block = read.Payment(0);
    // The same 3 May 2013 comes back from both forms of the date, plain text in 2009 and the Dt
    // child in 2019.
    EXPECT_EQ(block.RequestedDate(), BDate(3, 5, 2013));
    EXPECT_EQ(AddressLines(block.Debtor().PostalAddress()),
              is_2019 ? kEvery2019Lines : kEvery2009Lines);
    EXPECT_EQ(block.DebtorAgentBIC().GetBIC(), "AGRIFRPP");
    // What the 2009 message leaves out is read back as an empty string, and the import still
    // succeeds.
    EXPECT_EQ(block.DebtorAgent().FinancialInstitutionIdentification().LEI(),
              is_2019 ? kLei : "");
    // The cast gives null when the debtor has no identification or one of another type. The
    // assertion after it stops the test before the pointer is used.
    const auto* organisation =
        dynamic_cast<const EPaymentData::COrganisationIdentification*>(
            block.Debtor().Identification());
    ASSERT_NE(organisation, nullptr);
    EXPECT_EQ(organisation->BIC().GetBIC(), "AGRIFRPP");
    EXPECT_EQ(organisation->LEI(), is_2019 ? kLei : "");
    const ECtTransfer& transfer = block.Transaction(0);
    EXPECT_EQ(transfer.UETR(), is_2019 ? kUetr : "");
    EXPECT_EQ(transfer.CreditorAgentBIC().GetBIC(), "COBADEFF");
    EXPECT_EQ(AddressLines(transfer.Creditor().PostalAddress()),
              is_2019 ? kEvery2019Lines : kEvery2009Lines);
  }
}

TEST_F(SepaMessageVersionTest, DirectDebitsReadBackInBothVersions) {
  for (const auto version :
       {EDd::MessageVersion2009, EDd::MessageVersion2019}) {
    SCOPED_TRACE(version);
    const bool is_2019 = version == EDd::MessageVersion2019;
    EDd writer;
    writer.SetVersion(version);
    const std::string bytes =
        orvsepa::test::WriteToMemory(writer, DirectDebitOfEveryDifference());
    // The reader keeps its default of 2009, so the pass that reads a 2019 file is the one that
    // shows Import changing the version.
    EDd reader;
    EDirectDebitData read;
    EInetMemoryIStream stream(bytes);
    ASSERT_TRUE(reader.Import(read, stream)) << reader.LastError().c_str();
    EXPECT_EQ(reader.Version(), version);
    ASSERT_EQ(read.PaymentsCount(), 1u);
    const EDdBlock& block = read.Payment(0);
    EXPECT_EQ(AddressLines(block.Creditor().PostalAddress()),
              is_2019 ? kEvery2019Lines : kEvery2009Lines);
    EXPECT_EQ(block.CreditorAgentBIC().GetBIC(), "AGRIFRPP");
    const EDdDebit& debit = block.Transaction(0);
    EXPECT_EQ(AddressLines(debit.Debtor().PostalAddress()),
              is_2019 ? kEvery2019Lines : kEvery2009Lines);
    // The UETR has no counterpart in this test, since the direct debit document never sets one.
    EXPECT_EQ(debit.DebtorAgent().FinancialInstitutionIdentification().LEI(),
              is_2019 ? kLei : "");
  }
}

TEST(SepaIdentifierForms, LegalEntityIdentifiersAndUuids) {
  struct Case {
    const char* text;
    bool lei;
    bool uuid;
  };
  // Each refused text differs from a valid one in a single respect. A LEI is checked by its
  // remainder modulo 97, so ending in 13 instead of 12 breaks it. In a UUID the digit after the
  // second hyphen must be 4 and the one after the third 8, 9, a or b, so "19de" and "ced0" both
  // fail. The last text lacks only its hyphens.
  const Case cases[] = {
      {"5493001KJTIIGC8Y1R12", true, false},
      {"5493001KJTIIGC8Y1R13", false, false},  // check digits
      {"5493001kjtiigc8y1r12", false, false},  // lower case
      {"5493001KJTIIGC8Y1R1", false, false},   // 19 characters
      {"5493001KJTIIGC8Y1RA2", false, false},  // letter in the check digits
      {"eb6305c9-1f7f-49de-aed0-16487c27b42d", false, true},
      {"EB6305C9-1F7F-49DE-AED0-16487C27B42D", false, false},  // upper case
      {"eb6305c9-1f7f-19de-aed0-16487c27b42d", false, false},  // version 1
      {"eb6305c9-1f7f-49de-ced0-16487c27b42d", false, false},  // variant
      {"eb6305c91f7f49deaed016487c27b42d", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(orvsepa::model::IsLegalEntityIdentifier(c.text), c.lei);
    EXPECT_EQ(orvsepa::model::IsUuidVersion4(c.text), c.uuid);
  }
  // One draw proves little: a random variant digit is acceptable in 4 cases out of 16, so a
  // generator that forgot to set it would pass one time in four. A hundred draws make that
  // negligible.
  for (int i = 0; i < 100; ++i)
    EXPECT_TRUE(
        orvsepa::model::IsUuidVersion4(orvsepa::model::NewUuidVersion4()));
}

TEST(SepaIdentifierForms, InvalidLeiAndUetrAreRefused) {
  const ECreditTransferData document =
      orvsepa::test::WorkedExample([](ECtBlock& block, ECtTransfer& tr) {
        // The LEI has wrong check digits, and the UETR below is the valid one in upper case, so
        // each breaks just one rule.
        block.DebtorAgent().FinancialInstitutionIdentification().SetLEI(
            "5493001KJTIIGC8Y1R13");
        tr.SetUETR("EB6305C9-1F7F-49DE-AED0-16487C27B42D");
      });
  EBankingDataValidationMessageCollection messages;
  ECt serializer;
  // The serializer has its default version. In 2009 neither value would be sent, yet an invalid
  // one is still an error and not merely the warning given for a valid one.
  EXPECT_FALSE(serializer.CanExport(
      document, messages,
      EBankingDataValidationMessageCollection::QualityNormal));
  // The expected place is split in two literals because b is a hexadecimal digit: written in one
  // piece, the escape would take it in and read \xE9b.
  EXPECT_TRUE(orvsepa::test::ContainsFinding(
      messages, EBankingDataValidationMessage::LevelError,
      "Le LEI n'est pas valide",
      "Banque d\xE9"
      "biteur"))
      << orvsepa::test::Describe(messages);
  // Both findings are looked for in the same collection, so the check must carry on past the first
  // error and report the second as well.
  EXPECT_TRUE(orvsepa::test::ContainsFinding(
      messages, EBankingDataValidationMessage::LevelError,
      "L'UETR n'est pas un UUID de version 4", "DUPONT SARL"))
      << orvsepa::test::Describe(messages);
}

}  // namespace
