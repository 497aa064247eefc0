#include <optional>

#include "QEXComponentRegistration.h"
#include "QEXDimensionGeometry.h"
#include "QEXTTRSElements.h"
#include "drafting/QEXDrwCoordConverter.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwEltInView.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXTPSComponent27.h"

namespace {
// The height of the model point above the view's plane, along its normal.
std::optional<double> HeightAboveView(const QEXDrwCoordConverter& iView, const QEXMathPoint& iPoint) {
  QEXMathPoint origin;
  QEXMathPoint alongFirst;
  QEXMathPoint alongSecond;
  if (FAILED(iView.ViewToSpace({0, 0}, origin)) || FAILED(iView.ViewToSpace({1, 0}, alongFirst)) ||
      FAILED(iView.ViewToSpace({0, 1}, alongSecond)))
    return std::nullopt;
  const QEXMathVector normal = (alongFirst - origin).Cross(alongSecond - origin);
  if (normal.Norm() == 0.0) return std::nullopt;
  return (iPoint - origin).Dot(normal) / normal.Norm();
}

class QEXTPSMarkups final : public QEXObjectWith<QEXTPSComponent27> {
 public:
  QEXTPSMarkups() : QEXObjectWith(QEXLateType::Declare("QEXTPSMarkups")) {}

  HRESULT GetTTRSBody(QEXGeoFactory* iContainer, QEXITTRS* iTTRS, QEXBody** oBody) override {
    if (!oBody) return E_INVALIDARG;
    *oBody = nullptr;
    if (!iContainer || !iTTRS) return E_INVALIDARG;
    QEXBody_var body = QEXBodyOfTTRS(*iContainer, *iTTRS);
    if (body.IsNull()) return E_FAIL;
    *oBody = body.Detach();
    return S_OK;
  }

  HRESULT ProjectOnTTRS(const QEXMathPoint& iPoint, const QEXMathPlane&, QEXITTRS* iTTRS, int, double, int,
                        QEXBaseUnknown*, QEXMathPoint& oProjection) override {
    if (!iTTRS) return E_INVALIDARG;
    const QEXScratchContainer container = QEXMakeScratchContainer();
    if (!container) return E_FAIL;
    const QEXBody_var body = QEXBodyOfTTRS(*container, *iTTRS);
    const std::optional<QEXNearestPoint> nearest =
        body.IsNull() ? std::nullopt : QEXNearestOnBody(*container, *body, iPoint);
    if (!nearest) return E_FAIL;
    oProjection = nearest->Point;
    return S_OK;
  }

  HRESULT GetDimensionZ(QEXBaseUnknown* iDimension, double* oZ) override {
    if (!oZ) return E_INVALIDARG;
    *oZ = 0.0;
    if (!iDimension) return E_INVALIDARG;
    const QEXIDrwDimDimension_var dimension(iDimension);
    const QEX_var<QEXIDrwEltInView> element(iDimension);
    QEXBaseUnknown_var view;
    if (dimension.IsNull() || element.IsNull() || element->GetView(view.Out()) != S_OK) return E_FAIL;
    const std::optional<QEXDrwMeasured> measured = QEXDimensionMeasure(*dimension);
    if (!measured) return E_FAIL;
    const QEXMathPoint middle = measured->From + (measured->To - measured->From) * 0.5;
    const std::optional<double> height =
        HeightAboveView(QEXDrwCoordConverter(QEXIView_var(view.Get()).Get()), middle);
    if (!height) return E_FAIL;
    *oZ = *height;
    return S_OK;
  }

 private:
  ~QEXTPSMarkups() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::Markups, QEXTPSMarkups);
}  // namespace
