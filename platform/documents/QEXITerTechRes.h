#pragma once

#include "features/QEXISpecObject.h"
#include "geometry/QEXFace.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// Faces in order, each item holding one reference.
using QEXListPtrQEXFace = QEXList<QEXFace_var>;

// A technological result: what a hole or a thread is for manufacturing, found from the features and
// faces that a selection holds. Hole and thread features are their own results.
class QEXITerTechRes : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITerTechRes, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A30");
  // The feature it is the result of, for the caller; E_FAIL once it is removed.
  virtual HRESULT GetFeature(QEXISpecObject_var& oFeature) = 0;
};
QEX_IID(QEXITerTechRes);

// The geometry of a technological result.
class QEXITerTechResBase : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITerTechResBase, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A31");
  // Its faces in the part's current solid, in the solid's order (a hole's wall and bottom, a thread's
  // threaded wall): S_OK with at least one, S_FALSE with none, E_FAIL once it is removed.
  virtual HRESULT GetFaces(QEXListPtrQEXFace& oFaces) = 0;
};
QEX_IID(QEXITerTechResBase);

// Marks the technological result of a hole, and of a thread.
class QEXIPrtTechResHole : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrtTechResHole, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A32");
};
QEX_IID(QEXIPrtTechResHole);
class QEXIPrtTechResThread : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPrtTechResThread, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A33");
};
QEX_IID(QEXIPrtTechResThread);
