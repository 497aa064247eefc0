/*
 * Implements a datum target: its label, its form and sizes, its movable direction, and the symbol
 * and size text drawn for it. The size methods check the stored form first, so the form has to be
 * set before the sizes, as ComputeFormFromGeometry does when it recognises a disc or a rectangle.
 * Sizes cross the interface in millimetres and are held by parameters in metres. Automatic labels
 * derive from the datum: TargetsOf works them out, OutdateRelabelledTargets marks the targets
 * whose label differs, and Build writes the new labels.
 */
#include "kinds/QEXTPSTargetImpl.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "documents/QEXIBRepAccess.h"
#include "documents/QEXIConnector.h"
#include "documents/QEXIMfBRep.h"
#include "documents/QEXIPathAccess.h"
#include "documents/QEXPathElement.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftDatumTarget.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXCircle.h"
#include "geometry/QEXDomain.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXGeometry.h"
#include "geometry/QEXLine.h"
#include "geometry/QEXTolerance.h"
#include "geometry/QEXVertex.h"
#include "kinds/QEXTPSTTRSLink.h"
#include "kinds/QEXTPSTextParameter.h"
#include "knowledge/QEXUnits.h"
#include "runtime/QEXError.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTPSRedraw.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedTextVisu.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXKEBBaseComponent0.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXIRGETopology.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXMathRGE.h"

namespace {
// One form in its three numberings: as stored in "TargetForm", on the extended interface, on the basic
// one. Any other stored value is no form.
struct FormRow {
  int Stored;
  int Extended;
  int Basic;
};
// The same number means different forms in different columns: 1 is a circle as stored, a point on
// the extended interface and a circle on the basic one. A number must therefore be looked up in
// its own column.
constexpr FormRow kForms[] = {
    {3, 1, 0},  // a point: no size
    {1, 2, 1},  // a circle: its diameter in "FirstDim"
    {2, 3, 2},  // a rectangle: its sides in "FirstDim" and "SecondDim"
};
// No row has this number in its stored or extended column. SetExtendedForm stores it for an
// unknown form, and SetBasicForm passes it on as an extended number that is sure to find no row.
constexpr int kNoStoredForm = 0;
// Both are extended numbers, to be compared with ExtendedForm and not with the stored or basic
// values.
constexpr int kCircleForm = 2;
constexpr int kRectangleForm = 3;

// The column to search is a template argument, a pointer to member, so one loop serves the three
// numberings. Null means that the number has no row.
template <int FormRow::*Numbering>
const FormRow* RowOf(int iForm) {
  for (const FormRow& row : kForms)
    if (row.*Numbering == iForm) return &row;
  return nullptr;
}

// The kinds of area that ComputeFormFromGeometry recognises and CreateSizeText writes.
enum class QEXTargetAreaKind : int { None = 0, Circle = 1, Rectangle = 2 };

// The symbol a size text starts with: a diameter for a circle, a square for a rectangle.
const char* SizeTextPrefix(int iKind) {
  // The kind comes from the caller as a plain int; a value outside the enumeration matches no case
  // and gets no prefix.
  switch (static_cast<QEXTargetAreaKind>(iKind)) {
    case QEXTargetAreaKind::Circle:
      return "<DIAMETER>";
    case QEXTargetAreaKind::Rectangle:
      return "<SQUARE>";
    case QEXTargetAreaKind::None:
      break;
  }
  return "";
}

// The leader symbols of a target on a point, a line or an area (the dimension of its geometry); a
// target on anything else has none.
constexpr int kLeaderSymbols[] = {1, 14, 20};
constexpr int kNoLeaderSymbol = 0;
// These dimensions are also the indexes into kLeaderSymbols, so the order of that array must
// follow them.
constexpr int kPointDimension = 0;
constexpr int kLineDimension = 1;
constexpr int kAreaDimension = 2;
// The symbol at the end of the leader of a target's size text: its area.
constexpr int kSizeTextLeaderSymbol = 20;
// Where a size text is put: beside the fourth corner of its target's symbol, millimetres in the view.
constexpr double kSizeTextOffsetX = 5;
constexpr double kSizeTextOffsetY = 10;

// Null when the annotation has no TTRS list or an empty one; callers test the pointer, as no
// status is returned.
QEX_var<QEXITTRS> FirstTTRS(QEXBaseUnknown& iAnnotation) {
  const QEX_var<QEXITPS> annotation(&iAnnotation);
  QEX_var<QEXITTRSList> list;
  QEX_var<QEXITTRS> first;
  if (!annotation || FAILED(annotation->GetTTRS(list.Out())) || !list || list->GetCount() == 0) return {};
  list->GetItem(0, first.Out());
  return first;
}

// The cell of a geometry: the geometry itself, or the first cell of the topological selection that
// it is, that its connector connects it to, or that it stands for as a B-rep feature.
QEXCell_var FaceCell(const QEXBaseUnknown_var& iGeometry) {
  if (QEXCell_var cell(iGeometry.Get()); cell) return cell;
  QEXIBRepAccess_var selection(iGeometry.Get());
  // The connector is followed only when the geometry is no selection itself. A connected object
  // that is a cell ends the search; otherwise it is tried as the selection.
  if (const QEXIConnector_var connector(iGeometry.Get()); !selection && connector) {
    QEXBaseUnknown_var connected;
    if (SUCCEEDED(connector->GetConnectedObject(connected.Out())) && connected) {
      if (QEXCell_var cell(connected.Get()); cell) return cell;
      selection = QEXIBRepAccess_var(connected.Get());
    }
  }
  if (const QEXIMfBRep_var brep(iGeometry.Get()); !selection && brep) brep->GetBRepAccess(selection);
  QEXCell_var cell;
  // Only S_OK is accepted here: another success code counts as no cell.
  if (!selection || selection->GetCell(cell) != S_OK) return {};
  return cell;
}

// Whether one of the bodies that hold a reference element's cells holds the face.
bool IsInBodyOf(QEXIRGE& iElement, QEXCell& iFace) {
  const QEX_var<QEXIRGETopology> topology(&iElement);
  QEXListValQEXBaseUnknown_var cells;
  QEXListValQEXBaseUnknown_var bodies;
  if (!topology || FAILED(topology->GetCells(cells, bodies))) return false;
  // GetCells returns both lists, but only the bodies are used. A body whose faces cannot be listed
  // is passed over and the next one is tried.
  for (const QEXBaseUnknown_var& held : bodies) {
    const QEXBody_var body(held.Get());
    QEXListPtrQEXCell faces;
    if (!body || FAILED(body->GetCells(kAreaDimension, faces))) continue;
    for (const QEXCell_var& face : faces)
      if (QEXComCmp(face.Get(), &iFace)) return true;
  }
  return false;
}

// The edges that bound the face, in the order of its wires.
QEXListPtrQEXCell BoundaryEdges(QEXCell& iFace) {
  QEXListPtrQEXCell edges;
  // Domains count from 1, and the edges of all wires gather in one list. A rectangular face with a
  // hole made of two arcs thus has six edges, which ComputeFormFromGeometry takes for neither
  // form.
  for (int position = 1; position <= iFace.GetDomainCount(); ++position) {
    QEX_var<QEXDomain> wire;
    if (SUCCEEDED(iFace.GetDomain(position, wire.Out())) && wire) wire->GetCells(edges);
  }
  return edges;
}

// Null both when the edge has no geometry and when its curve is of another kind, which is how
// callers test for a line or a circle.
template <class Curve>
QEX_var<Curve> CurveOf(const QEXCell_var& iEdge) {
  QEX_var<QEXGeometry> geometry;
  if (!iEdge || FAILED(iEdge->GetGeometry(geometry.Out()))) return {};
  return QEX_var<Curve>(geometry.Get());
}

// The vector from the edge's start vertex to its end vertex. Its sense is the edge's own, and
// nullopt means that a vertex or its point could not be read.
std::optional<QEXMathVector> ChordOf(const QEXCell_var& iEdge) {
  const QEX_var<QEXEdge> edge(iEdge.Get());
  QEX_var<QEXVertex> start;
  QEX_var<QEXVertex> end;
  QEXMathPoint first;
  QEXMathPoint last;
  if (!edge || FAILED(edge->GetVertices(start.Out(), end.Out())) || !start || !end ||
      FAILED(start->GetPoint(first)) || FAILED(end->GetPoint(last)))
    return std::nullopt;
  return last - first;
}

bool AreParallel(const QEXMathVector& iFirst, const QEXMathVector& iSecond) {
  return iFirst.IsParallel(iSecond, QEXGetDefaultTolerance().Angle);
}

bool AreOrthogonal(const QEXMathVector& iFirst, const QEXMathVector& iSecond) {
  // Scaling the tolerance by both lengths makes this a bound on the cosine of the angle, whatever
  // the size of the edges. For vectors of length 10 and 20 the dot product may reach 200 times the
  // angular tolerance.
  return std::abs(iFirst.Dot(iSecond)) <= QEXGetDefaultTolerance().Angle * iFirst.Norm() * iSecond.Norm();
}

struct Sizes {
  // None is the default, so an empty result says that no form was recognised. First and Second are
  // passed on as millimetres, and Second has a meaning for a rectangle only.
  QEXTargetAreaKind Kind = QEXTargetAreaKind::None;
  double First = 0;
  double Second = 0;
};

// A rectangle: four straight edges, opposite ones of one length, at right angles.
Sizes RectangleOf(const QEXListPtrQEXCell& iEdges) {
  // The caller guarantees four edges: the list is read at positions 1 to 4 without a check.
  double lengths[4] = {};
  // The fourth edge contributes only its length; the angles are judged on the chords of the first
  // three.
  std::optional<QEXMathVector> chords[3];
  for (int index = 0; index < 4; ++index) {
    const QEX_var<QEXEdge> edge(iEdges[index + 1].Get());
    if (!CurveOf<QEXLine>(iEdges[index + 1]) || !edge || FAILED(edge->GetLength(lengths[index]))) return {};
    if (index < 3 && !(chords[index] = ChordOf(iEdges[index + 1]))) return {};
  }
  const double tolerance = QEXGetDefaultTolerance().Length;
  if (std::abs(lengths[0] - lengths[2]) >= tolerance || std::abs(lengths[1] - lengths[3]) >= tolerance)
    return {};
  // When the edges run round the wire, the first and third are opposite. The second alternative
  // takes a list whose first two are opposite; its first and third sides then adjoin and have just
  // been found equal, so the face is a square.
  const bool rightAngled = (AreParallel(*chords[0], *chords[2]) && AreOrthogonal(*chords[0], *chords[1])) ||
                           (AreParallel(*chords[0], *chords[1]) && AreOrthogonal(*chords[0], *chords[2]));
  if (!rightAngled) return {};
  // The sides keep the order of the edges, the larger not being put first: lengths of 10, 20, 10
  // and 20 give a First of 10 and a Second of 20.
  return {QEXTargetAreaKind::Rectangle, lengths[0], lengths[1]};
}

// A disc: two halves of one circle.
Sizes CircleOf(const QEXListPtrQEXCell& iEdges) {
  // The caller guarantees two edges. An edge that is not circular makes CurveOf return null, which
  // ends the test below.
  const QEX_var<QEXCircle> first = CurveOf<QEXCircle>(iEdges[1]);
  const QEX_var<QEXCircle> second = CurveOf<QEXCircle>(iEdges[2]);
  double firstRadius = 0;
  double secondRadius = 0;
  if (!first || !second || FAILED(first->GetRadius(firstRadius))) return {};
  if (firstRadius != 0 && FAILED(second->GetRadius(secondRadius))) return {};
  if (std::abs(firstRadius - secondRadius) >= QEXGetDefaultTolerance().Length) return {};
  // The size of a circular form is its diameter, so two arcs of radius 5 give a First of 10.
  return {QEXTargetAreaKind::Circle, 2 * firstRadius, 0};
}

// The direction of a straight line: the object itself, or the curve of an edge or a selected edge.
std::optional<QEXMathVector> DirectionOfLine(QEXBaseUnknown* iObject) {
  QEXMathLine line;
  if (const QEX_var<QEXLine> curve(iObject); curve && SUCCEEDED(curve->GetLine(line)))
    return line.GetDirection();
  // An object that gives no line directly may still lead to an edge, through a selection, a
  // connector or a B-rep feature; FaceCell finds the cell of any dimension, despite its name.
  const QEXCell_var cell = FaceCell(QEXBaseUnknown_var(iObject));
  QEX_var<QEXGeometry> geometry;
  if (!cell || FAILED(cell->GetGeometry(geometry.Out()))) return std::nullopt;
  const QEX_var<QEXLine> curve(geometry.Get());
  if (!curve || FAILED(curve->GetLine(line))) return std::nullopt;
  return line.GetDirection();
}

// The direction of the first line on the path of a TTRS's first element, from the leaf up.
std::optional<QEXMathVector> LineOnPath(QEXITTRS& iTTRS) {
  QEXListValQEXBaseUnknown_var elements;
  if (FAILED(iTTRS.GetComponents(elements)) || elements.Size() == 0) return std::nullopt;
  const QEX_var<QEXIPathAccess> access(elements[1].Get());
  QEX_var<QEXPathElement> path;
  if (!access || FAILED(access->GetPath(path.Out())) || !path) return std::nullopt;
  // Positions count from 1 and the leaf comes last, so on a path of three elements the third is
  // tried first. Elements without a straight line are passed over.
  for (int position = path->GetSize(); position >= 1; --position)
    if (const std::optional<QEXMathVector> found = DirectionOfLine(path->GetElement(position)); found)
      return found;
  return std::nullopt;
}

// The angle of a direction in a plane from its first direction, in degrees within (-90, 90].
double FoldedAngle(const QEXMathPlane& iPlane, const QEXMathVector& iDirection) {
  QEXMathDirection first;
  QEXMathDirection second;
  iPlane.GetDirections(first, second);
  // The ratio of the two projections gives the angle, so the direction need not be of unit length.
  // The caller has checked that it lies in the plane.
  double angle = Degrees(std::atan2(iDirection.Dot(second), iDirection.Dot(first)));
  // A line has no sense, so angles half a turn apart are the same: 135 becomes -45, -90 becomes
  // 90, and 90 stays. As atan2 gives at most half a turn either way, one step is enough.
  if (angle > 90) angle -= 180;
  if (angle <= -90) angle += 180;
  return angle;
}
}  // namespace

// Writes the free label only. While automatic labelling is on, GetLabel goes on returning the
// automatic label, and this one shows once it is off.
HRESULT QEXTPSTargetImpl::SetLabel(const wchar_t* iLabel) {
  if (!iLabel || !IsBound()) return E_FAIL;
  return label_parameter::Write(Attributes(), attr::FreeLabel, iLabel);
}

HRESULT QEXTPSTargetImpl::GetLabel(wchar_t** oLabel) {
  if (!oLabel || !IsBound()) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  bool automatic = false;
  // A flag that cannot be read counts as off, so such a target answers with its free label.
  if (SUCCEEDED(attributes.Read(attr::NomageAuto, automatic)) && automatic) {
    QEXUnicodeString label;
    attributes.Read(attr::AutomaticLabel, label);
    *oLabel = label.NewWideCopy();
    return S_OK;
  }
  return label_parameter::Read(attributes, attr::FreeLabel, oLabel);
}

HRESULT QEXTPSTargetImpl::GetDatum(QEXITPSDatumSimple** oDatum) {
  if (!oDatum || !IsBound()) return E_FAIL;
  *oDatum = nullptr;
  // The target is found from the datum's side of the link: the datum points to it, so the datum is
  // looked for among the pointing objects and the first one is taken.
  const QEX_var<QEXISpecAttrAccess> access(&Target());
  const auto pointing = access ? access->ListPointingObjects(IID_QEXITPSDatumSimple) : nullptr;
  if (!pointing || pointing->Size() == 0 || !(*pointing)[1]) return E_FAIL;
  // QueryInterface adds the reference that the caller then has to release.
  return (*pointing)[1]->QueryInterface(IID_QEXITPSDatumSimple, reinterpret_cast<void**>(oDatum));
}

std::optional<int> QEXTPSTargetImpl::ExtendedForm() const {
  int stored = kNoStoredForm;
  // An attribute that cannot be read and a stored number without a row both give nullopt. A test
  // such as ExtendedForm() != kCircleForm is then true, so the size methods refuse the target.
  if (FAILED(Attributes().Read(attr::TargetForm, stored))) return std::nullopt;
  const FormRow* row = RowOf<&FormRow::Stored>(stored);
  return row ? std::optional<int>(row->Extended) : std::nullopt;
}

HRESULT QEXTPSTargetImpl::SetExtendedForm(int iForm) {
  // An unknown form replaces the stored one with kNoStoredForm instead of being refused: extended
  // 3 is stored as 2, extended 9 as 0.
  const FormRow* row = RowOf<&FormRow::Extended>(iForm);
  QEXAttributes attributes = Attributes();
  // Nothing written is no success.
  return attributes.Write(attr::TargetForm, row ? row->Stored : kNoStoredForm);
}

HRESULT QEXTPSTargetImpl::GetExtendedForm(int* oForm) {
  if (!oForm) return E_FAIL;
  // A target without a form leaves *oForm as it was and still answers S_OK, so only a value set
  // beforehand lets the caller tell. GetBasicForm behaves alike.
  if (const std::optional<int> form = ExtendedForm(); form) *oForm = *form;
  return S_OK;
}

HRESULT QEXTPSTargetImpl::SetBasicForm(int iForm) {
  // The basic number is translated twice: basic 2 gives extended 3, which is stored as 2.
  const FormRow* row = RowOf<&FormRow::Basic>(iForm);
  return SetExtendedForm(row ? row->Extended : kNoStoredForm);
}

HRESULT QEXTPSTargetImpl::GetBasicForm(int* oForm) {
  if (!oForm) return E_FAIL;
  // RowOf cannot return null here, because the number was itself taken from a row's extended
  // column.
  if (const std::optional<int> form = ExtendedForm(); form) *oForm = RowOf<&FormRow::Extended>(*form)->Basic;
  return S_OK;
}

HRESULT QEXTPSTargetImpl::UpdateSize(const Attribute<QEXISpecObject_var>& iSize, double iMillimetres) {
  // The attribute links to a parameter, and it is the parameter's value that changes, not the
  // link. A target whose parameter is missing gives E_FAIL.
  const QEXICkeParm_var parameter = label_parameter::Of(Attributes(), iSize);
  double metres = 0;
  if (!parameter || FAILED(parameter->GetRealValue(metres))) return E_FAIL;
  // The comparison is made in millimetres, the unit of iMillimetres. Setting 25 when the parameter
  // holds 0.025 metres returns S_OK without writing; a real change to 30 writes 0.030.
  if (std::abs(iMillimetres - Millimetres(metres)) <= QEXGetDefaultTolerance().Length) return S_OK;
  return parameter->SetRealValue(ToMetres(iMillimetres));
}

HRESULT QEXTPSTargetImpl::ReadSize(const Attribute<QEXISpecObject_var>& iSize, double& oMillimetres) const {
  const QEXICkeParm_var parameter = label_parameter::Of(Attributes(), iSize);
  double metres = 0;
  // A failure leaves oMillimetres as the caller had it.
  if (!parameter || FAILED(parameter->GetRealValue(metres))) return E_FAIL;
  oMillimetres = Millimetres(metres);
  return S_OK;
}

HRESULT QEXTPSTargetImpl::SetSize(double iSize) {
  if (!IsBound() || ExtendedForm() != kCircleForm) return E_FAIL;
  const HRESULT first = UpdateSize(attr::FirstDim, iSize);
  // A circle has one size, so the second is put to zero. Its result is dropped: the status
  // returned is that of the diameter.
  UpdateSize(attr::SecondDim, 0);
  return first;
}

HRESULT QEXTPSTargetImpl::GetSize(double* oSize) {
  if (!oSize) return E_FAIL;
  *oSize = 0;
  if (!IsBound() || ExtendedForm() != kCircleForm) return E_FAIL;
  return ReadSize(attr::FirstDim, *oSize);
}

HRESULT QEXTPSTargetImpl::SetSizes(double iFirst, double iSecond) {
  // Sizes that were not written are no success: another form, or a parameter that took no value. The
  // second side is written only after the first.
  if (!IsBound() || ExtendedForm() != kRectangleForm) return E_FAIL;
  if (FAILED(UpdateSize(attr::FirstDim, iFirst))) return E_FAIL;
  return FAILED(UpdateSize(attr::SecondDim, iSecond)) ? E_FAIL : S_OK;
}

HRESULT QEXTPSTargetImpl::GetSizes(double* oFirst, double* oSecond) {
  if (!oFirst || !oSecond || !IsBound() || ExtendedForm() != kRectangleForm) return E_FAIL;
  // The two readings do not affect the status: S_OK says that the form is a rectangle, and a side
  // that cannot be read keeps the value the caller passed in.
  ReadSize(attr::FirstDim, *oFirst);
  ReadSize(attr::SecondDim, *oSecond);
  return S_OK;
}

HRESULT QEXTPSTargetImpl::GetMovableDirection(QEXITTRS** oDirection) {
  return ttrs_link::Read(Attributes(), attr::MovableDirection, oDirection);
}

HRESULT QEXTPSTargetImpl::SetMovableDirection(QEXITTRS* iDirection) {
  const QEXAttributes attributes = Attributes();
  // Checked for both uses, so a feature that does not declare the link is refused before any TTRS
  // service is called.
  if (!attributes.Declares(attr::MovableDirection)) return E_FAIL;
  if (iDirection) return ttrs_link::Link(attributes, attr::MovableDirection, *iDirection);
  const HRESULT unlinked = ttrs_link::Unlink(attributes, attr::MovableDirection);
  if (FAILED(unlinked)) return E_FAIL;
  // S_FALSE from Unlink means that the link was emptied but the TTRS not released. The symbol is
  // still straightened below in that case, and the caller then gets E_FAIL.
  const HRESULT result = unlinked == S_OK ? S_OK : E_FAIL;
  // A symbol that no longer moves stands upright, unless it keeps an orientation of its own.
  const QEXIKEBDrawable_var drawable(&Object());
  QEX_var<QEXIDftAnnotation> annotation;
  if (drawable) drawable->GetAnnotation(annotation.Out());
  QEX_var<QEXIDrwAssociativeOrientation> orientation;
  if (const QEX_var<QEXIDrwAnnotation> drafting(annotation.Get()); drafting) {
    // A null orientation is the answer that allows the angle to be reset, so the pointer is tested
    // below and not the status.
    drafting->GetAssociativeOrientation(orientation.Out());
    if (const QEX_var<QEXIDrwAnnotationComponent> component(annotation.Get()); component && !orientation)
      component->SetAngle(0);
  }
  return result;
}

HRESULT QEXTPSTargetImpl::SetDftOption(bool iOption) {
  const QEXIDftDatumTarget_var symbol(&Object());
  return symbol ? symbol->SetOption(iOption ? 1 : 0) : E_FAIL;
}

HRESULT QEXTPSTargetImpl::GetDftOption(bool* oOption) {
  if (!oOption) return E_FAIL;
  const QEXIDftDatumTarget_var symbol(&Object());
  // The drafting symbol holds the option as a byte: a nonzero one reads as true, while
  // SetDftOption writes only 1 or 0.
  unsigned char option = 0;
  if (!symbol) return E_FAIL;
  const HRESULT read = symbol->GetOption(option);
  *oOption = option != 0;
  return read;
}

HRESULT QEXTPSTargetImpl::AppendMovableDirection(QEXITTRSList* ioList) {
  if (!ioList) return E_INVALIDARG;
  QEX_var<QEXITTRS> direction;
  // A target without a movable direction gives E_FAIL and leaves the list as it was.
  if (FAILED(GetMovableDirection(direction.Out()))) return E_FAIL;
  // Positions in a TTRS list count from 0, so the count is the position just after the last entry.
  return ioList->InsertItem(ioList->GetCount(), direction.Get());
}

HRESULT QEXTPSTargetImpl::SetLeaderSymbol(const QEXBaseUnknown_var& iLeader) {
  if (!iLeader) return E_INVALIDARG;
  QEXKEBBaseComponent0_var standard;
  // GetStandardInfo fills three values; the choice below uses only the family and the level.
  bool newerModifiers = false;
  bool iso = false;
  int level = 0;
  if (FAILED(QEXInstantiate(QEXKEBBaseComponentNumber::StandardQuery, standard.Out())) || !standard ||
      FAILED(standard->GetStandardInfo(&Object(), &newerModifiers, &iso, &level)))
    return E_FAIL;
  // From the second version of the standards on, outside the ISO family; from the third, everywhere.
  if (!(level >= 3 || (level == 2 && !iso))) return E_FAIL;
  // What gets this far is level 2 outside the ISO family, or level 3 and above. In the other cases
  // the leader keeps the symbol it had.
  const QEX_var<QEXIKEBDrwAnnLeader> leader(iLeader.Get());
  if (!leader) return E_FAIL;
  const int dimension = TargetedDimension();
  // The dimension is the index: 0 gives symbol 1, 1 gives 14 and 2 gives 20. A cell of dimension 3
  // is out of range and gets kNoLeaderSymbol, so the bounds test must come before the array is
  // read.
  leader->SetLeaderSymbol(dimension >= 0 && dimension < static_cast<int>(std::size(kLeaderSymbols))
                              ? kLeaderSymbols[dimension]
                              : kNoLeaderSymbol);
  return S_OK;
}

int QEXTPSTargetImpl::TargetedDimension() const {
  const QEX_var<QEXITTRS> ttrs = FirstTTRS(Object());
  QEXListValQEXBaseUnknown_var elements;
  // An area is the answer whenever the target cannot be traced to one reference element with a
  // cell, for instance when its TTRS has two elements.
  if (!ttrs || FAILED(ttrs->GetComponents(elements)) || elements.Size() != 1) return kAreaDimension;
  const QEX_var<QEXIRGE> element(elements[1].Get());
  if (!element) return kAreaDimension;
  // An element built on a point stands for the point; one built on a line or a plane, for a line.
  QEXBaseUnknown_var point;
  QEXBaseUnknown_var line;
  QEXBaseUnknown_var plane;
  // The supports are looked at before the geometry, and a point wins when a line or a plane is
  // given with it.
  if (SUCCEEDED(element->GetSupports(point, line, plane))) {
    if (point) return kPointDimension;
    if (line || plane) return kLineDimension;
  }
  QEXBaseUnknown_var geometry;
  if (FAILED(element->GetGeometry(geometry)) || !geometry) return kAreaDimension;
  // The cell's dimension is returned as it is, without limiting it to the three named ones;
  // SetLeaderSymbol checks the range.
  if (const QEXCell_var cell = FaceCell(geometry); cell) return cell->GetDimension();
  return kAreaDimension;
}

HRESULT QEXTPSTargetImpl::SetSizeDisplay(int iDisplay) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::DatumTargetSizeDisplay)) return E_FAIL;
  attributes.Write(attr::DatumTargetSizeDisplay, iDisplay);
  return S_OK;
}

HRESULT QEXTPSTargetImpl::GetSizeDisplay(int* oDisplay) {
  if (!oDisplay) return E_FAIL;
  return Attributes().Read(attr::DatumTargetSizeDisplay, *oDisplay);
}

QEXCell_var QEXTPSTargetImpl::TargetedFace() const {
  const QEX_var<QEXITTRS> ttrs = FirstTTRS(Object());
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  QEXListValQEXBaseUnknown_var elements;
  // The form is measured on the edges of a single flat face, so the TTRS must be planar,
  // elementary and made of one element. In other cases the result is null and no form is computed.
  if (!ttrs || FAILED(ttrs->GetClass(ttrsClass)) || ttrsClass != QEXTTRSClass::Planar ||
      FAILED(ttrs->GetComponents(elements)) || elements.Size() != 1 ||
      ttrs->IsComposite() != QEXTTRSComposition::Elementary)
    return {};
  const QEX_var<QEXIRGE> element(elements[1].Get());
  QEXBaseUnknown_var geometry;
  if (!element || FAILED(element->GetGeometry(geometry))) return {};
  const QEXCell_var face = FaceCell(geometry);
  // FaceCell may reach its cell through a connector or a selection, so the cell is accepted only
  // if a body listed by the reference element itself has it among its faces.
  if (!face || !IsInBodyOf(*element, *face)) return {};
  return face;
}

HRESULT QEXTPSTargetImpl::ComputeFormFromGeometry(int* oKind, bool iWriteSizes) {
  if (!oKind) return E_FAIL;
  *oKind = static_cast<int>(QEXTargetAreaKind::None);
  const QEXCell_var cell = TargetedFace();
  if (!cell) return E_FAIL;
  const QEXListPtrQEXCell edges = BoundaryEdges(*cell);
  Sizes found;
  // The number of edges chooses the test and also meets the fixed positions it reads: four for
  // RectangleOf, two for CircleOf. Another count leaves the kind at None.
  if (edges.Size() == 4) found = RectangleOf(edges);
  if (edges.Size() == 2) found = CircleOf(edges);
  if (found.Kind == QEXTargetAreaKind::None) return E_FAIL;

  *oKind = static_cast<int>(found.Kind);
  const int form = found.Kind == QEXTargetAreaKind::Circle ? kCircleForm : kRectangleForm;
  // The form comes before the sizes because SetSize and SetSizes refuse a target of another form.
  // For a face of 10 by 20 on a target stored as a circle, the stored form goes from 1 to 2, then
  // the two parameters receive 0.010 and 0.020 metres.
  if (ExtendedForm() != form) SetExtendedForm(form);
  // Without iWriteSizes only the form follows the geometry, and the sizes already held stay as
  // they are.
  if (iWriteSizes && found.Kind == QEXTargetAreaKind::Circle) SetSize(found.First);
  if (iWriteSizes && found.Kind == QEXTargetAreaKind::Rectangle) SetSizes(found.First, found.Second);
  // The sizes are in place before the update and the redraw, so that both work on the new values.
  // Their outcome does not change the result: S_OK says that the geometry was recognised.
  if (const QEXISpecObject_var feature(&Object()); feature)
    QEXGuarded("datum target form", [&] { feature->RunUpdate(QEXBaseUnknown_var()); });
  RedrawAnnotation(Object());
  return S_OK;
}

HRESULT QEXTPSTargetImpl::CreateSizeText(const wchar_t* iText, int iKind) {
  // An unbound extension gives a null annotation, so the one test below covers both cases.
  const QEX_var<QEXITPS> annotation(IsBound() ? &Object() : nullptr);
  if (!iText || !annotation) return E_FAIL;
  // The text annotation, on the target's geometry, linked as the target's size text.
  QEX_var<QEXITPSSet> set;
  QEX_var<QEXITTRSList> ttrs;
  QEX_var<QEXITPSText> text;
  if (FAILED(annotation->GetSet(set.Out())) || !set) return E_FAIL;
  const QEXITPSFactory_var factory(set.Get());
  // CreateText stands last in the condition: a target without a TTRS is refused before an
  // annotation is made for it.
  if (!factory || FAILED(annotation->GetTTRS(ttrs.Out())) || !ttrs || ttrs->GetCount() == 0 ||
      FAILED(factory->CreateText(text.Out())) || !text)
    return E_FAIL;
  const QEXUnicodeString shown(iText);
  // The link between target and text is made before anything is drawn; UpdateSizeTextVisu later
  // finds the text through it.
  if (const QEXITPSAssociatedTextVisu_var links(&Object()); links) links->SetTextVisu(shown, text.Get());
  if (const QEX_var<QEXITPS> made(text.Get()); made) made->SetTTRS(ttrs.Get());

  // Its drafting text beside the target's symbol, at the target's Z, with the symbol of the area.
  const QEXIKEBDrawable_var drawable(&Object());
  QEX_var<QEXIDftView> view;
  QEX_var<QEXIDftAnnotation> symbol;
  if (!drawable || FAILED(drawable->GetDftView(view.Out())) || !view ||
      FAILED(drawable->GetAnnotation(symbol.Out())) || !symbol)
    return E_FAIL;
  const QEX_var<QEXIDrwAnnotationComponent> box(symbol.Get());
  const QEXIDrwAnnotationFactory_var drafting(view.Get());
  // The fourth corner places the text, and AttachSizeText takes the middle of the symbol from the
  // first and third.
  QEXMathPoint2D corners[4];
  if (!box || !drafting || FAILED(box->GetCorners(corners[0], corners[1], corners[2], corners[3])))
    return E_FAIL;
  // The prefix goes into the drawn string only. For a circle, a text of 10 is drawn as
  // <DIAMETER>10, while SetTextVisu was given the plain 10.
  QEXUnicodeString string(SizeTextPrefix(iKind));
  string.Append(shown);
  QEXBaseUnknown_var drawn;
  // A fourth corner at (40, 20) puts the text at (45, 30).
  if (FAILED(drafting->CreateText(drawn.Out(), string, corners[3].X + kSizeTextOffsetX,
                                  corners[3].Y + kSizeTextOffsetY)) ||
      !drawn)
    return E_FAIL;
  const QEXIKEBDrawable_var textDrawable(text.Get());
  double z = 0;
  if (!textDrawable || FAILED(textDrawable->SetAnnotation(drawn.Get()))) return E_FAIL;
  drawable->GetZ(&z);
  textDrawable->SetZ(z);
  // The status is kept until the end: a leader that could not be attached does not stop the
  // linking and the redraw below, but the caller still learns of it.
  const HRESULT attached = AttachSizeText(*text, *drawn, corners);

  // The target and its size text know of each other; the text is drawn anew.
  if (QEXTPSComponent28_var leaders;
      SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::Leaders, leaders.Out())) && leaders)
    leaders->LinkAnnotations(QEXBaseUnknown_var(&Object()), QEXBaseUnknown_var(text.Get()));
  RedrawAnnotation(*text);
  return attached;
}

HRESULT QEXTPSTargetImpl::AttachSizeText(QEXITPSText& iText, QEXBaseUnknown& iDrawn,
                                         const QEXMathPoint2D (&iCorners)[4]) {
  // A leader from the drafting text to the middle of the target's symbol, ending on the target's
  // drawing and showing the area.
  const QEXIDrwEltWithLeader_var withLeaders(&iDrawn);
  QEXIDrwLeader_var leader;
  // The first and third corners are taken as opposite, so their mean is the middle: (10, 20) and
  // (30, 40) give (20, 30).
  const QEXMathPoint2D middle{(iCorners[0].X + iCorners[2].X) / 2, (iCorners[0].Y + iCorners[2].Y) / 2};
  QEXTPSComponent28_var leaders;
  if (!withLeaders || FAILED(withLeaders->AddLeader(middle, leader.Out())) || !leader ||
      FAILED(QEXInstantiate(QEXTPSComponentNumber::Leaders, leaders.Out())) || !leaders)
    return E_FAIL;
  // AttachToMarkup receives the two annotations and not the leader, so the leader has to be added
  // to the drafting text before this call. The symbol is set only once the attachment has
  // succeeded.
  if (const HRESULT attached = leaders->AttachToMarkup(&iText, &Object()); FAILED(attached)) return attached;
  return leader->SetSymbol(kSizeTextLeaderSymbol);
}

HRESULT QEXTPSTargetImpl::UpdateSizeTextVisu() {
  QEX_var<QEXKEBComponent23> services;
  if (!IsBound() || FAILED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out())) ||
      !services)
    return E_FAIL;
  const QEXITPSAssociatedTextVisu_var links(&Object());
  QEX_var<QEXITPSText> text;
  // The second output is not wanted, hence the null. A target without a size text ends here with
  // E_FAIL.
  if (!links || FAILED(links->GetTextVisu(text.Out(), nullptr)) || !text) return E_FAIL;
  services->UpdateVisu(text.Get());
  return S_OK;
}

// Turns the symbol to follow the movable direction. The drafting option must be on, the symbol
// must have an associative orientation and a direction must be linked; if one of these is missing,
// the result is E_FAIL and the angle is not touched.
HRESULT QEXTPSTargetImpl::UpdateMovableOrientation() {
  bool movable = false;
  const QEXIKEBDrawable_var drawable(&Object());
  QEX_var<QEXIDftAnnotation> annotation;
  if (FAILED(GetDftOption(&movable)) || !movable || !drawable ||
      FAILED(drawable->GetAnnotation(annotation.Out())) || !annotation)
    return E_FAIL;
  const QEX_var<QEXIDrwAnnotation> drafting(annotation.Get());
  QEX_var<QEXIDrwAssociativeOrientation> orientation;
  if (!drafting || FAILED(drafting->GetAssociativeOrientation(orientation.Out())) || !orientation)
    return E_FAIL;
  QEX_var<QEXITTRS> direction;
  std::unique_ptr<QEXMathRGE> geometry;
  // The order of the tests matters: GetMovableDirection succeeds only with a TTRS, so direction
  // can be used in the next call.
  if (FAILED(GetMovableDirection(direction.Out())) || FAILED(direction->GetMathRGE(geometry)) || !geometry)
    return E_FAIL;
  QEXMathVector along;
  QEXMathPlane plane;
  QEXMathLine line;
  if (geometry->GetType() == QEXMathRGEType::Plane) {
    // A plane moves along the line its element was picked on, else along its normal.
    if (const std::optional<QEXMathVector> picked = LineOnPath(*direction); picked)
      along = *picked;
    else if (SUCCEEDED(geometry->GetPlane(plane)))
      along = plane.GetNormal();
    else
      return E_FAIL;
  } else if (SUCCEEDED(geometry->GetLine(line))) {
    // Geometry of a type other than a plane has to yield a line; without one there is no direction
    // to follow.
    along = line.GetDirection();
  } else {
    return E_FAIL;
  }
  QEXMathPlane* drawn = nullptr;
  if (FAILED(drawable->GetPlane(&drawn)) || !drawn) return E_FAIL;
  // Takes ownership of the plane at once, so it is deleted on each return that follows.
  const std::unique_ptr<QEXMathPlane> annotationPlane(drawn);
  // A direction that leaves the annotation plane cannot be shown by turning the symbol within it,
  // so the symbol stands at 0. One that lies in the plane at 135 degrees turns it to -45, which
  // keeps the symbol from being upside down.
  const double angle =
      AreOrthogonal(along, annotationPlane->GetNormal()) ? FoldedAngle(*annotationPlane, along) : 0;
  const QEX_var<QEXIDrwAnnotationComponent> component(annotation.Get());
  if (!component) return E_FAIL;
  component->SetAngle(angle);
  return S_OK;
}

std::optional<QEXTPSTargetImpl::DatumTargets> QEXTPSTargetImpl::TargetsOf(QEXITPSDatumSimple& iDatum) {
  wchar_t* owned = nullptr;
  QEXITPSList_var targets;
  // GetLabel may have filled owned before GetTargets fails, so the text is freed on this path; on
  // the other, QEXTakeWideText takes it over.
  if (FAILED(iDatum.GetLabel(&owned)) || FAILED(iDatum.GetTargets(targets.Out())) || !targets) {
    QEXFreeWideText(owned);
    return std::nullopt;
  }
  const std::wstring label = QEXTakeWideText(owned).Wide();
  DatumTargets found;
  // Positions count from 0 and labels from 1. A target that is skipped still uses up its number:
  // if the second of three targets of datum A is not automatic, the labels are A1 and A3.
  for (int position = 0; position < targets->GetCount(); ++position) {
    QEXITPSComponent_var target;
    targets->GetItem(position, target.Out());
    const QEXIKEBMCXProxy_var proxy(target.Get());
    // A result of an assembly that stands for an annotation takes that one's label.
    if (!target || (proxy && proxy->GetReferenceKind() != 0)) continue;
    QEXAttributes attributes(target.Get());
    bool automatic = false;
    // Targets that carry a free label are left out, so neither Build nor OutdateRelabelledTargets
    // touches them. A flag that cannot be read counts as off, as in GetLabel.
    if (FAILED(attributes.Read(attr::NomageAuto, automatic)) || !automatic) continue;
    found.push_back({QEXISpecObject_var(target.Get()),
                     QEXUnicodeString((label + std::to_wstring(position + 1)).c_str())});
  }
  return found;
}

bool QEXTPSTargetImpl::ShowsItsLabel(const LabelledTarget& iTarget) {
  QEXUnicodeString current;
  // The stored automatic label is compared, not the result of GetLabel, so the free label plays no
  // part.
  QEXAttributes(iTarget.Target.Get()).Read(attr::AutomaticLabel, current);
  return current == iTarget.Label;
}

// Writes no label itself. Build passes over targets that are up to date, so a target whose label
// has changed must be marked here before Build can give it the new one. An object that is not a
// simple datum is ignored.
void QEXTPSTargetImpl::OutdateRelabelledTargets(QEXBaseUnknown& iDatum) {
  const QEX_var<QEXITPSDatumSimple> datum(&iDatum);
  const std::optional<DatumTargets> targets = datum ? TargetsOf(*datum) : std::nullopt;
  if (!targets) return;
  for (const LabelledTarget& target : *targets)
    if (target.Target && !ShowsItsLabel(target)) target.Target->SetUpToDateState(false);
}

HRESULT QEXTPSTargetImpl::Build() {
  QEX_var<QEXITPSDatumSimple> datum;
  if (!IsBound() || FAILED(GetDatum(datum.Out())) || !datum) return E_FAIL;
  // Building one target serves its whole datum: each sibling that is out of date is relabelled
  // too. When the first of three targets goes, those that were A2 and A3 become A1 and A2.
  const std::optional<DatumTargets> targets = TargetsOf(*datum);
  if (!targets) return E_FAIL;
  for (const LabelledTarget& target : *targets) {
    // A target built already keeps its label until it is built again.
    if (!target.Target || target.Target->IsUpToDate() || ShowsItsLabel(target)) continue;
    // The label is written before the redraw, so that the symbol is drawn with the new one.
    QEXAttributes(target.Target.Get()).Write(attr::AutomaticLabel, target.Label);
    RedrawAnnotation(*target.Target);
  }
  return S_OK;
}

void QEXTPSTargetImpl::GetTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSDatumTarget;
}

// The base type is the general datum interface, where GetTypeIID names the datum target. An
// unbound extension leaves *oIID as it was in both.
void QEXTPSTargetImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSDatum;
}
