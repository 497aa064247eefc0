#include "runtime/QEXInterfaceList.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIUnknownList.h"

namespace {
class QEXHostUnknownList final : public QEXObjectWith<QEXIUnknownList> {
 public:
  QEXHostUnknownList() : QEXObjectWith(QEXLateType::Declare("QEXIUnknownList")) {}

  unsigned GetCount() override { return static_cast<unsigned>(_items.Count()); }
  HRESULT GetItem(unsigned iPosition, QEXBaseUnknown** oObject) override {
    if (!oObject) return E_INVALIDARG;
    *oObject = iPosition < GetCount() ? _items.At(static_cast<int>(iPosition)) : nullptr;
    if (!*oObject) return E_FAIL;
    (*oObject)->AddRef();
    return S_OK;
  }
  HRESULT InsertItem(unsigned iPosition, QEXBaseUnknown* iObject) override {
    if (iPosition > GetCount()) return E_INVALIDARG;
    return _items.Insert(static_cast<int>(iPosition), iObject) ? S_OK : E_INVALIDARG;
  }
  HRESULT Remove(QEXBaseUnknown* iObject) override {
    if (!iObject) return E_INVALIDARG;
    return _items.Remove(iObject) ? S_OK : E_FAIL;
  }

 private:
  ~QEXHostUnknownList() override = default;

  QEXInterfaceItems<QEXBaseUnknown> _items;
};
}  // namespace

QEXIUnknownList* QEXCreateQEXIUnknownList() {
  return new QEXHostUnknownList();
}
