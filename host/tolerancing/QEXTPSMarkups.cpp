/*
 * Answers geometric questions about annotations and dimensions and builds temporary
 * representations, as one numbered component that keeps no state between calls. The TTRS methods
 * turn a TTRS into a body, or walk its cells and take one meeting point from each.
 * CreateTemporaryRep builds on GetAnnotationPoints, while GetDimensionZ measures a dimension and
 * passes the middle to HeightAboveView. Methods with a pointer result clear it before their other
 * checks, so a failing call leaves null or zero there.
 */
#include <optional>
#include <utility>
#include <vector>

#include "QEXComponentRegistration.h"
#include "QEXDimensionGeometry.h"
#include "QEXTTRSElements.h"
#include "drafting/QEXDrwCoordConverter.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimDimensionMdl.h"
#include "drafting/QEXIDrwEltInView.h"
#include "geometry/QEXFace.h"
#include "geometry/QEXSurface.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "ttrs/QEXITTRSList.h"
#include "visu/QEX3DRep.h"

namespace {
// The height of the model point above the view's plane, along its normal.
std::optional<double> HeightAboveView(const QEXDrwCoordConverter& iView, const QEXMathPoint& iPoint) {
  // The plane is recovered by mapping three view points, (0,0), (1,0) and (0,1), into space, which
  // needs no access to the view's own plane.
  QEXMathPoint origin;
  QEXMathPoint alongFirst;
  QEXMathPoint alongSecond;
  if (FAILED(iView.ViewToSpace({0, 0}, origin)) || FAILED(iView.ViewToSpace({1, 0}, alongFirst)) ||
      FAILED(iView.ViewToSpace({0, 1}, alongSecond)))
    return std::nullopt;
  // The length of this vector depends on the view's scale, so the result is divided by it. If one
  // view unit maps to 2 model units along X and Y, the normal is (0,0,4); a point 3 above the
  // origin gives 12 / 4 = 3. A point on the other side gives a negative height.
  const QEXMathVector normal = (alongFirst - origin).Cross(alongSecond - origin);
  // The two mapped axes are parallel or collapsed here, and the division below would have a zero
  // divisor.
  if (normal.Norm() == 0.0) return std::nullopt;
  return (iPoint - origin).Dot(normal) / normal.Norm();
}

// The point of a cell where an annotation meets it, with the outward normal there for a face.
std::optional<std::pair<QEXMathPoint, std::optional<QEXMathDirection>>> MeetingPoint(QEXCell& iCell) {
  QEXMathPoint point;
  const QEXFace_var face(&iCell);
  if (face.IsNull()) {
    // Cells other than faces give a point but no direction, so the second member stays empty.
    if (FAILED(iCell.GetPoint(point))) return std::nullopt;
    return std::pair(point, std::optional<QEXMathDirection>());
  }
  QEXMathPoint2D parameters;
  QEX_var<QEXSurface> surface;
  QEXMathDirection normal;
  // The parameters filled in by GetInteriorPoint feed EvalNormal, so the point must be found first
  // for the normal to belong to it.
  if (FAILED(face->GetInteriorPoint(parameters, point)) || FAILED(face->GetSurface(surface.Out())) ||
      FAILED(surface->EvalNormal(parameters, normal)))
    return std::nullopt;
  return std::pair(point, std::optional(normal));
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
    // Declared before the body, so that it is destroyed after it. The body serves this one
    // computation, and the point is copied out before both go.
    const QEXScratchContainer container = QEXMakeScratchContainer();
    if (!container) return E_FAIL;
    const QEXBody_var body = QEXBodyOfTTRS(*container, *iTTRS);
    // The null test comes first because the other branch dereferences the body. A missing body and
    // a search without result both end in E_FAIL, with oProjection untouched.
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
    // The view must come back with exactly S_OK; another success code counts as no view.
    if (dimension.IsNull() || element.IsNull() || element->GetView(view.Out()) != S_OK) return E_FAIL;
    const std::optional<QEXDrwMeasured> measured = QEXDimensionMeasure(*dimension);
    if (!measured) return E_FAIL;
    // The height is taken halfway between the measured ends: ends at heights 2 and 6 give 4.
    const QEXMathPoint middle = measured->From + (measured->To - measured->From) * 0.5;
    const std::optional<double> height =
        HeightAboveView(QEXDrwCoordConverter(QEXIView_var(view.Get()).Get()), middle);
    if (!height) return E_FAIL;
    *oZ = *height;
    return S_OK;
  }

  // Appends to both vectors without clearing them. Each point is pushed together with its
  // direction, so vectors that start with equal sizes keep matching indexes; an empty direction
  // marks a point that is not on a face.
  HRESULT GetAnnotationPoints(QEXBaseUnknown* iAnnotation, std::vector<QEXMathPoint>& ioPoints,
                              std::vector<std::optional<QEXMathDirection>>& ioDirections) override {
    const QEX_var<QEXITPS> annotation(iAnnotation);
    if (annotation.IsNull()) return E_INVALIDARG;
    QEX_var<QEXITTRSList> list;
    // An annotation without a TTRS list is no error: nothing is appended and the call succeeds.
    if (FAILED(annotation->GetTTRS(list.Out())) || list.IsNull()) return S_OK;
    for (int index = 0; index < list->GetCount(); ++index) {
      QEX_var<QEXITTRS> ttrs;
      if (FAILED(list->GetItem(index, ttrs.Out())) || ttrs.IsNull()) continue;
      const QEXListPtrQEXCell cells = QEXCellsOfTTRS(*ttrs);
      // Cells are counted from 1, unlike the TTRS list above, which is counted from 0.
      for (int position = 1; position <= cells.Size(); ++position) {
        const auto meeting = MeetingPoint(*cells[position]);
        if (!meeting) continue;
        ioPoints.push_back(meeting->first);
        ioDirections.push_back(meeting->second);
      }
    }
    return S_OK;
  }

  HRESULT AttachDimensionElements(QEXBaseUnknown* iDimension, QEXBaseUnknown*,
                                  const QEXListValQEXBaseUnknown_var& iElements) override {
    const QEXIDrwDimDimensionMdl_var geometry(iDimension);
    // The count is checked before the first SetGeometry, so an empty or oversized list changes
    // nothing in the dimension.
    if (geometry.IsNull() || iElements.IsEmpty() || iElements.Size() > kQEXDimensionMaxElements)
      return E_INVALIDARG;
    for (int position = 1; position <= iElements.Size(); ++position)
      QEX_TRY(geometry->SetGeometry(position, iElements[position].Get()));
    return S_OK;
  }

  HRESULT CreateTemporaryRep(QEXBaseUnknown* iAnnotation, QEX3DRep** oRep) override {
    if (!oRep) return E_INVALIDARG;
    *oRep = nullptr;
    std::vector<QEXMathPoint> points;
    std::vector<std::optional<QEXMathDirection>> directions;
    // The points are gathered before the representation is created, so a failure here leaves none
    // to dispose of. The directions are needed just for the call and are dropped.
    QEX_TRY(GetAnnotationPoints(iAnnotation, points, directions));
    QEX3DRep* rep = QEX3DRep::CreateRep(iAnnotation);
    if (!rep) return E_FAIL;
    rep->SetPoints(std::move(points));
    *oRep = rep;
    return S_OK;
  }

 private:
  ~QEXTPSMarkups() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::Markups, QEXTPSMarkups);
}  // namespace
