#include "QEXTPSFeature/QEXFactoryTesting.h"
#include "QEXTestFixture.h"
#include "documents/QEXISketch.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXI2DDetail.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIView.h"
#include "features/QEXIContainer.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXLibrary.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBNoaRepresentation.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
using annotations = QEXTestFixture;

// All kinds are made one after another with the same block, so each later kind is created in a set
// that has already been used for the earlier ones.
TEST_F(annotations, NotesSymbolsAndNonSemanticKindsAreMadeWithTheirBlocs) {
  // The extra argument given to CreatorOf for CreateNoa is the editable flag that this method
  // takes after its output; the other creators have no such argument.
  const MadeKind kinds[] = {
      {"QEXTPSText",
       CreatorOf(&QEXITPSFactory::CreateText),
       &QEXITPSText::kIID,
       CommonBlocsAnd({"TextBloc", "DimsVisuBloc"}),
       {}},
      {"QEXTPSFlagNote",
       CreatorOf(&QEXITPSFactory::CreateFlagNote),
       &QEXITPSFlagNote::kIID,
       {"TTRSBloc", "AnnotBloc", "TextBloc", "StatusBloc", "MajorVersionBloc", "KIRVORelease"},
       {"HiddenTextBloc", "DimsVisuBloc"}},
      {"QEXTPSRoughness",
       CreatorOf(&QEXITPSFactory::CreateRoughness),
       &QEXITPSRoughness::kIID,
       {"TTRSBloc", "AnnotBloc", "HiddenTextBloc", "MajorVersionBloc", "KIRVORelease"},
       {"StatusBloc", "TextBloc"}},
      {"QEXTPSWeld",
       CreatorOf(&QEXITPSFactory::CreateWeld),
       &QEXITPSWeld::kIID,
       CommonBlocsAnd({}),
       {"TextBloc"}},
      {"QEXTPSNoa",
       CreatorOf(&QEXITPSFactory::CreateNoa, false),
       &QEXITPSNoa::kIID,
       {"TTRSBloc", "AnnotBloc", "NoaBloc", "NoaEditBloc", "NoaEnhancedBloc", "StatusBloc",
        "MajorVersionBloc", "KIRVORelease"},
       {"HiddenTextBloc"}},
      {"QEXTPSNonSemanticDatum",
       CreatorOf(&QEXITPSFactory::CreateNonSemanticDatum),
       &QEXITPSNonSemanticDatum::kIID,
       CommonBlocsAnd({}),
       {},
       11},
      {"QEXTPSNonSemanticTarget",
       CreatorOf(&QEXITPSFactory::CreateNonSemanticTarget),
       &QEXITPSNonSemanticTarget::kIID,
       CommonBlocsAnd({}),
       {}},
      {"QEXTPSNonSemanticGDT",
       CreatorOf(&QEXITPSFactory::CreateNonSemanticGDT),
       &QEXITPSNonSemanticGDT::kIID,
       CommonBlocsAnd({}),
       {},
       0,
       true,
       true},
      {"QEXTPSNonSemanticDimension",
       CreatorOf(&QEXITPSFactory::CreateNonSemanticDimension),
       &QEXITPSNonSemanticDimension::kIID,
       CommonBlocsAnd({"DirectionTTRSBloc"}),
       {}},
  };
  AnnotationFactoryBlock part;
  for (const MadeKind& kind : kinds) ExpectMadeAsListed(part, kind);
  // Texts, notes and symbols are handed out as their kinds.
  for (const Creator& create :
       {CreatorOf(&QEXITPSFactory::CreateText), CreatorOf(&QEXITPSFactory::CreateFlagNote),
        CreatorOf(&QEXITPSFactory::CreateRoughness), CreatorOf(&QEXITPSFactory::CreateWeld),
        CreatorOf(&QEXITPSFactory::CreateNoa, true)}) {
    // Calls the creator again to look at the result and the returned handle separately: success
    // alone doesn't show that the output was filled. The four non-semantic kinds are not part of
    // this list.
    const Creation made = create(*part.Factory);
    EXPECT_EQ(made.Result, S_OK);
    EXPECT_TRUE(made.HandedOut);
  }
}

// Makes a plain note with each value of the editable flag. The flag should change only the
// comments attribute; the other expectations are the same in both rounds.
TEST_F(annotations, ANoteStartsWithEmptyTextsShownAsTextsAndPlacedWithItsGeometry) {
  AnnotationFactoryBlock part;
  for (const bool editable : {false, true}) {
    QEXITPSNoa_var noa;
    part.Factory->CreateNoa(noa.Out(), editable);
    // Reads the note back as the last member of the set, not through the returned handle, so the
    // checks apply to what was really added to the document.
    const QEXISpecObject_var note = part.LastMember();
    ASSERT_EQ(note->GetType(), "QEXTPSNoa");
    EXPECT_EQ(AttributeOf<bool>(note, "NoaInstCommentsEditable"), editable);
    // Type 1 goes with the text parameter checked below and a null ditto; a note made with a ditto
    // reports type 2 instead.
    EXPECT_EQ(AttributeOf<int>(note, "RepresentationType"), 1);
    const QEXICkeParm_var text = OwnedParameter(note, "RepresentationText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetName(), "Text");
    EXPECT_EQ(text->GetKind(), QEXCkeParmKind::String);
    EXPECT_EQ(TextOf(text), "");
    EXPECT_TRUE(AttributeOf<bool>(note, "NoaAssocInPosAndOrient"));
    EXPECT_FALSE(AttributeOf<bool>(note, "NoaEnhancedMode"));
    EXPECT_TRUE(AttributeOf<QEXISpecObject_var>(note, "RepresentationDitto").IsNull());
  }
}

// The set's factory with a detail to show: a drafting view of the set's drafting container, which
// the caller hands over through an object that stands for it.
struct DetailedFactoryBlock : AnnotationFactoryBlock {
  // Source and Empty already exist when this body runs, since member initialisers come first. The
  // body creates the view, gives it a type, keeps it as Detail and finally attaches it to Source;
  // Empty gets nothing attached and serves as the failing case.
  DetailedFactoryBlock() {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    QEXIContainer_var drafting;
    EXPECT_EQ(QEXIKEBSet_var(SetFeature)->GetDrwContainer(drafting.Out()), S_OK);
    QEXIView_var view;
    EXPECT_EQ(QEXIDrwFactory_var(drafting)->CreateDrwView(IID_QEXIView, view.OutVoid()), S_OK);
    // A projection: not the view of no type on which the set draws.
    int projection = static_cast<int>(QEXDrwViewType::Projection);
    view->SetViewTypeCode(projection);
    Detail = QEXI2DDetail_var(view.Get());
    // From here on Source answers for the interfaces of the detail, so a test can pass Source and
    // expect the factory to arrive at Detail. Without this line Source would be no different from
    // Empty.
    Source->GetImpl()->AddDelegatedInterface(Detail->GetImpl());
  }

  // The drafting view on which the set draws; the members of the document that answer an interface.
  QEXIDftView_var DraftingView() const {
    QEXIDftView_var view;
    EXPECT_EQ(QEXITPSFactoryServices_var(SetFeature)->GetDraftingView(view.Out()), S_OK);
    return view;
  }
  QEXListValQEXBaseUnknown_var Members(const char* iInterface) const {
    // The same list goes to both containers, because notes lie in the container of the set while
    // dittos lie in the drafting one. A count of 0 therefore covers both places.
    QEXListValQEXBaseUnknown_var members;
    const auto container = QEX_var<QEXIContainer>::Adopt(SetFeature->GetContainer());
    container->ListMembersOfType(iInterface, members);
    QEXIContainer_var drafting;
    QEXIKEBSet_var(SetFeature)->GetDrwContainer(drafting.Out());
    drafting->ListMembersOfType(iInterface, members);
    return members;
  }
  int Count(const char* iInterface) const { return Members(iInterface).Size(); }
  // The annotations the set gives (a removed one leaves an empty place in its list, which it skips).
  int Listed() const {
    // Gives -1 when no list was delivered, so a missing list is not mistaken for a set with 0
    // annotations.
    QEX_var<QEXITPSList> listed;
    EXPECT_EQ(QEXITPSSet_var(SetFeature)->GetTPSs(listed.Out()), S_OK);
    return listed ? listed->GetCount() : -1;
  }

  QEXI2DDetail_var Detail;
  QEXBaseUnknown_var Source = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("TestStandIn"));
  // Stands for nothing.
  QEXBaseUnknown_var Empty = QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("TestStandIn"));
};

// Follows the whole chain from the returned note: representation, ditto, then the detail it shows
// and the sketch it lies in.
TEST_F(annotations, ANoteWithADittoShowsTheDetailInTheSetsDraftingSketch) {
  DetailedFactoryBlock part;
  QEXITPSNoa_var noa;
  ASSERT_EQ(part.Factory->CreateNoaWithDitto(part.Source.Get(), noa.Out(), 2), S_OK);
  ASSERT_TRUE(noa);
  EXPECT_EQ(part.MemberCount(), 1);
  EXPECT_EQ(part.Listed(), 1);
  // Compares the objects behind two handles of different interfaces, where comparing the pointers
  // themselves could give a false difference.
  EXPECT_TRUE(QEXComCmp(part.LastMember().Get(), noa.Get()));
  const QEXIKEBNoaRepresentation_var representation(noa);
  int type = 0;
  EXPECT_EQ(representation->GetRepresentationType(&type), S_OK);
  EXPECT_EQ(type, 2);
  // CreateNoaWithDitto has no editable argument; notes made this way have editable comments
  // regardless.
  EXPECT_TRUE(AttributeOf<bool>(QEXISpecObject_var(noa), "NoaInstCommentsEditable"));

  QEXI2DDitto_var ditto;
  ASSERT_EQ(representation->GetDitto(ditto.Out()), S_OK);
  QEXI2DDetail_var shown;
  QEXISketch_var sketch;
  ASSERT_EQ(ditto->GetDetail(shown.Out()), S_OK);
  ASSERT_EQ(ditto->GetSketch(sketch.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(shown.Get(), part.Detail.Get()));
  const QEXIDftView_var drafting = part.DraftingView();
  EXPECT_TRUE(QEXComCmp(sketch.Get(), drafting.Get()));
  EXPECT_TRUE(QEXISpecObject_var::Adopt(QEXISpecObject_var(ditto)->GetFather())->IsEqual(drafting.Get()))
      << "the ditto lies under the drafting view";
}

// A note that cannot show the detail is taken out of the set and the document again; a ditto made for
// it stays in the drafting sketch.
TEST_F(annotations, ANoteWithADittoRefusesWhatItCannotShowAndHandsNothingOut) {
  DetailedFactoryBlock part;
  QEXITPSNoa_var noa;
  // Argument errors make nothing.
  struct Refused {
    IUnknown* Source;
    QEXITPSNoa** Out;
    int Mode;
  };
  // Modes 1 and 4 lie just outside the accepted 2 and 3. The last two rows use the valid mode 2,
  // so only the null pointer can be the cause of the refusal.
  const Refused refused[] = {{part.Source.Get(), noa.Out(), 1},
                             {part.Source.Get(), noa.Out(), 4},
                             {nullptr, noa.Out(), 2},
                             {part.Source.Get(), nullptr, 2}};
  for (const Refused& call : refused) {
    EXPECT_EQ(part.Factory->CreateNoaWithDitto(call.Source, call.Out, call.Mode), E_INVALIDARG) << call.Mode;
    EXPECT_EQ(part.MemberCount(), 0);
  }
  EXPECT_EQ(part.Count(QEXI2DDitto::kInterfaceName), 0);

  // A source that finds no 2D detail, or none at all, gives no note, whatever the mode.
  const QEXBaseUnknown_var noSearch(part.SetFeature.Get());
  for (const QEXBaseUnknown_var& source : {part.Empty, noSearch}) {
    for (const int mode : {2, 3}) {
      EXPECT_EQ(part.Factory->CreateNoaWithDitto(source.Get(), noa.Out(), mode), E_FAIL) << mode;
      EXPECT_TRUE(noa.IsNull());
      // Both counts are needed: the first asks the set for its annotations, the second looks in
      // the containers, so a note removed from only one of them is noticed.
      EXPECT_EQ(part.Listed(), 0) << mode;
      EXPECT_EQ(part.Count(QEXITPSNoa::kInterfaceName), 0) << mode;
    }
  }
  // No ditto either, in contrast to the third mode below: without a detail the call fails before
  // one is made.
  EXPECT_EQ(part.Count(QEXI2DDitto::kInterfaceName), 0);

  // The third mode passes the check, but the note takes no such representation.
  EXPECT_EQ(part.Factory->CreateNoaWithDitto(part.Source.Get(), noa.Out(), 3), E_FAIL);
  EXPECT_TRUE(noa.IsNull());
  EXPECT_EQ(part.Listed(), 0);
  EXPECT_EQ(part.Count(QEXITPSNoa::kInterfaceName), 0);
  const QEXListValQEXBaseUnknown_var dittos = part.Members(QEXI2DDitto::kInterfaceName);
  // Exactly one, left by the call with mode 3, since the count was 0 just before it. The list is
  // indexed from 1, so dittos[1] is its first entry.
  ASSERT_EQ(dittos.Size(), 1);
  QEXISketch_var sketch;
  ASSERT_EQ(QEXI2DDitto_var(dittos[1].Get())->GetSketch(sketch.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(sketch.Get(), part.DraftingView().Get()));
}

// Covers the nine creators without a source object for the null output. CreateNoaWithDitto is not
// in the list, because its null output is refused with E_INVALIDARG in the test before.
TEST_F(annotations, TheSimpleCreatorsRefuseANullOutputAndASetWithoutContainer) {
  ExpectNullOutputsRefused({
      NullOutputOf(&QEXITPSFactory::CreateText),
      NullOutputOf(&QEXITPSFactory::CreateFlagNote),
      NullOutputOf(&QEXITPSFactory::CreateRoughness),
      NullOutputOf(&QEXITPSFactory::CreateWeld),
      NullOutputOf(&QEXITPSFactory::CreateNoa, true),
      NullOutputOf(&QEXITPSFactory::CreateNonSemanticDatum),
      NullOutputOf(&QEXITPSFactory::CreateNonSemanticTarget),
      NullOutputOf(&QEXITPSFactory::CreateNonSemanticGDT),
      NullOutputOf(&QEXITPSFactory::CreateNonSemanticDimension),
  });
  // Two creators stand for the rest here: one that takes only the output and one with the
  // additional editable flag.
  ExpectNothingMadeByARemovedSet(
      {CreatorOf(&QEXITPSFactory::CreateText), CreatorOf(&QEXITPSFactory::CreateNoa, true)});
}
}  // namespace
