/*
 * Gives a view its name on demand and tells listeners when that name changes. One callback on the
 * name's literal parameter serves all listeners: it is registered when the first is added, passes
 * changes on through the observable, and is dropped with the last listener or with the adapter.
 * The name must exist before a listener can be added, since the callback hangs on its parameter.
 */
#include "drafting/QEXDbiViewNameOwnerAdapter.h"

#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIDftViewNameListener.h"
#include "drafting/views/QEXDrwView.h"
#include "knowledge/QEXIParmEvents.h"

namespace {
constexpr int kViewNameVersion = 1;

}  // namespace

HRESULT QEXDbiViewNameChange::Invoke(QEXBaseUnknown* iListener) {
  const QEX_var<QEXIDftViewNameListener> listener(iListener);
  return listener ? listener->ViewNameChanged(_view) : E_FAIL;
}

QEXDbiViewNameOwnerAdapter::~QEXDbiViewNameOwnerAdapter() {
  // The name may outlive its owner's extensions: it must not call back into them.
  if (_callback != 0) QEXEventCallbacks::RemoveCallback(_callback);
}

HRESULT QEXDbiViewNameOwnerAdapter::CreateViewName(QEXIViewName** oName) {
  if (!oName) return E_INVALIDARG;
  *oName = nullptr;
  // Values are set only when the name is made here; an existing name is handed out as it stands.
  if (!QEXDrwOwnedViewName(&Object())) {
    // The caller's pointer was already checked, so an invalid argument reported here is not the
    // caller's and becomes a plain failure.
    if (const HRESULT made = QEXDrwNewViewName(&Object()); FAILED(made))
      return made == E_INVALIDARG ? E_FAIL : made;
    QEXUnicodeString values[4];
    DefineViewNameValuesAtCreationTime(values[0], values[1], values[2], values[3]);
    QEX_TRY(QEXDrwOwnedViewName(&Object())->SetValues(values[0], values[1], values[2], values[3]));
  }
  *oName = QEXDrwOwnedViewName(&Object()).Detach();
  return *oName ? S_OK : E_FAIL;
}

// Sets the name's four values again just as they were read.
HRESULT QEXDbiViewNameOwnerAdapter::UpdateViewName() {
  const QEXIViewName_var name = GetViewName();
  if (!name) return E_FAIL;
  QEXUnicodeString values[4];
  QEX_TRY(name->GetValues(values[0], values[1], values[2], values[3]));
  return name->SetValues(values[0], values[1], values[2], values[3]);
}

QEXIViewName_var QEXDbiViewNameOwnerAdapter::GetViewName() {
  return QEXDrwOwnedViewName(&Object());
}

QEXICkeParm_var QEXDbiViewNameOwnerAdapter::GetViewNameAsLiteral() {
  const QEXIViewName_var name = GetViewName();
  QEXICkeParm_var literal;
  if (name) name->GetParameter("Name", literal.Out());
  return literal;
}

HRESULT QEXDbiViewNameOwnerAdapter::GetViewNameVersion(int* ioVersion) {
  if (!ioVersion) return E_INVALIDARG;
  if (!GetViewName()) return E_FAIL;
  *ioVersion = kViewNameVersion;
  return S_OK;
}

HRESULT QEXDbiViewNameOwnerAdapter::AddViewNameListener(QEXBaseUnknown* iListener) {
  if (!iListener) return E_INVALIDARG;
  // Invoke asks for this same interface and would fail at each change on a listener without it.
  if (!QEX_var<QEXIDftViewNameListener>(iListener)) return E_NOINTERFACE;
  // Zero means no callback is registered; later listeners share the existing one.
  if (_callback == 0) {
    const QEXICkeParm_var literal = GetViewNameAsLiteral();
    const QEX_var<QEXIParmEvents> events(literal.Get());
    if (!events) return E_FAIL;
    events->SetEventLevel(QEXCkeEventLevel::Definition);
    _callback = QEXEventCallbacks::AddCallback(literal.Get(), events->GetChangeEvent(),
                                               [this] { OnViewNameChanged(); });
    if (_callback == 0) return E_FAIL;
  }
  if (!_observable) _observable = std::make_unique<QEXDbiObservable>("ViewNameEvent");
  return _observable->AddListener(iListener);
}

HRESULT QEXDbiViewNameOwnerAdapter::RemoveViewNameListener(QEXBaseUnknown* iListener) {
  if (!iListener) return E_INVALIDARG;
  if (!_observable) return S_FALSE;
  QEX_TRY(_observable->RemoveListener(iListener));
  if (_observable->GetListenersCount() != 0) return S_OK;
  _observable.reset();
  // Clearing the handle afterwards lets the next listener register anew and keeps the destructor
  // from removing the callback twice.
  QEXEventCallbacks::RemoveCallback(_callback);
  _callback = 0;
  return S_OK;
}

int QEXDbiViewNameOwnerAdapter::GetRequiredViewTypeForNLS() {
  return static_cast<int>(QEXDrwViewType::Unknown);
}

HRESULT QEXDbiViewNameOwnerAdapter::DefineViewNameValuesAtCreationTime(QEXUnicodeString& oPrefix,
                                                                       QEXUnicodeString& oIdent,
                                                                       QEXUnicodeString& oSuffix,
                                                                       QEXUnicodeString& oTitle) {
  oPrefix = QEXUnicodeString();
  oSuffix = QEXUnicodeString();
  oTitle = QEXUnicodeString();
  oIdent = QEXUnicodeString();
  // Failing to get an ident does not stop the creation: the name then starts with an empty one.
  if (FAILED(GetNextViewIdent(&oIdent))) oIdent = QEXUnicodeString();
  return S_OK;
}

void QEXDbiViewNameOwnerAdapter::OnViewNameChanged() {
  // The callback is registered before the observable exists, so a change may find nobody to tell.
  if (!_observable) return;
  QEXDbiViewNameChange change(&Object());
  _observable->InvokeClients(change, 0);
}
