/*
 * Checks the texts that QEXMsgCatalog builds from a catalog name, a key, parameters and an
 * optional default. Some tests read the real catalogs and so fail when a text there is removed or
 * reworded; others ask for a key that does not exist, to exercise the fallback and the filling of
 * placeholders. All of them go through Built, which turns the result into a std::string.
 */
#include <gtest/gtest.h>

#include "QEXTestFixture.h"

#include <string>
#include <vector>

#include "messages/QEXMsgCatalog.h"

namespace {
using messages = QEXTestFixture;

// Leaving out iDefault is not the same as passing an empty one: for an unknown key the first gives
// the key back, the second an empty text.
std::string Built(std::string_view iCatalog, std::string_view iKey,
                  const std::vector<QEXUnicodeString>& iParameters = {},
                  const std::optional<QEXUnicodeString>& iDefault = std::nullopt) {
  return QEXMsgCatalog::BuildMessage(iCatalog, iKey, iParameters, iDefault).ConvertToChar();
}

TEST_F(messages, EveryKeyTheModelReadsHasAText) {
  struct Key {
    const char* Catalog;
    const char* Name;
  };
  // The list is kept by hand, so a key that the model starts to read is covered only once it is
  // added here.
  const Key keys[] = {
      {"QEXTPSErrors", "FailToCreateDraftingCont"},
      {"QEXTPSErrors", "KEBRequirementGeneration.Error.UnSave"},
      {"QEXTPSErrors", "KEBRequirementGeneration.Error.BrokenImplementlink"},
      {"QEXTPS", "QEXTPS.ResultSet"},
      {"QEXTPSSearchNls", "QEXTPSViewText"},
      {"QEXTPSTolFeatFrame", "ISO_EachElement"},
      {"QEXTPSTolFeatFrame", "ISO_EachRadialElement"},
      {"QEXTPSTolFeatFrame", "ASME_EachElement"},
      {"QEXTPSTolFeatFrame", "ASME_EachRadialElement"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotType"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotTolerance"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotValueForDatum"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotValueForTarget"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotValueForTED"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotValueForDim"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotToleranceType"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotToleranceTypeInfo"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotToleranceTypeTabTolVal"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotToleranceTypeGenTolVal1"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotToleranceTypeSinLimMinMaxVal"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotToleranceTypeSinLimShiftVal"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotToleranceTypeNumUpperVal"},
      {"QEXKEBReqModelKEBTypeLabel", "KEBAnnotToleranceTypeNumLowerVal"},
      {"QEXETPSSetISODefaultSpecifications", "ISO1101NotApplicableString"},
  };
  // The empty default is what makes a missing key show. Without it the key itself would come back,
  // which is not empty, and the check would pass.
  for (const Key& key : keys)
    EXPECT_NE(Built(key.Catalog, key.Name, {}, ""), "") << key.Catalog << ' ' << key.Name;
}

TEST_F(messages, StandardWordingsAreSpeltAsTheStandardsSpellThem) {
  // No default is needed here: a missing key would come back as "ISO_MD", which differs from the
  // expected text.
  EXPECT_EQ(Built("QEXTPSTolFeatFrame", "ISO_MD"), "MD");
  EXPECT_EQ(Built("QEXTPSTolFeatFrame", "ISO_LD"), "LD");
  EXPECT_EQ(Built("QEXTPSTolFeatFrame", "ASME_MD"), "MAJOR DIA");
  EXPECT_EQ(Built("QEXTPSTolFeatFrame", "ASME_LD"), "MINOR DIA");
  EXPECT_EQ(Built("QEXTPSDefaultGenTol", "GeneralTolerance1"), "ISO 2768 - m") << "entry 1 of the class list";
  EXPECT_EQ(Built("QEXTPSDefaultGenTol", "GeneralTolerance5"), "ANSI B4.3-1978-m")
      << "entry 5 of the class list";
}

TEST_F(messages, LabelsThatTextFollowsEndWithABlank) {
  for (const char* key :
       {"LinearSizeISO14405CKEstring", "AngularSizeISO14405CKEstring", "ISO1101FCCKEstring",
        "ISO1101TFCKEstring", "ISO1101TFFCKEstring", "ISO1101TFOCKEstring", "ISO1101TFLCKEstring"}) {
    const std::string label = Built("QEXETPSSetISODefaultSpecifications", key, {}, "");
    // A missing key gives an empty text through the empty default. Stopping here also keeps back()
    // and the index size() - 2 below within the string.
    ASSERT_GT(label.size(), 1u) << key;
    EXPECT_EQ(label.back(), ' ') << key;
    // Exactly one blank may stand at the end, so that the text that follows is neither glued on
    // nor set too far away.
    EXPECT_NE(label[label.size() - 2], ' ') << key;
  }
}

TEST_F(messages, ParametersFillTheirPlaceholdersAsData) {
  // The wording itself is left open; what counts is that the parameter appears and its placeholder
  // is gone.
  const std::string built = Built("QEXTPSErrors", "FailToCreateDraftingCont", {"DocumentName"});
  EXPECT_NE(built.find("DocumentName"), std::string::npos) << built;
  EXPECT_EQ(built.find("{1}"), std::string::npos) << built;

  // The substitution rules, on a caller's default text, which is built like a catalog text.
  struct Case {
    const char* Text;
    std::vector<QEXUnicodeString> Parameters;
    const char* Expected;
  };
  // Placeholders count from 1, so "{0}" is plain text, and "{10}" is the tenth parameter, not the
  // first followed by a 0. The text is filled in one pass: replacing "{1}" and then "{2}" over the
  // whole result would turn "{2} and b" into "b and b".
  const Case cases[] = {
      {"{2} before {1}", {"a", "b"}, "b before a"},
      {"{1}{1}", {"x"}, "xx"},
      {"{1}", {"{2}"}, "{2}"},                     // a placeholder brought in by a parameter stays text
      {"{1} and {2}", {"{2}", "b"}, "{2} and b"},  // even when a later parameter exists
      {"{2}", {"a"}, "{2}"},                       // a placeholder without a parameter stays as written
      {"{0} {} {x} {1 {-1} {", {"a"}, "{0} {} {x} {1 {-1} {"},
      {"{10}", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      {"{00001}", {"a"}, "{00001}"},  // more digits than any message needs
      {"\u00D8 {1} mm", {"\u00B110"}, "\u00D8 \u00B110 mm"},
      {"no placeholder", {"a"}, "no placeholder"},
  };
  // The key must stay unknown to the catalog, or its own text would be built instead of the one in
  // the case.
  for (const Case& c : cases)
    EXPECT_EQ(Built("QEXTPSErrors", "NoSuchKey", c.Parameters, QEXUnicodeString(c.Text)), c.Expected)
        << c.Text;
}

TEST_F(messages, AnUnknownKeyOrCatalogGivesTheDefaultOrElseTheKey) {
  EXPECT_EQ(Built("QEXTPS", "QEXTPS.0123456789abcdef0123456789abcdef", {}, ""), "") << "an empty default";
  EXPECT_EQ(Built("QEXTPS", "NoSuchKey", {}, "Default"), "Default");
  EXPECT_EQ(Built("QEXTPS", "NoSuchKey"), "NoSuchKey");
  EXPECT_EQ(Built("QEXTPS", "NoSuchKey", {"a"}), "NoSuchKey");
  EXPECT_EQ(Built("QEXTPS", "qextps.resultset"), "qextps.resultset") << "keys are matched exactly";
  // A catalog is known by its exact name alone. Another case, an added extension, a relative or
  // absolute path, or an empty name finds nothing, even where the path points at a catalog, and
  // the key comes back.
  for (const char* catalog : {"NoSuchCatalog", "qextps", "", "QEXTPS.msg", "../resources/messages/QEXTPS",
                              "/work/resources/messages/QEXTPS.msg"})
    EXPECT_EQ(Built(catalog, "QEXTPS.ResultSet"), "QEXTPS.ResultSet") << '"' << catalog << '"';
}
}  // namespace
