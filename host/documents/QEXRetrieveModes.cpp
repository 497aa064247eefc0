/*
 * Reports the retrieve mode of a part document, through an extension tied to a late type.
 */
#include "QEXDocument.h"
#include "documents/QEXIPsiRepRefRetrieveMode.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// The retrieve modes of the session's representations: part documents, as their application loaded them.
class QEXRetrieveModes final : public QEXExtension<QEXIPsiRepRefRetrieveMode> {
 public:
  HRESULT GetRetrieveMode(QEXBaseUnknown* iRepresentation, int& oMode) override {
    // Set before any test, so that a caller still reads a defined value after E_FAIL.
    oMode = static_cast<int>(QEXPsiRepRefRetrieveMode::Unknown);
    QEXDocument* document = QEXDocument::Of(iRepresentation);
    // An object that only leads to a document is not a representation.
    const bool itself = document && QEXComCmp(static_cast<QEXObject*>(document), iRepresentation);
    if (!itself || document->GetKind() != QEXDocument::Kind::Part) return E_FAIL;
    oMode = document->GetRetrieveMode();
    return S_OK;
  }
};
}  // namespace

QEX_TIE(QEXRetrieveModes, QEXIPsiRepRefRetrieveMode, "QEXPsiRepRefRetrieveMode");
