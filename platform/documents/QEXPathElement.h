#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// A selection path: the objects from the root of what is shown (a product, a part) down to the object
// picked (a feature, a face), each holding one reference. Positions run from 1 at the top.
//
// Two cursors walk it. Upwards: InitToLeafElement, then NextFatherElement until it answers null (the
// first answer is the leaf itself). Downwards: InitToTopElement, then NextChildElement until null (the
// first answer is the top element itself). Each walk answers null until it is started, and again after
// the path is edited.
//
// An element is "of a type" when it is of that late type (or a sub-type), or when the name is an
// interface's and the element answers that interface ("QEXFace", "QEXIPrtPart" ...).
class QEXPathElement : public QEXBaseUnknown {
  QEX_INTERFACE(QEXPathElement, "4E1C7A20-3B5D-4F86-9A0E-1D2C3B4A5F01");

  virtual int GetSize() = 0;
  // The element at a position from 1, borrowed from the path; null outside it.
  virtual QEXBaseUnknown* GetElement(int iPosition) = 0;

  // Puts the upward cursor below the leaf.
  virtual void InitToLeafElement() = 0;
  void InitToLeafObject() { InitToLeafElement(); }
  // The element above the upward cursor, borrowed from the path, moving the cursor onto it; null past
  // the top.
  virtual QEXBaseUnknown* NextFatherElement() = 0;
  // Puts the downward cursor above the top.
  virtual void InitToTopElement() = 0;
  // The element below the downward cursor, borrowed from the path, moving the cursor onto it; null past
  // the leaf.
  virtual QEXBaseUnknown* NextChildElement() = 0;

  // The first element from the top that answers the interface, with a reference for the caller; null
  // for none.
  virtual QEXBaseUnknown* FindElement(const QEXIID& iIID) = 0;
  QEXBaseUnknown* Search(const QEXIID& iIID) { return FindElement(iIID); }
  // The position from 1 of the element that is this object (whichever interface designates it), 0 when
  // the path does not hold it.
  virtual int FindElement(QEXBaseUnknown* iObject) = 0;

  // The path from the top down to the first element of that type, a new path with a reference for the
  // caller; null when no element is of that type.
  virtual QEXPathElement* GetSubPath(const char* iType) = 0;
  // The same for the first element, from the top, that is of any of the types; oIndex (when given)
  // receives the position from 1 in iTypes of the type it is of, 0 when no element is.
  virtual QEXPathElement* GetSubPath(const QEXListValQEXString& iTypes, int* oIndex) = 0;

  // Adds an element below the reference element, or below the leaf when iReference is null.
  // E_INVALIDARG for a null element, E_FAIL for a reference element the path does not hold.
  virtual HRESULT AddChildElement(QEXBaseUnknown* iElement, QEXBaseUnknown* iReference = nullptr) = 0;
  // Adds an element above the top. E_INVALIDARG for null.
  virtual HRESULT AddFatherElement(QEXBaseUnknown* iElement) = 0;
  // Removes the element that is this object; the elements below it move up. E_INVALIDARG for null,
  // E_FAIL when the path does not hold it.
  virtual HRESULT RemoveElement(QEXBaseUnknown* iObject) = 0;

  // Whether the other path holds the same objects in the same order; false for null.
  virtual bool IsEqual(QEXPathElement* iOther) = 0;
  // A new path of the same elements, with a reference for the caller.
  virtual QEXPathElement* Clone() = 0;

  // Makes this path hold the other's elements, in order, each with a reference of its own; a path
  // assigned to itself stays as it is.
  void Assign(QEXPathElement& iOther) {
    if (&iOther == this) return;
    while (GetSize() > 0 && SUCCEEDED(RemoveElement(GetElement(1)))) {
    }
    for (int position = 1; position <= iOther.GetSize(); ++position)
      AddChildElement(iOther.GetElement(position));
  }
};
QEX_IID(QEXPathElement);
using QEXPathElement_var = QEX_var<QEXPathElement>;

// A new, empty path, with a reference for the caller.
QEX_HOST_API QEXPathElement* QEXCreatePathElement();
