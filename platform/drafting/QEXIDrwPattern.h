#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

struct QEXDftStdPattern;

// The kind code of an area-fill pattern, as its standard gives it. The host's standards give
// hatchings; the other codes are kept as given, and the drafting factory makes a pattern of each kind
// but NotMade, for which it has no creation operation.
enum class QEXDrwPatternKind {
  Hatching = 0,
  OtherKind1 = 1,
  OtherKind2 = 2,
  OtherKind3 = 3,
  OtherKind4 = 4,
  NotMade = 5,
  OtherKind6 = 6,
};

// A family of parallel lines of a pattern, in the coordinates of the view that shows the filled area:
// lines at an angle to the view's first direction (degrees), a pitch apart (millimetres), the first one
// at the offset (millimetres) from the view's origin, measured across the lines.
struct QEXDrwLineFamily {
  double Degrees = 0.0;
  double Pitch = 0.0;
  double Offset = 0.0;
};

// A drafting area-fill pattern: a feature of the drafting container, made by its factory of one kind
// (QEXIDrwFactory::CreatePatternKind0 ...) and filled from a standard pattern. Every operation answers
// E_FAIL once the pattern is removed.
class QEXIDrwPattern : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwPattern, "D3A51E7C-0B6F-4C28-9E47-61F2A8B05C93");

  // 1: takes the name and the line families of the standard pattern. E_INVALIDARG, and nothing taken,
  // when the standard pattern is of another kind than this one.
  virtual HRESULT InitFromStandard(const QEXDftStdPattern& iPattern) = 0;
  // 2: the kind code (QEXDrwPatternKind) the pattern was made of.
  virtual HRESULT GetKind(int& oKind) = 0;
  // 3: the name of the standard pattern it was filled from; empty until it is.
  virtual HRESULT GetName(QEXUnicodeString& oName) = 0;
  // 4: how many line families it has (0 until it is filled).
  virtual HRESULT GetLineFamilyCount(int& oCount) = 0;
  // 5: a line family, counted from 1. E_INVALIDARG for an index out of 1 .. the count.
  virtual HRESULT GetLineFamily(int iIndex, QEXDrwLineFamily& oFamily) = 0;
};
QEX_IID(QEXIDrwPattern);
using QEXIDrwPattern_var = QEX_var<QEXIDrwPattern>;
