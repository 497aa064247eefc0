#include <vector>

#include "runtime/QEXComponents.h"
#include "runtime/QEXIStringList.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"

namespace {
class QEXStringList final : public QEXObjectWith<QEXIStringList> {
 public:
  QEXStringList() : QEXObjectWith(QEXLateType::Declare("QEXIStringListImpl")) {}

  int GetCount() override { return static_cast<int>(_texts.size()); }
  HRESULT GetItem(int iPosition, QEXUnicodeString* oText) override {
    if (!oText) return E_INVALIDARG;
    if (iPosition < 0 || iPosition >= GetCount()) return E_FAIL;
    *oText = _texts[static_cast<std::size_t>(iPosition)];
    return S_OK;
  }
  HRESULT Append(const QEXUnicodeString& iText) override {
    _texts.push_back(iText);
    return S_OK;
  }

 private:
  ~QEXStringList() override = default;

  std::vector<QEXUnicodeString> _texts;
};

[[maybe_unused]] const bool kRegistered = QEXRegisterComponent(
    "QEXIStringListImpl", []() -> QEXBaseUnknown* { return static_cast<QEXObject*>(new QEXStringList()); });
}  // namespace
