/*
 * Holds the one body that stands for a TTRS's geometry and answers, from its cells, either the
 * cells themselves or their geometries. GetTopology and GetGeometry both go through ListCells,
 * which asks GetBody, which in turn runs Update when no body is current yet. The body belongs to
 * the container, so the container has to be in place before a body can be removed.
 */
#include "ttrs/QEXETTRSGeometryAdapt.h"

#include <memory>

#include "geometry/QEXCell.h"
#include "geometry/QEXGeometry.h"
#include "runtime/QEXError.h"

namespace {
// The distance under which two positions of an adapter's own container are one, in millimetres: that
// of a part's geometry.
constexpr double kOwnContainerTolerance = 0.001;
// The highest dimension of the cells that stand for a feature: faces.
constexpr int kHighestCellDimension = 2;
}  // namespace

QEXETTRSGeometryAdapt::QEXETTRSGeometryAdapt(int iContainerMode) : _mode(iContainerMode) {
  if (_mode == OwnContainer)
    _container = QEXGeoFactory_var::Adopt(QEXCreateCGMContainer(kOwnContainerTolerance));
}

QEXETTRSGeometryAdapt::~QEXETTRSGeometryAdapt() {
  ReleaseCaches();
}

void QEXETTRSGeometryAdapt::ReleaseCaches() {
  // The body goes first: RemoveBody needs the container and fails once that is null.
  if (QEXBody* body = GetCurrentBody()) RemoveBody(body);
  _body = QEXBody_var();
  // Only an adapter in OwnContainer mode closes its container; in another mode the container is
  // just let go.
  if (_mode == OwnContainer && !_container.IsNull()) QEXCloseCGMContainer(_container.Get());
  _container = QEXGeoFactory_var();
}

QEXGeoFactory* QEXETTRSGeometryAdapt::GetContainer() const {
  return _container.IsNull() ? nullptr : _container.Get();
}

void QEXETTRSGeometryAdapt::SetContainer(QEXGeoFactory* iContainer, int iCompanion) {
  _container = iContainer;
  _companion = iCompanion;
}

QEXBody* QEXETTRSGeometryAdapt::GetCurrentBody() const {
  return _body.IsNull() ? nullptr : _body.Get();
}

void QEXETTRSGeometryAdapt::SetCurrentBody(QEXBody* iBody) {
  _body = iBody;
}

HRESULT QEXETTRSGeometryAdapt::RemoveBody(QEXBody* iBody) {
  QEXGeoFactory* container = GetContainer();
  if (!iBody || !container) return E_FAIL;
  if (QEXComCmp(iBody, _body.Get())) _body = QEXBody_var();
  return container->Remove(iBody, 1);
}

// A failure of the guarded call itself gives E_FAIL; otherwise the result is the one ComputeBody
// returned.
HRESULT QEXETTRSGeometryAdapt::Update() {
  HRESULT computed = E_FAIL;
  if (FAILED(QEXGuarded("TTRS geometry update", [&] { computed = ComputeBody(); }))) return E_FAIL;
  return computed;
}

HRESULT QEXETTRSGeometryAdapt::GetBody(QEXBody** oBody) {
  if (!oBody) return E_INVALIDARG;
  *oBody = nullptr;
  // The result of Update is not looked at: whether a body is current afterwards decides.
  if (!GetCurrentBody()) Update();
  QEXBody* body = GetCurrentBody();
  if (!body) return E_FAIL;
  // This reference is the caller's to release, unlike the pointer from GetCurrentBody, which comes
  // without one.
  body->AddRef();
  *oBody = body;
  return S_OK;
}

HRESULT QEXETTRSGeometryAdapt::GetTopology(QEXListValQEXBaseUnknown_var** ioList) {
  return ListCells(ioList, false);
}

HRESULT QEXETTRSGeometryAdapt::GetGeometry(QEXListValQEXBaseUnknown_var** ioList) {
  return ListCells(ioList, true);
}

HRESULT QEXETTRSGeometryAdapt::ListCells(QEXListValQEXBaseUnknown_var** ioList, bool iGeometry) {
  if (!ioList) return E_INVALIDARG;
  QEXBody_var body;
  QEXListPtrQEXCell cells;
  if (SUCCEEDED(GetBody(body.Out()))) {
    // A body of dimension 3 gives min(3, 2) = 2, its faces; one of dimension 1 gives its edges.
    const int dimension = std::min(body->GetDimension(), kHighestCellDimension);
    body->GetCells(dimension, cells);
  }
  QEXListValQEXBaseUnknown_var found;
  for (const QEXCell_var& cell : cells) {
    if (!iGeometry) {
      found.Append(QEXBaseUnknown_var(cell.Get()));
      continue;
    }
    QEXGeometry_var geometry;
    // A cell whose geometry can't be had is skipped, so this list can be shorter than the one of
    // cells and positions in the two need not match.
    if (SUCCEEDED(cell->GetGeometry(geometry.Out()))) found.Append(QEXBaseUnknown_var(geometry.Get()));
  }
  if (found.Size() == 0) return E_FAIL;
  // A list is made only once there is something to put in it, and is then the caller's to free; a
  // list passed in keeps its contents and grows.
  if (!*ioList) *ioList = std::make_unique<QEXListValQEXBaseUnknown_var>().release();
  (*ioList)->Append(found);
  return S_OK;
}
