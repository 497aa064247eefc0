#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "QEXRepresentationStringsTesting.h"
#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDfsDittoServices.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXI2DDetail.h"
#include "drafting/QEXIDftComplexText.h"
#include "drafting/QEXIDftDitto.h"
#include "drafting/QEXIDftRough.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwRough.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "drafting/QEXIView.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "drafting/views/QEXDrwView.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXOsmEarlyEmulator.h"
#include "runtime/QEXLog.h"
#include "tolerancing/QEXAnnotationLateTypes.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBNoa.h"
#include "tolerancing/QEXIKEBNoaRepresentation.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSNoaRepresentation.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
using notes = QEXTestFixture;
using roughness = QEXTestFixture;

// A 100 x 60 x 20 plate, its annotation set and a view looking down on it, in which texts, notes and
// symbols are placed on its top face.
struct NotedPlate {
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Plate = Part.Block(100, 60, 20);
  QEXAnnotationAuthoring Annotations{Part};
  QEX_var<QEXITPSView> View =
      Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));

  QEXFaceName Top() const { return QEXPartAuthoring::NameOf(Plate, "Top"); }
};

// Two roughness symbols on the plate's top face, drawn by either kind of drafting roughness symbol:
// their values and the symbols that keep them.
struct RoughPlate : NotedPlate {
  QEXITPSRoughness_var DrwValues{
      Annotations.Roughness(Top(), kQEXDrwRoughLateType, {120, 70}, {50, 30}).Get()};
  QEXITPSRoughness_var DftValues{
      Annotations.Roughness(Top(), kQEXDftRoughLateType, {120, 20}, {50, 30}).Get()};
  QEXIDrwRough_var DrwSymbol{QEXAnnotationAuthoring::Counterpart(QEX_var<QEXITPS>(DrwValues.Get())).Get()};
  QEXIDftRough_var DftSymbol{QEXAnnotationAuthoring::Counterpart(QEX_var<QEXITPS>(DftValues.Get())).Get()};
};

std::string Taken(wchar_t* iText) {
  const std::string text = QEXUnicodeString(iText).ConvertToChar();
  std::free(iText);
  return text;
}

// The text a getter hands out, or "(failed)".
template <class Read>
std::string TextRead(Read iRead) {
  wchar_t* text = nullptr;
  if (FAILED(iRead(&text))) return "(failed)";
  return Taken(text);
}

std::string DraftingTextOf(const QEX_var<QEXITPS>& iAnnotation) {
  const QEXIDftComplexText_var text(QEXAnnotationAuthoring::Counterpart(iAnnotation).Get());
  return TextRead([&](wchar_t** oText) { return text->GetText(oText); });
}

// A text and a flag note show, and are written as, what their drafting text shows; either edit goes to
// the drafting text.
TEST_F(notes, TextsAndFlagNotesShowTheirDraftingText) {
  NotedPlate plate;
  const QEX_var<QEXITPS> text = plate.Annotations.Text(plate.Top(), "Deburr", {120, 70}, {50, 30});
  const QEX_var<QEXITPS> flag = plate.Annotations.FlagNote(plate.Top(), "See sheet 2", {120, 20}, {40, 30});
  const QEXITPSText_var asText(text);
  const QEXITPSFlagNote_var asFlag(flag);
  ASSERT_TRUE(asText);
  ASSERT_TRUE(asFlag);
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return asText->GetText(oText); }), "Deburr");
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return asFlag->GetText(oText); }), "See sheet 2");
  EXPECT_EQ(Strings(text), std::vector<std::string>{"Deburr"});
  EXPECT_EQ(Strings(flag), std::vector<std::string>{"See sheet 2"});

  EXPECT_EQ(asText->SetText(L"Break edges 0.5"), S_OK);
  EXPECT_EQ(asFlag->SetText(L""), S_OK);
  EXPECT_EQ(DraftingTextOf(text), "Break edges 0.5");
  EXPECT_EQ(Strings(text), std::vector<std::string>{"Break edges 0.5"});
  EXPECT_EQ(Strings(flag), std::vector<std::string>{""}) << "an empty text is one empty line";

  // Null texts and outputs are refused and change nothing.
  EXPECT_EQ(asText->SetText(nullptr), E_FAIL);
  EXPECT_EQ(asFlag->SetText(nullptr), E_FAIL);
  EXPECT_EQ(asText->GetText(nullptr), E_FAIL);
  EXPECT_EQ(asFlag->GetTextData(nullptr), E_FAIL);
  EXPECT_EQ(asText->GetDisplayParallelOnScreen(nullptr), E_FAIL);
  EXPECT_EQ(DraftingTextOf(text), "Break edges 0.5");

  // Drawn parallel to the screen only once said so.
  bool parallel = true;
  EXPECT_EQ(asText->GetDisplayParallelOnScreen(&parallel), S_OK);
  EXPECT_FALSE(parallel);
  EXPECT_EQ(asText->SetDisplayParallelOnScreen(true), S_OK);
  EXPECT_EQ(asText->GetDisplayParallelOnScreen(&parallel), S_OK);
  EXPECT_TRUE(parallel);

  // The text a flag note keeps on itself is not the one it shows.
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return asFlag->GetTextData(oText); }), "");
  EXPECT_EQ(asFlag->SetTextData(L"kept"), S_OK);
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return asFlag->GetTextData(oText); }), "kept");
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return asFlag->GetText(oText); }), "");
}

// Without a drafting text there is nothing to show; a flag note without its text bloc gets it when
// written.
TEST_F(notes, NotesWithoutTheirDrawingOrBlocsFailUntilGivenThem) {
  AnnotatedBlock part;
  const QEXITPSText_var text(part.Annotation("QEXTPSText").Get());
  const QEXITPSFlagNote_var flag(part.Annotation("QEXTPSFlagNote").Get());
  ASSERT_TRUE(text);
  ASSERT_TRUE(flag);
  wchar_t* untouched = nullptr;
  EXPECT_EQ(text->SetText(L"x"), E_FAIL);
  EXPECT_EQ(text->GetText(&untouched), E_FAIL);
  EXPECT_EQ(flag->GetText(&untouched), E_FAIL);
  EXPECT_EQ(flag->GetTextData(&untouched), E_FAIL);
  EXPECT_EQ(untouched, nullptr);
  EXPECT_EQ(flag->SetTextData(L"kept"), S_OK);
  EXPECT_TRUE(QEX_var<QEXIEarlySpec>(flag)->HasBloc("TextBloc"));
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return flag->GetTextData(oText); }), "kept");
}

// Each kind says what it is: its own interface and the non-semantic family.
TEST_F(notes, EachKindGivesItsTypeAndFamily) {
  AnnotatedBlock part;
  const struct {
    const char* LateType;
    const QEXIID* Type;
  } kinds[] = {{"QEXTPSText", &IID_QEXITPSText},
               {"QEXTPSFlagNote", &IID_QEXITPSFlagNote},
               {"QEXTPSNoa", &IID_QEXITPSNoa},
               {"QEXTPSRoughness", &IID_QEXITPSRoughness},
               {"QEXTPSWeld", &IID_QEXITPSWeld}};
  for (const auto& [lateType, type] : kinds) {
    SCOPED_TRACE(lateType);
    const QEX_var<QEXITPS> annotation = part.Annotation(lateType);
    const QEX_var<QEXITPSPrivateAccess> access(annotation);
    ASSERT_TRUE(access);
    const QEXIID* typeIID = nullptr;
    const QEXIID* baseIID = nullptr;
    access->GetTypeIID(&typeIID);
    access->GetBaseTypeIID(&baseIID);
    ASSERT_TRUE(typeIID && baseIID);
    EXPECT_EQ(*typeIID, *type);
    EXPECT_EQ(*baseIID, IID_QEXITPSNonSemantic);
    EXPECT_TRUE(QEX_var<QEXITPSNonSemantic>(annotation));
    access->GetTypeIID(nullptr);
  }
}

// A note shows the value of its text parameter, which its build writes into its drafting text; its
// two stored texts are its own.
TEST_F(notes, ANoteShowsItsParameterTextAndKeepsItsTwoTexts) {
  NotedPlate plate;
  const QEX_var<QEXITPS> annotation = plate.Annotations.Noa(plate.Top(), "Hardened", {120, 70}, {50, 30});
  const QEXITPSNoa_var noa(annotation);
  ASSERT_TRUE(noa);
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return noa->GetParameterText(oText); }), "Hardened");
  EXPECT_EQ(DraftingTextOf(annotation), "Hardened");
  EXPECT_EQ(Strings(annotation), std::vector<std::string>{"Hardened"});

  EXPECT_EQ(noa->SetParameterText(L"Nitrided"), S_OK);
  plate.Annotations.Update();
  EXPECT_EQ(DraftingTextOf(annotation), "Nitrided");

  EXPECT_EQ(noa->SetText1(L"Treatment"), S_OK);
  EXPECT_EQ(noa->SetText2(L"hidden"), S_OK);
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return noa->GetText1(oText); }), "Treatment");
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return noa->GetText2(oText); }), "hidden");
  EXPECT_EQ(QEXIKEBRepresentationStrings_var(annotation)->GetTypeLabel(), QEXUnicodeString("Treatment"));
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return QEXIKEBNoa_var(annotation)->GetText1(oText); }),
            "Treatment")
      << "one operation under both interfaces";
  for (const auto& set : {&QEXITPSNoa::SetText1, &QEXITPSNoa::SetText2, &QEXITPSNoa::SetParameterText})
    EXPECT_EQ(((*noa).*set)(nullptr), E_FAIL);
  for (const auto& get : {&QEXITPSNoa::GetText1, &QEXITPSNoa::GetText2, &QEXITPSNoa::GetParameterText})
    EXPECT_EQ(((*noa).*get)(nullptr), E_FAIL);
}

// A drafting view's features, in order.
std::vector<QEXISpecObject*> AggregatedBy(QEXBaseUnknown* iView) {
  const Attribute<QEXISpecObject_var> aggregated("_FtrList");
  const QEXAttributes attributes(iView);
  std::vector<QEXISpecObject*> features;
  for (int position = 1; position <= attributes.Size(aggregated); ++position) {
    QEXISpecObject_var feature;
    attributes.Read(aggregated, feature, position);
    features.push_back(feature.Get());
  }
  return features;
}

// A note on the plate and two dittos of another view's detail, made in the sketch of the active view.
struct DittoPlate : NotedPlate {
  QEX_var<QEXITPS> Note = Annotations.Noa(Top(), "Hardened", {120, 70}, {50, 30});
  QEXIKEBNoaRepresentation_var Representation{Note.Get()};
  QEXIDftView_var Active = DraftingViewOf(View);
  QEXIDftView_var Other = DraftingViewOf(
      Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1})));
  QEXI2DDitto_var First = NewDitto();
  QEXI2DDitto_var Second = NewDitto();

  static QEXIDftView_var DraftingViewOf(const QEX_var<QEXITPSView>& iView) {
    QEXIDftView_var drafting;
    EXPECT_EQ(iView->GetDftView(drafting.Out()), S_OK);
    return drafting;
  }
  QEXI2DDitto_var NewDitto() const {
    QEXI2DDitto_var ditto;
    EXPECT_EQ(QEXDfsDittoServices::CreateDitto(QEXIView_var(Active)->GetSketch().Get(),
                                               QEXI2DDetail_var(Other).Get(), ditto.Out()),
              S_OK);
    return ditto;
  }
  // The drafting view on which the note's set draws.
  QEXIDftView_var SetsView() const {
    QEXIDftView_var view;
    EXPECT_EQ(QEXITPSFactoryServices_var(Annotations.Set())->GetDraftingView(view.Out()), S_OK);
    return view;
  }
  int Type() const {
    int type = 0;
    EXPECT_EQ(Representation->GetRepresentationType(&type), S_OK);
    return type;
  }
};

// Shown as a ditto, a note has no text line and its drafting text is anchored at its first point;
// shown by its texts again, it lets the ditto go. A representation it does not know changes nothing.
TEST_F(notes, ANoteShowsADittoOnlyInItsSecondRepresentation) {
  DittoPlate plate;
  const QEXIKEBNoaRepresentation_var& representation = plate.Representation;
  ASSERT_TRUE(representation);
  const QEXIDrwTextProperties_var drawn(QEXAnnotationAuthoring::Counterpart(plate.Note).Get());
  ASSERT_TRUE(drawn);
  ASSERT_EQ(drawn->SetAnchorPoint(5), S_OK);
  int anchor = -1;

  EXPECT_EQ(representation->SetRepresentationType(3), E_FAIL);
  EXPECT_EQ(plate.Type(), 1);
  drawn->GetAnchorPoint(anchor);
  EXPECT_EQ(anchor, 5);
  EXPECT_EQ(representation->SetDitto(nullptr), E_FAIL);

  ASSERT_EQ(representation->SetRepresentationType(2), S_OK);
  drawn->GetAnchorPoint(anchor);
  EXPECT_EQ(anchor, 0);
  ASSERT_EQ(representation->SetDitto(plate.First.Get()), S_OK);
  EXPECT_EQ(plate.Type(), 2);
  QEXI2DDitto_var shown;
  EXPECT_EQ(representation->GetDitto(shown.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(shown.Get(), plate.First.Get()));
  QEX_var<QEXIDftDitto> asDrawn;
  EXPECT_EQ(QEX_var<QEXITPSNoaRepresentation>(plate.Note)->GetDitto(asDrawn.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(asDrawn.Get(), plate.First.Get()));
  EXPECT_TRUE(Strings(plate.Note, E_FAIL).empty());

  EXPECT_EQ(representation->SetRepresentationType(3), E_FAIL);
  EXPECT_EQ(plate.Type(), 2);
  shown = nullptr;
  EXPECT_EQ(representation->GetDitto(shown.Out()), S_OK) << "the ditto is kept";

  ASSERT_EQ(representation->SetRepresentationType(1), S_OK);
  shown = nullptr;
  EXPECT_EQ(representation->GetDitto(shown.Out()), E_FAIL);
  EXPECT_EQ(Strings(plate.Note), std::vector<std::string>{"Hardened"});
}

// The ditto a note shows lies under the drafting view of the note's set: it is taken there from
// wherever it was, out of its former view's features; one that lies there already stays in its place.
TEST_F(notes, TheDittoOfANoteIsMovedUnderItsSetsDraftingView) {
  DittoPlate plate;
  const QEXIDftView_var setsView = plate.SetsView();
  const auto father = [](const QEXI2DDitto_var& iDitto) {
    return QEXISpecObject_var::Adopt(QEXISpecObject_var(iDitto)->GetFather());
  };
  const QEXISpecObject_var first(plate.First);
  const QEXISpecObject_var second(plate.Second);
  ASSERT_EQ(QEXDrwViewAdopt(plate.Other.Get(), first.Get()), S_OK);
  ASSERT_EQ(QEXDrwViewAdopt(plate.Other.Get(), second.Get()), S_OK);
  const std::size_t othersBefore = AggregatedBy(plate.Other.Get()).size();

  ASSERT_EQ(plate.Representation->SetRepresentationType(2), S_OK);
  ASSERT_EQ(plate.Representation->SetDitto(first.Get()), S_OK);
  EXPECT_TRUE(father(plate.First)->IsEqual(setsView.Get()));
  std::vector<QEXISpecObject*> others = AggregatedBy(plate.Other.Get());
  EXPECT_EQ(others.size(), othersBefore - 1) << "no hole is left";
  EXPECT_EQ(std::ranges::count(others, first.Get()), 0);
  EXPECT_EQ(std::ranges::count(others, second.Get()), 1);

  // Already there, in front of another feature of the view: neither moves.
  ASSERT_EQ(QEXDrwViewAdopt(setsView.Get(), second.Get()), S_OK);
  const std::vector<QEXISpecObject*> before = AggregatedBy(setsView.Get());
  ASSERT_EQ(plate.Representation->SetDitto(first.Get()), S_OK);
  EXPECT_EQ(AggregatedBy(setsView.Get()), before);
  ASSERT_EQ(std::ranges::count(before, first.Get()), 1);

  // A new ditto lies in the sketch it was made in, under that sketch's drafting view.
  const QEXI2DDitto_var made = plate.NewDitto();
  EXPECT_TRUE(father(made)->IsEqual(plate.Active.Get()));
}

// A note without its enhanced display gets it, with its defaults, from the first accessor.
TEST_F(notes, TheEnhancedDisplayIsAddedWithItsDefaults) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> annotation = part.Annotation("QEXTPSNoa");
  const QEXIKEBNoa_var noa(annotation);
  const QEXIKEBNoaRepresentation_var representation(annotation);
  bool mode = true;
  bool flag = false;
  EXPECT_EQ(representation->GetEnhancedMode(nullptr), E_FAIL);
  EXPECT_FALSE(QEX_var<QEXIEarlySpec>(annotation)->HasBloc("NoaEnhancedBloc"));
  EXPECT_EQ(representation->GetEnhancedMode(&mode), S_OK);
  EXPECT_FALSE(mode);
  EXPECT_TRUE(QEX_var<QEXIEarlySpec>(annotation)->HasBloc("NoaEnhancedBloc"));
  EXPECT_EQ(noa->GetEnhancedFlag(&flag), S_OK);
  EXPECT_TRUE(flag);
  EXPECT_EQ(representation->SetEnhancedMode(true), S_OK);
  EXPECT_EQ(noa->SetEnhancedFlag(false), S_OK);
  EXPECT_EQ(QEX_var<QEXITPSNoaRepresentation>(annotation)->GetEnhancedMode(&mode), S_OK);
  EXPECT_EQ(noa->GetEnhancedFlag(&flag), S_OK);
  EXPECT_TRUE(mode);
  EXPECT_FALSE(flag);

  // Set first, the flag comes with the bloc, the enhanced mode off.
  const QEX_var<QEXITPS> other = part.Annotation("QEXTPSNoa");
  EXPECT_EQ(QEXIKEBNoa_var(other)->SetEnhancedFlag(false), S_OK);
  EXPECT_TRUE(QEX_var<QEXIEarlySpec>(other)->HasBloc("NoaEnhancedBloc"));
  mode = true;
  flag = true;
  EXPECT_EQ(QEXIKEBNoaRepresentation_var(other)->GetEnhancedMode(&mode), S_OK);
  EXPECT_EQ(QEXIKEBNoa_var(other)->GetEnhancedFlag(&flag), S_OK);
  EXPECT_FALSE(mode);
  EXPECT_FALSE(flag);

  // Without its note bloc, no text and no representation.
  int type = -1;
  wchar_t* text = nullptr;
  EXPECT_EQ(QEXITPSNoa_var(annotation)->SetText1(L"x"), E_FAIL);
  EXPECT_EQ(QEXITPSNoa_var(annotation)->GetText1(&text), E_FAIL);
  EXPECT_EQ(representation->GetRepresentationType(&type), E_FAIL);
  EXPECT_EQ(representation->SetRepresentationType(1), E_FAIL);
  EXPECT_EQ(type, -1);

  // With its note bloc but no text parameter, the note has no parameter text to give or take.
  QEX_var<QEXIEarlySpec>(annotation)->AddBloc("QEXTPSNoaData", "NoaBloc", 1, 0, 1);
  EXPECT_EQ(QEXITPSNoa_var(annotation)->SetParameterText(L"Hardened"), E_FAIL);
  EXPECT_EQ(QEXITPSNoa_var(annotation)->GetParameterText(&text), E_FAIL);
  EXPECT_EQ(text, nullptr);
}

// Notes reach their hyperlinks through a manager: without one, each call says so; an index below 1 or
// a null output is refused first.
TEST_F(notes, HyperlinksNeedTheNotesManager) {
  AnnotatedBlock part;
  const QEXITPSNoa_var noa(part.Annotation("QEXTPSNoa").Get());
  const QEXITPSFlagNote_var flag(part.Annotation("QEXTPSFlagNote").Get());
  int count = -1;
  wchar_t* text = nullptr;
  EXPECT_EQ(noa->GetHyperlink(0, &text), E_FAIL);
  EXPECT_EQ(flag->GetHyperlink(1, nullptr), E_FAIL);
  EXPECT_EQ(noa->GetHyperlinkCount(nullptr), E_FAIL);
  EXPECT_EQ(noa->AddHyperlink(nullptr), E_FAIL);
  // Each says so in a record of the note's own source.
  const auto reported = [](const char* iSource) {
    const std::string expected =
        std::string(">> ASSERTION FAILED ON POINTER : NULL handler [File: QEXTPSModel/QEXTPSFeature/src/")
            .append(iSource)
            .append(":");
    return !QEXLog::Records().empty() && QEXLog::Records().back().Text.starts_with(expected) &&
           QEXLog::Records().back().Level == QEXLogLevel::Error;
  };
  EXPECT_EQ(noa->GetHyperlinkCount(&count), E_UNEXPECTED);
  EXPECT_TRUE(reported("QEXTPSNoaImpl"));
  EXPECT_EQ(noa->GetHyperlink(1, &text), E_UNEXPECTED);
  EXPECT_TRUE(reported("QEXTPSNoaImpl"));
  EXPECT_EQ(noa->AddHyperlink(L"https://example.org"), E_UNEXPECTED);
  EXPECT_TRUE(reported("QEXTPSNoaImpl"));
  EXPECT_EQ(flag->GetHyperlinkCount(&count), E_UNEXPECTED);
  EXPECT_TRUE(reported("QEXTPSFlagNoteImpl"));
  EXPECT_EQ(flag->GetHyperlink(1, &text), E_UNEXPECTED);
  EXPECT_TRUE(reported("QEXTPSFlagNoteImpl"));
  EXPECT_EQ(count, -1);
  EXPECT_EQ(text, nullptr);
}

// Each kind made by the set's factory is handed out as its kind, is the set's last annotation and
// builds; a text taken out of its set is taken out of the assembly-level twin too.
TEST_F(notes, EachKindIsMadeBuiltAndRemoved) {
  NotedPlate plate;
  const QEX_var<QEXITPS> made[] = {
      plate.Annotations.Text(plate.Top(), "t", {120, 70}, {50, 30}),
      plate.Annotations.FlagNote(plate.Top(), "f", {120, 60}, {50, 30}),
      plate.Annotations.Noa(plate.Top(), "n", {120, 50}, {50, 30}),
      plate.Annotations.Roughness(plate.Top(), kQEXDrwRoughLateType, {120, 40}, {50, 30}),
      plate.Annotations.Roughness(plate.Top(), kQEXDftRoughLateType, {120, 30}, {50, 30}),
      plate.Annotations.Weld(plate.Top(), {120, 20}, {50, 30}),
  };
  const QEXITPSSet_var set(plate.Annotations.Set().Get());
  for (const QEX_var<QEXITPS>& annotation : made) {
    const QEXISpecObject_var feature(annotation);
    SCOPED_TRACE(feature->GetType().c_str());
    EXPECT_TRUE(QEXISpecObject_var::Adopt(feature->GetFather())->IsEqual(set.Get()));
    EXPECT_TRUE(feature->IsUpToDate());
  }
  QEX_var<QEXITPSList> members;
  ASSERT_EQ(set->GetTPSs(members.Out()), S_OK);
  ASSERT_EQ(members->GetCount(), static_cast<int>(std::size(made)));
  QEX_var<QEXITPSComponent> last;
  members->GetItem(members->GetCount() - 1, last.Out());
  EXPECT_TRUE(QEXComCmp(last.Get(), made[std::size(made) - 1].Get()));

  QEXTakeComponentNotifications();
  for (const QEX_var<QEXITPS>& annotation : made) {
    const void* identity = QEXIdentityOf(annotation.Get());
    const bool isText = QEXISpecObject_var(annotation)->GetType() == "QEXTPSText";
    QEX_var<LifeCycleObject>(annotation)->remove(0);
    const std::vector<QEXComponentNotification> told = QEXTakeComponentNotifications();
    // Every annotation's removal tells the manager; a text's removal hook tells it once more.
    const auto twinTold = std::ranges::count(
        told, QEXComponentNotification{"QEXIKEBMCXCreationManager::RemoveCreatedFeature", {identity}, {}});
    EXPECT_EQ(twinTold, isText ? 2 : 1);
  }
  members = nullptr;
  ASSERT_EQ(set->GetTPSs(members.Out()), S_OK);
  EXPECT_EQ(members->GetCount(), 0);
}

// A text that lies under a feature other than a set goes as any feature does; no set hears of it.
TEST_F(notes, ATextOutsideASetIsRemovedWithoutTellingASet) {
  static constexpr QEXItemDecl kHolderItems[] = {{QEXItemKind::Owned, "Texts", true}};
  [[maybe_unused]] static const bool declared = [] {
    QEXFeatureCatalog::DeclareFeatureType({"TestTextHolder", {}, kHolderItems});
    return true;
  }();
  AnnotatedBlock part;
  QEXISpecObject_var holder;
  ASSERT_EQ(part.Container.CreateFeature("TestTextHolder", "holder", holder.Out()), S_OK);
  const QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");
  const Attribute<QEXISpecObject_var> texts("Texts");
  QEXAttributes held(holder.Get());
  ASSERT_EQ(held.Write(texts, QEXISpecObject_var(text)), S_OK);
  ASSERT_TRUE(QEXISpecObject_var::Adopt(QEXISpecObject_var(text)->GetFather())->IsEqual(holder.Get()));

  QEXTakeComponentNotifications();
  QEX_var<LifeCycleObject>(text)->remove(0);
  EXPECT_TRUE(text.IsNull());
  EXPECT_FALSE(holder.IsNull());
  QEXISpecObject_var left;
  held.Read(texts, left, 1);
  EXPECT_TRUE(left.IsNull());
  for (const QEXComponentNotification& told : QEXTakeComponentNotifications())
    EXPECT_NE(told.Operation, "QEXIKEBMCXCreationManager::RemoveCreatedFeature");
}

// Every annotation kind but the text, the reference frame and the datum, the views and the
// constructed-geometry manager share the modeler's plain hooks; the text, the frame and the datum have
// their own.
TEST_F(notes, TheKindsWithoutHooksOfTheirOwnShareThePlainOnes) {
  AnnotatedBlock part;
  constexpr std::string_view kOwnHooks[] = {"QEXTPSText", "QEXTPSReferenceFrame", "QEXTPSDatum"};
  std::vector<std::string_view> plain;
  for (const std::string_view kind : kQEXAnnotationLateTypes)
    if (std::ranges::find(kOwnHooks, kind) == std::end(kOwnHooks)) plain.push_back(kind);
  plain.insert(plain.end(), {"QEXTPSView", "QEXTPSExtractionView", "QEXTPSCGManager"});
  ASSERT_EQ(plain.size(), 18u);
  const QEXOsmEarlyEmulator* shared = QEXOsmEarlyEmulator::Find(plain[0]);
  ASSERT_NE(shared, nullptr);
  for (const std::string_view type : plain) EXPECT_EQ(QEXOsmEarlyEmulator::Find(type), shared) << type;
  for (const char* own :
       {"QEXTPSText", "QEXTPSReferenceFrame", "QEXTPSDatum", "QEXTPSSet", "QEXTPSResultSet"}) {
    EXPECT_NE(QEXOsmEarlyEmulator::Find(own), nullptr) << own;
    EXPECT_NE(QEXOsmEarlyEmulator::Find(own), shared) << own;
  }
}

// A roughness symbol's values, through either drafting symbol that draws it: each code is written in
// the symbol's own coding and read back as given.
TEST_F(roughness, ValuesGoThroughEitherDraftingSymbolInItsOwnCoding) {
  RoughPlate plate;
  const QEXITPSRoughness_var& drwValues = plate.DrwValues;
  const QEXITPSRoughness_var& dftValues = plate.DftValues;
  const QEXIDrwRough_var& drwSymbol = plate.DrwSymbol;
  const QEXIDftRough_var& dftSymbol = plate.DftSymbol;
  ASSERT_TRUE(drwValues && dftValues && drwSymbol && dftSymbol);

  // The process: 0 to 2, from 1 in the first symbol, from 0 in the second.
  for (int kind = 0; kind <= 2; ++kind) {
    int drwRead = -1;
    int dftRead = -1;
    int raw = -1;
    EXPECT_EQ(drwValues->SetSymbolKind(kind), S_OK);
    EXPECT_EQ(dftValues->SetSymbolKind(kind), S_OK);
    drwSymbol->GetKind(raw);
    EXPECT_EQ(raw, kind + 1);
    dftSymbol->GetKind(raw);
    EXPECT_EQ(raw, kind);
    EXPECT_EQ(drwValues->GetSymbolKind(&drwRead), S_OK);
    EXPECT_EQ(dftValues->GetSymbolKind(&dftRead), S_OK);
    EXPECT_EQ(drwRead, kind);
    EXPECT_EQ(dftRead, kind);
  }
  // The drawing form: one value from 1, or two flags.
  const struct {
    int Mode;
    bool First;
    bool Second;
  } modes[] = {{0, true, false}, {1, true, true}, {2, false, false}, {3, false, true}};
  for (const auto& [mode, first, second] : modes) {
    int raw = -1;
    bool flag = false;
    int read = -1;
    EXPECT_EQ(drwValues->SetSymbolMode(mode), S_OK);
    EXPECT_EQ(dftValues->SetSymbolMode(mode), S_OK);
    drwSymbol->GetMode(raw);
    EXPECT_EQ(raw, mode + 1);
    dftSymbol->GetFirstModeFlag(flag);
    EXPECT_EQ(flag, first);
    dftSymbol->GetSecondModeFlag(flag);
    EXPECT_EQ(flag, second);
    EXPECT_EQ(drwValues->GetSymbolMode(&read), S_OK);
    EXPECT_EQ(read, mode);
    EXPECT_EQ(dftValues->GetSymbolMode(&read), S_OK);
    EXPECT_EQ(read, mode);
  }
  // Out of range, nothing is written.
  EXPECT_EQ(drwValues->SetSymbolKind(3), E_FAIL);
  EXPECT_EQ(dftValues->SetSymbolMode(4), E_FAIL);
  EXPECT_EQ(drwValues->SetSymbolMode(-1), E_FAIL);
  int raw = -1;
  drwSymbol->GetKind(raw);
  EXPECT_EQ(raw, 3);
  bool first = true;
  bool second = false;
  dftSymbol->GetFirstModeFlag(first);
  dftSymbol->GetSecondModeFlag(second);
  EXPECT_FALSE(first) << "the flags of the last mode stay";
  EXPECT_TRUE(second);
  EXPECT_EQ(drwValues->GetSymbolKind(nullptr), E_FAIL);
  EXPECT_EQ(dftValues->GetSymbolMode(nullptr), E_FAIL);
}

TEST_F(roughness, TextsGoToTheFieldOfTheirPositionAndLaysToTheirCodes) {
  RoughPlate plate;
  const QEXITPSRoughness_var& drwValues = plate.DrwValues;
  const QEXITPSRoughness_var& dftValues = plate.DftValues;
  const QEXIDrwRough_var& drwSymbol = plate.DrwSymbol;
  const QEXIDftRough_var& dftSymbol = plate.DftSymbol;
  ASSERT_TRUE(drwValues && dftValues && drwSymbol && dftSymbol);
  const auto fieldText = [](auto& iSymbol, int iField) {
    QEXIDftTextRangeEditor_var field;
    EXPECT_EQ(iSymbol->GetTextField(iField, field.Out()), S_OK);
    QEXUnicodeString text;
    field->GetString(text, 0);
    return text.ConvertToChar();
  };

  // Position, then the field of each symbol that holds it (0 none).
  const struct {
    int Position;
    int Drw;
    int Dft;
  } fields[] = {{1, 1, 7}, {2, 2, 8}, {3, 3, 5}, {4, 4, 4}, {5, 5, 1}, {6, 6, 2}, {8, 0, 6}, {9, 0, 3}};
  for (const auto& [position, drwField, dftField] : fields) {
    SCOPED_TRACE(position);
    const std::wstring written = L"t" + std::to_wstring(position);
    const std::string expected = "t" + std::to_string(position);
    EXPECT_EQ(dftValues->SetText(position, written.c_str()), S_OK);
    EXPECT_EQ(fieldText(dftSymbol, dftField), expected);
    EXPECT_EQ(TextRead([&](wchar_t** oText) { return dftValues->GetText(position, oText); }), expected);
    if (drwField == 0) {
      wchar_t* untouched = nullptr;
      EXPECT_EQ(drwValues->SetText(position, written.c_str()), E_FAIL);
      EXPECT_EQ(drwValues->GetText(position, &untouched), E_FAIL);
      continue;
    }
    EXPECT_EQ(drwValues->SetText(position, written.c_str()), S_OK);
    EXPECT_EQ(fieldText(drwSymbol, drwField), expected);
    EXPECT_EQ(TextRead([&](wchar_t** oText) { return drwValues->GetText(position, oText); }), expected);
  }

  // The direction of lay, by its symbol; each symbol has its own codes.
  const struct {
    const wchar_t* Symbol;
    int Drw;
    int Dft;
  } lays[] = {{L"M", 2, 4}, {L"C", 3, 5}, {L"R", 4, 6}, {L"P", 5, 7},
              {L"X", 6, 3}, {L"=", 7, 1}, {L"L", 8, 2}};
  for (const auto& [symbol, drwCode, dftCode] : lays) {
    int code = 0;
    EXPECT_EQ(drwValues->SetText(7, symbol), S_OK);
    EXPECT_EQ(dftValues->SetText(7, symbol), S_OK);
    drwSymbol->GetLayCode(code);
    EXPECT_EQ(code, drwCode);
    dftSymbol->GetLayCode(code);
    EXPECT_EQ(code, dftCode);
    const std::string expected = QEXUnicodeString(symbol).ConvertToChar();
    EXPECT_EQ(TextRead([&](wchar_t** oText) { return drwValues->GetText(7, oText); }), expected);
    EXPECT_EQ(TextRead([&](wchar_t** oText) { return dftValues->GetText(7, oText); }), expected);
  }
  // A text of no direction: the first symbol keeps no code and leaves the caller's text, the second
  // reads it as empty.
  int code = 0;
  EXPECT_EQ(drwValues->SetText(7, L"Z"), S_OK);
  EXPECT_EQ(dftValues->SetText(7, L"Z"), S_OK);
  drwSymbol->GetLayCode(code);
  EXPECT_EQ(code, -1);
  wchar_t* untouched = nullptr;
  EXPECT_EQ(drwValues->GetText(7, &untouched), S_OK);
  EXPECT_EQ(untouched, nullptr);
  EXPECT_EQ(TextRead([&](wchar_t** oText) { return dftValues->GetText(7, oText); }), "");

  // Positions outside 1 to 9, null texts and outputs are refused.
  for (const int position : {0, 10}) {
    EXPECT_EQ(drwValues->SetText(position, L"x"), E_FAIL);
    EXPECT_EQ(dftValues->GetText(position, &untouched), E_FAIL);
  }
  EXPECT_EQ(dftValues->SetText(1, nullptr), E_FAIL);
  EXPECT_EQ(drwValues->GetText(1, nullptr), E_FAIL);
}

// A roughness that no drafting symbol draws has no values.
TEST_F(roughness, WithoutADraftingSymbolThereAreNoValues) {
  AnnotatedBlock part;
  const QEXITPSRoughness_var values(part.Annotation("QEXTPSRoughness").Get());
  ASSERT_TRUE(values);
  int kind = -1;
  wchar_t* text = nullptr;
  EXPECT_EQ(values->SetSymbolKind(1), E_NOINTERFACE);
  EXPECT_EQ(values->GetSymbolKind(&kind), E_FAIL);
  EXPECT_EQ(values->SetSymbolMode(1), E_FAIL);
  EXPECT_EQ(values->GetSymbolMode(&kind), E_FAIL);
  EXPECT_EQ(values->SetText(1, L"x"), E_FAIL);
  EXPECT_EQ(values->GetText(1, &text), E_FAIL);
  EXPECT_EQ(kind, -1);
  EXPECT_EQ(text, nullptr);
}
}  // namespace
