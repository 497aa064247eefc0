#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIUnknownList.h"
#include "ttrs/QEXITTRS.h"

// The reference elements of TTRS and of selected elements (the annotation framework's component
// QEXKEBComponentNumber::TTRSReferences). Callers reach its operations by position. Stateless.
class QEXKEBComponent1 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBComponent1, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D04");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  // As QEXTPSComponent1::GetElementaryTTRS.
  virtual HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList,
                                    QEXBaseUnknown* iReserved) = 0;
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  // The RGE that already stands for the leaf of a selection (a face, edge or vertex cell, a selection,
  // a B-rep leaf: QEXITTRSSet::FindRGE in the set of the leaf's part), appended to *ioList (made when
  // null); nothing when none does or the leaf leads to no part with a TTRS set. S_OK; E_INVALIDARG for
  // a null leaf or output.
  virtual HRESULT GetReferencingRGEs(QEXBaseUnknown* iLeaf, QEXIUnknownList** ioList) = 0;
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  QEX_RESERVED_SLOT(21)
  // The spline that a constructed curve of the TTRS follows: the curves the TTRS's edges lie on, taken
  // in the order and sense in which the edges chain (from a free end; whatever order the TTRS lists
  // them in) and each sampled from end to end, *oCount points in all (at least two), every point with its
  // unit tangent in the first block and its constraint (QEXSplineConstraint) in the integer block; the second
  // block (curvatures) is zero. Points in millimetres, three doubles each. The four blocks are new, for the
  // caller to free with free. *oFakeLength is the length of the edges and *oFakeLengthFlag false: the curve
  // is shown with its measured length. iOperatorName (8-bit) names the operator that made the curve;
  // iReserved is 0. E_FAIL, with the outputs null and 0, for a null argument or a TTRS without edges.
  virtual HRESULT GetSplineData(QEXITTRS* iTTRS, const char* iOperatorName, int* oCount, double** oPoints,
                                double** oFirstVectors, double** oSecondVectors, int** oConstraints,
                                double* oFakeLength, bool* oFakeLengthFlag, int iReserved) = 0;
};
QEX_IID(QEXKEBComponent1);
using QEXKEBComponent1_var = QEX_var<QEXKEBComponent1>;
