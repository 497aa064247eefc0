/*
 * Holds a checked flag and forwards display-history listeners to an observable; changing the flag
 * here notifies none of them.
 */
#include "drafting/QEXDftCheckableObjectAdapter.h"

QEXDftCheckableObjectAdapter::QEXDftCheckableObjectAdapter() : _displayHistory("DISPLAY_HISTORY") {}

QEXDftCheckableObjectAdapter::~QEXDftCheckableObjectAdapter() = default;

HRESULT QEXDftCheckableObjectAdapter::Check() {
  _checked = true;
  return S_OK;
}

HRESULT QEXDftCheckableObjectAdapter::Uncheck() {
  _checked = false;
  return S_OK;
}

bool QEXDftCheckableObjectAdapter::IsChecked() {
  return _checked;
}

HRESULT QEXDftCheckableObjectAdapter::AddDisplayHistoryListener(QEXBaseUnknown* iListener) {
  // A listener already registered gives S_FALSE, which SUCCEEDED accepts; a null one gives
  // E_INVALIDARG.
  return _displayHistory.AddListener(iListener);
}

HRESULT QEXDftCheckableObjectAdapter::RemoveDisplayHistoryListener(QEXBaseUnknown* iListener) {
  return _displayHistory.RemoveListener(iListener);
}
