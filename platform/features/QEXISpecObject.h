#pragma once

#include <cstdint>

#include "features/QEXFeatureTypes.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXIContainer;

// A feature of the modeler. It belongs to its container; a handle on it outlives its removal, after
// which it answers nothing but its identity.
class QEXISpecObject : public QEXBaseUnknown {
  QEX_INTERFACE(QEXISpecObject, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A04");

  // The feature's internal name, as its creator gave it.
  virtual QEXUnicodeString GetName() = 0;
  virtual HRESULT SetName(const QEXUnicodeString& iName) = 0;
  // The late type the feature was created with.
  virtual const QEXString& GetType() = 0;

  // The feature that owns this one through a component attribute or an owned bloc item; null for a
  // root feature. The caller releases it.
  virtual QEXISpecObject* GetFather() = 0;
  // The container the feature lives in; GetContainer answers the same. The caller releases it.
  virtual QEXIContainer* GetOwningContainer() = 0;
  virtual QEXIContainer* GetContainer() = 0;
  // Removes an owned child (with what it owns): the modeler's removal, hooks included.
  virtual HRESULT RemoveComponent(QEXISpecObject* iChild, int iReserved) = 0;
  // The same object as the other one, whichever interface designates it.
  virtual bool IsEqual(QEXBaseUnknown* iOther) = 0;

  // A new feature made from this start-up (as FindStartUp answers it) in a container of the modeler,
  // under that name: the attributes its type declares, unwritten, and the type's creation hook run.
  // Null when this is no start-up or the container is none of the modeler's. The last argument is
  // reserved. The caller releases it.
  virtual QEXISpecObject* Instanciate(const QEXUnicodeString& iName, QEXIContainer* iContainer,
                                      int iReserved) = 0;

  // Declares a named attribute on this feature alone (features created from start-ups, which have no
  // blocs). S_FALSE when it is already declared with that kind.
  virtual HRESULT AddAttribute(const char* iName, QEXAttrKind iKind,
                               QEXAttrKind iListKind = QEXAttrKind::None) = 0;

  // Build state. A feature is up to date when it was built after its last real edit and after the last
  // change of each feature it depends on (what it links to and what it owns).
  virtual bool IsUpToDate() = 0;
  // false forces the next update to rebuild the feature; true records it as built.
  virtual void SetUpToDateState(bool iUpToDate) = 0;
  // Updates what the feature depends on, inputs first, then builds the feature itself when it is out
  // of date. A cycle ends the walk where it closes. A feature found up to date, by an update or by
  // IsUpToDate, is walked again only once something it builds from has changed. A failed build is
  // answered as E_FAIL; nothing raises.
  virtual HRESULT Update() = 0;
  // The same, raising QEXError when a build fails. The argument is reserved; pass an empty handle.
  virtual void RunUpdate(const QEXBaseUnknown_var& iReserved) = 0;
  // The stamp of the last real edit of the feature, and of its last build (0 before the first one).
  virtual std::int64_t GetChangeStamp() = 0;
  virtual std::int64_t GetTimeStamp() = 0;
};
QEX_IID(QEXISpecObject);
using QEXISpecObject_var = QEX_var<QEXISpecObject>;
using QEXListValQEXISpecObject_var = QEXList<QEXISpecObject_var>;
