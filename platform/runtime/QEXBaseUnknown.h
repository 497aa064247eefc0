#pragma once

#include <string_view>

#include "runtime/QEXExport.h"
#include "runtime/QEXIID.h"
#include "runtime/QEXResult.h"

class QEXMetaClass;
class QEXObject;

// Where an object stands in the life of its document, as those who take it out of the document record
// it: every object is live at first; one removed from its document is removed; one whose document
// closes is closed.
enum class QEXComponentState : int { Live = 0, Removed = 1, Closed = 2 };

// The plain interface-query base.
class IUnknown {
  QEX_INTERFACE(IUnknown, "6A0C9D52-7B1E-4C0F-9E21-3F5A8B7C1D01");

  // Any interface of the same object; S_OK and one reference, else E_NOINTERFACE and null.
  virtual HRESULT QueryInterface(const QEXIID& iIID, void** oInterface) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

// The base of every interface: interface query, counting, meta-object and implementation access.
// Identity is the extended object's: whichever interface is asked, every other one is reachable, and
// QueryInterface(IID_QEXBaseUnknown) answers the same pointer for all of them.
class QEXBaseUnknown : public IUnknown {
  QEX_INTERFACE(QEXBaseUnknown, "6A0C9D52-7B1E-4C0F-9E21-3F5A8B7C1D02");

  // The meta-class of the class that serves this interface.
  virtual const QEXMetaClass& GetMetaObject() const = 0;
  // Whether that class, or the late type of the extended object, is named so.
  virtual bool IsA(std::string_view iName) const = 0;
  // Whether that class, the late type of the extended object or one of its super-types is named so.
  virtual bool IsAKindOf(std::string_view iName) const = 0;
  // The extended object; null when the object is removed, closed or was never bound.
  virtual QEXObject* GetImpl() const = 0;
  // Moves the extended object from the state iFrom to iTo (QEXComponentState codes): S_OK when it was
  // in iFrom, else E_FAIL and the state stays. The context is reserved: callers pass null.
  virtual HRESULT InvokeChangeComponentState(int iFrom, int iTo, QEXBaseUnknown* iContext) = 0;
  // The extended object's state, a QEXComponentState code; also once it is removed.
  virtual int GetComponentState() const = 0;

 protected:
  ~QEXBaseUnknown() = default;
};

QEX_IID(IUnknown);
QEX_IID(QEXBaseUnknown);

// Whether two interface pointers designate the same object, removed or not (null designates nothing).
QEX_HOST_API bool QEXComCmp(IUnknown* iFirst, IUnknown* iSecond);
