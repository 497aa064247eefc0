#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIUnknownList;

// The objects that stand in relation to a constructed geometry: the annotations on it and the
// features it is built from (answered by the annotation framework's base component
// QEXKEBBaseComponentNumber::TTRSServices beside its TTRS services).
class QEXKEBGeometryRelations : public QEXBaseUnknown {
  QEX_INTERFACE(QEXKEBGeometryRelations, "24E10AE1-0C9E-40E1-8539-B63EF56007CF");

  // *oObjects a new list of them, the caller's (empty for a geometry related to nothing).
  // E_INVALIDARG for a null geometry or output.
  virtual HRESULT GetRelatedObjects(QEXBaseUnknown* iGeometry, QEXIUnknownList** oObjects) = 0;
};
QEX_IID(QEXKEBGeometryRelations);
using QEXKEBGeometryRelations_var = QEX_var<QEXKEBGeometryRelations>;
