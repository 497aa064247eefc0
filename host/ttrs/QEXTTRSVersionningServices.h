#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

// The data level of a release: see QEXITTRSVersionningServices. A service pack above 99 counts as 99.
QEX_HOST_API int QEXDataLevelOf(int iVersion, int iRelease, int iServicePack);

// Stamps on a feature the software level that made it, as an older host would have: for documents
// that stand for older data. E_INVALIDARG for a null object; E_FAIL for one that is no feature or removed.
QEX_HOST_API HRESULT QEXStampFeatureLevel(QEXBaseUnknown* iFeature, int iVersion, int iRelease,
                                          int iServicePack, int iFixLevel);
// Stamps a new feature with the current levels: the software's, the data level and, for a TTRS or an
// RGE, the level of its kind; the kind level of any other feature stays as its factory set it.
QEX_HOST_API HRESULT QEXStampCurrentLevels(QEXBaseUnknown* iFeature);
