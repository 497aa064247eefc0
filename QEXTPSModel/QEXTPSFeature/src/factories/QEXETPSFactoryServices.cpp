// The release stamp, the current captures, the display ratio, delegation and the drafting view.
#include "factories/QEXETPSFactoryServices.h"

#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXI2DLView.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIView.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBFireUpdateFromCapture.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
// What AddToCurrentCaptures registers, each in its own captured list.
enum class CapturedKind { Annotation = 0, View = 1, Geometry = 2, Capture = 3, LayoutView = 4 };

// The set of a new object of a kind; null when it has none.
QEXITPSSet_var SetOf(IUnknown* iObject, CapturedKind iKind) {
  // Stays null when the object does not offer the interface of the stated kind, so a wrong kind
  // for an object ends as "no set" and not as an error.
  QEXITPSSet_var set;
  switch (iKind) {
    case CapturedKind::Annotation:
      if (QEX_var<QEXITPS> annotation(iObject); annotation) annotation->GetSet(set.Out());
      break;
    case CapturedKind::View:
      if (QEXITPSView_var view(iObject); view) view->GetSet(set.Out());
      break;
    case CapturedKind::Geometry:
      if (QEXITPSGeometry_var geometry(iObject); geometry) geometry->GetSet(set.Out());
      break;
    case CapturedKind::Capture:
      if (QEXITPSCapture_var capture(iObject); capture) capture->GetSet(set.Out());
      break;
    case CapturedKind::LayoutView: {
      // A 2D layout view belongs to the view that points to it.
      const QEXI2DLView_var layoutView(iObject);
      QEX_var<QEXISpecAttrAccess> access(layoutView.Get());
      // Asks which views point to the layout view, since the layout view is not asked for a set
      // itself. The list counts from 1, so the first pointing view is item 1, and any further ones
      // are ignored.
      const auto views = access ? access->ListPointingObjects(IID_QEXITPSView) : nullptr;
      if (views && views->Size() > 0)
        if (QEXITPSView_var view((*views)[1].Get()); view) view->GetSet(set.Out());
      break;
    }
  }
  return set;
}

// Appends the object, as the list's item, to a list of the capture (through its older or newer
// interface) and writes the list back; whether both worked.
template <class Capture, class List, class Item>
bool AppendAndWrite(IUnknown* iObject, HRESULT (Capture::*iRead)(List**), HRESULT (Capture::*iWrite)(List*),
                    QEXITPSCapture& ioCapture) {
  // The template lets one body serve both capture interfaces: the member pointers name the getter
  // and setter, and the query finds the interface they belong to. A capture without that interface
  // counts as not having taken the object.
  const QEX_var<Capture> capture(&ioCapture);
  List* read = nullptr;
  if (!capture || FAILED((capture.Get()->*iRead)(&read)) || !read) return false;
  // Adopt takes over the reference that the getter handed out, so the list is released on every
  // return below.
  const QEX_var<List> list = QEX_var<List>::Adopt(read);
  QEX_var<Item> item(iObject);
  // Positions count from 0, so inserting at the count appends: in a list of three, the new item
  // gets position 3. There is no test for an object that is already listed.
  if (!item || FAILED(list->InsertItem(list->GetCount(), item.Get()))) return false;
  return SUCCEEDED((capture.Get()->*iWrite)(list.Get()));
}

// Appends the object to the capture's list of its kind and writes the list back; whether it took it.
bool Capture(IUnknown* iObject, CapturedKind iKind, QEXITPSCapture& ioCapture) {
  // Annotations and views go through the older capture interface, the other three kinds through
  // the newer one. A new kind needs a case here and in SetOf, and the range test in
  // AddToCurrentCaptures must let it in.
  switch (iKind) {
    case CapturedKind::Annotation:
      return AppendAndWrite<QEXITPSCapture, QEXITPSList, QEXITPSComponent>(
          iObject, &QEXITPSCapture::GetCapturedTPSs, &QEXITPSCapture::SetCapturedTPSs, ioCapture);
    case CapturedKind::View:
      return AppendAndWrite<QEXITPSCapture, QEXITPSViewList, QEXITPSView>(
          iObject, &QEXITPSCapture::GetCapturedViews, &QEXITPSCapture::SetCapturedViews, ioCapture);
    case CapturedKind::Geometry:
      return AppendAndWrite<QEXIKEBCapture, QEXIUnknownList, QEXBaseUnknown>(
          iObject, &QEXIKEBCapture::GetCapturedCGs, &QEXIKEBCapture::SetCapturedCGs, ioCapture);
    case CapturedKind::Capture:
      return AppendAndWrite<QEXIKEBCapture, QEXITPSCaptureList, QEXITPSCapture>(
          iObject, &QEXIKEBCapture::GetCapturedCaptures, &QEXIKEBCapture::SetCapturedCaptures, ioCapture);
    case CapturedKind::LayoutView:
      return AppendAndWrite<QEXIKEBCapture, QEXIUnknownList, QEXBaseUnknown>(
          iObject, &QEXIKEBCapture::GetCaptured2DLViews, &QEXIKEBCapture::SetCaptured2DLViews, ioCapture);
  }
  return false;
}

// Tells the 2D layout observers of the capture: of its new content when it is current, else of the
// object. A failure is only reported.
void Notify(QEXITPSCapture& iCapture, bool iCurrent, IUnknown* iObject) {
  // Returns nothing, so a capture without observers has no effect on the result of the
  // registration.
  QEXIKEBFireUpdateFromCapture_var observers(&iCapture);
  if (!observers) {
    check::Failure("QI pKEBFireUpdateFromCapture FAILED", QEX_HERE);
    return;
  }
  if (iCurrent) {
    QEXIKEBCapture_var capture(&iCapture);
    if (!capture) {
      check::Failure("QI QEXBaseUnknown FAILED", QEX_HERE);
      return;
    }
    observers->FireCaptureUpdate(capture.Get());
    return;
  }
  QEXBaseUnknown_var object(iObject);
  if (!object) {
    check::Failure("QI QEXBaseUnknown FAILED", QEX_HERE);
    return;
  }
  observers->FireObjectUpdate(object.Get());
}
}  // namespace

// Meant for a feature that has no stamp yet. It adds the release bloc and then writes the current
// data level of the versioning services, whose answer is the result.
HRESULT QEXETPSFactoryServices::StampRelease(IUnknown* iFeature) {
  if (!iFeature) return E_FAIL;
  QEXAttributes attributes(QEXBaseUnknown_var(iFeature).Get());
  // A feature that already declares the release attribute is refused, so a second call neither
  // adds the bloc again nor changes the level.
  if (attributes.Declares(attr::KIRVORelease)) return E_FAIL;
  // The bloc goes on before the level is written. A feature without the early-spec interface skips
  // this step and still goes on to the level.
  if (QEX_var<QEXIEarlySpec> blocs(iFeature); blocs)
    blocs->AddBloc("QEXTPSKIRVOReleaseData", "KIRVORelease", 1024, 0, 1);
  QEXITTRSVersionningServices_var versioning;
  int level = 0;
  if (FAILED(CreateQEXITTRSVersionningServices(versioning.Out())) || !versioning ||
      FAILED(versioning->GetCurrentDataLevel(&level)))
    return E_FAIL;
  return versioning->SetDataLevel(QEXBaseUnknown_var(iFeature).Get(), level, nullptr);
}

// Finds the set through the object, then walks all captures of that set. An unknown kind, an
// object without a set and a set without captures all give S_OK, because there is nothing to
// register.
HRESULT QEXETPSFactoryServices::AddToCurrentCaptures(IUnknown* iObject, int iKind) {
  if (!iObject) return E_FAIL;
  if (iKind < static_cast<int>(CapturedKind::Annotation) ||
      iKind > static_cast<int>(CapturedKind::LayoutView))
    return S_OK;
  const auto kind = static_cast<CapturedKind>(iKind);
  const QEXITPSSet_var set = SetOf(iObject, kind);
  QEXITPSCaptureList_var captures;
  if (!set || FAILED(set->GetCaptures(captures.Out())) || !captures) return S_OK;
  int current = 0;
  int updated = 0;
  for (int position = 0; position < captures->GetCount(); ++position) {
    QEXITPSCapture_var capture;
    bool isCurrent = false;
    // A capture that cannot be read, or cannot say whether it is current, is passed over: it is
    // not counted and its observers are not told.
    if (FAILED(captures->GetItem(position, capture.Out())) || !capture ||
        FAILED(capture->IsCurrent(&isCurrent)))
      continue;
    if (isCurrent) {
      // Current captures and successful additions are counted apart, so one failure does not stop
      // the loop and later captures still get the object.
      ++current;
      if (Capture(iObject, kind, *capture)) ++updated;
    }
    // Comes after the attempt to add, so that observers of a current capture see the changed
    // content. It also runs for captures that are not current, and after a failed addition.
    Notify(*capture, isCurrent, iObject);
  }
  // With two current captures of which one took the object, the counts are 1 and 2 and the answer
  // is E_FAIL, though the first keeps it. With no current capture both are 0, which is a success.
  return updated == current ? S_OK : E_FAIL;
}

HRESULT QEXETPSFactoryServices::GetDisplayRatio(IUnknown* iFeature, double* oRatio,
                                                QEXUnicodeString* oDefinition) {
  // Both results get their defaults right after this test, so a feature without a stored ratio
  // gives S_OK with usable values. E_FAIL is only for a null argument.
  if (!iFeature || !oRatio || !oDefinition) return E_FAIL;
  *oRatio = kDefaultRatio;
  *oDefinition = QEXUnicodeString(kDefaultRatioText);
  QEX_var<QEXISpecAttrAccess> access(iFeature);
  if (!access || !access->HasAttribute(attr::DisplayRatio.Name())) return S_OK;
  const QEXAttributes attributes(*access);
  // The answers of the two reads are not tested, and the result is S_OK whether or not they found
  // a value.
  attributes.Read(attr::DisplayRatio, *oRatio);
  attributes.Read(attr::DisplayRatioDef, *oDefinition);
  return S_OK;
}

HRESULT QEXETPSFactoryServices::SetDisplayRatio(IUnknown* iSet, const double* iRatio,
                                                const QEXUnicodeString& iDefinition) {
  QEX_var<QEXISpecAttrAccess> access(iSet);
  if (!iSet || !iRatio || !access) return E_FAIL;
  QEXAttributes attributes(*access);
  // The bloc is added the first time a ratio is set; later calls write into the one that exists.
  // It has to come before the writes, which need the attributes to be declared.
  if (!attributes.Declares(attr::DisplayRatio)) AddSetDisplayRatioBloc(iSet);
  // The ratio goes first. If the definition then fails, the answer is E_FAIL but the new ratio
  // stays written.
  if (FAILED(attributes.Write(attr::DisplayRatio, *iRatio))) return E_FAIL;
  return SUCCEEDED(attributes.Write(attr::DisplayRatioDef, iDefinition)) ? S_OK : E_FAIL;
}

// Works on the implementation objects behind the interfaces: the set's object delegates to the
// annotation's, or stops doing so when iAdd is false. The annotation must already know its set, so
// a new one can be delegated to only after it has joined.
HRESULT QEXETPSFactoryServices::SetDelegation(QEXITPS* iAnnotation, bool iAdd) {
  QEXITPSSet_var set;
  if (!iAnnotation || FAILED(iAnnotation->GetSet(set.Out())) || !set) return E_FAIL;
  QEXObject* delegating = set->GetImpl();
  QEXObject* delegate = QEXBaseUnknown_var(iAnnotation)->GetImpl();
  if (!delegating || !delegate) return E_FAIL;
  // Both calls report success as 0, which is turned into an HRESULT below.
  const int answer =
      iAdd ? delegating->AddDelegatedInterface(delegate) : delegating->RemoveDelegatedInterface(delegate, 0);
  return answer == 0 ? S_OK : E_FAIL;
}

// Looks in the set's drafting container for a view of type None and makes one only when the search
// gives nothing. The set must have a container that offers the drafting factory, even when the
// view already exists.
HRESULT QEXETPSFactoryServices::GetDraftingView(QEXIDftView** oView) {
  if (!oView) return E_FAIL;
  *oView = nullptr;
  QEXIKEBSet_var set(&Object());
  QEXIContainer_var container;
  if (!set || FAILED(set->GetDrwContainer(container.Out())) || !container) return E_FAIL;
  QEXIDrwFactory_var factory(container.Get());
  if (!factory) return E_FAIL;
  // The view of no type, on which the set's drafting annotations live, is made once.
  QEXListValQEXBaseUnknown_var members;
  container->ListMembersOfType(QEXIView::kInterfaceName, members);
  for (const QEXBaseUnknown_var& member : members) {
    QEXIView_var view(member.Get());
    if (!view || view->GetViewTypeCode() != static_cast<int>(QEXDrwViewType::None)) continue;
    if (SUCCEEDED(view->QueryInterface(IID_QEXIDftView, reinterpret_cast<void**>(oView)))) return S_OK;
    // Only the first view of this type is tried. If it does not give the drafting interface, the
    // search ends and a new view is made.
    break;
  }
  QEXIView_var made;
  if (FAILED(factory->CreateDrwView(IID_QEXIView, made.OutVoid())) || !made) return E_FAIL;
  int none = static_cast<int>(QEXDrwViewType::None);
  // The type is what the search above goes by. Without it, the next call might not recognise this
  // view and would make another.
  made->SetViewTypeCode(none);
  return made->QueryInterface(IID_QEXIDftView, reinterpret_cast<void**>(oView));
}
