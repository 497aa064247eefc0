#pragma once

#include "math/QEXMathPlane.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXISketch;
class QEXITPSExtractionView;
class QEXITPSView;
class QEXITPSViewList;
class QEXPathElement;

// The planes of extraction views (the annotation model's component
// QEXTPSComponentNumber::ExtractionViews): an extraction view cuts its source views along the
// segments of a profile sketch, one view a segment, on one side of the profile (types 0 and 1) or on
// both (types 2 and 3, which need 2n - 1 planes for n views). Planes and points are in millimetres.
// Stateless.
class QEXTPSComponent45 : public QEXBaseUnknown {
  QEX_INTERFACE(QEXTPSComponent45, "A7800486-2C47-4299-99D8-1A595A394299");

  // The planes of the extraction view's profile, one entry a segment, appended to ioPlanes (may be
  // null). iCheckSide true compares the profile's side with the one stored: *oSideChanged := whether
  // it turned over. With a source view (may be null) and ioPlane (may be null), *ioPlane := the plane
  // of that view's segment. E_INVALIDARG for a null extraction view or flag; E_FAIL when the
  // extraction view has no usable profile or the view is none of its sources.
  virtual HRESULT ComputeExtractionPlanes(QEXITPSExtractionView* iExtractionView, bool iCheckSide,
                                          bool* oSideChanged, QEXListValQEXBaseUnknown_var* ioPlanes,
                                          QEXITPSView* iView, QEXMathPlane* ioPlane) = 0;
  // Makes the source views of an extraction view anew along its profile, in the set of iView (the
  // extraction view as a view), below the current object and editor path (both may be null): *oViews
  // a new list of them, the caller's. iInverted takes the other side; iPlanes are those
  // ComputeExtractionPlanes gave. E_INVALIDARG for a null view, sketch or output.
  virtual HRESULT RebuildExtractionViews(QEXITPSView* iView, QEXISketch* iProfile,
                                         QEXBaseUnknown* iCurrentObject, int iType, QEXPathElement* iPath,
                                         QEXITPSViewList** oViews, bool iInverted,
                                         QEXListValQEXBaseUnknown_var* iPlanes) = 0;
  // The profile's views as stored data expect them: the objects it stands on appended to ioObjects,
  // its vertices to oPoints (in order along the profile, from 1) and the planes of the views to
  // oPlanes (from 1). iReserved is 0. E_INVALIDARG for a null profile or extraction view; E_FAIL for
  // a profile without segments.
  virtual HRESULT ComputeProfileViews(QEXISketch* iProfile, QEXITPSExtractionView* iExtractionView,
                                      QEXListValQEXBaseUnknown_var& ioObjects, QEXList<QEXMathPoint>& oPoints,
                                      int iReserved, QEXList<QEXMathPlane>& oPlanes) = 0;
};
QEX_IID(QEXTPSComponent45);
using QEXTPSComponent45_var = QEX_var<QEXTPSComponent45>;
