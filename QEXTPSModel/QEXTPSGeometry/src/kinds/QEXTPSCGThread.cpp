/*
 * Rebuilds a thread's axis from its TTRS, has its planes and cylinder rebuilt, and hands those
 * components out by role. Build fixes the order: axis, then components, then dependents. The typed
 * getters of both interface families all go through GetComponent, which searches by GeomType and
 * falls back on list position. The height is worked out on request from the two stored end points,
 * so it follows the last axis written.
 */
#include "kinds/QEXTPSCGThread.h"

#include <cmath>

#include "QEXTPSGeometryAttributes.h"
#include "kinds/QEXTPSCGLine.h"
#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXUnits.h"
#include "math/QEXMathLine.h"
#include "tolerancing/QEXIKEBCylinder.h"
#include "tolerancing/QEXIKEBPlane.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSPlane.h"

namespace {
// Two end parameters closer than this make an axis of no length, which is shown 10 mm long instead.
constexpr double kNoLength = 1.0e-6;
// The start is put at parameter 5 and the end at -5, so the segment is centred on parameter 0 and
// runs towards decreasing parameters.
constexpr double kDegenerateFirst = 5.0;
constexpr double kDegenerateSecond = -5.0;

// The roles of the components, with the position each has when the thread was made.
struct ComponentRole {
  QEXGeomType Code;
  int Position;
};
constexpr ComponentRole kRoles[] = {
    {QEXGeomType::UpperThreadPlane, 1},
    {QEXGeomType::LowerThreadPlane, 2},
    {QEXGeomType::ThreadCylinder, 3},
};

// Gives 0, which is no list position, for a role outside the table.
int PositionOf(QEXGeomType iRole) {
  for (const ComponentRole& role : kRoles)
    if (role.Code == iRole) return role.Position;
  return 0;
}

int GeomTypeOf(const QEXISpecObject_var& iComponent) {
  // The read's result is not checked, so the code starts from Undefined, which matches none of the
  // three roles.
  int code = static_cast<int>(QEXGeomType::Undefined);
  QEXAttributes(iComponent.Get()).Read(attr::GeomType, code);
  return code;
}

// Compares with QEXComCmp because two different interface pointers can belong to the same object.
bool Holds(const QEXListValQEXISpecObject_var& iList, const QEXISpecObject_var& iMember) {
  for (const QEXISpecObject_var& item : iList)
    if (QEXComCmp(item.Get(), iMember.Get())) return true;
  return false;
}
}  // namespace

HRESULT QEXTPSCGThread::Build() {
  // Here nothing is rebuilt, neither axis nor components, and the build still counts as done.
  if (cg_build::IsMajorVersion(Geometry())) return S_OK;
  if (const QEX_var<QEXITTRS> ttrs = cg_build::ComputableTTRS(Geometry()); ttrs) {
    int geomType = static_cast<int>(QEXGeomType::Undefined);
    if (SUCCEEDED(GetIntegerAttribute(attr::GeomType.Name(), &geomType))) ComputeAxis(*ttrs, geomType);
  }
  // Runs even when the axis could not be recomputed; the components and dependents are then
  // refreshed against the end points already stored.
  UpdateComponents();
  cg_build::RefreshDependents(Geometry());
  return S_OK;
}

void QEXTPSCGThread::ComputeAxis(QEXITTRS& iTTRS, int iGeomType) {
  bool computable = false;
  QEXMathLine line;
  double first = 0.0;
  double second = 0.0;
  // On failure both end points keep their previous values.
  if (FAILED(QEXTPSCGLine::ComputeLine(iTTRS, iGeomType, &computable, line, &first, &second)) || !computable)
    return;
  // With both ends at 12, for example, the difference is 0, so they become 5 and -5 and the axis
  // still has a direction to show.
  if (std::abs(second - first) <= kNoLength) {
    first = kDegenerateFirst;
    second = kDegenerateSecond;
  }
  // The end is written only once the start is, so a refused start leaves the old segment whole
  // rather than half replaced.
  if (FAILED(WritePoint(attr::StartPoint, line.EvalPoint(first)))) return;
  WritePoint(attr::EndPoint, line.EvalPoint(second));
}

void QEXTPSCGThread::UpdateComponents() {
  QEXITPSPlane_var upper;
  QEXITPSPlane_var lower;
  QEXITPSCylinder_var cylinder;
  // The type of the out argument selects the QEXITPS overloads. Their results are ignored because
  // a pointer left null is filtered out below.
  GetFirstPlane(upper.Out());
  GetSecondPlane(lower.Out());
  GetCylinder(cylinder.Out());
  // A component that cannot be had is skipped.
  for (IUnknown* component : {static_cast<IUnknown*>(upper.Get()), static_cast<IUnknown*>(lower.Get()),
                              static_cast<IUnknown*>(cylinder.Get())})
    if (const QEXISpecObject_var feature(component); feature) feature->Update();
}

HRESULT QEXTPSCGThread::GetComponent(QEXGeomType iRole, const QEXIID& iIID, void** oComponent) {
  if (!oComponent) return E_FAIL;
  *oComponent = nullptr;
  QEXListValQEXISpecObject_var members;
  QEX_TRY(GetComponents(members));
  // The first member with the wanted GeomType wins, wherever it stands in the list.
  for (const QEXISpecObject_var& member : members)
    if (GeomTypeOf(member) == static_cast<int>(iRole)) return member->QueryInterface(iIID, oComponent);
  // A thread whose components carry no GeomType keeps them in the order it was made with.
  QEXISpecObject_var member;
  // For the lower plane, for example, PositionOf gives 2.
  QEX_TRY(GetComponentAttribute(attr::Component.Name(), member.Out(), PositionOf(iRole)));
  return member->QueryInterface(iIID, oComponent);
}

HRESULT QEXTPSCGThread::GetPosition(double oPoint[3]) {
  return ReadPoint(attr::Position, oPoint);
}

HRESULT QEXTPSCGThread::SetPosition(const double iPoint[3]) {
  return WritePoint(attr::Position, iPoint);
}

HRESULT QEXTPSCGThread::GetStartPoint(double oPoint[3]) {
  return ReadPoint(attr::StartPoint, oPoint);
}

HRESULT QEXTPSCGThread::SetStartPoint(const double iPoint[3]) {
  return WritePoint(attr::StartPoint, iPoint);
}

HRESULT QEXTPSCGThread::GetEndPoint(double oPoint[3]) {
  return ReadPoint(attr::EndPoint, oPoint);
}

HRESULT QEXTPSCGThread::SetEndPoint(const double iPoint[3]) {
  return WritePoint(attr::EndPoint, iPoint);
}

// First means the upper plane and second the lower one, in both interface families; neither refers
// to the order of the list.
HRESULT QEXTPSCGThread::GetFirstPlane(QEXIKEBPlane** oPlane) {
  return GetComponent(QEXGeomType::UpperThreadPlane, IID_QEXIKEBPlane, reinterpret_cast<void**>(oPlane));
}

HRESULT QEXTPSCGThread::GetSecondPlane(QEXIKEBPlane** oPlane) {
  return GetComponent(QEXGeomType::LowerThreadPlane, IID_QEXIKEBPlane, reinterpret_cast<void**>(oPlane));
}

HRESULT QEXTPSCGThread::GetCylinder(QEXIKEBCylinder** oCylinder) {
  return GetComponent(QEXGeomType::ThreadCylinder, IID_QEXIKEBCylinder, reinterpret_cast<void**>(oCylinder));
}

HRESULT QEXTPSCGThread::GetFirstPlane(QEXITPSPlane** oPlane) {
  return GetComponent(QEXGeomType::UpperThreadPlane, IID_QEXITPSPlane, reinterpret_cast<void**>(oPlane));
}

HRESULT QEXTPSCGThread::GetSecondPlane(QEXITPSPlane** oPlane) {
  return GetComponent(QEXGeomType::LowerThreadPlane, IID_QEXITPSPlane, reinterpret_cast<void**>(oPlane));
}

HRESULT QEXTPSCGThread::GetCylinder(QEXITPSCylinder** oCylinder) {
  return GetComponent(QEXGeomType::ThreadCylinder, IID_QEXITPSCylinder, reinterpret_cast<void**>(oCylinder));
}

HRESULT QEXTPSCGThread::GetComponents(QEXListValQEXISpecObject_var& oComponents) {
  if (!IsBound() || !Attributes().Holds(attr::Component)) return E_FAIL;
  // The list ends at the first position that cannot be read. Members are appended, so the caller
  // should pass an empty list to get only this thread's components.
  for (int position = 1;; ++position) {
    QEXISpecObject_var member;
    if (FAILED(GetComponentAttribute(attr::Component.Name(), member.Out(), position))) break;
    oComponents.Append(member);
  }
  return S_OK;
}

HRESULT QEXTPSCGThread::SetComponents(const QEXListValQEXISpecObject_var& iComponents) {
  if (!IsBound()) return E_FAIL;
  QEXAttributes attributes = Attributes();
  const int count = attributes.Size(attr::Component);
  // Only a full reorder is accepted: as many entries as there are slots, and at least one.
  if (!attributes.Holds(attr::Component) || iComponents.Size() == 0 || iComponents.Size() != count)
    return E_FAIL;
  // A reorder holds exactly the members there are: a slot left empty by a removed component may not
  // take in a feature of another.
  QEXListValQEXISpecObject_var members;
  for (int position = 1; position <= count; ++position) {
    QEXISpecObject_var member;
    attributes.Read(attr::Component, member, position);
    members.Append(member);
  }
  // Both directions are needed. With members A, B, C, the list A, A, B has the right size and only
  // known entries, but fails here because C is missing.
  for (const QEXISpecObject_var& member : members)
    if (!Holds(iComponents, member)) return E_FAIL;
  for (const QEXISpecObject_var& entry : iComponents)
    if (!Holds(members, entry)) return E_FAIL;
  HRESULT result = E_FAIL;
  for (int position = 1; position <= count; ++position)
    result = attributes.Write(attr::Component, iComponents[position], position);
  return result;
}

HRESULT QEXTPSCGThread::AddConnector(const QEXBaseUnknown_var& iConnector) {
  if (!iConnector) return E_INVALIDARG;
  if (!IsBound()) return E_FAIL;
  QEXAttributes attributes = Attributes();
  // The start-up declares the list empty: the first connector starts it.
  if (!attributes.Declares(attr::GeometryFeatures)) return E_FAIL;
  // The connector is asked for its feature interface; one that has none is refused before the list
  // is touched.
  const QEXISpecObject_var connector(iConnector.Get());
  if (!connector) return E_FAIL;
  return attributes.Write(attr::GeometryFeatures, connector);
}

HRESULT QEXTPSCGThread::GetHeight(QEXICkeParm_var& oHeight) {
  QEXMathPoint start;
  QEXMathPoint end;
  QEX_TRY(ReadPoint(attr::StartPoint, start));
  QEX_TRY(ReadPoint(attr::EndPoint, end));
  QEXICkeParmFactory* volatileFactory = QEXCkeGlobalFunctions::GetVolatileFactory();
  if (!volatileFactory) return E_FAIL;
  // The points come in millimetres and the length is made in metres: ends 25 mm apart give 0.025.
  // The distance is never negative, whichever way the axis runs.
  QEXICkeParm_var height = volatileFactory->CreateLength(QEXUnicodeString(), ToMetres(start.DistanceTo(end)));
  if (!height) return E_FAIL;
  // Assigned last, so oHeight is untouched by any failure above.
  oHeight = height;
  return S_OK;
}
