#pragma once

#include "runtime/QEXBaseUnknown.h"

// The model scale of a model: the range of sizes it is drawn for, which selects default values, steps
// and precisions. The codes are those callers index their tables with (code - 1).
enum class QEXCkeModelScale : int {
  Normal = 1,  // a new model's scale
  Large = 2,
  ExtraLarge = 3,
  Small = 4,
  ExtraSmall = 5,
};

// The model scale of the model an object belongs to: the container of a feature, or a container itself.
class QEXICkeScalesServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICkeScalesServices, "2B7E5C14-6A3D-4F81-9C2E-7D1A0B4E5F07");

  // ioScale := the code of the model's scale. E_FAIL, ioScale as it was, for a null object, a removed
  // one, or one that belongs to no container.
  virtual HRESULT GetScale(QEXBaseUnknown* iObject, int& ioScale) = 0;
  // E_INVALIDARG for a code that is no scale; E_FAIL as above.
  virtual HRESULT SetScale(QEXBaseUnknown* iObject, int iScale) = 0;
};
QEX_IID(QEXICkeScalesServices);
