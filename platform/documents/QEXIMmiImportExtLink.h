#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An import link of a part (see QEXIMmiExternalLinkFactory).
class QEXIMmiImportExtLink : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIMmiImportExtLink, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F0C");

  static constexpr int kInContext = 0;

  // The target in its context, new, for the caller: an object whose QEXIPathAccess gives the target's
  // path from the product's root (the path the link was made from, its face as the part's current
  // solid has it; the wall of a threaded hole comes below the hole, which answers QEXIPrtThreadable, so
  // that the thread is found on the path). E_INVALIDARG for a null output or another mode than
  // kInContext; E_FAIL when the
  // target is gone (its face removed by an edit, its instance or a document closed).
  virtual HRESULT GetTarget(QEXBaseUnknown** oTarget, int iMode) = 0;
};
QEX_IID(QEXIMmiImportExtLink);
using QEXIMmiImportExtLink_var = QEX_var<QEXIMmiImportExtLink>;
