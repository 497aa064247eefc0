#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A selection path: the objects from the root of what is shown (a product, a part) down to the object
// picked (a feature, a face), each holding one reference. Positions run from 1 at the top. A cursor walks
// it upwards: InitToLeafElement, then NextFatherElement until it answers null.
class QEXPathElement : public QEXBaseUnknown {
  QEX_INTERFACE(QEXPathElement, "4E1C7A20-3B5D-4F86-9A0E-1D2C3B4A5F01");

  virtual int GetSize() = 0;
  // The element at a position from 1, borrowed from the path; null outside it.
  virtual QEXBaseUnknown* GetElement(int iPosition) = 0;
  // Puts the cursor below the leaf, so that the next NextFatherElement answers the leaf.
  virtual void InitToLeafElement() = 0;
  // The element above the cursor, borrowed from the path, moving the cursor onto it; null past the top.
  virtual QEXBaseUnknown* NextFatherElement() = 0;
  // The first element from the top that answers the interface, with a reference for the caller; null
  // for none.
  virtual QEXBaseUnknown* FindElement(const QEXIID& iIID) = 0;
  QEXBaseUnknown* Search(const QEXIID& iIID) { return FindElement(iIID); }
  // The path from the top down to the first element of that late type (or a sub-type), a new path with
  // a reference for the caller; null when no element is of that type.
  virtual QEXPathElement* GetSubPath(const char* iLateType) = 0;
  // Appends an element below the leaf, or adds one above the top. E_INVALIDARG for null.
  virtual HRESULT AddChildElement(QEXBaseUnknown* iElement) = 0;
  virtual HRESULT AddFatherElement(QEXBaseUnknown* iElement) = 0;
  // A new path of the same elements, with a reference for the caller.
  virtual QEXPathElement* Clone() = 0;
};
QEX_IID(QEXPathElement);
using QEXPathElement_var = QEX_var<QEXPathElement>;

// A new, empty path, with a reference for the caller.
QEX_HOST_API QEXPathElement* QEXCreatePathElement();
