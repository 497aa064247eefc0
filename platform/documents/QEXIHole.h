#pragma once

#include "documents/QEXReservedSlot.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What QEXIHole::GetHoleValues gives, at these positions (from 0).
enum class QEXHoleInteger { Anchor = 0, Bottom = 1, Threaded = 2, Reserved = 3, Count = 4 };
enum class QEXHoleReal {
  Diameter = 0,
  Depth = 1,
  Pitch = 2,
  ThreadDepth = 3,
  AnchorOffset = 4,
  Length = 5,
  Reserved = 6,
  Count = 7
};
// Where a hole's origin lies: on the face it enters, or that far below it along its direction.
enum class QEXHoleAnchor { EntryFace = 1, BelowEntry = 2 };
// A hole's bottom: none (through the solid), or flat.
enum class QEXHoleBottom { Through = 0, Flat = 1 };

// A hole of a part: a cylinder taken away from the solid, entering it at its origin along its
// direction, to its depth or through. Values are millimetres and come from the part's current solid
// where the solid decides them (where the hole enters, how long it is). Every operation answers
// E_FAIL when the hole is removed or the part's solid has no face of it, and E_NOTIMPL at a reserved
// position.
class QEXIHole : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIHole, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A20");
  // 1 to 4
  virtual HRESULT GetDiameter(double& oDiameter) = 0;
  // The depth as the hole was given it: 0 for a hole through the solid.
  virtual HRESULT GetDepth(double& oDepth) = 0;
  virtual HRESULT IsThrough(bool& oThrough) = 0;
  virtual HRESULT IsThreaded(bool& oThreaded) = 0;
  QEX_RESERVED_SLOT(5)
  QEX_RESERVED_SLOT(6)
  QEX_RESERVED_SLOT(7)
  QEX_RESERVED_SLOT(8)
  QEX_RESERVED_SLOT(9)
  QEX_RESERVED_SLOT(10)
  QEX_RESERVED_SLOT(11)
  QEX_RESERVED_SLOT(12)
  QEX_RESERVED_SLOT(13)
  QEX_RESERVED_SLOT(14)
  QEX_RESERVED_SLOT(15)
  QEX_RESERVED_SLOT(16)
  QEX_RESERVED_SLOT(17)
  QEX_RESERVED_SLOT(18)
  QEX_RESERVED_SLOT(19)
  QEX_RESERVED_SLOT(20)
  QEX_RESERVED_SLOT(21)
  QEX_RESERVED_SLOT(22)
  QEX_RESERVED_SLOT(23)
  QEX_RESERVED_SLOT(24)
  QEX_RESERVED_SLOT(25)
  QEX_RESERVED_SLOT(26)
  QEX_RESERVED_SLOT(27)
  QEX_RESERVED_SLOT(28)
  QEX_RESERVED_SLOT(29)
  QEX_RESERVED_SLOT(30)
  // 31: four integers then seven reals, at the positions of QEXHoleInteger and QEXHoleReal: the anchor,
  // the bottom, 1 when threaded; the diameter, the given depth (0 through), the thread's pitch and depth
  // (0 unthreaded), the anchor's offset below the entry face, and the hole's length in the solid.
  virtual HRESULT GetHoleValues(int oIntegers[4], double oReals[7]) = 0;
  // 32: the origin on the hole's axis (where it enters the solid) and the unit direction into the material.
  virtual HRESULT GetOriginAndDirection(QEXMathPoint& oOrigin, QEXMathDirection& oDirection) = 0;
};
QEX_IID(QEXIHole);
using QEXIHole_var = QEX_var<QEXIHole>;
