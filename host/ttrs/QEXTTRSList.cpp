/*
 * Makes lists of TTRS, optionally from an existing list, and adds removal by member: E_INVALIDARG
 * for null, E_FAIL when the list does not hold it.
 */
#include "runtime/QEXHostInterfaceList.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
class QEXHostTTRSList final : public QEXHostInterfaceList<QEXITTRSList, QEXITTRS> {
 public:
  HRESULT RemoveItem(QEXITTRS* iTTRS) override {
    if (!iTTRS) return E_INVALIDARG;
    return _items.Remove(iTTRS) ? S_OK : E_FAIL;
  }

 private:
  ~QEXHostTTRSList() override = default;
};
}  // namespace

QEXITTRSList* QEXCreateQEXITTRSList(QEXITTRSList* iCopied) {
  return QEXCreateHostList<QEXHostTTRSList, QEXITTRSList, QEXITTRS>(iCopied);
}
