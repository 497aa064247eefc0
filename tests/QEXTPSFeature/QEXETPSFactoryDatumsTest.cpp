/*
 * Checks the creation calls of QEXITPSFactory for datums, datum targets, reference frames and
 * restricted areas. A table of expectations drives the first test; the later ones create features
 * through an AnnotationFactoryBlock and inspect the last member of its set. Each successful
 * creation makes its feature that last member, so it has to be read before the next call. The
 * remaining tests cover a restricted area that gets no pattern, and the calls that must be
 * refused.
 */
#include "QEXTPSFeature/QEXFactoryTesting.h"
#include "QEXTestFixture.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDatumTarget.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXITPSRestrictedArea.h"

namespace {
using annotations = QEXTestFixture;

const char* const kDatumBlocs[] = {
    "TargetsBloc", "LabelBloc",          "DimsVisuBloc",    "TextVisuBloc", "TextVisuDatumTargetBloc",
    "DatumCFBloc", "DatumTheoExactBloc", "DatumProjExtBloc"};

TEST_F(annotations, DatumKindsAreMadeWithTheirBlocsLevelsAndDisplays) {
  std::vector<const char*> datumBlocs = CommonBlocsAnd({});
  datumBlocs.insert(datumBlocs.end(), std::begin(kDatumBlocs), std::end(kDatumBlocs));
  // The frame and the area name AnnotBloc in their second list, so they start from this shorter
  // list and not from CommonBlocsAnd.
  const std::vector<const char*> withoutAnnotation = {"TTRSBloc", "StatusBloc", "HiddenTextBloc",
                                                      "MajorVersionBloc", "KIRVORelease"};
  // A copy, so that the blocs added for the frame do not reach areaBlocs, which starts from the
  // same base below.
  std::vector<const char*> frameBlocs = withoutAnnotation;
  frameBlocs.insert(frameBlocs.end(), {"FrameBloc", "FrameBoxBloc", "DRFBloc", "DRFDOFBloc",
                                       "DRFModifierBloc", "DRFCollectionsBloc", "DRFUnicityBloc"});
  std::vector<const char*> areaBlocs = withoutAnnotation;
  areaBlocs.push_back("PatternBloc");
  const MadeKind kinds[] = {
      {"QEXTPSDatum",
       CreatorOf(&QEXITPSFactory::CreateDatum),
       &QEXITPSDatumSimple::kIID,
       datumBlocs,
       {"DatumType", "TargetBloc"},
       11,
       false,
       false,
       true},
      {"QEXTPSTarget",
       CreatorOf(&QEXITPSFactory::CreateDatumTarget),
       &QEXITPSDatumTarget::kIID,
       CommonBlocsAnd({"TargetBloc", "TargetLabelBloc", "TextVisuBloc", "TargetSizeDisplayBloc"}),
       {"LabelBloc"},
       0,
       true,
       false,
       true},
      {"QEXTPSReferenceFrame",
       CreatorOf(&QEXITPSFactory::CreateReferenceFrame),
       &QEXITPSReferenceFrame::kIID,
       frameBlocs,
       {"AnnotBloc"},
       11,
       true},
      {"QEXTPSRestrictedArea",
       CreatorOf(&QEXITPSFactory::CreateRestrictedArea),
       &QEXITPSRestrictedArea::kIID,
       areaBlocs,
       {"AnnotBloc"},
       0,
       false,
       false,
       true},
  };
  AnnotationFactoryBlock part;
  for (const MadeKind& kind : kinds) ExpectMadeAsListed(part, kind);
}

// The knowledge parameters a feature owns, by attribute: name, kind and value text.
struct OwnedCase {
  const char* Attribute;
  const char* Name;
  QEXCkeParmKind Kind;
};

// Looks each parameter up by the attribute that holds it, then compares the parameter's own name,
// which may differ: the datum's attribute TPSCke holds a parameter named Label. A missing
// parameter ends this helper before it is dereferenced, but the calling test goes on.
void ExpectOwns(const QEXISpecObject_var& iFeature, std::initializer_list<OwnedCase> iOwned) {
  for (const OwnedCase& owned : iOwned) {
    const QEXICkeParm_var parameter = OwnedParameter(iFeature, owned.Attribute);
    ASSERT_TRUE(parameter) << owned.Attribute;
    EXPECT_EQ(parameter->GetName(), owned.Name);
    EXPECT_EQ(parameter->GetKind(), owned.Kind) << owned.Attribute;
    // A string is compared as text and must be empty; the numerical check below is for the other
    // kinds.
    if (owned.Kind == QEXCkeParmKind::String) {
      EXPECT_EQ(TextOf(parameter), "") << owned.Attribute;
      continue;
    }
    // Starts at a value no case expects, so a read that leaves it unwritten cannot pass for the
    // expected zero.
    double value = -1.0;
    EXPECT_EQ(parameter->GetRealValue(value), S_OK);
    EXPECT_EQ(value, 0.0) << owned.Attribute;
  }
}

TEST_F(annotations, DatumsTargetsAndFramesOwnTheirEmptyLabelsSizesAndBoxes) {
  AnnotationFactoryBlock part;
  QEX_var<QEXITPSDatumSimple> datum;
  part.Factory->CreateDatum(datum.Out());
  ExpectOwns(part.LastMember(), {{"TPSCke", "Label", QEXCkeParmKind::String}});

  QEX_var<QEXITPSDatumTarget> target;
  part.Factory->CreateDatumTarget(target.Out());
  // Held in a variable because the attributes are read from the same feature after its parameters
  // have been checked.
  const QEXISpecObject_var made = part.LastMember();
  ExpectOwns(made, {{"FreeLabel", "Label", QEXCkeParmKind::String},
                    {"FirstDim", "FirstDim", QEXCkeParmKind::Length},
                    {"SecondDim", "SecondDim", QEXCkeParmKind::Length}});
  EXPECT_EQ(AttributeOf<int>(made, "TargetType"), 1);
  EXPECT_EQ(AttributeOf<int>(made, "TargetForm"), 3);
  EXPECT_TRUE(AttributeOf<bool>(made, "NomageAuto"));
  EXPECT_EQ(AttributeOf<int>(made, "DatumTargetSizeDisplay"), 1);

  QEX_var<QEXITPSReferenceFrame> frame;
  part.Factory->CreateReferenceFrame(frame.Out());
  ExpectOwns(part.LastMember(), {{"Box1", "Box1", QEXCkeParmKind::String},
                                 {"Box2", "Box2", QEXCkeParmKind::String},
                                 {"Box3", "Box3", QEXCkeParmKind::String}});
}

// A set whose document draws under no drafting standard has no default pattern to give: the area is
// made all the same, with the bloc of its pattern but none in it.
TEST_F(annotations, ARestrictedAreaOfASetWithoutAStandardIsMadeWithoutAPattern) {
  AnnotationFactoryBlock part;
  QEX_var<QEXITPSRestrictedArea> area;
  ASSERT_EQ(part.Factory->CreateRestrictedArea(area.Out()), S_OK);
  ASSERT_FALSE(area.IsNull());
  const QEXISpecObject_var feature = part.LastMember();
  // The two variables hold different interfaces, so the test compares the identity of the object
  // behind them and not the pointers.
  EXPECT_TRUE(QEXComCmp(feature.Get(), area.Get()));
  EXPECT_TRUE(HasBloc(feature, "PatternBloc"));
  QEXBaseUnknown_var pattern;
  // The bloc alone does not make a pattern available: HasBloc succeeds above while GetPattern
  // still answers E_FAIL.
  EXPECT_EQ(area->GetPattern(pattern), E_FAIL);
}

TEST_F(annotations, DatumKindsRefuseANullOutputAndASetWithoutContainer) {
  ExpectNullOutputsRefused({NullOutputOf(&QEXITPSFactory::CreateDatum),
                            NullOutputOf(&QEXITPSFactory::CreateDatumTarget),
                            NullOutputOf(&QEXITPSFactory::CreateReferenceFrame),
                            NullOutputOf(&QEXITPSFactory::CreateRestrictedArea)});
  // The removed set is tried with two of the four kinds, whereas the null output is tried with all
  // four.
  ExpectNothingMadeByARemovedSet(
      {CreatorOf(&QEXITPSFactory::CreateDatum), CreatorOf(&QEXITPSFactory::CreateRestrictedArea)});
}
}  // namespace
