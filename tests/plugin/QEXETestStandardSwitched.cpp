#include <string>
#include <vector>

#include "features/QEXAttributes.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXIKEBStandardSwitched.h"

namespace {
std::vector<std::string> gSwitches;

// Records the switches a text is handed: "<feature name> <direction>" when it applies one.
class QEXETestStandardSwitched final : public QEXExtension<QEXIKEBStandardSwitched> {
 public:
  HRESULT SetSwitchType(int iType) override {
    _type = iType;
    return S_OK;
  }
  HRESULT GetSwitchType(int* oType) override {
    if (!oType) return E_FAIL;
    *oType = _type;
    return _type;
  }
  HRESULT ApplyStandardSwitch() override {
    QEX_var<QEXISpecObject> feature(static_cast<QEXIKEBStandardSwitched*>(this));
    gSwitches.push_back(feature->GetName().ConvertToChar() + " " + std::to_string(_type));
    return S_OK;
  }
  HRESULT IsSwitchSupported(int* oSupported) override {
    if (!oSupported) return E_FAIL;
    *oSupported = 1;
    return S_OK;
  }
  // As a tolerance keeps it: its stored status, else the preset.
  HRESULT GetSwitchStatus(int& ioStatus) override {
    QEXAttributes(static_cast<QEXIKEBStandardSwitched*>(this)).Read(Attribute<int>("Status"), ioStatus);
    return ioStatus;
  }

 private:
  int _type = 0;
};
}  // namespace

extern "C" QEX_LIBRARY_API std::vector<std::string>* QEXTestStandardSwitches() {
  return &gSwitches;
}

// Tolerances of the kind without a reference frame follow switches in the tests.
QEX_TIE(QEXETestStandardSwitched, QEXIKEBStandardSwitched, "QEXTPSToleranceWithoutDRF");
