#pragma once

#include "documents/QEXISketch.h"
#include "drafting/QEXIGenerSpec.h"
#include "drafting/QEXIViewName.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// A drafting view of the drafting container: its type code, its name and its placement. Callers count
// its operations by position. The operations that only keep the table's places (a view of this host
// has no sheet, dress-up or linkable object, and generates no features of its own) answer null
// handles, empty lists and 0, and ignore what they are given.
class QEXIView : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIView, "F054D58E-133C-499F-8F60-864E232A57E8");

  // 1: the name as shown ("A", "A.1"); empty without a name or once the view is removed.
  virtual QEXUnicodeString GetViewNameText() = 0;
  // 2: null.
  virtual QEXBaseUnknown_var GetSheet() = 0;
  // 3: where the view lies, with a reference for the caller; null once it is removed.
  virtual QEXIGenerSpec_var GetGenerSpec() = 0;
  // 4 to 8: null handles; the handles given are ignored.
  virtual QEXBaseUnknown_var GetDressUp() = 0;
  virtual QEXBaseUnknown_var GetLinkableObject() = 0;
  virtual void Reserved22() = 0;
  virtual void SetDressUp(QEXBaseUnknown* iDressUp) = 0;
  virtual void SetLinkableObject(QEXBaseUnknown* iObject) = 0;
  // 9: the type code (QEXDrwViewType); Unknown (12) once the view is removed.
  virtual int GetViewTypeCode() = 0;
  // 10: gives the view that type code (any code is kept); the code is taken by reference and left as
  // it is.
  virtual void SetViewTypeCode(int& ioCode) = 0;
  // 11: the view name; null once the view is removed.
  virtual QEXIViewName_var GetViewName() = 0;
  // 12: as QEXIViewNameOwner::UpdateViewName.
  virtual void UpdateViewName() = 0;
  // 13: the parameter that holds the whole name (a feature); null once the view is removed.
  virtual QEXISpecObject_var GetNameObject() = 0;
  // 14 to 26: empty lists, 0; the handles given are ignored.
  virtual QEXListValQEXISpecObject_var GetEmptySpecList() = 0;
  virtual void IgnoreSpec(const QEXISpecObject_var& iFeature) = 0;
  virtual void IgnoreView(QEXBaseUnknown* iView) = 0;
  virtual int IgnoreObject(QEXBaseUnknown* iObject) = 0;
  virtual void IgnoreSpec34(const QEXISpecObject_var& iFeature) = 0;
  virtual void IgnoreSpec35(const QEXISpecObject_var& iFeature) = 0;
  virtual void Reserved36() = 0;
  virtual int ReturnZero37() = 0;
  virtual void IgnoreSpec38(const QEXISpecObject_var& iFeature) = 0;
  virtual void IgnoreSpec39(const QEXISpecObject_var& iFeature) = 0;
  virtual QEXListValQEXISpecObject_var GetEmptySpecList40() = 0;
  virtual int ReturnZero41() = 0;
  virtual int ReturnZero42() = 0;
  // 27: the sketch that carries the view's plane (its absolute position), with a reference for the
  // caller; null once the view is removed.
  virtual QEXISketch_var GetSketch() = 0;
  // 28: an empty list.
  virtual QEXListValQEXISpecObject_var GetEmptySpecList44() = 0;
};
QEX_IID(QEXIView);
using QEXIView_var = QEX_var<QEXIView>;
