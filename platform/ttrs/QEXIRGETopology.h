#pragma once

#include <memory>

#include "math/QEXMathTransformation.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"

// The topology of an RGE: the cells of the solid that it stands for. Every operation answers E_FAIL on
// a removed RGE.
class QEXIRGETopology : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIRGETopology, "E645FDEE-BC08-4741-A08F-6058D890492E");
  // Its cells and, at the same positions, the bodies that hold them: S_OK with its face and the part's
  // solid; S_OK and two empty lists when the face is gone. Both lists are emptied first.
  virtual HRESULT GetCells(QEXListValQEXBaseUnknown_var& oCells, QEXListValQEXBaseUnknown_var& oBodies) = 0;
  // The sign of its faces' normals against the normals of the surfaces that its cells give: 1, since a
  // face's surface is oriented as the face.
  virtual HRESULT GetOrientation(int& oSign) = 0;
  // A new transformation, for the caller, that places its cells in the frame of its TTRS: the identity,
  // since an RGE stands on a face of the part that holds its TTRS.
  virtual HRESULT GetTransformation(std::unique_ptr<QEXMathTransformation>& oTransformation) = 0;
};
QEX_IID(QEXIRGETopology);
