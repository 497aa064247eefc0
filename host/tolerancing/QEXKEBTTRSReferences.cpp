#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXKEBComponent1.h"

namespace {
class QEXKEBTTRSReferences final : public QEXObjectWith<QEXKEBComponent1> {
 public:
  QEXKEBTTRSReferences() : QEXObjectWith(QEXLateType::Declare("QEXKEBTTRSReferences")) {}

  HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList, QEXBaseUnknown*) override {
    return QEXListTTRSElements(iTTRS, iLevel, ioList);
  }

  HRESULT GetReferencingRGEs(QEXBaseUnknown* iLeaf, QEXIUnknownList** ioList) override {
    if (!iLeaf || !ioList) return E_INVALIDARG;
    const QEXIUnknownList_var list = QEXListToFill(ioList);
    QEXAppendOnce(*list, QEXRGEOnCell(iLeaf).Get());
    return S_OK;
  }

 private:
  ~QEXKEBTTRSReferences() override = default;
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::TTRSReferences, QEXKEBTTRSReferences);
}  // namespace
