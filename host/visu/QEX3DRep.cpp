#include "visu/QEX3DRep.h"

#include <algorithm>
#include <vector>

#include "runtime/QEXObject.h"

namespace {
// The data every representation holds; a bag adds its children.
template <class Interface>
class QEXHostRep : public QEXObjectWith<Interface> {
 public:
  QEXHostRep(std::string_view iLateType, QEXBaseUnknown* iModelObject)
      : QEXObjectWith<Interface>(QEXLateType::Declare(iLateType)), _modelObject(iModelObject) {}

  QEXBaseUnknown* GetModelObject() override { return QEXBaseUnknown_var(_modelObject).Detach(); }
  bool IsShown() override { return _shown; }
  void SetShown(bool iShown) override { _shown = iShown; }
  bool IsPickable() override { return _pickable; }
  void SetPickable(bool iPickable) override { _pickable = iPickable; }
  QEXColour GetColour() override { return _colour; }
  void SetColour(const QEXColour& iColour) override { _colour = iColour; }
  int GetMode() override { return _mode; }
  void SetMode(int iMode) override { _mode = iMode; }
  QEX4x4Matrix GetMatrix() override { return _matrix; }
  void SetMatrix(const QEX4x4Matrix& iMatrix) override { _matrix = iMatrix; }
  void Empty() override { _modelObject = QEXBaseUnknown_var(); }

 protected:
  ~QEXHostRep() override = default;
  // A bag answers for a plain representation too.
  void* QueryNative(const QEXIID& iIID) override {
    if (iIID == QEX3DRep::kIID) return static_cast<QEX3DRep*>(this);
    return QEXObjectWith<Interface>::QueryNative(iIID);
  }

 private:
  QEXBaseUnknown_var _modelObject;
  bool _shown = true;
  bool _pickable = true;
  QEXColour _colour;
  int _mode = 0;
  QEX4x4Matrix _matrix;
};

class QEXHostBagRep final : public QEXHostRep<QEX3DBagRep> {
 public:
  QEXHostBagRep() : QEXHostRep("QEX3DBagRep", nullptr) {}

  HRESULT AddChildRep(QEX3DRep* iChild) override {
    if (!iChild || QEXComCmp(iChild, static_cast<QEX3DBagRep*>(this)) || Find(iChild) != _children.end())
      return E_INVALIDARG;
    _children.emplace_back(iChild);
    return S_OK;
  }
  HRESULT RemoveChildRep(QEX3DRep* iChild) override {
    const auto found = Find(iChild);
    if (found == _children.end()) return E_FAIL;
    _children.erase(found);
    return S_OK;
  }
  int GetChildCount() override { return static_cast<int>(_children.size()); }
  QEX3DRep* GetChildRep(int iPosition) override {
    if (iPosition < 1 || iPosition > GetChildCount()) return nullptr;
    return _children[static_cast<std::size_t>(iPosition - 1)].Get();
  }
  void Empty() override {
    QEXHostRep::Empty();
    // Emptied first, so that a child that shows an object of a closing document lets it go too.
    for (QEX3DRep_var& child : _children) child->Empty();
    _children.clear();
  }

 private:
  ~QEXHostBagRep() override = default;
  std::vector<QEX3DRep_var>::iterator Find(QEX3DRep* iChild) {
    return std::find_if(_children.begin(), _children.end(),
                        [iChild](const QEX3DRep_var& child) { return QEXComCmp(child.Get(), iChild); });
  }

  std::vector<QEX3DRep_var> _children;
};
}  // namespace

QEX3DRep* QEX3DRep::CreateRep(QEXBaseUnknown* iModelObject) {
  return new QEXHostRep<QEX3DRep>("QEX3DRep", iModelObject);
}

QEX3DBagRep* QEX3DBagRep::CreateRep() {
  return new QEXHostBagRep();
}
