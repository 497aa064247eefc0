#pragma once

#include <optional>

#include "features/QEXAttributes.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"

class QEXITTRS;

// What the dimension kinds share: their measured size, the standard their limits are tabulated in, and
// the kind a dimension or a basic dimension measures.
namespace dimension {
// The size the annotation's drafting dimension measures now, millimetres or degrees. E_FAIL without a
// drafting dimension or a value.
HRESULT MeasuredValue(QEXBaseUnknown& iAnnotation, double& oValue);

// The name of the drafting standard of the annotation's set. E_FAIL when it cannot be told.
HRESULT StandardName(QEXBaseUnknown& iAnnotation, QEXUnicodeString& oName);

// The deviations of a tolerance class ("H7", five characters at most are read) at the nominal size,
// as the standard (four characters at most) tabulates them; the converter's result.
HRESULT TabulatedLimits(double iNominal, const QEXUnicodeString& iClass, const QEXUnicodeString& iStandard,
                        double& oUpper, double& oLower);

// The kind a dimension measures ("DimensionType"), for QEXITPSAdvDim: 0 first; E_FAIL for null or
// when the feature does not declare it.
HRESULT ReadKind(const QEXAttributes& iAttributes, int* oType);
// Writes another kind; an oriented kind gets the orientation bloc when it has none. E_FAIL, nothing
// written, when the kind cannot be read or is the one given.
HRESULT WriteKind(QEXBaseUnknown& iFeature, QEXAttributes iAttributes, int iType);

// The first TTRS the annotation stands on; null when it has none.
QEX_var<QEXITTRS> FirstTTRS(QEXBaseUnknown& iAnnotation);
}  // namespace dimension
