#pragma once

#include "math/QEXMathPlane.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXList.h"
#include "ttrs/QEXITTRS.h"

// The planes that may bound a cylindrical TTRS: the planar faces of the part that meet its faces along
// their edges, the plane a hole opens in and the one it ends on.
class QEX_HOST_API QEXTTRSComputeCylinderRelimitingPln {
 public:
  // Appends to oTTRS, for each planar face that meets a face of the elementary cylindrical TTRS along
  // an edge, once a face, the TTRS of that face alone (the one the cylinder's TTRS container holds,
  // made there when it holds none), and to oPlanes the face's plane, in millimetres. S_OK, also when
  // no plane bounds it. E_INVALIDARG for null; E_FAIL for a removed TTRS, a composite one or one of
  // another class, or when its faces or the part cannot be read now.
  static HRESULT GetPlanePossibility(QEXITTRS* iCylinder, QEXListValQEXBaseUnknown_var& oTTRS,
                                     QEXList<QEXMathPlane>& oPlanes);
};
