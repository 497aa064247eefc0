#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftText.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwText.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXIMuiManageObject.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXIParmPublisher.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPSView.h"

namespace {
using lifecycle = QEXTestFixture;

constexpr int kFlatness = 6;
constexpr int kPosition = 9;

// A 100 x 60 x 20 plate with a through hole, its annotation set and an active view below it.
struct AnnotatedPlate {
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Plate = Part.Block(100, 60, 20);
  QEXISpecObject_var Hole = Part.Hole({25, 30, 20}, {0, 0, -1}, 10);
  QEXAnnotationAuthoring Annotations{Part};
  QEX_var<QEXITPSView> View = NewView();

  QEXFaceName Top() const { return QEXPartAuthoring::NameOf(Plate, "Top"); }
  QEXFaceName Wall() const { return QEXPartAuthoring::NameOf(Hole, "Side"); }
  QEX_var<QEXITPSView> NewView() {
    return Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
  }
  QEX_var<QEXITPS> Flatness() {
    return Annotations.ToleranceWithoutDRF(kFlatness, Top(), 0.05, {120, 70}, {50, 50});
  }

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
  // Tolerances own their values, a note its text; texts and symbols own no parameter.
  bool OwnsParameters = false;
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
    // Datums, datum targets and restricted areas; a target outlives the datum it was made for.
    {"datum",
     [](AnnotatedPlate& iPlate) { return iPlate.Annotations.Datum(iPlate.Top(), L"A", kAt, kLeader); }, true},
    {"datum target",
     [](AnnotatedPlate& iPlate) {
       const QEX_var<QEXITPS> datum = iPlate.Annotations.Datum(iPlate.Top(), L"A", kAt, kLeader);
       const QEX_var<QEXITPS> target = iPlate.Annotations.DatumTarget(datum, iPlate.Top(), kAt, kLeader);
       QEX_var<LifeCycleObject>(datum.Get())->remove(0);
       return target;
     },
     true},
    {"restricted area",
     [](AnnotatedPlate& iPlate) { return iPlate.Annotations.RestrictedArea(iPlate.Top(), iPlate.Top()); }},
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
    const int parameters = plate.Count("QEXICkeParm");
    const QEX_var<QEXITPS> annotation = kind.Make(plate);
    ASSERT_FALSE(annotation.IsNull()) << kind.Name;
    EXPECT_EQ(plate.Count("QEXICkeParm") > parameters, kind.OwnsParameters) << kind.Name;
    // A restricted area is drawn by no counterpart.
    const QEXISpecObject_var counterpart = QEXIKEBDrawable_var(annotation)
                                               ? QEXAnnotationAuthoring::Counterpart(annotation)
                                               : QEXISpecObject_var();
    const void* identity = QEXIdentityOf(annotation.Get());
    QEXTakeComponentNotifications();

    Remove(annotation.Get());
    EXPECT_TRUE(annotation.IsNull()) << kind.Name;
    EXPECT_TRUE(counterpart.IsNull()) << kind.Name;
    EXPECT_EQ(plate.Count("QEXITPS"), 0) << kind.Name;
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

// A set's knowledge strings go with it; the drafting texts that showed one keep what they showed.
TEST_F(lifecycle, ASetTakesItsKnowledgeStringsAndLeavesTheirTextsPlain) {
  AnnotatedPlate plate;
  const QEXIKEBSet_var set = plate.Annotations.Set();
  // The bloc of the default ISO specifications, as the set's standard gives it.
  if (const QEX_var<QEXIEarlySpec> blocs(set); !blocs->HasBloc("ISO1101_14405_Bloc")) {
    ASSERT_EQ(blocs->AddBloc("QEXTPSSetSupportISOData01", "ISO1101_14405_Bloc", 1024, 0, 1), S_OK);
  }
  const QEX_var<QEXIParmPublisher> publisher(set);
  const QEXICkeParm_var standard =
      publisher->GetFactory()->CreateStringParameter("ISO1101FCCKEstring", "GPS");
  ASSERT_EQ(publisher->AppendElement(standard.Get()), S_OK);
  ASSERT_EQ(QEXAttributes(set.Get()).Write(Attribute<QEXISpecObject_var>("ISO1101FCCKEstring"),
                                           QEXISpecObject_var(standard.Get())),
            S_OK);
  std::vector<QEXIDftText_var> texts;
  for (int text = 0; text < 2; ++text) {
    QEXBaseUnknown_var made;
    ASSERT_EQ(QEXIDrwAnnotationFactory_var(plate.DraftingView())->CreateText(made.Out(), "", 10, 20 * text),
              S_OK);
    texts.emplace_back(made.Get());
    ASSERT_EQ(texts.back()->SetParameterLink(standard.Get()), S_OK);
  }

  Remove(set.Get());
  EXPECT_TRUE(standard.IsNull());
  for (const QEXIDftText_var& text : texts) {
    ASSERT_FALSE(text.IsNull()) << "texts stay in their drafting view";
    QEXListValQEXBaseUnknown_var links;
    EXPECT_EQ(text->GetParameterLinks(links), S_OK);
    EXPECT_EQ(links.Size(), 0);
    QEXUnicodeString shown;
    EXPECT_EQ(QEXIDrwText_var(text.Get())->GetString(shown), S_OK);
    EXPECT_EQ(shown, QEXUnicodeString("GPS"));
  }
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
  const QEX_var<QEXITPS> annotation = plate.Flatness();
  const QEXIMuiManageObject_var managed(annotation);
  ASSERT_FALSE(managed.IsNull());
  EXPECT_EQ(managed->ManageObject(nullptr), E_FAIL);
  EXPECT_EQ(managed->ManageObject(annotation.Get()), E_FAIL);
}
