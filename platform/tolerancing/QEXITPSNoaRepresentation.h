#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIDftDitto;

// How a note with object attributes is shown: as its text (1) or as a ditto of a 2D detail (2).
class QEXITPSNoaRepresentation : public IUnknown {
  QEX_INTERFACE(QEXITPSNoaRepresentation, "6F2B8D14-5A3E-4C71-9B06-3E8D1A7C5F25");

  virtual HRESULT GetRepresentationType(int* oType) = 0;
  // The ditto the note shows, with a reference for the caller.
  virtual HRESULT GetDitto(QEXIDftDitto** oDitto) = 0;
  virtual HRESULT GetEnhancedMode(bool* oMode) = 0;
};
QEX_IID(QEXITPSNoaRepresentation);
