#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "math/QEXMathPoint.h"

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// A colour of the viewer, each component from 0 to 255; alpha 255 is opaque.
struct QEXColour {
  std::uint8_t Red = 255;
  std::uint8_t Green = 255;
  std::uint8_t Blue = 255;
  std::uint8_t Alpha = 255;
  friend bool operator==(const QEXColour&, const QEXColour&) = default;
};

// The placement of a representation in single precision, row by row: the rotation in the upper 3 x 3
// block, the translation (millimetres) in the last column. The identity by default.
struct QEX4x4Matrix {
  std::array<std::array<float, 4>, 4> Cells{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  friend bool operator==(const QEX4x4Matrix&, const QEX4x4Matrix&) = default;
};

// The smallest sphere around what is to be seen, in millimetres.
struct QEX3DBoundingSphere {
  QEX3DBoundingSphere() = default;
  // iEmpty non-zero: the sphere holds nothing, whatever its centre and radius.
  QEX3DBoundingSphere(const QEXMathPoint& iCentre, double iRadius, int iEmpty)
      : Centre(iCentre), Radius(iRadius), Empty(iEmpty != 0) {}

  QEXMathPoint Centre;
  double Radius = 0.0;
  bool Empty = true;
};

// A line through points, in millimetres.
using QEX3DPolyline = std::vector<QEXMathPoint>;

// What the viewer shows of one model object. Nothing is drawn: a representation holds what would be.
class QEX3DRep : public QEXBaseUnknown {
  QEX_INTERFACE(QEX3DRep, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E10");

  // A new representation of the object (may be null), with a reference for the caller: shown,
  // pickable, white, in the standard mode (0), at the identity.
  QEX_HOST_API static QEX3DRep* CreateRep(QEXBaseUnknown* iModelObject);

  // The model object shown, with a reference for the caller; null when there is none.
  virtual QEXBaseUnknown* GetModelObject() = 0;
  virtual bool IsShown() = 0;
  virtual void SetShown(bool iShown) = 0;
  virtual bool IsPickable() = 0;
  virtual void SetPickable(bool iPickable) = 0;
  virtual QEXColour GetColour() = 0;
  virtual void SetColour(const QEXColour& iColour) = 0;
  // The display mode; 0 the standard display.
  virtual int GetMode() = 0;
  virtual void SetMode(int iMode) = 0;
  virtual QEX4x4Matrix GetMatrix() = 0;
  virtual void SetMatrix(const QEX4x4Matrix& iMatrix) = 0;
  // What it draws: the faces, edges and vertices of a body or of a cell of one (QEXBody, QEXCell), one
  // reference held; null draws none. E_INVALIDARG for anything else, nothing changed.
  virtual HRESULT SetGeometry(QEXBaseUnknown* iGeometry) = 0;
  // With a reference for the caller; null when it draws none.
  virtual QEXBaseUnknown* GetGeometry() = 0;
  // Markers at points, and lines through points, that it draws as well.
  virtual void SetPoints(std::vector<QEXMathPoint> iPoints) = 0;
  virtual const std::vector<QEXMathPoint>& GetPoints() = 0;
  virtual void AddPolyline(QEX3DPolyline iPolyline) = 0;
  virtual const std::vector<QEX3DPolyline>& GetPolylines() = 0;
  // The sphere around the box of all it draws (a bag's children too), placed by its matrix; empty when
  // it draws nothing.
  virtual QEX3DBoundingSphere GetBoundingElement() = 0;
  // Drops the model object, the geometry and the children, so that nothing outlives the document it shows.
  virtual void Empty() = 0;
};
QEX_IID(QEX3DRep);
using QEX3DRep_var = QEX_var<QEX3DRep>;

// A representation that gathers others, each held once, in the order added.
class QEX3DBagRep : public QEX3DRep {
  QEX_INTERFACE(QEX3DBagRep, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E11");

  // A new empty bag that shows no model object, with a reference for the caller.
  QEX_HOST_API static QEX3DBagRep* CreateRep();

  // Adds a child, holding one reference; E_INVALIDARG for null, the bag itself or a child it holds.
  virtual HRESULT AddChildRep(QEX3DRep* iChild) = 0;
  // E_FAIL when the bag does not hold it.
  virtual HRESULT RemoveChildRep(QEX3DRep* iChild) = 0;
  virtual int GetChildCount() = 0;
  // The child at a position from 1, borrowed; null outside.
  virtual QEX3DRep* GetChildRep(int iPosition) = 0;
  // Takes the bag down for good: it and every representation below it, at any depth, let go of what
  // they show (also a child that another holder keeps), and the bag drops its children. The callers'
  // references stay theirs to release.
  virtual void DestroyRep() = 0;
  // A word of flags that whoever made the bag gives it for those who read it, kept as it is given; 0
  // until it is set.
  virtual void SetFlag(int iFlag) = 0;
  virtual int GetFlag() = 0;
};
QEX_IID(QEX3DBagRep);
using QEX3DBagRep_var = QEX_var<QEX3DBagRep>;
