/*
 * Checks what annotations answer about their geometry, hidden text, links and owning set. Each
 * case builds its own annotated block, makes annotations by the name of their feature type, and
 * reaches further interfaces of the same object by converting the smart pointer. Failing calls are
 * checked for their result and often for their output too, because some outputs are left as they
 * were and others are cleared first. Variables are therefore preset to values that a call would
 * visibly change or keep.
 */
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBTPS.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using annotations = QEXTestFixture;

TEST_F(annotations, SettingFewerTTRSEmptiesThePositionsBeyondAndReadersSkipThem) {
  AnnotatedBlock part;
  const QEX_var<QEXITTRS>& top = part.Top;
  const QEX_var<QEXITTRS>& bottom = part.Bottom;
  const QEX_var<QEXITTRS>& hole = part.HoleSide;
  QEX_var<QEXITPS> tolerance = part.Annotation("QEXTPSToleranceWithoutDRF");
  ASSERT_EQ(tolerance->SetTTRS(ListOf({top, bottom, hole}).Get()), S_OK);
  // Shorter than the list before it: hole and top overwrite the first two positions, and the
  // third, which held hole, is emptied and not removed.
  ASSERT_EQ(tolerance->SetTTRS(ListOf({hole, top}).Get()), S_OK);

  QEX_var<QEXITTRSList> read;
  ASSERT_EQ(tolerance->GetTTRS(read.Out()), S_OK);
  EXPECT_EQ(Items<QEXITTRS>(read.Get()), (std::vector<QEXITTRS*>{hole.Get(), top.Get()}));
  // Goes to the attribute itself, since GetTTRS skips empty positions and reports two where the
  // list still has three.
  QEX_var<QEXISpecAttrAccess> access(tolerance);
  EXPECT_EQ(access->GetListSize(access->GetAttrKey("TTRS")), 3) << "the third position stays, empty";

  // A null list is refused; it is no way to empty the annotation.
  EXPECT_EQ(tolerance->SetTTRS(nullptr), E_FAIL);
}

TEST_F(annotations, ElementaryTTRSAreListedDepthFirstAndASharedOneTwice) {
  AnnotatedBlock part;
  const QEX_var<QEXITTRS>& top = part.Top;
  const QEX_var<QEXITTRS>& bottom = part.Bottom;
  const QEX_var<QEXITTRS>& hole = part.HoleSide;
  const QEX_var<QEXITTRS> walls = part.Composite({top, bottom});
  const QEX_var<QEXITTRS> entered = part.Composite({hole, top});
  QEX_var<QEXITPS> tolerance = part.Annotation("QEXTPSToleranceWithDRF");
  // Expanded in list order, each composite gives its parts before the next one starts: {top,
  // bottom} and {hole, top} become top, bottom, hole, top.
  ASSERT_EQ(tolerance->SetTTRS(ListOf({walls, entered}).Get()), S_OK);

  QEX_var<QEXIKEBTPS> below(tolerance);
  QEX_var<QEXITTRSList> elementary;
  ASSERT_EQ(below->GetElementaryTTRS(elementary.Out()), S_OK);
  EXPECT_EQ(Items<QEXITTRS>(elementary.Get()),
            (std::vector<QEXITTRS*>{top.Get(), bottom.Get(), hole.Get(), top.Get()}));

  QEXListValQEXBaseUnknown_var elements;
  elements.Append(QEXBaseUnknown_var(top.Get()));  // the caller's items stay first
  ASSERT_EQ(below->GetTTRSGeometry(elements), S_OK);
  ASSERT_EQ(elements.Size(), 5) << "one RGE each, duplicates kept";
  QEXListValQEXBaseUnknown_var topElements;
  top->GetComponents(topElements);
  // The list counts from 1. Item 1 is the caller's own, so the four elementary TTRS fill items 2
  // to 5, and top, being first and last of them, gives both item 2 and item 5.
  EXPECT_TRUE(QEXComCmp(elements[2].Get(), topElements[1].Get()));
  EXPECT_TRUE(QEXComCmp(elements[5].Get(), topElements[1].Get()));
}

TEST_F(annotations, AKindWithoutTTRSOrHiddenTextFailsAndLeavesTheOutputAlone) {
  AnnotatedBlock part;
  QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");
  ASSERT_EQ(text->SetHiddenText("behind"), S_OK);
  QEXUnicodeString read;
  ASSERT_EQ(text->GetHiddenText(read), S_OK);
  EXPECT_EQ(read.ConvertToChar(), "behind");

  QEX_var<QEXITPS> note = part.Annotation("QEXTPSFlagNote", false);
  // Preset so that a failing getter which cleared or replaced the text would be noticed.
  QEXUnicodeString untouched("kept");
  EXPECT_EQ(note->SetHiddenText("lost"), E_FAIL);
  EXPECT_EQ(note->GetHiddenText(untouched), E_FAIL);
  EXPECT_EQ(untouched.ConvertToChar(), "kept");

  QEXISpecObject_var bare;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSText", "bare", bare.Out()), S_OK);
  QEX_var<QEXITTRSList> list = ListOf({});
  // Starts non-null, so the null found below was written by the failing call. It only borrows the
  // list, which the variable list goes on owning.
  QEXITTRSList* read2 = list.Get();
  EXPECT_EQ(QEX_var<QEXITPS>(bare)->GetTTRS(&read2), E_FAIL);
  EXPECT_EQ(read2, nullptr) << "cleared first";
  QEX_var<QEXITTRSList> elementary;
  // On the same feature GetTTRS fails, yet this query succeeds with an empty list, so its callers
  // get a list to walk and not a null pointer.
  EXPECT_EQ(QEX_var<QEXIKEBTPS>(bare)->GetElementaryTTRS(elementary.Out()), S_OK);
  EXPECT_EQ(elementary->GetCount(), 0);
}

// A proxy whose assembly-level twin takes its changes hands a new hidden text on to it; any other
// proxy keeps it to itself. Both keep the text.
TEST_F(annotations, AProxyHandsItsHiddenTextToAnUpdatableTwinOnly) {
  std::vector<std::string>& updates = qex::test::PlugInRecord("QEXTestMCXUpdates");
  AnnotatedBlock part;
  // The record lives outside this test, so it is cleared once the block is built; otherwise
  // entries from earlier work would be counted.
  updates.clear();
  for (const char* name : {"proxy updatable", "proxy"}) {
    const QEX_var<QEXITPS> proxy = part.Annotation("QEXTPSToleranceWithoutDRF");
    // The two proxies differ only in their name, which is what gives the first an updatable twin,
    // so it has to be set before the hidden text is.
    ASSERT_EQ(QEXISpecObject_var(proxy)->SetName(name), S_OK);
    ASSERT_EQ(proxy->SetHiddenText("behind"), S_OK) << name;
    QEXUnicodeString read;
    ASSERT_EQ(proxy->GetHiddenText(read), S_OK);
    EXPECT_EQ(read.ConvertToChar(), "behind") << name;
  }
  // Exactly one entry: the first proxy handed its text on once, and the second did not.
  EXPECT_EQ(updates, std::vector<std::string>{"proxy updatable"});
}

TEST_F(annotations, WithoutALinkServiceOrASetTheirQueriesFail) {
  AnnotatedBlock part;
  QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");
  // Stays -1 after the failing call, so callers cannot take a count of zero from it.
  int count = -1;
  wchar_t* url = nullptr;
  EXPECT_EQ(text->GetURLCount(&count), E_FAIL);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(text->GetURL(0, &url), E_FAIL);
  EXPECT_EQ(text->GetURL(1, &url), E_FAIL);
  EXPECT_EQ(url, nullptr);
  EXPECT_EQ(text->AddURL(L"https://example.org"), E_FAIL);
  EXPECT_EQ(text->AddURL(nullptr), E_FAIL);

  QEX_var<QEXITPSSet> set;
  EXPECT_EQ(text->GetSet(set.Out()), E_FAIL) << "its father is the container, which is no set";
  EXPECT_TRUE(set.IsNull());
  EXPECT_EQ(text->GetSet(nullptr), E_FAIL);
}
}  // namespace

namespace {
TEST_F(annotations, TheOwningSetIsTheFatherElseTheSetListingIt) {
  AnnotatedBlock part;
  QEXISpecObject_var setFeature;
  ASSERT_EQ(part.Document.Container().CreateFeature("QEXTPSSet", "set", setFeature.Out()), S_OK);
  // A set that aggregates what its factory makes.
  QEX_var<QEXIEarlySpec>(setFeature)->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1, 0, 1);
  const QEXITPSSet_var owner(setFeature);
  QEX_var<QEXITPS> made;
  ASSERT_EQ(QEXITPSFactory_var(setFeature)->CreateToleranceWithDRF(made.Out(), 9), S_OK);
  // Makes sure the father really is the set; without that, the lookup below could succeed by way
  // of the set's list and prove nothing about the father.
  ASSERT_TRUE(setFeature->IsEqual(QEXISpecObject_var::Adopt(QEXISpecObject_var(made)->GetFather()).Get()));
  QEXITPSSet_var found;
  ASSERT_EQ(made->GetSet(found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), owner.Get())) << "its father";

  // This one's father is the container, so the list given to SetTPSs is the only link that can
  // lead to the set.
  QEX_var<QEXITPS> listed = part.Annotation("QEXTPSToleranceWithoutDRF");
  auto members = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  members->InsertItem(0, QEXITPSComponent_var(listed.Get()).Get());
  ASSERT_EQ(owner->SetTPSs(members.Get()), S_OK);
  // Emptied first, or the set found for the other annotation could pass for this one's answer.
  found = nullptr;
  ASSERT_EQ(listed->GetSet(found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), owner.Get())) << "its father is the container; the set points to it";
}
}  // namespace
