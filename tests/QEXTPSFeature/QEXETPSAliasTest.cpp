#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "features/QEXAttributes.h"
#include "features/QEXIAlias.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecAttrAccess.h"
#include "messages/QEXMessageJournal.h"
#include "runtime/QEXJournal.h"
#include "tolerancing/QEXIKEBSet.h"
#include "ttrs/QEXTTRSVersionningServices.h"

namespace {
using annotations = QEXTestFixture;

// The type code of the annotation set, whose readable text the catalog has; no datum or reference
// frame message is given for it.
const std::string kSetCode = "f4a2d38f3ddc11d3a929006094b99c4b";

struct NamedAnnotations : AnnotatedBlock {
  QEXIAlias_var Named(const char* iType, const std::string& iName) {
    QEX_var<QEXITPS> annotation = Annotation(iType);
    QEXISpecObject_var(annotation)->SetName(iName);
    return QEXIAlias_var(annotation);
  }
};

// Leaves no journal and no environment behind.
struct JournalAndEnvironment {
  ~JournalAndEnvironment() {
    QEXJournal::Clear();
    QEXJournal::SetMode(QEXJournalMode::None);
    unsetenv("KEB_DATUM_FEATURE_NAME");
  }
};

TEST_F(annotations, AliasesReplaceATypeCodeThatStandsBeforeTheFirstPoint) {
  NamedAnnotations part;
  const struct {
    std::string Name;
    std::string Alias;
  } cases[] = {
      {kSetCode + ".3", "Annotation Set.3"},
      {kSetCode + ".3.7", "Annotation Set.3.7"},
      {kSetCode.substr(1) + ".3", kSetCode.substr(1) + ".3"},
      {kSetCode + "0.3", kSetCode + "0.3"},
      {"0" + kSetCode.substr(1) + ".3", "0" + kSetCode.substr(1) + ".3"},
      {kSetCode, kSetCode},
      {"", ""},
  };
  for (const auto& [name, alias] : cases)
    EXPECT_EQ(part.Named("QEXTPSText", name)->GetAlias().ConvertToChar(), alias) << name;

  QEXIAlias_var set(part.Set());
  QEXISpecObject_var(set)->SetName(kSetCode + ".1");
  EXPECT_EQ(set->GetAlias().ConvertToChar(), "Annotation Set.1");
}

TEST_F(annotations, SettingTheShownAliasKeepsTheDefaultNameAndAnyOtherRenames) {
  NamedAnnotations part;
  QEXIAlias_var alias = part.Named("QEXTPSToleranceWithoutDRF", kSetCode + ".2");
  alias->SetAlias("Annotation Set.2");
  EXPECT_EQ(QEXISpecObject_var(alias)->GetName().ConvertToChar(), kSetCode + ".2");
  alias->SetAlias("Flatness of the top");
  EXPECT_EQ(QEXISpecObject_var(alias)->GetName().ConvertToChar(), "Flatness of the top");
  EXPECT_EQ(alias->GetAlias().ConvertToChar(), "Flatness of the top");

  QEXISpecObject_var capture;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSCapture", kSetCode + ".5", capture.Out()), S_OK);
  QEXIAlias_var captureAlias(capture);
  captureAlias->SetAlias("Annotation Set.5");
  EXPECT_EQ(capture->GetName().ConvertToChar(), kSetCode + ".5");
  captureAlias->SetAlias("Front");
  EXPECT_EQ(capture->GetName().ConvertToChar(), "Front") << "a capture of no set is renamed all the same";
}

TEST_F(annotations, DatumsOfEarlierFixLevelsKeepTheCommonMessages) {
  NamedAnnotations part;
  JournalAndEnvironment restore;
  QEXIAlias_var datum = part.Named("QEXTPSDatum", kSetCode + ".1");
  const std::string untranslated = kSetCode + ".1";
  EXPECT_EQ(datum->GetAlias().ConvertToChar(), untranslated) << "its own message, which is missing";

  ASSERT_EQ(QEXStampFeatureLevel(datum.Get(), 6, 236, 0, 10), S_OK);
  EXPECT_EQ(datum->GetAlias().ConvertToChar(), "Annotation Set.1");
  setenv("KEB_DATUM_FEATURE_NAME", "", 1);
  EXPECT_EQ(datum->GetAlias().ConvertToChar(), untranslated) << "the environment asks for its own";
  unsetenv("KEB_DATUM_FEATURE_NAME");

  ASSERT_EQ(QEXStampFeatureLevel(datum.Get(), 6, 236, 0, 11), S_OK);
  QEXJournal::SetMode(QEXJournalMode::Recording);
  EXPECT_EQ(datum->GetAlias().ConvertToChar(), untranslated);
  EXPECT_EQ(QEXJournal::RecordedLevel("QEX_KEB_New_Datum_Alias"), 1);
  QEXJournal::SetMode(QEXJournalMode::Replaying);
  EXPECT_EQ(datum->GetAlias().ConvertToChar(), "Annotation Set.1") << "the journal recorded no level";
  QEXJournal::LoadReplayedLevel("QEX_KEB_New_Datum_Alias", 1);
  EXPECT_EQ(datum->GetAlias().ConvertToChar(), untranslated);
}

TEST_F(annotations, ReferenceFramesOfTheLevelsBeforeTheirMessagesKeepTheCommonOnes) {
  NamedAnnotations part;
  JournalAndEnvironment restore;
  QEXIAlias_var frame = part.Named("QEXTPSReferenceFrame", kSetCode + ".4");
  const std::string common = "Annotation Set.4";
  const std::string own = kSetCode + ".4";
  const struct {
    int Version, Release, ServicePack, ReplayedLevel;
    std::string Alias;
  } cases[] = {
      {5, 24, 2, 0, common},  {5, 24, 3, 0, own},     {5, 25, 0, 0, own},
      {6, 416, 9, 0, common}, {6, 417, 0, 0, own},    {8, 219, 0, 0, own},
      {8, 219, 0, 1, common}, {8, 218, 0, 0, common}, {6, 236, 0, 0, common},
  };
  for (const auto& [version, release, servicePack, replayed, alias] : cases) {
    ASSERT_EQ(QEXStampFeatureLevel(frame.Get(), version, release, servicePack, 0), S_OK);
    QEXJournal::Clear();
    QEXJournal::SetMode(replayed ? QEXJournalMode::Replaying : QEXJournalMode::None);
    if (replayed) QEXJournal::LoadReplayedLevel("QEX_KEB_New_DRF_Alias", replayed);
    EXPECT_EQ(frame->GetAlias().ConvertToChar(), alias) << version << " " << release << " " << servicePack;
  }
  QEXJournal::SetMode(QEXJournalMode::None);
  setenv("KEB_DATUM_FEATURE_NAME", "1", 1);
  EXPECT_EQ(frame->GetAlias().ConvertToChar(), own);
}

TEST_F(annotations, AResultSetTranslatesThePartBetweenItsFirstTwoPoints) {
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  Document part("QEXPrtCont");
  QEXIAlias_var alias(part.StartUp("QEXTPSResultSet", "results"));
  ASSERT_TRUE(alias);
  QEXAttributes attributes(alias.Get());
  const Attribute<QEXUnicodeString> name{"Name"};
  const auto stored = [&] {
    QEXUnicodeString text;
    attributes.Read(name, text);
    return text.ConvertToChar();
  };
  attributes.Write(name, QEXUnicodeString(kSetCode + ".ResultSet.1"));
  EXPECT_EQ(alias->GetAlias().ConvertToChar(), "Result Set.1");
  attributes.Write(name, QEXUnicodeString(kSetCode + ".Unknown.1"));
  EXPECT_EQ(alias->GetAlias().ConvertToChar(), kSetCode + ".Unknown.1");

  attributes.Write(name, QEXUnicodeString(kSetCode + ".ResultSet.1"));
  alias->SetAlias("Result Set.1");
  EXPECT_EQ(stored(), kSetCode + ".ResultSet.1");
  alias->SetAlias("Measured");
  EXPECT_EQ(stored(), "Measured");
}
}  // namespace

namespace {
// The messages an alias asks for, in catalog "QEXTPS".
std::vector<std::string> AskedFor(const QEXIAlias_var& iAlias) {
  QEXTakeAskedMessages();
  iAlias->GetAlias();
  return QEXTakeAskedMessages();
}

std::vector<std::string> Keys(std::initializer_list<std::string> iKeys) {
  std::vector<std::string> asked;
  for (const std::string& key : iKeys) asked.push_back("QEXTPS/QEXTPS." + key);
  return asked;
}

TEST_F(annotations, ANameAsksForTheMessageOfItsKindAndCodeLength) {
  NamedAnnotations part;
  const std::string longCode = kSetCode + "fronttop";
  EXPECT_EQ(AskedFor(part.Named("QEXTPSText", longCode + ".2")), Keys({longCode})) << "a view's long code";
  const QEXIAlias_var datum = part.Named("QEXTPSDatum", kSetCode + ".1");
  ASSERT_EQ(QEXStampFeatureLevel(datum.Get(), 6, 236, 0, 11), S_OK);
  EXPECT_EQ(AskedFor(datum), Keys({"NewDatum." + kSetCode}));
  QEXISpecObject_var(datum)->SetName(longCode + ".1");
  EXPECT_TRUE(AskedFor(datum).empty()) << "a datum's long code is not translated";
}

// A reference frame of a set of the part that follows the standard names itself by that standard's
// family.
TEST_F(annotations, AReferenceFrameAsksForTheMessageOfItsStandardsFamily) {
  for (const auto& [standard, key] :
       {std::pair{"ISO", "ReferenceFrameISO."}, {"ASME", "ReferenceFrameASME."}}) {
    SCOPED_TRACE(standard);
    NamedAnnotations part;
    QEXISpecObject_var set;
    ASSERT_EQ(part.Document.Container().CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    QEX_var<QEXIContainer> drafting;
    ASSERT_EQ(QEXIKEBSet_var(set)->GetDrwContainer(drafting.Out()), S_OK);
    ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), standard), S_OK);
    const QEXIAlias_var frame = part.Named("QEXTPSReferenceFrame", kSetCode + ".4");
    // The set aggregates the frame.
    QEX_var<QEXIEarlySpec>(set)->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1, 0, 1);
    QEX_var<QEXISpecAttrAccess> owner(set);
    ASSERT_EQ(owner->SetListItem(owner->GetAttrKey("_FtrList"), frame.Get()), S_OK);
    ASSERT_EQ(QEXStampFeatureLevel(frame.Get(), 6, 417, 0, 0), S_OK);
    EXPECT_EQ(AskedFor(frame), Keys({key + kSetCode}));
  }
}
}  // namespace
