#pragma once

#include <optional>

#include "math/QEXMathAxis.h"
#include "runtime/QEXBaseUnknown.h"
#include "ttrs/QEXITTRS.h"

// What the TTRS components answer about the constructed geometry of a TTRS.

// As QEXKEBComponent1::GetSplineData.
HRESULT QEXSplineDataOfTTRS(QEXITTRS* iTTRS, const char* iOperatorName, int* oCount, double** oPoints,
                            double** oFirstVectors, double** oSecondVectors, int** oConstraints,
                            double* oFakeLength, bool* oFakeLengthFlag);
// As QEXTPSComponent1::GetThreadOfTTRS.
HRESULT QEXThreadOfTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oThread);

// The axis of a TTRS of revolution, as the first of its RGEs that lies on a cylinder or is bounded by
// a circle carries it (its third direction along the axis), and the diameter of that cylinder or
// circle; none for a TTRS of no such RGE.
struct QEXRevolutionAxis {
  QEXMathAxis Axis;
  double Diameter = 0.0;
};
std::optional<QEXRevolutionAxis> QEXRevolutionAxisOf(QEXITTRS& iTTRS);
// As QEXKEBComponent17::PlaceAxisPoint: the point moved onto the TTRS's axis, along the normal to it.
HRESULT QEXPlaceOnAxis(QEXITTRS* iTTRS, double ioPoint[3]);
