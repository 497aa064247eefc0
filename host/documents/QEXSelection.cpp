#include <algorithm>
#include <vector>

#include "documents/QEXPathElement.h"
#include "documents/QEXSO.h"
#include "runtime/QEXObject.h"

namespace {
// Hands out a new reference on an interface of the object.
template <class Interface>
Interface* Shared(Interface* iObject) {
  if (iObject) iObject->AddRef();
  return iObject;
}

class QEXHostPath final : public QEXObjectWith<QEXPathElement> {
 public:
  explicit QEXHostPath(std::vector<QEXBaseUnknown_var> iElements = {})
      : QEXObjectWith(QEXLateType::Declare("QEXPathElement")), _elements(std::move(iElements)) {}

  const std::vector<QEXBaseUnknown_var>& Elements() const { return _elements; }

  int GetSize() override { return static_cast<int>(_elements.size()); }
  QEXBaseUnknown* GetElement(int iPosition) override {
    if (iPosition < 1 || iPosition > GetSize()) return nullptr;
    return _elements[static_cast<std::size_t>(iPosition - 1)].Get();
  }
  void InitToLeafElement() override { _cursor = GetSize() + 1; }
  QEXBaseUnknown* NextFatherElement() override {
    if (_cursor <= 1) return nullptr;
    return GetElement(--_cursor);
  }
  QEXBaseUnknown* FindElement(const QEXIID& iIID) override {
    for (const QEXBaseUnknown_var& element : _elements) {
      void* found = nullptr;
      if (element && SUCCEEDED(element->QueryInterface(iIID, &found)) && found) {
        static_cast<QEXBaseUnknown*>(found)->Release();
        return Shared(element.Get());
      }
    }
    return nullptr;
  }
  QEXPathElement* GetSubPath(const char* iLateType) override {
    if (!iLateType) return nullptr;
    const auto found = std::find_if(
        _elements.begin(), _elements.end(),
        [&](const QEXBaseUnknown_var& iElement) { return iElement && iElement->IsAKindOf(iLateType); });
    if (found == _elements.end()) return nullptr;
    return new QEXHostPath(std::vector<QEXBaseUnknown_var>(_elements.begin(), found + 1));
  }
  HRESULT AddChildElement(QEXBaseUnknown* iElement) override {
    if (!iElement) return E_INVALIDARG;
    _elements.emplace_back(iElement);
    return S_OK;
  }
  HRESULT AddFatherElement(QEXBaseUnknown* iElement) override {
    if (!iElement) return E_INVALIDARG;
    _elements.emplace(_elements.begin(), iElement);
    return S_OK;
  }
  QEXPathElement* Clone() override { return new QEXHostPath(_elements); }

 private:
  ~QEXHostPath() override = default;

  std::vector<QEXBaseUnknown_var> _elements;
  int _cursor = 0;
};

// Whether two paths hold the same elements, whichever interfaces designate them.
bool SameElements(QEXPathElement* iFirst, QEXPathElement* iSecond) {
  if (iFirst->GetSize() != iSecond->GetSize()) return false;
  for (int position = 1; position <= iFirst->GetSize(); ++position)
    if (!QEXComCmp(iFirst->GetElement(position), iSecond->GetElement(position))) return false;
  return true;
}

class QEXHostSO final : public QEXObjectWith<QEXSO> {
 public:
  QEXHostSO() : QEXObjectWith(QEXLateType::Declare("QEXSO")) {}

  HRESULT AddElement(QEXPathElement* iPath, int iOption) override {
    if (!iPath || (iOption != 0 && iOption != 1)) return E_INVALIDARG;
    const bool known = std::any_of(_paths.begin(), _paths.end(), [&](const QEXPathElement_var& iKnown) {
      return SameElements(iKnown.Get(), iPath);
    });
    if (iOption == 0 && known) return S_FALSE;
    _paths.emplace_back(iPath);
    return S_OK;
  }
  int GetSize() override { return static_cast<int>(_paths.size()); }
  QEXPathElement* GetElement(int iPosition) override {
    if (iPosition < 1 || iPosition > GetSize()) return nullptr;
    return _paths[static_cast<std::size_t>(iPosition - 1)].Get();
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
