/*
 * Keeps a datum's label, targets, TTRS and flags on its feature and carries a change over to what
 * depends on it. Setting the TTRS is the widest path: it replaces the old one in the TTRS model,
 * rewrites the annotation's list, hands the new one on to the targets and then lets the drawing
 * follow. Extended-feature calls go to the projected extension, and the second exact size is
 * matched to a basic dimension by geometry. The datum's own TTRS is the first in its annotation's
 * list, while in a target's list the datum's TTRS is the second.
 */
#include "kinds/QEXTPSDatumImpl.h"

#include <cmath>
#include <numbers>

#include "documents/QEXIPrtContainer.h"
#include "documents/QEXInit.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDrwAssociativePosition.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "geometry/QEXGeoFactory.h"
#include "kinds/QEXTPSTTRSLink.h"
#include "kinds/QEXTPSTargetImpl.h"
#include "kinds/QEXTPSTextParameter.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTPSRedraw.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBProjectedExtension.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSAssociatedBasicDim.h"
#include "tolerancing/QEXITPSAssociatedDimVisu.h"
#include "tolerancing/QEXITPSBasicDim.h"
#include "tolerancing/QEXITPSDrawable.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "tolerancing/QEXKEBComponent46.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXMathRGE.h"

namespace {
// The position of a datum's TTRS in a target's list: the target's own geometry comes first.
constexpr int kDatumTTRSOfTarget = 1;
// The interface the root container of a part document answers.
constexpr const char* kPartContainerInterface = "QEXIPrtContainer";

// The list is a snapshot taken from the annotation: an edit reaches the feature only when it is
// given back through SetTTRS. Empty when the object is no annotation or its list cannot be read.
QEX_var<QEXITTRSList> TTRSListOf(QEXBaseUnknown& iAnnotation) {
  const QEX_var<QEXITPS> annotation(&iAnnotation);
  QEX_var<QEXITTRSList> list;
  if (!annotation || FAILED(annotation->GetTTRS(list.Out()))) return {};
  return list;
}

HRESULT ReadFlag(const QEXAttributes& iAttributes, const Attribute<bool>& iFlag, bool* oOn) {
  if (!oOn) return E_FAIL;
  return iAttributes.Read(iFlag, *oOn);
}

HRESULT WriteFlag(QEXAttributes iAttributes, const Attribute<bool>& iFlag, bool iOn) {
  return iAttributes.Write(iFlag, iOn);
}

// Whether two directions are parallel or opposite within the angle.
bool AreAligned(const QEXMathVector& iFirst, const QEXMathVector& iSecond, double iAngle) {
  const double cosine = iFirst.Dot(iSecond) / (iFirst.Norm() * iSecond.Norm());
  // Rounding can put the cosine of two parallel vectors just above 1, where acos gives NaN and
  // both comparisons below would fail; the clamp keeps it in range.
  const double between = std::acos(std::clamp(cosine, -1.0, 1.0));
  // Opposite directions lie pi apart, so the second test measures the gap to pi: with an angle of
  // 0.01, both 0.005 and 3.14 radians pass, 0.02 does not.
  return between <= iAngle || std::numbers::pi - between <= iAngle;
}
}  // namespace

HRESULT QEXTPSDatumImpl::SetLabel(const wchar_t* iLabel) {
  if (!iLabel || !IsBound()) return E_FAIL;
  const HRESULT written = label_parameter::Write(Attributes(), attr::DatumLabel, iLabel);
  if (SUCCEEDED(written)) RedrawAnnotation(Object());
  return written;
}

HRESULT QEXTPSDatumImpl::GetLabel(wchar_t** oLabel) {
  if (!oLabel || !IsBound()) return E_FAIL;
  return label_parameter::Read(Attributes(), attr::DatumLabel, oLabel);
}

HRESULT QEXTPSDatumImpl::SetTargets(QEXITPSList* iTargets) {
  // A null list is refused before anything changes: the targets stay.
  QEXAttributes attributes = Attributes();
  if (!iTargets || !attributes.Declares(attr::Targets)) return E_FAIL;
  // Positions stay: those beyond the new list are left empty.
  for (int position = attributes.Size(attr::Targets); position >= 1; --position)
    attributes.Write(attr::Targets, QEXISpecObject_var(), position);
  // Index 0 goes to position 1. An item that cannot be read or is no feature leaves its position
  // empty, and AppendTargets passes over it when reading.
  for (int index = 0; index < iTargets->GetCount(); ++index) {
    QEXITPSComponent_var target;
    if (FAILED(iTargets->GetItem(index, target.Out()))) continue;
    if (const QEXISpecObject_var feature(target.Get()); feature)
      attributes.Write(attr::Targets, feature, index + 1);
  }
  return S_OK;
}

HRESULT QEXTPSDatumImpl::GetTargets(QEXITPSList** ioTargets) {
  return AppendTargets(ioTargets, false);
}

HRESULT QEXTPSDatumImpl::GetAllTargets(QEXITPSList** ioTargets) {
  return AppendTargets(ioTargets, true);
}

HRESULT QEXTPSDatumImpl::AppendTargets(QEXITPSList** ioTargets, bool iWithReference) {
  const QEXAttributes attributes = Attributes();
  if (!ioTargets || !attributes.Declares(attr::Targets)) return E_FAIL;
  if (!*ioTargets) *ioTargets = QEXCreateQEXITPSList();
  if (!*ioTargets) return E_FAIL;
  QEXITPSList& list = **ioTargets;
  // Remembered so that entries the caller already had do not count as targets found: with two on
  // entry and none added, the count stays at 2 and the reference datum is still asked.
  const int first = list.GetCount();
  for (int position = 1; position <= attributes.Size(attr::Targets); ++position) {
    QEXISpecObject_var item;
    attributes.Read(attr::Targets, item, position);
    if (const QEXITPSComponent_var target(item.Get()); target) list.InsertItem(list.GetCount(), target.Get());
  }
  if (!iWithReference || list.GetCount() > first) return S_OK;
  // A datum of an assembly result shows the targets of the datum it stands for in its component.
  const QEXIKEBMCXProxy_var proxy(&Object());
  if (!proxy || !proxy->IsSameReferenceComponent()) return S_OK;
  QEXBaseUnknown_var reference;
  if (FAILED(proxy->GetReferenceTPS(reference.Out(), false))) return S_OK;
  // The list exists by now, so the targets are added to it. GetTargets rather than GetAllTargets
  // keeps this to one step: the reference datum does not look up a reference of its own.
  if (const QEXIKEBDatumSimple_var datum(reference.Get()); datum) datum->GetTargets(ioTargets);
  return S_OK;
}

HRESULT QEXTPSDatumImpl::SetTTRS(QEXITTRS* iTTRS) {
  const QEX_var<QEXITPS> annotation(&Object());
  if (!iTTRS || !IsBound() || !annotation) return E_FAIL;
  const QEX_var<QEXITTRSList> list = TTRSListOf(Object());
  QEX_var<QEXITTRS> old;
  // There must be a TTRS to replace: a datum without one is refused here, so this method cannot
  // give a datum its first.
  if (!list || list->GetCount() == 0 || FAILED(list->GetItem(0, old.Out())) || !old) return E_FAIL;
  // The new TTRS takes the old one's place in the TTRS model: in the composites that hold the object
  // the old one stands for, or the old one itself.
  QEXBaseUnknown_var replaced;
  if (old->GetRelatedObject(replaced) != S_OK || !replaced) replaced = QEXBaseUnknown_var(old.Get());
  // Done before the datum's own list is touched, so that a refusal leaves the annotation as it
  // was.
  if (FAILED(iTTRS->Replace(replaced.Get()))) return E_FAIL;
  old->SetReplaced(true);
  list->RemoveItem(old.Get());
  // Back at index 0, where GetTTRS looks for the datum's own TTRS; later entries keep their
  // places.
  list->InsertItem(0, iTTRS);
  // Without this call the edit would stay in the local list.
  annotation->SetTTRS(list.Get());
  HandOnToTargets(*iTTRS);
  FollowWithDrawing(*iTTRS);
  return S_OK;
}

void QEXTPSDatumImpl::FollowWithDrawing(QEXITTRS& iTTRS) {
  const QEXITPSDrawable_var drawable(&Object());
  if (!drawable) return;
  // Its first leader ends on the new TTRS, anchored where it ended before; the dimensions that show
  // the datum follow, and its text is laid out anew.
  QEXIDftAnnotation_var drafting;
  drawable->GetAnnotation(drafting.Out());
  const QEXIDrwEltWithLeader_var withLeaders(drafting.Get());
  QEXIDrwLeader_var first;
  QEXIDrwAssociativePosition_var position;
  QEXTPSComponent28_var services;
  // Any missing link in this chain skips the leader alone; the dimensions and the text below are
  // still refreshed. A GetLeader result other than S_OK, even another success code, counts as no
  // first leader.
  if (withLeaders && withLeaders->GetLeader(1, first.Out()) == S_OK && first &&
      SUCCEEDED(first->GetAssociativePosition(position.Out())) && position &&
      SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::Leaders, services.Out())) && services)
    services->ChangeAssociativeElement(position.Get(), nullptr, &iTTRS, 0);
  UpdateAssociatedDimensions();
  if (const QEXIDrwTextProperties_var text(drafting.Get()); text) text->Refresh();
  RedrawAnnotation(Object());
}

void QEXTPSDatumImpl::HandOnToTargets(QEXITTRS& iTTRS) {
  QEXITPSList_var targets;
  // GetTargets leaves out the targets borrowed from a reference datum, so those are not rewritten
  // here.
  if (FAILED(GetTargets(targets.Out())) || !targets) return;
  for (int index = 0; index < targets->GetCount(); ++index) {
    QEXITPSComponent_var item;
    targets->GetItem(index, item.Out());
    const QEX_var<QEXITPS> target(item.Get());
    const QEX_var<QEXITTRSList> list = target ? TTRSListOf(*item) : QEX_var<QEXITTRSList>();
    QEX_var<QEXITTRS> previous;
    // A target whose list holds only its own geometry has no datum entry to exchange and is passed
    // over: a count of 1 fails, a count of 2 passes.
    if (!list || list->GetCount() <= kDatumTTRSOfTarget ||
        FAILED(list->GetItem(kDatumTTRSOfTarget, previous.Out())))
      continue;
    list->RemoveItem(previous.Get());
    list->InsertItem(kDatumTTRSOfTarget, &iTTRS);
    target->SetTTRS(list.Get());
  }
}

HRESULT QEXTPSDatumImpl::GetTTRS(QEXITTRS** oTTRS) {
  if (!oTTRS || !IsBound()) return E_FAIL;
  *oTTRS = nullptr;
  const QEX_var<QEXITTRSList> list = TTRSListOf(Object());
  if (!list) return E_FAIL;
  return list->GetItem(0, oTTRS);
}

HRESULT QEXTPSDatumImpl::UpdateAssociatedDimensions() {
  const QEXITPSAssociatedDimVisu_var links(IsBound() ? &Object() : nullptr);
  QEXITPSList_var dimensions;
  // With no dimension to redraw the answer is E_FAIL; FollowWithDrawing ignores it, as a datum
  // need not have any.
  if (!links || FAILED(links->GetDimensionsVisu(dimensions.Out())) || !dimensions ||
      dimensions->GetCount() == 0)
    return E_FAIL;
  QEX_var<QEXKEBComponent23> services;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out())) || !services)
    return E_FAIL;
  // Each dimension that shows the datum is drawn anew; the last update tells.
  HRESULT last = E_FAIL;
  for (int index = 0; index < dimensions->GetCount(); ++index) {
    QEXITPSComponent_var dimension;
    dimensions->GetItem(index, dimension.Out());
    last = services->UpdateVisu(dimension.Get());
  }
  return last;
}

HRESULT QEXTPSDatumImpl::IsLabelDriven(bool* oDriven) {
  if (!oDriven) return E_FAIL;
  *oDriven = false;
  if (!IsBound()) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::DatumLabel)) return E_FAIL;
  // A label that has no parameter behind it cannot be driven: the answer stays false, with S_OK.
  if (const QEXICkeParm_var label = label_parameter::Of(attributes, attr::DatumLabel); label)
    *oDriven = static_cast<bool>(label->GetDrivingRelation());
  return S_OK;
}

HRESULT QEXTPSDatumImpl::SetType(int iType) {
  QEXAttributes attributes = Attributes();
  return attributes.Write(attr::DatumType, iType);
}

HRESULT QEXTPSDatumImpl::GetType(int* oType) {
  if (!oType) return E_FAIL;
  // No type yet: the caller's value stands.
  Attributes().Read(attr::DatumType, *oType);
  // S_OK even when nothing was read, so a caller must preset the value to tell an absent type.
  return S_OK;
}

HRESULT QEXTPSDatumImpl::SetContactingFeature(bool iOn) {
  return WriteFlag(Attributes(), attr::ContactingFeature, iOn);
}

HRESULT QEXTPSDatumImpl::GetContactingFeature(bool* oOn) {
  return ReadFlag(Attributes(), attr::ContactingFeature, oOn);
}

HRESULT QEXTPSDatumImpl::SetContactingFeatureTTRS(QEXITTRS* iTTRS) {
  const QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::ContactingFeatureTTRS)) return E_FAIL;
  if (iTTRS) return ttrs_link::Link(attributes, attr::ContactingFeatureTTRS, *iTTRS);
  // A null TTRS clears the link. Any success code of Unlink is folded into S_OK.
  const HRESULT unlinked = ttrs_link::Unlink(attributes, attr::ContactingFeatureTTRS);
  return FAILED(unlinked) ? unlinked : S_OK;
}

HRESULT QEXTPSDatumImpl::GetContactingFeatureTTRS(QEXITTRS** oTTRS) {
  return ttrs_link::Read(Attributes(), attr::ContactingFeatureTTRS, oTTRS);
}

HRESULT QEXTPSDatumImpl::SetTheoreticallyExactSize(bool iOn) {
  return WriteFlag(Attributes(), attr::TheoreticallyExactSize, iOn);
}

HRESULT QEXTPSDatumImpl::GetTheoreticallyExactSize(bool* oOn) {
  return ReadFlag(Attributes(), attr::TheoreticallyExactSize, oOn);
}

HRESULT QEXTPSDatumImpl::SetTheoreticallyExact2ndSize(bool iOn) {
  return WriteFlag(Attributes(), attr::TheoreticallyExact2ndSize, iOn);
}

HRESULT QEXTPSDatumImpl::GetTheoreticallyExact2ndSize(bool* oOn) {
  return ReadFlag(Attributes(), attr::TheoreticallyExact2ndSize, oOn);
}

HRESULT QEXTPSDatumImpl::GetTheoreticallyExact2ndSize(bool* oOn, QEXITPSBasicDim** oBasicDim) {
  // A dimension that is not found is given as none, not as the caller's garbage.
  if (oBasicDim) *oBasicDim = nullptr;
  const HRESULT read = ReadFlag(Attributes(), attr::TheoreticallyExact2ndSize, oOn);
  // The order matters: ReadFlag fails on a null oOn, so the pointer is read only after that test.
  // With the flag off no dimension is looked for.
  if (FAILED(read) || !*oOn || !oBasicDim) return read;
  return FindSecondSizeDimension(oBasicDim);
}

HRESULT QEXTPSDatumImpl::FindSecondSizeDimension(QEXITPSBasicDim** oBasicDim) {
  const QEXITPSAssociatedBasicDim_var associated(&Object());
  QEXITPSList_var dimensions;
  if (!associated || FAILED(associated->GetBasicDimensions(dimensions.Out())) || !dimensions ||
      dimensions->GetCount() == 0)
    return E_FAIL;
  QEX_var<QEXITTRS> ttrs;
  std::unique_ptr<QEXMathRGE> geometry;
  QEXMathLine axis;
  // The search needs an axis: a TTRS whose geometry is not a line with a point has none to compare
  // the planes with.
  if (FAILED(GetTTRS(ttrs.Out())) || !ttrs || FAILED(ttrs->GetMathRGE(geometry)) || !geometry ||
      geometry->GetType() != QEXMathRGEType::LineWithPoint || FAILED(geometry->GetLine(axis)))
    return E_FAIL;
  double angle = 0;
  if (FAILED(PartAngularResolution(angle))) return E_FAIL;
  HRESULT last = E_FAIL;
  for (int index = 0; index < dimensions->GetCount(); ++index) {
    QEXITPSComponent_var item;
    dimensions->GetItem(index, item.Out());
    const QEXITPSDrawable_var drawable(item.Get());
    QEXMathPlane* plane = nullptr;
    if (!drawable) continue;
    last = drawable->GetPlane(&plane);
    // The plane becomes owned at once, so that it is freed whichever way this pass of the loop
    // ends.
    const std::unique_ptr<QEXMathPlane> owned(plane);
    if (FAILED(last) || !owned) continue;
    // A dimension that measures across the axis lies in a plane whose normal runs along it, either
    // way round.
    if (!AreAligned(owned->GetNormal(), axis.GetDirection(), angle)) continue;
    // Detach hands the reference to the caller; otherwise the smart pointer would release it on
    // return.
    QEXITPSBasicDim_var dimension(item.Get());
    if (!dimension) continue;
    *oBasicDim = dimension.Detach();
    return S_OK;
  }
  // No match. This is the outcome of the last plane read, so it can be a success with no
  // dimension: callers must test the pointer as well.
  return last;
}

HRESULT QEXTPSDatumImpl::PartAngularResolution(double& oRadians) {
  QEXKEBComponent46_var documents;
  QEXBaseUnknown_var document;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::Documents, documents.Out())) || !documents ||
      FAILED(documents->GetDocument(&Target(), document.Out())))
    return E_FAIL;
  const QEXInit_var init(document.Get());
  // The resolution belongs to the geometry of a part, so a document without a part container gives
  // a failure, and the search for the dimension then stops.
  const QEXIPrtContainer_var part(init ? init->GetRootContainer(kPartContainerInterface) : nullptr);
  QEXGeoFactory_var geometry;
  if (!part || FAILED(part->GetGeometricContainer(geometry)) || !geometry) return E_FAIL;
  return geometry->GetAngularResolution(oRadians);
}

// Looked up anew on each call; empty for an unbound datum or one without a projected extension,
// which the callers turn into E_FAIL, apart from the two that exchange geometries.
QEX_var<QEXIKEBProjectedExtension> QEXTPSDatumImpl::Extension() {
  return IsBound() ? QEX_var<QEXIKEBProjectedExtension>(&Object()) : QEX_var<QEXIKEBProjectedExtension>();
}

HRESULT QEXTPSDatumImpl::SetExtendedFeature(const bool& iOn) {
  const auto extension = Extension();
  return extension ? extension->SetExtendedFeature(iOn) : E_FAIL;
}

HRESULT QEXTPSDatumImpl::GetExtendedFeature(bool* oOn) {
  const auto extension = Extension();
  return extension ? extension->GetExtendedFeature(oOn) : E_FAIL;
}

HRESULT QEXTPSDatumImpl::SetExtendedFeatureShowInDRF(const bool& iShow) {
  const auto extension = Extension();
  return extension ? extension->SetExtendedFeatureShowInDRF(iShow) : E_FAIL;
}

HRESULT QEXTPSDatumImpl::GetExtendedFeatureShowInDRF(bool* oShow) {
  const auto extension = Extension();
  return extension ? extension->GetExtendedFeatureShowInDRF(oShow) : E_FAIL;
}

HRESULT QEXTPSDatumImpl::GetExtendedFeatureData(bool* oMissing, bool* oUniform, double* oOffset,
                                                double* oLength) {
  const auto extension = Extension();
  return extension ? extension->GetExtendedFeatureData(oMissing, oUniform, oOffset, oLength, nullptr)
                   : E_FAIL;
}

// Unlike the flags, this succeeds without an extension: the list is simply left as it is.
HRESULT QEXTPSDatumImpl::GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) {
  if (const auto extension = Extension(); extension) extension->GetExtendedFeatureCG(ioGeometries);
  return S_OK;
}

HRESULT QEXTPSDatumImpl::SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) {
  if (const auto extension = Extension(); extension) extension->SetExtendedFeatureCG(iGeometries);
  return S_OK;
}

void QEXTPSDatumImpl::GetTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSDatumSimple;
}

void QEXTPSDatumImpl::GetBaseTypeIID(const QEXIID** oIID) {
  if (oIID && IsBound()) *oIID = &IID_QEXITPSDatum;
}

// ---- Hooks of the type

void QEXTPSDatumEarlyEmulator::AfterNotifyImpact(QEXISpecObject* iFeature) {
  if (iFeature) QEXTPSTargetImpl::OutdateRelabelledTargets(*iFeature);
}
