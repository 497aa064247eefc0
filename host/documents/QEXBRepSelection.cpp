/*
 * Keeps a selection as a part feature and lists of face names, and turns the names into cells of
 * the current solid anew at each query. Create checks the names first, and the later reads of the
 * first name rely on that check. GetCells does the lookup for the queries that need cells, while
 * label, reference, feature and rank come from the names and the part alone. Elements goes back
 * from cells to names, and GetSubElements and GetBRepAccesses wrap such names in new selections
 * through Create.
 */
#include "QEXBRepSelection.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "QEXPart.h"
#include "runtime/QEXLateType.h"

namespace {
// A selection's late type, by the dimension of its cells: each is a kind of the selection type and of
// the name under which selections of that dimension are selectable for TTRS.
const QEXLateType& SelectionType(QEXBRepKind iKind) {
  // The general type is declared first because the three others give its name as a super type. As
  // function statics they are declared once, at the first call.
  static const QEXLateType& selection = QEXLateType::Declare(kQEXBRepSelectionLateType);
  static const QEXLateType& faces =
      QEXLateType::Declare(kQEXFaceSelectionLateType, {selection.Name(), "QEXIRsur"});
  static const QEXLateType& edges =
      QEXLateType::Declare(kQEXEdgeSelectionLateType, {selection.Name(), "QEXIREdge"});
  static const QEXLateType& vertices =
      QEXLateType::Declare(kQEXVertexSelectionLateType, {selection.Name(), "QEXIMfPoint"});
  if (iKind == QEXBRepKind::Face) return faces;
  return iKind == QEXBRepKind::Edge ? edges : vertices;
}

// A face has one name, an edge two, a vertex three at least.
QEXBRepKind KindOf(const std::vector<QEXCellName>& iNames) {
  // Only the first cell is measured, so the list must not be empty and its cells must agree, which
  // Create has checked.
  const std::size_t size = iNames.front().size();
  if (size == 1) return QEXBRepKind::Face;
  return size == 2 ? QEXBRepKind::Edge : QEXBRepKind::Vertex;
}

const QEXPart* PartOf(const QEXISpecObject_var& iPart) {
  return iPart.IsNull() ? nullptr : QEXPart::Of(iPart.Get());
}

// The text of the names: each cell's names joined by "|", the cells by ",".
template <class Text>
std::string Joined(const std::vector<QEXCellName>& iNames, Text iText) {
  // Two edges named {a, b} and {a, c} give "a|b,a|c".
  std::string joined;
  for (const QEXCellName& cell : iNames) {
    if (!joined.empty()) joined += ",";
    for (std::size_t i = 0; i < cell.size(); ++i) {
      if (i > 0) joined.append("|");
      joined.append(iText(cell[i]));
    }
  }
  return joined;
}
}  // namespace

// The base is initialised before the members, so KindOf reads iNames before the move empties it.
QEXBRepSelection::QEXBRepSelection(QEXISpecObject* iPart, std::vector<QEXCellName> iNames)
    : QEXObjectWith(SelectionType(KindOf(iNames))), _part(iPart), _names(std::move(iNames)) {}

QEXIBRepAccess_var QEXBRepSelection::Create(QEXISpecObject* iPart, std::vector<QEXCellName> iNames) {
  if (!iPart || !QEXPart::Of(iPart) || iNames.empty()) return {};
  // The first cell sets the count of names that the others must match exactly: a vertex named by
  // three faces does not go with one named by four.
  const std::size_t size = iNames.front().size();
  // Cells of one dimension, each named by distinct faces.
  const bool valid = std::all_of(iNames.begin(), iNames.end(), [&](const QEXCellName& iName) {
    for (auto face = iName.begin(); face != iName.end(); ++face)
      if (std::find(std::next(face), iName.end(), *face) != iName.end()) return false;
    return iName.size() == size && size > 0;
  });
  if (!valid) return {};
  return QEXIBRepAccess_var::Adopt(new QEXBRepSelection(iPart, std::move(iNames)));
}

QEXBRepSelection* QEXBRepSelection::From(QEXBaseUnknown* iObject) {
  // The pointer returned carries no reference of its own, since access lets go on return. The
  // caller must keep the selection alive by other means.
  const QEXIBRepAccess_var access(iObject);
  return dynamic_cast<QEXBRepSelection*>(access.Get());
}

void* QEXBRepSelection::QueryNative(const QEXIID& iIID) {
  // These two answers depend on the current solid. If one face name now finds two numbered pieces,
  // there are two elements: sub-elements are answered, but the one-dimensional result is refused
  // because the kind is not Edge.
  const bool severalElements = iIID == QEXIMfMonoDimResult::kIID || iIID == QEXIMfSubElements::kIID;
  if (severalElements && Elements().size() < 2) return nullptr;
  if (iIID == QEXIMfMonoDimResult::kIID && Kind() != QEXBRepKind::Edge) return nullptr;
  return QEXObjectWith::QueryNative(iIID);
}

std::vector<QEXCellName> QEXBRepSelection::Elements() {
  std::vector<QEXCellName> elements;
  QEXListPtrQEXCell cells;
  const QEXPart* part = PartOf(_part);
  if (!part || GetCells(cells) != S_OK) return elements;
  for (const QEXCell_var& cell : cells) {
    QEXCellName name = part->CellNameOf(cell.Get());
    if (std::find(elements.begin(), elements.end(), name) == elements.end())
      elements.push_back(std::move(name));
  }
  return elements;
}

QEXBRepKind QEXBRepSelection::Kind() const {
  return KindOf(_names);
}

HRESULT QEXBRepSelection::GetFeature(QEXISpecObject_var& oFeature) {
  const QEXPart* part = PartOf(_part);
  // The first face of the first cell speaks for the whole selection: an edge between faces of two
  // features gives the feature of the face named first.
  oFeature = part ? part->Shape(_names.front().front().Feature) : QEXISpecObject_var();
  if (!part) return E_FAIL;
  return oFeature.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXBRepSelection::GetLabel(QEXUnicodeString& oLabel) {
  // The text needs the part but not its solid, so a selection whose cells are no longer found
  // still has its label.
  if (!PartOf(_part)) return E_FAIL;
  oLabel = QEXUnicodeString(Joined(_names, [](const QEXFaceName& iName) { return iName.Text(); }).c_str());
  return S_OK;
}

HRESULT QEXBRepSelection::GetNamingReference(QEXUnicodeString& oReference) {
  if (!PartOf(_part)) return E_FAIL;
  oReference =
      QEXUnicodeString(Joined(_names, [](const QEXFaceName& iName) { return iName.Reference(); }).c_str());
  return S_OK;
}

HRESULT QEXBRepSelection::GetCells(QEXListPtrQEXCell& oCells) {
  oCells.RemoveAll();
  const QEXPart* part = PartOf(_part);
  if (!part || !part->Solid()) return E_FAIL;
  for (const QEXCellName& name : _names) {
    QEXListPtrQEXCell cells;
    if (FAILED(part->Cells(name, cells))) return E_FAIL;
    // Different names can lead to one cell, which is kept once. Locate gives positions from 1, and
    // 0 for a cell not in the list.
    for (const QEXCell_var& cell : cells)
      if (oCells.Locate(cell) == 0) oCells.Append(cell);
  }
  // S_FALSE means that the solid is there but has none of the cells. FAILED does not catch it, so
  // a caller that needs a cell must compare with S_OK.
  return oCells.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT QEXBRepSelection::GetCell(QEXCell_var& oCell) {
  QEXListPtrQEXCell cells;
  const HRESULT found = GetCells(cells);
  oCell = cells.IsEmpty() ? QEXCell_var() : cells[1];
  return found;
}

HRESULT QEXBRepSelection::GetRank(int& oRank) {
  const QEXPart* part = PartOf(_part);
  if (!part) return E_FAIL;
  // Shape is called for the rank it writes; the feature it returns is dropped.
  part->Shape(_names.front().front().Feature, &oRank);
  return oRank > 0 ? S_OK : E_FAIL;
}

bool QEXBRepSelection::IsSameSelection(QEXBaseUnknown* iOther) {
  if (!iOther) return false;
  QEXListPtrQEXCell mine;
  if (GetCells(mine) != S_OK) return false;
  QEXListPtrQEXCell theirs;
  if (const QEXIBRepAccess_var other(iOther); !other.IsNull()) {
    if (other->GetCells(theirs) != S_OK) return false;
  } else if (const QEXCell_var cell(iOther); !cell.IsNull()) {
    theirs.Append(cell);
  }
  // An object that gives no cells leaves theirs empty and fails here, since mine has at least one.
  // As mine holds each cell once, equal sizes and every cell of mine found in theirs mean the same
  // cells, in whatever order.
  if (theirs.Size() != mine.Size()) return false;
  return std::all_of(mine.begin(), mine.end(),
                     [&](const QEXCell_var& iCell) { return theirs.Locate(iCell) > 0; });
}

HRESULT QEXBRepSelection::GetBRepKind(QEXBRepKind& oKind) {
  if (!PartOf(_part)) return E_FAIL;
  oKind = Kind();
  return S_OK;
}

HRESULT QEXBRepSelection::GetBRepAccess(QEXIBRepAccess_var& oAccess) {
  oAccess = static_cast<QEXIBRepAccess*>(this);
  return PartOf(_part) ? S_OK : E_FAIL;
}

HRESULT QEXBRepSelection::GetBRepAccesses(int iKinds, QEXListValQEXIBRepAccess_var& ioAccesses) {
  QEXListPtrQEXCell cells;
  if (FAILED(GetCells(cells))) return E_FAIL;
  // A vertex bounds nothing that a selection gives.
  if (Kind() == QEXBRepKind::Vertex) return S_OK;
  if (Kind() == QEXBRepKind::Edge) {
    if (!(iKinds & QEXEdgeAccesses)) return S_OK;
    for (const QEXCell_var& edge : cells)
      if (QEXCellName name = PartOf(_part)->CellNameOf(edge.Get()); !name.empty())
        ioAccesses.Append(Create(_part.Get(), {std::move(name)}));
    return S_OK;
  }
  // Only faces get this far, and GetCells has succeeded, so the part is known to be there.
  return QEXPart::Of(_part.Get())->SelectionsOf(cells, iKinds, ioAccesses);
}

HRESULT QEXBRepSelection::GetSubElements(QEXPathElement* iPath, QEXList<QEXPathElement_var>& ioSubPaths) {
  // The path must end in this very selection, since its leaf is what the pieces replace.
  if (!iPath || iPath->GetSize() == 0 ||
      !QEXComCmp(iPath->GetElement(iPath->GetSize()), static_cast<QEXIBRepAccess*>(this)))
    return E_INVALIDARG;
  const std::vector<QEXCellName> elements = Elements();
  if (elements.empty()) return E_FAIL;
  for (const QEXCellName& element : elements) {
    const QEXIBRepAccess_var piece = Create(_part.Get(), {element});
    if (piece.IsNull()) return E_FAIL;
    QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
    // The elements above the leaf are copied, then a piece takes the leaf's place. A path of
    // product, part and a selection of two edges gives two paths: product, part, first edge and
    // product, part, second edge.
    for (int position = 1; position < iPath->GetSize(); ++position)
      QEX_TRY(path->AddChildElement(iPath->GetElement(position)));
    QEX_TRY(path->AddChildElement(piece.Get()));
    ioSubPaths.Append(path);
  }
  return S_OK;
}
