#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "geometry/QEXCell.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTTRSElementLevel.h"

namespace {
// The cells that the TTRS's RGEs stand on now, in order.
QEXListPtrQEXCell CellsOf(QEXITTRS& iTTRS) {
  QEXListPtrQEXCell cells;
  QEXIUnknownList* rges = nullptr;
  const HRESULT listed =
      QEXListTTRSElements(&iTTRS, static_cast<int>(QEXTTRSElementLevel::ReferenceElements), &rges);
  const QEXIUnknownList_var held = QEXIUnknownList_var::Adopt(rges);
  if (FAILED(listed)) return cells;
  for (unsigned position = 0; position < held->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    held->GetItem(position, item.Out());
    const QEX_var<QEXIRGE> rge(item.Get());
    QEXBaseUnknown_var geometry;
    if (rge.IsNull() || FAILED(rge->GetGeometry(geometry))) continue;
    if (const QEXCell_var cell(geometry.Get()); !cell.IsNull()) cells.Append(cell);
  }
  return cells;
}

class QEXTPSMarkups final : public QEXObjectWith<QEXTPSComponent27> {
 public:
  QEXTPSMarkups() : QEXObjectWith(QEXLateType::Declare("QEXTPSMarkups")) {}

  HRESULT GetTTRSBody(QEXGeoFactory* iContainer, QEXITTRS* iTTRS, QEXBody** oBody) override {
    if (!oBody) return E_INVALIDARG;
    *oBody = nullptr;
    if (!iContainer || !iTTRS) return E_INVALIDARG;
    const QEXListPtrQEXCell cells = CellsOf(*iTTRS);
    if (cells.Size() == 0) return E_FAIL;
    return iContainer->CreateBodyFromCells(cells, oBody) == S_OK ? S_OK : E_FAIL;
  }

 private:
  ~QEXTPSMarkups() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::Markups, QEXTPSMarkups);
}  // namespace
