/*
 * Reads and writes an extraction view through its feature's blocs and attributes, and answers some
 * questions of an ordinary view by gathering from its source views. GetViews is the base for that:
 * the annotation list and the bounds both walk the list it returns. A bloc must be selected before
 * its items are touched, because item numbers refer to the selected bloc. Questions about a
 * drafting view, a plane or TTRS get E_FAIL, while the set, the context value and the view service
 * go through static methods of QEXTPSViewImpl.
 */
#include "views/QEXTPSExtractionViewImpl.h"

#include <memory>

#include "documents/QEXILinkableObject.h"
#include "documents/QEXISketch.h"
#include "drafting/QEXDrwCoordConverter.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIView.h"
#include "features/QEXISpecAttrAccess.h"
#include "math/QEXMath2D.h"
#include "support/QEXBlocs.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/QEXTakenBlock.h"
#include "tolerancing/QEXITPSViewBoundInfo.h"
#include "tolerancing/QEXTPSBaseComponent45.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "views/QEXTPSViewBlocs.h"
#include "views/QEXTPSViewImpl.h"

namespace {
// The first object item of "ExtractionBloc" that holds a source view; the one before it is unused.
constexpr int kFirstSourceItem = 2;

// The extraction types that are stored as given; any other is stored as 0.
bool IsStoredType(int iType) {
  return iType >= 1 && iType <= 3;
}

// The attribute's key when the feature declares it and it holds a value.
const QEXISpecAttrKey* ValuedKey(QEXISpecAttrAccess& iAccess, const char* iName) {
  const QEXISpecAttrKey* key = iAccess.GetAttrKey(iName);
  return key && iAccess.HasValue(key) ? key : nullptr;
}

// The attribute's key when the feature declares it; null otherwise.
const QEXISpecAttrKey* DeclaredKey(QEXISpecAttrAccess& iAccess, const char* iName) {
  const QEXISpecAttrKey* key = iAccess.GetAttrKey(iName);
  return key && iAccess.IsValuated(key) ? key : nullptr;
}

// The two corners a view's bounds give, as a box; empty when the view gives none.
bool ReadCorners(QEXITPSView* iView, QEXMathPoint2D& oLow, QEXMathPoint2D& oHigh) {
  QEXITPSViewBoundInfo_var bounds(iView);
  if (!bounds) return false;
  double* allocated = nullptr;
  bounds->GetBounds(&allocated);
  // The block is allocated by GetBounds and taken over here; the low corner stands at 0 and 1, the
  // high corner at 2 and 3.
  const QEXTakenBlock<double> box(allocated);
  if (!box) return false;
  oLow = {box.get()[0], box.get()[1]};
  oHigh = {box.get()[2], box.get()[3]};
  return true;
}

// The drafting view of an annotation view, as the drafting side sees it; null without one.
QEXIView_var DraftingViewOf(QEXITPSView* iView) {
  QEXIDftView_var drafting;
  if (!iView || FAILED(iView->GetDftView(drafting.Out()))) return QEXIView_var();
  return QEXIView_var(drafting);
}
}  // namespace

HRESULT QEXTPSExtractionViewImpl::GetViews(QEXITPSViewList** ioList) {
  if (!ioList || !IsBound()) return E_FAIL;
  const QEXBlocs blocs(&Object());
  if (!blocs) return E_FAIL;
  // A list passed in is kept and added to; only a null one is replaced by a new list.
  if (!*ioList) *ioList = QEXCreateQEXITPSViewList();
  if (!*ioList) return E_FAIL;
  // An extraction view without the bloc has no source views, which counts as success with nothing
  // added.
  if (!blocs.Select(viewblocs::Extraction.Name)) return S_OK;
  const int count = blocs->GetItemCount();
  // With an item count of 3 the loop visits items 2, 3 and 4. Empty items, objects without an
  // implementation and objects that are no view are passed over, so the list can be shorter than
  // the count.
  for (int item = kFirstSourceItem; item < kFirstSourceItem + count; ++item) {
    const QEXISpecObject_var source = blocs.ObjectItem(item);
    if (!source || !source->GetImpl()) continue;
    if (QEX_var<QEXITPSView> view(source); view) (*ioList)->InsertItem((*ioList)->GetCount(), view.Get());
  }
  return S_OK;
}

HRESULT QEXTPSExtractionViewImpl::SetViews(QEXITPSViewList* iViews) {
  const QEXBlocs blocs(&Object());
  if (!iViews || !blocs || !blocs.Select(viewblocs::Extraction.Name)) return E_FAIL;
  // The places of the former list are emptied; a shorter list leaves the last ones empty.
  const int former = blocs->GetItemCount();
  // Emptying must come before writing, or a shorter new list would keep source views of the former
  // one: going from three views to one writes item 2 and has to leave items 3 and 4 empty.
  for (int item = kFirstSourceItem; item < kFirstSourceItem + former; ++item)
    blocs->SetSpecItem(nullptr, item, 0, 0);
  HRESULT result = S_OK;
  for (int entry = 0; entry < iViews->GetCount(); ++entry) {
    QEX_var<QEXITPSView> view;
    const QEXISpecObject_var feature =
        SUCCEEDED(iViews->GetItem(entry, view.Out())) ? QEXISpecObject_var(view.Get()) : QEXISpecObject_var();
    // Entry 0 goes to item 2. An entry that cannot be stored turns the result to E_FAIL, but the
    // later ones are still written, so a failed call can leave the list partly filled.
    if (!feature || FAILED(blocs->SetSpecItem(feature.Get(), entry + kFirstSourceItem, 0, 0)))
      result = E_FAIL;
  }
  return result;
}

HRESULT QEXTPSExtractionViewImpl::GetExtractionType(int* oType) {
  const QEXBlocs blocs(&Object());
  if (!oType || !IsBound() || !blocs || !blocs.Select(viewblocs::Extraction.Name)) return E_FAIL;
  const int type = blocs->GetInteger(1);
  // 0 is accepted besides 1 to 3 because SetExtractionType stores it for any other type. A stored
  // 7 would fail here and leave oType untouched.
  if (type != 0 && !IsStoredType(type)) return E_FAIL;
  *oType = type;
  return S_OK;
}

HRESULT QEXTPSExtractionViewImpl::SetExtractionType(int iType) {
  const QEXBlocs blocs(&Object());
  if (!blocs || !blocs.Select(viewblocs::Extraction.Name)) return E_FAIL;
  // A type out of range is not refused: 5 is stored as 0 and the call still returns S_OK.
  blocs->SetInteger(IsStoredType(iType) ? iType : 0, 1);
  return S_OK;
}

HRESULT QEXTPSExtractionViewImpl::GetSketchProfile(QEXISketch** oSketch) {
  if (!oSketch || !IsBound()) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access(&Object());
  if (!access) return E_FAIL;
  HRESULT result = E_FAIL;
  // A profile of another document is held by its link; one of this document directly.
  if (const QEXISpecAttrKey* key = ValuedKey(*access, attr::ExtSketchProfile.Name()); key) {
    // The link is resolved with LoadedOnly. When that yields no object, or one that is no sketch,
    // the direct attribute is tried next.
    const auto linked = QEXBaseUnknown_var::Adopt(access->GetListItem(key, QEXLinkResolution::LoadedOnly, 0));
    if (linked) {
      result = linked->QueryInterface(IID_QEXISketch, reinterpret_cast<void**>(oSketch));
      if (SUCCEEDED(result)) return result;
    }
  }
  if (const QEXISpecAttrKey* key = ValuedKey(*access, attr::SketchProfile.Name()); key) {
    // Adopt takes over the reference that GetSpecObject returns, and QueryInterface gives the
    // caller a reference of its own.
    const auto feature = QEXISpecObject_var::Adopt(access->GetSpecObject(key, 0));
    result = feature ? feature->QueryInterface(IID_QEXISketch, reinterpret_cast<void**>(oSketch)) : E_FAIL;
  }
  return result;
}

HRESULT QEXTPSExtractionViewImpl::SetSketchProfile(QEXISketch* iSketch) {
  if (!iSketch || !IsBound()) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access(&Object());
  if (!access) return E_FAIL;
  // The result of adding the bloc is not tested: if neither attribute is declared afterwards, no
  // key is found below and the call ends in E_FAIL.
  if (QEX_var<QEXIEarlySpec> blocs(&Object()); blocs) QEXEnsureBloc(*blocs, viewblocs::SketchProfile);
  // Both attributes are emptied before either is written. GetSketchProfile looks at the linked one
  // first, so a link left behind would hide a new direct profile. The former profile is therefore
  // already gone when the write below fails.
  for (const char* name : {attr::ExtSketchProfile.Name(), attr::SketchProfile.Name()})
    if (const QEXISpecAttrKey* key = DeclaredKey(*access, name); key) access->UnsetAttribute(key);

  HRESULT result = E_FAIL;
  const QEXISpecAttrKey* external = DeclaredKey(*access, attr::ExtSketchProfile.Name());
  // A sketch of another document falls back to the direct attribute when the link attribute is not
  // declared. Once the link branch is taken there is no fallback: a sketch that is not linkable
  // gives E_FAIL.
  if (IsInOtherDocument(iSketch) && external) {
    if (QEXILinkableObject_var linkable(iSketch->GetImpl()); linkable)
      result = access->AppendLinkedItem(external, linkable.Get(), 0, 0);
  } else if (const QEXISpecAttrKey* local = DeclaredKey(*access, attr::SketchProfile.Name()); local) {
    if (QEXISpecObject_var feature(iSketch->GetImpl()); feature)
      result = access->SetListItem(local, feature.Get(), 0);
  }
  return result;
}

bool QEXTPSExtractionViewImpl::IsInOtherDocument(QEXISketch* iSketch) {
  if (!iSketch) return true;
  QEXILinkableObject_var view(Object().GetImpl());
  QEXILinkableObject_var sketch(iSketch->GetImpl());
  // Doubt sends SetSketchProfile to the link attribute first, not to the direct one.
  if (!view || !sketch) return true;
  QEXBaseUnknown* viewDocument = view->GetDocument();
  QEXBaseUnknown* sketchDocument = sketch->GetDocument();
  if (!viewDocument || !sketchDocument) return true;
  return !QEXComCmp(viewDocument, sketchDocument);
}

HRESULT QEXTPSExtractionViewImpl::IsInverted(bool* oInverted) {
  if (!oInverted || !IsBound()) return E_FAIL;
  QEX_var<QEXISpecAttrAccess> access(&Object());
  if (!access) return E_NOINTERFACE;
  const QEXISpecAttrKey* key = DeclaredKey(*access, attr::IsInverted.Name());
  // An undeclared attribute is a failure, not false, and oInverted keeps its former value, so
  // callers must test the result before they use the flag.
  if (!key) return E_FAIL;
  *oInverted = access->GetBoolean(key, 0);
  return S_OK;
}

HRESULT QEXTPSExtractionViewImpl::ComputeTransformation(QEXBaseUnknown* iObject, void* ioData,
                                                        QEXMathPlane* ioPlane) {
  if (!ioData || !ioPlane || !IsBound()) return E_FAIL;
  QEX_var<QEXITPSExtractionView> extraction(&Object());
  QEXTPSBaseComponent45_var services;
  if (!extraction || FAILED(QEXTPSInstantiateComponentBase(QEXTPSBaseComponentNumber::ExtractionViews,
                                                           IID_QEXTPSBaseComponent45,
                                                           reinterpret_cast<void**>(services.Out()))))
    return E_FAIL;
  // This result is the one returned, whatever happens below; a transformation that cannot be
  // fetched afterwards is not reported through it.
  const HRESULT result =
      services->ComputeExtractionTransformation(extraction.Get(), iObject, ioData, ioPlane);
  QEXMathTransformation* allocated = nullptr;
  // The service allocates the transformation and hands it over. It is applied from the left and in
  // place, so the caller's plane is both input and output.
  if (SUCCEEDED(services->GetExtractionTransformation(extraction.Get(), &allocated)) && allocated) {
    const std::unique_ptr<QEXMathTransformation> transformation(allocated);
    *ioPlane = *transformation * *ioPlane;
  }
  return result;
}

HRESULT QEXTPSExtractionViewImpl::GetSet(QEXITPSSet** oSet) {
  if (!oSet || !IsBound()) return E_FAIL;
  return QEXTPSViewImpl::FindSet(Object(), oSet);
}

HRESULT QEXTPSExtractionViewImpl::GetTPSs(QEXITPSList** ioList) {
  if (!ioList || !IsBound()) return E_FAIL;
  if (!*ioList) *ioList = QEXCreateQEXITPSList();
  if (!*ioList) return E_FAIL;
  QEX_var<QEXITPSViewList> sources;
  // Failing to reach the source views counts as having no annotations: the caller still gets a
  // usable list and S_OK.
  if (FAILED(GetViews(sources.Out()))) return S_OK;
  // The source views' annotations go first, in their order, before what the list already held.
  int position = 0;
  for (int index = 0; index < sources->GetCount(); ++index) {
    QEX_var<QEXITPSView> source;
    QEX_var<QEXITPSList> annotations;
    // A source view that cannot give its annotations is skipped and does not fail the call.
    if (FAILED(sources->GetItem(index, source.Out())) || !source ||
        FAILED(source->GetTPSs(annotations.Out())) || !annotations)
      continue;
    for (int entry = 0; entry < annotations->GetCount(); ++entry) {
      QEX_var<QEXITPSComponent> annotation;
      // The position grows only on an insertion. With source views holding A, B and then C, and a
      // list that already held X, the outcome is A, B, C, X. Duplicates are not filtered out.
      if (SUCCEEDED(annotations->GetItem(entry, annotation.Out())))
        (*ioList)->InsertItem(position++, annotation.Get());
    }
  }
  return S_OK;
}

// The out parameter is not even set to null here, so callers must go by the result and start from
// a null pointer of their own.
HRESULT QEXTPSExtractionViewImpl::GetDftView(QEXIDftView**) {
  return E_FAIL;
}

HRESULT QEXTPSExtractionViewImpl::IsActiveView(bool*) {
  return E_FAIL;
}

HRESULT QEXTPSExtractionViewImpl::InitViewBlocks(QEXITTRSList*) {
  return E_FAIL;
}

HRESULT QEXTPSExtractionViewImpl::GetTTRSs(QEXITTRSList**) {
  return E_FAIL;
}

HRESULT QEXTPSExtractionViewImpl::IsDefinedByTTRS(bool*) {
  return E_FAIL;
}

HRESULT QEXTPSExtractionViewImpl::SetDefinedByTTRS(bool) {
  return E_FAIL;
}

HRESULT QEXTPSExtractionViewImpl::GetMathPlane(QEXMathPlane**) {
  return E_FAIL;
}

HRESULT QEXTPSExtractionViewImpl::GetViewType(int*) {
  return E_FAIL;
}

HRESULT QEXTPSExtractionViewImpl::ComputeWithViewService(const QEXMathPlane* iPlane) {
  return QEXTPSViewImpl::ApplyViewService(Object(), iPlane);
}

HRESULT QEXTPSExtractionViewImpl::Set3DContextValue(double iValue) {
  return QEXTPSViewImpl::SetContextValue(Object(), iValue);
}

HRESULT QEXTPSExtractionViewImpl::Get3DContextValue(double* oValue) {
  return QEXTPSViewImpl::GetContextValue(Object(), oValue);
}

HRESULT QEXTPSExtractionViewImpl::GetBoundInfo(double oFirst[2], double oSecond[2]) {
  QEX_var<QEXITPSViewList> sources;
  if (!oFirst || !oSecond || FAILED(GetViews(sources.Out()))) return E_FAIL;
  QEXMathBox2D box;
  // Without source views the box stays empty.
  bool read = true;
  // AddSourceBoxes reads entry 0 straight away, so it is called only when there is one.
  if (sources->GetCount() > 0) read = AddSourceBoxes(*sources, box);
  // The four outputs are written only after this test, so a failed call leaves them as they were.
  if (!read) return E_FAIL;
  oFirst[0] = box.GetLow().X;
  oFirst[1] = box.GetLow().Y;
  oSecond[0] = box.GetHigh().X;
  oSecond[1] = box.GetHigh().Y;
  return S_OK;
}

bool QEXTPSExtractionViewImpl::AddSourceBoxes(QEXITPSViewList& iSources, QEXMathBox2D& ioBox) {
  // The first source view's box, in its own coordinates; the others' boxes are seen from it.
  QEX_var<QEXITPSView> first;
  QEXMathPoint2D low;
  QEXMathPoint2D high;
  bool read = SUCCEEDED(iSources.GetItem(0, first.Out())) && ReadCorners(first.Get(), low, high);
  if (read) ioBox.Add(QEXMathBox2D(low, high));
  // The first source view's drafting view supplies the common coordinates. Without it the other
  // boxes cannot be compared with the first, so they are left out and only the first box counts.
  const QEXIView_var firstDrafting = DraftingViewOf(first.Get());
  if (firstDrafting) {
    const QEXDrwCoordConverter toFirst(firstDrafting.Get());
    for (int index = 1; index < iSources.GetCount(); ++index) {
      QEX_var<QEXITPSView> source;
      read = SUCCEEDED(iSources.GetItem(index, source.Out())) && ReadCorners(source.Get(), low, high);
      if (!read) continue;
      QEX_var<QEXITPSList> annotations;
      read = SUCCEEDED(source->GetTPSs(annotations.Out())) && annotations;
      const QEXIView_var drafting = DraftingViewOf(source.Get());
      if (!read || annotations->GetCount() == 0 || !drafting) continue;
      const QEXDrwCoordConverter fromSource(drafting.Get());
      // Each corner goes from its own view into space and from there into the first view's
      // coordinates. A corner that cannot be converted is left out, and that does not change the
      // result.
      for (const QEXMathPoint2D& corner : {low, high}) {
        QEXMathPoint inSpace;
        QEXMathPoint2D seen;
        if (SUCCEEDED(fromSource.ViewToSpace(corner, inSpace)) &&
            SUCCEEDED(toFirst.SpaceToView(inSpace, seen)))
          ioBox.Add(seen);
      }
    }
  }
  // The last read decides: a source view that gave no box fails the whole.
  return read;
}

HRESULT QEXTPSExtractionViewImpl::BuildVisu(QEXBaseUnknown**, QEX3DRep**) {
  return E_NOTIMPL;
}

// Unlike QEXTPSViewImpl, an extraction view refuses a layout view whatever the argument, null
// included.
HRESULT QEXTPSExtractionViewImpl::Set2DLayoutView(QEXBaseUnknown*) {
  return E_NOTIMPL;
}
