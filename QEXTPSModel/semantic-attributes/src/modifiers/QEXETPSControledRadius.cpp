#include "modifiers/QEXETPSControledRadius.h"

#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPSAdvDim.h"
#include "tolerancing/QEXITPSDimVisu.h"
#include "tolerancing/QEXTPSDimensionKinds.h"
#include "tolerancing/QEXTPSStandardConditions.h"

namespace {
constexpr int kModifierOn = 1;
constexpr int kModifierOff = 0;
constexpr int kUnread = -1;

// The dimension kinds ("DimensionType") that may measure a radius.
constexpr int kLinearKind = 1;
constexpr int kSecondLinearKind = 3;
// The sub-type of a linear dimension that measures a radius.
constexpr int kRadiusSubType = 2;
}  // namespace

HRESULT QEXETPSControledRadius::SetControlRadius(int iValue) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Holds(attr::ControlRadius)) return E_FAIL;
  return attributes.Write(attr::ControlRadius, iValue == kModifierOn);
}

HRESULT QEXETPSControledRadius::GetControlRadius(int* oValue) {
  if (!oValue) return E_INVALIDARG;
  *oValue = kUnread;
  const QEXAttributes attributes = Attributes();
  bool on = false;
  if (!attributes.Holds(attr::ControlRadius) || FAILED(attributes.Read(attr::ControlRadius, on)))
    return E_FAIL;
  *oValue = on ? kModifierOn : kModifierOff;
  return S_OK;
}

// Whether a dimension offers the modifier: a radius (a second linear dimension, or a linear one of
// that sub-type) under a standard of the ASME family; never a dimension that shows another
// annotation's size.
extern "C" QEX_LIBRARY_API int QEXTPSConditionControledRadiusModifier(QEXBaseUnknown* iObject,
                                                                      const QEXIID& iAsked) {
  if (!iObject || QEX_var<QEXITPSDimVisu>(iObject)) return 0;
  const QEX_var<QEXITPSAdvDim> dimension(iObject);
  int kind = 0;
  if (!dimension || FAILED(dimension->GetDimensionType(&kind))) return 0;
  if (kind == kSecondLinearKind) return QEXTPSConditionIsASMEStandardApplied(iObject, iAsked);
  if (kind != kLinearKind) return 0;
  const QEX_var<QEXITPSLinearDimension> linear(iObject);
  int subType = 0;
  if (!linear || FAILED(linear->GetLinearDimSubType(&subType)) || subType != kRadiusSubType) return 0;
  return QEXTPSConditionIsASMEStandardApplied(iObject, iAsked);
}
