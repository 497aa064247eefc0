#pragma once

#include "documents/QEXIKEBDocument.h"
#include "runtime/QEXExtension.h"

// A part document seen by the annotation model: the sets of its part, its part container, and whether its
// data are its own or came through a gateway. It keeps nothing between calls.
class QEXEKEBDocumentPart final : public QEXExtension<QEXIKEBDocument> {
 public:
  HRESULT GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                  QEXListValQEXUnicodeString* ioNames) override;
  HRESULT GetPartContainer(IUnknown** oContainer) override;
  bool IsNativeData() override;
};

// A product document, a process or a product object seen by the annotation model: the sets its product
// manager gives; it has no part container, and its data are always its own. It keeps nothing between
// calls.
class QEXEKEBDocumentProdProc final : public QEXExtension<QEXIKEBDocument> {
 public:
  HRESULT GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                  QEXListValQEXUnicodeString* ioNames) override;
  HRESULT GetPartContainer(IUnknown** oContainer) override;
  bool IsNativeData() override { return true; }
};
