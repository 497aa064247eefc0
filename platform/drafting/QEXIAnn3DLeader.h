#pragma once

#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A 3D leader of a drafting element: as a 2D leader (QEXIDrwLeader), with its points in the model, in
// millimetres. A leader with an associative position begins at that position's 3D point.
class QEXIAnn3DLeader : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIAnn3DLeader, "E4A7FEB3-6BB5-4270-97D1-06F0A3E1A46E");

  virtual HRESULT GetAssociativePosition(QEXIDrwAssociativePosition** oPosition) = 0;
  virtual HRESULT GetAssociativeOrientation(QEXIDrwAssociativeOrientation** oOrientation) = 0;
  virtual HRESULT AttachPosition(QEXBaseUnknown* iElement) = 0;
  virtual HRESULT AttachOrientation(QEXBaseUnknown* iElement) = 0;
  virtual HRESULT GetPointCount(int& oCount) = 0;
  virtual HRESULT GetPoint(int iIndex, QEXMathPoint& oPoint) = 0;
  virtual HRESULT SetPoint(int iIndex, const QEXMathPoint& iPoint) = 0;
  virtual HRESULT AddPoint(const QEXMathPoint& iPoint) = 0;
  virtual HRESULT SetAttachment(int iAttachment) = 0;
  virtual HRESULT GetAttachment(int& oAttachment) = 0;
  virtual HRESULT SetSymbol(int iSymbol) = 0;
  virtual HRESULT GetSymbol(int& oSymbol) = 0;
  virtual HRESULT GetOwner(QEXBaseUnknown** oOwner) = 0;
};
QEX_IID(QEXIAnn3DLeader);
using QEXIAnn3DLeader_var = QEX_var<QEXIAnn3DLeader>;
