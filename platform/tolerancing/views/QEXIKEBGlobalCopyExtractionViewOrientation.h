#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A mark that the global copy of annotations leaves on an extraction view whose orientation it
// changed, so that the view's next build places its source views anew along the profile.
class QEXIKEBGlobalCopyExtractionViewOrientation : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBGlobalCopyExtractionViewOrientation, "DEDCFEAF-7577-4790-90BC-A6D61F81C3C7");

  // Non-zero while marked.
  virtual int GetOriented() = 0;
  virtual HRESULT SetOriented(int iOriented) = 0;
};
QEX_IID(QEXIKEBGlobalCopyExtractionViewOrientation);
using QEXIKEBGlobalCopyExtractionViewOrientation_var = QEX_var<QEXIKEBGlobalCopyExtractionViewOrientation>;
