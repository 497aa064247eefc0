#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "QEXComponentRegistration.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXTPSComponent6.h"
#include "ttrs/QEXITTRS.h"

namespace {
// How far a view lets its annotations stand above its plane: a section view shows what lies behind its
// cut, a section cut only what lies in it. Other views take any Z.
struct ViewBound {
  QEXDrwViewType Type;
  double Highest;
  bool OnlyHighest;
};
constexpr std::array kViewBounds = {
    ViewBound{QEXDrwViewType::SectionView, 0.0, false},
    ViewBound{QEXDrwViewType::SectionCut, 0.0, true},
};

double BoundedByView(int iViewType, double iZ) {
  const auto bound = std::find_if(
      kViewBounds.begin(), kViewBounds.end(),
      [iViewType](const ViewBound& iBound) { return static_cast<int>(iBound.Type) == iViewType; });
  if (bound == kViewBounds.end()) return iZ;
  return bound->OnlyHighest ? bound->Highest : std::min(iZ, bound->Highest);
}

// The 3D anchor of an associative position on a TTRS; none for a position on anything else.
std::optional<QEXMathPoint> AnchorOnTTRS(QEXIDrwAssociativePosition* iPosition) {
  if (!iPosition) return std::nullopt;
  QEXBaseUnknown_var element;
  if (iPosition->GetElement(element.Out()) != S_OK || QEX_var<QEXITTRS>(element.Get()).IsNull())
    return std::nullopt;
  QEXMathPoint anchor;
  if (iPosition->Get3DPoint(anchor) != S_OK) return std::nullopt;
  return anchor;
}

// Where the annotation is anchored on its geometry: the first of its leaders whose position is on a
// TTRS, or else its drafting annotation's own position on one. Leaders that are all 3D reach their
// anchors in space, wherever the annotation's plane stands: nothing ties it to a height then.
std::optional<QEXMathPoint> AnchorOf(QEXBaseUnknown& iAnnotation, QEXIDftAnnotation& iDrafting) {
  if (const QEXIKEBDrwAnnEltWithLeader_var element(&iAnnotation); element) {
    if (element->HasOnly3DLeaders()) return std::nullopt;
    QEXListValQEXBaseUnknown_var leaders;
    element->GetLeaders(leaders);
    for (const QEXBaseUnknown_var& item : leaders) {
      const QEXIKEBDrwAnnLeader_var leader(item.Get());
      if (!leader) continue;
      if (const std::optional<QEXMathPoint> anchor = AnchorOnTTRS(leader->GetAssociativePosition().Get()))
        return anchor;
    }
  }
  const QEXIDrwAnnotation_var drafting(&iDrafting);
  QEXIDrwAssociativePosition_var position;
  if (!drafting || drafting->GetAssociativePosition(position.Out()) != S_OK) return std::nullopt;
  return AnchorOnTTRS(position.Get());
}

struct Check {
  bool Accepted = false;
  double Proposed = 0.0;
};

class QEXTPSZChecker final : public QEXObjectWith<QEXTPSComponent6> {
 public:
  QEXTPSZChecker() : QEXObjectWith(QEXLateType::Declare("QEXTPSZChecker")) {}

  HRESULT SetAnnotation(QEXBaseUnknown* iAnnotation) override {
    const QEX_var<QEXITPS> annotation(iAnnotation);
    if (annotation.IsNull()) return E_INVALIDARG;
    _annotation = annotation;
    _check.reset();
    return S_OK;
  }

  HRESULT SetZ(double iZ) override {
    _z = iZ;
    _check.reset();
    return S_OK;
  }

  HRESULT Compute() override {
    _check.reset();
    if (_annotation.IsNull() || !_z) return E_FAIL;
    const QEXIKEBDrawable_var drawable(_annotation.Get());
    QEXIDftAnnotation_var drafting;
    QEXIDftView_var view;
    if (!drawable || FAILED(drawable->GetAnnotation(drafting.Out())) || !drafting) return E_FAIL;
    if (FAILED(drawable->GetDftView(view.Out())) || !view) return E_FAIL;
    QEXMathPlane plane;
    int viewType = static_cast<int>(QEXDrwViewType::None);
    if (FAILED(view->GetPlane(plane)) || FAILED(view->GetViewType(viewType))) return E_FAIL;
    // Without an anchor nothing ties the annotation to a height but its view.
    const std::optional<QEXMathPoint> anchor = AnchorOf(*_annotation, *drafting);
    const double height = anchor ? (*anchor - plane.GetOrigin()).Dot(plane.GetNormal()) : *_z;
    const double proposed = BoundedByView(viewType, height);
    const bool accepted = std::abs(*_z - proposed) <= QEXGetDefaultTolerance().Distance;
    _check = Check{accepted, proposed};
    return S_OK;
  }

  HRESULT IsZAccepted(bool* oAccepted) override {
    if (!oAccepted) return E_INVALIDARG;
    if (!_check) return E_FAIL;
    *oAccepted = _check->Accepted;
    return S_OK;
  }

  HRESULT GetProposedZ(double* oZ) override {
    if (!oZ) return E_INVALIDARG;
    if (!_check) return E_FAIL;
    *oZ = _check->Proposed;
    return S_OK;
  }

 private:
  ~QEXTPSZChecker() override = default;

  QEX_var<QEXITPS> _annotation;
  std::optional<double> _z;
  std::optional<Check> _check;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::ZChecker, QEXTPSZChecker);
}  // namespace
