#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "QEXComponentRegistration.h"
#include "documents/QEXISketch.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIGenerSpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSBaseComponent45.h"
#include "tolerancing/QEXTPSComponent45.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRSList.h"

// An extraction view's profile is the chain of the segments of its sketch, in the order they were
// drawn. Each segment carries one view, whose plane holds the segment and the sketch's normal: its
// origin is the segment's start, its first direction runs along the segment (against it on the
// inverted side) and its second is the sketch's normal, so the view looks across the segment. Aligned
// extractions (types 0 and 1) give every segment a view; offset ones (types 2 and 3) give views to
// every other segment, the jogs between them carrying none.
namespace {
struct Segment {
  QEXBaseUnknown_var Element;
  QEXMathPoint From;
  QEXMathPoint To;
};

struct Profile {
  std::vector<Segment> Segments;
  QEXMathVector Normal;
};

// The profile of a sketch; none for a sketch without segments or of no usable plane.
std::optional<Profile> ProfileOf(QEXISketch* iSketch) {
  if (!iSketch) return std::nullopt;
  QEXMathPoint origin;
  QEXMathVector first;
  QEXMathVector second;
  QEXListValQEXISpecObject_var elements;
  if (FAILED(iSketch->GetAbsolutePosition(origin, first, second)) || FAILED(iSketch->GetElements(elements)))
    return std::nullopt;
  Profile profile;
  profile.Normal = first.Cross(second);
  if (profile.Normal.Norm() == 0.0) return std::nullopt;
  profile.Normal.Normalize();
  for (const QEXISpecObject_var& element : elements) {
    QEX_var<QEXISketchElement> segment(element.Get());
    QEXSketchElementKind kind = QEXSketchElementKind::Point;
    Segment read{QEXBaseUnknown_var(element.Get()), {}, {}};
    if (!segment || FAILED(segment->GetKind(kind)) || kind != QEXSketchElementKind::Segment ||
        FAILED(segment->GetPoint3D(1, read.From)) || FAILED(segment->GetPoint3D(2, read.To)) ||
        (read.To - read.From).Norm() == 0.0)
      continue;
    profile.Segments.push_back(read);
  }
  if (profile.Segments.empty()) return std::nullopt;
  return profile;
}

// The plane of a segment's view, on the side asked for.
QEXMathPlane PlaneOf(const Segment& iSegment, const QEXMathVector& iNormal, bool iInverted) {
  QEXMathVector along = iSegment.To - iSegment.From;
  along.Normalize();
  if (iInverted) along = along * -1.0;
  return QEXMathPlane(iSegment.From, QEXMathDirection(along), QEXMathDirection(iNormal));
}

// The profile of an extraction view's sketch.
std::optional<Profile> ProfileOf(QEXITPSExtractionView* iExtraction) {
  QEX_var<QEXISketch> sketch;
  if (!iExtraction || FAILED(iExtraction->GetSketchProfile(sketch.Out()))) return std::nullopt;
  return ProfileOf(sketch.Get());
}

bool IsInverted(QEXITPSExtractionView* iExtraction) {
  bool inverted = false;
  return SUCCEEDED(iExtraction->IsInverted(&inverted)) && inverted;
}

// The segment that carries the view at a position of the source views.
std::size_t SegmentOfView(int iType, int iPosition) {
  return static_cast<std::size_t>(iType >= 2 ? 2 * iPosition : iPosition);
}

std::vector<QEX_var<QEXITPSView>> SourcesOf(QEXITPSExtractionView* iExtraction) {
  std::vector<QEX_var<QEXITPSView>> sources;
  QEX_var<QEXITPSViewList> views;
  if (!iExtraction || FAILED(iExtraction->GetViews(views.Out())) || !views) return sources;
  for (int index = 0; index < views->GetCount(); ++index) {
    QEX_var<QEXITPSView> view;
    if (SUCCEEDED(views->GetItem(index, view.Out())) && view) sources.push_back(view);
  }
  return sources;
}

std::unique_ptr<QEXMathPlane> PlaneOfView(QEXITPSView* iView) {
  QEXMathPlane* plane = nullptr;
  if (!iView || FAILED(iView->GetMathPlane(&plane))) return nullptr;
  return std::unique_ptr<QEXMathPlane>(plane);
}

// Places a view's drafting view on the plane; false when it has none to place.
bool Place(QEXITPSView* iView, const QEXMathPlane& iPlane) {
  QEXIDftView_var drafting;
  if (FAILED(iView->GetDftView(drafting.Out()))) return false;
  QEXIGenerSpec_var placed(drafting);
  return placed && SUCCEEDED(placed->SetPlane(iPlane));
}

QEXMathAxis AxisOf(const QEXMathPlane& iPlane) {
  return QEXMathAxis(iPlane.GetOrigin(), QEXMathVector(iPlane.GetFirstDirection()),
                     QEXMathVector(iPlane.GetSecondDirection()), QEXMathVector(iPlane.GetNormal()));
}

class QEXTPSExtractionViews final : public QEXObjectWith<QEXTPSComponent45> {
 public:
  QEXTPSExtractionViews() : QEXObjectWith(QEXLateType::Declare("QEXTPSExtractionViews")) {}

  HRESULT ComputeExtractionPlanes(QEXITPSExtractionView* iExtractionView, bool iCheckSide, bool* oSideChanged,
                                  QEXListValQEXBaseUnknown_var* ioPlanes, QEXITPSView* iView,
                                  QEXMathPlane* ioPlane) override {
    if (!iExtractionView || !oSideChanged) return E_INVALIDARG;
    *oSideChanged = false;
    const std::optional<Profile> profile = ProfileOf(iExtractionView);
    if (!profile) return E_FAIL;
    if (ioPlanes)
      for (const Segment& segment : profile->Segments) ioPlanes->Append(segment.Element);
    int type = 0;
    iExtractionView->GetExtractionType(&type);
    const bool inverted = IsInverted(iExtractionView);
    const std::vector<QEX_var<QEXITPSView>> sources = SourcesOf(iExtractionView);
    // The side turned over when the first source view now looks from the other side of its segment.
    if (iCheckSide && !sources.empty())
      if (const std::unique_ptr<QEXMathPlane> current = PlaneOfView(sources.front().Get()); current) {
        const QEXMathPlane expected = PlaneOf(profile->Segments.front(), profile->Normal, inverted);
        *oSideChanged = current->GetNormal().Dot(expected.GetNormal()) < 0.0;
      }
    if (!iView || !ioPlane) return S_OK;
    for (std::size_t position = 0; position < sources.size(); ++position) {
      if (!QEXComCmp(sources[position].Get(), iView)) continue;
      const std::size_t segment = SegmentOfView(type, static_cast<int>(position));
      if (segment >= profile->Segments.size()) return E_FAIL;
      *ioPlane = PlaneOf(profile->Segments[segment], profile->Normal, inverted);
      return S_OK;
    }
    return E_FAIL;
  }

  HRESULT RebuildExtractionViews(QEXITPSView* iView, QEXISketch* iProfile, QEXBaseUnknown*, int iType,
                                 QEXPathElement*, QEXITPSViewList** oViews, bool iInverted,
                                 QEXListValQEXBaseUnknown_var*) override {
    if (!iView || !iProfile || !oViews) return E_INVALIDARG;
    *oViews = nullptr;
    const std::optional<Profile> profile = ProfileOf(iProfile);
    const QEX_var<QEXITPSExtractionView> extraction(iView);
    QEX_var<QEXITPSSet> set;
    if (!profile || !extraction || FAILED(iView->GetSet(set.Out()))) return E_FAIL;
    const QEXIKEBViewFactory_var factory(set);
    const std::vector<QEX_var<QEXITPSView>> sources = SourcesOf(extraction.Get());
    auto views = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
    if (!views) return E_FAIL;
    // The source views that stand are placed again; a segment without one gets a new view, defined by
    // the TTRS of the first source view so that it stays a source view.
    const QEXDrwViewType kind = iType % 2 == 0 ? QEXDrwViewType::SectionView : QEXDrwViewType::SectionCut;
    QEX_var<QEXITTRSList> ttrs;
    if (!sources.empty()) sources.front()->GetTTRSs(ttrs.Out());
    for (int position = 0; SegmentOfView(iType, position) < profile->Segments.size(); ++position) {
      const QEXMathPlane plane =
          PlaneOf(profile->Segments[SegmentOfView(iType, position)], profile->Normal, iInverted);
      QEX_var<QEXITPSView> view;
      if (static_cast<std::size_t>(position) < sources.size()) {
        view = sources[static_cast<std::size_t>(position)];
        if (!Place(view.Get(), plane)) return E_FAIL;
      } else if (!factory || FAILED(factory->CreateView(view.Out(), &plane, static_cast<int>(kind), false,
                                                        ttrs.Get(), nullptr, 2, nullptr, 0.0, 0))) {
        return E_FAIL;
      } else if (ttrs && ttrs->GetCount() > 0) {
        view->SetDefinedByTTRS(true);
      }
      views->InsertItem(views->GetCount(), view.Get());
    }
    *oViews = views.Detach();
    return S_OK;
  }

  HRESULT ComputeProfileViews(QEXISketch* iProfile, QEXITPSExtractionView* iExtractionView,
                              QEXListValQEXBaseUnknown_var& ioObjects, QEXList<QEXMathPoint>& oPoints, int,
                              QEXList<QEXMathPlane>& oPlanes) override {
    if (!iProfile || !iExtractionView) return E_INVALIDARG;
    const std::optional<Profile> profile = ProfileOf(iProfile);
    if (!profile) return E_FAIL;
    // As stored data expect them: the views on the profile's first side.
    oPoints.Append(profile->Segments.front().From);
    for (const Segment& segment : profile->Segments) {
      ioObjects.Append(segment.Element);
      oPoints.Append(segment.To);
      oPlanes.Append(PlaneOf(segment, profile->Normal, false));
    }
    return S_OK;
  }
};
QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::ExtractionViews, QEXTPSExtractionViews);

// Whether the annotation is drawn in the view.
bool Holds(QEXITPSView* iView, QEXBaseUnknown* iAnnotation) {
  QEX_var<QEXITPSList> annotations;
  if (!iAnnotation || FAILED(iView->GetTPSs(annotations.Out())) || !annotations) return false;
  for (int index = 0; index < annotations->GetCount(); ++index) {
    QEX_var<QEXITPSComponent> annotation;
    if (SUCCEEDED(annotations->GetItem(index, annotation.Out())) && QEXComCmp(annotation.Get(), iAnnotation))
      return true;
  }
  return false;
}

// The views placed from a view (those whose mother it is), each followed by the views placed from it.
void AppendPlacedFrom(QEXITPSView* iView, QEXITPSViewList& ioChain) {
  const QEX_var<QEXISpecAttrAccess> access(iView);
  const auto pointing = access ? access->ListPointingObjects(IID_QEXITPSView) : nullptr;
  if (!pointing) return;
  for (const QEXBaseUnknown_var& object : *pointing) {
    const QEX_var<QEXISpecAttrAccess> placed(object.Get());
    const QEXISpecAttrKey* mother = placed ? placed->GetAttrKey("MotherView") : nullptr;
    if (!mother || !QEXComCmp(QEXISpecObject_var::Adopt(placed->GetSpecObject(mother, 0)).Get(), iView))
      continue;
    const QEX_var<QEXITPSView> view(object.Get());
    ioChain.InsertItem(ioChain.GetCount(), view.Get());
    AppendPlacedFrom(view.Get(), ioChain);
  }
}

class QEXTPSViewChainImpl final : public QEXObjectWith<QEXTPSViewChain> {
 public:
  explicit QEXTPSViewChainImpl(QEX_var<QEXITPSViewList> iViews)
      : QEXObjectWith(QEXLateType::Declare("QEXTPSViewChain")), _views(std::move(iViews)) {}

  HRESULT GetViews(QEXITPSViewList** oViews) override {
    if (!oViews) return E_INVALIDARG;
    *oViews = QEXCreateQEXITPSViewList(_views.Get());
    return *oViews ? S_OK : E_FAIL;
  }

 private:
  QEX_var<QEXITPSViewList> _views;
};

// What an extraction view shows of its source views is seen from the first of them: an object drawn
// in another source view is carried from that view's plane onto the first one's.
class QEXTPSExtractionTransformations final : public QEXObjectWith<QEXTPSBaseComponent45> {
 public:
  QEXTPSExtractionTransformations()
      : QEXObjectWith(QEXLateType::Declare("QEXTPSExtractionTransformations")) {}

  HRESULT ComputeExtractionTransformation(QEXITPSExtractionView* iExtractionView, QEXBaseUnknown* iObject,
                                          void* ioData, QEXMathPlane*) override {
    if (!iExtractionView || !ioData) return E_INVALIDARG;
    const std::vector<QEX_var<QEXITPSView>> sources = SourcesOf(iExtractionView);
    if (sources.empty()) return E_FAIL;
    const std::unique_ptr<QEXMathPlane> first = PlaneOfView(sources.front().Get());
    if (!first) return E_FAIL;
    for (const QEX_var<QEXITPSView>& source : sources) {
      if (!Holds(source.Get(), iObject)) continue;
      const std::unique_ptr<QEXMathPlane> own = PlaneOfView(source.Get());
      if (!own) return E_FAIL;
      // Model coordinates seen in the source's frame are read in the first source's frame.
      const QEXMathTransformation toModel(QEXMathAxis(), AxisOf(*first));
      const QEXMathTransformation fromModel(AxisOf(*own), QEXMathAxis());
      _computed[QEXBaseUnknown_var(iExtractionView).Get()] = toModel * fromModel;
      return S_OK;
    }
    return E_FAIL;
  }

  HRESULT GetExtractionTransformation(QEXITPSExtractionView* iExtractionView,
                                      QEXMathTransformation** oTransformation) override {
    if (!oTransformation) return E_INVALIDARG;
    *oTransformation = nullptr;
    const auto found = _computed.find(QEXBaseUnknown_var(iExtractionView).Get());
    if (found == _computed.end()) return E_FAIL;
    *oTransformation = new QEXMathTransformation(found->second);
    return S_OK;
  }

  HRESULT GetViewChain(QEXITPSView* iView, QEXTPSViewChain** oChain) override {
    if (!oChain) return E_INVALIDARG;
    *oChain = nullptr;
    auto views = QEX_var<QEXITPSViewList>::Adopt(QEXCreateQEXITPSViewList());
    if (!iView || !views) return E_FAIL;
    views->InsertItem(0, iView);
    AppendPlacedFrom(iView, *views);
    if (views->GetCount() == 1) return E_FAIL;
    *oChain = new QEXTPSViewChainImpl(views);
    return S_OK;
  }

 private:
  // The last transformation computed, by extraction view (its identity, held by the caller).
  std::map<QEXBaseUnknown*, QEXMathTransformation> _computed;
};
QEX_NUMBERED_COMPONENT(QEXTPSBaseComponentNumber::ExtractionViews, QEXTPSExtractionTransformations);
}  // namespace
