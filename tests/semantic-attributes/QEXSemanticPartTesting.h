#pragma once

#include <gtest/gtest.h>

#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathPoint.h"
#include "math/QEXMathTransformation.h"
#include "tolerancing/QEXIKEBSet.h"
#include "ttrs/QEXITTRSList.h"

// A block of 50 x 40 x 30 with a through hole of diameter 6 along Z through (10, 20) from its top face
// at z = 30, its annotation set under a drafting standard and at a standard level, and a view looking
// down on it. The solids stand in an axis system (the model's unless given): coordinates above are in
// that system, and At and Along carry them into the model's.
struct SemanticPart {
  explicit SemanticPart(const char* iStandard = "ISO", int iLevel = 5, const QEXMathAxis& iPlacement = {})
      : Placement(iPlacement), Motion({}, iPlacement) {
    Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
    QEXAttributes(Annotations.Set().Get()).Write(Attribute<int>("StandardVersion"), iLevel);
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Annotations.Set()->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), iStandard), S_OK);
  }

  QEXFaceName Face(const QEXISpecObject_var& iShape, const char* iRole) const {
    return QEXPartAuthoring::NameOf(iShape, iRole);
  }
  QEX_var<QEXITTRS> TTRS(const QEXISpecObject_var& iShape, const char* iRole) const {
    return Annotations.TTRS({Face(iShape, iRole)});
  }

  QEXMathPoint At(const QEXMathPoint& iLocal) const { return Motion * iLocal; }
  QEXMathVector Along(const QEXMathVector& iLocal) const { return Motion * iLocal; }

  QEXMathAxis Placement;
  QEXMathTransformation Motion;
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Block = Part.Block(50, 40, 30, Placement);
  QEXISpecObject_var Hole = Part.Hole(At({10, 20, 30}), Along({0, 0, -1}), 6);
  QEXAnnotationAuthoring Annotations{Part};
};

// The first TTRS an annotation stands on.
inline QEX_var<QEXITTRS> FirstTTRSOf(const QEX_var<QEXITPS>& iAnnotation) {
  QEX_var<QEXITTRSList> list;
  QEX_var<QEXITTRS> first;
  if (SUCCEEDED(iAnnotation->GetTTRS(list.Out())) && list && list->GetCount() > 0)
    list->GetItem(0, first.Out());
  return first;
}

inline void ExpectCoordinates(const double* iActual, const QEXMathPoint& iExpected) {
  EXPECT_NEAR(iActual[0], iExpected.X, 1.0e-6);
  EXPECT_NEAR(iActual[1], iExpected.Y, 1.0e-6);
  EXPECT_NEAR(iActual[2], iExpected.Z, 1.0e-6);
}

// A new TTRS list of one TTRS.
inline QEX_var<QEXITTRSList> ListOfOne(const QEX_var<QEXITTRS>& iTTRS) {
  auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  list->InsertItem(0, iTTRS.Get());
  return list;
}
