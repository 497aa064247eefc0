#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// An annotation or constructed geometry as the proxy of its assembly-level twin (its MCX feature), or
// of another annotation it stands for. Out-objects carry a reference the caller releases.
class QEXIKEBMCXProxy : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBMCXProxy, "2F8A6C13-7B04-4E9D-A152-8C3E0D6B9F41");

  virtual HRESULT SetMCXFeature(QEXBaseUnknown* iMCXFeature) = 0;
  // Links the proxy to its twin or reference within a context; the third value is handed on to the
  // assembly services.
  virtual HRESULT SetRelatedObject(QEXBaseUnknown* iTarget, QEXBaseUnknown* iContext,
                                   QEXBaseUnknown* iServicesData) = 0;
  virtual bool IsProxy() = 0;
  // The twin and its context; with iLoad, the twin's document is loaded when it must be.
  virtual HRESULT GetRelatedMCX(QEXBaseUnknown** oMCXFeature, QEXBaseUnknown** oContext, bool iLoad) = 0;
  virtual HRESULT GetRelatedMCXLink(QEXBaseUnknown** oLink) = 0;
  // Whether the twin takes the proxy's changes.
  virtual bool IsUpdatable() = 0;
  // Resolves the twin and repairs a broken link.
  virtual HRESULT ResolveMCX(bool* oFlag, QEXBaseUnknown** oContext, int iKeepContextualLink) = 0;
  virtual HRESULT GetIconMask(QEXUnicodeString* oMask, int iMode) = 0;
  // Whether the related object is another annotation.
  virtual bool IsAnnotationReference() = 0;
  virtual bool IsLocked() = 0;
  virtual HRESULT RemoveLink(bool iBreak) = 0;
  virtual HRESULT Synchronize() = 0;
  // 0 not set, 1 the related object is no annotation, 2 it is an annotation.
  virtual HRESULT GetReferenceType(int* oType) = 0;
  virtual HRESULT CopyTTRSLinks(QEXBaseUnknown_var iSource, QEXBaseUnknown_var iContext, bool iRefresh) = 0;
  virtual bool IsInWkInGwStream() = 0;
  virtual HRESULT SetReferenceTPS(QEXBaseUnknown* iReference) = 0;
  // 0 none, 1 a reference in another document, 2 in the same document.
  virtual HRESULT GetResultWithLinkType(int* oType) = 0;
  // 0 no reference, 1 external, 2 internal.
  virtual int GetReferenceKind() = 0;
  virtual HRESULT GetReferenceTPS(QEXBaseUnknown** oReference, bool iLoad) = 0;
  virtual HRESULT RemoveReferenceTPS() = 0;
  virtual bool IsSameReferenceComponent() = 0;
};
QEX_IID(QEXIKEBMCXProxy);
using QEXIKEBMCXProxy_var = QEX_var<QEXIKEBMCXProxy>;
