/*
 * Checks and stores the integer that says whether a tolerance has the tangent-plane modifier, and
 * turns it into a yes or no answer for the exported condition. Setter, getter and condition work
 * on the same attribute and keep no copy.
 */
#include "planes/QEXETPSTangentPlane.h"

#include "support/QEXTPSAttributeNames.h"

namespace {
enum class TangentPlane : int { Unspecified = -1, Absent = 0, Present = 1 };
}  // namespace

HRESULT QEXETPSTangentPlane::SetTangentPlane(int iValue) {
  if (iValue < static_cast<int>(TangentPlane::Unspecified) ||
      iValue > static_cast<int>(TangentPlane::Present))
    return E_FAIL;
  QEXAttributes attributes = Attributes();
  // A feature that does not declare the attribute is refused; nothing is added to it here.
  if (!attributes.Declares(attr::TangentPlane)) return E_FAIL;
  return attributes.Write(attr::TangentPlane, iValue);
}

HRESULT QEXETPSTangentPlane::GetTangentPlane(int* oValue) {
  const QEXAttributes attributes = Attributes();
  if (!oValue || !attributes.Holds(attr::TangentPlane)) return E_FAIL;
  return attributes.Read(attr::TangentPlane, *oValue);
}

// Whether the tolerance carries the modifier: "TangentPlane" written with 1.
extern "C" QEX_LIBRARY_API int QEXTPSConditionTangPlane(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEXAttributes attributes(iObject);
  int value = 0;
  // Both -1 and 0 answer 0, as does an attribute that cannot be read.
  return attributes.Holds(attr::TangentPlane) && SUCCEEDED(attributes.Read(attr::TangentPlane, value)) &&
                 value == static_cast<int>(TangentPlane::Present)
             ? 1
             : 0;
}
