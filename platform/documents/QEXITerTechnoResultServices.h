#pragma once

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXList.h"

// Finds the technological results that a selection designates.
class QEXITerTechnoResultServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITerTechnoResultServices, "3A0F7C21-64B8-4E19-9D2A-51C7E8B04A34");
  // Appends the results of the path's elements, from the top: an element that is a result itself (a
  // hole, a thread), and for a face or a selection of faces, the hole that made it and, for a threaded
  // wall, the hole's thread after it. Each once. E_INVALIDARG for a null path.
  virtual HRESULT GetResults(QEXPathElement* iPath, QEXListValQEXBaseUnknown_var& ioResults) = 0;
};
QEX_IID(QEXITerTechnoResultServices);

// The services, with a reference for the caller; E_INVALIDARG for a null output.
QEX_HOST_API HRESULT QEXCreateQEXITerTechnoResultServices(QEXITerTechnoResultServices** oServices);
