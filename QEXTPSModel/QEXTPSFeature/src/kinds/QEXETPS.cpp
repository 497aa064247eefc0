/*
 * Serves an annotation's TTRS list, owning set, hidden text and URL links straight from the
 * attributes and interfaces of its feature. A TTRS list handed out is a fresh snapshot, so a
 * caller that edits one must pass it back through SetTTRS for the feature to change. The geometry
 * query builds on that: GetTTRSGeometry calls GetElementaryTTRS, which takes the list of GetTTRS
 * and lets Flatten break composites down. Interface lists count from 0, while attribute positions
 * and value lists count from 1.
 */
#include "kinds/QEXETPS.h"

#include "documents/QEXIDMUURLLink.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBMCXFeatureFactory.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXITPSSet.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// Appends at the end of the list.
void Append(QEXITTRSList& ioList, QEXITTRS* iTTRS) {
  ioList.InsertItem(ioList.GetCount(), iTTRS);
}
}  // namespace

HRESULT QEXETPS::SetTTRS(QEXITTRSList* iList) {
  QEXAttributes attributes = Attributes();
  if (!iList || !attributes.Declares(attr::TTRS)) return E_FAIL;
  // Positions are kept: the old ones are emptied, not removed, and an unusable item leaves a hole.
  for (int position = attributes.Size(attr::TTRS); position >= 1; --position)
    attributes.Write(attr::TTRS, QEXISpecObject_var(), position);
  for (int index = 0; index < iList->GetCount(); ++index) {
    QEX_var<QEXITTRS> ttrs;
    if (FAILED(iList->GetItem(index, ttrs.Out()))) continue;
    // Index 0 goes to position 1. With three items of which the second is no feature, positions 1
    // and 3 are written and 2 stays empty.
    if (QEXISpecObject_var feature(ttrs.Get()); feature) attributes.Write(attr::TTRS, feature, index + 1);
  }
  return S_OK;
}

HRESULT QEXETPS::GetTTRS(QEXITTRSList** oList) {
  if (!oList) return E_FAIL;
  *oList = nullptr;
  const QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::TTRS)) return E_FAIL;
  *oList = QEXCreateQEXITTRSList();
  for (int position = 1; position <= attributes.Size(attr::TTRS); ++position) {
    QEXISpecObject_var member;
    attributes.Read(attr::TTRS, member, position);
    // Holes are skipped, so an index in the list may differ from the position in the attribute:
    // entries at 1 and 3 come out at 0 and 1.
    if (QEX_var<QEXITTRS> ttrs(member.Get()); ttrs) Append(**oList, ttrs.Get());
  }
  return S_OK;
}

HRESULT QEXETPS::GetSet(QEXITPSSet** oSet) {
  if (!oSet) return E_FAIL;
  *oSet = nullptr;
  return FindSet(&Object(), oSet);
}

HRESULT QEXETPS::FindSet(QEXBaseUnknown* iObject, QEXITPSSet** oSet) {
  if (!oSet) return E_FAIL;
  *oSet = nullptr;
  QEXISpecObject_var feature(iObject);
  if (!feature) return E_FAIL;
  HRESULT result = E_FAIL;
  if (QEXISpecObject_var father = QEXISpecObject_var::Adopt(feature->GetFather()); father) {
    result = father->QueryInterface(IID_QEXITPSSet, reinterpret_cast<void**>(oSet));
    if (SUCCEEDED(result)) return S_OK;
  }
  QEX_var<QEXISpecAttrAccess> access(iObject);
  if (!access) return result;
  const auto pointing = access->ListPointingObjects(IID_QEXITPSSet);
  // No set points here: the answer is the failure the father gave, or E_FAIL when there was no
  // father.
  if (!pointing || pointing->Size() == 0 || !(*pointing)[1]) return result;
  return (*pointing)[1]->QueryInterface(IID_QEXITPSSet, reinterpret_cast<void**>(oSet));
}

HRESULT QEXETPS::SetHiddenText(const QEXUnicodeString& iText) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::HiddenText)) return E_FAIL;
  attributes.Write(attr::HiddenText, iText);
  // The assembly-level twin takes the change over; its outcome is its own.
  if (QEXIKEBMCXProxy_var proxy(&Object()); proxy && proxy->IsProxy() && proxy->IsUpdatable())
    if (QEXIKEBMCXFeatureFactory_var factory(&Object()); factory) factory->UpdateMCXFeature();
  return S_OK;
}

HRESULT QEXETPS::GetHiddenText(QEXUnicodeString& oText) {
  const QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::HiddenText)) return E_FAIL;
  return attributes.Read(attr::HiddenText, oText);
}

HRESULT QEXETPS::GetURLCount(int* oCount) {
  if (!oCount || !IsBound()) return E_FAIL;
  QEX_var<QEXIDMUURLLink> links(&Object());
  if (!links) return E_FAIL;
  *oCount = links->GetURLCount();
  return S_OK;
}

HRESULT QEXETPS::GetURL(int iIndex, wchar_t** oURL) {
  if (!oURL || iIndex < 1 || !IsBound()) return E_FAIL;
  QEX_var<QEXIDMUURLLink> links(&Object());
  if (!links) return E_FAIL;
  // The list is owned here and deleted on return, which is why the caller gets a copy of the
  // string.
  const std::unique_ptr<QEXListValQEXUnicodeString> urls(links->GetURLs());
  if (!urls || iIndex > urls->Size()) return E_FAIL;
  *oURL = (*urls)[iIndex].NewWideCopy();
  return S_OK;
}

HRESULT QEXETPS::AddURL(const wchar_t* iURL) {
  // A removed feature takes no link.
  if (!iURL || !IsBound() || !Object().IsAKindOf("QEXEarlySpecAttr")) return E_FAIL;
  QEX_var<QEXIDMUURLLink> links(&Object());
  if (!links) return E_FAIL;
  links->AddURL(QEXUnicodeString(iURL));
  return S_OK;
}

HRESULT QEXETPS::GetElementaryTTRS(QEXITTRSList** oList) {
  if (!oList) return E_FAIL;
  *oList = QEXCreateQEXITTRSList();
  // The list exists before this check, so a caller that gets E_UNEXPECTED still holds an empty
  // one.
  if (!check::HandleHeld(IsBound(), QEX_HERE)) return E_UNEXPECTED;
  QEX_var<QEXITTRSList> ttrs;
  // An annotation whose TTRS cannot be read counts as one without any: success, with an empty
  // list.
  if (FAILED(GetTTRS(ttrs.Out()))) return S_OK;
  for (int index = 0; index < ttrs->GetCount(); ++index) {
    QEX_var<QEXITTRS> member;
    if (SUCCEEDED(ttrs->GetItem(index, member.Out()))) Flatten(*oList, member.Get());
  }
  return S_OK;
}

HRESULT QEXETPS::Flatten(QEXITTRSList* ioList, QEXITTRS* iTTRS) {
  if (!ioList || !iTTRS) return E_FAIL;
  if (iTTRS->IsComposite() == QEXTTRSComposition::Elementary) {
    Append(*ioList, iTTRS);
    return S_OK;
  }
  QEXListValQEXBaseUnknown_var components;
  if (FAILED(iTTRS->GetComponents(components))) return E_FAIL;
  // A composite of A and a composite of B and C gives A, B, C. The result of a nested call is
  // dropped, so a branch that cannot be read does not stop its siblings, and a TTRS reached twice
  // is listed twice.
  for (const QEXBaseUnknown_var& component : components)
    if (QEX_var<QEXITTRS> ttrs(component.Get()); ttrs) Flatten(ioList, ttrs.Get());
  return S_OK;
}

// Adds to what the caller's list already holds. A TTRS or component that cannot be read is passed
// over without changing the result, which is that of GetElementaryTTRS.
HRESULT QEXETPS::GetTTRSGeometry(QEXListValQEXBaseUnknown_var& ioElements) {
  QEX_var<QEXITTRSList> elementary;
  const HRESULT result = GetElementaryTTRS(elementary.Out());
  if (!elementary) return result;
  for (int index = 0; index < elementary->GetCount(); ++index) {
    QEX_var<QEXITTRS> ttrs;
    if (FAILED(elementary->GetItem(index, ttrs.Out()))) continue;
    QEXListValQEXBaseUnknown_var components;
    if (FAILED(ttrs->GetComponents(components))) continue;
    for (const QEXBaseUnknown_var& component : components)
      if (component) ioElements.Append(component);
  }
  return result;
}
