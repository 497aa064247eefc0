#include <optional>

#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "geometry/QEXPlane.h"
#include "math/QEXMathBox.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXTPSComponent5.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// The cells that the element stands on now: those of a TTRS, or of every TTRS of an annotation.
QEXListPtrQEXCell CellsOf(QEXBaseUnknown& iElement) {
  if (const QEX_var<QEXITTRS> ttrs(&iElement); ttrs) return QEXCellsOfTTRS(*ttrs);
  QEXListPtrQEXCell cells;
  const QEX_var<QEXITPS> annotation(&iElement);
  QEX_var<QEXITTRSList> list;
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list) return cells;
  for (int index = 0; index < list->GetCount(); ++index) {
    QEX_var<QEXITTRS> ttrs;
    if (SUCCEEDED(list->GetItem(index, ttrs.Out())) && ttrs) cells.Append(QEXCellsOfTTRS(*ttrs));
  }
  return cells;
}

class QEXTPSGeometry final : public QEXObjectWith<QEXTPSComponent5> {
 public:
  QEXTPSGeometry() : QEXObjectWith(QEXLateType::Declare("QEXTPSGeometry")) {}

  HRESULT SetElement(QEXBaseUnknown* iElement) override {
    if (!iElement || (QEX_var<QEXITTRS>(iElement).IsNull() && QEX_var<QEXITPS>(iElement).IsNull()))
      return E_INVALIDARG;
    _element = QEXBaseUnknown_var(iElement);
    return S_OK;
  }

  HRESULT SetPlane(const QEXMathPlane& iPlane) override {
    _plane = iPlane;
    return S_OK;
  }

  HRESULT Run() override {
    _result = nullptr;
    _ran = false;
    if (!_element) return E_FAIL;
    _container = QEXMakeScratchContainer();
    if (!_container) return E_FAIL;
    const QEXListPtrQEXCell cells = CellsOf(*_element);
    QEXBody_var body;
    if (cells.Size() == 0 || _container->CreateBodyFromCells(cells, body.Out()) != S_OK) return E_FAIL;
    if (!_plane) {
      _result = body;
      _ran = true;
      return S_OK;
    }
    QEX_var<QEXPlane> surface;
    QEXBody_var skin;
    QEXBody_var section;
    if (FAILED(_container->CreatePlane(*_plane, surface.Out())) ||
        FAILED(_container->CreateSkin(surface.Get(), QEXMathBox(), skin.Out())))
      return E_FAIL;
    if (FAILED(_container->Intersect(body.Get(), skin.Get(), section.Out()))) return E_FAIL;
    _result = section;
    _ran = true;
    return S_OK;
  }

  HRESULT GetResult(QEXBaseUnknown** oResult) override {
    if (!oResult) return E_INVALIDARG;
    *oResult = nullptr;
    if (!_ran) return E_FAIL;
    if (!_result) return S_FALSE;
    *oResult = QEXBaseUnknown_var(_result.Get()).Detach();
    return S_OK;
  }

 private:
  ~QEXTPSGeometry() override {
    _result = nullptr;
    _container.reset();
  }

  QEXBaseUnknown_var _element;
  std::optional<QEXMathPlane> _plane;
  QEXScratchContainer _container;
  QEXBody_var _result;
  bool _ran = false;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::Geometry, QEXTPSGeometry);
}  // namespace
