#pragma once

#include <memory>

#include "drafting/QEXDbiObservable.h"
#include "drafting/QEXIDftViewNameObservable.h"
#include "drafting/QEXIViewNameOwner.h"
#include "knowledge/QEXEventCallbacks.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"
#include "runtime/QEXUnicodeString.h"

// The notice to one listener that a view's name changed, for an observable of view-name listeners
// (QEXIDftViewNameListener): the listener's answer, E_FAIL for one that is no such listener.
class QEX_HOST_API QEXDbiViewNameChange final : public QEXDbiInvokeOperation {
 public:
  // The view renamed, as the listeners are told of it; it outlives the notice.
  explicit QEXDbiViewNameChange(QEXBaseUnknown* iView) : _view(iView) {}
  HRESULT Invoke(QEXBaseUnknown* iListener) override;

 private:
  QEXBaseUnknown* _view;
};

// The base of the view-name owners of features that stand for a drafting view without being one: the
// feature owns its view name, a view name of the drafting container's kind, in its attribute
// "ViewName", and listeners hear of every change of it while they are registered. A derived class
// says which identifier a new name takes.
class QEX_HOST_API QEXDbiViewNameOwnerAdapter
    : public QEXExtension<QEXIViewNameOwner, QEXIDftViewNameObservable> {
 public:
  ~QEXDbiViewNameOwnerAdapter() override;

  // Makes the name when the feature has none, with the values DefineViewNameValuesAtCreationTime
  // gives, and hands it out with a reference. E_INVALIDARG for a null output; E_FAIL for a removed
  // feature or one that declares no "ViewName".
  HRESULT CreateViewName(QEXIViewName** oName) override;
  // Writes the name's values again, so that the literal follows them. E_FAIL without a name.
  HRESULT UpdateViewName() override;
  QEXIViewName_var GetViewName() override;
  QEXICkeParm_var GetViewNameAsLiteral() override;
  HRESULT GetViewNameVersion(int* ioVersion) override;
  // E_INVALIDARG for a null listener; E_NOINTERFACE for one that is no QEXIDftViewNameListener;
  // E_FAIL while the feature has no name to follow. S_FALSE for one already registered.
  HRESULT AddViewNameListener(QEXBaseUnknown* iListener) override;
  // S_FALSE when no listener is registered at all.
  HRESULT RemoveViewNameListener(QEXBaseUnknown* iListener) override;

  // The four values a new name starts with: the identifier of GetNextViewIdent (empty when it fails),
  // no prefix, suffix or title.
  virtual HRESULT DefineViewNameValuesAtCreationTime(QEXUnicodeString& oPrefix, QEXUnicodeString& oIdent,
                                                     QEXUnicodeString& oSuffix, QEXUnicodeString& oTitle);
  // The drafting view type (QEXDrwViewType) whose texts name the owner: Unknown unless told otherwise.
  virtual int GetRequiredViewTypeForNLS();
  // The identifier a new name takes.
  virtual HRESULT GetNextViewIdent(QEXUnicodeString* oIdent) = 0;

 private:
  void OnViewNameChanged();

  // Null until the first listener, and again once the last is gone.
  std::unique_ptr<QEXDbiObservable> _observable;
  // The callback on the name's literal; 0 when none is registered.
  QEXCallbackId _callback = 0;
};
