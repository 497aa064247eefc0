#include "QEXProductDocument.h"

#include "QEXPart.h"
#include "QEXPartDocument.h"
#include "runtime/QEXError.h"

namespace {
constexpr double kGeometryTolerance = 0.001;  // millimetres, as in its parts
}

QEXProductDocument::QEXProductDocument()
    : _geometry(QEXGeoFactory_var::Adopt(QEXCreateCGMContainer(kGeometryTolerance))) {
  if (_geometry.IsNull()) throw QEXError("the product's geometry container cannot be made");
}

QEXProductDocument::~QEXProductDocument() {
  Close();
}

int QEXProductDocument::AddInstance(std::string iName, QEXPartDocument& iPart,
                                    const QEXMathTransformation& iPlacement) {
  _instances.push_back({std::move(iName), &iPart, iPlacement});
  return InstanceCount();
}

const QEXProductInstance* QEXProductDocument::Instance(int iPosition) const {
  if (iPosition < 1 || iPosition > InstanceCount()) return nullptr;
  return &_instances[static_cast<std::size_t>(iPosition - 1)];
}

HRESULT QEXProductDocument::SetPlacement(int iPosition, const QEXMathTransformation& iPlacement) {
  if (!Instance(iPosition)) return E_INVALIDARG;
  _instances[static_cast<std::size_t>(iPosition - 1)].Placement = iPlacement;
  return S_OK;
}

HRESULT QEXProductDocument::Place(int iPosition, QEXBody* iBody, QEXBody_var& oImage) {
  oImage = QEXBody_var();
  if (_geometry.IsNull()) return E_FAIL;
  return _geometry->Transform(iBody, Instance(iPosition)->Placement, oImage.Out());
}

HRESULT QEXProductDocument::PlacedSolid(int iPosition, QEXBody_var& oSolid) {
  oSolid = QEXBody_var();
  const QEXProductInstance* instance = Instance(iPosition);
  if (!instance || instance->Reference->IsClosed()) return E_INVALIDARG;
  QEXBody* solid = instance->Reference->Part().Solid();
  return solid ? Place(iPosition, solid, oSolid) : E_FAIL;
}

HRESULT QEXProductDocument::PlacedFace(int iPosition, const QEXFaceName& iFace, QEXBody_var& oFace) {
  oFace = QEXBody_var();
  const QEXProductInstance* instance = Instance(iPosition);
  if (!instance || instance->Reference->IsClosed()) return E_INVALIDARG;
  QEXFace_var face;
  const HRESULT found = instance->Reference->Part().Face(iFace, face);
  if (found != S_OK) return found;
  QEXListPtrQEXCell cells;
  cells.Append(QEXCell_var(face));
  QEXBody_var body;
  QEX_TRY(instance->Reference->Geometry()->CreateBodyFromCells(cells, body.Out()));
  const HRESULT placed = Place(iPosition, body.Get(), oFace);
  instance->Reference->Geometry()->Remove(body.Get());
  return placed;
}

void QEXProductDocument::Close() {
  _instances.clear();
  if (!_geometry.IsNull()) QEXCloseCGMContainer(_geometry.Get());
  _geometry = QEXGeoFactory_var();
}
