/*
 * Builds a product out of placed instances of part documents and answers placed geometry and
 * selection paths for them. Positions pass through Instance, whose null for a bad position the
 * other methods turn into E_INVALIDARG or a QEXError. A placed image is made by transforming the
 * part's own solid or face into the product's geometry container, so it needs both the part and
 * that container.
 */
#include "QEXProductDocument.h"

#include "QEXPart.h"
#include "QEXPartDocument.h"
#include "QEXProduct.h"
#include "runtime/QEXError.h"

// _object has to stay declared before _product: members are initialised in declaration order, and
// the root product is read from the document just made.
QEXProductDocument::QEXProductDocument()
    : _object(QEXDocument::Create(QEXDocument::Kind::Product)),
      _product(QEXRef<QEXProduct>::Share(_object->RootProduct())) {}

QEXProductDocument::~QEXProductDocument() {
  Close();
}

int QEXProductDocument::AddInstance(std::string iName, QEXPartDocument& iPart,
                                    const QEXMathTransformation& iPlacement) {
  if (_object->IsClosed() || iPart.IsClosed()) throw QEXError("an instance needs an open product and part");
  if (!_product->AddInstance(std::move(iName), iPart.Object(), iPlacement))
    throw QEXError("an instance is placed by a rotation and a translation", E_INVALIDARG);
  return InstanceCount();
}

int QEXProductDocument::InstanceCount() const {
  return static_cast<int>(_product->Instances().size());
}

QEXProductInstance* QEXProductDocument::Instance(int iPosition) const {
  // The lower bound matters too: position 0 would become index -1, a huge std::size_t.
  if (iPosition < 1 || iPosition > InstanceCount()) return nullptr;
  return _product->Instances()[static_cast<std::size_t>(iPosition - 1)].Get();
}

HRESULT QEXProductDocument::SetPlacement(int iPosition, const QEXMathTransformation& iPlacement) {
  QEXProductInstance* instance = Instance(iPosition);
  if (!instance) return E_INVALIDARG;
  return instance->SetPosition(iPlacement);
}

HRESULT QEXProductDocument::PlacedSolid(int iPosition, QEXBody_var& oSolid) {
  // Cleared first, so that a failure does not leave the body of an earlier call.
  oSolid = QEXBody_var();
  const QEXProductInstance* instance = Instance(iPosition);
  QEXDocument* part = instance ? instance->Part() : nullptr;
  if (!part || !_object->Geometry()) return E_INVALIDARG;
  QEXBody* solid = part->Part().Solid();
  if (!solid) return E_FAIL;
  return _object->Geometry()->Transform(solid, instance->Placement(), oSolid.Out());
}

HRESULT QEXProductDocument::PlacedFace(int iPosition, const QEXFaceName& iFace, QEXBody_var& oFace) {
  oFace = QEXBody_var();
  const QEXProductInstance* instance = Instance(iPosition);
  QEXDocument* part = instance ? instance->Part() : nullptr;
  if (!part || !_object->Geometry()) return E_INVALIDARG;
  QEXFace_var face;
  const HRESULT found = part->Part().Face(iFace, face);
  // S_FALSE is not a failure code, so a FAILED test here would go on with no face.
  if (found != S_OK) return found;
  // A face is a cell, so it is first wrapped in a temporary body of the part's container.
  QEXListPtrQEXCell cells;
  cells.Append(QEXCell_var(face));
  QEXBody_var body;
  QEX_TRY(part->Geometry()->CreateBodyFromCells(cells, body.Out()));
  const HRESULT placed = _object->Geometry()->Transform(body.Get(), instance->Placement(), oFace.Out());
  // Removed whether or not Transform succeeded; otherwise each call would leave a body behind in
  // the part's container.
  part->Geometry()->Remove(body.Get());
  return placed;
}

QEXPathElement_var QEXProductDocument::Path(int iPosition, const QEXFaceName& iFace) const {
  QEXProductInstance* instance = Instance(iPosition);
  QEXDocument* part = instance ? instance->Part() : nullptr;
  if (!part) throw QEXError("no instance of an open part at that position", E_INVALIDARG);
  QEXFace_var face;
  if (part->Part().Face(iFace, face) != S_OK) throw QEXError("the part has no face " + iFace.Text());
  QEXPathElement_var path;
  if (FAILED(instance->BuildPath(nullptr, path.Out())) ||
      FAILED(path->AddChildElement(part->PartFeature().Get())) || FAILED(path->AddChildElement(face.Get())))
    throw QEXError("cannot make the path of " + iFace.Text());
  return path;
}

void QEXProductDocument::Close() {
  _object->Close();
}
