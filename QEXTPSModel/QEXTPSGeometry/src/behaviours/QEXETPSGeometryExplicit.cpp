/*
 * Keeps a constructed geometry's TTRS, status, GeomType and part thread in the feature's own
 * attributes and reads them back from there. Replacing the TTRS leaves empty places in the
 * attribute, which the reader skips. Changing the part thread also ends and renews the geometry's
 * subscription, and a geometry without a thread of its own asks its twin for one. The type
 * conversion is static so that other geometry classes can share it.
 */
#include "behaviours/QEXETPSGeometryExplicit.h"

#include "QEXTPSGeometryAttributes.h"
#include "behaviours/QEXTPSGraphicProperties.h"
#include "drafting/QEXIDrwConnector.h"
#include "kinds/QEXETPS.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBMCXTPSCGThread.h"
#include "tolerancing/QEXIKEBThread.h"
#include "tolerancing/QEXITPSSubscriber.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// A new empty list for an out-argument, with the caller's reference.
HRESULT NewList(QEXITTRSList** oList) {
  *oList = QEXCreateQEXITTRSList();
  // Callers dereference the list right after this, so a failed creation has to stop them.
  return *oList ? S_OK : E_FAIL;
}

// Appends the member if it is a TTRS.
void AppendTTRS(QEXITTRSList& ioList, const QEXISpecObject_var& iMember) {
  // Inserting at the current count appends. Empty places and objects that are no TTRS are passed
  // over in silence, so the list can be shorter than the attribute.
  if (const QEX_var<QEXITTRS> ttrs(iMember.Get()); ttrs) ioList.InsertItem(ioList.GetCount(), ttrs.Get());
}
}  // namespace

QEXETPSGeometryExplicit::QEXETPSGeometryExplicit() {
  QEXInstantiate(QEXKEBComponentNumber::GeometryServices, _geometryServices.Out());
}

HRESULT QEXETPSGeometryExplicit::SetTTRS(QEXITTRSList* iList) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::TTRS)) return E_FAIL;
  // A null list is the way to remove the TTRS; an empty one is refused below and changes nothing.
  if (!iList) {
    attributes.Unset(attr::TTRS);
    return S_OK;
  }
  const int count = iList->GetCount();
  if (count <= 0) return E_FAIL;
  if (count == 1) {
    QEX_var<QEXITTRS> item;
    if (FAILED(iList->GetItem(0, item.Out()))) return E_FAIL;
    // One TTRS joins those the geometry has.
    attributes.Write(attr::TTRS, QEXISpecObject_var(item.Get()));
    return S_OK;
  }
  // Several replace them: the former members stay as empty places.
  const int former = attributes.Size(attr::TTRS);
  // Attribute positions count from 1, list positions from 0. With two former members and three new
  // ones, places 1 and 2 are emptied, the new ones take 3 to 5, and GetTTRS returns three.
  for (int position = 1; position <= former; ++position)
    attributes.Write(attr::TTRS, QEXISpecObject_var(), position);
  bool written = false;
  for (int position = 0; position < count; ++position) {
    QEX_var<QEXITTRS> item;
    // An item that cannot be read is skipped, and one successful write is enough for S_OK. E_FAIL
    // at the end comes after the former members were emptied.
    if (FAILED(iList->GetItem(position, item.Out()))) continue;
    const QEXISpecObject_var feature(item.Get());
    if (feature && SUCCEEDED(attributes.Write(attr::TTRS, feature))) written = true;
  }
  return written ? S_OK : E_FAIL;
}

HRESULT QEXETPSGeometryExplicit::GetTTRS(QEXITTRSList** oList) {
  if (!oList) return E_FAIL;
  *oList = nullptr;
  // Separates a feature that is gone, which is a failure, from a geometry without TTRS, which gets
  // an empty list and S_OK.
  if (!IsBound()) return E_FAIL;
  QEX_TRY(NewList(oList));
  const QEXAttributes attributes = Attributes();
  const int size = attributes.Size(attr::TTRS);
  for (int position = 1; position <= size; ++position) {
    QEXISpecObject_var member;
    attributes.Read(attr::TTRS, member, position);
    AppendTTRS(**oList, member);
  }
  return S_OK;
}

HRESULT QEXETPSGeometryExplicit::SetRepresentedTTRS(QEXITTRSList* iList) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::RepresentedTTRS)) return E_FAIL;
  if (!iList) {
    attributes.Unset(attr::RepresentedTTRS);
    return S_OK;
  }
  QEX_var<QEXITTRS> first;
  // Only the first TTRS of the list is kept; further ones are ignored.
  if (FAILED(iList->GetItem(0, first.Out()))) return E_FAIL;
  attributes.Write(attr::RepresentedTTRS, QEXISpecObject_var(first.Get()));
  return S_OK;
}

HRESULT QEXETPSGeometryExplicit::GetRepresentedTTRS(QEXITTRSList** oList) {
  if (!oList) return E_FAIL;
  *oList = nullptr;
  if (!IsBound()) return E_FAIL;
  QEX_TRY(NewList(oList));
  QEXISpecObject_var represented;
  Attributes().Read(attr::RepresentedTTRS, represented);
  // Without a represented TTRS the list stays empty and the call still succeeds.
  AppendTTRS(**oList, represented);
  return S_OK;
}

HRESULT QEXETPSGeometryExplicit::ApplyGraphicProperties() {
  if (!_geometryServices) return E_FAIL;
  return graphics::Apply(&Target(), QEXSettingRepository::GetRepository("QEXTPSEditor"),
                         graphics::kConstructedGeometry);
}

HRESULT QEXETPSGeometryExplicit::GetStatus(int* oStatus) {
  if (!oStatus) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  // A status that was never stored is a failure, so it cannot be mistaken for 0 (not decided).
  if (!attributes.Holds(attr::Status)) return E_FAIL;
  return attributes.Read(attr::Status, *oStatus);
}

HRESULT QEXETPSGeometryExplicit::GetGeomType(int* oGeomType) {
  if (!oGeomType) return E_FAIL;
  return Attributes().Read(attr::GeomType, *oGeomType);
}

HRESULT QEXETPSGeometryExplicit::GetSet(QEXITPSSet** oSet) {
  if (!oSet) return E_FAIL;
  *oSet = nullptr;
  return QEXETPS::FindSet(&Object(), oSet);
}

HRESULT QEXETPSGeometryExplicit::SetPartThread(QEXBaseUnknown* iThread) {
  if (!iThread) return E_FAIL;
  QEXAttributes attributes = Attributes();
  // Tested before the subscription is touched, so a refusal leaves the geometry following its
  // former thread.
  if (!attributes.Declares(attr::PartThread)) return E_FAIL;
  // The geometry stops following its former thread while the link changes.
  const QEXITPSSubscriber_var subscriber(&Object());
  if (subscriber) subscriber->Unsubscribe();
  attributes.Write(attr::PartThread, QEXISpecObject_var(iThread));
  // Comes after the write, so the subscription starts with the new link in place. A thread without
  // a drafting connector is stored all the same, but the geometry then stays unsubscribed.
  if (subscriber && QEXIDrwConnector_var(iThread)) subscriber->Subscribe();
  return S_OK;
}

HRESULT QEXETPSGeometryExplicit::GetPartThread(QEXBaseUnknown** oThread) {
  if (!oThread) return E_FAIL;
  *oThread = nullptr;
  QEXISpecObject_var stored;
  Attributes().Read(attr::PartThread, stored);
  // The geometry's own link wins; the twin is asked only when there is none.
  if (stored) return stored->QueryInterface(IID_QEXBaseUnknown, reinterpret_cast<void**>(oThread));
  return TwinPartThread(oThread);
}

HRESULT QEXETPSGeometryExplicit::TwinPartThread(QEXBaseUnknown** oThread) {
  // A thread's component is held by its thread.
  QEXIKEBThread_var thread(&Object());
  if (!thread) {
    const QEXISpecObject_var feature(&Target());
    // Adopt takes over the reference from GetFather, and the thread handle holds its own once the
    // temporary is gone.
    if (feature) thread = QEXISpecObject_var::Adopt(feature->GetFather()).Get();
  }
  if (!thread) return E_FAIL;
  const QEXIKEBMCXProxy_var proxy(thread.Get());
  // Only a proxy has a related twin to ask.
  if (!proxy || !proxy->IsProxy()) return E_FAIL;
  QEXBaseUnknown_var twin;
  QEXBaseUnknown_var twinBase;
  // The result is not tested: if no twin comes back, the cast below gives null and the call fails
  // there.
  proxy->GetRelatedMCX(twin.Out(), twinBase.Out(), true);
  const QEXIKEBMCXTPSCGThread_var twinThread(twin.Get());
  if (!twinThread) return E_FAIL;
  return twinThread->GetPartThread(oThread);
}

HRESULT QEXETPSGeometryExplicit::GetType(int* oType) {
  if (!oType) return E_FAIL;
  return ConvertedType(_geometryServices.Get(), Object(), oType);
}

HRESULT QEXETPSGeometryExplicit::ConvertedType(QEXKEBComponent40* iServices, QEXBaseUnknown& iGeometry,
                                               int* oType) {
  if (!oType || !iServices) return E_FAIL;
  const QEXIKEBGeometry_var geometry(&iGeometry);
  int geomType = static_cast<int>(QEXGeomType::Undefined);
  // The output is still untouched if the code cannot be read. After that it is preset to
  // Undefined, so it has a defined value even if the conversion sets none.
  if (!geometry || FAILED(geometry->GetGeomType(&geomType))) return E_FAIL;
  *oType = static_cast<int>(QEXGeomType::Undefined);
  return iServices->ConvertGeomType(geomType, oType);
}
