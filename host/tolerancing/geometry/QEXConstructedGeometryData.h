#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "ttrs/QEXITTRS.h"

// What the TTRS components answer about the constructed geometry of a TTRS.

// As QEXKEBComponent1::GetSplineData.
HRESULT QEXSplineDataOfTTRS(QEXITTRS* iTTRS, const char* iOperatorName, int* oCount, double** oPoints,
                            double** oFirstVectors, double** oSecondVectors, int** oConstraints,
                            double* oFakeLength, bool* oFakeLengthFlag);
// As QEXTPSComponent1::GetThreadOfTTRS.
HRESULT QEXThreadOfTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oThread);
