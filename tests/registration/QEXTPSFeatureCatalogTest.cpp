/*
 * Checks that the feature catalog declared by loading QEXTPSModel gives one meaning to an item
 * whether it is reached by index or by name. The tests create features in a PartDocument, add
 * blocs to them through QEXIEarlySpec, write items by kind and index, and read them back by name
 * through QEXISpecAttrAccess. Calls by index act on the current bloc, which is the one last added
 * or selected, so the order of AddBloc, SelectBloc and the writes matters. Other tests cover
 * attributes that need no bloc, those of start-ups and of basic dimensions, and the host's own
 * part feature.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXLibrary.h"

namespace {
using registration = QEXTestFixture;
using Kind = QEXItemKind;

// A part's container, with the feature catalog that loading the library declares.
class PartDocument : public Document {
 public:
  // The static's initializer runs once per process, so the first document built loads the library
  // and later ones reuse the catalog. Any test that needs the catalog must therefore build a
  // PartDocument before asking for it.
  PartDocument() : Document("QEXPrtCont") {
    static const bool loaded = [] {
      std::string error;
      EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
      return true;
    }();
    EXPECT_TRUE(loaded);
  }
};

// Writes a value made from iSeed into the current bloc's item (kind, index), then reads the
// attribute back by name.
void ExpectNameReadsIndex(PartDocument& iDocument, const QEX_var<QEXIEarlySpec>& iBlocs,
                          const QEX_var<QEXISpecAttrAccess>& iAccess, std::string_view iName, Kind iKind,
                          int iIndex, int iSeed) {
  // Names the item in each failure reported below, since the same lines run for every row of the
  // table.
  SCOPED_TRACE(std::string(iName) + " at index " + std::to_string(iIndex));
  // The copy into a std::string supplies the terminating null that a string_view does not promise.
  const QEXISpecAttrKey* key = iAccess->GetAttrKey(std::string(iName).c_str());
  // A fatal assertion in this helper returns from the helper only, so the calling loop goes on to
  // its next item.
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(iAccess->IsValuated(key)) << "declared as soon as its bloc is there";
  switch (iKind) {
    case Kind::Integer:
      // The value comes first and the index second. With seed 7 the item receives 1007, which a
      // small default or an index could not be mistaken for.
      ASSERT_EQ(iBlocs->SetInteger(1000 + iSeed, iIndex), S_OK);
      EXPECT_EQ(iAccess->GetInteger(key), 1000 + iSeed);
      break;
    case Kind::Boolean:
      ASSERT_EQ(iBlocs->SetBoolean(true, iIndex), S_OK);
      EXPECT_TRUE(iAccess->GetBoolean(key));
      break;
    case Kind::Double:
      // Seed 7 gives 7.5, which binary floating point holds exactly, so the plain equality below
      // needs no tolerance.
      ASSERT_EQ(iBlocs->SetDouble(0.5 + iSeed, iIndex), S_OK);
      EXPECT_EQ(iAccess->GetDouble(key), 0.5 + iSeed);
      break;
    case Kind::String:
      // The item's own name serves as its text, so a value read from another item would show which
      // one was hit.
      ASSERT_EQ(iBlocs->SetString(QEXUnicodeString(std::string(iName)), iIndex), S_OK);
      EXPECT_EQ(iAccess->GetString(key).ConvertToChar(), iName);
      break;
    case Kind::Object:
    // Linked and aggregated objects differ only in the call that writes them; both are read back
    // by the same GetSpecObject.
    case Kind::Owned: {
      QEXISpecObject_var target = iDocument.StartUp("TPSCkeLinks");
      const HRESULT written = iKind == Kind::Object ? iBlocs->SetSpecItem(target.Get(), iIndex, 0, 0)
                                                    : iBlocs->SetAggregatedItem(target.Get(), iIndex, 0, 0);
      ASSERT_EQ(written, S_OK);
      // Adopt takes over the reference that GetSpecObject returns; building the handle from the
      // plain pointer would add a second one and leak the first.
      QEXISpecObject_var read = QEXISpecObject_var::Adopt(iAccess->GetSpecObject(key));
      EXPECT_TRUE(read == target);
      break;
    }
  }
}

// Walks every bloc type of the catalog and checks its declarations against the attributes that
// appear on a real feature once the bloc is added.
TEST_F(registration, EveryCatalogBlocNamesEachItemOnceAndIndexesScalarsBeforeOneList) {
  PartDocument document;
  ASSERT_TRUE(QEXFeatureCatalog::KnowsBlocType("QEXTPSToleranceData"));
  for (const std::string_view type : QEXFeatureCatalog::BlocTypes()) {
    SCOPED_TRACE(std::string(type));
    // Each bloc type gets a new feature, so a name found below cannot come from a bloc added in an
    // earlier turn.
    QEXISpecObject_var feature = document.Create("QEXTPSText");
    ASSERT_EQ(QEX_var<QEXIEarlySpec>(feature)->AddBloc(std::string(type).c_str(), "Bloc", 1024, 1, 1), S_OK);
    QEX_var<QEXISpecAttrAccess> access(feature);
    // Holds views of the catalog's names, not copies; it starts empty for each bloc type, so two
    // different blocs may use the same name.
    std::set<std::string_view> names;
    // One flag per item kind, set once a list of that kind has been met.
    std::array<bool, kItemKindCount> listed{};
    for (const QEXItemDecl& item : QEXFeatureCatalog::BlocItems(type)) {
      EXPECT_TRUE(names.insert(item.Name).second) << item.Name << " twice in one bloc";
      const QEXISpecAttrKey* key = access->GetAttrKey(std::string(item.Name).c_str());
      ASSERT_NE(key, nullptr) << item.Name;
      // A list reports the type List whatever it holds; only a scalar reports the type that
      // matches its kind.
      EXPECT_EQ(key->GetType(), item.IsList ? QEXAttrKind::List : QEXAttrKindOf(item.Kind)) << item.Name;
      // Items reached by name only take no part in the index order, so the rule below does not
      // apply to them.
      if (item.ByNameOnly) continue;
      const auto kind = static_cast<std::size_t>(item.Kind);
      // For one kind, scalar, scalar, list passes; list, scalar and list, list both fail at the
      // second item. A list takes the indexes from its own position onwards, so anything of its
      // kind after it would have no fixed index.
      EXPECT_FALSE(listed[kind]) << item.Name << ": the scalars of a kind come first, then at most one list";
      listed[kind] = listed[kind] || item.IsList;
    }
  }
}

// Items that the factories write by index and everyone else reads by name.
struct WrittenItem {
  // Feature type on which the bloc is added.
  const char* Feature;
  // The catalog's type of the bloc, which decides its items; the next field is the name that this
  // instance of it gets on the feature.
  const char* BlocType;
  const char* Bloc;
  Kind ItemKind;
  // Position among the items of the same kind, not in the whole bloc: in "TargetBloc", Integer 1
  // is "TargetType", Boolean 1 is "NomageAuto" and Owned 1 is "FreeLabel". A few Boolean rows use
  // index 0.
  int Index;
  const char* Name;
};
// Each row ties an index to a name, so reordering the items of a bloc in the catalog breaks the
// rows it touches. The rows are a selection: for "TolBloc", Integer 1, 4 and 5 are listed but not
// 2 and 3.
constexpr WrittenItem kWrittenItems[] = {
    {"QEXTPSText", "QEXTPSStatusData", "StatusBloc", Kind::Integer, 1, "Status"},
    {"QEXTPSText", "MajorVersionData", "MajorVersionBloc", Kind::Integer, 1, "MajorVersion"},
    {"QEXTPSFlagNote", "QEXTPSTextData", "TextBloc", Kind::String, 1, "Text"},
    {"QEXTPSNoa", "QEXTPSNoaData", "NoaBloc", Kind::Owned, 1, "RepresentationText"},
    {"QEXTPSNoa", "QEXTPSNoaData", "NoaBloc", Kind::Object, 1, "RepresentationDitto"},
    {"QEXTPSNoa", "QEXTPSNoaEditData", "NoaEditBloc", Kind::Boolean, 1, "NoaInstCommentsEditable"},
    {"QEXTPSDatum", "QEXTPSCkeData", "LabelBloc", Kind::Owned, 1, "TPSCke"},
    {"QEXTPSDatum", "QEXTPSDatumData", "TargetsBloc", Kind::Object, 1, "Targets"},
    {"QEXTPSDatum", "QEXTPSDatumTypeData", "DatumType", Kind::Integer, 1, "Type"},
    {"QEXTPSTarget", "QEXTPSTargetData", "TargetBloc", Kind::Integer, 1, "TargetType"},
    {"QEXTPSTarget", "QEXTPSTargetData", "TargetBloc", Kind::Integer, 2, "TargetForm"},
    {"QEXTPSTarget", "QEXTPSTargetData", "TargetBloc", Kind::Boolean, 1, "NomageAuto"},
    {"QEXTPSTarget", "QEXTPSTargetData", "TargetBloc", Kind::Owned, 1, "FreeLabel"},
    {"QEXTPSTarget", "QEXTPSTargetData", "TargetBloc", Kind::Owned, 2, "FirstDim"},
    {"QEXTPSTarget", "QEXTPSTargetData", "TargetBloc", Kind::Owned, 3, "SecondDim"},
    {"QEXTPSTarget", "QEXTPSTargetLabelData", "TargetLabelBloc", Kind::String, 1, "Label"},
    {"QEXTPSTarget", "QEXTPSTargetSizeDisplayData", "TargetSizeDisplayBloc", Kind::Integer, 1,
     "DatumTargetSizeDisplay"},
    {"QEXTPSReferenceFrame", "QEXTPSFrameData", "FrameBloc", Kind::Object, 1, "Datums"},
    {"QEXTPSReferenceFrame", "QEXTPSFrameBoxData", "FrameBoxBloc", Kind::Owned, 3, "Box3"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceData", "TolBloc", Kind::Integer, 1, "ToleranceType"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceData", "TolBloc", Kind::Integer, 4, "FreeState"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceData", "TolBloc", Kind::Integer, 5, "ToleranceZoneForm"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceData", "TolBloc", Kind::Owned, 1, "TolNumValue"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceData", "TolBloc", Kind::Owned, 2, "TolTabValue"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSTolUnitBasisData", "UnitBasisBloc", Kind::Integer, 1,
     "ResValueType"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSTolUnitBasisData", "UnitBasisBloc", Kind::Integer, 2,
     "UnitBasisAreaRadio"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSTolUnitBasisData", "UnitBasisBloc", Kind::Owned, 1, "ResNumValue"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSTolUnitBasisData", "UnitBasisBloc", Kind::Owned, 3,
     "UnitBasisLength1"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSNotesTabData01", "AutoDisplayNxBloc", Kind::Integer, 1,
     "AutoDisplayNxPosition"},
    {"QEXTPSToleranceWithDRF", "QEXTPSToleranceWiDRFData", "TolWiDRF", Kind::Owned, 1, "RefTolNumValue"},
    {"QEXTPSToleranceWithDRF", "QEXTPSToleranceWiDRFData", "TolWiDRF", Kind::Owned, 3,
     "SecondRefTolNumValue"},
    {"QEXTPSToleranceWithDRF", "QEXTPS3SegmentCompTolData", "Segment3Bloc", Kind::Boolean, 1,
     "Seg3CompositeTolerance"},
    {"QEXTPSToleranceWithDRF", "QEXTPS3SegmentCompTolData", "Segment3Bloc", Kind::Owned, 1,
     "Seg3TolNumValue"},
    {"QEXTPSToleranceWithDRF", "QEXTPSProjectedToleranceData", "ProjTolBloc", Kind::Owned, 2,
     "ProjZoneLength2"},
    {"QEXTPSToleranceWithoutDRF", "QEXTPSShiftedProfData", "ShiftedProfBloc", Kind::Owned, 1, "ProfNumValue"},
    {"QEXTPSToleranceWithDRF", "QEXTPSCollectionPlaneData", "CollectionPlaneBloc", Kind::Integer, 1,
     "CollectionPlaneEnum"},
    {"QEXTPSToleranceWithDRF", "QEXTPSDisplayCZModifierData", "DisplayCZModifierBloc", Kind::Boolean, 1,
     "DisplayCZModifier"},
    {"QEXTPSToleranceWithDRF", "QEXTPSTolMedianFeatureData", "MedianFeatureBloc", Kind::Boolean, 1,
     "MedianFeature"},
    {"QEXTPSDimension", "QEXTPSDimensionData", "DimensionBloc", Kind::Integer, 1, "DimensionType"},
    {"QEXTPSDimension", "QEXTPSDimensionData", "DimensionBloc", Kind::Integer, 3, "ValueType"},
    {"QEXTPSDimension", "QEXTPSDimensionData", "DimensionBloc", Kind::Boolean, 2, "EnvelopCondition"},
    {"QEXTPSDimension", "QEXTPSDimensionData", "DimensionBloc", Kind::Owned, 3, "TabulatedValue"},
    {"QEXTPSDimension", "QEXTPSDimensionData", "DimensionBloc", Kind::Owned, 4, "SimpleLimitValue"},
    {"QEXTPSDimension", "QEXTPSDimOrientedData", "OrientBloc", Kind::Object, 1, "OrientedBaseTTRS"},
    {"QEXTPSDimension", "QEXTPSDimFreeStateData", "DimFreeStateBloc", Kind::Integer, 1, "FreeState"},
    {"QEXTPSDimension", "QEXTPSChamferDirection", "ChamferDirectionBloc", Kind::Boolean, 0,
     "ChamferSwapDirection"},
    {"QEXTPSText", "QEXTPSDefaultAnnot", "DefAnnotBloc", Kind::Boolean, 1, "LinkWithGeom"},
    {"QEXTPSText", "QEXTPSDefaultAnnot", "DefAnnotBloc", Kind::Owned, 1, "Radius"},
    {"QEXTPSSet", "QEXTPSSetRatioData", "DisplayRatioBloc", Kind::Double, 1, "DisplayRatio"},
    {"QEXTPSSet", "QEXTPSSetRatioData", "DisplayRatioBloc", Kind::String, 1, "DisplayRatioDef"},
    {"QEXTPSSet", "QEXTPSStandardVersionData", "StandardVersion", Kind::Integer, 1, "StandardVersion"},
    {"QEXTPSView", "QEXTPSViewDataUpgrade01", "ViewBloc", Kind::Object, 1, "DraftingView"},
    {"QEXTPSView", "QEXTPSTTRSViewData", "TTRSViewBloc", Kind::Object, 1, "TTRS"},
    {"QEXTPSView", "QEXTPSProjectedViewData", "ProjectedVBloc", Kind::Object, 1, "MotherView"},
    {"QEXTPSView", "QEXTPSProjectedViewData", "ProjectedVBloc", Kind::Double, 1, "ZFromMotherView"},
    {"QEXTPSView", "QEXTPSViewSketchData", "ViewSketchBloc", Kind::Object, 1, "AnnotationSketch"},
    {"QEXTPSCapture", "QEXTPSCaptureDataUpgrade01", "CaptureBloc", Kind::Boolean, 0, "IsCurrent"},
    {"QEXTPSCapture", "QEXTPSCaptureViewDataUpgrade01", "CaptureViewBloc", Kind::Boolean, 3,
     "ViewPointSaved"},
};

TEST_F(registration, CatalogNamesTheItemsTheFactoriesWriteByIndex) {
  for (const WrittenItem& item : kWrittenItems) {
    SCOPED_TRACE(std::string(item.Bloc) + " on " + item.Feature);
    // A new document and feature for each row keep the rows independent: the bloc under test is
    // the only one added, and no value is left from the row before.
    PartDocument document;
    QEXISpecObject_var feature = document.Create(item.Feature);
    QEX_var<QEXIEarlySpec> blocs(feature);
    QEX_var<QEXISpecAttrAccess> access(feature);
    // The added bloc becomes the current one, which is where the helper's write by index goes.
    ASSERT_EQ(blocs->AddBloc(item.BlocType, item.Bloc, 1024, 1, 1), S_OK);
    ExpectNameReadsIndex(document, blocs, access, item.Name, item.ItemKind, item.Index, 7);
  }
}

// One stored item is used through two types: 1 written as an integer reads as true, and false
// written as a boolean reads back as the integer 0.
TEST_F(registration, TheRestrictiveValueTypeIsAnIntegerAlsoReadAsABoolean) {
  PartDocument document;
  QEXISpecObject_var tolerance = document.Create("QEXTPSToleranceWithoutDRF");
  QEX_var<QEXIEarlySpec> blocs(tolerance);
  QEX_var<QEXISpecAttrAccess> access(tolerance);
  ASSERT_EQ(blocs->AddBloc("QEXTPSTolUnitBasisData", "UnitBasisBloc", 1024, 1, 1), S_OK);
  const QEXISpecAttrKey* type = access->GetAttrKey("ResValueType");
  blocs->SetInteger(1, 1);  // the restrictive value is tabulated
  EXPECT_TRUE(access->GetBoolean(type));
  EXPECT_EQ(access->SetBoolean(type, false), S_OK);
  // Reads by index go to the current bloc, so the bloc is selected again and the check does not
  // depend on what the write by name left current.
  blocs->SelectBloc("UnitBasisBloc");
  EXPECT_EQ(blocs->GetInteger(1), 0);
}

// Rebuilds by hand the three blocs of a set, then checks by name the members, the active view, the
// listed views and who owns what.
TEST_F(registration, SetListsItsViewsAfterTheActiveViewAndOwnsItsAggregatedMembers) {
  PartDocument document;
  QEXISpecObject_var set = document.Create("QEXTPSSet");
  QEX_var<QEXIEarlySpec> blocs(set);
  QEX_var<QEXISpecAttrAccess> access(set);
  ASSERT_EQ(blocs->AddBloc("QEXTPSSetData", "SetBloc", 1024, 1, 1), S_OK);
  ASSERT_EQ(blocs->AddBloc("QEXTPSSetViewData", "SetViewBloc", 1, 0, 1), S_OK);
  ASSERT_EQ(blocs->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1024, 1, 1), S_OK);
  QEXISpecObject_var tolerance = document.Create("QEXTPSToleranceWithDRF");
  QEXISpecObject_var active = document.Create("QEXTPSView");
  QEXISpecObject_var view = document.Create("QEXTPSView");

  // The factories' registration: the annotation after the n items of "SetBloc" and of "AgregatedBloc".
  blocs->SelectBloc("SetBloc");
  // Boolean 1 of "SetBloc" is read back below as "CurrentSet".
  blocs->SetBoolean(true, 1);
  // The bloc is still empty, so the count is 0 and the tolerance goes to item 1, the first of
  // "Members".
  blocs->SetSpecItem(tolerance.Get(), blocs->GetItemCount() + 1, 0, 0);
  blocs->SelectBloc("AgregatedBloc");
  // The same tolerance is now aggregated too. The link in "SetBloc" lists it, while this call
  // makes the set its father, as checked at the end.
  blocs->SetAggregatedItem(tolerance.Get(), blocs->GetAggregatedItemCount() + 1, 0, 0);
  // The view factory writes a new view at c + 2; the active view is item 1.
  blocs->SelectBloc("SetViewBloc");
  // With a count of 0 the view goes to item 2, leaving item 1 free for the active view. Using
  // count + 1, as for the members, would put it in the active view's place.
  blocs->SetSpecItem(view.Get(), blocs->GetItemCount() + 2, 0, 0);
  // Writing item 1 after item 2 must not move the view: item 2 stays the first entry of "Views",
  // and the count stays 1.
  blocs->SetSpecItem(active.Get(), 1, 0, 0);
  EXPECT_EQ(blocs->GetItemCount(), 1) << "the item count leaves the active view out";

  const QEXISpecAttrKey* members = access->GetAttrKey("Members");
  EXPECT_EQ(access->GetListSize(members), 1);
  EXPECT_TRUE(QEXISpecObject_var::Adopt(access->GetSpecObject(members, 1)) == tolerance);
  EXPECT_TRUE(access->GetBoolean(access->GetAttrKey("CurrentSet")));
  EXPECT_TRUE(QEXISpecObject_var::Adopt(access->GetSpecObject(access->GetAttrKey("ActiveView"))) == active);
  EXPECT_TRUE(QEXISpecObject_var::Adopt(access->GetSpecObject(access->GetAttrKey("Views"), 1)) == view);
  EXPECT_TRUE(QEXISpecObject_var::Adopt(tolerance->GetFather()) == set) << "the set aggregates its members";
  // The active view was written with SetSpecItem only, and a link gives no father.
  EXPECT_TRUE(QEXISpecObject_var::Adopt(active->GetFather()).IsNull());
}

// Covers two cases where the name matters more than the bloc: two blocs of one type on a
// dimension, and a basic dimension with no bloc at all.
TEST_F(registration, DimensionKeepsOneGeneralToleranceTextAndBasicDimensionItsTypeWithoutBloc) {
  PartDocument document;
  QEXISpecObject_var dimension = document.Create("QEXTPSDimension");
  QEX_var<QEXIEarlySpec> blocs(dimension);
  QEX_var<QEXISpecAttrAccess> access(dimension);
  blocs->AddBloc("QEXTPSDimTolGeneralStringData", "TolGeneralStringBloc", 1024, 1, 1);
  blocs->SetString("ChamferGeneralTol", 1);
  // An older dimension's general-tolerance bloc, added again under its other name, holds nothing by name.
  ASSERT_EQ(blocs->AddBloc("QEXTPSDimTolGeneralStringData", "TolGeneralString", 1024, 1, 1), S_OK);
  // This write lands in the second bloc, current since its AddBloc. The read by name below must
  // still answer the text of the first.
  blocs->SetString("", 1);
  EXPECT_EQ(access->GetString(access->GetAttrKey("TolGeneralString")).ConvertToChar(), "ChamferGeneralTol");
  EXPECT_EQ(access->GetAttrKey("TolGeneral"), nullptr)
      << "a class index starting at 0 would name the first ISO class and override the text";

  // No AddBloc follows for this feature, so its "DimensionType" has to come from the feature type
  // itself, and it must be valuated and writable at once.
  QEXISpecObject_var basic = document.Create("QEXTPSBasicDim");
  QEX_var<QEXISpecAttrAccess> basicAccess(basic);
  const QEXISpecAttrKey* type = basicAccess->GetAttrKey("DimensionType");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(basicAccess->IsValuated(type));
  EXPECT_EQ(basicAccess->SetInteger(type, 5), S_OK);
  EXPECT_EQ(basicAccess->GetAttrKey("Status"), nullptr) << "no bloc, no status";
}

// Start-ups are read directly, without any bloc: what is found on them by name was declared with
// their type.
TEST_F(registration, StartUpsDeclareTheirAttributesAndAcceptMore) {
  PartDocument document;
  constexpr const char* kGeometries[] = {"TPSCGPoint",
                                         "TPSCGLine",
                                         "TPSCGPlane",
                                         "TPSCGCircle",
                                         "TPSCGCylinder",
                                         "TPSCGCurve",
                                         "TPSCGExtendedCylinder",
                                         "TPSCGThread"};
  for (const char* startUp : kGeometries) {
    SCOPED_TRACE(startUp);
    QEX_var<QEXISpecAttrAccess> geometry(document.StartUp(startUp));
    ASSERT_FALSE(geometry.IsNull());
    for (const char* name :
         {"RepresentedTTRS", "GeomType", "KIRVORelease", "Status", "TTRS", "Name", "MajorVersion"})
      EXPECT_TRUE(geometry->IsValuated(geometry->GetAttrKey(name))) << name;
    // Compares two truths, so it fails both when the extended cylinder lacks "BasicDim" and when
    // any other geometry has it.
    EXPECT_EQ(geometry->GetAttrKey("BasicDim") != nullptr,
              std::string_view(startUp) == "TPSCGExtendedCylinder");
  }

  // A point is three doubles in metres.
  QEX_var<QEXISpecAttrAccess> point(document.StartUp("TPSCGPoint"));
  const QEXISpecAttrKey* position = point->GetAttrKey("Position");
  ASSERT_EQ(position->GetListType(), QEXAttrKind::Double);
  // List positions count from 1; after writing 1, 2 and 3 the list must hold exactly three values.
  for (int coordinate = 1; coordinate <= 3; ++coordinate) point->SetDouble(position, 0.0, coordinate);
  EXPECT_EQ(point->GetListSize(position), 3);

  QEX_var<QEXISpecAttrAccess> hyperlink(document.StartUp("QEXTPSHyperlink"));
  // The two attributes of a hyperlink are told apart by type: one holds text, the other a link to
  // an object.
  EXPECT_EQ(hyperlink->GetAttrKey("URLHyperlink")->GetType(), QEXAttrKind::String);
  EXPECT_EQ(hyperlink->GetAttrKey("QEXHyperlink")->GetType(), QEXAttrKind::Link);
  QEX_var<QEXISpecAttrAccess> resultSet(document.StartUp("QEXTPSResultSet"));
  EXPECT_TRUE(resultSet->IsValuated(resultSet->GetAttrKey("LightSetBlob")));
  QEXISpecObject_var intent = document.StartUp("TPSEngIntent");
  EXPECT_EQ(intent->AddAttribute("Note", QEXAttrKind::String), S_OK) << "a start-up accepts added attributes";
}
}  // namespace

namespace {
// The library declares the part feature's kind for its own items; the host's part feature is of that
// kind beside it, and keeps its own items and solid.
TEST_F(registration, TheHostsPartFeatureIsAMechanicalPartBesideTheLibrarysDeclaration) {
  // Built first for its constructor, which makes sure that the library's declarations are in the
  // catalog before the host's part is created beside them.
  PartDocument library;
  EXPECT_TRUE(QEXFeatureCatalog::KnowsFeatureType("MechanicalPart"));
  QEXPartDocument part;
  QEXPartAuthoring author(part);
  // The block gives the part a solid to check: a box of 100 by 60 by 20 is bounded by six faces.
  author.Block(100, 60, 20);
  EXPECT_TRUE(part.PartFeature()->IsAKindOf("MechanicalPart"));
  ASSERT_NE(part.Part().Solid(), nullptr);
  QEXListPtrQEXCell faces;
  // Cells of dimension 2 are the faces of the solid, so the count expected below is 6.
  ASSERT_EQ(part.Part().Solid()->GetCells(2, faces), S_OK);
  EXPECT_EQ(faces.Size(), 6);
}
}  // namespace
