#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXTTRSFeatures.h"
#include "ttrs/QEXTTRSSet.h"

// The composite of TTRS of the document's part, made by the part's TTRS factory as a command makes a
// pattern of them.
inline QEX_var<QEXITTRS> CompositeOf(QEXPartDocument& iDocument,
                                     std::initializer_list<QEX_var<QEXITTRS>> iMembers) {
  QEX_var<QEXITTRSFactory> factory;
  QEXITTRSSet_var set;
  QEX_var<QEXITTRSCreationContext> context;
  EXPECT_EQ(QEXGetTTRSContext(iDocument.PartFeature().Get(), factory.Out(), set.Out(), context.Out()), S_OK);
  QEXListValQEXBaseUnknown_var members;
  for (const QEX_var<QEXITTRS>& member : iMembers) members.Append(QEXBaseUnknown_var(member.Get()));
  QEX_var<QEXITTRS> composite;
  EXPECT_EQ(factory->CreateTTRS(members, composite.Out(), nullptr), S_OK);
  return composite;
}

// A part, with the TTRS container of its document, in which to make RGEs and TTRS on its faces.
struct TTRSPart {
  QEXPartDocument Document;
  QEXPartAuthoring Author{Document};
  QEXFeatureContainer& Container = Document.Applicative("QEXTTRSCont");

  QEXISpecObject_var RGE(const QEXISpecObject_var& iShape, const char* iRole) {
    QEXISpecObject_var rge;
    EXPECT_EQ(
        QEXCreateRGE(&Container, {Document.PartFeature(), QEXPartAuthoring::NameOf(iShape, iRole)}, rge),
        S_OK)
        << iRole;
    return rge;
  }
  // The elementary TTRS of one face.
  QEX_var<QEXITTRS> TTRS(const QEXISpecObject_var& iShape, const char* iRole) {
    QEXISpecObject_var ttrs;
    EXPECT_EQ(QEXCreateTTRS(&Container, {RGE(iShape, iRole)}, ttrs), S_OK) << iRole;
    return QEX_var<QEXITTRS>(ttrs.Get());
  }
  QEX_var<QEXITTRS> Composite(const std::vector<QEX_var<QEXITTRS>>& iMembers) {
    std::vector<QEXISpecObject_var> members;
    for (const QEX_var<QEXITTRS>& member : iMembers) members.push_back(QEXISpecObject_var(member.Get()));
    QEXISpecObject_var ttrs;
    EXPECT_EQ(QEXCreateCompositeTTRS(&Container, members, ttrs), S_OK);
    return QEX_var<QEXITTRS>(ttrs.Get());
  }
};

// The 100 x 60 x 20 block with a through hole of diameter 10 at (50, 30).
struct HoledBlock : TTRSPart {
  QEXISpecObject_var Block = Author.Block(100, 60, 20);
  QEXISpecObject_var Hole = Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
};
