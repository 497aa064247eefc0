#include "QEXThreadFeature.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "QEXBRepSelection.h"
#include "QEXHoleFeature.h"
#include "QEXPart.h"
#include "features/QEXAttributes.h"
#include "runtime/QEXDictionary.h"

namespace {
namespace attr {
inline constexpr Attribute<QEXUnicodeString> Standard{"Standard"};
inline constexpr Attribute<QEXISpecObject_var> Designation{"Designation"};
}  // namespace attr

constexpr std::string_view kISO = "ISO";

// A number in millimetres as a designation writes it: to the micrometre, without trailing zeros.
std::string Number(double iMillimetres) {
  const long micrometres = std::lround(iMillimetres * 1000.0);
  std::string text = std::to_string(micrometres / 1000);
  if (const long fraction = std::labs(micrometres % 1000); fraction != 0) {
    std::string digits = std::to_string(fraction + 1000).substr(1);
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text;
}

QEXFaceName WallOf(const QEXISpecObject_var& iHole) {
  return {iHole->GetName().ConvertToChar(), "Side"};
}
}  // namespace

std::string QEXThreadDesignation(std::string_view iStandard, double iDiameter, double iPitch) {
  if (iStandard != kISO) return {};
  std::string designation("M");
  designation.append(Number(iDiameter)).append("x").append(Number(iPitch));
  return designation;
}

QEXISpecObject_var QEXThreadOfFace(QEXBaseUnknown* iPartFeature, QEXBaseUnknown* iFace) {
  const QEXPart* part = QEXPart::Of(iPartFeature);
  if (!part || !iFace) return {};
  QEXCell_var face(iFace);
  // A selection, or what answers as one (a reference element's leaf): its first cell.
  if (const QEXIBRepAccess_var selection(iFace); !selection.IsNull()) {
    QEXListPtrQEXCell cells;
    if (selection->GetCells(cells) != S_OK || cells[1]->GetDimension() != 2) return {};
    face = cells[1];
  }
  for (const QEXFaceName& name : part->NamesOf(face.Get())) {
    if (name.Role != "Side") continue;
    if (QEXISpecObject_var thread = QEXThreadOfHole(part->Shape(name.Feature).Get()); !thread.IsNull())
      return thread;
  }
  return {};
}

QEXISpecObject_var QEXThreadFeature::Thread() const {
  return QEXISpecObject_var(static_cast<QEXIThread*>(const_cast<QEXThreadFeature*>(this)));
}

QEXISpecObject_var QEXThreadFeature::Hole() const {
  const QEXISpecObject_var thread = Thread();
  return thread.IsNull() ? QEXISpecObject_var() : QEXISpecObject_var::Adopt(thread->GetFather());
}

HRESULT QEXThreadFeature::Measure(QEXHoleGeometry& oGeometry) const {
  const QEXISpecObject_var hole = Hole();
  return hole.IsNull() ? E_FAIL : QEXMeasureHole(hole.Get(), oGeometry);
}

HRESULT QEXThreadFeature::HoleSize(const char* iSize, double& oMillimetres) const {
  const QEXISpecObject_var hole = Hole();
  return hole.IsNull() ? E_FAIL : QEXReadSize(hole.Get(), iSize, oMillimetres);
}

HRESULT QEXThreadFeature::GetPitch(double& oPitch) {
  return HoleSize("Pitch", oPitch);
}

HRESULT QEXThreadFeature::GetNominalDiameter(double& oDiameter) {
  return HoleSize("Diameter", oDiameter);
}

HRESULT QEXThreadFeature::GetStandard(QEXUnicodeString& oStandard) {
  const QEXISpecObject_var thread = Thread();
  if (thread.IsNull()) return E_FAIL;
  return QEXAttributes(thread.Get()).Read(attr::Standard, oStandard);
}

HRESULT QEXThreadFeature::GetDesignation(QEXUnicodeString& oDesignation) {
  QEXUnicodeString standard;
  double diameter = 0.0;
  double pitch = 0.0;
  QEX_TRY(GetStandard(standard));
  QEX_TRY(GetNominalDiameter(diameter));
  QEX_TRY(GetPitch(pitch));
  oDesignation = QEXUnicodeString(QEXThreadDesignation(standard.ConvertToChar(), diameter, pitch).c_str());
  return S_OK;
}

HRESULT QEXThreadFeature::GetHole(QEXISpecObject_var& oHole) {
  oHole = Hole();
  return oHole.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXThreadFeature::GetLength(double& oLength) {
  QEXHoleGeometry geometry;
  QEX_TRY(Measure(geometry));
  // A thread runs its own length into the hole, and no farther than the hole.
  double own = 0.0;
  const QEXISpecObject_var thread = Thread();
  const bool given = SUCCEEDED(QEXReadSize(thread.Get(), "Length", own)) && own > 0.0;
  oLength = given ? std::min(own, geometry.Length) : geometry.Length;
  return S_OK;
}

HRESULT QEXThreadFeature::GetThreadedFace(QEXBaseUnknown_var& oFace) {
  oFace = QEXBaseUnknown_var();
  const QEXISpecObject_var hole = Hole();
  QEXHoleGeometry geometry;
  QEX_TRY(Measure(geometry));
  const QEXPart* part = QEXPart::Owning(hole.Get());
  oFace = QEXBRepSelection::Create(part->Feature().Get(), {{WallOf(hole)}});
  return oFace.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXThreadFeature::GetLimitFace(QEXBaseUnknown_var& oFace) {
  oFace = QEXBaseUnknown_var();
  const QEXISpecObject_var hole = Hole();
  QEXHoleGeometry geometry;
  QEX_TRY(Measure(geometry));
  // The thread starts from the face the hole enters: the one that shares the wall's edge there.
  const QEXPart* part = QEXPart::Owning(hole.Get());
  QEXCellName name = part->CellNameOf(geometry.EntryFace.Get());
  if (name.empty()) return E_FAIL;
  oFace = QEXBRepSelection::Create(part->Feature().Get(), {std::move(name)});
  return oFace.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXThreadFeature::GetOrigin(QEXMathPoint& oOrigin) {
  QEXHoleGeometry geometry;
  QEX_TRY(Measure(geometry));
  oOrigin = geometry.Origin;
  return S_OK;
}

HRESULT QEXThreadFeature::GetAxisDirection(QEXMathDirection& oDirection) {
  QEXHoleGeometry geometry;
  QEX_TRY(Measure(geometry));
  oDirection = geometry.SurfaceAxis;
  return S_OK;
}

HRESULT QEXThreadFeature::GetDepthDirection(QEXMathDirection& oDirection) {
  QEXHoleGeometry geometry;
  QEX_TRY(Measure(geometry));
  oDirection = geometry.Into;
  return S_OK;
}

HRESULT QEXThreadFeature::GetDesignationParameter(QEXISpecObject_var& oParameter) {
  const QEXISpecObject_var thread = Thread();
  oParameter = QEXISpecObject_var();
  if (thread.IsNull()) return E_FAIL;
  QEX_TRY(QEXAttributes(thread.Get()).Read(attr::Designation, oParameter));
  return oParameter.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXThreadFeature::HoleParameter(const char* iSize, QEXISpecObject_var& oParameter) {
  const QEXISpecObject_var hole = Hole();
  oParameter = QEXISpecObject_var();
  if (hole.IsNull()) return E_FAIL;
  QEX_TRY(QEXAttributes(hole.Get()).Read(Attribute<QEXISpecObject_var>(iSize), oParameter));
  return oParameter.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXThreadFeature::GetDiameterParameter(QEXISpecObject_var& oParameter) {
  return HoleParameter("Diameter", oParameter);
}

HRESULT QEXThreadFeature::GetPitchParameter(QEXISpecObject_var& oParameter) {
  return HoleParameter("Pitch", oParameter);
}

HRESULT QEXThreadFeature::GetFeature(QEXISpecObject_var& oFeature) {
  oFeature = Thread();
  return oFeature.IsNull() ? E_FAIL : S_OK;
}

HRESULT QEXThreadFeature::GetFaces(QEXListPtrQEXFace& oFaces) {
  oFaces.RemoveAll();
  const QEXISpecObject_var hole = Hole();
  const QEXPart* part = hole.IsNull() ? nullptr : QEXPart::Owning(hole.Get());
  if (!part) return E_FAIL;
  std::vector<QEXFace_var> walls;
  const HRESULT found = part->Faces(WallOf(hole), walls);
  for (const QEXFace_var& wall : walls) oFaces.Append(wall);
  return found;
}

QEX_TIE(QEXThreadFeature, QEXIThread, kQEXThreadLateType);
QEX_TIE(QEXThreadFeature, QEXIPrtThread, kQEXThreadLateType);
QEX_TIE(QEXThreadFeature, QEXIPrtThreadStandard, kQEXThreadLateType);
QEX_TIE(QEXThreadFeature, QEXITerTechRes, kQEXThreadLateType);
QEX_TIE(QEXThreadFeature, QEXITerTechResBase, kQEXThreadLateType);
QEX_TIE(QEXThreadFeature, QEXIPrtTechResThread, kQEXThreadLateType);
