#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSSet;
class QEXITTRSList;

// A constructed geometry of an annotation set (point, line, plane, circle, cylinder, extended
// cylinder, curve, thread): what it stands on, what it represents and how it is doing. The annotation
// set knows its constructed geometries by this interface. Each operation but GetType answers as its
// namesake of QEXIKEBGeometry.
class QEXITPSGeometry : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSGeometry, "1B7D3F94-6A20-4C58-8E13-9D4F2A6C0B71");

  // A new list of the TTRS it is built on.
  virtual HRESULT GetTTRS(QEXITTRSList** oList) = 0;
  // A new list of the TTRS it represents.
  virtual HRESULT GetRepresentedTTRS(QEXITTRSList** oList) = 0;
  virtual HRESULT GetStatus(int* oStatus) = 0;
  // The older type code of its GeomType; E_FAIL, *oType untouched, when the GeomType cannot be read.
  virtual HRESULT GetType(int* oType) = 0;
  virtual HRESULT GetSet(QEXITPSSet** oSet) = 0;
  virtual HRESULT SetRepresentedTTRS(QEXITTRSList* iList) = 0;
};
QEX_IID(QEXITPSGeometry);
using QEXITPSGeometry_var = QEX_var<QEXITPSGeometry>;
