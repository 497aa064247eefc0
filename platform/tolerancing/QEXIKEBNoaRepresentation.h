#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXI2DDitto;

// What a note with object attributes shows: its texts (representation type 1) or a ditto of a 2D
// detail (2), and whether it is in enhanced mode. Every operation answers an HRESULT.
class QEXIKEBNoaRepresentation : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBNoaRepresentation, "8E2B4F61-3C07-4A95-B1D8-6F0A2C9E5B15");

  virtual HRESULT SetRepresentationType(int iType) = 0;
  virtual HRESULT GetRepresentationType(int* oType) = 0;
  // The ditto it shows; E_FAIL for null (representation type 1 takes the ditto away).
  virtual HRESULT SetDitto(QEXBaseUnknown* iDitto) = 0;
  // With a reference for the caller.
  virtual HRESULT GetDitto(QEXI2DDitto** oDitto) = 0;
  virtual HRESULT SetEnhancedMode(bool iMode) = 0;
  virtual HRESULT GetEnhancedMode(bool* oMode) = 0;
};
QEX_IID(QEXIKEBNoaRepresentation);
using QEXIKEBNoaRepresentation_var = QEX_var<QEXIKEBNoaRepresentation>;
