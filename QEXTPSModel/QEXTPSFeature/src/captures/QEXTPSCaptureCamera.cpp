#include "captures/QEXTPSCaptureBlocs.h"
#include "captures/QEXTPSCaptureImpl.h"

#include <array>
#include <memory>
#include <utility>

#include "drafting/QEXDibTolerances.h"
#include "drafting/QEXIDftAnnotDuplicator.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDftReframeAreaDefinition.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwText.h"
#include "features/QEXIAlias.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathAxis.h"
#include "math/QEXMathTransformation.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSComponent34.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "tolerancing/captures/QEXIKEBCaptureFactory.h"
#include "visu/QEX2DRep.h"
#include "visu/QEX3DViewpoint.h"
#include "visu/QEXFrm3DCamera.h"
#include "visu/QEXI2DGeoVisu.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// The name of a camera rebuilt from the cache.
constexpr const char* kCachedCameraName = "UndefCam";

// The window a capture's camera frames its view in: its size in support units, the millimetres a
// unit, and the width over height below which the view's height is widened to fit its width.
constexpr double kWindowWidth = 800.0;
constexpr double kWindowHeight = 500.0;
constexpr double kMillimetresPerUnit = 3.6;
constexpr float kWindowRatio = 1.6F;
// The box of a view whose area cannot be read, and the margin that widens a degenerate one.
constexpr std::array<double, 4> kDefaultViewBox = {-10.0, -10.0, 10.0, 10.0};
constexpr double kDegenerateBoxMargin = 10.0;

// A point, a direction and the other two cached camera coordinates, each triple by name.
using CoordinateNames = std::array<const Attribute<double>*, 3>;
constexpr CoordinateNames kOriginNames = {&attr::XOrigin, &attr::YOrigin, &attr::ZOrigin};
constexpr CoordinateNames kDirectionNames = {&attr::XDirection, &attr::YDirection, &attr::ZDirection};
constexpr CoordinateNames kZenithNames = {&attr::XZenith, &attr::YZenith, &attr::ZZenith};
constexpr CoordinateNames kTargetNames = {&attr::XTarget, &attr::YTarget, &attr::ZTarget};
constexpr CoordinateNames kFrameOriginNames = {&attr::ViewXOrigin, &attr::ViewYOrigin, &attr::ViewZOrigin};
constexpr CoordinateNames kFrameFirstNames = {&attr::XFstDir, &attr::YFstDir, &attr::ZFstDir};
constexpr CoordinateNames kFrameSecondNames = {&attr::XSndDir, &attr::YSndDir, &attr::ZSndDir};

// Whether the capture declares the attribute: its bloc is there.
template <class Value>
bool Valuated(QEXBaseUnknown& iCapture, const Attribute<Value>& iAttribute) {
  const QEX_var<QEXISpecAttrAccess> access(&iCapture);
  if (!access) return false;
  const QEXISpecAttrKey* key = access->GetAttrKey(iAttribute.Name());
  return key && access->IsValuated(key);
}

// Reads a declared attribute; false, the value untouched, for one the capture does not declare.
template <class Value>
bool ReadValuated(QEXBaseUnknown& iCapture, const Attribute<Value>& iAttribute, Value& oValue) {
  if (!Valuated(iCapture, iAttribute)) return false;
  return SUCCEEDED(QEXAttributes(&iCapture).Read(iAttribute, oValue));
}

// Writes a declared attribute; an undeclared one is left alone.
template <class Value>
void WriteValuated(QEXBaseUnknown& iCapture, const Attribute<Value>& iAttribute, const Value& iValue) {
  if (!Valuated(iCapture, iAttribute)) return;
  QEXAttributes(&iCapture).Write(iAttribute, iValue);
}

// Three cached coordinates; one that is not declared counts as 0.
QEXMathVector ReadTriple(QEXBaseUnknown& iCapture, const CoordinateNames& iNames) {
  std::array<double, 3> values = {0.0, 0.0, 0.0};
  for (std::size_t index = 0; index < iNames.size(); ++index)
    ReadValuated(iCapture, *iNames[index], values[index]);
  return {values[0], values[1], values[2]};
}

void WriteTriple(QEXBaseUnknown& iCapture, const CoordinateNames& iNames, const QEXMathVector& iValues) {
  const std::array<double, 3> values = {iValues.X, iValues.Y, iValues.Z};
  for (std::size_t index = 0; index < iNames.size(); ++index)
    WriteValuated(iCapture, *iNames[index], values[index]);
}

// Tells the capture observers of the set that the capture changed, by the observers' operation.
void TellObservers(QEXIKEBCapture& iCapture,
                   void (QEXIKEBCapturesObservable::*iFire)(const QEXBaseUnknown_var&)) {
  QEX_var<QEXIKEBSet> set;
  if (FAILED(iCapture.GetSet(set.Out())) || !set) return;
  if (const QEX_var<QEXIKEBCapturesObservable> observers(set.Get()); observers)
    (observers.Get()->*iFire)(QEXBaseUnknown_var(&iCapture));
}

// The capture's drafting text; null when it has none.
QEXIDftAnnotation_var TextOf(QEXBaseUnknown& iCapture) {
  const QEXIKEBDrawable_var drawable(&iCapture);
  QEXIDftAnnotation_var text;
  if (!drawable || FAILED(drawable->GetAnnotation(text.Out()))) return {};
  return text;
}

// The half width and half height of a drafting text's box, in single precision as its representation
// keeps it; both 0 without a representation.
std::pair<float, float> HalfExtentsOf(QEXBaseUnknown& iText) {
  const QEX_var<QEXI2DGeoVisu> visu(&iText);
  const auto representation = visu ? QEX_var<QEX2DRep>::Adopt(visu->GetRep()) : QEX_var<QEX2DRep>();
  if (!representation) return {0.0F, 0.0F};
  representation->UpdateBoundingElement(1);
  const QEX2DBoundingBox box = representation->GetBoundingElement();
  return {(box.XMax - box.XMin) * 0.5F, (box.YMax - box.YMin) * 0.5F};
}

// A camera's values, in the order the cache is filled from it.
struct CameraValues {
  QEXMathPoint Origin;
  QEXMathDirection Direction;
  QEXMathDirection Zenith;
  QEXMathPoint Target;
  double Angle = 0.0;
  double Zoom = 0.0;
  int Type = 0;
};

CameraValues ValuesOf(QEXI3DCamera& iCamera) {
  CameraValues values;
  values.Origin = iCamera.GetOrigin();
  values.Direction = iCamera.GetDirection();
  values.Zenith = iCamera.GetZenith();
  values.Target = iCamera.GetTarget();
  values.Angle = iCamera.GetViewAngle();
  values.Zoom = iCamera.GetZoom();
  values.Type = iCamera.GetType();
  return values;
}

// The coordinates of a point along the plane's first and second directions, from its origin.
void ProjectOnPlane(const QEXMathPoint& iPoint, const QEXMathPlane& iPlane, double& oU, double& oV) {
  const QEXMathVector offset = iPoint - iPlane.GetOrigin();
  oU = offset.Dot(iPlane.GetFirstDirection());
  oV = offset.Dot(iPlane.GetSecondDirection());
}

// Takes a drafting element out of its view and its document.
void DeleteDrafted(QEXBaseUnknown* iElement) {
  QEX_var<QEXIKEBServicesContainers> containers;
  if (SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, containers.Out())))
    containers->DeleteFeature(iElement);
}

// Shows the capture's 3D-view text where the camera stands: a copy of the text in the capture's
// drafting view takes its place. Any missing piece leaves things as they are.
void PlaceCaptureText(QEXIKEBCapture& iCapture, QEXBaseUnknown& iFeature, const QEXMathPoint& iPoint) {
  bool shown = false;
  if (FAILED(iCapture.Get3DView(&shown)) || !shown) return;
  QEX_var<QEXTPSComponent34> services;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Captures, services.Out()))) return;
  QEXBaseUnknown_var view;
  QEXMathPlane* allocated = nullptr;
  if (FAILED(services->GetCaptureDraftingView(&iCapture, view.Out(), &allocated))) return;
  const std::unique_ptr<QEXMathPlane> plane(allocated);
  if (!plane || !QEX_var<QEXIDrwAnnotationFactory>(view.Get())) return;

  const QEXIKEBDrawable_var drawable(&iFeature);
  const QEXIDftAnnotation_var text = TextOf(iFeature);
  if (!drawable || !text) return;
  QEXBaseUnknown_var copy;
  if (const QEX_var<QEXIDftAnnotDuplicator> duplicator(view.Get()); duplicator)
    duplicator->Duplicate(text.Get(), copy.Out(), 0);
  // The text goes only once its copy stands in the capture's view: without one the capture keeps it.
  if (!copy) return;
  // A copy that the capture refuses would stay in its view, shown for nothing: it goes instead.
  if (FAILED(drawable->SetAnnotation(copy.Get()))) {
    DeleteDrafted(copy.Get());
    return;
  }
  DeleteDrafted(text.Get());

  double u = 0.0;
  double v = 0.0;
  ProjectOnPlane(iPoint, *plane, u, v);
  const auto [halfWidth, halfHeight] = HalfExtentsOf(*copy);
  if (const QEX_var<QEXIDrwAnnotation> placed(&iFeature); placed) {
    double x = 0.0;
    double y = 0.0;
    placed->GetPosition(x, y);
    placed->SetPosition(u - (x + halfWidth), v - (y - halfHeight));
  }
}

// The plane of a view, or of the first source of an extraction view. A failed check is reported and
// answered E_UNEXPECTED.
HRESULT GetViewPlane(const QEXBaseUnknown_var& iView, QEXMathPlane& oPlane) {
  if (!check::Handle(iView, QEX_HERE)) return E_UNEXPECTED;
  QEX_var<QEXITPSView> view;
  if (const QEX_var<QEXITPSExtractionView> extraction(iView.Get()); extraction) {
    QEX_var<QEXITPSViewList> sources;
    extraction->GetViews(sources.Out());
    if (!check::Pointer(sources.Get(), QEX_HERE)) return E_UNEXPECTED;
    if (check::Condition(sources->GetCount() > 0, QEX_HERE)) sources->GetItem(0, view.Out());
  } else {
    view = QEX_var<QEXITPSView>(iView.Get());
  }
  if (!check::Handle(view, QEX_HERE)) return E_UNEXPECTED;
  QEXMathPlane* allocated = nullptr;
  view->GetMathPlane(&allocated);
  const std::unique_ptr<QEXMathPlane> plane(allocated);
  if (!check::Pointer(plane.get(), QEX_HERE)) return E_UNEXPECTED;
  oPlane = *plane;
  return S_OK;
}

// The box (xmin, ymin, xmax, ymax) of a view's area to frame, else of its bounds; a degenerate box, or
// one that cannot be read, widened by the margin. The outcome of the reading, or E_UNEXPECTED, the box
// untouched, for a failed check (reported).
HRESULT GetViewBox(const QEXBaseUnknown_var& iView, std::array<double, 4>& ioBox) {
  if (!check::Handle(iView, QEX_HERE)) return E_UNEXPECTED;
  const QEX_var<QEXIDftReframeAreaDefinition> area(iView.Get());
  if (!check::Handle(area, QEX_HERE)) return E_UNEXPECTED;
  QEXMathPoint2D low{0.0, 0.0};
  QEXMathPoint2D high{0.0, 0.0};
  double width = 0.0;
  double length = 0.0;
  HRESULT outcome = area->GetReframeArea(&low, &width, &length);
  if (!check::Condition(SUCCEEDED(outcome), QEX_HERE)) return E_UNEXPECTED;
  if (outcome == S_FALSE) {
    // No area of its own: the view's bounds. Bounds that cannot be read leave the corner the area
    // gave, and the box is widened from there.
    const QEX_var<QEXITPSView> view(iView.Get());
    double first[2] = {low.X, low.Y};
    double second[2] = {high.X, high.Y};
    outcome = view ? view->GetBoundInfo(first, second) : E_FAIL;
    low = {first[0], first[1]};
    high = {second[0], second[1]};
  } else if (outcome == S_OK) {
    high = low + QEXMathVector2D{width, length};
  }
  const double tolerance = QEXDibTolerances(iView.Get()).GetTolerance(QEXDibTolerance::Resolution);
  if (outcome == S_OK && low.DistanceTo(high) >= tolerance) {
    ioBox = {low.X, low.Y, high.X, high.Y};
  } else {
    ioBox = {low.X - kDegenerateBoxMargin, low.Y - kDegenerateBoxMargin, high.X + kDegenerateBoxMargin,
             high.Y + kDegenerateBoxMargin};
  }
  return outcome;
}
}  // namespace

// ---- The active view and what is saved

HRESULT QEXTPSCaptureImpl::GetActiveView(QEXITPSView** oView) {
  if (!oView || !IsBound()) return E_FAIL;
  *oView = nullptr;
  QEXISpecObject_var linked;
  if (!ReadValuated(Object(), attr::ActiveView, linked) || !linked) return E_FAIL;
  return linked->QueryInterface(IID_QEXITPSView, reinterpret_cast<void**>(oView));
}

HRESULT QEXTPSCaptureImpl::SetActiveView(QEXITPSView* iView) {
  if (!iView || !IsBound()) return E_FAIL;
  if (!Valuated(Object(), attr::ActiveView)) return E_FAIL;
  const QEXISpecObject_var view(iView);
  if (!view) return E_FAIL;
  QEXISpecObject_var linked;
  QEXAttributes attributes(&Object());
  attributes.Read(attr::ActiveView, linked);
  if (!linked || !view->IsEqual(linked.Get())) attributes.Write(attr::ActiveView, view);
  TellObservers(*this, &QEXIKEBCapturesObservable::FireActiveViewChanged);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::GetActiveViewSaved(bool* oSaved) {
  if (!oSaved || !IsBound()) return E_FAIL;
  return ReadValuated(Object(), attr::ActiveViewSaved, *oSaved) ? S_OK : E_FAIL;
}

HRESULT QEXTPSCaptureImpl::SetActiveViewSaved(bool iSaved) {
  if (!IsBound()) return E_FAIL;
  WriteValuated(Object(), attr::ActiveViewSaved, iSaved);
  TellObservers(*this, &QEXIKEBCapturesObservable::FireActiveViewChanged);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::GetViewPointSaved(bool* oSaved) {
  if (!oSaved || !IsBound()) return E_FAIL;
  return ReadValuated(Object(), attr::ViewPointSaved, *oSaved) ? S_OK : E_FAIL;
}

HRESULT QEXTPSCaptureImpl::SetViewPointSaved(bool iSaved) {
  if (!IsBound()) return E_FAIL;
  WriteValuated(Object(), attr::ViewPointSaved, iSaved);
  return S_OK;
}

// ---- The camera

HRESULT QEXTPSCaptureImpl::GetCameraObject(QEXI3DCamera** oCamera) {
  if (!oCamera || !IsBound()) return E_FAIL;
  *oCamera = nullptr;
  QEXISpecObject_var linked;
  if (!ReadValuated(Object(), attr::Camera, linked) || !linked) return E_FAIL;
  return linked->QueryInterface(IID_QEXI3DCamera, reinterpret_cast<void**>(oCamera));
}

HRESULT QEXTPSCaptureImpl::GetCamera(QEXI3DCamera** oCamera) {
  if (!oCamera || !IsBound()) return E_FAIL;
  *oCamera = nullptr;
  // A linked camera wins over the cache.
  QEXISpecObject_var linked;
  if (ReadValuated(Object(), attr::Camera, linked) && linked)
    return linked->QueryInterface(IID_QEXI3DCamera, reinterpret_cast<void**>(oCamera));
  bool valid = false;
  if (!ReadValuated(Object(), attr::Valuate, valid) || !valid) return E_FAIL;

  const QEXMathVector origin = ReadTriple(Object(), kOriginNames);
  const QEXMathDirection direction(ReadTriple(Object(), kDirectionNames));
  const QEXMathDirection zenith(ReadTriple(Object(), kZenithNames));
  const QEXMathVector target = ReadTriple(Object(), kTargetNames);
  int type = 0;
  double angle = 0.0;
  double zoom = 0.0;
  ReadValuated(Object(), attr::CameraType, type);
  ReadValuated(Object(), attr::CameraAngle, angle);
  ReadValuated(Object(), attr::Zoom, zoom);

  const auto camera = QEX_var<QEXFrm3DCamera>::Adopt(
      QEXFrm3DCamera::Create(kCachedCameraName, QEXMathO + origin, direction, zenith));
  if (!camera) return E_FAIL;
  camera->SetTarget(QEXMathO + target);
  camera->SetType(type);
  camera->SetViewAngle(angle);
  camera->SetZoom(zoom);
  return camera->QueryInterface(IID_QEXI3DCamera, reinterpret_cast<void**>(oCamera));
}

HRESULT QEXTPSCaptureImpl::SetCamera(QEXI3DCamera* iCamera) {
  if (!IsBound()) return E_FAIL;
  QEXBaseUnknown& capture = Object();
  if (iCamera) {
    // A camera that is no feature keeps the link as it was.
    if (const QEXISpecObject_var feature(iCamera); feature && Valuated(capture, attr::Camera))
      QEXAttributes(&capture).Write(attr::Camera, feature);
    SetCameraCache(iCamera);
    PlaceCaptureText(*this, capture, iCamera->GetOrigin());
  } else {
    if (Valuated(capture, attr::Camera)) QEXAttributes(&capture).Write(attr::Camera, QEXISpecObject_var());
    WriteValuated(capture, attr::Valuate, false);
    bool shown = false;
    Get3DView(&shown);
    if (shown) {
      const QEXIDftAnnotation_var text = TextOf(capture);
      if (const QEX_var<QEXIDrwEltWithLeader> leaders(text.Get()); leaders) {
        int count = 0;
        leaders->GetLeaderCount(count);
        for (int position = count; position >= 1; --position) leaders->RemoveLeader(position);
      }
    }
  }
  if (const QEX_var<QEXITPSVisuUpdate> visu(&capture); visu) visu->Refresh();
  TellObservers(*this, &QEXIKEBCapturesObservable::FireCameraChanged);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::SetCameraCache(QEXI3DCamera* iCamera) {
  if (!IsBound()) return E_FAIL;
  QEXBaseUnknown& capture = Object();
  if (!iCamera || !QEX_var<QEXISpecAttrAccess>(&capture)) return S_OK;
  const CameraValues values = ValuesOf(*iCamera);
  captureblocs::Ensure(capture, captureblocs::CameraCache);
  WriteValuated(capture, attr::Valuate, true);
  WriteTriple(capture, kOriginNames, values.Origin - QEXMathO);
  WriteTriple(capture, kDirectionNames, values.Direction);
  WriteTriple(capture, kZenithNames, values.Zenith);
  WriteTriple(capture, kTargetNames, values.Target - QEXMathO);
  WriteValuated(capture, attr::CameraType, values.Type);
  WriteValuated(capture, attr::CameraAngle, values.Angle);
  WriteValuated(capture, attr::Zoom, values.Zoom);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::ComputeDisplayCamera(QEXI3DCamera** oCamera) {
  if (!oCamera) return E_INVALIDARG;
  const HRESULT own = GetCamera(oCamera);
  if (SUCCEEDED(own)) return own;
  bool saved = false;
  QEX_var<QEXITPSView> view;
  if (FAILED(GetActiveViewSaved(&saved)) || !saved || FAILED(GetActiveView(view.Out())) || !view) return own;
  QEXMathPlane plane;
  if (FAILED(GetViewPlane(QEXBaseUnknown_var(view.Get()), plane))) return own;
  std::array<double, 4> box = kDefaultViewBox;
  GetViewBox(QEXBaseUnknown_var(view.Get()), box);
  const double width = box[2] - box[0];
  const double height = box[3] - box[1];

  // The sphere that the window must hold: across the box, its width counted when the box is wider
  // than the window.
  const float radius = width / height > static_cast<double>(kWindowRatio)
                           ? static_cast<float>(width * 500.0 / 1600.0)
                           : static_cast<float>(height * 0.5);
  const QEXMathAxis frame(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection(),
                          plane.GetNormal());
  const QEXMathTransformation toFrame(QEXMathAxis(), frame);
  const QEXMathVector middle{(box[0] + box[2]) * 0.5, (box[1] + box[3]) * 0.5, 0.0};
  const QEXMathVector offset = toFrame * middle;
  const QEXMathPoint centre{static_cast<float>(plane.GetOrigin().X + offset.X),
                            static_cast<float>(plane.GetOrigin().Y + offset.Y),
                            static_cast<float>(plane.GetOrigin().Z + offset.Z)};
  const QEX3DBoundingSphere sphere(centre, radius, 0);

  const QEXMathDirection sight(-QEXMathVector(plane.GetNormal()));
  QEX3DViewpoint viewpoint;
  viewpoint.Set(centre - sight * viewpoint.FocusDistance(), sight, plane.GetSecondDirection());
  viewpoint.Reframe(kWindowWidth, kWindowHeight, kMillimetresPerUnit, kWindowRatio, sphere);
  QEX_var<QEXICamera> camera;
  if (FAILED(QEXCreateCameraFromViewpoint(viewpoint, camera.Out())) || !camera) return own;
  return camera->QueryInterface(IID_QEXI3DCamera, reinterpret_cast<void**>(oCamera));
}

// ---- The 3D view

HRESULT QEXTPSCaptureImpl::Get3DView(bool* oState) {
  if (!oState) return E_FAIL;
  *oState = false;
  if (captureblocs::Has(Object(), captureblocs::View3D)) ReadValuated(Object(), attr::View3DState, *oState);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::Set3DView(bool iState) {
  QEXBaseUnknown& capture = Object();
  if (!IsBound() || !QEX_var<QEXIEarlySpec>(&capture)) return E_FAIL;
  if (!captureblocs::Has(capture, captureblocs::View3D) ||
      !captureblocs::Has(capture, captureblocs::Annotation)) {
    QEX_var<QEXIKEBSet> set;
    if (SUCCEEDED(GetSet(set.Out())) && set)
      if (const QEX_var<QEXIKEBCaptureFactory> factory(set.Get()); factory)
        factory->Init3DView(static_cast<QEXIKEBCapture*>(this));
  }
  if (!captureblocs::Has(capture, captureblocs::View3D) || !Valuated(capture, attr::View3DState))
    return E_FAIL;
  QEXAttributes(&capture).Write(attr::View3DState, iState);

  QEXBaseUnknown_var text(TextOf(capture).Get());
  if (!text) {
    QEX_var<QEXTPSComponent34> services;
    if (SUCCEEDED(QEXInstantiate(QEXTPSComponentNumber::Captures, services.Out())))
      services->Create3DViewText(static_cast<QEXIKEBCapture*>(this), text.Out());
  }
  const QEX_var<QEXIDrwText> drafted(text.Get());
  const QEX_var<QEXIAlias> alias(&capture);
  if (!drafted || !alias) return E_FAIL;
  drafted->SetString(alias->GetAlias(), 0, 1);
  return S_OK;
}

HRESULT QEXTPSCaptureImpl::Set3DViewFrame(const QEXMathPlane* iPlane) {
  if (!iPlane || !IsBound()) return E_FAIL;
  QEXBaseUnknown& capture = Object();
  captureblocs::Ensure(capture, captureblocs::View3D);
  WriteTriple(capture, kFrameOriginNames, iPlane->GetOrigin() - QEXMathO);
  WriteTriple(capture, kFrameFirstNames, iPlane->GetFirstDirection());
  WriteTriple(capture, kFrameSecondNames, iPlane->GetSecondDirection());
  return S_OK;
}
