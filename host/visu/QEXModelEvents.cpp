/*
 * Records the model events of an object in the viewer's journal and remembers its attached
 * children. A child has to be attached before SendChild accepts it, and ReleaseCaches forgets them
 * all, so they must then be attached again.
 */
#include "QEXModelEvents.h"

#include <algorithm>

#include "QEXVisuJournal.h"

HRESULT QEXRecordedModelEvents::Dispatch(const QEXModelEvent& iEvent) {
  if (!iEvent.Object) return E_INVALIDARG;
  QEXRecordVisuEvent(iEvent.Object, QEXVisuEventKind::ModelModified, iEvent.WithChildren);
  return S_OK;
}

HRESULT QEXRecordedModelEvents::AttachChild(QEXBaseUnknown* iChild) {
  if (!iChild) return E_INVALIDARG;
  // A second attachment changes nothing and records no event.
  if (Find(iChild) != _children.end()) return S_FALSE;
  _children.emplace_back(iChild);
  QEXRecordVisuEvent(iChild, QEXVisuEventKind::ChildAttached);
  return S_OK;
}

HRESULT QEXRecordedModelEvents::SendChild(QEXBaseUnknown* iChild) {
  if (!iChild) return E_INVALIDARG;
  // Sending leaves the child attached, so it can be sent again.
  if (Find(iChild) == _children.end()) return E_FAIL;
  QEXRecordVisuEvent(iChild, QEXVisuEventKind::ChildSent);
  return S_OK;
}

std::vector<QEXBaseUnknown_var>::iterator QEXRecordedModelEvents::Find(QEXBaseUnknown* iChild) {
  return std::find_if(_children.begin(), _children.end(),
                      [iChild](const QEXBaseUnknown_var& child) { return QEXComCmp(child.Get(), iChild); });
}
