// The components that only take note of what they are told: each call goes to the record of
// notifications (QEXComponentJournal.h).
#include "QEXComponentJournal.h"
#include "QEXComponentRegistration.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBMCXCreationManager.h"
#include "tolerancing/QEXIKEBOperatorSect.h"
#include "tolerancing/QEXKEBComponent61.h"
#include "tolerancing/QEXKEBComponent66.h"
#include "tolerancing/QEXTPSComponent35.h"
#include "visu/QEX3DRep.h"

namespace {
// Notes a call whose argument is an object. A null object is refused before anything is recorded,
// so a refused call leaves no entry.
HRESULT RecordObject(const char* iOperation, QEXBaseUnknown* iObject) {
  if (!iObject) return E_INVALIDARG;
  // The braces fill the notification in order: operation, objects, values. The values stay empty
  // here, as the objects do in RecordValues.
  QEXRecordComponentNotification({iOperation, {QEXIdentityOf(iObject)}, {}});
  return S_OK;
}

// Notes a call whose arguments are numbers, or one without arguments when the list is empty. It
// has no failing path, so methods that return its result answer S_OK.
HRESULT RecordValues(const char* iOperation, std::vector<int> iValues) {
  QEXRecordComponentNotification({iOperation, {}, std::move(iValues)});
  return S_OK;
}

class QEXKEBResultSetRemoval final : public QEXObjectWith<QEXKEBComponent61> {
 public:
  QEXKEBResultSetRemoval() : QEXObjectWith(QEXLateType::Declare("QEXKEBResultSetRemoval")) {}
  HRESULT SetResultSet(QEXBaseUnknown* iResultSet) override {
    return RecordObject("QEXKEBComponent61::SetResultSet", iResultSet);
  }

 private:
  ~QEXKEBResultSetRemoval() override = default;
};

class QEXKEBViewTextSwitch final : public QEXObjectWith<QEXKEBComponent66> {
 public:
  QEXKEBViewTextSwitch() : QEXObjectWith(QEXLateType::Declare("QEXKEBViewTextSwitch")) {}
  // The flag is stored as an integer: SetSwitch(true) records 1 and SetSwitch(false) records 0.
  HRESULT SetSwitch(bool iOn) override { return RecordValues("QEXKEBComponent66::SetSwitch", {iOn}); }
  // The switch state is not kept in the object, so this entry carries no value; a reader of the
  // record has to take the state from the SetSwitch entry before it.
  HRESULT Apply() override { return RecordValues("QEXKEBComponent66::Apply", {}); }

 private:
  ~QEXKEBViewTextSwitch() override = default;
};

class QEXTPSViewRefresh final : public QEXObjectWith<QEXTPSComponent35> {
 public:
  QEXTPSViewRefresh() : QEXObjectWith(QEXLateType::Declare("QEXTPSViewRefresh")) {}
  // All three arguments are recorded in call order, the reserved ones too: RefreshViews(2, 0, 0)
  // leaves the values 2, 0, 0.
  HRESULT RefreshViews(int iMode, int iFirstReserved, int iSecondReserved) override {
    return RecordValues("QEXTPSComponent35::RefreshViews", {iMode, iFirstReserved, iSecondReserved});
  }

 private:
  ~QEXTPSViewRefresh() override = default;
};

class QEXKEBOperatorSect final : public QEXObjectWith<QEXIKEBOperatorSect> {
 public:
  QEXKEBOperatorSect() : QEXObjectWith(QEXLateType::Declare("QEXKEBOperatorSect")) {}
  HRESULT SetInput(QEXBaseUnknown* iObject) override {
    return RecordObject("QEXIKEBOperatorSect::SetInput", iObject);
  }
  // Recorded only when there is an output to write to. The answer is S_FALSE with a null
  // representation, and since SUCCEEDED holds for S_FALSE, a caller must test the pointer or
  // compare with S_OK.
  HRESULT GetRepresentation(QEX3DRep** oRep) override {
    if (!oRep) return E_INVALIDARG;
    *oRep = nullptr;
    RecordValues("QEXIKEBOperatorSect::GetRepresentation", {});
    return S_FALSE;
  }

 private:
  ~QEXKEBOperatorSect() override = default;
};

class QEXKEBMCXCreationManager final : public QEXObjectWith<QEXIKEBMCXCreationManager> {
 public:
  QEXKEBMCXCreationManager() : QEXObjectWith(QEXLateType::Declare("QEXKEBMCXCreationManager")) {}
  HRESULT SetRootObject(QEXBaseUnknown* iProductObject) override {
    return RecordObject("QEXIKEBMCXCreationManager::SetRootObject", iProductObject);
  }
  // Adding and removing differ only in the operation name they record. No list of features is held
  // here, so a removal is recorded whether or not the feature was added before.
  HRESULT AddCreatedFeature(QEXBaseUnknown* iFeature) override {
    return RecordObject("QEXIKEBMCXCreationManager::AddCreatedFeature", iFeature);
  }
  HRESULT RemoveCreatedFeature(QEXBaseUnknown* iFeature) override {
    return RecordObject("QEXIKEBMCXCreationManager::RemoveCreatedFeature", iFeature);
  }

 private:
  ~QEXKEBMCXCreationManager() override = default;
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::ResultSetRemoval, QEXKEBResultSetRemoval);
QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::ViewTextSwitch, QEXKEBViewTextSwitch);
QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::ViewRefresh, QEXTPSViewRefresh);
// Registered by name with its own creator function, not by number. Initialising the constant is
// what performs the registration; nothing reads its value, hence maybe_unused. The cast to
// QEXObject fixes the base through which the new object becomes a QEXBaseUnknown.
[[maybe_unused]] const bool kOperatorSectRegistered = QEXRegisterComponent(
    "QEXKEBOperatorSect",
    []() -> QEXBaseUnknown* { return static_cast<QEXObject*>(new QEXKEBOperatorSect()); });
}  // namespace

// The caller gets a new manager on each successful call, made directly without the component
// registry.
HRESULT CreateQEXIKEBMCXCreationManager(QEXIKEBMCXCreationManager** oManager) {
  if (!oManager) return E_INVALIDARG;
  *oManager = new QEXKEBMCXCreationManager();
  return S_OK;
}
