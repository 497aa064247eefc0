#include <string>
#include <vector>

#include "QEXRepresentationStringsTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftDatumFeature.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIDrwGDT.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/QEXIView.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "runtime/QEXError.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSRedraw.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSToleranceMarkers.h"
#include "tolerancing/semantic/QEXITPSNotesForGDT.h"

namespace {
using authoring = QEXTestFixture;

// Tolerance type codes, as the annotation model reads them.
constexpr int kAxisStraightness = 3;
constexpr int kFlatness = 6;
constexpr int kCylindricity = 11;
constexpr int kPerpendicularity = 3;
constexpr int kPosition = 9;

// A 100 x 60 x 20 plate with two through holes, its annotation set and a view looking down on it
// from 20 mm below its top face: view coordinates are the model's (x, y).
struct AnnotatedPlate {
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Plate = Part.Block(100, 60, 20);
  QEXISpecObject_var Hole = Part.Hole({25, 30, 20}, {0, 0, -1}, 10);
  QEXISpecObject_var OtherHole = Part.Hole({75, 30, 20}, {0, 0, -1}, 10);
  QEXAnnotationAuthoring Annotations{Part};

  QEXFaceName Top() const { return QEXPartAuthoring::NameOf(Plate, "Top"); }
  QEXFaceName Wall() const { return QEXPartAuthoring::NameOf(Hole, "Side"); }

  QEXMathPlane Below() const { return QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}); }
  QEX_var<QEXITPSView> View() { return Annotations.View(QEXDrwViewType::Projection, Below()); }
  // The same view as the set keeps it, made active: an annotation view listed by the set and drawn in
  // a drafting view of the set's drafting container.
  QEX_var<QEXITPSView> KeptView() {
    const QEXIKEBSet_var set = Annotations.Set();
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(set->GetDrwContainer(drafting.Out()), S_OK);
    QEXISpecObject_var draftingView;
    EXPECT_EQ(QEXIDrwFactory_var(drafting)->CreateDrwView(IID_QEXISpecObject,
                                                          reinterpret_cast<void**>(draftingView.Out())),
              S_OK);
    QEXIGenerSpec_var(draftingView)->SetPlane(Below());
    int code = static_cast<int>(QEXDrwViewType::Projection);
    QEXIView_var(draftingView)->SetViewTypeCode(code);
    QEXISpecObject_var feature;
    const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(set)->GetContainer());
    EXPECT_EQ(container->CreateFeature("QEXTPSView", "view", feature.Out()), S_OK);
    const QEX_var<QEXIEarlySpec> blocs(feature);
    blocs->AddBloc("QEXTPSViewDataUpgrade01", "ViewBloc", 1, 0, 1);
    blocs->SetSpecItem(draftingView.Get(), 1, 0, 0);
    const QEX_var<QEXIEarlySpec> setBlocs(set);
    setBlocs->SelectBloc("SetViewBloc");
    setBlocs->SetSpecItem(feature.Get(), setBlocs->GetItemCount() + 2, 0, 0);
    const QEX_var<QEXITPSView> view(feature);
    EXPECT_EQ(set->SetActiveView(view.Get(), true), S_OK);
    return view;
  }
  // A tolerance on the face, its frame beside the plate and its leader from a point of the face.
  QEX_var<QEXITPS> Tolerance(bool iWithFrame, int iType, const QEXFaceName& iFace, double iValue = 0.05) {
    return iWithFrame ? Annotations.ToleranceWithDRF(iType, iFace, iValue, {120, 70}, {50, 50})
                      : Annotations.ToleranceWithoutDRF(iType, iFace, iValue, {120, 70}, {50, 50});
  }
};

int StatusOf(const QEX_var<QEXITPS>& iAnnotation) {
  int status = -1;
  QEXAttributes(iAnnotation.Get()).Read(Attribute<int>("Status"), status);
  return status;
}

double ZOf(const QEX_var<QEXITPS>& iAnnotation) {
  double z = -1.0;
  EXPECT_EQ(QEXIKEBDrawable_var(iAnnotation)->GetZ(&z), S_OK);
  return z;
}

std::string ValueBox(const QEX_var<QEXITPS>& iAnnotation, int* oModifier = nullptr) {
  QEXUnicodeString text;
  int modifier = -1;
  EXPECT_EQ(QEXIDrwGDT_var(iAnnotation)->GetToleranceValue(1, text, modifier), S_OK);
  if (oModifier) *oModifier = modifier;
  return text.ConvertToChar();
}
}  // namespace

// The road of a command: a flatness on the picked top face is made by the set's factory, drawn by a
// frame in the active view that it answers for, built valid, and written as its frame shows it.
TEST_F(authoring, AFlatnessOnAPickedFaceIsDrawnValidAndWrittenByItsFrame) {
  AnnotatedPlate plate;
  plate.KeptView();
  const QEX_var<QEXITPS> flatness = plate.Tolerance(false, kFlatness, plate.Top());

  EXPECT_EQ(Strings(flatness), (std::vector<std::string>{"[⏥|0.05]"}));
  EXPECT_EQ(StatusOf(flatness), 1);
  // It answers its frame's interfaces under its own identity.
  const QEXIDftGDT_var frame(flatness);
  ASSERT_TRUE(frame);
  EXPECT_TRUE(QEXComCmp(frame.Get(), flatness.Get()));
  EXPECT_TRUE(QEXIDftGDT_var(QEXAnnotationAuthoring::Counterpart(flatness).Get()));

  // A new value shows after the next update.
  ASSERT_EQ(QEXITPSToleranceZone_var(flatness)->SetToleranceValue(0.02, 0), S_OK);
  plate.Annotations.Update();
  EXPECT_EQ(Strings(flatness), (std::vector<std::string>{"[⏥|0.02]"}));

  // A value finer than the frame's display writes is written whole, never rounded away.
  for (const auto& [value, written] : {std::pair{0.005, "[⏥|0.005]"}, std::pair{0.0025, "[⏥|0.0025]"}}) {
    ASSERT_EQ(QEXITPSToleranceZone_var(flatness)->SetToleranceValue(value, 0), S_OK);
    plate.Annotations.Update();
    EXPECT_EQ(Strings(flatness), (std::vector<std::string>{written}));
    double read = 0.0;
    ASSERT_EQ(QEXITPSToleranceZone_var(flatness)->GetToleranceValue(&read, 0), S_OK);
    EXPECT_EQ(read, value);
  }
}

// Each characteristic shows its own symbol, and a zone within a cylinder the diameter before its value.
TEST_F(authoring, AFrameShowsTheCharacteristicAndTheZoneOfTheTolerance) {
  const struct {
    bool WithFrame;
    int Type;
    bool OnWall;
    const char* Written;
  } cases[] = {
      {false, kFlatness, false, "[⏥|0.05]"},         {false, kCylindricity, true, "[⌭|0.05]"},
      {false, kAxisStraightness, true, "[⏤|⌀0.05]"}, {true, kPosition, true, "[⌖|0.05]"},
      {true, kPerpendicularity, false, "[⟂|0.05]"},
  };
  for (const auto& test : cases) {
    AnnotatedPlate plate;
    plate.KeptView();
    const QEX_var<QEXITPS> tolerance =
        plate.Tolerance(test.WithFrame, test.Type, test.OnWall ? plate.Wall() : plate.Top());
    EXPECT_EQ(Strings(tolerance), (std::vector<std::string>{test.Written})) << test.Type;
  }
}

// The redraw writes what changed and leaves the rest of the frame as the user made it: the value's
// modifier, a second row of another characteristic.
TEST_F(authoring, ARedrawKeepsWhatTheModelDoesNotSay) {
  AnnotatedPlate plate;
  plate.KeptView();
  const QEX_var<QEXITPS> flatness = plate.Tolerance(false, kFlatness, plate.Top());
  const QEXIDrwGDT_var boxes(flatness);
  const QEXIDftGDT_var frame(flatness);
  ASSERT_EQ(boxes->SetToleranceValue(1, "0.05", static_cast<int>(QEXDrwGDTModifier::FreeState)), S_OK);
  ASSERT_EQ(frame->AddRow(2, nullptr), S_OK);
  ASSERT_EQ(frame->SetRowMode(2, static_cast<int>(QEXDftToleranceSymbol::Parallelism)), S_OK);
  QEXIDftTextRangeEditor_var above;
  ASSERT_EQ(frame->AddUpperText(above.Out()), S_OK);
  ASSERT_EQ(above->SetString("2x", 0), S_OK);
  // What the user typed over the value, the symbol and the text above is the model's to say.
  ASSERT_EQ(frame->SetRowMode(1, static_cast<int>(QEXDftToleranceSymbol::Straightness)), S_OK);
  ASSERT_EQ(QEXITPSToleranceZone_var(flatness)->SetToleranceValue(0.1, 0), S_OK);
  ASSERT_EQ(QEXITPSNotesForGDT_var(flatness)->SetNoteText(0, "4x"), S_OK);

  ASSERT_EQ(QEXITPSRedraw_var(flatness)->Redraw(), S_OK);
  int modifier = -1;
  EXPECT_EQ(ValueBox(flatness, &modifier), "0.1");
  EXPECT_EQ(modifier, static_cast<int>(QEXDrwGDTModifier::FreeState));
  int mode = -1;
  ASSERT_EQ(frame->GetRowMode(1, mode), S_OK);
  EXPECT_EQ(mode, static_cast<int>(QEXDftToleranceSymbol::Flatness));
  int rows = 0;
  ASSERT_EQ(frame->GetRowCount(rows), S_OK);
  EXPECT_EQ(rows, 2);
  ASSERT_EQ(frame->GetRowMode(2, mode), S_OK);
  EXPECT_EQ(mode, static_cast<int>(QEXDftToleranceSymbol::Parallelism));
  EXPECT_EQ(Strings(flatness).front(), "4x");
}

// A tolerance drawn by no frame has nothing to redraw; a removed one cannot be.
TEST_F(authoring, ARedrawNeedsAFrameAndALiveTolerance) {
  AnnotatedPlate plate;
  plate.KeptView();
  const QEX_var<QEXITPS> drawn = plate.Tolerance(false, kFlatness, plate.Top());
  QEX_var<QEXITPSForm> undrawn;
  ASSERT_EQ(QEXITPSFactory_var(plate.Annotations.Set())->CreateToleranceWithoutDRF(undrawn.Out(), kFlatness),
            S_OK);
  EXPECT_EQ(QEXITPSRedraw_var(undrawn)->Redraw(), S_FALSE);

  const QEXITPSRedraw_var redraw(drawn);
  QEX_var<LifeCycleObject>(drawn)->remove(0);
  EXPECT_EQ(redraw->Redraw(), E_FAIL);
}

// The commands refuse what a user could not do, and make nothing then.
TEST_F(authoring, CommandsRefuseWhatCannotBeDone) {
  AnnotatedPlate plate;
  EXPECT_THROW(plate.Tolerance(false, kFlatness, plate.Top()), QEXError) << "no view is active";
  EXPECT_THROW(plate.Annotations.TTRS({}), QEXError);
  EXPECT_THROW(plate.Annotations.TTRS({{"Nothing.1", "Top"}}), QEXError);
}

// After an edit of the solid the update tells what followed: a face that moved keeps its tolerance
// valid and takes it to its new height above the view, a face that went makes it invalid.
TEST_F(authoring, AnUpdateAfterAnEditShowsWhatFollowed) {
  AnnotatedPlate plate;
  plate.KeptView();
  const QEX_var<QEXITPS> flatness = plate.Tolerance(false, kFlatness, plate.Top());
  const QEX_var<QEXITPS> cylindricity = plate.Tolerance(false, kCylindricity, plate.Wall());

  EXPECT_NEAR(ZOf(flatness), 20.0, 1e-9);

  plate.Part.SetSize(plate.Plate, "Height", 25);
  plate.Annotations.Update();
  EXPECT_EQ(StatusOf(flatness), 1);
  EXPECT_NEAR(ZOf(flatness), 25.0, 1e-9);
  EXPECT_EQ(StatusOf(cylindricity), 1);

  plate.Part.Remove(plate.Hole);
  plate.Annotations.Update();
  EXPECT_EQ(StatusOf(flatness), 1);
  EXPECT_EQ(StatusOf(cylindricity), 2);
}

// Annotations drawn without semantics are placed as the others are: each answers for its drafting
// element, and an update after an edit takes it to its face's new height, or measures the new length.
TEST_F(authoring, AnnotationsWithoutSemanticsFollowTheirFacesThroughAnUpdate) {
  AnnotatedPlate plate;
  plate.View();
  const QEX_var<QEXITPS> datum = plate.Annotations.NonSemanticDatum(plate.Top(), {120, 70}, {50, 50});
  const QEX_var<QEXITPS> target = plate.Annotations.NonSemanticTarget(plate.Top(), {120, 50}, {40, 40});
  const QEX_var<QEXITPS> tolerance = plate.Annotations.NonSemanticTolerance(plate.Top(), {120, 30}, {60, 20});
  const QEX_var<QEXITPS> length =
      plate.Annotations.NonSemanticDimension(QEXPartAuthoring::NameOf(plate.Plate, "Left"),
                                             QEXPartAuthoring::NameOf(plate.Plate, "Right"), {50, -10});
  EXPECT_TRUE(QEXIDftDatumFeature_var(datum));
  EXPECT_TRUE(QEXIDftDatumTarget_var(target));
  EXPECT_TRUE(QEXIDftGDT_var(tolerance));
  const QEXITPSDimensionLimits_var measured(length);
  double nominal = 0.0;
  ASSERT_EQ(measured->GetNominalValue(&nominal), S_OK);
  EXPECT_NEAR(nominal, 100.0, 1e-9);
  for (const QEX_var<QEXITPS>& placed : {datum, target, tolerance}) EXPECT_NEAR(ZOf(placed), 20.0, 1e-9);

  plate.Part.SetSize(plate.Plate, "Height", 25);
  plate.Part.SetSize(plate.Plate, "Length", 120);
  plate.Annotations.Update();
  for (const QEX_var<QEXITPS>& placed : {datum, target, tolerance}) EXPECT_NEAR(ZOf(placed), 25.0, 1e-9);
  ASSERT_EQ(measured->GetNominalValue(&nominal), S_OK);
  EXPECT_NEAR(nominal, 120.0, 1e-9);
}

// The view command makes a view of the set on the plane, drawn by a drafting view, and makes it active.
TEST_F(authoring, AViewCommandMakesTheActiveViewOfTheSet) {
  AnnotatedPlate plate;
  const QEX_var<QEXITPSView> view = plate.View();
  QEX_var<QEXITPSView> active;
  ASSERT_EQ(plate.Annotations.Set()->GetActiveView(active.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(active.Get(), view.Get()));
  QEXIDftView_var drafting;
  ASSERT_EQ(view->GetDftView(drafting.Out()), S_OK);
  EXPECT_TRUE(drafting);
  const QEX_var<QEXITPS> flatness = plate.Tolerance(false, kFlatness, plate.Top());
  EXPECT_EQ(Strings(flatness), (std::vector<std::string>{"[⏥|0.05]"}));
}
