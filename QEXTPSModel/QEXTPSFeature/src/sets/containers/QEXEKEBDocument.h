#pragma once

#include "documents/QEXIKEBDocument.h"
#include "runtime/QEXExtension.h"

// A part document seen by the annotation model: the sets of its part, and its part container. It keeps
// nothing between calls.
class QEXEKEBDocumentPart final : public QEXExtension<QEXIKEBDocument> {
 public:
  HRESULT GetSets(QEXITPSList** ioSets, int iMode, bool iFlag, QEXRawCollPV* ioObjects,
                  QEXListValQEXUnicodeString* ioNames) override;
  HRESULT GetPartContainer(IUnknown** oContainer) override;
  bool IsNativeData() override;
};
