#pragma once

#include "documents/QEXIAppliContPersistency.h"
#include "documents/QEXInit.h"
#include "runtime/QEXExtension.h"
#include "visu/QEXI3DVisuProvider.h"
#include "visu/QEXINavigateProvider.h"

// The TTRS container of a document other than a part: how it initialises itself, what it shows under
// a product in the navigation tree and in the 3D scene, and its part in storing the document. None
// keeps anything between calls.

// Initialisation: the TTRS subscribers of its reference elements are activated and take the work mode
// of their product, old members are upgraded, the container's providers are registered with its
// document, and its data format is registered once.
class QEXEInitTTRSCont final : public QEXExtension<QEXInit> {
 public:
  void Init(bool iReserved) override;
  // The root container of the container's document, asked of that document; null without one.
  QEXBaseUnknown* GetRootContainer(const char* iInterfaceName) override;
};

// The annotation sets that a product's annotation extension lists, as children of the product.
class QEXENavigateProviderTTRSCont final : public QEXExtension<QEXINavigateProvider> {
 public:
  HRESULT GetChildren(QEXBaseUnknown* iRoot, QEXListPtrQEXBaseUnknown** ioChildren) override;
};

// The same sets, shown under the product in the 3D scene.
class QEXE3DVisuProviderTTRSCont final : public QEXExtension<QEXI3DVisuProvider> {
 public:
  HRESULT GetChildren(QEXBaseUnknown* iRoot, QEXListPtrQEXBaseUnknown** ioChildren) override;
};

// The container keeps nothing of its own to store: its features are stored with the document.
class QEXEAppliContPersistencyTTRSCont final : public QEXExtension<QEXIAppliContPersistency> {
 public:
  HRESULT PrepareForSave() override { return S_OK; }
};
