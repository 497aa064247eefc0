#include "runtime/QEXInterfaceList.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
class QEXHostTTRSList final : public QEXObjectWith<QEXITTRSList> {
 public:
  QEXHostTTRSList() : QEXObjectWith(QEXLateType::Declare("QEXITTRSList")) {}

  int GetCount() override { return _items.Count(); }
  HRESULT GetItem(int iPosition, QEXITTRS** oTTRS) override {
    if (!oTTRS) return E_INVALIDARG;
    *oTTRS = _items.At(iPosition);
    if (!*oTTRS) return E_FAIL;
    (*oTTRS)->AddRef();
    return S_OK;
  }
  HRESULT InsertItem(int iPosition, QEXITTRS* iTTRS) override {
    return _items.Insert(iPosition, iTTRS) ? S_OK : E_INVALIDARG;
  }
  HRESULT RemoveItem(QEXITTRS* iTTRS) override {
    if (!iTTRS) return E_INVALIDARG;
    return _items.Remove(iTTRS) ? S_OK : E_FAIL;
  }

 private:
  ~QEXHostTTRSList() override = default;

  QEXInterfaceItems<QEXITTRS> _items;
};
}  // namespace

QEXITTRSList* QEXCreateQEXITTRSList(QEXITTRSList* iCopied) {
  auto* list = new QEXHostTTRSList();
  if (!iCopied) return list;
  for (int position = 0; position < iCopied->GetCount(); ++position) {
    QEX_var<QEXITTRS> item;
    if (SUCCEEDED(iCopied->GetItem(position, item.Out()))) list->InsertItem(list->GetCount(), item.Get());
  }
  return list;
}
