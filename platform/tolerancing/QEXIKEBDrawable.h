#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIDftAnnotation;
class QEXIDftView;
class QEXITPSView;
class QEXMathPlane;

// The road from an annotation (or a capture) to its drafting representation: the drafting annotation
// that draws it, the drafting view that holds that, the annotation view behind the drafting view, and
// the height Z of the annotation's plane along the normal of the view's plane, in millimetres.
// Dimensions keep their Z as the plane's Z ("ZAnnotation") plus their own offset ("DeltaZ").
class QEXIKEBDrawable : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDrawable, "5C1A7E94-2B6D-4F08-9A3E-71D0C4B8E2F5");

  // 1: the annotation's Z. On annotations and captures it moves the drafting annotation too and writes
  // the plane's Z; on a dimension it writes only the offset from the plane's Z, and only a Z that the
  // type of its view allows (E_FAIL, nothing written, otherwise).
  virtual HRESULT SetZ(double iZ) = 0;
  // 2: the offset of a dimension from the plane's Z. E_FAIL when the feature declares none.
  virtual HRESULT SetDeltaZ(double iDeltaZ) = 0;
  // 3: the plane's Z, given to the drafting annotation as its height too.
  virtual HRESULT SetZAnnotation(double iZ) = 0;
  // 4: the annotation's Z: the plane's, plus the offset on a dimension. E_FAIL, the output untouched,
  // for a null output or a value not set.
  virtual HRESULT GetZ(double* oZ) = 0;
  // 5, 6: the offset and the plane's Z as stored; as GetZ.
  virtual HRESULT GetDeltaZ(double* oDeltaZ) = 0;
  virtual HRESULT GetZAnnotation(double* oZ) = 0;
  // 7: binds the drafting annotation that draws the feature. E_UNEXPECTED, with a failed assertion
  // reported, for null, an object that is no feature, or a feature that cannot hold the link.
  virtual HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) = 0;
  // 8: the drafting annotation, with a reference for the caller. E_FAIL for a null output or when the
  // feature has none (or it was removed).
  virtual HRESULT GetAnnotation(QEXIDftAnnotation** oAnnotation) = 0;
  // 9: the annotation view whose drafting view holds the drafting annotation, with a reference. E_FAIL
  // when there is none, or more than one.
  virtual HRESULT GetView(QEXITPSView** oView) = 0;
  // 10: the drafting view of the drafting annotation, with a reference. E_FAIL when there is none.
  virtual HRESULT GetDftView(QEXIDftView** oView) = 0;
  // 11: the plane of the drafting view moved along its normal by the annotation's Z: a new plane that
  // the caller deletes. E_FAIL for a null output or without a drafting view on a sketch.
  virtual HRESULT GetPlane(QEXMathPlane** oPlane) = 0;
};
QEX_IID(QEXIKEBDrawable);
using QEXIKEBDrawable_var = QEX_var<QEXIKEBDrawable>;
