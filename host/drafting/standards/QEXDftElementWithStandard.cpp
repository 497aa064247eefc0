/*
 * Gives drafting containers, views and elements the name of the standard they follow. One class
 * serves the three types, since each leads through its document to the same drafting container,
 * and nothing is stored per object. The name is a new copy that the caller frees, as GetStdPattern
 * does.
 */
#include "drafting/QEXIDftElementWithStandard.h"
#include "drafting/elements/QEXDrwElement.h"
#include "drafting/standards/QEXDraftingStandards.h"
#include "drafting/views/QEXDrwView.h"
#include "runtime/QEXDictionary.h"

namespace {
// The standard of a drafting container, a view or an element: the one current in the container.
class QEXDftContainedElementStandard final : public QEXExtension<QEXIDftElementWithStandard> {
 public:
  HRESULT GetStandardName(wchar_t** oName) override {
    if (!oName) return E_INVALIDARG;
    *oName = nullptr;
    if (Target().IsRemoved()) return E_FAIL;
    QEXFeatureContainer* container = QEXDraftingContainerOf(&Target());
    // No drafting container and no current standard both end in E_FAIL, with the output null.
    const QEXCompiledStandard* standard = container ? QEXCurrentStandard(*container) : nullptr;
    if (!standard) return E_FAIL;
    *oName = QEXUnicodeString(standard->Name).NewWideCopy();
    return S_OK;
  }
};
}  // namespace

constexpr std::string_view kDrawnTypes[] = {kQEXDraftingContainerKind, kQEXDrwViewLateType,
                                            kQEXDrwElementLateType};
QEX_TIE(QEXDftContainedElementStandard, QEXIDftElementWithStandard, kDrawnTypes);
