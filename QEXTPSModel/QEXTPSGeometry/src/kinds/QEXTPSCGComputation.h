#pragma once

#include <memory>
#include <vector>

#include "math/QEXMathLine.h"
#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXList.h"
#include "support/QEXTakenBlock.h"
#include "ttrs/QEXITTRS.h"

// What the characteristic geometry of a TTRS gave for a kind, taken over from the TTRS: the point, line,
// plane and values it made, freed when this goes. Lengths are millimetres.
class QEXTPSCGComputation {
 public:
  // Asks the TTRS for the geometry of the kind, iParameters as the TTRS properties take them (may be
  // null). Result() is E_FAIL when the TTRS has no properties.
  QEXTPSCGComputation(QEXITTRS& iTTRS, int iKind, QEXRawCollPV* iParameters = nullptr);

  HRESULT Result() const { return _result; }
  bool Computable() const { return _computable; }
  // The computation ran and says the kind can be built: what a build needs before it writes.
  bool Succeeded() const { return SUCCEEDED(_result) && _computable; }

  const double* Point() const { return _point.get(); }
  const QEXMathLine* Line() const { return _line.get(); }
  const QEXMathPlane* Plane() const { return _plane.get(); }

  int ValueCount() const { return static_cast<int>(_values.size()); }
  // The value at a position from 1, read as one real or as three; 0 (the origin) when there is none.
  double Real(int iPosition) const;
  QEXMathPoint Triple(int iPosition) const;

 private:
  const void* Value(int iPosition) const;

  HRESULT _result = E_FAIL;
  bool _computable = false;
  QEXTakenBlock<double> _point;
  std::unique_ptr<QEXMathLine> _line;
  QEXTakenBlock<QEXMathPlane> _plane;
  std::vector<QEXTakenBlock<void>> _values;
};
