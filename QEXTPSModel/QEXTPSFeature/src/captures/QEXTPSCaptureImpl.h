#pragma once

#include <vector>

#include "features/QEXOsmEarlyEmulator.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXITPSCapture.h"
#include "tolerancing/QEXITPSPrivateAccess.h"

class QEXISpecAttrAccess;
class QEXISpecAttrKey;

// A capture over its feature's attributes and blocs: what it captures, whether it is its set's current
// capture, its camera, active view and 3D view, its display flags and text. It keeps nothing: every
// call reads the feature. One body answers an operation of both capture interfaces.
//
// The operations are declared in the order of the capture interface; each group says where it is
// defined: QEXTPSCaptureContent.cpp (captured content, current flag, set), QEXTPSCaptureFlags.cpp
// (display flags, text, view mode), QEXTPSCaptureCamera.cpp (active view, camera, 3D view) and
// QEXTPSCaptureLists.cpp (derived lists, bodies, data levels).
class QEXTPSCaptureImpl final
    : public QEXFeatureExtension<QEXIKEBCapture, QEXITPSCapture, QEXITPSPrivateAccess> {
 public:
  // QEXTPSCaptureContent.cpp
  HRESULT GetSet(QEXIKEBSet** oSet) override;
  HRESULT GetSet(QEXITPSSet** oSet) override;
  HRESULT IsCurrent(bool* oCurrent) override;
  HRESULT SetCurrent(bool iCurrent) override;
  HRESULT GetCapturedTPSs(QEXITPSList** ioList) override;
  HRESULT SetCapturedTPSs(QEXITPSList* iList) override;
  HRESULT GetCapturedCaptures(QEXITPSCaptureList** ioList) override;
  HRESULT SetCapturedCaptures(QEXITPSCaptureList* iList) override;
  HRESULT GetCapturedViews(QEXITPSViewList** ioList) override;
  HRESULT SetCapturedViews(QEXITPSViewList* iList) override;

  // QEXTPSCaptureCamera.cpp
  HRESULT GetActiveView(QEXITPSView** oView) override;
  HRESULT SetActiveView(QEXITPSView* iView) override;
  HRESULT GetActiveViewSaved(bool* oSaved) override;
  HRESULT SetActiveViewSaved(bool iSaved) override;

  // QEXTPSCaptureFlags.cpp
  HRESULT GetClippingPlaneActive(bool* oActive) override;
  HRESULT SetClippingPlaneActive(bool iActive) override;

  // QEXTPSCaptureCamera.cpp
  HRESULT GetCamera(QEXI3DCamera** oCamera) override;
  HRESULT GetCameraObject(QEXI3DCamera** oCamera) override;
  HRESULT SetCamera(QEXI3DCamera* iCamera) override;
  HRESULT GetViewPointSaved(bool* oSaved) override;
  HRESULT SetViewPointSaved(bool iSaved) override;

  // QEXTPSCaptureContent.cpp
  HRESULT GetCapturedCGs(QEXIUnknownList** ioList) override;
  HRESULT SetCapturedCGs(QEXIUnknownList* iList) override;
  HRESULT GetCapturedPartInstAndBody(QEXIUnknownList** ioList) override;
  HRESULT SetCapturedPartInstAndBody(QEXIUnknownList* iList) override;

  // QEXTPSCaptureLists.cpp
  HRESULT ApplyPartInstAndBodyDisplay(QEXIUnknownList** ioList) override;

  // QEXTPSCaptureFlags.cpp
  HRESULT GetManageHideShowBody(bool* oManage) override;
  HRESULT SetManageHideShowBody(bool iManage) override;

  // QEXTPSCaptureCamera.cpp
  HRESULT Get3DView(bool* oState) override;
  HRESULT Set3DView(bool iState) override;
  HRESULT Set3DViewFrame(const QEXMathPlane* iPlane) override;

  // QEXTPSCaptureFlags.cpp
  HRESULT GetText(wchar_t** oText) override;
  HRESULT SetText(const wchar_t* iText) override;

  // QEXTPSCaptureLists.cpp
  HRESULT GetDisplayedObjects(QEXIUnknownList** ioList) override;
  HRESULT GetCapturedObjects(QEXIUnknownList** ioList) override;

  // QEXTPSCaptureCamera.cpp
  HRESULT SetCameraCache(QEXI3DCamera* iCamera) override;

  // QEXTPSCaptureFlags.cpp
  HRESULT GetViewModeType(int* oType) override;
  HRESULT SetViewModeType(int iType) override;
  HRESULT GetManageViewMode(bool* oManage) override;
  HRESULT SetManageViewMode(bool iManage) override;

  // QEXTPSCaptureContent.cpp
  HRESULT Reserved56() override;
  HRESULT GetExtLinkCapturedCaptures(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) override;
  HRESULT SetExtLinkCapturedCaptures(QEXIUnknownList* iList) override;
  HRESULT GetExtLinkCapturedTPSs(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) override;
  HRESULT SetExtLinkCapturedTPSs(QEXIUnknownList* iList) override;
  HRESULT GetCapturedPartInstAndBodyList(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) override;
  HRESULT SetCapturedPartInstAndBodyList(QEXIUnknownList* iList) override;
  HRESULT GetCapturedZgTPSs(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) override;
  HRESULT SetCapturedZgTPSs(QEXIUnknownList* iList) override;
  HRESULT GetCapturedZgViews(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) override;
  HRESULT SetCapturedZgViews(QEXIUnknownList* iList) override;
  HRESULT GetExtLinkCapturedViews(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) override;
  HRESULT SetExtLinkCapturedViews(QEXIUnknownList* iList) override;
  HRESULT GetExtLinkCapturedCGs(QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead) override;
  HRESULT SetExtLinkCapturedCGs(QEXIUnknownList* iList) override;
  HRESULT GetCaptured2DLViews(QEXIUnknownList** ioList) override;
  HRESULT SetCaptured2DLViews(QEXIUnknownList* iList) override;

  // QEXTPSCaptureLists.cpp
  HRESULT IsModelLevelAtLeast8(int* oResult) override;
  HRESULT IsHideShowBodyOnLevel7(bool* oResult) override;
  HRESULT IsModelLevelAtLeast9(int* oResult) override;

  // QEXTPSCaptureFlags.cpp
  HRESULT SetManageFavoriteContext(QEXBaseUnknown* iUnused) override;

  // QEXTPSCaptureLists.cpp
  HRESULT GetDocumentModelLevel(int* oLevel) override;

  // QEXTPSCaptureContent.cpp
  HRESULT Reserved78() override;

  // QEXTPSCaptureLists.cpp
  HRESULT GetMCXFeatures(QEXListValQEXBaseUnknown_var& oFeatures) override;
  HRESULT IsVersioningCheckClear(int* oResult) override;

  // QEXTPSCaptureCamera.cpp
  HRESULT ComputeDisplayCamera(QEXI3DCamera** oCamera) override;

  // QEXTPSCaptureLists.cpp
  HRESULT GetAllCapturedRecursively(unsigned iLevel, QEXIUnknownList** ioList) override;
  HRESULT GetCapturedBodies(QEXIUnknownList** ioList) override;

  // QEXTPSCaptureContent.cpp: what a capture is, for those that ask an annotation.
  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;

 private:
  // The sorting of a setter's items into the lists they belong to (QEXTPSCaptureContent.cpp).
  friend class QEXTPSCaptureContentWriter;

  // QEXTPSCaptureContent.cpp: the writers the setters share; each writes only a changed list.
  // Replaces a list of features of the capture's document.
  static HRESULT WriteFeatureList(QEXISpecAttrAccess& iAccess, const QEXISpecAttrKey& iKey,
                                  const QEXListValQEXBaseUnknown_var& iFeatures);
  // Replaces a list of links into other documents by the designations of the objects given. S_OK,
  // writing nothing, when the capture does not hold the list; E_INVALIDARG without objects. When the
  // new list cannot be built whole or written, the stored one is kept and E_FAIL answered; with
  // iClearWhenEmpty, an empty list given empties the stored one item by item instead.
  HRESULT WriteExternalLinkList(const char* iName, const QEXListValQEXBaseUnknown_var* iObjects,
                                bool iClearWhenEmpty);
  // Replaces a list of integers.
  static HRESULT WriteIndexList(QEXISpecAttrAccess& iAccess, const QEXISpecAttrKey& iKey,
                                const std::vector<int>& iIndices);
  // The bodies of the list-attribute getters and setters, on the attribute named.
  HRESULT GetListAttribute(const char* iName, QEXIUnknownList** ioList, unsigned* oSize, unsigned* oRead);
  HRESULT SetListAttribute(const char* iName, QEXIUnknownList* iList);

  // QEXTPSCaptureFlags.cpp: the bodies of the two managed-state properties.
  HRESULT GetManagedProperty(const char* iName, bool* oManage);
  HRESULT SetManagedProperty(const char* iName, bool iManage);
};

// The hooks of the capture type: a capture taken out of its set is announced to the set's capture
// observers and, unless its document is closing, to those of its death and to the display.
class QEXTPSCaptureEarlyEmulator final : public QEXOsmEarlyEmulator {
 public:
  bool OnRemove(QEXISpecObject* iFeature, bool iClosing) override;
};
