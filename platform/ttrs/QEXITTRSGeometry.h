#pragma once

#include "geometry/QEXBody.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The TTRS geometry of a feature that a TTRS can stand on as a whole (a constructed geometry, an axis
// system, a product, a shape feature): a body of the geometric modeler that stands for it, in
// millimetres, with its cells and their geometry.
class QEXITTRSGeometry : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSGeometry, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E36");

  // Appends the cells of the body that stand for the feature (those of its highest dimension) to
  // *ioList, each as a QEXCell handle; a null *ioList gets a new list, which the caller deletes. E_FAIL
  // when there is no body or it has no such cell: a list made by the call is deleted again and *ioList
  // stays null. E_INVALIDARG for a null address.
  virtual HRESULT GetTopology(QEXListValQEXBaseUnknown_var** ioList) = 0;
  // The same with the geometry of those cells, each as a QEXGeometry handle.
  virtual HRESULT GetGeometry(QEXListValQEXBaseUnknown_var** ioList) = 0;
  // The body, with a reference for the caller, computed first when there is none yet. E_FAIL when none
  // can be computed; E_INVALIDARG for a null output.
  virtual HRESULT GetBody(QEXBody** oBody) = 0;
};
QEX_IID(QEXITTRSGeometry);
using QEXITTRSGeometry_var = QEX_var<QEXITTRSGeometry>;
