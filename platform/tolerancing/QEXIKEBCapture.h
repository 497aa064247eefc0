#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXI3DCamera;
class QEXIKEBSet;
class QEXITPSCaptureList;
class QEXITPSList;
class QEXITPSView;
class QEXITPSViewList;
class QEXIUnknownList;
class QEXMathPlane;

// A capture: a saved presentation state of an annotation set (what it shows, its camera, its active
// view, its clipping and display modes). Every operation answers an HRESULT; an unbound capture fails
// every one (E_FAIL unless said otherwise). The order below is fixed, reserved places included.
//
// Captured content: each kind is held in a list of features of the capture's own document, a list of
// links into other documents and, for annotations and views, a legacy list of older linkable objects
// whose parallel index list marks each position captured (1) or not (0; never removed). List getters
// (ioList) make the list when the caller passes null and append after its items; their setters send
// each item to the one list it belongs to, write a list only when its content changes, and answer
// E_FAIL when an item could be placed nowhere (the others are written all the same) or when a list
// could not be written (it keeps what it held).
class QEXIKEBCapture : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBCapture, "4D6B8F02-1E35-4A7C-9B60-2C8E5F1A7D31");

  // The set that holds the capture: its father, else the first set that points to it. *oSet is
  // cleared first. E_FAIL for null or when no set is found.
  virtual HRESULT GetSet(QEXIKEBSet** oSet) = 0;
  // E_FAIL, *oCurrent untouched, when the flag cannot be read.
  virtual HRESULT IsCurrent(bool* oCurrent) = 0;
  // Writes the flag when the capture has it; true also tells the set's capture observers, even when
  // nothing was written. The set's other captures keep their flags. S_OK unless unbound.
  virtual HRESULT SetCurrent(bool iCurrent) = 0;
  // Captured annotations, views and nested captures, as their interfaces.
  virtual HRESULT GetCapturedTPSs(QEXITPSList** ioList) = 0;
  virtual HRESULT SetCapturedTPSs(QEXITPSList* iList) = 0;
  virtual HRESULT GetCapturedCaptures(QEXITPSCaptureList** ioList) = 0;
  virtual HRESULT SetCapturedCaptures(QEXITPSCaptureList* iList) = 0;
  virtual HRESULT GetCapturedViews(QEXITPSViewList** ioList) = 0;
  virtual HRESULT SetCapturedViews(QEXITPSViewList* iList) = 0;
  // The view that was active; *oView cleared first. E_FAIL when none is stored.
  virtual HRESULT GetActiveView(QEXITPSView** oView) = 0;
  // Stores the view (written only when it changes) and tells the set's capture observers. E_FAIL for
  // a null view, one that is no feature, or a capture without the attribute (then nobody is told).
  virtual HRESULT SetActiveView(QEXITPSView* iView) = 0;
  // Whether the active view belongs to the saved state.
  virtual HRESULT GetActiveViewSaved(bool* oSaved) = 0;
  // Also tells the set's capture observers; S_OK unless unbound.
  virtual HRESULT SetActiveViewSaved(bool iSaved) = 0;
  // Whether the view is shown with its clipping plane.
  virtual HRESULT GetClippingPlaneActive(bool* oActive) = 0;
  // Writes only a changed value; S_OK unless unbound.
  virtual HRESULT SetClippingPlaneActive(bool iActive) = 0;
  // The camera feature the capture links, else a new camera (named "UndefCam", the caller's) rebuilt
  // from the cached values while they are valid. *oCamera cleared first; E_FAIL when there is neither.
  virtual HRESULT GetCamera(QEXI3DCamera** oCamera) = 0;
  // The linked camera feature only.
  virtual HRESULT GetCameraObject(QEXI3DCamera** oCamera) = 0;
  // Links the camera when it is a feature (another camera leaves the link as it was), caches its
  // values and moves the capture's 3D-view text to where it stands; null clears the link and the
  // cache and takes the leaders off that text. Then refreshes the capture and tells the set's capture
  // observers. S_OK unless unbound.
  virtual HRESULT SetCamera(QEXI3DCamera* iCamera) = 0;
  // Whether the viewpoint belongs to the saved state.
  virtual HRESULT GetViewPointSaved(bool* oSaved) = 0;
  virtual HRESULT SetViewPointSaved(bool iSaved) = 0;
  // Captured constructed geometries; the setter answers E_INVALIDARG, writing nothing, for an item
  // that is no constructed geometry.
  virtual HRESULT GetCapturedCGs(QEXIUnknownList** ioList) = 0;
  virtual HRESULT SetCapturedCGs(QEXIUnknownList* iList) = 0;
  // Captured part instances and bodies (the getter resolves product links to their targets); the
  // setter answers E_INVALIDARG, writing nothing, for an item that is neither.
  virtual HRESULT GetCapturedPartInstAndBody(QEXIUnknownList** ioList) = 0;
  virtual HRESULT SetCapturedPartInstAndBody(QEXIUnknownList* iList) = 0;
  // The part instances and bodies of the set's part that the capture does not hold, in a new list;
  // on failure *ioList is released and null.
  virtual HRESULT ApplyPartInstAndBodyDisplay(QEXIUnknownList** ioList) = 0;
  // Whether the capture manages the hide/show state of bodies (a property): a stored 0 gives false, a
  // property never written leaves *oManage as the caller set it.
  virtual HRESULT GetManageHideShowBody(bool* oManage) = 0;
  virtual HRESULT SetManageHideShowBody(bool iManage) = 0;
  // Whether the capture is shown as a 3D view; false, S_OK, for a capture without its 3D-view data.
  // E_FAIL for null.
  virtual HRESULT Get3DView(bool* oState) = 0;
  // Writes the state and the capture's name into its 3D-view text, making the text when there is
  // none (whatever the state). E_FAIL when the text is not written.
  virtual HRESULT Set3DView(bool iState) = 0;
  // Stores the 3D view's frame: the plane's origin and first and second directions. E_FAIL for null.
  virtual HRESULT Set3DViewFrame(const QEXMathPlane* iPlane) = 0;
  // A new string that the caller frees. E_FAIL before any SetText.
  virtual HRESULT GetText(wchar_t** oText) = 0;
  // E_FAIL for null; S_OK otherwise, also when nothing could be written.
  virtual HRESULT SetText(const wchar_t* iText) = 0;
  // The constructed geometries, annotations, views and captures of the set, the 2D layout views of
  // its views and (when bodies are managed) its part's instances and bodies, less what the capture
  // holds.
  virtual HRESULT GetDisplayedObjects(QEXIUnknownList** ioList) = 0;
  // Everything captured, in one list: the geometries before the list's items, then the annotations,
  // views, nested captures, 2D layout views, part instances and bodies after them.
  virtual HRESULT GetCapturedObjects(QEXIUnknownList** ioList) = 0;
  // Caches the camera's values (marking them valid). S_OK for a null camera, doing nothing.
  virtual HRESULT SetCameraCache(QEXI3DCamera* iCamera) = 0;
  // The view mode type, as callers gave it. E_FAIL for null and before any SetViewModeType.
  virtual HRESULT GetViewModeType(int* oType) = 0;
  virtual HRESULT SetViewModeType(int iType) = 0;
  // Whether the capture manages the view mode (a property), as the hide/show flag.
  virtual HRESULT GetManageViewMode(bool* oManage) = 0;
  virtual HRESULT SetManageViewMode(bool iManage) = 0;
  // Not used: S_OK.
  virtual HRESULT Reserved56() = 0;
  // The stored list attributes by name, each read whole into *ioList from its position 0 (not
  // after the caller's items): *oSize the stored size, *oRead the items resolved. E_INVALIDARG for a
  // null argument. Their setters write the linkable objects of the list, emptying the stored list
  // for an empty one; S_FALSE for a null list, E_FAIL when the list could not be written.
  virtual HRESULT GetExtLinkCapturedCaptures(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetExtLinkCapturedCaptures(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetExtLinkCapturedTPSs(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetExtLinkCapturedTPSs(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetCapturedPartInstAndBodyList(QEXIUnknownList** ioList, unsigned* oSize,
                                                 unsigned* oRead) = 0;
  virtual HRESULT SetCapturedPartInstAndBodyList(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetCapturedZgTPSs(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetCapturedZgTPSs(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetCapturedZgViews(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetCapturedZgViews(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetExtLinkCapturedViews(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetExtLinkCapturedViews(QEXIUnknownList* iList) = 0;
  virtual HRESULT GetExtLinkCapturedCGs(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) = 0;
  virtual HRESULT SetExtLinkCapturedCGs(QEXIUnknownList* iList) = 0;
  // Captured 2D layout views, of the capture's document only. E_INVALIDARG for null.
  virtual HRESULT GetCaptured2DLViews(QEXIUnknownList** ioList) = 0;
  virtual HRESULT SetCaptured2DLViews(QEXIUnknownList* iList) = 0;
  // *oResult 1 when the capture was stamped at data level 8 (or 9) or later, else 0; E_INVALIDARG
  // for null.
  virtual HRESULT IsModelLevelAtLeast8(int* oResult) = 0;
  // True when the capture manages bodies and was stamped at level 7.
  virtual HRESULT IsHideShowBodyOnLevel7(bool* oResult) = 0;
  virtual HRESULT IsModelLevelAtLeast9(int* oResult) = 0;
  // Must not be called: reports it and answers E_NOTIMPL.
  virtual HRESULT SetManageFavoriteContext(QEXBaseUnknown* iUnused) = 0;
  // The document's data generation as the capture sees it: 1 to 5 by the document's level, kind and
  // whether its set stands for an assembly twin; 0 otherwise. Always S_OK (E_INVALIDARG for null).
  virtual HRESULT GetDocumentModelLevel(int* oLevel) = 0;
  // Not used: E_NOTIMPL.
  virtual HRESULT Reserved78() = 0;
  // Appends the assembly twins of the TTRS of the capture's set; E_FAIL when the list stays empty.
  virtual HRESULT GetMCXFeatures(QEXListValQEXBaseUnknown_var& oFeatures) = 0;
  // *oResult 1 when the capture's data pass the versioning check.
  virtual HRESULT IsVersioningCheckClear(int* oResult) = 0;
  // The camera to show the capture with, the caller's: its own camera, else one framing its saved
  // active view's area (looking against the view's normal). E_INVALIDARG for null.
  virtual HRESULT ComputeDisplayCamera(QEXI3DCamera** oCamera) = 0;
  // The captured objects at one level (from 1) of the chain of views that starts with the saved
  // active view; level 1 takes what no deeper level claims. Nested captures are never opened.
  // E_INVALIDARG for null; E_FAIL without a saved active view.
  virtual HRESULT GetAllCapturedRecursively(unsigned iLevel, QEXIUnknownList** ioList) = 0;
  // The bodies (not instances) of the set's part that the capture does not hold, when it manages
  // bodies. E_INVALIDARG for null.
  virtual HRESULT GetCapturedBodies(QEXIUnknownList** ioList) = 0;
};
QEX_IID(QEXIKEBCapture);
using QEXIKEBCapture_var = QEX_var<QEXIKEBCapture>;
