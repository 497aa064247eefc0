#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITPSList;

// The annotation model's view of a document: its annotation sets and its part container. The
// annotation library serves it on the document kinds; the host only declares it.
class QEXIKEBDocument : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDocument, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F12");

  // Appends the document's annotation sets to *ioSets, made when null, as its part's or its
  // product's set manager gives them (QEXITPSSetManager). E_FAIL for a null list pointer.
  virtual HRESULT GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                          QEXListValQEXUnicodeString* ioNames) = 0;
  // A part document's part container as QEXIContainer, with a reference for the caller; E_FAIL for
  // other documents.
  virtual HRESULT GetPartContainer(IUnknown** oContainer) = 0;
  // Whether the document holds data of this application rather than data it imported; a product
  // always does.
  virtual bool IsNativeData() = 0;
};
QEX_IID(QEXIKEBDocument);
using QEXIKEBDocument_var = QEX_var<QEXIKEBDocument>;
