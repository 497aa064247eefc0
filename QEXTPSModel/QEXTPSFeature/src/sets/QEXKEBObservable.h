#pragma once

#include <string_view>

#include "drafting/QEXDbiObservable.h"
#include "runtime/QEXExtension.h"
#include "support/ReportAssertionFailure.h"

// One notification of an observable of the annotation model: the object that holds the observable
// (a set or a part, not counted), the event, and the object it concerns (empty for reorders).
template <class Event>
class QEXKEBNotifyOperation : public QEXDbiInvokeOperation {
 public:
  QEXKEBNotifyOperation(QEXBaseUnknown* iSender, Event iEvent, const QEXBaseUnknown_var& iConcerned)
      : _sender(iSender), _event(iEvent), _concerned(iConcerned) {}

 protected:
  QEXBaseUnknown* Sender() const { return _sender; }
  Event Code() const { return _event; }
  QEXBaseUnknown* Concerned() const { return _concerned.Get(); }

 private:
  QEXBaseUnknown* _sender;
  Event _event;
  QEXBaseUnknown_var _concerned;
};

// An observable of the annotation model, one a feature for the feature's life, so that observers
// added through one interface pointer hear what is fired through any other. Observers answer the
// observer interface; the observable holds no reference on them.
template <class Observable>
class QEXKEBObservable : public QEXExtension<Observable> {
 public:
  HRESULT RemoveObserver(QEXBaseUnknown* iObserver) override { return _listeners.RemoveListener(iObserver); }

 protected:
  explicit QEXKEBObservable(std::string_view iName) : _listeners(iName) {}

  // Registers an observer that answers the interface; "NULL handler" and E_UNEXPECTED otherwise.
  template <class Observer>
  HRESULT Add(QEXBaseUnknown* iObserver, check::Place iPlace) {
    if (!check::Handle(QEX_var<Observer>(iObserver), iPlace)) return E_UNEXPECTED;
    return _listeners.AddListener(iObserver);
  }

  // Runs one notification on every observer; a failure is reported, never returned.
  template <class Notification, class Event>
  void Fire(Event iEvent, const QEXBaseUnknown_var& iConcerned, check::Place iPlace) {
    Notification notification(this->Object().GetImpl(), iEvent, iConcerned);
    check::Condition(SUCCEEDED(_listeners.InvokeClients(notification, 0)), iPlace);
  }

 private:
  QEXDbiObservable _listeners;
};
