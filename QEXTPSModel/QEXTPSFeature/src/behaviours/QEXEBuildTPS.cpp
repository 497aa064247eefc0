/*
 * Places a drafting annotation from the geometry that it or its leaders are attached to. The step
 * sets the frame content of a ditto note, then looks for anchors, derives a Z from the position
 * found, and lets the associative display reposition the annotation before the Z checker has its
 * say. Coordinates pass from the axis system of a TTRS to model space and then to the plane of the
 * drafting view, where the third one is the Z. An annotation with no anchor keeps its place, and a
 * datum target recomputes its form afterwards.
 */
#include "behaviours/QEXEBuildTPS.h"

#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIAnnFrameContent.h"
#include "drafting/QEXIAnnFrameContentManager.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "drafting/QEXIDrwMarkupable.h"
#include "drafting/QEXIDrwProperties.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/QEXIKEBDrwAnnLeader.h"
#include "features/QEXAttributes.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXEnvironment.h"
#include "tolerancing/QEXIKEBDatumTarget.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociativeVisu.h"
#include "tolerancing/QEXITPSBuildSkip.h"
#include "tolerancing/QEXITPSNoaRepresentation.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
constexpr int kDittoRepresentation = 2;
// Notes made before this data level keep their older display of a ditto where the variable asks.
constexpr int kDittoFrameLevel = 51804;
constexpr const char* kOldDittoDisplay = "QEX_KEB_OLD_NoaDitto_Visu";

// The local coordinates of an anchor in the axis system of its TTRS.
constexpr Attribute<double> kLocalX{"XLocal"};
constexpr Attribute<double> kLocalY{"YLocal"};

// Whether the associative link's element is a TTRS.
template <class Link>
bool IsOnTTRS(Link& iLink) {
  // Serves position and orientation links alike, as both offer GetElement; a link whose element
  // cannot be read counts as not on a TTRS.
  QEXBaseUnknown_var element;
  return SUCCEEDED(iLink.GetElement(element.Out())) && QEX_var<QEXITTRS>(element.Get());
}

// What the placement goes by: an anchor, and whether an orientation follows geometry.
struct Anchors {
  // May hold a link that is not on a TTRS, when no leader offers a better one.
  QEX_var<QEXIDrwAssociativePosition> Position;
  // Steers the search through the leaders only; the placement does not read it.
  bool PositionOnTTRS = false;
  bool Oriented = false;
  // When true, the Z is not taken from the anchor.
  bool Only3DLeaders = false;
};

// The anchors of the leaders first, in order, until both are on a TTRS; then those of the drafting
// annotation itself.
Anchors FindAnchors(QEXBaseUnknown& iAnnotation, QEXBaseUnknown& iDraftingAnnotation) {
  Anchors anchors;
  if (const QEX_var<QEXIKEBDrwAnnEltWithLeader> withLeaders(&iAnnotation); withLeaders) {
    QEXListValQEXBaseUnknown_var leaders;
    withLeaders->GetLeaders(leaders);
    anchors.Only3DLeaders = withLeaders->HasOnly3DLeaders();
    // Position and orientation are sought independently and may come from different leaders.
    for (int index = 1; index <= leaders.Size() && !(anchors.PositionOnTTRS && anchors.Oriented); ++index) {
      const QEX_var<QEXIKEBDrwAnnLeader> leader(leaders[index].Get());
      if (!leader) continue;
      if (!anchors.PositionOnTTRS) {
        // Overwritten by each leader until one is on a TTRS. With leader 1 off and leader 2 on a
        // TTRS, the position of leader 2 is kept; with none on a TTRS, that of the last leader
        // examined remains.
        anchors.Position = leader->GetAssociativePosition();
        anchors.PositionOnTTRS = anchors.Position && IsOnTTRS(*anchors.Position);
      }
      if (!anchors.Oriented) {
        const QEXIDrwAssociativeOrientation_var orientation = leader->GetAssociativeOrientation();
        anchors.Oriented = orientation && IsOnTTRS(*orientation);
      }
    }
  }
  if (anchors.Position && anchors.Oriented) return anchors;
  const QEX_var<QEXIDrwAnnotation> drafting(&iDraftingAnnotation);
  if (!drafting) return anchors;
  if (!anchors.Position) {
    QEX_var<QEXIDrwAssociativePosition> own;
    drafting->GetAssociativePosition(own.Out());
    // Used only if the leaders gave no position at all, and then only when it is on a TTRS.
    if (own && IsOnTTRS(*own)) anchors.Position = own;
  }
  if (!anchors.Oriented) {
    QEXIDrwAssociativeOrientation_var own;
    // Unlike for a leader, the existence of the link is enough here; its element is not examined.
    anchors.Oriented = SUCCEEDED(drafting->GetAssociativeOrientation(own.Out())) && own;
  }
  return anchors;
}
}  // namespace

HRESULT QEXEBuildTPS::BuildSpecifics() {
  UpdateBasicDimensionsStatus();
  const QEX_var<QEXIKEBDrawable> drawable(&Object());
  QEX_var<QEXIDftAnnotation> drafting;
  if (drawable && SUCCEEDED(drawable->GetAnnotation(drafting.Out())) && drafting) {
    ApplyNoaDittoFrame(*drafting);
    Place(*drafting);
  }
  // Comes after the placement and does not depend on it: a datum target without a drafting
  // annotation still gets its form.
  if (const QEX_var<QEXIKEBDatumTarget> target(&Object()); target) {
    int kind = 0;
    target->ComputeFormFromGeometry(&kind, true);
    target->UpdateMovableOrientation();
  }
  return S_OK;
}

void QEXEBuildTPS::ApplyNoaDittoFrame(QEXBaseUnknown& iDraftingAnnotation) {
  const QEX_var<QEXITPSNoaRepresentation> note(&Object());
  int representation = 0;
  if (!note || FAILED(note->GetRepresentationType(&representation)) || representation != kDittoRepresentation)
    return;
  // The older display needs both the variable and a readable level below the limit: level 51803
  // returns without a frame, 51804 gets one. If the level cannot be read, the frame is set.
  if (QEXGetEnv(kOldDittoDisplay)) {
    QEXITTRSVersionningServices_var services;
    int level = 0;
    if (SUCCEEDED(CreateQEXITTRSVersionningServices(services.Out())) && services &&
        SUCCEEDED(services->GetDataLevel(&Object(), &level, nullptr)) && level < kDittoFrameLevel)
      return;
  }
  const QEX_var<QEXIAnnFrameContent> content(&Object());
  if (const QEX_var<QEXIAnnFrameContentManager> frame(&iDraftingAnnotation); frame && content)
    frame->SetFrameContent(content.Get());
}

void QEXEBuildTPS::Place(QEXBaseUnknown& iDraftingAnnotation) {
  const Anchors anchors = FindAnchors(Object(), iDraftingAnnotation);
  const QEX_var<QEXITPSAssociativeVisu> visu(&Object());
  // Either anchor is enough to go on; with an orientation alone, the Z step below is skipped.
  if ((!anchors.Position && !anchors.Oriented) || !visu) return;

  if (anchors.Position && !anchors.Only3DLeaders) {
    double z = 0.0;
    const QEX_var<QEXIKEBDrawable> drawable(&Object());
    // On failure the annotation keeps the Z it had, and the positioning still goes on.
    if (drawable && SUCCEEDED(ComputeZFromPosition(*anchors.Position, z))) drawable->SetZ(z);
  }
  // Opens a positioning that EndPositioning closes; every path below reaches that call, and a
  // return added in between would leave it open.
  visu->BeginPositioning(nullptr);
  bool skip = false;
  if (const QEX_var<QEXITPSBuildSkip> skipFlag(&Object());
      skipFlag && SUCCEEDED(skipFlag->GetSkip(skip)) && skip)
    skipFlag->SetSkip(false);
  // A skip request is used up here, but does not stop the placement: the position is updated
  // without computing, and both the Z check and the properties are left out.
  const bool compute = !skip;
  bool moved = false;
  visu->UpdatePositionWithResult(compute, moved);
  if (compute) {
    bool changed = false;
    // The checker runs after the position update, so it judges the annotation where it now stands.
    // A corrected Z asks for a full position update; a move alone passes on whether an orientation
    // was found; with neither, or when the check fails, there is no second update.
    if (SUCCEEDED(RecomputeZ(changed))) {
      if (changed)
        visu->UpdatePosition(true);
      else if (moved)
        visu->UpdatePosition(anchors.Oriented);
    }
    if (const QEX_var<QEXIDrwProperties> properties(&Object()); properties) {
      int updated = 0;
      properties->UpdateProperties(updated);
    }
  } else if (moved) {
    visu->UpdatePosition(false);
  }
  visu->EndPositioning();
}

// Tries the annotation or leader it is attached to first, and only then works from the anchor's
// own geometry. After a failure the caller must not use oZ.
HRESULT QEXEBuildTPS::ComputeZFromPosition(QEXIDrwAssociativePosition& iPosition, double& oZ) {
  // Attached to another annotation's drafting element: the annotation takes its Z.
  if (const QEX_var<QEXITPSAssociativeVisu> visu(&Object()); visu) {
    QEX_var<QEXIDrwMarkupable> target;
    bool onAnnotation = false;
    bool onLeader = false;
    if (SUCCEEDED(visu->GetMarkupTarget(target.Out(), &onAnnotation, &onLeader)) &&
        (onAnnotation || onLeader)) {
      if (const QEX_var<QEXIKEBDrawable> other(target.Get()); other) {
        other->GetZ(&oZ);
        return S_OK;
      }
    }
  }

  // The anchor in the axis system of the annotation's first TTRS; where it cannot be read, the origin.
  const QEXMathVector local = ReadLocalPosition(iPosition);
  QEX_var<QEXITTRSList> ttrs;
  const QEX_var<QEXITPS> annotation(&Object());
  // An annotation with no TTRS has no axis system in which to read the local coordinates, so it
  // ends in failure.
  if (!annotation || FAILED(annotation->GetTTRS(ttrs.Out())) || !ttrs || ttrs->GetCount() == 0) return E_FAIL;
  QEX_var<QEXITTRS> first;
  ttrs->GetItem(0, first.Out());
  const QEX_var<QEXITPSTTRSProperties> properties(first.Get());
  QEXMathAxis axis;
  if (!properties || FAILED(properties->GetAxis(&axis, 0))) return E_FAIL;
  // The local coordinates are steps along the three directions of the axis. With its origin at
  // (10, 0, 5), directions parallel to those of the model and a local position of (2, 3, 4), the
  // anchor is (12, 3, 9).
  const QEXMathPoint anchor = axis.GetOrigin() + local.X * axis.GetFirstDirection() +
                              local.Y * axis.GetSecondDirection() + local.Z * axis.GetThirdDirection();

  // Its height above the plane of the drafting view.
  QEX_var<QEXIDftView> view;
  const QEX_var<QEXIKEBDrawable> drawable(&Object());
  if (!drawable || FAILED(drawable->GetDftView(view.Out())) || !view) return E_FAIL;
  int type = static_cast<int>(QEXDrwViewType::Unknown);
  // Set again because the failed call may have changed it; an unknown type keeps the computed
  // height as it is.
  if (FAILED(view->GetViewType(type))) type = static_cast<int>(QEXDrwViewType::Unknown);
  const std::optional<QEXMathPlane> plane = SketchPlane(view.Get());
  // No default plane is assumed here, as a height above an arbitrary plane would be written as the
  // annotation's Z.
  if (!plane) return E_FAIL;
  // For the anchor (12, 3, 9) and a plane through (0, 0, 4) whose normal is the third direction,
  // the height is 5. A section view turns that 5 into 0 but would keep -3; a section cut gives 0
  // for both.
  oZ = ToLocalCoordinates(anchor, *plane).Z;

  // A section view keeps what it shows behind its cut; a section cut shows its plane alone.
  if (type == static_cast<int>(QEXDrwViewType::SectionView) && oZ > 0.0) oZ = 0.0;
  if (type == static_cast<int>(QEXDrwViewType::SectionCut)) oZ = 0.0;
  return S_OK;
}

QEXMathVector QEXEBuildTPS::ToLocalCoordinates(const QEXMathPoint& iPoint, const QEXMathPlane& iPlane) {
  // Projecting by dot products gives true lengths only for directions of length 1, which
  // SketchPlane ensures for the two in the plane; a direction of length 2 would double its
  // coordinate.
  const QEXMathVector offset = iPoint - iPlane.GetOrigin();
  return {offset.Dot(iPlane.GetFirstDirection()), offset.Dot(iPlane.GetSecondDirection()),
          offset.Dot(iPlane.GetNormal())};
}

QEXMathVector QEXEBuildTPS::ReadLocalPosition(QEXIDrwAssociativePosition& iPosition) {
  const QEXAttributes position(&iPosition);
  // Each coordinate is read on its own, the first two as attributes and the height through the
  // interface, so one that cannot be read does not affect the others.
  QEXMathVector local{0.0, 0.0, 0.0};
  position.Read(kLocalX, local.X);
  position.Read(kLocalY, local.Y);
  iPosition.GetLocalHeight(local.Z);
  return local;
}
