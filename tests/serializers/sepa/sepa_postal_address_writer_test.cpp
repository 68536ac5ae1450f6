// Postal addresses in the SEPA messages of both kinds: PstlAdr of every party
// that carries one, its elements in the schema's order, what each version
// leaves out, and files valid against the official schemas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvsepa/model/postal_address.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"
#include "serializers/sepa/direct_debit_sepa_documents.h"
#include "support/xml_schema.h"
#include "support/xml_tree.h"

namespace {

using orvsepa::test::ECtBlock;
using orvsepa::test::ECtTransfer;
using orvsepa::test::EDdBlock;
using orvsepa::test::EDdDebit;
using orvsepa::test::Lines;
using orvsepa::test::XmlNode;
using EPostalAddress = EPaymentData::CPostalAddress;
using Strings = std::vector<std::string>;

// Joins the data directory macro, which the build has to define, with a schema's file name; name
// therefore carries its own .xsd extension and no leading slash.
std::string SchemaPath(const char* name) {
  return std::string(ORVSEPA_TEST_DATA_DIR) + "/schemas/" + name;
}

// Every element of PostalAddress24 set, and two lines.
EPostalAddress EveryElement() {
  EPostalAddress address;
  address.SetDepartment("Comptabilite");
  address.SetSubDepartment("Fournisseurs");
  address.SetStreetName("Rue de la Paix");
  address.SetBuildingNumber("12");
  // Six of the values set here have no entry in kEvery2009Line: building name, floor, post box,
  // room, town location and district. Fourteen elements go in and eight are expected out, so
  // writing one of the six in a 2009 message fails the comparisons.
  address.SetBuildingName("Tour Eiffel");
  address.SetFloor("3");
  address.SetPostBox("BP 12");
  address.SetRoom("301");
  address.SetPostCode("75002");
  address.SetTownName("Paris");
  address.SetTownLocationName("Opera");
  address.SetDistrictName("IIe");
  address.SetCountrySubDivision("Ile-de-France");
  address.SetCountry("FR");
  address.AddAddressLine("Entree B");
  address.AddAddressLine("Porte 4");
  return address;
}

// Free lines only, with no structured element set, so the whole PstlAdr expected for it is two
// AdrLine entries in the order they were added.
EPostalAddress Unstructured() {
  EPostalAddress address;
  address.AddAddressLine("12 rue de la Paix");
  address.AddAddressLine("75002 Paris");
  return address;
}

// What EveryElement() must become in a 2009 message, as path=value entries. The vectors are
// compared whole, so the order counts too: the structured elements come in the schema's sequence
// and the free lines last. Change it together with EveryElement().
const Strings kEvery2009Line = {"PstlAdr/Dept=Comptabilite",
                                "PstlAdr/SubDept=Fournisseurs",
                                "PstlAdr/StrtNm=Rue de la Paix",
                                "PstlAdr/BldgNb=12",
                                "PstlAdr/PstCd=75002",
                                "PstlAdr/TwnNm=Paris",
                                "PstlAdr/CtrySubDvsn=Ile-de-France",
                                "PstlAdr/Ctry=FR",
                                "PstlAdr/AdrLine=Entree B",
                                "PstlAdr/AdrLine=Porte 4"};

// Uses EXPECT rather than ASSERT because the function returns a value, which gtest's ASSERT macros
// do not allow. A failed parse is reported with the bytes, and the caller then carries on with
// whatever root it gets.
XmlNode Parse(const std::string& bytes) {
  orvsepa::test::XmlParse parsed = orvsepa::test::ParseXml(bytes);
  EXPECT_TRUE(parsed.ok) << parsed.error << "\n" << bytes;
  return parsed.root;
}

// The lines of a party element, its name first.
Strings PartyLines(const XmlNode* party) {
  // Find's result may be null; the placeholder turns an absent party into an ordinary mismatch
  // that shows in the failure text, instead of a null dereference.
  return party ? Lines(*party) : Strings{"(missing)"};
}

// Takes the lines by value, so inserting the name at the front leaves the shared kEvery2009Line as
// it was. The name goes first because the schema puts Nm before PstlAdr.
Strings Named(const char* name, Strings lines) {
  lines.insert(lines.begin(), std::string("Nm=") + name);
  return lines;
}

ECreditTransferData CreditTransferWithAddresses() {
  const EPostalAddress every = EveryElement();
  const EPostalAddress lines = Unstructured();
  // The two kinds of address are spread over the parties so that neighbours differ: the debtor
  // gets the full one, the ultimate debtor the free lines. An address written under the wrong
  // party then shows up in the comparison.
  return orvsepa::test::WorkedExample([&](ECtBlock& block, ECtTransfer& tr) {
    block.Debtor().SetPostalAddress(&every);
    ECtBlock::CUltimateDebtor ultimate;
    ultimate.SetName("MAISON MERE");
    ultimate.SetPostalAddress(&lines);
    // The same ultimate debtor is set on the block and on the transfer, since the message has an
    // UltmtDbtr at both levels and the test looks at each path separately.
    block.SetUltimateDebtor(&ultimate);
    tr.SetUltimateDebtor(&ultimate);
    tr.Creditor().SetPostalAddress(&lines);
    ECtTransfer::CUltimateCreditor final_creditor;
    final_creditor.SetName("FILIALE");
    final_creditor.SetPostalAddress(&every);
    // Adds an identification after the address, so that the test also fixes the order of PstlAdr
    // and Id.
    final_creditor.SetSiret("12345678900011");
    tr.SetUltimateCreditor(&final_creditor);
  });
}

TEST(SepaPostalAddressWriter, CreditTransferPartiesCarryTheirAddress) {
  orvsepa::test::ScopedParisTime paris;
  ECreditTransferData document = CreditTransferWithAddresses();
  const EPostalAddress every = EveryElement();
  // Set here rather than in the helper, whose callback receives only the block and the transfer,
  // not the message header.
  document.InitiatingParty().SetPostalAddress(&every);
  const std::string bytes = orvsepa::test::WriteToMemory(document);
  const XmlNode root = Parse(bytes);
  const Strings lines = {"PstlAdr/AdrLine=12 rue de la Paix",
                         "PstlAdr/AdrLine=75002 Paris"};
  // The initiating party was given the full address above, yet only its name is expected: this is
  // the one party of the test whose address must be left out.
  EXPECT_EQ(PartyLines(root.Find("CstmrCdtTrfInitn/GrpHdr/InitgPty")),
            (Strings{"Nm=SOCIETE EXEMPLE"}));
  EXPECT_EQ(PartyLines(root.Find("CstmrCdtTrfInitn/PmtInf/Dbtr")),
            Named("SOCIETE EXEMPLE", kEvery2009Line));
  EXPECT_EQ(PartyLines(root.Find("CstmrCdtTrfInitn/PmtInf/UltmtDbtr")),
            Named("MAISON MERE", lines));
  const char* transfer = "CstmrCdtTrfInitn/PmtInf/CdtTrfTxInf/";
  EXPECT_EQ(PartyLines(root.Find(std::string(transfer) + "UltmtDbtr")),
            Named("MAISON MERE", lines));
  EXPECT_EQ(PartyLines(root.Find(std::string(transfer) + "Cdtr")),
            Named("DUPONT SARL", lines));
  // Id follows PstlAdr in the schema's sequence, so the two SIRET lines are appended after the
  // address lines rather than put beside the name.
  Strings ultimate = Named("FILIALE", kEvery2009Line);
  ultimate.push_back("Id/OrgId/Othr/Id=12345678900011");
  ultimate.push_back("Id/OrgId/Othr/SchmeNm/Prtry=SIRET");
  EXPECT_EQ(PartyLines(root.Find(std::string(transfer) + "UltmtCdtr")),
            ultimate);
  // The schema check needs the external xmllint tool; where it is absent the comparisons above
  // still run, and the test passes on them alone.
  if (orvsepa::test::XmllintAvailable()) {
    EXPECT_TRUE(
        orvsepa::test::IsSchemaValid(bytes, SchemaPath("pain.001.001.03.xsd")));
  }
}

TEST(SepaPostalAddressWriter, DirectDebitPartiesCarryTheirAddress) {
  orvsepa::test::ScopedParisTime paris;
  const EPostalAddress every = EveryElement();
  const EPostalAddress lines = Unstructured();
  const EDirectDebitData document =
      orvsepa::test::DdWorkedExample([&](EDdBlock& block, EDdDebit& debit) {
        // The roles are swapped from the credit transfer: here the creditor sits in the block and
        // gets the full address, while the debtor sits in the transaction and gets the free lines.
        block.Creditor().SetPostalAddress(&every);
        debit.Debtor().SetPostalAddress(&lines);
        EDdBlock::CUltimateCreditor ultimate;
        ultimate.SetName("FILIALE");
        ultimate.SetPostalAddress(&lines);
        block.SetUltimateCreditor(&ultimate);
      });
  const std::string bytes = orvsepa::test::WriteToMemory(document);
  const XmlNode root = Parse(bytes);
  EXPECT_EQ(PartyLines(root.Find("CstmrDrctDbtInitn/PmtInf/Cdtr")),
            Named("SOCIETE EXEMPLE", kEvery2009Line));
  EXPECT_EQ(PartyLines(root.Find("CstmrDrctDbtInitn/PmtInf/UltmtCdtr")),
            Named("FILIALE", {"PstlAdr/AdrLine=12 rue de la Paix",
                              "PstlAdr/AdrLine=75002 Paris"}));
  EXPECT_EQ(PartyLines(root.Find("CstmrDrctDbtInitn/PmtInf/DrctDbtTxInf/Dbtr")),
            Named("DUPONT SARL", {"PstlAdr/AdrLine=12 rue de la Paix",
                                  "PstlAdr/AdrLine=75002 Paris"}));
  if (orvsepa::test::XmllintAvailable()) {
    EXPECT_TRUE(
        orvsepa::test::IsSchemaValid(bytes, SchemaPath("pain.008.001.02.xsd")));
  }
}

// An address of which the 2009 message would carry nothing (2019 elements
// only, or texts the conversion empties) is left out whole, never written as an
// empty PstlAdr that reads back as no address.
TEST(SepaPostalAddressWriter, AnAddressWithNothingToWriteWritesNothing) {
  EPostalAddress only_2019_elements;
  only_2019_elements.SetBuildingName("Tour Eiffel");
  only_2019_elements.SetFloor("3");
  EPostalAddress emptied;
  // Neither text is empty in the model; they become empty only once the conversion drops the @
  // characters. A test for emptiness made before the conversion would let an empty PstlAdr
  // through.
  emptied.SetStreetName("@@@");
  emptied.AddAddressLine("@");
  const std::string without =
      orvsepa::test::WriteToMemory(orvsepa::test::WorkedExample());
  // An address object that exists but has nothing set, which is not the same case as giving no
  // address at all.
  const EPostalAddress empty;
  const EPostalAddress* const addresses[] = {&empty, &only_2019_elements,
                                             &emptied};
  for (const EPostalAddress* given : addresses) {
    const std::string with = orvsepa::test::WriteToMemory(
        orvsepa::test::WorkedExample([&](ECtBlock& block, ECtTransfer&) {
          block.Debtor().SetPostalAddress(given);
        }));
    // Compares whole files byte for byte, so even an empty PstlAdr tag would fail. This relies on
    // the worked example being written identically on each call.
    EXPECT_EQ(with, without);
  }
}

}  // namespace
