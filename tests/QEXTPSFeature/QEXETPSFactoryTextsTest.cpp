#include "QEXTPSFeature/QEXFactoryTesting.h"
#include "QEXTestFixture.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
using annotations = QEXTestFixture;

TEST_F(annotations, NotesSymbolsAndNonSemanticKindsAreMadeWithTheirBlocs) {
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
    const Creation made = create(*part.Factory);
    EXPECT_EQ(made.Result, S_OK);
    EXPECT_TRUE(made.HandedOut);
  }
}

TEST_F(annotations, ANoteStartsWithEmptyTextsShownAsTextsAndPlacedWithItsGeometry) {
  AnnotationFactoryBlock part;
  for (const bool editable : {false, true}) {
    QEXITPSNoa_var noa;
    part.Factory->CreateNoa(noa.Out(), editable);
    const QEXISpecObject_var note = part.LastMember();
    ASSERT_EQ(note->GetType(), "QEXTPSNoa");
    EXPECT_EQ(AttributeOf<bool>(note, "NoaInstCommentsEditable"), editable);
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

TEST_F(annotations, ANoteWithADittoRefusesWhatItCannotShowAndHandsNothingOut) {
  AnnotationFactoryBlock part;
  QEXITPSNoa_var noa;
  // Argument errors make nothing.
  const QEXBaseUnknown_var source(part.SetFeature.Get());
  struct Refused {
    IUnknown* Source;
    QEXITPSNoa** Out;
    int Mode;
  };
  const Refused refused[] = {{source.Get(), noa.Out(), 1},
                             {source.Get(), noa.Out(), 4},
                             {nullptr, noa.Out(), 2},
                             {source.Get(), nullptr, 2}};
  for (const Refused& call : refused) {
    EXPECT_EQ(part.Factory->CreateNoaWithDitto(call.Source, call.Out, call.Mode), E_INVALIDARG) << call.Mode;
    EXPECT_EQ(part.MemberCount(), 0);
  }
  // A source that yields no 2D detail gives no note.
  for (const int mode : {2, 3}) {
    EXPECT_EQ(part.Factory->CreateNoaWithDitto(source.Get(), noa.Out(), mode), E_FAIL);
    EXPECT_TRUE(noa.IsNull());
  }
}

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
  ExpectNothingMadeByARemovedSet(
      {CreatorOf(&QEXITPSFactory::CreateText), CreatorOf(&QEXITPSFactory::CreateNoa, true)});
}
}  // namespace
