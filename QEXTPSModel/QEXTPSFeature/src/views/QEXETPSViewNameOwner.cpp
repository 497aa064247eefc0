/*
 * Gives an annotation view the name of its drafting view and passes on the changes of that name.
 * Each name query looks the drafting view up afresh, so nothing about the name is stored here. One
 * callback on the name's parameter serves all listeners: the first listener registers it, a change
 * runs through it to the observable, and the removal of the last listener takes it away.
 * Extraction views get their next identifier from their set, and the condition function decides by
 * environment and data level whether an object is served.
 */
#include "views/QEXETPSViewNameOwner.h"

#include "drafting/QEXIDftViewNameListener.h"
#include "knowledge/QEXIParmEvents.h"
#include "runtime/QEXEnvironment.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSet.h"
#include "ttrs/QEXITTRSVersionningServices.h"
#include "views/QEXTPSViewDrafting.h"

namespace {
constexpr const char* kNoViewTexts = "QEX_NOT_VTE";
constexpr const char* kObservableName = "ViewNameEvent";
// The software level from which annotation views have view names and view texts.
constexpr int kViewTextsVersion = 6;
constexpr int kViewTextsRelease = 209;
constexpr int kViewTextsServicePack = 0;

// The events of the parameter that holds the name, set to publish its changes; reported when missing.
QEX_var<QEXIParmEvents> NameEvents(const QEXICkeParm_var& iLiteral) {
  QEX_var<QEXIParmEvents> events(iLiteral.Get());
  if (!check::Handle(events, QEX_HERE)) return {};
  events->SetEventLevel(QEXCkeEventLevel::Definition);
  return events;
}
}  // namespace

bool QEXTPSViewTextsSwitchedOff() {
  // Being set is enough: the value is not looked at, so "0" switches the texts off as well.
  return QEXGetEnv(kNoViewTexts) != nullptr;
}

bool QEXTPSDataBeforeViewTexts(QEXBaseUnknown* iObject) {
  QEXITTRSVersionningServices_var services;
  // Without the service, or when the level test fails, the data counts as recent and the view
  // names stay available.
  if (FAILED(CreateQEXITTRSVersionningServices(services.Out())) || !services) return false;
  bool atLevel = true;
  if (FAILED(services->TestDataLevel(iObject, kViewTextsVersion, kViewTextsRelease, kViewTextsServicePack,
                                     &atLevel)))
    return false;
  return !atLevel;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionViewNameOwner(QEXBaseUnknown* iObject, const QEXIID&) {
  if (!iObject || QEXTPSViewTextsSwitchedOff()) return 0;
  return QEXTPSDataBeforeViewTexts(iObject) ? 0 : 1;
}

QEXETPSViewNameOwner::~QEXETPSViewNameOwner() {
  // The parameter outlives the view when the view goes first: it must not call back into it.
  if (_callback != 0) QEXEventCallbacks::RemoveCallback(_callback);
}

QEXIView_var QEXETPSViewNameOwner::DraftingView() {
  QEXIView_var drafting = DraftingViewOf(&Object());
  check::Handle(drafting, QEX_HERE);
  return drafting;
}

HRESULT QEXETPSViewNameOwner::CreateViewName(QEXIViewName**) {
  check::Failure("Not Accessible", QEX_HERE);
  return E_FAIL;
}

HRESULT QEXETPSViewNameOwner::UpdateViewName() {
  // A view that took a new drafting view follows that one's name from now on.
  if (_callback == 0) return S_OK;
  // The old callback sits on the former name's parameter and its id is kept nowhere else, so it
  // goes before FollowName stores a new one. If following fails, the id stays 0 and the next added
  // listener tries again.
  QEXEventCallbacks::RemoveCallback(_callback);
  _callback = 0;
  return FollowName();
}

HRESULT QEXETPSViewNameOwner::FollowName() {
  const QEXICkeParm_var literal = GetViewNameAsLiteral();
  const QEX_var<QEXIParmEvents> events = NameEvents(literal);
  if (!events) return E_UNEXPECTED;
  // The lambda holds a bare pointer to this owner, so the id has to be kept for as long as the
  // callback is registered.
  _callback = QEXEventCallbacks::AddCallback(literal.Get(), events->GetChangeEvent(),
                                             [this] { OnViewNameChanged(); });
  return S_OK;
}

QEXIViewName_var QEXETPSViewNameOwner::GetViewName() {
  const QEXIView_var drafting = DraftingView();
  return drafting ? drafting->GetViewName() : QEXIViewName_var();
}

QEXICkeParm_var QEXETPSViewNameOwner::GetViewNameAsLiteral() {
  const QEXIView_var drafting = DraftingView();
  return drafting ? QEXICkeParm_var(drafting->GetNameObject().Get()) : QEXICkeParm_var();
}

HRESULT QEXETPSViewNameOwner::GetViewNameVersion(int* ioVersion) {
  const QEXIViewNameOwner_var owner(DraftingViewOf(&Object()).Get());
  if (!check::Handle(owner, QEX_HERE)) return E_UNEXPECTED;
  return owner->GetViewNameVersion(ioVersion);
}

HRESULT QEXETPSViewNameOwner::AddViewNameListener(QEXBaseUnknown* iListener) {
  if (!check::Pointer(iListener, QEX_HERE)) return E_UNEXPECTED;
  // The listener is checked before anything is made, so a refused one leaves neither an observable
  // nor a callback behind.
  if (!check::Handle(QEX_var<QEXIDftViewNameListener>(iListener), QEX_HERE)) return E_UNEXPECTED;
  if (!_observable) _observable = std::make_unique<QEXDbiObservable>(kObservableName);
  // Later listeners find an id other than 0 and share the callback: three listeners still mean one
  // registration.
  if (_callback == 0 && FAILED(FollowName())) return E_UNEXPECTED;
  return _observable->AddListener(iListener);
}

HRESULT QEXETPSViewNameOwner::RemoveViewNameListener(QEXBaseUnknown* iListener) {
  if (!check::Pointer(iListener, QEX_HERE)) return E_UNEXPECTED;
  // No observable means that no listener is registered, so there is nothing to take away.
  if (!_observable) return S_FALSE;
  if (!check::Handle(QEX_var<QEXIDftViewNameListener>(iListener), QEX_HERE)) return E_UNEXPECTED;
  _observable->RemoveListener(iListener);
  // While other listeners remain, the observable and the callback stay as they are.
  if (_observable->GetListenersCount() != 0) return S_OK;
  _observable.reset();
  if (_callback == 0) return S_OK;
  if (!NameEvents(GetViewNameAsLiteral())) return E_UNEXPECTED;
  QEXEventCallbacks::RemoveCallback(_callback);
  _callback = 0;
  return S_OK;
}

void QEXETPSViewNameOwner::OnViewNameChanged() {
  if (!check::Pointer(_observable.get(), QEX_HERE)) return;
  QEXBaseUnknown* sender = Object().GetImpl();
  // A missing sender is reported, but the listeners are told of the change all the same.
  if (!sender) check::Failure("No sender available", QEX_HERE);
  QEXDbiViewNameChange change(sender);
  check::Condition(SUCCEEDED(_observable->InvokeClients(change, 0)), QEX_HERE);
}

HRESULT QEXETPSExtractionViewNameOwner::GetNextViewIdent(QEXUnicodeString* oIdent) {
  const QEX_var<QEXITPSView> view(&Object());
  QEX_var<QEXITPSSet> set;
  if (!view || FAILED(view->GetSet(set.Out())) || !set) return E_FAIL;
  // The set numbers its views, so a view without a set can get no identifier.
  const QEXITPSFactoryServices_var services(set.Get());
  if (!services) return E_FAIL;
  return services->GetNextViewIdent(view.Get(), oIdent);
}
