#include <string>
#include <string_view>

#include "documents/QEXIUpdateError.h"
#include "documents/QEXMfErrUpdate.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"

namespace {
class QEXHostMfErrUpdate final : public QEXObjectWith<QEXMfErrUpdate> {
 public:
  QEXHostMfErrUpdate() : QEXObjectWith(QEXLateType::Declare(QEXMfErrUpdate::kInterfaceName)) {}

  HRESULT SetDiagnostic(int iLevel, const char* iText) override {
    if (!iText) return E_INVALIDARG;
    _level = iLevel;
    _text = iText;
    return S_OK;
  }
  int GetDiagnosticLevel() override { return _level; }
  std::string GetDiagnosticText() override { return _text; }

 private:
  ~QEXHostMfErrUpdate() override = default;

  int _level = 0;
  std::string _text;
};

// The update error of any feature, kept while the feature lives (not saved with it). A type may serve
// the interface its own way: its registration comes before this one.
class QEXFeatureUpdateError final : public QEXExtension<QEXIUpdateError> {
 public:
  HRESULT SetUpdateError(QEXMfErrUpdate* iError) override {
    if (!iError) return E_INVALIDARG;
    if (Target().IsRemoved()) return E_FAIL;
    _error = iError;
    return S_OK;
  }
  HRESULT ResetUpdateError() override {
    _error = nullptr;
    return S_OK;
  }
  QEXMfErrUpdate* GetUpdateError() override { return _error.Get(); }
  bool IsInError() override { return !_error.IsNull(); }
  void ReleaseCaches() override { _error = nullptr; }

 private:
  QEXMfErrUpdate_var _error;
};

constexpr std::string_view kEveryFeature[] = {"QEXFeature"};
}  // namespace

QEXMfErrUpdate* QEXCreateMfErrUpdate() {
  return new QEXHostMfErrUpdate();
}

QEX_TIE(QEXFeatureUpdateError, QEXIUpdateError, kEveryFeature);
