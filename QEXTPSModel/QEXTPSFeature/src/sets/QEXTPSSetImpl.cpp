/*
 * Answers for an annotation set: its members, views and captures, its standard and document, the
 * section display of its active view, and the copies, repairs and standard switches run on it.
 * Most content sits in blocs, of which one must be selected before its items are read; some
 * methods read the list "_FtrList" instead. Objects once found, such as the part, are kept until
 * ReleaseCaches. A standard change has a fixed order: BeforeStandardModification notes the old
 * name, AfterStandardModification compares it with the new one, then SetSwitchType and
 * ApplyStandardSwitch act.
 */
#include "sets/QEXTPSSetImpl.h"

#include "documents/QEXApplicativeContainer.h"
#include "documents/QEXFrmEditor.h"
#include "documents/QEXIKEBSpecializationRequired.h"
#include "documents/QEXILinkableObject.h"
#include "documents/QEXIMmiUsePrtPart.h"
#include "documents/QEXIMovable.h"
#include "documents/QEXIPLMLinkable.h"
#include "documents/QEXIPrdObject.h"
#include "documents/QEXIProduct.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPrtPart.h"
#include "documents/QEXIPsiRepresentationReference.h"
#include "documents/QEXIUIActivate.h"
#include "documents/QEXPathElement.h"
#include "drafting/QEXDftStandardServices.h"
#include "drafting/QEXDibTolerances.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftStandardManager.h"
#include "drafting/QEXIDftView.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "features/QEXIContainer.h"
#include "features/QEXIDescendants.h"
#include "features/QEXIProperty.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXIStringList.h"
#include "support/QEXAnswersInterface.h"
#include "support/QEXWideText.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBDynamicManagerForRGEs.h"
#include "tolerancing/QEXIKEBMCXCreationManager.h"
#include "tolerancing/QEXIKEBMCXFeatureFactory.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBMCXServices.h"
#include "tolerancing/QEXIKEBOperatorSect.h"
#include "tolerancing/QEXIKEBRepairDeleteInvalidFeatures.h"
#include "tolerancing/QEXIKEBServicesContainers.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSArrangeViewsOperator.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDatumTarget.h"
#include "tolerancing/QEXITPSEditorUIKEBInfraSettingAtt.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSGlobalCopyServices.h"
#include "tolerancing/QEXITPSSetISODefaultSpecifications.h"
#include "tolerancing/QEXITPSSetManager.h"
#include "tolerancing/QEXITPSThread.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXKEBBaseComponent0.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXKEBComponent46.h"
#include "tolerancing/QEXTPSComponent1.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTPSStandardConditions.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "visu/QEX3DRep.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// The first two names are those under which the set's creation hook adds its blocs, so they must
// change together. The hook adds no capture bloc, which is why GetCaptures asks whether there is
// one.
constexpr const char* kSetBloc = "SetBloc";
constexpr const char* kSetViewBloc = "SetViewBloc";
constexpr const char* kSetCaptureBloc = "SetCaptureBloc";
// The model geometry container's tolerance.
constexpr double kGeometryTolerance = 0.001;

namespace attr {
inline constexpr Attribute<QEXISpecObject_var> Aggregated{"_FtrList"};
inline constexpr Attribute<int> SpecificationType{"SpecificationType"};
inline constexpr Attribute<int> StandardVersion{"StandardVersion"};
}  // namespace attr
// The standard version from which an ISO set shows the ISO icon of an unequally disposed zone.
constexpr int kFirstISOZoneIconVersion = 4;
// What the repair of invalid annotations runs, and in which mode.
constexpr const char* kRepairFunction = "TPSVuhPackageCste_RepairDeleteInvalidKEB_Function";
constexpr int kRepairMode = 38;
// The tag that copies find faces by.
constexpr const char* kFaceTag = "KEBTagFace";
// The first generation of TTRS data that sets tell apart by their document.
constexpr int kFirstTTRSGeneration = 5;
// The standard version that marks a set of the older standard generation.
constexpr int kOlderStandardVersion = 2;

// Makes the caller's list when it passed none; false when it passed no place for one.
template <class List>
bool Prepare(List** ioList, List* (*iCreate)(List*)) {
  if (!ioList) return false;
  if (!*ioList) *ioList = iCreate(nullptr);
  return *ioList != nullptr;
}

template <class List, class Item>
void Append(List& ioList, Item* iItem) {
  // Lists count from 0, so the count is the index just past the last item: with 3 items the new
  // one goes in at 3.
  ioList.InsertItem(ioList.GetCount(), iItem);
}

// Appends every TTRS the feature links to, through a link or a list of links that holds a value.
void CollectLinkedTTRS(QEXISpecObject* iFeature, QEXListValQEXBaseUnknown_var& ioFound) {
  QEX_var<QEXISpecAttrAccess> access(iFeature);
  if (!access) return;
  auto collect = [&](QEXISpecObject* iObject) {
    // Null objects and links to something other than a TTRS are passed over. The same TTRS may be
    // appended more than once; GetDescendantTTRSs removes the repeats.
    if (QEX_var<QEXITTRS> ttrs(iObject); ttrs) ioFound.Append(QEXBaseUnknown_var(ttrs.Get()));
  };
  for (const QEX_var<QEXISpecAttrKey>& key : access->ListAttributes()) {
    // Attributes that are declared but hold no value are skipped before their type is looked at.
    if (!access->HasValue(key.Get())) continue;
    if (key->GetType() == QEXAttrKind::Link) {
      collect(QEXISpecObject_var::Adopt(access->GetSpecObject(key.Get())).Get());
    } else if (key->GetType() == QEXAttrKind::List && key->GetListType() == QEXAttrKind::Link) {
      // Attribute lists count from 1, unlike the interface lists, so the last position equals the
      // size.
      for (int position = 1; position <= access->GetListSize(key.Get()); ++position)
        collect(QEXISpecObject_var::Adopt(access->GetSpecObject(key.Get(), position)).Get());
    }
  }
}

}  // namespace

QEXTPSSetImpl::QEXTPSSetImpl()
    : _GeometricContainer(QEX_var<QEXGeoFactory>::Adopt(QEXCreateCGMContainer(kGeometryTolerance))) {}

QEXTPSSetImpl::~QEXTPSSetImpl() {
  ReleaseSectionOperator();
  // The container is created with the set and closed with it. References handed out by
  // GetGeometricContainer do not postpone this, so geometry in it must not be used beyond the
  // set's life.
  QEXCloseCGMContainer(_GeometricContainer.Get());
}

// Drops what the getters can find or make again: the next call to GetPart, GetPrdObject and the
// like looks it up anew. The geometry container, the update flag and the standard names are no
// caches and stay. The section display goes too and comes back through UpdateSectionOperator.
void QEXTPSSetImpl::ReleaseCaches() {
  _Part = nullptr;
  _DynamicManager = nullptr;
  _MCXCreationManager = nullptr;
  _RepresentationReference = nullptr;
  _PrdObject = nullptr;
  ReleaseSectionOperator();
}

// ---- Membership

HRESULT QEXTPSSetImpl::IsSet() {
  // As an HRESULT, 1 is a success code that differs from S_OK, so a caller must not compare the
  // answer with S_OK.
  return 1;
}

// One pass over the members, rather than a list of them made first and released after. The bloc is
// selected again for each read, since a visit may select another; a visit reads the set and does not
// edit its members, as the two after it are read, and held, before it.
template <class Visit>
void QEXTPSSetImpl::ForEachMember(Visit&& iVisit) const {
  const QEXBlocs blocs = Blocs();
  if (!blocs.Select(kSetBloc)) return;
  // The count is taken once, which holds because a visit does not edit the members.
  const int count = blocs->GetItemCount();
  // Members lie apart on the heap: each is read two ahead of its visit and its extensions one ahead,
  // so that the processor fetches them while it visits the one before.
  constexpr int kAhead = 2;
  QEXISpecObject_var ahead[kAhead];
  const auto read = [&](int iIndex) {
    // Indexes beyond the count give an empty handle, so a set of one member reads nothing at index
    // 2 and the look-ahead ends quietly.
    return iIndex <= count && blocs.Select(kSetBloc) ? blocs.ObjectItem(iIndex) : QEXISpecObject_var();
  };
  for (int index = 1; index <= kAhead; ++index) ahead[index - 1] = read(index);
  for (int index = 1; index <= count; ++index) {
    // The two slots are used in turn. At index 1, slot 0 gives member 1 and is refilled with
    // member 3, while slot 1 holds member 2, which is prefetched; at index 2, slot 1 gives member
    // 2 and is refilled with member 4. The member must be moved out before its slot is refilled,
    // or it would be lost.
    const QEXISpecObject_var member = std::move(ahead[(index - 1) % kAhead]);
    ahead[(index - 1) % kAhead] = read(index + kAhead);
    if (const QEXISpecObject_var& next = ahead[index % kAhead]; next)
      if (QEXObject* object = next->GetImpl()) object->Prefetch();
    // Empty positions, such as those WriteMembers leaves for an item it could not write, are
    // skipped.
    if (member) iVisit(member.Get());
  }
}

std::vector<QEXISpecObject_var> QEXTPSSetImpl::Members() const {
  std::vector<QEXISpecObject_var> members;
  // The vector holds a reference on each member, so a caller can edit the set while it walks the
  // result, which a visit of ForEachMember must not do.
  ForEachMember([&](QEXISpecObject* iMember) { members.emplace_back(iMember); });
  return members;
}

HRESULT QEXTPSSetImpl::WriteMembers(QEXITPSList* iList) {
  const QEXBlocs blocs = Blocs();
  // Tested before the clearing below, so a null list fails and leaves the members as they were.
  if (!iList || !blocs.Select(kSetBloc)) return E_FAIL;
  // The old items are emptied first, so that a shorter list leaves no remains. With 3 members and
  // a list of 2, the three positions are emptied and then 1 and 2 are written.
  for (int index = blocs->GetItemCount(); index >= 1; --index) blocs->SetSpecItem(nullptr, index, 0, 0);
  HRESULT result = S_OK;
  for (int position = 0; position < iList->GetCount(); ++position) {
    QEXITPSComponent_var item;
    iList->GetItem(position, item.Out());
    QEXISpecObject_var feature(item.Get());
    // An item that is no feature, or not written, leaves its position empty; the others are written.
    if (!feature || FAILED(blocs->SetSpecItem(feature.Get(), position + 1, 0, 0))) result = E_FAIL;
  }
  return result;
}

HRESULT QEXTPSSetImpl::SetTPSs(QEXITPSList* iList) {
  return WriteMembers(iList);
}

HRESULT QEXTPSSetImpl::SetOrderedTPSs(QEXITPSList* iList) {
  // Writes exactly as SetTPSs does, since the order of the list already becomes the order of the
  // members.
  return WriteMembers(iList);
}

HRESULT QEXTPSSetImpl::GetTPSs(QEXITPSList** ioList) {
  if (!ioList || !Blocs()) return E_FAIL;
  if (!Prepare(ioList, QEXCreateQEXITPSList)) return E_FAIL;
  ForEachMember([&](QEXISpecObject* iMember) {
    // A member must be a component and also answer QEXITPS; GetComponents asks for the first alone
    // and so can return more. Matches go behind what the caller's list already holds.
    if (QEXITPSComponent_var component(iMember); component && QEXAnswersInterface(iMember, IID_QEXITPS))
      Append(**ioList, component.Get());
  });
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetComponents(QEXITPSList** ioList) {
  if (!ioList || !Blocs()) return E_FAIL;
  if (!Prepare(ioList, QEXCreateQEXITPSList)) return E_FAIL;
  ForEachMember([&](QEXISpecObject* iMember) {
    if (QEXITPSComponent_var component(iMember); component) Append(**ioList, component.Get());
  });
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetTPSsByInterface(QEXITPSList** ioList, const QEXIID& iIID, QEXITPSList** oOthers) {
  if (!ioList) return E_FAIL;
  // The caller's lists are handed over: the first is read, then replaced by the matching items; the
  // others are appended to the second, made when null.
  const QEXITPSList_var given = QEXITPSList_var::Adopt(std::exchange(*ioList, nullptr));
  QEXITPSList_var others;
  if (oOthers) others = QEXITPSList_var::Adopt(std::exchange(*oOthers, nullptr));
  if (oOthers && !others) others = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  QEXITPSList_var matching = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  if (!matching) return E_FAIL;  // the other list goes too
  QEXITPSList_var source;
  // A list with items is searched instead of the set; a null or empty one means the set's own
  // annotations.
  if (given && given->GetCount() > 0)
    source = given;
  else
    GetTPSs(source.Out());
  for (int position = 0; source && position < source->GetCount(); ++position) {
    QEXITPSComponent_var item;
    if (FAILED(source->GetItem(position, item.Out()))) continue;
    // The items are split in their order. If A and C of A, B, C answer the interface, the first
    // list returns A, C and B is appended to the second; without a second list, B is dropped.
    if (QEXAnswersInterface(item.Get(), iIID))
      Append(*matching, item.Get());
    else if (others)
      Append(*others, item.Get());
  }
  *ioList = matching.Detach();
  // Detach passes the reference on to the caller, who releases both lists.
  if (oOthers) *oOthers = others.Detach();
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetCGs(QEXITPSGeometryList** ioList) {
  if (!Prepare(ioList, QEXCreateQEXITPSGeometryList)) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  // A set whose list holds no value has no geometry: the answer is S_OK and an unchanged list.
  if (!attributes.Holds(attr::Aggregated)) return S_OK;
  for (int position = 1; position <= attributes.Size(attr::Aggregated); ++position) {
    QEXISpecObject_var member;
    attributes.Read(attr::Aggregated, member, position);
    // Both interfaces are required, because GetTPSsAndCGs puts these geometries into a list of
    // components.
    if (QEX_var<QEXITPSGeometry> geometry(member.Get());
        geometry && QEXAnswersInterface(member.Get(), IID_QEXITPSComponent))
      Append(**ioList, geometry.Get());
  }
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetTPSsAndCGs(QEXITPSList** ioList) {
  if (!ioList) return E_FAIL;
  if (!*ioList) *ioList = QEXCreateQEXITPSList();
  // The result is kept and returned at the end; the geometries are still added when the
  // annotations could not be read.
  const HRESULT result = GetTPSs(ioList);
  QEXITPSGeometryList_var geometries;
  if (!check::Condition(SUCCEEDED(GetCGs(geometries.Out())), QEX_HERE)) return E_UNEXPECTED;
  if (!check::Pointer(geometries.Get(), QEX_HERE)) return E_UNEXPECTED;
  for (int position = 0; position < geometries->GetCount(); ++position) {
    QEX_var<QEXITPSGeometry> geometry;
    // A geometry that cannot be read is reported and skipped, without ending the walk.
    if (!check::Condition(SUCCEEDED(geometries->GetItem(position, geometry.Out())), QEX_HERE)) continue;
    if (!check::Pointer(geometry.Get(), QEX_HERE)) continue;
    if (*ioList) Append(**ioList, QEXITPSComponent_var(geometry.Get()).Get());
  }
  return result;
}

// Appends the annotations first, then the geometries, the captures and the views. A part that
// cannot be listed adds nothing, and the answer is S_OK all the same, so a short list does not
// show up as a failure.
HRESULT QEXTPSSetImpl::GetAllComponents(QEXListValQEXBaseUnknown_var& ioList) {
  QEXITPSList_var annotations;
  GetTPSsAndCGs(annotations.Out());
  for (int position = 0; annotations && position < annotations->GetCount(); ++position) {
    QEXITPSComponent_var item;
    if (!check::Condition(SUCCEEDED(annotations->GetItem(position, item.Out())), QEX_HERE)) continue;
    if (check::Pointer(item.Get(), QEX_HERE)) ioList.Append(QEXBaseUnknown_var(item.Get()));
  }
  QEXIKEBCaptureList_var captures;
  GetCaptures(captures.Out());
  for (int position = 0; captures && position < captures->GetCount(); ++position) {
    QEXIKEBCapture_var capture;
    if (SUCCEEDED(captures->GetItem(position, capture.Out())))
      ioList.Append(QEXBaseUnknown_var(capture.Get()));
  }
  QEXITPSViewList_var views;
  GetViews(views.Out());
  for (int position = 0; views && position < views->GetCount(); ++position) {
    QEXITPSView_var view;
    if (SUCCEEDED(views->GetItem(position, view.Out()))) ioList.Append(QEXBaseUnknown_var(view.Get()));
  }
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetMemberCount(int* oCount) {
  if (oCount) *oCount = 0;
  if (!oCount || !IsBound()) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  // Counts the whole aggregated list without looking at interfaces, so it can exceed the number of
  // items GetTPSs returns. Without a value the count is 0 and the answer still S_OK.
  if (attributes.Holds(attr::Aggregated)) *oCount = attributes.Size(attr::Aggregated);
  return S_OK;
}

HRESULT QEXTPSSetImpl::AppendAnnotationsAnswering(QEXITPSList** ioList,
                                                  std::initializer_list<QEXIID> iInterfaces) {
  if (!ioList) return E_FAIL;
  if (!*ioList) *ioList = QEXCreateQEXITPSList();
  if (!check::Pointer(*ioList, QEX_HERE)) return E_UNEXPECTED;
  QEXITPSList_var annotations;
  GetTPSs(annotations.Out());
  for (int position = 0; annotations && position < annotations->GetCount(); ++position) {
    QEXITPSComponent_var item;
    if (!check::Condition(SUCCEEDED(annotations->GetItem(position, item.Out())), QEX_HERE)) continue;
    if (!check::Pointer(item.Get(), QEX_HERE)) continue;
    // One matching interface is enough, and the annotation is added once even when it answers
    // several of them.
    if (std::any_of(iInterfaces.begin(), iInterfaces.end(),
                    [&](const QEXIID& iIID) { return QEXAnswersInterface(item.Get(), iIID); }))
      Append(**ioList, item.Get());
  }
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetDatums(QEXITPSList** ioList) {
  return AppendAnnotationsAnswering(ioList, {IID_QEXITPSDatumSimple, IID_QEXITPSNonSemanticDatum});
}

HRESULT QEXTPSSetImpl::GetTPSsWithAssociatedRefFrame(QEXITPSList** ioList) {
  return AppendAnnotationsAnswering(ioList, {IID_QEXITPSAssociatedRefFrame});
}

HRESULT QEXTPSSetImpl::GetTTRSs(QEXITTRSList** ioList) {
  if (!Prepare(ioList, QEXCreateQEXITTRSList)) return E_FAIL;
  QEXITPSList_var annotations;
  QEXTPSComponent1_var ttrsElements;
  // Without annotations or the component that adds TTRSs, the answer is S_OK with nothing added.
  if (FAILED(GetTPSs(annotations.Out())) ||
      FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSElements, ttrsElements.Out())))
    return S_OK;
  for (int position = 0; position < annotations->GetCount(); ++position) {
    QEXITPSComponent_var item;
    annotations->GetItem(position, item.Out());
    QEXITTRSList_var ttrs;
    // An annotation that gives no TTRSs is left out and the others go on.
    if (QEXITPS_var annotation(item.Get()); !annotation || FAILED(annotation->GetTTRS(ttrs.Out()))) continue;
    for (int index = 0; index < ttrs->GetCount(); ++index) {
      QEX_var<QEXITTRS> member;
      if (SUCCEEDED(ttrs->GetItem(index, member.Out()))) ttrsElements->AddTTRS(member.Get(), *ioList, 1);
    }
  }
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetDescendantTTRSs(QEXITTRSList** ioList) {
  if (!ioList) return E_FAIL;
  QEXTPSComponent1_var ttrsElements;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSElements, ttrsElements.Out()))) return E_FAIL;
  QEXListValQEXBaseUnknown_var found;
  if (QEX_var<QEXIDescendants> descendants(&Object()); descendants) {
    QEXListValQEXISpecObject_var members;
    // Goes through the set's descendants interface and looks at the attributes of the members,
    // whereas GetTTRSs asks the annotations themselves.
    descendants->GetAllChildren(QEXISpecObject::kInterfaceName, members);
    for (const QEXISpecObject_var& member : members) CollectLinkedTTRS(member.Get(), found);
  }
  // Two members can link to the same TTRS; it is then added once.
  found.RemoveDuplicates();
  HRESULT result = E_FAIL;  // a caller's list to which nothing is added
  if (!*ioList) {
    *ioList = QEXCreateQEXITTRSList();
    if (!*ioList) return E_FAIL;
    // A list made here is a success even when it stays empty. With nothing found, a caller that
    // passed null gets S_OK and an empty list, and one that passed its own list gets E_FAIL.
    result = S_OK;
  }
  for (const QEXBaseUnknown_var& ttrs : found) {
    ttrsElements->AddTTRS(QEX_var<QEXITTRS>(ttrs.Get()).Get(), *ioList, 1);
    result = S_OK;
  }
  return result;
}

HRESULT QEXTPSSetImpl::RunComponentService46(int* oKind) {
  QEXKEBComponent46_var documents;
  if (!IsBound() || FAILED(QEXInstantiate(QEXKEBComponentNumber::Documents, documents.Out()))) return E_FAIL;
  // The kind of the document that holds the set; GetPart relies on it to refuse sets outside a
  // part document.
  return documents->GetDocumentKind(&Target(), oKind);
}

HRESULT QEXTPSSetImpl::GetTPSsWithLeader(QEXListValQEXBaseUnknown_var* ioLeaders) {
  QEXTPSComponent28_var leaders;
  QEXInstantiate(QEXTPSComponentNumber::Leaders, leaders.Out());
  // The result of the instantiation above is not tested by itself: a component that could not be
  // made shows here as a null pointer.
  if (!check::Pointer(ioLeaders, QEX_HERE) || !check::Pointer(leaders.Get(), QEX_HERE)) return E_UNEXPECTED;
  QEXITPSList_var annotations;
  GetTPSs(annotations.Out());
  for (int position = 0; annotations && position < annotations->GetCount(); ++position) {
    QEXITPSComponent_var annotation;
    annotations->GetItem(position, annotation.Out());
    // Annotations that cannot carry a leader are passed over, and the leaders of the others gather
    // in one list.
    if (QEX_var<QEXIDrwEltWithLeader> element(annotation.Get()); element)
      leaders->GetLeaders(element.Get(), *ioLeaders);
  }
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetViews(QEXITPSViewList** ioList) {
  if (!ioList || !Blocs()) return E_FAIL;
  if (!Prepare(ioList, QEXCreateQEXITPSViewList)) return E_FAIL;
  const QEXBlocs blocs = Blocs();
  // A set without a view bloc has no views: S_OK and nothing added.
  if (!blocs.Select(kSetViewBloc)) return S_OK;
  // Item 1 is the active view; the views follow it, and the count covers them alone.
  const int count = blocs->GetItemCount();
  // Because of the active view in front, the loop is shifted by one: with 3 views, items 2, 3 and
  // 4 are read. Starting from 1 would list the active view twice and miss the last one.
  for (int index = 2; index <= count + 1; ++index)
    if (QEXITPSView_var view(blocs.ObjectItem(index).Get()); view) Append(**ioList, view.Get());
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetExtractionViews(QEXITPSViewList** ioList) {
  if (!Prepare(ioList, QEXCreateQEXITPSViewList)) return E_FAIL;
  QEXITPSViewList_var views;
  // A separate list is filled first, so that views already in the caller's list are not filtered
  // again.
  if (FAILED(GetViews(views.Out()))) return E_FAIL;
  for (int position = 0; position < views->GetCount(); ++position) {
    QEXITPSView_var view;
    if (SUCCEEDED(views->GetItem(position, view.Out())) &&
        QEXAnswersInterface(view.Get(), IID_QEXITPSExtractionView))
      Append(**ioList, view.Get());
  }
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetActiveView(QEXITPSView** oView) {
  if (!oView) return E_FAIL;
  *oView = nullptr;
  const QEXBlocs blocs = Blocs();
  if (!blocs) return E_FAIL;
  // The stored active view wins. QueryInterface gives the caller its own reference, since the
  // local handle lets go of its own on return.
  if (blocs.Select(kSetViewBloc))
    if (QEXISpecObject_var active = blocs.ObjectItem(1); active)
      return active->QueryInterface(IID_QEXITPSView, reinterpret_cast<void**>(oView));
  QEXITPSViewList_var views;
  // With no active view stored, the last view of the set is made active. A set without views
  // fails, with null in the output.
  if (FAILED(GetViews(views.Out())) || views->GetCount() == 0) return E_FAIL;
  QEXITPSView_var last;
  views->GetItem(views->GetCount() - 1, last.Out());
  // This getter can therefore change the set: the view is stored, the section display refreshed
  // and the observers told. The view is returned even when it could not be stored, so the output
  // may be filled although the result is a failure.
  const HRESULT result = SetActiveView(last.Get(), true);
  *oView = last.Detach();
  return result;
}

HRESULT QEXTPSSetImpl::SetActiveView(QEXITPSView* iView) {
  // Calls the set through its interface, with the refresh switched on, rather than calling the
  // overload below directly.
  QEXIKEBSet_var set(&Object());
  if (!set) return E_FAIL;
  return set->SetActiveView(iView, true);
}

HRESULT QEXTPSSetImpl::SetActiveView(QEXITPSView* iView, bool iRefresh) {
  if (!iView) return E_FAIL;
  HRESULT result = E_FAIL;
  const QEXBlocs blocs = Blocs();
  // Item 1 is the place of the active view, ahead of the views that GetViews reads.
  if (QEXISpecObject_var view(iView); blocs && view && blocs.Select(kSetViewBloc))
    result = blocs->SetSpecItem(view.Get(), 1, 0, 0);
  // Runs after the store, so that the refresh finds the new view as the active one, and also when
  // the store failed.
  if (iRefresh) RefreshFromInfraSettings();
  // Observers hear of the change only once it is stored, and after the section display has been
  // brought in line.
  if (SUCCEEDED(result))
    if (QEX_var<QEXIKEBViewsObservable> observable(&Object()); observable)
      observable->FireActiveViewChanged(QEXBaseUnknown_var(iView));
  return result;
}

HRESULT QEXTPSSetImpl::GetCaptures(QEXIKEBCaptureList** ioList) {
  if (!ioList) return E_FAIL;
  // A list made here is handed out only on success.
  QEXIKEBCaptureList_var made;
  if (!*ioList) made = QEXIKEBCaptureList_var::Adopt(QEXCreateQEXIKEBCaptureList());
  QEXIKEBCaptureList* list = *ioList ? *ioList : made.Get();
  const QEXBlocs blocs = Blocs();
  if (!list || !blocs) return E_FAIL;
  // The bloc is asked for before it is selected. A set without it succeeds with no captures added.
  if (blocs->HasBloc(kSetCaptureBloc) && blocs.Select(kSetCaptureBloc)) {
    const int count = blocs->GetItemCount();
    for (int index = 1; index <= count; ++index)
      if (QEXIKEBCapture_var capture(blocs.ObjectItem(index).Get()); capture) Append(*list, capture.Get());
  }
  if (made) *ioList = made.Detach();
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetCaptures(QEXITPSCaptureList** ioList) {
  if (!ioList) return E_FAIL;
  // A list made here is handed out only on success.
  QEXITPSCaptureList_var made;
  if (!*ioList) made = QEXITPSCaptureList_var::Adopt(QEXCreateQEXITPSCaptureList());
  QEXITPSCaptureList* list = *ioList ? *ioList : made.Get();
  QEXIKEBCaptureList_var captures;
  if (!list || FAILED(GetCaptures(captures.Out()))) return E_FAIL;
  for (int position = 0; position < captures->GetCount(); ++position) {
    QEXIKEBCapture_var capture;
    captures->GetItem(position, capture.Out());
    if (QEXITPSCapture_var older(capture.Get()); older) list->InsertItem(position, older.Get());
  }
  if (made) *ioList = made.Detach();
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetSpecificationType(int* oType) {
  if (!oType) return E_FAIL;
  *oType = 0;
  // Under another standard the type has no meaning: 0 is returned with S_OK, even if a value is
  // stored. A compliant set without a value answers 0 too.
  if (!QEXTPSConditionIsISO1101_14405StandardCompliant(&Object(), IID_QEXITPSSet)) return S_OK;
  const QEXAttributes attributes = Attributes();
  if (!attributes.IsBound()) return E_FAIL;
  if (attributes.Holds(attr::SpecificationType)) attributes.Read(attr::SpecificationType, *oType);
  return S_OK;
}

HRESULT QEXTPSSetImpl::SetSpecificationType(int iType) {
  if (iType != 0 && iType != 1) return E_INVALIDARG;
  QEXAttributes attributes = Attributes();
  // A new set's bloc holds no value yet: the set factory writes its first one through here.
  if (!QEXTPSConditionIsISO1101_14405StandardCompliant(&Object(), IID_QEXITPSSet) ||
      !attributes.Declares(attr::SpecificationType))
    return E_FAIL;
  int stored = 0;
  // The same value is not written again, and S_FALSE tells the caller that nothing changed. If 1
  // is stored, setting 1 gives S_FALSE and setting 0 writes. With no value held the test fails, so
  // a first 0 is written as well.
  if (attributes.Holds(attr::SpecificationType) &&
      SUCCEEDED(attributes.Read(attr::SpecificationType, stored)) && stored == iType)
    return S_FALSE;
  return attributes.Write(attr::SpecificationType, iType);
}

HRESULT QEXTPSSetImpl::IsAssemblySet(bool* oFlag) {
  if (!oFlag) return E_FAIL;
  *oFlag = false;
  QEX_var<QEXIProperty> properties(&Target());
  if (!IsBound() || !properties) return E_FAIL;
  int value = 0;
  // A property that cannot be read leaves false and the answer S_OK.
  if (SUCCEEDED(properties->GetProperty("AssemblySet", value))) *oFlag = static_cast<short>(value) != 0;
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetStandardVersion(bool* oFlag) {
  if (!oFlag) return E_FAIL;
  *oFlag = false;
  int version = 0;
  const QEXAttributes attributes = Attributes();
  // The flag tells whether the set is not of the older generation: a stored 2 gives false, while
  // another version, or none that can be read, gives true.
  const bool read =
      attributes.Holds(attr::StandardVersion) && SUCCEEDED(attributes.Read(attr::StandardVersion, version));
  *oFlag = !read || version != kOlderStandardVersion;
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetReserved34(int* oValue) {
  if (!oValue) return E_FAIL;
  *oValue = 0;
  return S_OK;
}

HRESULT QEXTPSSetImpl::SetUpdateFlag(const bool& iFlag) {
  // Kept in memory alone and handed back by GetUpdateFlag; nothing is written to the set's
  // attributes.
  _UpdateFlag = iFlag;
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetUpdateFlag(bool* oFlag) {
  if (!oFlag) return E_FAIL;
  *oFlag = _UpdateFlag;
  return S_OK;
}

HRESULT QEXTPSSetImpl::Reserved23() {
  return E_NOTIMPL;
}

HRESULT QEXTPSSetImpl::Reserved62() {
  return E_NOTIMPL;
}

// ---- Drafting container and standard

HRESULT QEXTPSSetImpl::GetDrwContainer(QEXIContainer** oContainer) {
  if (!oContainer) return E_FAIL;
  *oContainer = nullptr;
  const QEXBlocs blocs = Blocs();
  if (!IsBound() || !blocs) return E_FAIL;
  // A set without its bloc finds the container all the same; only the link is not kept.
  if (blocs.Select(kSetBloc))
    if (QEXBaseUnknown_var linked = blocs.LinkItem(1); linked)
      return linked->QueryInterface(IID_QEXIContainer, reinterpret_cast<void**>(oContainer));
  QEXKEBComponent46_var documents;
  QEXBaseUnknown_var document;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::Documents, documents.Out())) ||
      FAILED(documents->GetDocument(&Target(), document.Out())))
    return E_FAIL;
  const HRESULT result =
      QEXGetApplicativeContainer(reinterpret_cast<void**>(oContainer), document.Get(), IID_QEXIContainer,
                                 QEXUnicodeString(kQEXDraftingContainerKind));
  // Kept only when the container can be linked to. Whether the link is stored does not alter the
  // result, since the container has been found. The bloc is selected again before the write
  // because SetLinkItem acts on the selected one.
  if (SUCCEEDED(result) && QEX_var<QEXILinkableObject>(*oContainer) && blocs.Select(kSetBloc))
    blocs->SetLinkItem(*oContainer, 1, 0);
  return result;
}

// The way from the set to its standard: the drafting container, its standard manager, the name of
// the current standard, then the standard of that name. A missing step ends in E_FAIL.
HRESULT QEXTPSSetImpl::ReadStandard(QEXIDrwStandard** oStandard) {
  QEX_var<QEXIContainer> container;
  if (FAILED(GetDrwContainer(container.Out()))) return E_FAIL;
  QEXIDftStandardManager_var manager(container);
  if (!manager) return E_FAIL;
  wchar_t* name = nullptr;
  if (FAILED(manager->GetCurrentStandardName(&name)) || !name) return E_FAIL;
  const QEXUnicodeString current = QEXTakeWideText(name);
  const HRESULT result = manager->GetStandard(current.ConvertToWChar(), oStandard);
  // A success without a standard is turned into a failure, so that GetStandardName and
  // GetStandardFileName can use the pointer once this succeeds.
  return SUCCEEDED(result) && !*oStandard ? E_FAIL : result;
}

HRESULT QEXTPSSetImpl::GetStandardName(wchar_t** oName) {
  QEXIDrwStandard_var standard;
  if (!oName || FAILED(ReadStandard(standard.Out()))) return E_FAIL;
  return standard->GetName(oName);
}

HRESULT QEXTPSSetImpl::GetStandardFileName(wchar_t** oName) {
  QEXIDrwStandard_var standard;
  if (!oName || FAILED(ReadStandard(standard.Out()))) return E_FAIL;
  return standard->GetFileName(oName);
}

HRESULT QEXTPSSetImpl::ListStandards(void** oList) {
  if (!oList) return E_INVALIDARG;
  QEXListValQEXUnicodeString names;
  QEXDftStandardServices::ListStandards(0, names);
  // Repeated names are dropped and the rest sorted, so the order of the result does not depend on
  // where the standards were found.
  names.RemoveDuplicates();
  std::sort(names.begin(), names.end());
  if (names.IsEmpty()) return E_FAIL;
  QEXIStringList_var list;
  if (FAILED(QEXInstantiateComponent("QEXIStringListImpl", IID_QEXIStringList, list.OutVoid())))
    return E_FAIL;
  for (const QEXUnicodeString& name : names) list->Append(name);
  // The caller gets a QEXIStringList behind the untyped pointer, with a reference of its own that
  // outlives the local handle.
  return list->QueryInterface(IID_QEXIStringList, oList);
}

HRESULT QEXTPSSetImpl::LoadDrwAnnotations() {
  QEX_var<QEXIContainer> container;
  if (FAILED(GetDrwContainer(container.Out()))) return E_FAIL;
  QEXListValQEXBaseUnknown_var members;
  container->ListMembersOfType("QEXIDftAnnotation", members);  // listing loads them
  return S_OK;
}

// ---- Document and part

HRESULT QEXTPSSetImpl::GetPart(IUnknown** oPart) {
  if (!oPart) return E_FAIL;
  *oPart = nullptr;
  // The part found by an earlier call, until ReleaseCaches drops it.
  if (_Part) return _Part->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(oPart));
  int kind = static_cast<int>(QEXKEBDocumentKind::None);
  // Only a set in a part document has a part to return. The kind starts as None, so a call that
  // leaves it unset is refused as well.
  if (FAILED(RunComponentService46(&kind)) || kind != static_cast<int>(QEXKEBDocumentKind::Part))
    return E_FAIL;
  QEXISpecObject_var set(&Target());
  // GetOwningContainer hands out a reference, which Adopt takes over. A set that is no spec object
  // gives a null container, caught by the test below.
  QEX_var<QEXIPrtContainer> container(set ? QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer()).Get()
                                          : nullptr);
  QEXISpecObject_var part;
  if (!container || FAILED(container->GetPartFeature(part)) || !part) return E_FAIL;
  QEX_var<QEXIMmiUsePrtPart> usable(part.Get());
  if (!usable) {
    // A part that is not the usable part itself: the part the container services find for it.
    QEX_var<QEXIKEBServicesContainers> services;
    QEX_var<QEXIPrtPart> found;
    if (FAILED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out())) ||
        FAILED(services->GetPartOfObject(part.Get(), found.Out())))
      return E_FAIL;
    usable = QEX_var<QEXIMmiUsePrtPart>(found.Get());
  }
  if (!usable) return E_FAIL;
  const HRESULT result = usable->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(oPart));
  // Kept only after the interface was obtained, so a failure is not remembered and the next call
  // tries again.
  if (SUCCEEDED(result)) _Part = QEX_var<IUnknown>(*oPart);
  return result;
}

// Goes from the set to its owning container, to the part feature in it, and from there to the PLM
// object the part is linked with. GetPLMLinkable and GetRepresentationReference both start here.
HRESULT QEXTPSSetImpl::FindPLMObject(QEXBaseUnknown** oPLMObject) {
  QEXISpecObject_var set(&Target());
  QEX_var<QEXIPrtContainer> container(set ? QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer()).Get()
                                          : nullptr);
  QEXISpecObject_var part;
  if (!container || FAILED(container->GetPartFeature(part))) return E_FAIL;
  QEX_var<QEXILinkableObject> linkable(part.Get());
  QEX_var<QEXIPLMLinkable> plm;
  if (!linkable || FAILED(QEXInstantiateComponent("QEXPLMLinkable", IID_QEXIPLMLinkable, plm.OutVoid())))
    return E_FAIL;
  return plm->GetLinkableObject(linkable.Get(), oPLMObject);
}

HRESULT QEXTPSSetImpl::GetPLMLinkable(bool* oFlag) {
  if (!oFlag) return E_FAIL;
  *oFlag = false;
  QEXBaseUnknown_var plmObject;
  FindPLMObject(plmObject.Out());
  // The result of the search is not used; an object that was not found is recognised by the empty
  // handle, reported, and answered with E_UNEXPECTED.
  if (!check::HandleHeld(!plmObject.IsNull(), QEX_HERE)) return E_UNEXPECTED;
  *oFlag = !QEX_var<QEXIKEBSpecializationRequired>(plmObject.Get()).IsNull();
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetRepresentationReference(void** oReference) {
  if (!oReference) return E_FAIL;
  if (_RepresentationReference)
    return _RepresentationReference->QueryInterface(IID_QEXIPsiRepresentationReference, oReference);
  QEXBaseUnknown_var plmObject;
  if (FAILED(FindPLMObject(plmObject.Out())) || !plmObject) return E_FAIL;
  const HRESULT result = plmObject->QueryInterface(IID_QEXIPsiRepresentationReference, oReference);
  // What is kept is the PLM object, and only if it answers the interface. The interface is asked
  // for again on each call, which also gives each caller its own reference.
  if (SUCCEEDED(result)) _RepresentationReference = plmObject;
  return result;
}

HRESULT QEXTPSSetImpl::GetPrdObject(void** oProduct) {
  if (!oProduct) return E_FAIL;
  if (QEX_var<QEXIPrdObject> cached(_PrdObject.Get()); cached)
    return cached->QueryInterface(IID_QEXIPrdObject, oProduct);
  QEX_var<QEXIPsiRepresentationReference> reference;
  // The product is reached in steps: the representation reference, an instance of that
  // representation, and the reference product of the instance. GetRepresentationReference may fill
  // its own cache on the way.
  if (FAILED(GetRepresentationReference(reference.OutVoid())) || !reference) return E_FAIL;
  QEXListValQEXBaseUnknown_var instances;
  reference->ListRepInstances(instances);
  // A representation that is used in no product has no instance, hence no product to return.
  if (instances.IsEmpty()) return E_FAIL;
  // One instance is enough; when the representation has several, the others are not looked at.
  QEX_var<QEXIPrdObject> instance(instances[1].Get());
  QEXBaseUnknown_var product;
  if (!instance || FAILED(instance->GetReferenceProduct(IID_QEXIPrdObject, product.OutVoid())) || !product)
    return E_FAIL;
  _PrdObject = product;
  return product->QueryInterface(IID_QEXIPrdObject, oProduct);
}

HRESULT QEXTPSSetImpl::GetUnequallyDisposedZoneIcon(QEXUnicodeString* oIcon) {
  if (!oIcon) return E_FAIL;
  QEXKEBComponent0_var standards;
  // Without the component that knows the standards the caller's string is left as it was, with
  // S_OK, so it should hold a usable default beforehand.
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, standards.Out()))) return S_OK;
  bool newerModifiers = false;
  bool iso = false;
  int level = 0;
  // The three values are preset because the result is not tested: if nothing is filled in, the
  // ASME icon is chosen. An ISO set at level 4 gets the ISO icon, and one at level 3 still gets
  // the ASME one.
  standards->GetStandardInfo(&Target(), &newerModifiers, &iso, &level);
  *oIcon = iso && level >= kFirstISOZoneIconVersion ? "F_ISO_UnequallyDisposedToleranceZone.bmp"
                                                    : "F_ASME_UnequallyDisposedToleranceZone.bmp";
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetStringTriples(QEXListValQEXUnicodeString* ioList) {
  if (!ioList) return E_FAIL;
  QEXIKEBSet_var set(&Object());
  QEXKEBBaseComponent0_var standards;
  if (FAILED(QEXInstantiate(QEXKEBBaseComponentNumber::StandardQuery, standards.Out()))) return E_FAIL;
  if (set) standards->GetStringTriples(set.Get(), ioList);
  // The strings come in groups of three, so a remainder means a broken list. The test covers the
  // whole list, including what the caller had put in: 6 strings pass and 7 are reported.
  if (!check::Condition(set && ioList->Size() % 3 == 0, QEX_HERE)) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QEXTPSSetImpl::ApplyDrwComponentService(const wchar_t* iStandard) {
  QEX_var<QEXIContainer> drafting;
  QEX_var<QEXIKEBServicesContainers> services;
  if (FAILED(GetDrwContainer(drafting.Out())) ||
      FAILED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out())))
    return E_FAIL;
  // The named standard is imported into the container that GetDrwContainer finds, the one from
  // which ReadStandard later takes the current standard.
  return services->ImportDraftingStandard(iStandard, nullptr, drafting.Get(), true, false, false);
}

// ---- Display ratio

HRESULT QEXTPSSetImpl::SetDisplayRatio(const double* iRatio, const QEXUnicodeString& iDefinition) {
  QEXITPSFactoryServices_var services(&Object());
  if (!IsBound() || !services) return E_FAIL;
  return services->SetDisplayRatio(&Target(), iRatio, iDefinition);
}

HRESULT QEXTPSSetImpl::GetDisplayRatio(double* oRatio, QEXUnicodeString* oDefinition) {
  QEXITPSFactoryServices_var services(&Object());
  if (!IsBound() || !services) return E_FAIL;
  return services->GetDisplayRatio(&Target(), oRatio, oDefinition);
}

// ---- Section display of the active view

HRESULT QEXTPSSetImpl::UpdateSectionOperator(QEXBaseUnknown* iObject) {
  QEX_var<QEXIKEBOperatorSect> section;
  if (!iObject ||
      FAILED(QEXInstantiateComponent("QEXKEBOperatorSect", IID_QEXIKEBOperatorSect, section.OutVoid())))
    return E_FAIL;
  // The input comes first, since the representation asked for next is the one computed for it.
  section->SetInput(iObject);
  QEX3DRep_var representation;
  section->GetRepresentation(representation.Out());
  if (!representation) return E_FAIL;  // the previous section display stays
  // The new display's holder is made first, so that the previous display stays when it cannot be.
  const QEX3DBagRep_var bag = QEX3DBagRep_var::Adopt(QEX3DBagRep::CreateRep());
  if (!bag) return E_FAIL;
  // From here on the new display is certain, so the old one can go. Released any earlier, a
  // failure above would leave the view with no section at all.
  ReleaseSectionOperator();
  _SectionRep = QEXBaseUnknown_var(representation.Get());
  _SectionBag = QEXBaseUnknown_var(bag.Get());
  // The position is set before the representation joins its holder and before the refresh, so it
  // is not drawn in the wrong place first.
  PlaceInActiveInstance(*representation);
  bag->AddChildRep(representation.Get());
  if (QEXITPSVisuUpdate_var visu(iObject); visu) visu->Refresh();
  return S_OK;
}

void QEXTPSSetImpl::PlaceInActiveInstance(QEX3DRep& ioRepresentation) {
  const QEX_var<QEXFrmEditor> editor(QEXFrmEditor::GetCurrentEditor());  // borrowed: held here
  QEX_var<QEXPathElement> path =
      editor ? QEX_var<QEXPathElement>::Adopt(editor->GetUIActiveObject()) : nullptr;
  // With no editor or no active object there is no instance to follow, and the representation
  // keeps its own position.
  if (!path) return;
  QEX_var<QEXIMovable> movable(QEXBaseUnknown_var::Adopt(path->FindElement(IID_QEXIMovable)).Get());
  // The first element below the top one (the path lends its elements).
  path->InitToTopElement();
  // This first step moves past one element and its result is dropped; the next call gives the
  // child that is tested below.
  path->NextChildElement();
  QEXBaseUnknown* child = path->NextChildElement();
  QEXMathTransformation position;
  // A part at this place means that the section is seen in the part itself, so no position is
  // applied. The same holds when nothing movable is found or its position cannot be read.
  if (!movable || !child || child->IsAKindOf("QEXPart") || FAILED(movable->GetAbsolutePosition(position)))
    return;
  // The three columns of the rotation and the translation, in single precision.
  QEX4x4Matrix matrix;
  const QEXMath3x3Matrix& rotation = position.GetMatrix();
  const QEXMathVector& translation = position.GetVector();
  const double offset[3] = {translation.X, translation.Y, translation.Z};
  for (std::size_t row = 0; row < 3; ++row) {
    // The rotation counts from 1 and the cells from 0, so Cells[0][2] comes from rotation(1, 3).
    for (std::size_t column = 0; column < 3; ++column)
      matrix.Cells[row][column] =
          static_cast<float>(rotation(static_cast<int>(row) + 1, static_cast<int>(column) + 1));
    // The fourth column carries the translation: for (10, 20, 30), the cells [0][3], [1][3] and
    // [2][3] become 10, 20 and 30. The fourth row is left as the matrix was constructed.
    matrix.Cells[row][3] = static_cast<float>(offset[row]);
  }
  ioRepresentation.SetMatrix(matrix);
}

HRESULT QEXTPSSetImpl::ReleaseSectionOperator() {
  // The holder is destroyed while its handle is still held, and the handles are dropped
  // afterwards. With no section displayed there is nothing to destroy, so the method can be called
  // at any time, as the destructor and ReleaseCaches do.
  if (QEX3DBagRep_var bag(_SectionBag.Get()); bag) bag->DestroyRep();
  _SectionBag = nullptr;
  _SectionRep = nullptr;
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetSectionRep(QEXBaseUnknown* iObject, QEX3DBagRep** ioBag) {
  if (!iObject || !ioBag) return E_FAIL;
  // Made on the first demand. An existing representation is reused without checking that it was
  // made for this object.
  if (!_SectionRep) UpdateSectionOperator(iObject);
  // No section to show is not an error: the answer is S_OK and the caller's holder, possibly null,
  // is unchanged.
  if (!_SectionRep) return S_OK;
  // A holder made here belongs to the caller; it is another one than _SectionBag, so the same
  // representation hangs in both.
  if (!*ioBag) *ioBag = QEX3DBagRep::CreateRep();
  if (!*ioBag) return E_FAIL;
  (*ioBag)->AddChildRep(QEX3DRep_var(_SectionRep.Get()).Get());
  return S_OK;
}

// Sections are shown when the active object lies in a part, that part is activated or belongs to a
// product, and the set's own document is a part document. Whatever cannot be found out counts as
// no.
bool QEXTPSSetImpl::ShowsSectionsHere() {
  QEXKEBComponent46_var documents;
  const QEX_var<QEXFrmEditor> editor(QEXFrmEditor::GetCurrentEditor());  // borrowed: held here
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::Documents, documents.Out())) || !editor) return false;
  QEX_var<QEXPathElement> path = QEX_var<QEXPathElement>::Adopt(editor->GetUIActiveObject());
  if (!path) return false;
  // The path is walked from its leaf upwards and the walk ends at the first usable part, so the
  // innermost one is taken when several are nested.
  path->InitToLeafElement();
  QEXBaseUnknown_var part;
  for (QEXBaseUnknown* element = path->NextFatherElement(); element && !part;
       element = path->NextFatherElement())
    if (QEX_var<QEXIMmiUsePrtPart>(element)) part = QEXBaseUnknown_var(element);  // the path's own: held here
  if (!part) return false;
  // The search returns a reference that the temporary handle releases again; all that is kept is
  // whether something was found.
  bool activated = QEXBaseUnknown_var::Adopt(path->FindElement(IID_QEXIUIActivate)).Get() != nullptr;
  if (!activated) {
    QEX_var<QEXIKEBServicesContainers> services;
    QEX_var<QEXIProduct> product;
    activated = SUCCEEDED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out())) &&
                SUCCEEDED(services->GetProductOfPart(part.Get(), product.Out())) && product;
  }
  int kind = static_cast<int>(QEXKEBDocumentKind::None);
  return activated && SUCCEEDED(documents->GetDocumentKind(&Target(), &kind)) &&
         kind == static_cast<int>(QEXKEBDocumentKind::Part);
}

HRESULT QEXTPSSetImpl::RefreshFromInfraSettings() {
  // The active view's fallback refreshes again when it cannot store the view: once is enough.
  if (_Refreshing) return S_OK;
  _Refreshing = true;
  // The destructor clears the flag on each way out, including the early returns below. Without it,
  // one such return would block later refreshes for good.
  struct EndOfRefresh {
    bool& Flag;
    ~EndOfRefresh() { Flag = false; }
  } endOfRefresh{_Refreshing};
  bool display = false;
  if (ShowsSectionsHere()) {
    // A setting that cannot be read leaves display false, and the section display is released
    // below.
    QEX_var<QEXITPSEditorUIKEBInfraSettingAtt> settings;
    if (SUCCEEDED(QEXInstantiateComponent("QEXTPSEditorUIKEBInfraSettingCtrl",
                                          IID_QEXITPSEditorUIKEBInfraSettingAtt, settings.OutVoid())))
      settings->GetSectionDisplaySetting(display);
    if (display) {
      QEXITPSView_var view;
      // May itself make a view active, which calls this method again; the flag set above ends that
      // inner call at once. A set without views keeps whatever is displayed.
      if (FAILED(GetActiveView(view.Out()))) return S_OK;
      QEX_var<QEXIDftView> drafting;
      int type = static_cast<int>(QEXDrwViewType::Unknown);
      // The type stays Unknown for a view without a drafting view, which then counts as no
      // section.
      if (SUCCEEDED(view->GetDftView(drafting.Out())) && drafting) drafting->GetViewType(type);
      if (type == static_cast<int>(QEXDrwViewType::SectionView) ||
          type == static_cast<int>(QEXDrwViewType::SectionCut))
        UpdateSectionOperator(view.Get());
      return S_OK;  // a section display survives activating a view that is no section
    }
  }
  // Reached when sections are not to be shown here or the setting is off: whatever was displayed
  // goes.
  ReleaseSectionOperator();
  return S_OK;
}

// ---- Managers and levels

HRESULT QEXTPSSetImpl::GetDynamicManagerForRGEs(void** oManager) {
  if (!oManager) return E_FAIL;
  // Made on the first call and shared by later ones. When it could not be made the cache stays
  // empty, so the next call tries again.
  if (!_DynamicManager) {
    QEX_var<QEXIKEBDynamicManagerForRGEs> made;
    CreateQEXIKEBDynamicManagerForRGEs(made.Out());
    QEXISpecObject_var set(&Target());
    // The manager is tied to the container that owns the set. Without such a container it is kept
    // and returned all the same.
    if (made && set)
      if (QEX_var<QEXIContainer> container = QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer());
          container)
        made->SetContainer(container.Get());
    _DynamicManager = QEXBaseUnknown_var(made.Get());
  }
  if (!_DynamicManager) return E_FAIL;
  return _DynamicManager->QueryInterface(IID_QEXIKEBDynamicManagerForRGEs, oManager);
}

HRESULT QEXTPSSetImpl::HasMCXFeatures(bool* oFlag) {
  if (!oFlag) return E_FAIL;
  *oFlag = false;
  QEXITTRSList_var ttrs;
  GetDescendantTTRSs(ttrs.Out());
  QEX_var<QEXIKEBMCXServices> services;
  // No TTRSs or no services means no features: false with S_OK. The result of GetDescendantTTRSs
  // is not tested, as the empty handle says enough.
  if (!ttrs || FAILED(CreateQEXIKEBMCXServices(services.Out()))) return S_OK;
  QEX_var<QEXIUnknownList> features;
  if (SUCCEEDED(services->FindMCXFeatures(ttrs.Get(), features.Out())) && features) *oFlag = true;
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetModelTolerances(double* oTolerance1, double* oTolerance2) {
  if (!oTolerance1 || !oTolerance2) return E_FAIL;
  const QEXDibTolerances tolerances(&Target());
  *oTolerance1 = tolerances.GetTolerance(QEXDibTolerance::SmallestReduction);
  *oTolerance2 = tolerances.GetTolerance(QEXDibTolerance::LargestReduction);
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetGeometricContainer(QEXGeoFactory** oContainer) {
  if (!oContainer || !_GeometricContainer) return E_FAIL;
  *oContainer = _GeometricContainer.Get();
  (*oContainer)->AddRef();
  return S_OK;
}

// The manager is made on the first demand and kept until ReleaseMCXCreationManager or
// ReleaseCaches.
HRESULT QEXTPSSetImpl::GetMCXCreationManager(void** oManager) {
  if (!oManager) return E_FAIL;
  *oManager = nullptr;
  if (!_MCXCreationManager) {
    QEXIKEBMCXCreationManager_var made;
    // The result is kept in a member so that the return below can pass on the reason of the
    // failure.
    _MCXCreationResult = CreateQEXIKEBMCXCreationManager(made.Out());
    if (made) {
      QEXBaseUnknown_var product;
      // The product serves as root when there is one. The set of a part used in no product still
      // gets its manager, without a root, and keeps that one even if a product appears later.
      if (SUCCEEDED(GetPrdObject(product.OutVoid())) && product) made->SetRootObject(product.Get());
      _MCXCreationManager = QEXBaseUnknown_var(made.Get());
    }
  }
  // The creation's own failure code is preferred. A creation that reported success but gave no
  // object must not pass as a success, hence E_FAIL.
  if (!_MCXCreationManager) return FAILED(_MCXCreationResult) ? _MCXCreationResult : E_FAIL;
  return _MCXCreationManager->QueryInterface(IID_QEXIKEBMCXCreationManager, oManager);
}

HRESULT QEXTPSSetImpl::ReleaseMCXCreationManager() {
  _MCXCreationManager = nullptr;
  return S_OK;
}

HRESULT QEXTPSSetImpl::HasMCXProxy(bool* oFlag) {
  if (!oFlag) return E_FAIL;
  *oFlag = false;
  QEXITPSList_var members;
  GetTPSsAndCGs(members.Out());
  // Ends at the first proxy, since one is enough for the answer.
  for (int position = 0; members && position < members->GetCount() && !*oFlag; ++position) {
    QEXITPSComponent_var member;
    members->GetItem(position, member.Out());
    if (QEXIKEBMCXProxy_var proxy(member.Get()); proxy && proxy->IsProxy()) *oFlag = true;
  }
  return S_OK;
}

// Sorts the set by the generation of its TTRS data. Below 5 the answer stays None; at 5 it depends
// on the document, a part being told apart by whether the set has proxies; above 5 it is Current
// or CurrentWithProxies whatever the document. A set at generation 6 with one proxy gives
// CurrentWithProxies.
HRESULT QEXTPSSetImpl::GetTTRSVersionningServices(int* oKind) {
  if (!oKind) return E_FAIL;
  *oKind = static_cast<int>(QEXSetVersionKind::None);
  QEXITTRSVersionningServices_var services;
  if (!QEXIKEBSet_var(&Object()) || FAILED(CreateQEXITTRSVersionningServices(services.Out()))) return S_OK;
  int generation = 0;
  // A level that cannot be read is not passed on as a failure: the kind stays None and the answer
  // is S_OK.
  if (FAILED(services->GetDocumentDataLevel(&Target(), &generation, nullptr, nullptr, 0))) return S_OK;
  bool proxies = false;
  if (generation == kFirstTTRSGeneration) {
    QEXBaseUnknown_var document;
    if (QEX_var<QEXILinkableObject> linkable(&Target()); linkable)
      document = QEXBaseUnknown_var(linkable->GetDocument());  // borrowed: held here
    // A document that is neither a part, a product nor a process, or one that is missing, leaves
    // the kind at None.
    if (document && document->IsAKindOf("QEXPart"))
      *oKind =
          static_cast<int>(SUCCEEDED(HasMCXProxy(&proxies)) && proxies ? QEXSetVersionKind::PartWithProxies
                                                                       : QEXSetVersionKind::Part);
    else if (document && (document->IsAKindOf("QEXProduct") || document->IsAKindOf("QEXProcess")))
      *oKind = static_cast<int>(QEXSetVersionKind::Product);
  } else if (generation > kFirstTTRSGeneration) {
    *oKind =
        static_cast<int>(SUCCEEDED(HasMCXProxy(&proxies)) && proxies ? QEXSetVersionKind::CurrentWithProxies
                                                                     : QEXSetVersionKind::Current);
  }
  return S_OK;
}

// ---- Repair

HRESULT QEXTPSSetImpl::RepairDeleteInvalidFeatures(int iMode) {
  QEXIKEBSet_var set(&Object());
  QEX_var<QEXIKEBRepairDeleteInvalidFeatures> repair;
  // The result is not tested here; a repair object that could not be made is caught as a null
  // pointer below.
  QEXInstantiateComponent("QEXKEBRepairDeleteInvalidFeatures", IID_QEXIKEBRepairDeleteInvalidFeatures,
                          repair.OutVoid());
  if (!check::Pointer(IsBound() ? this : nullptr, QEX_HERE) || !check::Pointer(set.Get(), QEX_HERE) ||
      !check::Pointer(repair.Get(), QEX_HERE))
    return E_UNEXPECTED;
  return repair->RepairDeleteInvalidFeatures(set.Get(), iMode);
}

// Runs the repair between two calls on the operator that arranges the views: Function names the
// operation, the repair deletes, and Apply finishes. The first failure ends the sequence and is
// returned, so Apply does not run after a failed repair.
HRESULT QEXTPSSetImpl::RepairDeleteInvalidTPSs() {
  QEX_var<QEXITPSArrangeViewsOperator> arrange(&Object());
  if (!arrange) return E_FAIL;
  HRESULT result = arrange->Function(kRepairFunction);
  if (SUCCEEDED(result)) result = RepairDeleteInvalidFeatures(kRepairMode);
  if (SUCCEEDED(result)) result = arrange->Apply();
  return result;
}

// ---- Copies into another part

HRESULT QEXTPSSetImpl::CopyToPart(
    QEXBaseUnknown* iTargetPart, bool iArrangeViews,
    const std::function<HRESULT(QEXITPSGlobalCopyServices&, QEXIKEBSet*)>& iCopy) {
  QEXIKEBSet_var set(&Object());
  QEX_var<QEXITPSGlobalCopyServices> copies;
  QEXInstantiateComponent("QEXTPSGlobalCopyServices", IID_QEXITPSGlobalCopyServices, copies.OutVoid());
  // The checks, including that the target is a part, come before the target's sets are touched, so
  // a refused copy leaves no operator opened by Function without its End.
  if (!check::Pointer(iTargetPart, QEX_HERE) || !check::Pointer(IsBound() ? this : nullptr, QEX_HERE) ||
      !check::Pointer(set.Get(), QEX_HERE) || !check::Pointer(copies.Get(), QEX_HERE) ||
      !check::Pointer(QEX_var<QEXIPrtPart>(iTargetPart).Get(), QEX_HERE))
    return E_UNEXPECTED;
  // The target's sets rearrange their views around the copy.
  std::vector<QEX_var<QEXITPSArrangeViewsOperator>> arranging;
  if (iArrangeViews)
    if (QEX_var<QEXITPSSetManager> manager(iTargetPart); manager) {
      QEXITPSList_var sets;
      manager->GetSets(sets.Out(), 0, false, nullptr, nullptr);
      for (int position = 0; sets && position < sets->GetCount(); ++position) {
        QEXITPSComponent_var member;
        sets->GetItem(position, member.Out());
        if (QEX_var<QEXITPSArrangeViewsOperator> arrange(member.Get()); arrange) {
          // Opens the operation on each set of the target before the copy; the operators are held
          // in the vector so that they can be ended afterwards.
          arrange->Function(nullptr);
          arranging.push_back(arrange);
        }
      }
    }
  const HRESULT result = iCopy(*copies, set.Get());
  // Ended in the reverse order of their opening, and also when the copy failed, so that no set of
  // the target stays in an open operation.
  for (auto arrange = arranging.rbegin(); arrange != arranging.rend(); ++arrange) (*arrange)->End(0, 0, 0, 0);
  return result;
}

HRESULT QEXTPSSetImpl::CopyTPSsToPart(QEXBaseUnknown* iTargetPart, QEXBaseUnknown* iSources,
                                      QEXBaseUnknown* iAssociations, int iOptions, QEXBaseUnknown* iTargetSet,
                                      bool iArrangeViews, bool iKeepLinks) {
  // The three public copies differ only in the call they pass here; the checks and the arranging
  // of views are common to them.
  return CopyToPart(iTargetPart, iArrangeViews, [&](QEXITPSGlobalCopyServices& iCopies, QEXIKEBSet* iSet) {
    return iCopies.CopyWithAssociations(iSet, iTargetPart, iTargetSet, iOptions, iSources, iAssociations,
                                        iKeepLinks);
  });
}

HRESULT QEXTPSSetImpl::CopyTPSsToPart2(QEXBaseUnknown* iTargetPart, QEXBaseUnknown* iSources, int iOptions,
                                       QEXBaseUnknown* iTargetSet, bool iArrangeViews, bool iKeepLinks) {
  return CopyToPart(iTargetPart, iArrangeViews, [&](QEXITPSGlobalCopyServices& iCopies, QEXIKEBSet* iSet) {
    // The associations of this copy alone, dropped after it.
    const QEXBaseUnknown_var associations =
        QEXBaseUnknown_var::Adopt(QEXCreatePlainObject("QEXBaseUnknown_Associations"));
    return iCopies.CopyWithAssociations(iSet, iTargetPart, iTargetSet, iOptions, iSources, associations.Get(),
                                        iKeepLinks);
  });
}

HRESULT QEXTPSSetImpl::CopyTPSsToPartByFaceTag(QEXBaseUnknown* iTargetPart, QEXBaseUnknown* iSources,
                                               QEXBaseUnknown* iTargetSet, int iOptions,
                                               QEXBaseUnknown* iContext, bool iArrangeViews,
                                               bool iKeepLinks) {
  return CopyToPart(iTargetPart, iArrangeViews, [&](QEXITPSGlobalCopyServices& iCopies, QEXIKEBSet* iSet) {
    // The same tag is given for the source and the target, so a face is matched with the one that
    // carries the same tag in the other part.
    return iCopies.CopyByTags(iSet, iTargetPart, kFaceTag, kFaceTag, QEXUnicodeString(), QEXUnicodeString(),
                              iSources, iTargetSet, iOptions, iContext, QEXUnicodeString(), iKeepLinks);
  });
}

// ---- Standard switching

namespace {
// The names are compared as a whole: "ASME" and "ANSI" belong to the family, and a longer name
// that merely begins with one of them does not.
bool IsASMEFamily(const QEXUnicodeString& iStandard) {
  return iStandard == QEXUnicodeString("ANSI") || iStandard == QEXUnicodeString("ASME");
}

// The ISO default specifications a set takes when its standard enters or leaves the ASME family.
struct SwitchedSpecifications {
  int Linear;
  int Angular;
  int FormControl;
};
constexpr SwitchedSpecifications kIntoASME{-1, -1, -1};
constexpr SwitchedSpecifications kOutOfASME{10, 110, 20};
// The loop in SetSwitchType goes through the kinds 0 to 3.
constexpr int kFrameKinds = 4;

// Marks the feature out of date and updates it; a failed build is the feature's own affair.
void Rebuild(QEXBaseUnknown* iObject) {
  QEXISpecObject_var feature(iObject);
  if (!feature) return;
  // The mark comes first, so that the update finds the feature out of date and builds it again.
  feature->SetUpToDateState(false);
  feature->Update();
}

void PassSwitch(QEXBaseUnknown* iObject, int iDirection) {
  if (QEX_var<QEXIKEBStandardSwitched> switched(iObject); switched) {
    // The direction is handed over before the switch is applied, since ApplyStandardSwitch takes
    // no argument and relies on what was set.
    switched->SetSwitchType(iDirection);
    switched->ApplyStandardSwitch();
  }
}
}  // namespace

void QEXTPSSetImpl::BeforeStandardModification() {
  wchar_t* name = nullptr;
  // Must run while the set still has its old standard. If the name cannot be read, the one noted
  // earlier stays.
  if (SUCCEEDED(GetStandardName(&name))) _OldStandardName = QEXTakeWideText(name);
}

void QEXTPSSetImpl::AfterStandardModification() {
  QEX_var<QEXIKEBStandardSwitched> switched(&Object());
  if (!switched) return;
  wchar_t* name = nullptr;
  if (SUCCEEDED(GetStandardName(&name))) _NewStandardName = QEXTakeWideText(name);
  // Only crossing the border of the ASME family counts. ISO to ASME gives IntoASME and ASME to ISO
  // gives OutOfASME, while ANSI to ASME or one ISO standard to another stays None.
  int direction = static_cast<int>(QEXStandardSwitch::None);
  if (IsASMEFamily(_OldStandardName) && !IsASMEFamily(_NewStandardName))
    direction = static_cast<int>(QEXStandardSwitch::OutOfASME);
  else if (IsASMEFamily(_NewStandardName) && !IsASMEFamily(_OldStandardName))
    direction = static_cast<int>(QEXStandardSwitch::IntoASME);
  switched->SetSwitchType(direction);
  // Applied even for None, because the display is refreshed and the annotations that depend on the
  // standard's name are marked in that case too.
  switched->ApplyStandardSwitch();
}

void QEXTPSSetImpl::Notification3() {}

void QEXTPSSetImpl::Notification4() {}

HRESULT QEXTPSSetImpl::SetSwitchType(int iType) {
  // Stored before the tests, so that GetSwitchType and ApplyStandardSwitch see the direction even
  // when no defaults have to change.
  _SwitchType = iType;
  const bool into = iType == static_cast<int>(QEXStandardSwitch::IntoASME);
  if (!into && iType != static_cast<int>(QEXStandardSwitch::OutOfASME)) return S_OK;
  QEX_var<QEXIKEBSetISODefaultSpecifications> defaults(&Object());
  if (!defaults) return S_OK;
  // The flags of the four frame kinds are cleared in both directions, but the texts only when the
  // set leaves the ASME family; entering it keeps them.
  for (int kind = 0; kind < kFrameKinds; ++kind) {
    defaults->SetISO1101TFFlag(kind, false);
    if (!into) defaults->SetISO1101TFText(kind, nullptr);
  }
  // Entering the family sets the three specifications to -1; leaving it sets 10, 110 and 20.
  const SwitchedSpecifications& values = into ? kIntoASME : kOutOfASME;
  defaults->SetLinearSizeSpecification(values.Linear);
  defaults->SetAngularSizeSpecification(values.Angular);
  defaults->SetISO1101FCSpecification(values.FormControl);
  return S_OK;
}

HRESULT QEXTPSSetImpl::GetSwitchType(int* oType) {
  if (!oType) return E_FAIL;
  *oType = _SwitchType;
  return _SwitchType;  // 0, 1 and 2 are all success codes
}

HRESULT QEXTPSSetImpl::ApplyStandardSwitch() {
  QEXITPSVisuUpdate_var visu(&Object());
  // The result of this refresh is what the method returns. The annotations and geometries below
  // are switched whatever it is, and their own failures are not reported.
  const HRESULT result = visu ? visu->Refresh() : E_FAIL;
  QEXITPSList_var annotations;
  GetTPSs(annotations.Out());
  for (int position = 0; annotations && position < annotations->GetCount(); ++position) {
    QEXITPSComponent_var annotation;
    annotations->GetItem(position, annotation.Out());
    PassSwitch(annotation.Get(), _SwitchType);
    // Datum targets are built again at once, after they have been told of the switch.
    if (QEXAnswersInterface(annotation.Get(), IID_QEXITPSDatumTarget)) Rebuild(annotation.Get());
    QEXIKEBMCXProxy_var proxy(annotation.Get());
    if (!proxy) continue;
    // The factory is called once for each updatable proxy met and is not told which one it was.
    if (proxy->IsProxy() && proxy->IsUpdatable())
      if (QEXIKEBMCXFeatureFactory_var factory(&Object()); factory) factory->UpdateMCXFeature();
    // These annotations are only marked out of date, not updated here. The names noted before and
    // after the modification are compared, so a change within one family, such as ANSI to ASME,
    // marks them although the direction is None.
    if ((proxy->IsAnnotationReference() || proxy->GetReferenceKind() != 0) &&
        _NewStandardName != _OldStandardName)
      if (QEXISpecObject_var feature(annotation.Get()); feature) feature->SetUpToDateState(false);
  }
  QEXITPSGeometryList_var geometries;
  GetCGs(geometries.Out());
  for (int position = 0; geometries && position < geometries->GetCount(); ++position) {
    QEX_var<QEXITPSGeometry> geometry;
    geometries->GetItem(position, geometry.Out());
    // Geometries get the same direction as the annotations, and then the threads among them are
    // built again.
    PassSwitch(geometry.Get(), _SwitchType);
    if (QEXAnswersInterface(geometry.Get(), IID_QEXITPSThread)) Rebuild(geometry.Get());
  }
  return result;
}

HRESULT QEXTPSSetImpl::IsSwitchSupported(int* oSupported) {
  if (!oSupported) return E_FAIL;
  *oSupported = 1;
  return S_OK;
}

// A set keeps no semantic status of its own: the preset stands.
HRESULT QEXTPSSetImpl::GetSwitchStatus(int& ioStatus) {
  // The status goes back as the result itself, so a negative preset reads as a failure to a caller
  // that tests the HRESULT.
  return ioStatus;
}
