#pragma once

#include <memory>

#include "drafting/QEXDbiObservable.h"
#include "drafting/QEXDbiViewNameOwnerAdapter.h"
#include "drafting/QEXIDftViewNameObservable.h"
#include "drafting/QEXIView.h"
#include "drafting/QEXIViewNameOwner.h"
#include "knowledge/QEXEventCallbacks.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// The view name of an annotation view: that of its drafting view, which names it. Listeners hear of
// every change of the name while they are registered; the owner follows the name's parameter from the
// first listener to the last, and stops following it when it goes.
class QEXETPSViewNameOwner final : public QEXExtension<QEXIViewNameOwner, QEXIDftViewNameObservable> {
 public:
  ~QEXETPSViewNameOwner() override;

  // The drafting side makes view names, never the annotation view: E_FAIL.
  HRESULT CreateViewName(QEXIViewName** oName) override;
  // Once the view has a new drafting view, its listeners follow that one's name. S_OK, also with no
  // listener; E_UNEXPECTED when the new name cannot be followed.
  HRESULT UpdateViewName() override;
  QEXIViewName_var GetViewName() override;
  QEXICkeParm_var GetViewNameAsLiteral() override;
  HRESULT GetViewNameVersion(int* ioVersion) override;
  // E_UNEXPECTED for a null listener, one that is no view-name listener, or a view whose name cannot
  // be followed.
  HRESULT AddViewNameListener(QEXBaseUnknown* iListener) override;
  HRESULT RemoveViewNameListener(QEXBaseUnknown* iListener) override;

 private:
  // The drafting view, reported when it is missing.
  QEXIView_var DraftingView();
  // Registers the callback on the parameter of the name the view shows now; E_UNEXPECTED without one.
  HRESULT FollowName();
  // Tells every listener that the name changed.
  void OnViewNameChanged();

  // Null until the first listener, and again once the last is gone.
  std::unique_ptr<QEXDbiObservable> _observable;
  // The callback on the name's parameter; 0 when none is registered.
  QEXCallbackId _callback = 0;
};

// The view name of an extraction view, which owns its own; a new one takes the next free identifier
// of the views of its set.
class QEXETPSExtractionViewNameOwner final : public QEXDbiViewNameOwnerAdapter {
 public:
  // E_FAIL when the extraction view has no set or the set no factory services.
  HRESULT GetNextViewIdent(QEXUnicodeString* oIdent) override;
};

// Whether the view-name owners serve the object: annotation data made with view names, unless view
// texts are switched off.
extern "C" QEX_LIBRARY_API int QEXTPSConditionViewNameOwner(QEXBaseUnknown* iObject, const QEXIID& iIID);

// Whether view names and view texts are switched off, by the environment, read at each call.
bool QEXTPSViewTextsSwitchedOff();
// Whether the object was stored before annotation views had names and texts of their own.
bool QEXTPSDataBeforeViewTexts(QEXBaseUnknown* iObject);
