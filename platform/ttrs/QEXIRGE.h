#pragma once

#include <memory>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXMathRGE.h"

// A reference geometric element: one face of a part that a TTRS stands on. It answers for the face of
// the part's current solid, which it finds again after every edit.
class QEXIRGE : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIRGE, "2399008B-E197-48D7-98CC-1F2D21CCCB9D");
  // The face it stands for, as the last update found it: S_OK with the face cell; E_FAIL and null when
  // the face is gone, the RGE is not built or is removed.
  virtual HRESULT GetGeometry(QEXBaseUnknown_var& oGeometry) = 0;
  // A new reference element of its face alone, for the caller: E_FAIL when it has none (a surface
  // that no motion keeps) or was never classified. The last classification stands while the face is gone.
  virtual HRESULT GetMathRGE(std::unique_ptr<QEXMathRGE>& oRGE) = 0;
};
QEX_IID(QEXIRGE);
