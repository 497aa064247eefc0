#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXTPSLists.h"

class QEXITTRSList;
class QEXITPSGeometryList;
class QEXITPSView;
class QEXITPSViewList;
class QEXITPSCaptureList;

// An annotation set: the root of the annotations of a part or product document, holding in order its
// annotations and constructed geometries, its views with the active one, and its captures. The list
// operations fail with E_FAIL for a null out-argument, create the list when the caller passes a null
// one, and add after what the caller's list already holds, one reference an item.
class QEXITPSSet : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSSet, "F4A2D38F-3DDC-11D3-A929-006094B99C4B");

  // 1: this object is a set.
  virtual HRESULT IsSet() = 0;
  // Makes the list the set's annotations, in its order (an item that is no feature leaves its
  // position empty and makes the result E_FAIL).
  virtual HRESULT SetTPSs(QEXITPSList* iList) = 0;
  virtual HRESULT GetTPSs(QEXITPSList** ioList) = 0;
  virtual HRESULT GetCGs(QEXITPSGeometryList** ioList) = 0;
  // The TTRS of the set's annotations, each once.
  virtual HRESULT GetTTRSs(QEXITTRSList** ioList) = 0;
  // The drafting standard of the set's document: its name and its file name, newly allocated; the
  // caller frees them with free.
  virtual HRESULT GetStandardName(wchar_t** oName) = 0;
  virtual HRESULT GetStandardFileName(wchar_t** oName) = 0;
  // 0 or 1; always 0 on a set that does not follow the ISO 1101/14405 standards.
  virtual HRESULT GetSpecificationType(int* oType) = 0;
  // E_INVALIDARG unless 0 or 1; S_FALSE when the set holds that value already.
  virtual HRESULT SetSpecificationType(int iType) = 0;
  virtual HRESULT GetViews(QEXITPSViewList** ioList) = 0;
  virtual HRESULT GetActiveView(QEXITPSView** oView) = 0;
  virtual HRESULT SetActiveView(QEXITPSView* iView) = 0;
  virtual HRESULT GetCaptures(QEXITPSCaptureList** ioList) = 0;
  // The part of the set's document, with a reference for the caller.
  virtual HRESULT GetPart(IUnknown** oPart) = 0;
  // Copies of the set's annotations into another part, through the global copy services; the
  // arguments after the target are theirs, passed on in the order the services take them.
  virtual HRESULT CopyTPSsToPart(QEXBaseUnknown* iTargetPart, QEXBaseUnknown* iSources,
                                 QEXBaseUnknown* iAssociations, int iOptions, QEXBaseUnknown* iTargetSet,
                                 bool iArrangeViews, bool iKeepLinks) = 0;
  virtual HRESULT CopyTPSsToPart2(QEXBaseUnknown* iTargetPart, QEXBaseUnknown* iSources, int iOptions,
                                  QEXBaseUnknown* iTargetSet, bool iArrangeViews, bool iKeepLinks) = 0;
  virtual HRESULT CopyTPSsToPartByFaceTag(QEXBaseUnknown* iTargetPart, QEXBaseUnknown* iSources,
                                          QEXBaseUnknown* iTargetSet, int iOptions, QEXBaseUnknown* iContext,
                                          bool iArrangeViews, bool iKeepLinks) = 0;
  // Deletes the set's invalid annotations through the repair component, in the given mode.
  virtual HRESULT RepairDeleteInvalidFeatures(int iMode) = 0;
};
QEX_IID(QEXITPSSet);
using QEXITPSSet_var = QEX_var<QEXITPSSet>;
