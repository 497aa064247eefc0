#include <string>

#include "QEXTestFixture.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBTPS.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSSet.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXTTRSTesting.h"

namespace {
using annotations = QEXTestFixture;

// The holed block with the library loaded, and annotations made in its TTRS container with the blocs
// that every kind has.
struct AnnotatedBlock : HoledBlock {
  AnnotatedBlock() {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  }
  QEX_var<QEXITPS> Annotation(const char* iType, bool iHiddenText = true) {
    QEXISpecObject_var feature;
    EXPECT_EQ(Container.CreateFeature(iType, "annotation", feature.Out()), S_OK);
    QEX_var<QEXIEarlySpec> blocs(feature);
    blocs->AddBloc("QEXTPSTTRSData", "TTRSBloc", 1, 1, 0);
    if (iHiddenText) blocs->AddBloc("QEXTPSHiddenText", "HiddenTextBloc", 1, 1, 0);
    return QEX_var<QEXITPS>(feature.Get());
  }

  const QEX_var<QEXITTRS> Top = TTRS(Block, "Top");
  const QEX_var<QEXITTRS> Bottom = TTRS(Block, "Bottom");
  const QEX_var<QEXITTRS> HoleSide = TTRS(Hole, "Side");
};

QEX_var<QEXITTRSList> ListOf(std::initializer_list<QEX_var<QEXITTRS>> iMembers) {
  auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  for (const QEX_var<QEXITTRS>& member : iMembers) list->InsertItem(list->GetCount(), member.Get());
  return list;
}

std::vector<QEXITTRS*> Items(QEXITTRSList* iList) {
  std::vector<QEXITTRS*> items;
  for (int index = 0; index < iList->GetCount(); ++index) {
    QEX_var<QEXITTRS> item;
    iList->GetItem(index, item.Out());
    items.push_back(item.Get());  // the annotation's TTRS outlive the list
  }
  return items;
}

TEST_F(annotations, SettingFewerTTRSEmptiesThePositionsBeyondAndReadersSkipThem) {
  AnnotatedBlock part;
  const QEX_var<QEXITTRS>& top = part.Top;
  const QEX_var<QEXITTRS>& bottom = part.Bottom;
  const QEX_var<QEXITTRS>& hole = part.HoleSide;
  QEX_var<QEXITPS> tolerance = part.Annotation("QEXTPSToleranceWithoutDRF");
  ASSERT_EQ(tolerance->SetTTRS(ListOf({top, bottom, hole}).Get()), S_OK);
  ASSERT_EQ(tolerance->SetTTRS(ListOf({hole, top}).Get()), S_OK);

  QEX_var<QEXITTRSList> read;
  ASSERT_EQ(tolerance->GetTTRS(read.Out()), S_OK);
  EXPECT_EQ(Items(read.Get()), (std::vector<QEXITTRS*>{hole.Get(), top.Get()}));
  QEX_var<QEXISpecAttrAccess> access(tolerance);
  EXPECT_EQ(access->GetListSize(access->GetAttrKey("TTRS")), 3) << "the third position stays, empty";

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
  ASSERT_EQ(tolerance->SetTTRS(ListOf({walls, entered}).Get()), S_OK);

  QEX_var<QEXIKEBTPS> below(tolerance);
  QEX_var<QEXITTRSList> elementary;
  ASSERT_EQ(below->GetElementaryTTRS(elementary.Out()), S_OK);
  EXPECT_EQ(Items(elementary.Get()),
            (std::vector<QEXITTRS*>{top.Get(), bottom.Get(), hole.Get(), top.Get()}));

  QEXListValQEXBaseUnknown_var elements;
  elements.Append(QEXBaseUnknown_var(top.Get()));  // the caller's items stay first
  ASSERT_EQ(below->GetTTRSGeometry(elements), S_OK);
  ASSERT_EQ(elements.Size(), 5) << "one RGE each, duplicates kept";
  QEXListValQEXBaseUnknown_var topElements;
  top->GetComponents(topElements);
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
  QEXUnicodeString untouched("kept");
  EXPECT_EQ(note->SetHiddenText("lost"), E_FAIL);
  EXPECT_EQ(note->GetHiddenText(untouched), E_FAIL);
  EXPECT_EQ(untouched.ConvertToChar(), "kept");

  QEXISpecObject_var bare;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSText", "bare", bare.Out()), S_OK);
  QEX_var<QEXITTRSList> list = ListOf({});
  QEXITTRSList* read2 = list.Get();
  EXPECT_EQ(QEX_var<QEXITPS>(bare)->GetTTRS(&read2), E_FAIL);
  EXPECT_EQ(read2, nullptr) << "cleared first";
  QEX_var<QEXITTRSList> elementary;
  EXPECT_EQ(QEX_var<QEXIKEBTPS>(bare)->GetElementaryTTRS(elementary.Out()), S_OK);
  EXPECT_EQ(elementary->GetCount(), 0);
}

TEST_F(annotations, WithoutALinkServiceOrASetTheirQueriesFail) {
  AnnotatedBlock part;
  QEX_var<QEXITPS> text = part.Annotation("QEXTPSText");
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
