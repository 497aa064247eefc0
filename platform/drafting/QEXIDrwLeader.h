#pragma once

#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "math/QEXMath2D.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A 2D leader of a drafting element: a line of points in the element's view, in millimetres, from its
// anchor (point 1, where its symbol is drawn) through its bends; it ends on the element it belongs to.
// A leader with an associative position begins at that position's point. A leader carries leaders of
// its own (QEXIDrwEltWithLeader, QEXIAnnEltWith3DLeader). Points are counted from 1. Every operation
// answers E_FAIL once the leader is removed.
class QEXIDrwLeader : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwLeader, "3ED8CED2-8F96-4298-A45F-7DD816FCDB14");

  // As QEXIDrwAnnotation: S_OK with a reference for the caller, S_FALSE and null when there is none.
  virtual HRESULT GetAssociativePosition(QEXIDrwAssociativePosition** oPosition) = 0;
  virtual HRESULT GetAssociativeOrientation(QEXIDrwAssociativeOrientation** oOrientation) = 0;
  // Ties the anchor to a geometric element (as QEXIDrwAnnotation::AttachPosition: the anchor moves to the
  // point of that geometry nearest to it), or takes the leader's direction from one.
  virtual HRESULT AttachPosition(QEXBaseUnknown* iElement) = 0;
  virtual HRESULT AttachOrientation(QEXBaseUnknown* iElement) = 0;
  virtual HRESULT GetPointCount(int& oCount) = 0;
  // E_INVALIDARG for an index outside 1 .. count.
  virtual HRESULT GetPoint(int iIndex, QEXMathPoint2D& oPoint) = 0;
  // Moves a point; moving the anchor re-anchors an associative position there.
  virtual HRESULT SetPoint(int iIndex, const QEXMathPoint2D& iPoint) = 0;
  // Adds a bend after the last point.
  virtual HRESULT AddPoint(const QEXMathPoint2D& iPoint) = 0;
  // Which point of its element the leader ends on: a code kept as given (0 when made).
  virtual HRESULT SetAttachment(int iAttachment) = 0;
  virtual HRESULT GetAttachment(int& oAttachment) = 0;
  // The anchor's symbol (QEXDrwLeaderSymbol), kept as given.
  virtual HRESULT SetSymbol(int iSymbol) = 0;
  virtual HRESULT GetSymbol(int& oSymbol) = 0;
  // The element or leader this leader belongs to, with a reference for the caller.
  virtual HRESULT GetOwner(QEXBaseUnknown** oOwner) = 0;
};
QEX_IID(QEXIDrwLeader);
using QEXIDrwLeader_var = QEX_var<QEXIDrwLeader>;
