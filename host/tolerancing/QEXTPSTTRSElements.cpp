/*
 * Implements a numbered tolerancing component that adds a TTRS to a caller's list without
 * repeating it. Releasing a TTRS, listing its elements and finding its thread are passed straight
 * to helpers, whose results are returned unchanged.
 */
#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/geometry/QEXConstructedGeometryData.h"

namespace {
class QEXTPSTTRSElements final : public QEXObjectWith<QEXTPSComponent1> {
 public:
  QEXTPSTTRSElements() : QEXObjectWith(QEXLateType::Declare("QEXTPSTTRSElements")) {}

  HRESULT AddTTRS(QEXITTRS* iTTRS, QEXITTRSList* ioList, int) override {
    if (!iTTRS || !ioList) return E_INVALIDARG;
    for (int position = 0; position < ioList->GetCount(); ++position) {
      QEX_var<QEXITTRS> item;
      // An item that cannot be read counts as different. S_FALSE passes SUCCEEDED, so a caller
      // must compare with S_OK to learn whether the TTRS was added.
      if (SUCCEEDED(ioList->GetItem(position, item.Out())) && QEXComCmp(item.Get(), iTTRS)) return S_FALSE;
    }
    // Positions start at 0, so inserting at the count appends: a list of three gets position 3.
    return ioList->InsertItem(ioList->GetCount(), iTTRS);
  }
  HRESULT LeaveTTRS(QEXITTRS* iTTRS) override { return QEXReleaseTTRS(iTTRS); }
  HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList, QEXBaseUnknown*) override {
    return QEXListTTRSElements(iTTRS, iLevel, ioList);
  }
  HRESULT GetThreadOfTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oThread) override {
    return QEXThreadOfTTRS(iTTRS, oThread);
  }

 private:
  ~QEXTPSTTRSElements() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::TTRSElements, QEXTPSTTRSElements);
}  // namespace
