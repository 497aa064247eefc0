/*
 * Works out where an annotation's leader meets its geometry and which way it leaves in the
 * drawing. ComputeAnchor finds a TTRS in the selection, takes a point and normal on its first
 * face, and stores them transformed in _anchor. ComputeInView then converts that anchor to the
 * annotation's drafting view, so it needs a successful ComputeAnchor before it.
 * IsLeaderCheckSkipped stands apart: it reads a flag from the positioning context of the
 * annotation's geometry and does not use the anchor.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "drafting/QEXDrwCoordConverter.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIPositioningContext.h"
#include "drafting/QEXIView.h"
#include "geometry/QEXFace.h"
#include "geometry/QEXSurface.h"
#include "geometry/QEXTolerance.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDefaultAnnotation.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSComponent25.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// Where a placement stands on its geometry, in the annotation's space.
struct Anchor {
  // AnchorOnFace fills both members in the face's own space; ComputeAnchor moves them through its
  // transformation before storing them.
  QEXMathPoint Point;
  QEXMathDirection Normal;
};

// The index that asks for the first path holding a TTRS.
constexpr int kFirstPathWithTTRS = -1;

// Leaders leave a face seen face-on at 45 degrees, up and to the right.
const QEXMathVector2D kFaceOnDirection{std::numbers::sqrt2 / 2.0, std::numbers::sqrt2 / 2.0};

QEX_var<QEXITTRS> TTRSOfPath(QEXPathElement* iPath) {
  if (!iPath) return QEX_var<QEXITTRS>();
  // The found element is adopted, so this local variable takes charge of releasing it, while the
  // returned pointer is obtained separately.
  const QEXBaseUnknown_var found = QEXBaseUnknown_var::Adopt(iPath->FindElement(QEXITTRS::kIID));
  return QEX_var<QEXITTRS>(found.Get());
}

QEX_var<QEXITTRS> SelectedTTRS(QEXSO& iSelection, int iPath) {
  // A given index is final: if that path holds no TTRS the result is null, and the other paths are
  // not tried.
  if (iPath != kFirstPathWithTTRS) return TTRSOfPath(iSelection.GetElement(iPath));
  for (int index = 0; index < iSelection.GetSize(); ++index)
    if (QEX_var<QEXITTRS> ttrs = TTRSOfPath(iSelection.GetElement(index)); !ttrs.IsNull()) return ttrs;
  return QEX_var<QEXITTRS>();
}

// The interior point of the first face the TTRS stands on now, with the face's outward normal there.
std::optional<Anchor> AnchorOnFace(QEXITTRS& iTTRS) {
  for (const QEXCell_var& cell : QEXCellsOfTTRS(iTTRS)) {
    const QEXFace_var face(cell.Get());
    // Edges and vertices of the TTRS are passed over; a TTRS without a face ends in the empty
    // result below.
    if (face.IsNull()) continue;
    QEXSurface_var surface;
    QEXMathPoint2D parameters;
    Anchor anchor;
    // The first face decides. If its surface, point or normal cannot be had, the search ends
    // instead of moving on to another face.
    if (face->GetSurface(surface.Out()) != S_OK || surface.IsNull()) return std::nullopt;
    if (face->GetInteriorPoint(parameters, anchor.Point) != S_OK) return std::nullopt;
    if (surface->EvalNormal(parameters, anchor.Normal) != S_OK) return std::nullopt;
    return anchor;
  }
  return std::nullopt;
}

// The drafting view the annotation is drawn in, or else the one of its set's active view.
QEXIDftView_var DraftingViewOf(QEXBaseUnknown& iAnnotation) {
  QEXIDftView_var view;
  // The annotation's own view takes precedence; the set is consulted just when the annotation is
  // not drawable or cannot give its view.
  if (const QEXIKEBDrawable_var drawable(&iAnnotation);
      drawable && SUCCEEDED(drawable->GetDftView(view.Out())))
    return view;
  const QEX_var<QEXITPS> annotation(&iAnnotation);
  QEX_var<QEXITPSSet> set;
  QEX_var<QEXITPSView> active;
  if (annotation.IsNull() || FAILED(annotation->GetSet(set.Out())) || set.IsNull()) return QEXIDftView_var();
  if (FAILED(set->GetActiveView(active.Out())) || active.IsNull()) return QEXIDftView_var();
  if (FAILED(active->GetDftView(view.Out()))) return QEXIDftView_var();
  return view;
}

// The positioning context of the annotation's geometry: that of its TTRS list for a default
// annotation, of its first TTRS otherwise.
QEXIPositioningContext_var ContextOf(QEXBaseUnknown& iAnnotation) {
  const QEX_var<QEXITPS> annotation(&iAnnotation);
  QEX_var<QEXITTRSList> list;
  QEX_var<QEXITTRS> first;
  if (annotation.IsNull() || FAILED(annotation->GetTTRS(list.Out())) || list.IsNull()) return {};
  if (FAILED(list->GetItem(0, first.Out())) || first.IsNull()) return {};
  // The kind of annotation decides between the list and its first item, but both must exist by
  // now: a default annotation with an empty list gets no context either.
  if (!QEX_var<QEXITPSDefaultAnnotation>(&iAnnotation).IsNull())
    return QEXIPositioningContext_var(list.Get());
  return QEXIPositioningContext_var(first.Get());
}

class QEXTPSPlacement final : public QEXObjectWith<QEXTPSComponent25> {
 public:
  QEXTPSPlacement() : QEXObjectWith(QEXLateType::Declare("QEXTPSPlacement")) {}

  HRESULT ComputeAnchor(QEXSO* iSelection, const QEXMathTransformation& iTransformation, int iPath) override {
    // Dropped before the checks, so that a failed call cannot leave the previous selection's
    // anchor for ComputeInView to use.
    _anchor.reset();
    // -1 passes, as the request for the first path with a TTRS; -2 and below are refused.
    if (!iSelection || iPath < kFirstPathWithTTRS) return E_INVALIDARG;
    const QEX_var<QEXITTRS> ttrs = SelectedTTRS(*iSelection, iPath);
    if (ttrs.IsNull()) return E_FAIL;
    const std::optional<Anchor> anchor = AnchorOnFace(*ttrs);
    if (!anchor) return E_FAIL;
    // Point and normal go through the same transformation, each as its own type, and the
    // transformed normal is made a direction again.
    _anchor = Anchor{iTransformation * anchor->Point, QEXMathDirection(iTransformation * anchor->Normal)};
    return S_OK;
  }

  HRESULT ComputeInView(QEXBaseUnknown* iAnnotation, QEXMathPoint2D& oPoint,
                        QEXMathVector2D& oDirection) override {
    if (!iAnnotation) return E_INVALIDARG;
    // Empty until ComputeAnchor has succeeded, and again after it has failed.
    if (!_anchor) return E_FAIL;
    const QEXIDftView_var view = DraftingViewOf(*iAnnotation);
    QEXMathPlane plane;
    QEXMathPoint2D point;
    if (view.IsNull() || FAILED(view->GetPlane(plane))) return E_FAIL;
    if (FAILED(QEXDrwCoordConverter(QEXIView_var(view.Get()).Get()).SpaceToView(_anchor->Point, point)))
      return E_FAIL;
    // The normal's components along the view's two axes, that is, its shadow on the drawing. With
    // axes X and Y, a normal of (0.6, 0, 0.8) is seen as (0.6, 0) and the leader runs along the
    // first axis; (0, 0, 1) is seen as (0, 0).
    const QEXMathVector2D seen{_anchor->Normal.Dot(plane.GetFirstDirection()),
                               _anchor->Normal.Dot(plane.GetSecondDirection())};
    // A normal square to the view leaves almost no length to take a direction from, so the fixed
    // diagonal stands in. The tolerance is compared with the squared length.
    const bool faceOn = seen.SquareNorm() <= QEXGetDefaultTolerance().NearZero;
    // Both results are written after the last step that can fail, so a failing call leaves the
    // caller's values as they were.
    oPoint = point;
    oDirection = faceOn ? kFaceOnDirection : QEXMathVector2D(QEXMathDirection2D(seen));
    return S_OK;
  }

  HRESULT IsLeaderCheckSkipped(QEXBaseUnknown* iAnnotation, bool* oSkipped) override {
    if (!iAnnotation || !oSkipped) return E_INVALIDARG;
    *oSkipped = false;
    const QEXIPositioningContext_var context = ContextOf(*iAnnotation);
    bool processing = false;
    // Without a context, or when its flag cannot be read, the answer stays false and the call
    // still succeeds.
    if (context && SUCCEEDED(context->GetContextFlag(processing))) *oSkipped = processing;
    return S_OK;
  }

 private:
  ~QEXTPSPlacement() override = default;

  std::optional<Anchor> _anchor;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::Placement, QEXTPSPlacement);
}  // namespace
