/*
 * Takes a spline test from a point on a solid to the spline data of the edge there. The edge is
 * first wrapped in a TTRS; that TTRS and an operator name then go to the references component,
 * whose raw arrays end up owned by one struct.
 */
#pragma once

#include <gtest/gtest.h>

#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "math/QEXMathPoint.h"
#include "math/QEXMathVector.h"
#include "support/QEXTakenBlock.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXITTRSSet.h"
#include "ttrs/QEXTTRSSet.h"

// A TTRS of the edge of the part's solid through the point, made through the part's TTRS set.
inline QEX_var<QEXITTRS> EdgeTTRS(QEXPartDocument& iDocument, QEXPartAuthoring& iAuthor,
                                  const QEXMathPoint& iOn) {
  QEX_var<QEXITTRSSet> set;
  EXPECT_EQ(QEXGetOrCreateTTRSSet(iDocument, set.Out()), S_OK);
  QEX_var<QEXIRGE> rge;
  EXPECT_EQ(set->CreateRGE(iAuthor.EdgeAt(iOn).Get(), rge.Out(), nullptr), S_OK);
  QEXListValQEXBaseUnknown_var members;
  members.Append(QEXBaseUnknown_var(rge.Get()));
  QEX_var<QEXITTRS> ttrs;
  int found = 0;
  // The factory is queried from the same set that made the RGE.
  EXPECT_EQ(QEX_var<QEXITTRSFactory>(set.Get())->CreateTTRS(members, ttrs.Out(), &found), S_OK);
  return ttrs;
}

// What the annotation framework gives for the spline of a TTRS, its blocks taken over.
struct SplineData {
  // Stays E_FAIL when the references component cannot be instantiated.
  HRESULT Result = E_FAIL;
  int Count = 0;
  QEXTakenBlock<double> Points;
  QEXTakenBlock<double> Tangents;
  QEXTakenBlock<double> Curvatures;
  QEXTakenBlock<int> Constraints;
  double FakeLength = 0.0;
  // Starts true, so a false seen afterwards was written by the call.
  bool FakeLengthFlag = true;

  QEXMathPoint Point(int iIndex) const {
    // Coordinates lie flat, three to a point: index 2 reads places 6, 7 and 8. The index counts
    // from 0 and is not checked here.
    return {Points.get()[3 * iIndex], Points.get()[3 * iIndex + 1], Points.get()[3 * iIndex + 2]};
  }
  QEXMathVector Tangent(int iIndex) const {
    return {Tangents.get()[3 * iIndex], Tangents.get()[3 * iIndex + 1], Tangents.get()[3 * iIndex + 2]};
  }
};
inline SplineData SplineDataOf(QEXITTRS* iTTRS, const char* iOperatorName) {
  SplineData data;
  QEXKEBComponent1_var references;
  EXPECT_EQ(QEXInstantiate(QEXKEBComponentNumber::TTRSReferences, references.Out()), S_OK);
  if (!references) return data;
  // Null at first, so an array the call leaves unwritten is taken over as null.
  double* points = nullptr;
  double* tangents = nullptr;
  double* curvatures = nullptr;
  int* constraints = nullptr;
  // The result is kept rather than expected to be S_OK, which lets a test examine a failing call.
  data.Result = references->GetSplineData(iTTRS, iOperatorName, &data.Count, &points, &tangents, &curvatures,
                                          &constraints, &data.FakeLength, &data.FakeLengthFlag, 0);
  data.Points.reset(points);
  data.Tangents.reset(tangents);
  data.Curvatures.reset(curvatures);
  data.Constraints.reset(constraints);
  return data;
}
