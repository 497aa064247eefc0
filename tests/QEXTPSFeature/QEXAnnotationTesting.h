#pragma once

#include <string>
#include <vector>

#include "features/QEXIEarlySpec.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXITPS.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXTTRSTesting.h"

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

  // A set as the feature modeler makes it: its creation hook gives it its blocs.
  QEXISpecObject_var Set() {
    QEXISpecObject_var set;
    EXPECT_EQ(Container.CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    return set;
  }

  const QEX_var<QEXITTRS> Top = TTRS(Block, "Top");
  const QEX_var<QEXITTRS> Bottom = TTRS(Block, "Bottom");
  const QEX_var<QEXITTRS> HoleSide = TTRS(Hole, "Side");
};

inline QEX_var<QEXITTRSList> ListOf(std::initializer_list<QEX_var<QEXITTRS>> iMembers) {
  auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  for (const QEX_var<QEXITTRS>& member : iMembers) list->InsertItem(list->GetCount(), member.Get());
  return list;
}

// The items of a list, in order; the objects outlive the list.
template <class Item, class List>
std::vector<Item*> Items(List* iList) {
  std::vector<Item*> items;
  for (int index = 0; index < iList->GetCount(); ++index) {
    QEX_var<Item> item;
    iList->GetItem(index, item.Out());
    items.push_back(item.Get());
  }
  return items;
}
