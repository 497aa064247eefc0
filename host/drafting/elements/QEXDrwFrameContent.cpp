#include "drafting/QEXIAnnFrameContentManager.h"
#include "drafting/elements/QEXDrwElement.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// The object whose content a drafting element shows in its frame, held in memory until it is replaced
// or the document closes.
class QEXDrwFrameContent final : public QEXExtension<QEXIAnnFrameContentManager> {
 public:
  void ReleaseCaches() override { _content = QEXBaseUnknown_var(); }

  HRESULT SetFrameContent(QEXBaseUnknown* iContent) override {
    if (Target().IsRemoved()) return E_FAIL;
    if (QEXComCmp(iContent, &Object())) return E_INVALIDARG;
    _content = iContent;
    return S_OK;
  }
  HRESULT GetFrameContent(QEXBaseUnknown** oContent) override {
    if (!oContent) return E_INVALIDARG;
    *oContent = nullptr;
    if (Target().IsRemoved()) return E_FAIL;
    if (_content.IsNull()) return S_FALSE;
    *oContent = QEXBaseUnknown_var(_content).Detach();
    return S_OK;
  }

 private:
  QEXBaseUnknown_var _content;
};
}  // namespace

QEX_TIE(QEXDrwFrameContent, QEXIAnnFrameContentManager, kQEXDrwElementLateType);
