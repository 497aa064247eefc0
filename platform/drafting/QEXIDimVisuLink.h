#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// The link between a dimension that shows the size of an annotation and that annotation, answered on
// both sides: on the annotations that can be shown by dimensions, and on dimensions. A plain
// interface: it derives from the interface-query base alone.
class QEXIDimVisuLink : public IUnknown {
  QEX_INTERFACE(QEXIDimVisuLink, "A8BD2D95-3660-11D6-8680-0010A4899D8F");

  // Whether the link is made, and how many objects are on its other side: for an annotation, the
  // dimensions that it lists as showing it (in oDimensions, oAnnotations 0); for a dimension, the
  // annotations that list it so (in oAnnotations, oDimensions 0). S_OK; E_FAIL for a removed object.
  virtual HRESULT GetLinkState(bool& oLinked, int& oAnnotations, int& oDimensions) = 0;
};
QEX_IID(QEXIDimVisuLink);
using QEXIDimVisuLink_var = QEX_var<QEXIDimVisuLink>;
