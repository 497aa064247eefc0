#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDfsDittoServices.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXI2DDetail.h"
#include "drafting/QEXIDftText.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimTolerance.h"
#include "drafting/QEXIDrwDimValue.h"
#include "drafting/QEXIDrwText.h"
#include "drafting/QEXIView.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/gdt/QEXDrwSymbolKinds.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIMuiManageObject.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXIParmPublisher.h"
#include "runtime/QEXLog.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBNoaRepresentation.h"
#include "tolerancing/QEXITPSAssociatedDimVisu.h"
#include "tolerancing/QEXITPSAssociatedTextVisu.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSRestrictedArea.h"
#include "tolerancing/QEXITPSSetFactory.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "visu/QEXVisuJournal.h"

namespace {
using lifecycle = QEXTestFixture;

constexpr int kFlatness = 6;
constexpr int kPosition = 9;
constexpr int kLinear = 1;

// A 100 x 60 x 20 plate with a through hole, its annotation set and an active view below it.
struct AnnotatedPlate {
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Plate = Part.Block(100, 60, 20);
  QEXISpecObject_var Hole = Part.Hole({25, 30, 20}, {0, 0, -1}, 10);
  QEXAnnotationAuthoring Annotations{Part};
  QEX_var<QEXITPSView> View = NewView();

  QEXFaceName Top() const { return QEXPartAuthoring::NameOf(Plate, "Top"); }
  QEXFaceName Face(const char* iRole) const { return QEXPartAuthoring::NameOf(Plate, iRole); }
  QEXFaceName Wall() const { return QEXPartAuthoring::NameOf(Hole, "Side"); }
  QEX_var<QEXITPSView> NewView() {
    return Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  }
  QEX_var<QEXITPS> Flatness() {
    return Annotations.ToleranceWithoutDRF(kFlatness, Top(), 0.05, {120, 70}, {50, 50});
  }
  // What an annotation is made from, made before it and kept after it goes.
  QEX_var<QEXITPS> Tolerance;

  // How many members of the part's container answer the interface.
  int Count(const char* iInterface) {
    const auto container =
        QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(Annotations.Set())->GetContainer());
    QEXListValQEXBaseUnknown_var members;
    container->ListMembersOfType(iInterface, members);
    return members.Size();
  }
  // The drafting view of the active view.
  QEXBaseUnknown_var DraftingView() {
    QEXIDftView_var drafting;
    EXPECT_EQ(View->GetDftView(drafting.Out()), S_OK);
    return QEXBaseUnknown_var(drafting.Get());
  }
};

// One annotation kind as a command makes it: through the set's factory, drawn in the active view by
// its drafting counterpart.
struct Kind {
  const char* Name;
  std::function<QEX_var<QEXITPS>(AnnotatedPlate&)> Make;
  // Tolerances own their values, a note its text, a size dimension its limits; texts, symbols, basic
  // dimensions and the non-semantic kinds own no parameter.
  bool OwnsParameters = false;
  // Makes what the kind is made from.
  std::function<void(AnnotatedPlate&)> Prepare = [](AnnotatedPlate&) {};
  // A reference frame is shown by its tolerance's frame, and has no counterpart of its own.
  bool Drawn = true;
};

constexpr QEXMathPoint2D kAt{120, 70};
constexpr QEXMathPoint2D kLeader{50, 30};

const Kind kKinds[] = {
    {"tolerance without frame", [](AnnotatedPlate& iPlate) { return iPlate.Flatness(); }, true},
    {"tolerance with frame",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.ToleranceWithDRF(kPosition, iPlate.Wall(), 0.1, {120, 70}, {25, 25});
     },
     true},
    {"text",
     [](AnnotatedPlate& iPlate) { return iPlate.Annotations.Text(iPlate.Top(), "Deburr", kAt, kLeader); }},
    {"flag note",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.FlagNote(iPlate.Top(), "See sheet 2", kAt, kLeader);
     }},
    {"note with object attributes",
     [](AnnotatedPlate& iPlate) { return iPlate.Annotations.Noa(iPlate.Top(), "Hardened", kAt, kLeader); },
     true},
    {"roughness of the first drafting kind",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.Roughness(iPlate.Top(), kQEXDrwRoughLateType, kAt, kLeader);
     }},
    {"roughness of the second drafting kind",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.Roughness(iPlate.Top(), kQEXDftRoughLateType, kAt, kLeader);
     }},
    {"weld", [](AnnotatedPlate& iPlate) { return iPlate.Annotations.Weld(iPlate.Top(), kAt, kLeader); }},
    // reference frame
    {"reference frame",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.ReferenceFrame(iPlate.Tolerance, L"A", L"", L"");
     },
     true,
     [](AnnotatedPlate& iPlate) {
       iPlate.Annotations.Datum(iPlate.Top(), L"A", {40, 40}, {5, 5});
       iPlate.Tolerance = iPlate.Annotations.ToleranceWithDRF(kPosition, iPlate.Wall(), 0.1, kAt, kLeader);
     },
     false},
    // Dimensions and the non-semantic kinds
    {"dimension",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.Dimension(kLinear, iPlate.Face("Left"), iPlate.Face("Right"), kAt);
     },
     true},
    {"basic dimension",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.BasicDimension(iPlate.Face("Left"), iPlate.Face("Right"), kAt);
     }},
    {"coordinate dimension",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.CoordinateDimension(
           {iPlate.Face("Right"), iPlate.Face("Back"), iPlate.Face("Top")}, kAt);
     }},
    {"non-semantic dimension",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.NonSemanticDimension(iPlate.Face("Left"), iPlate.Face("Right"), kAt);
     }},
    {"non-semantic datum",
     [](AnnotatedPlate& iPlate) { return iPlate.Annotations.NonSemanticDatum(iPlate.Top(), kAt, kLeader); }},
    {"non-semantic target",
     [](AnnotatedPlate& iPlate) { return iPlate.Annotations.NonSemanticTarget(iPlate.Top(), kAt, kLeader); }},
    {"non-semantic tolerance",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.NonSemanticTolerance(iPlate.Top(), kAt, kLeader);
     }},
    // Datums, datum targets and restricted areas
    {"datum",
     [](AnnotatedPlate& iPlate) { return iPlate.Annotations.Datum(iPlate.Top(), L"A", kAt, kLeader); }, true},
    {"datum target",
     [](AnnotatedPlate& iPlate) {
       return iPlate.Annotations.DatumTarget(iPlate.Tolerance, iPlate.Top(), kAt, kLeader);
     },
     true,
     [](AnnotatedPlate& iPlate) {
       iPlate.Tolerance = iPlate.Annotations.Datum(iPlate.Top(), L"A", {40, 40}, {5, 5});
     }},
    {"restricted area",
     [](AnnotatedPlate& iPlate) { return iPlate.Annotations.RestrictedArea(iPlate.Top(), iPlate.Top()); },
     false, [](AnnotatedPlate&) {}, false},
};

bool Heard(const std::vector<QEXComponentNotification>& iTold, const char* iOperation, const void* iObject) {
  return std::ranges::any_of(iTold, [&](const QEXComponentNotification& iCall) {
    return iCall.Operation == iOperation && iCall.Objects == std::vector<const void*>{iObject};
  });
}

void Remove(QEXBaseUnknown* iFeature, int iClosing = 0) {
  QEX_var<LifeCycleObject>(iFeature)->remove(iClosing);
}
}  // namespace

// Each kind goes with its drafting counterpart and its knowledge parameters, and its set's creation
// manager hears of it.
TEST_F(lifecycle, EachKindGoesWithItsCounterpartAndParameters) {
  for (const Kind& kind : kKinds) {
    AnnotatedPlate plate;
    kind.Prepare(plate);
    const int annotations = plate.Count("QEXITPS");
    const int parameters = plate.Count("QEXICkeParm");
    QEXTakeComponentNotifications();
    const QEX_var<QEXITPS> annotation = kind.Make(plate);
    ASSERT_FALSE(annotation.IsNull()) << kind.Name;
    const void* identity = QEXIdentityOf(annotation.Get());
    EXPECT_TRUE(
        Heard(QEXTakeComponentNotifications(), "QEXIKEBMCXCreationManager::AddCreatedFeature", identity))
        << kind.Name;
    const QEXIKEBSet_var set = plate.Annotations.Set();
    QEXITPSList_var members;
    ASSERT_EQ(set->GetTPSs(members.Out()), S_OK);
    QEXITPSComponent_var last;
    members->GetItem(members->GetCount() - 1, last.Out());
    EXPECT_TRUE(QEXComCmp(last.Get(), annotation.Get())) << kind.Name << " is the set's last";
    EXPECT_TRUE(
        QEXComCmp(QEXISpecObject_var::Adopt(QEXISpecObject_var(annotation)->GetFather()).Get(), set.Get()))
        << kind.Name;
    EXPECT_EQ(plate.Count("QEXICkeParm") > parameters, kind.OwnsParameters) << kind.Name;
    const QEXISpecObject_var counterpart =
        kind.Drawn ? QEXAnnotationAuthoring::Counterpart(annotation) : QEXISpecObject_var();
    QEXTakeComponentNotifications();

    Remove(annotation.Get());
    EXPECT_TRUE(annotation.IsNull()) << kind.Name;
    EXPECT_TRUE(counterpart.IsNull()) << kind.Name;
    EXPECT_EQ(plate.Count("QEXITPS"), annotations) << kind.Name;
    EXPECT_EQ(plate.Count("QEXICkeParm"), parameters) << kind.Name;
    EXPECT_TRUE(
        Heard(QEXTakeComponentNotifications(), "QEXIKEBMCXCreationManager::RemoveCreatedFeature", identity))
        << kind.Name;
  }
}

// A counterpart that two annotations are drawn by stays with the one left, and goes with it.
TEST_F(lifecycle, ASharedCounterpartGoesWithTheSecondAnnotation) {
  AnnotatedPlate plate;
  const QEX_var<QEXITPS> first = plate.Flatness();
  const QEX_var<QEXITPS> second = plate.Flatness();
  const QEXISpecObject_var shared = QEXAnnotationAuthoring::Counterpart(first);
  const QEXISpecObject_var own = QEXAnnotationAuthoring::Counterpart(second);
  ASSERT_EQ(QEXIKEBDrawable_var(second)->SetAnnotation(shared.Get()), S_OK);
  Remove(own.Get());

  Remove(first.Get());
  ASSERT_TRUE(first.IsNull());
  EXPECT_FALSE(shared.IsNull());
  EXPECT_TRUE(QEXAnnotationAuthoring::Counterpart(second) == shared);
  Remove(second.Get());
  EXPECT_TRUE(shared.IsNull());
}

// Closing the document removes the annotation alone: its counterpart stays in the drafting view.
TEST_F(lifecycle, ClosingLeavesTheCounterpart) {
  AnnotatedPlate plate;
  const QEX_var<QEXITPS> annotation = plate.Flatness();
  const QEXISpecObject_var counterpart = QEXAnnotationAuthoring::Counterpart(annotation);
  QEXTakeComponentNotifications();
  Remove(annotation.Get(), 1);
  EXPECT_TRUE(annotation.IsNull());
  EXPECT_FALSE(counterpart.IsNull());
  EXPECT_TRUE(QEXTakeComponentNotifications().empty());
}

// When the active view goes, the set's last view becomes active and the views are refreshed.
TEST_F(lifecycle, TheActiveViewGivesWayToTheLastView) {
  AnnotatedPlate plate;
  const QEX_var<QEXITPSView> first = plate.View;
  const QEX_var<QEXITPSView> active = plate.NewView();
  const QEXIKEBSet_var set = plate.Annotations.Set();
  QEXTakeComponentNotifications();
  Remove(active.Get());
  ASSERT_TRUE(active.IsNull());
  QEX_var<QEXITPSView> now;
  ASSERT_EQ(set->GetActiveView(now.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(now.Get(), first.Get()));
  const auto told = QEXTakeComponentNotifications();
  EXPECT_TRUE(std::ranges::any_of(told, [](const QEXComponentNotification& iCall) {
    return iCall.Operation == "QEXTPSComponent35::RefreshViews" && iCall.Values == std::vector<int>{1, 0, 0};
  }));
  QEXTakeComponentNotifications();
  Remove(first.Get());
  EXPECT_TRUE(first.IsNull());
}

// Annotations and their TTRS decline every request to manage them; restricted areas are not asked.
TEST_F(lifecycle, AnnotationsKeepTheGenericManagement) {
  AnnotatedPlate plate;
  const QEX_var<QEXITPS> datum = plate.Annotations.Datum(plate.Top(), L"A", kAt, kLeader);
  const QEX_var<QEXITTRS> ttrs = plate.Annotations.TTRS({plate.Top()});
  for (QEXBaseUnknown* managed :
       {static_cast<QEXBaseUnknown*>(datum.Get()), static_cast<QEXBaseUnknown*>(ttrs.Get())}) {
    const QEXIMuiManageObject_var manager(managed);
    ASSERT_FALSE(manager.IsNull());
    EXPECT_EQ(manager->ManageObject(nullptr), E_FAIL);
    EXPECT_EQ(manager->ManageObject(datum.Get()), E_FAIL);
  }
  QEX_var<QEXITPSRestrictedArea> area;
  ASSERT_EQ(QEXITPSFactory_var(plate.Annotations.Set())->CreateRestrictedArea(area.Out()), S_OK);
  EXPECT_TRUE(QEXIMuiManageObject_var(area).IsNull());
}

namespace {
// A datum as older data hold it: the one dimension that shows it in "DimVisu", and no list.
QEX_var<QEXITPS> OlderDatum(AnnotatedPlate& ioPlate) {
  static const bool declared = [] {
    static constexpr std::string_view kSuperTypes[] = {"QEXTPSDatum"};
    static constexpr QEXItemDecl kOlderData[] = {{QEXItemKind::Object, "DimVisu"}};
    QEXFeatureCatalog::DeclareFeatureType({"TestOlderDatum", kSuperTypes, kOlderData});
    return true;
  }();
  EXPECT_TRUE(declared);
  QEXISpecObject_var feature;
  EXPECT_EQ(ioPlate.Document.Container().CreateFeature("TestOlderDatum", "older", feature.Out()), S_OK);
  return QEX_var<QEXITPS>(feature.Get());
}

// The drafting tolerance of a dimension's drafting dimension.
QEXIDrwDimTolerance_var DraftingTolerance(const QEX_var<QEXITPS>& iDimension) {
  QEXIDrwDimValue_var value;
  QEXIDrwDimTolerance_var tolerance;
  EXPECT_EQ(
      QEXIDrwDimDimension_var(QEXAnnotationAuthoring::Counterpart(iDimension).Get())->GetValue(value.Out()),
      S_OK);
  EXPECT_EQ(value->GetTolerance(tolerance.Out()), S_OK);
  return tolerance;
}
}  // namespace

// Before an annotation goes, the texts and every dimension that show it are drawn again: an older
// datum's own dimension as well as the one listed after it.
TEST_F(lifecycle, WhatShowsAnAnnotationIsDrawnAgainBeforeItGoes) {
  AnnotatedPlate plate;
  const QEX_var<QEXITPS> datum = OlderDatum(plate);
  const QEX_var<QEXITPS> text = plate.Annotations.Text(plate.Top(), "A", kAt, kLeader);
  const QEX_var<QEXITPS> indicator = plate.Annotations.Text(plate.Top(), "A1", {120, 40}, kLeader);
  const QEX_var<QEXIEarlySpec> blocs(datum);
  ASSERT_EQ(blocs->AddBloc("QEXTPSTextVisuData", "TextVisuBloc", 1024, 0, 1), S_OK);
  ASSERT_EQ(blocs->AddBloc("QEXTPSVisuTextDatumTargetIndicatorData", "TextVisuDatumTargetBloc", 1024, 0, 1),
            S_OK);
  const QEXITPSAssociatedTextVisu_var texts(datum);
  ASSERT_EQ(texts->SetTextVisu("A", text.Get()), S_OK);
  ASSERT_EQ(texts->SetDatumTargetIndicatorVisu(indicator.Get()), S_OK);

  const QEX_var<QEXITPS> older =
      plate.Annotations.Dimension(kLinear, plate.Face("Left"), plate.Face("Right"), kAt);
  const QEX_var<QEXITPS> newer =
      plate.Annotations.Dimension(kLinear, plate.Face("Front"), plate.Face("Back"), {120, 20});
  ASSERT_EQ(QEXAttributes(datum.Get())
                .Write(Attribute<QEXISpecObject_var>("DimVisu"), QEXISpecObject_var(older.Get())),
            S_OK);
  ASSERT_EQ(QEXITPSAssociatedDimVisu_var(datum)->AddDimensionVisu(newer.Get()), S_OK);
  // Each dimension's limits change; its drafting dimension does not show them until it is drawn again.
  for (const QEX_var<QEXITPS>& dimension : {older, newer}) {
    const QEXITPSDimensionLimits_var limits(dimension);
    ASSERT_EQ(limits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Numerical)), S_OK);
    ASSERT_EQ(limits->SetLimits(-0.1, 0.2), S_OK);
    ASSERT_EQ(DraftingTolerance(dimension)->SetToleranceType(static_cast<int>(QEXDrwDimToleranceType::None)),
              S_OK);
  }

  Remove(datum.Get());
  ASSERT_TRUE(datum.IsNull());
  EXPECT_FALSE(text.IsNull());
  EXPECT_FALSE(indicator.IsNull());
  for (const QEX_var<QEXITPS>& dimension : {older, newer}) {
    const QEXIDrwDimTolerance_var tolerance = DraftingTolerance(dimension);
    int type = 0;
    double upper = 0.0;
    double lower = 0.0;
    tolerance->GetToleranceType(type);
    tolerance->GetUpperValue(upper);
    tolerance->GetLowerValue(lower);
    EXPECT_EQ(type, static_cast<int>(QEXDrwDimToleranceType::Numerical));
    EXPECT_DOUBLE_EQ(upper, 0.2);
    EXPECT_DOUBLE_EQ(lower, -0.1);
  }
}

// A ditto that two notes show stays with the one left, and goes with it.
TEST_F(lifecycle, ANotesSharedDittoGoesWithTheSecondNote) {
  AnnotatedPlate plate;
  const QEX_var<QEXITPS> first = plate.Annotations.Noa(plate.Top(), "Hardened", kAt, kLeader);
  const QEX_var<QEXITPS> second = plate.Annotations.Noa(plate.Top(), "Ground", {120, 40}, kLeader);
  const QEXIDftView_var shown(plate.DraftingView().Get());
  QEXIDftView_var other;
  ASSERT_EQ(plate.NewView()->GetDftView(other.Out()), S_OK);
  QEXI2DDitto_var ditto;
  ASSERT_EQ(QEXDfsDittoServices::CreateDitto(QEXIView_var(shown)->GetSketch().Get(),
                                             QEXI2DDetail_var(other).Get(), ditto.Out()),
            S_OK);
  for (const QEX_var<QEXITPS>& note : {first, second}) {
    const QEXIKEBNoaRepresentation_var representation(note);
    ASSERT_EQ(representation->SetRepresentationType(2), S_OK);
    ASSERT_EQ(representation->SetDitto(ditto.Get()), S_OK);
  }

  Remove(first.Get());
  ASSERT_TRUE(first.IsNull());
  EXPECT_FALSE(ditto.IsNull());
  Remove(second.Get());
  ASSERT_TRUE(second.IsNull());
  EXPECT_TRUE(ditto.IsNull());
}

namespace {
// The set of the plate with its standard knowledge string "ISO1101FCCKEstring", shown by two drafting
// texts.
struct StandardStrings {
  explicit StandardStrings(AnnotatedPlate& iPlate) : Set(iPlate.Annotations.Set()) {
    // The bloc of the default ISO specifications, as the set's standard gives it.
    if (const QEX_var<QEXIEarlySpec> blocs(Set); !blocs->HasBloc("ISO1101_14405_Bloc")) {
      EXPECT_EQ(blocs->AddBloc("QEXTPSSetSupportISOData01", "ISO1101_14405_Bloc", 1024, 0, 1), S_OK);
    }
    const QEX_var<QEXIParmPublisher> publisher(Set);
    Standard = publisher->GetFactory()->CreateStringParameter("ISO1101FCCKEstring", "GPS");
    EXPECT_EQ(publisher->AppendElement(Standard.Get()), S_OK);
    EXPECT_EQ(QEXAttributes(Set.Get()).Write(Attribute<QEXISpecObject_var>("ISO1101FCCKEstring"),
                                             QEXISpecObject_var(Standard.Get())),
              S_OK);
    for (int text = 0; text < 2; ++text) {
      QEXBaseUnknown_var made;
      EXPECT_EQ(
          QEXIDrwAnnotationFactory_var(iPlate.DraftingView())->CreateText(made.Out(), "", 10, 20 * text),
          S_OK);
      Texts.emplace_back(made.Get());
      EXPECT_EQ(Texts.back()->SetParameterLink(Standard.Get()), S_OK);
    }
  }
  static int LinksOf(const QEXIDftText_var& iText) {
    QEXListValQEXBaseUnknown_var links;
    EXPECT_EQ(iText->GetParameterLinks(links), S_OK);
    return links.Size();
  }

  QEXIKEBSet_var Set;
  QEXICkeParm_var Standard;
  std::vector<QEXIDftText_var> Texts;
};
}  // namespace

// A set's knowledge strings go with it; the drafting texts that showed one keep what they showed.
TEST_F(lifecycle, ASetTakesItsKnowledgeStringsAndLeavesTheirTextsPlain) {
  AnnotatedPlate plate;
  StandardStrings strings(plate);

  Remove(strings.Set.Get());
  EXPECT_TRUE(strings.Standard.IsNull());
  for (const QEXIDftText_var& text : strings.Texts) {
    ASSERT_FALSE(text.IsNull()) << "texts stay in their drafting view";
    EXPECT_EQ(StandardStrings::LinksOf(text), 0);
    QEXUnicodeString shown;
    EXPECT_EQ(QEXIDrwText_var(text.Get())->GetString(shown), S_OK);
    EXPECT_EQ(shown, QEXUnicodeString("GPS"));
  }
}

// A set closed with its document is closed, not removed: the modeler's removal alone, which leaves
// the viewer alone and the drafting texts that showed its knowledge strings in place.
TEST_F(lifecycle, ClosingASetIsTheModelersRemovalAlone) {
  AnnotatedPlate plate;
  StandardStrings strings(plate);
  const QEXBaseUnknown_var set(strings.Set.Get());
  const void* identity = QEXVisuIdentity(set.Get());
  QEXClearVisuJournal();

  Remove(set.Get(), 1);
  EXPECT_TRUE(set.IsNull());
  EXPECT_EQ(set.Get()->GetComponentState(), static_cast<int>(QEXComponentState::Closed));
  EXPECT_FALSE(std::ranges::any_of(QEXVisuJournal(), [&](const QEXVisuEvent& iEvent) {
    return iEvent.Sender == identity &&
           (iEvent.Kind == QEXVisuEventKind::SetMode || iEvent.Kind == QEXVisuEventKind::SetContext ||
            iEvent.Kind == QEXVisuEventKind::RedrawRepresentation);
  }));
  for (const QEXIDftText_var& text : strings.Texts) EXPECT_FALSE(text.IsNull());
  QEXClearVisuJournal();
}

// A result set's framework hears of its removal first, whether the document closes or not; then the
// result set is removed or closed.
TEST_F(lifecycle, AResultSetIsToldFirstThenRemovedOrClosed) {
  for (const int closing : {0, 1}) {
    AnnotatedPlate plate;
    QEXISpecObject_var made;
    ASSERT_EQ(QEX_var<QEXITPSSetFactory>(&plate.Document.Container())->CreateResultSet(L"blob", made.Out()),
              S_OK);
    const QEXBaseUnknown_var resultSet(made.Get());
    QEXTakeComponentNotifications();

    Remove(resultSet.Get(), closing);
    EXPECT_TRUE(resultSet.IsNull()) << closing;
    const auto told = QEXTakeComponentNotifications();
    ASSERT_FALSE(told.empty()) << closing;
    EXPECT_EQ(told.front(), (QEXComponentNotification{
                                "QEXKEBComponent61::SetResultSet", {QEXIdentityOf(resultSet.Get())}, {}}))
        << closing;
    EXPECT_EQ(resultSet.Get()->GetComponentState(),
              static_cast<int>(closing ? QEXComponentState::Closed : QEXComponentState::Removed))
        << closing;
  }
}

// A result set that becomes up to date has its node in the tree drawn again.
TEST_F(lifecycle, AResultSetUpToDateIsRedrawnInTheTree) {
  AnnotatedPlate plate;
  QEXISpecObject_var resultSet;
  ASSERT_EQ(
      QEX_var<QEXITPSSetFactory>(&plate.Document.Container())->CreateResultSet(L"blob", resultSet.Out()),
      S_OK);
  const auto redrawnNodes = [&] {
    return std::ranges::count_if(QEXVisuJournal(), [&](const QEXVisuEvent& iEvent) {
      return iEvent.Kind == QEXVisuEventKind::RedrawNode && iEvent.Sender == QEXVisuIdentity(resultSet.Get());
    });
  };
  QEXClearVisuJournal();
  resultSet->SetUpToDateState(false);
  EXPECT_EQ(redrawnNodes(), 0);
  resultSet->SetUpToDateState(true);
  EXPECT_EQ(redrawnNodes(), 1);
  QEXClearVisuJournal();
}

// An extraction view goes as a view does, though it is never the active one.
TEST_F(lifecycle, AnExtractionViewGoesAsAView) {
  AnnotatedPlate plate;
  QEXISpecObject_var extraction;
  ASSERT_EQ(plate.Document.Container().CreateFeature("QEXTPSExtractionView", "extraction", extraction.Out()),
            S_OK);
  ASSERT_FALSE(QEX_var<QEXITPSView>(extraction).IsNull());
  QEXLog::Clear();
  Remove(extraction.Get());
  EXPECT_TRUE(extraction.IsNull());
  EXPECT_EQ(extraction.Get()->GetComponentState(), static_cast<int>(QEXComponentState::Removed));
  EXPECT_TRUE(QEXLog::Records().empty()) << "nothing to report";
}
