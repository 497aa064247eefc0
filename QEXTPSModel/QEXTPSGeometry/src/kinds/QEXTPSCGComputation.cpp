/*
 * Runs the TTRS's geometry computation once, in the constructor, and keeps what it hands out for
 * the readers to query afterwards.
 */
#include "kinds/QEXTPSCGComputation.h"

#include "tolerancing/QEXITPSTTRSProperties.h"

QEXTPSCGComputation::QEXTPSCGComputation(QEXITTRS& iTTRS, int iKind, QEXRawCollPV* iParameters) {
  const QEXITPSTTRSProperties_var properties(&iTTRS);
  if (!properties) return;
  double* point = nullptr;
  QEXMathLine* line = nullptr;
  QEXMathPlane* plane = nullptr;
  QEXRawCollPV values;
  constexpr bool kCreate = true;
  _result =
      properties->ComputeGeometry(iKind, iParameters, &point, &line, &plane, &values, &_computable, kCreate);
  // The owners take the pointers before anyone looks at the result, so output of a failed
  // computation is freed too.
  _point.reset(point);
  _line.reset(line);
  _plane.reset(plane);
  for (void* value : values) _values.emplace_back(value);
}

const void* QEXTPSCGComputation::Value(int iPosition) const {
  // With five values, positions 1 to 5 map to indexes 0 to 4, while 0 and 6 give null.
  if (iPosition < 1 || iPosition > ValueCount()) return nullptr;
  return _values[static_cast<std::size_t>(iPosition - 1)].get();
}

double QEXTPSCGComputation::Real(int iPosition) const {
  const auto* value = static_cast<const double*>(Value(iPosition));
  return value ? *value : 0.0;
}

QEXMathPoint QEXTPSCGComputation::Triple(int iPosition) const {
  const auto* value = static_cast<const double*>(Value(iPosition));
  return value ? QEXMathPoint{value[0], value[1], value[2]} : QEXMathPoint{};
}
