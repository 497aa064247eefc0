#pragma once

#include <vector>

#include "math/QEXMath2D.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"
#include "visu/QEX3DRep.h"

// The box of a 2D representation, in millimetres of its sheet or plane, in single precision as the
// viewer keeps it; all zero while empty.
struct QEX2DBoundingBox {
  float XMin = 0.0F;
  float XMax = 0.0F;
  float YMin = 0.0F;
  float YMax = 0.0F;
  bool Empty = true;
};

// A line through 2D points.
using QEX2DPolyline = std::vector<QEXMathPoint2D>;

// What the viewer shows of a model object drawn in a plane (a drafting text, a frame): points and
// lines of its plane, and the 2D representations it gathers. Its box is computed when it is updated,
// as the viewer does before it draws.
class QEX2DRep : public QEXBaseUnknown {
  QEX_INTERFACE(QEX2DRep, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E12");

  // A new empty representation of the object (may be null), with a reference for the caller: shown,
  // pickable, white.
  QEX_HOST_API static QEX2DRep* CreateRep(QEXBaseUnknown* iModelObject);

  // The model object shown, with a reference for the caller; null when there is none.
  virtual QEXBaseUnknown* GetModelObject() = 0;
  virtual bool IsShown() = 0;
  virtual void SetShown(bool iShown) = 0;
  virtual bool IsPickable() = 0;
  virtual void SetPickable(bool iPickable) = 0;
  virtual QEXColour GetColour() = 0;
  virtual void SetColour(const QEXColour& iColour) = 0;
  virtual void SetPoints(std::vector<QEXMathPoint2D> iPoints) = 0;
  virtual const std::vector<QEXMathPoint2D>& GetPoints() = 0;
  virtual void AddPolyline(QEX2DPolyline iPolyline) = 0;
  virtual const std::vector<QEX2DPolyline>& GetPolylines() = 0;
  // Adds a representation that it gathers, holding one reference; E_INVALIDARG for null, itself or one
  // it holds.
  virtual HRESULT AddChildRep(QEX2DRep* iChild) = 0;
  virtual int GetChildCount() = 0;
  // Computes its box again from what it draws, and with iWithChildren non-zero, its children's boxes
  // first, then theirs within it.
  virtual void UpdateBoundingElement(int iWithChildren) = 0;
  // The box of its last update; empty before the first one.
  virtual QEX2DBoundingBox GetBoundingElement() = 0;
};
QEX_IID(QEX2DRep);
using QEX2DRep_var = QEX_var<QEX2DRep>;
