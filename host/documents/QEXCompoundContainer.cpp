/*
 * Finds a container by its name from a document's compound container, going through
 * QEXDocument::Of to reach the document.
 */
#include "QEXDocument.h"
#include "documents/QEXICompoundContainer.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// The containers of the document that the compound container stands for.
class QEXCompoundContainer final : public QEXExtension<QEXICompoundContainer> {
 public:
  QEXBaseUnknown* GetContainer(const QEXUnicodeString& iName) override {
    const QEXDocument* document = QEXDocument::Of(&Object());
    QEXFeatureContainer* container = document ? document->FindContainer(iName.ConvertToChar()) : nullptr;
    // Detach leaves the caller a reference of its own to release; the document keeps its own.
    return container ? QEXBaseUnknown_var(static_cast<QEXObject*>(container)).Detach() : nullptr;
  }
};
}  // namespace

QEX_TIE(QEXCompoundContainer, QEXICompoundContainer, kQEXCompoundContainerLateType);
