/*
 * Holds selections: a path is an ordered list of elements from the top down to the leaf, and a set
 * is a list of such paths. Elements are matched by object identity through QEXComCmp, not by
 * pointer value. Positions in a path run from 1, with 0 for not found, while a set is indexed from
 * 0. GetElement lends a pointer in both classes, without adding a reference.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "QEXAnswers.h"
#include "documents/QEXPathElement.h"
#include "documents/QEXSO.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXObject.h"

namespace {
// Whether two paths hold the same elements, whichever interfaces designate them.
bool SameElements(QEXPathElement* iFirst, QEXPathElement* iSecond) {
  // Order counts as well as content: the path A, B differs from B, A.
  if (iFirst->GetSize() != iSecond->GetSize()) return false;
  for (int position = 1; position <= iFirst->GetSize(); ++position)
    if (!QEXComCmp(iFirst->GetElement(position), iSecond->GetElement(position))) return false;
  return true;
}

// Hands out a new reference on an interface of the object.
template <class Interface>
Interface* Shared(Interface* iObject) {
  if (iObject) iObject->AddRef();
  return iObject;
}

// Whether the element is of the type: of that late type, or answering the interface of that name.
bool IsOfType(QEXBaseUnknown* iElement, std::string_view iType) {
  if (!iElement) return false;
  // The late type is tried first; a name that is neither a kind of the element nor a known
  // interface gives false.
  if (iElement->IsAKindOf(iType)) return true;
  const QEXIID* interface = QEXDictionary::FindInterface(iType);
  return interface && QEXAnswers(iElement, *interface);
}

class QEXHostPath final : public QEXObjectWith<QEXPathElement> {
 public:
  explicit QEXHostPath(std::vector<QEXBaseUnknown_var> iElements = {})
      : QEXObjectWith(QEXLateType::Declare("QEXPathElement")), _elements(std::move(iElements)) {
    // A new path of 3 elements starts with _upward 0 and _downward 3, so both walks answer null
    // until one is started.
    Edited();
  }

  int GetSize() override { return static_cast<int>(_elements.size()); }
  QEXBaseUnknown* GetElement(int iPosition) override {
    if (iPosition < 1 || iPosition > GetSize()) return nullptr;
    return _elements[static_cast<std::size_t>(iPosition - 1)].Get();
  }

  // One past the leaf, because NextFatherElement steps before it reads: with 3 elements it starts
  // at 4 and answers 3, 2, 1, then null.
  void InitToLeafElement() override { _upward = GetSize() + 1; }
  QEXBaseUnknown* NextFatherElement() override {
    if (_upward <= 1) return nullptr;
    return GetElement(--_upward);
  }
  void InitToTopElement() override { _downward = 0; }
  QEXBaseUnknown* NextChildElement() override {
    if (_downward >= GetSize()) return nullptr;
    return GetElement(++_downward);
  }

  // The search runs from the top, so the highest element that answers wins. Unlike GetElement,
  // this adds a reference, which the caller must release.
  QEXBaseUnknown* FindElement(const QEXIID& iIID) override {
    for (const QEXBaseUnknown_var& element : _elements)
      if (QEXAnswers(element.Get(), iIID)) return Shared(element.Get());
    return nullptr;
  }
  int FindElement(QEXBaseUnknown* iObject) override {
    if (!iObject) return 0;
    for (int position = 1; position <= GetSize(); ++position)
      if (QEXComCmp(GetElement(position), iObject)) return position;
    return 0;
  }

  QEXPathElement* GetSubPath(const char* iType) override {
    if (!iType) return nullptr;
    QEXListValQEXString types;
    types.Append(iType);
    return GetSubPath(types, nullptr);
  }
  // The match nearest the top wins, and the order of the types matters only within one element.
  // For the elements product, instance, face and the types face, instance, the answer is the path
  // product, instance, with *oIndex 2.
  QEXPathElement* GetSubPath(const QEXListValQEXString& iTypes, int* oIndex) override {
    if (oIndex) *oIndex = 0;
    for (std::size_t end = 0; end < _elements.size(); ++end)
      for (int type = 1; type <= iTypes.Size(); ++type) {
        if (!IsOfType(_elements[end].Get(), iTypes[type])) continue;
        if (oIndex) *oIndex = type;
        return new QEXHostPath(
            std::vector<QEXBaseUnknown_var>(_elements.begin(), _elements.begin() + end + 1));
      }
    return nullptr;
  }

  HRESULT AddChildElement(QEXBaseUnknown* iElement, QEXBaseUnknown* iReference) override {
    if (!iElement) return E_INVALIDARG;
    // A position from 1 is also the index just after that element: a reference at position 2 gives
    // 2, so the new element becomes the third. Without a reference it becomes the leaf.
    const int below = iReference ? FindElement(iReference) : GetSize();
    if (iReference && below == 0) return E_FAIL;
    _elements.emplace(_elements.begin() + below, iElement);
    Edited();
    return S_OK;
  }
  HRESULT AddFatherElement(QEXBaseUnknown* iElement) override {
    if (!iElement) return E_INVALIDARG;
    _elements.emplace(_elements.begin(), iElement);
    Edited();
    return S_OK;
  }
  HRESULT RemoveElement(QEXBaseUnknown* iObject) override {
    if (!iObject) return E_INVALIDARG;
    const int position = FindElement(iObject);
    if (position == 0) return E_FAIL;
    _elements.erase(_elements.begin() + (position - 1));
    Edited();
    return S_OK;
  }

  bool IsEqual(QEXPathElement* iOther) override { return iOther && SameElements(this, iOther); }
  // The copy has its own list and walks but shares the elements, so editing one path leaves the
  // other as it was.
  QEXPathElement* Clone() override { return new QEXHostPath(_elements); }

 private:
  ~QEXHostPath() override = default;
  // Both walks end until they are started again.
  void Edited() {
    // An insertion or removal shifts positions, so a walk that went on could skip or repeat an
    // element.
    _upward = 0;
    _downward = GetSize();
  }

  std::vector<QEXBaseUnknown_var> _elements;
  int _upward = 0;    // the position of the last element NextFatherElement answered
  int _downward = 0;  // the position of the last element NextChildElement answered
};

class QEXHostSO final : public QEXObjectWith<QEXSO> {
 public:
  QEXHostSO() : QEXObjectWith(QEXLateType::Declare("QEXSO")) {}

  HRESULT AddElement(QEXPathElement* iPath, int iOption) override {
    if (!iPath || (iOption != 0 && iOption != 1)) return E_INVALIDARG;
    const bool known = std::any_of(_paths.begin(), _paths.end(), [&](const QEXPathElement_var& iKnown) {
      return SameElements(iKnown.Get(), iPath);
    });
    // Option 0 refuses a path whose elements are already held; option 1 adds it again.
    if (iOption == 0 && known) return S_FALSE;
    // The path itself is kept, not a Clone, so later edits to it show in the set.
    _paths.emplace_back(iPath);
    return S_OK;
  }
  int GetSize() override { return static_cast<int>(_paths.size()); }
  QEXPathElement* GetElement(int iIndex) override {
    if (iIndex < 0 || iIndex >= GetSize()) return nullptr;
    return _paths[static_cast<std::size_t>(iIndex)].Get();
  }
  void Empty() override { _paths.clear(); }

 private:
  ~QEXHostSO() override = default;

  std::vector<QEXPathElement_var> _paths;
};
}  // namespace

QEXPathElement* QEXCreatePathElement() {
  return new QEXHostPath();
}

QEXSO* QEXCreateSO() {
  return new QEXHostSO();
}
