/*
 * Makes the host's tolerancing lists, one creation function per list interface, all through
 * QEXCreateHostList and differing just in the list class and item type they pass.
 */
#include "tolerancing/QEXTPSLists.h"

#include "runtime/QEXHostInterfaceList.h"

namespace {
// For lists that need nothing beyond the shared template; iCopied goes straight through to
// QEXCreateHostList.
template <class List, class Item>
List* Create(List* iCopied) {
  return QEXCreateHostList<QEXHostInterfaceList<List, Item>, List, Item>(iCopied);
}

// Adds insertion of an empty item to the shared list, which is why its creator names this class
// instead of using Create.
class QEXHostTPSList final : public QEXHostInterfaceList<QEXITPSList, QEXITPSComponent> {
 public:
  HRESULT InsertEmptyItem(int iPosition) override {
    // A position that the item store refuses is reported as E_INVALIDARG.
    return _items.InsertEmpty(iPosition) ? S_OK : E_INVALIDARG;
  }

 private:
  ~QEXHostTPSList() override = default;
};
}  // namespace

QEXITPSList* QEXCreateQEXITPSList(QEXITPSList* iCopied) {
  return QEXCreateHostList<QEXHostTPSList, QEXITPSList, QEXITPSComponent>(iCopied);
}
QEXITPSViewList* QEXCreateQEXITPSViewList(QEXITPSViewList* iCopied) {
  return Create<QEXITPSViewList, QEXITPSView>(iCopied);
}
QEXITPSCaptureList* QEXCreateQEXITPSCaptureList(QEXITPSCaptureList* iCopied) {
  return Create<QEXITPSCaptureList, QEXITPSCapture>(iCopied);
}
QEXIKEBCaptureList* QEXCreateQEXIKEBCaptureList(QEXIKEBCaptureList* iCopied) {
  return Create<QEXIKEBCaptureList, QEXIKEBCapture>(iCopied);
}
QEXITPSGeometryList* QEXCreateQEXITPSGeometryList(QEXITPSGeometryList* iCopied) {
  return Create<QEXITPSGeometryList, QEXITPSGeometry>(iCopied);
}
