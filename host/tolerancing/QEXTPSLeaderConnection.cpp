#include <algorithm>
#include <optional>

#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "drafting/QEXDrwCoordConverter.h"
#include "drafting/QEXIAnn3DLeader.h"
#include "drafting/QEXIDrwEltInView.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "geometry/QEXTolerance.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXTPSComponent31.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// A leader ends on the geometry within the display's accuracy, and never closer than this.
constexpr double kLeaderEndTolerance = 0.2;

double LeaderEndTolerance() {
  const double accuracy = static_cast<double>(2.0F * QEXGet3DFixedAccuracy());
  return std::max(kLeaderEndTolerance, accuracy);
}

// A body of the container made of the cells that all the annotation's TTRS stand on now; null for none.
QEXBody_var GeometryOf(QEXGeoFactory& iContainer, QEXITPS& iAnnotation) {
  QEX_var<QEXITTRSList> list;
  if (FAILED(iAnnotation.GetTTRS(list.Out())) || list.IsNull()) return QEXBody_var();
  QEXListPtrQEXCell cells;
  for (int index = 0; index < list->GetCount(); ++index) {
    QEX_var<QEXITTRS> ttrs;
    if (SUCCEEDED(list->GetItem(index, ttrs.Out())) && !ttrs.IsNull()) cells.Append(QEXCellsOfTTRS(*ttrs));
  }
  QEXBody_var body;
  if (cells.Size() == 0 || iContainer.CreateBodyFromCells(cells, body.Out()) != S_OK) return QEXBody_var();
  return body;
}

// The distance from the point to the body.
std::optional<double> DistanceTo(QEXGeoFactory& iContainer, QEXBody& iBody, const QEXMathPoint& iPoint) {
  const std::optional<QEXNearestPoint> nearest = QEXNearestOnBody(iContainer, iBody, iPoint);
  return nearest ? std::optional(nearest->Distance) : std::nullopt;
}

// The leaders of the annotation's drafting element, every one that hangs from another included when
// the annotation lists them so; its direct leaders otherwise.
QEXListValQEXBaseUnknown_var LeadersOf(QEXBaseUnknown& iAnnotation) {
  QEXListValQEXBaseUnknown_var leaders;
  if (const QEX_var<QEXIKEBDrwAnnEltWithLeader> all(&iAnnotation); !all.IsNull()) {
    if (FAILED(all->GetLeaders(leaders))) return {};
    return leaders;
  }
  const QEX_var<QEXIDrwEltWithLeader> element(&iAnnotation);
  int count = 0;
  if (element.IsNull() || FAILED(element->GetLeaderCount(count))) return leaders;
  for (int index = 1; index <= count; ++index) {
    QEXIDrwLeader_var leader;
    if (element->GetLeader(index, leader.Out()) == S_OK) leaders.Append(QEXBaseUnknown_var(leader.Get()));
  }
  return leaders;
}

// The view of the element a 2D leader belongs to, through the leaders it hangs from.
QEXIView_var ViewOf(QEXIDrwLeader& iLeader) {
  QEXBaseUnknown_var owner;
  if (iLeader.GetOwner(owner.Out()) != S_OK) return QEXIView_var();
  // A chain of leaders ends at its element; the bound keeps a malformed chain from looping.
  constexpr int kDeepestChain = 64;
  for (int depth = 0; depth < kDeepestChain && !owner.IsNull(); ++depth) {
    if (const QEX_var<QEXIDrwEltInView> element(owner.Get()); !element.IsNull()) {
      QEXBaseUnknown_var view;
      if (element->GetView(view.Out()) != S_OK) return QEXIView_var();
      return QEXIView_var(view.Get());
    }
    const QEXIDrwLeader_var above(owner.Get());
    QEXBaseUnknown_var next;
    if (above.IsNull() || above->GetOwner(next.Out()) != S_OK) return QEXIView_var();
    owner = next;
  }
  return QEXIView_var();
}

// The first point of a leader, in the model.
std::optional<QEXMathPoint> EndOf(QEXBaseUnknown* iLeader) {
  QEXMathPoint end;
  if (const QEX_var<QEXIAnn3DLeader> leader(iLeader); !leader.IsNull())
    return leader->GetPoint(1, end) == S_OK ? std::optional(end) : std::nullopt;
  const QEXIDrwLeader_var leader(iLeader);
  QEXMathPoint2D inView;
  if (leader.IsNull() || leader->GetPoint(1, inView) != S_OK) return std::nullopt;
  const QEXIView_var view = ViewOf(*leader);
  if (view.IsNull() || FAILED(QEXDrwCoordConverter(view.Get()).ViewToSpace(inView, end))) return std::nullopt;
  return end;
}

class QEXTPSLeaderConnection final : public QEXObjectWith<QEXTPSComponent31> {
 public:
  QEXTPSLeaderConnection() : QEXObjectWith(QEXLateType::Declare("QEXTPSLeaderConnection")) {}

  HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) override {
    const QEX_var<QEXITPS> annotation(iAnnotation);
    if (annotation.IsNull()) return E_INVALIDARG;
    _annotation = annotation;
    _distance.reset();
    return S_OK;
  }

  HRESULT SetPoint(const QEXMathPoint& iPoint) override {
    _point = iPoint;
    _distance.reset();
    return S_OK;
  }

  HRESULT Compute() override {
    _distance.reset();
    if (_annotation.IsNull() || !_point) return E_FAIL;
    const QEXScratchContainer container = QEXMakeScratchContainer();
    const QEXBody_var geometry = container ? GeometryOf(*container, *_annotation) : QEXBody_var();
    if (geometry.IsNull()) return E_FAIL;
    _distance = DistanceTo(*container, *geometry, *_point);
    return _distance ? S_OK : E_FAIL;
  }

  HRESULT GetDistance(double* oDistance) override {
    if (!oDistance) return E_INVALIDARG;
    if (!_distance) return E_FAIL;
    *oDistance = *_distance;
    return S_OK;
  }

  HRESULT AreLeadersConnected(bool* oConnected) override {
    if (!oConnected) return E_INVALIDARG;
    *oConnected = false;
    if (_annotation.IsNull()) return S_OK;
    const QEXListValQEXBaseUnknown_var leaders = LeadersOf(*_annotation);
    if (leaders.Size() == 0) return S_OK;
    const QEXScratchContainer container = QEXMakeScratchContainer();
    const QEXBody_var geometry = container ? GeometryOf(*container, *_annotation) : QEXBody_var();
    if (geometry.IsNull()) return S_OK;
    const double tolerance = LeaderEndTolerance();
    for (int position = 1; position <= leaders.Size(); ++position) {
      const std::optional<QEXMathPoint> end = EndOf(leaders[position].Get());
      const std::optional<double> distance = end ? DistanceTo(*container, *geometry, *end) : std::nullopt;
      if (!distance || *distance > tolerance) return S_OK;
    }
    *oConnected = true;
    return S_OK;
  }

 private:
  ~QEXTPSLeaderConnection() override = default;

  QEX_var<QEXITPS> _annotation;
  std::optional<QEXMathPoint> _point;
  std::optional<double> _distance;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::LeaderConnection, QEXTPSLeaderConnection);
}  // namespace
