/*
 * Implements a numbered tolerancing component whose main work is gathering the RGEs that belong to
 * a geometry. It tries the geometry itself, then the RGE on its cell, then the objects pointing at
 * it, putting them all in one list. Element listing and release go straight to helpers.
 */
#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTPSComponent17.h"
#include "ttrs/QEXIRGE.h"

namespace {
class QEXTPSTTRSServices final : public QEXObjectWith<QEXTPSComponent17> {
 public:
  QEXTPSTTRSServices() : QEXObjectWith(QEXLateType::Declare("QEXTPSTTRSServices")) {}

  HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList, QEXBaseUnknown*) override {
    return QEXListTTRSElements(iTTRS, iLevel, ioList);
  }

  HRESULT GetRGEsOfGeometry(QEXBaseUnknown* iGeometry, QEXIUnknownList** ioList) override {
    if (!iGeometry || !ioList) return E_INVALIDARG;
    const QEXIUnknownList_var list = QEXListToFill(ioList);
    // A geometry that is itself an RGE is the whole answer, so the searches below are skipped.
    if (!QEX_var<QEXIRGE>(iGeometry).IsNull()) {
      QEXAppendOnce(*list, iGeometry);
      return S_OK;
    }
    QEXAppendOnce(*list, QEXRGEOnCell(iGeometry).Get());
    // The RGEs made to represent it, such as those of a constructed geometry.
    const QEX_var<QEXISpecAttrAccess> geometry(iGeometry);
    // Without attribute access there are no pointing objects to search, and the call still
    // succeeds with what was gathered so far.
    const auto pointing = geometry.IsNull() ? nullptr : geometry->ListPointingObjects(QEXIRGE::kIID);
    if (!pointing) return S_OK;
    // This list is read from 1 to Size() inclusive.
    for (int position = 1; position <= pointing->Size(); ++position) {
      const QEX_var<QEXIRGE> rge((*pointing)[position].Get());
      QEXBaseUnknown_var represented;
      // Pointing at the geometry is not enough: the RGE must name it as its related object.
      // Comparing with S_OK also turns away other success codes such as S_FALSE.
      if (!rge.IsNull() && rge->GetRelatedObject(represented) == S_OK &&
          QEXComCmp(represented.Get(), iGeometry))
        QEXAppendOnce(*list, rge.Get());
    }
    return S_OK;
  }

  HRESULT ReleaseTTRS(QEXITTRS* iTTRS) override { return QEXReleaseTTRS(iTTRS); }

 private:
  ~QEXTPSTTRSServices() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::TTRSServices, QEXTPSTTRSServices);
}  // namespace
