#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Whether an annotation set is shown in the editor. Its display mode decides, for the set's life, where
// the state lives: mode 1 (the default) in the set's display and its property "EditorGraphVisu", read
// and written live; mode 0 (set from the start when the editor's settings ask for the browser's
// workbench) in a cache kept in memory. Every operation answers an HRESULT.
class QEXIKEBSetVisu : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBSetVisu, "15996752-800A-4B9A-8EA1-1E0A1B23D54A");

  // The set's display state: live in mode 1, as last applied in mode 0. *oShown false first;
  // E_UNEXPECTED, after a report, for null or a set without a display.
  virtual HRESULT IsShown(bool* oShown) = 0;
  // Shows or hides the set's display (live in mode 1, through the cache in mode 0). E_UNEXPECTED,
  // after a report, for a set without a display.
  virtual HRESULT SetShown(bool iShown) = 0;
  // E_FAIL for null.
  virtual HRESULT GetVisuMode(int* oMode) = 0;
  virtual HRESULT SetVisuMode(int iMode) = 0;
  // Mode 0: the cached state. Mode 1: the property "EditorGraphVisu", true while it was never written;
  // E_FAIL for a set without properties. *oShown false first; E_FAIL for null.
  virtual HRESULT GetGraphVisu(bool* oShown) = 0;
  // Mode 0 changes the cache only; mode 1 also writes the property (E_FAIL for a set without
  // properties).
  virtual HRESULT SetGraphVisu(bool iShown) = 0;
};
QEX_IID(QEXIKEBSetVisu);
using QEXIKEBSetVisu_var = QEX_var<QEXIKEBSetVisu>;
