#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "documents/QEXFrmEditor.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXITPSRedraw.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// The annotation framework's services that the host gives beside the library's container services:
// an object shown anew, TTRS described by the faces they stand on, and the object the user works in.
class QEXKEBServices final : public QEXObjectWith<QEXKEBComponent23> {
 public:
  QEXKEBServices() : QEXObjectWith(QEXLateType::Declare("QEXKEBServices")) {}

  HRESULT UpdateVisu(QEXBaseUnknown* iObject) override {
    if (!iObject) return E_INVALIDARG;
    if (const QEXITPSRedraw_var redraw(iObject); redraw) QEX_TRY(redraw->Redraw());
    const QEXITPSVisuUpdate_var visualisation(iObject);
    return visualisation ? visualisation->UpdateVisu(1) : S_OK;
  }

  HRESULT DescribeTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oDescription) override {
    return QEXDescribeTTRS(iTTRS, oDescription);
  }

  HRESULT GetCurrentObject(QEXBaseUnknown** oObject, int) override {
    if (!oObject) return E_INVALIDARG;
    *oObject = nullptr;
    QEXFrmEditor* editor = QEXFrmEditor::GetCurrentEditor();
    if (!editor) return E_FAIL;
    const auto path = QEX_var<QEXPathElement>::Adopt(editor->GetUIActiveObject());
    if (!path || path->GetSize() == 0) return E_FAIL;
    *oObject = QEXBaseUnknown_var(path->GetElement(path->GetSize())).Detach();
    return S_OK;
  }

 private:
  ~QEXKEBServices() override = default;
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::ServicesContainers, QEXKEBServices);
}  // namespace
