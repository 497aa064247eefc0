#include <string>
#include <string_view>

#include "runtime/QEXComponents.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBDRFExpert.h"
#include "tolerancing/QEXTolerancingComponents.h"

// A reference-frame expert that stands in for the host's: it hands every call to the host's own expert
// except the one its fault names, which answers as no sound expert does. "SetAnnotation", "Load" and
// "Apply" fail with E_UNEXPECTED; "NoLabels" lists no label at any position; "UnknownModifier" gives
// every datum a modifier index beyond the modifiers it offers.
namespace {
// Read at each call and not copied into the experts, so choosing a new fault also changes those
// already made.
std::string gFault;

// The whole name has to match, case included: "Apply" matches, "apply" does not.
bool Faulty(std::string_view iOperation) {
  return gFault == iOperation;
}

class QEXETestFailingFrameExpert final : public QEXObjectWith<QEXIKEBDRFExpert> {
 public:
  QEXETestFailingFrameExpert() : QEXObjectWith(QEXLateType::Declare("QEXETestFailingFrameExpert")) {
    // The methods below call straight through _expert, so it has to be filled here, before the
    // first of them runs.
    QEXInstantiate(QEXKEBBaseComponentNumber::FrameExpert, _expert.Out());
  }

  HRESULT SetAnnotation(QEXITPS* iFrame) override {
    // On the faulty path the inner expert is not called, so it keeps the annotation it had.
    return Faulty("SetAnnotation") ? E_UNEXPECTED : _expert->SetAnnotation(iFrame);
  }
  HRESULT Load() override { return Faulty("Load") ? E_UNEXPECTED : _expert->Load(); }
  // The count stays that of the inner expert under "NoLabels": a caller may be told of 2 positions
  // and then find no label at either.
  HRESULT GetPositionCount(const int& iBox, int& oCount) override {
    return _expert->GetPositionCount(iBox, oCount);
  }
  HRESULT GetPositionLabels(const int& iBox, const int& iPosition,
                            QEXListValQEXUnicodeString& oLabels) override {
    const HRESULT listed = _expert->GetPositionLabels(iBox, iPosition, oLabels);
    // Emptied after the inner call, which could otherwise fill the list again. The inner HRESULT
    // is kept, so a success can come with an empty list.
    if (Faulty("NoLabels")) oLabels.RemoveAll();
    return listed;
  }
  HRESULT GetAvailableModifiers(QEXUnicodeString iLabel, QEXListValQEXUnicodeString& oModifiers) override {
    return _expert->GetAvailableModifiers(iLabel, oModifiers);
  }
  HRESULT GetModifierIndex(int iBox, int iPosition, int& oIndex) override {
    const HRESULT read = _expert->GetModifierIndex(iBox, iPosition, oIndex);
    // Overwrites whatever was read, even after a failed read, and leaves the HRESULT as the inner
    // expert gave it.
    if (Faulty("UnknownModifier")) oIndex = kBeyondTheOffered;
    return read;
  }
  // "UnknownModifier" does not touch writing: index 1 reaches the inner expert as 1, yet
  // GetModifierIndex then reports 99.
  HRESULT SetModifierIndex(const int& iBox, const int& iPosition, const int& iIndex) override {
    return _expert->SetModifierIndex(iBox, iPosition, iIndex);
  }
  HRESULT SetTranslation(const int& iBox, const bool& iOn) override {
    return _expert->SetTranslation(iBox, iOn);
  }
  HRESULT GetTranslation(const int& iBox, bool& oOn) override { return _expert->GetTranslation(iBox, oOn); }
  // The failure replaces the inner Apply, so what was set before is not applied by this call.
  HRESULT Apply() override { return Faulty("Apply") ? E_UNEXPECTED : _expert->Apply(); }
  HRESULT SplitCompartment(QEXUnicodeString iText, QEXRawCollint& oKinds, QEXRawCollint& oGroupMarks,
                           QEXListValQEXUnicodeString& oTokens) override {
    return _expert->SplitCompartment(iText, oKinds, oGroupMarks, oTokens);
  }
  HRESULT FormatCompartment(QEXUnicodeString iText, QEXUnicodeString& oText) override {
    return _expert->FormatCompartment(iText, oText);
  }
  HRESULT GetSituationFeatureManager(QEXIKEBDynamicManagerForDRFSituationFeatures_var& oManager) override {
    return _expert->GetSituationFeatureManager(oManager);
  }
  HRESULT SetCompartmentText(const int& iBox, QEXUnicodeString iText) override {
    return _expert->SetCompartmentText(iBox, iText);
  }
  HRESULT GetDatumText(QEXBaseUnknown_var iDatum, int iStyle, bool iWithModifiers, int iBox,
                       QEXUnicodeString& oText) override {
    return _expert->GetDatumText(iDatum, iStyle, iWithModifiers, iBox, oText);
  }
  HRESULT SetBoxText(int iBox, const QEXUnicodeString& iText) override {
    return _expert->SetBoxText(iBox, iText);
  }
  HRESULT SetBoundaryValue(const int& iBox, const int& iTokenPosition, const double& iValue) override {
    return _expert->SetBoundaryValue(iBox, iTokenPosition, iValue);
  }
  HRESULT GetBoundaryValue(const int& iBox, const int& iTokenPosition, double& ioValue) override {
    return _expert->GetBoundaryValue(iBox, iTokenPosition, ioValue);
  }
  HRESULT GetMaterialConditionTexts(QEXListValQEXUnicodeString& oTexts, QEXRawCollint& oCodes) override {
    return _expert->GetMaterialConditionTexts(oTexts, oCodes);
  }
  HRESULT GetState(int& ioState, QEXUnicodeString& oName, QEXUnicodeString& oText) override {
    return _expert->GetState(ioState, oName, oText);
  }
  HRESULT GetDegreesOfFreedomEntry(int iIndex, int iValue, int& oEntry) override {
    return _expert->GetDegreesOfFreedomEntry(iIndex, iValue, oEntry);
  }
  HRESULT SetDegreesOfFreedomEntry(int iIndex, int iEntry) override {
    return _expert->SetDegreesOfFreedomEntry(iIndex, iEntry);
  }
  HRESULT SetBoxTexts(const QEXUnicodeString& iBox1, const QEXUnicodeString& iBox2,
                      const QEXUnicodeString& iBox3) override {
    return _expert->SetBoxTexts(iBox1, iBox2, iBox3);
  }
  HRESULT GetBoxTexts(QEXUnicodeString& oBox1, QEXUnicodeString& oBox2, QEXUnicodeString& oBox3,
                      bool iSymbols, bool iModifiers, bool iBoundaryValues, int* oDatumCount,
                      bool iConstraints) override {
    return _expert->GetBoxTexts(oBox1, oBox2, oBox3, iSymbols, iModifiers, iBoundaryValues, oDatumCount,
                                iConstraints);
  }
  HRESULT GetMaterialCondition(QEXBaseUnknown* iDatum, int& oCondition) override {
    return _expert->GetMaterialCondition(iDatum, oCondition);
  }

 private:
  // Serves as an unknown index only while the lists from GetAvailableModifiers stay well short of
  // this length.
  static constexpr int kBeyondTheOffered = 99;
  // Private, so outside code can neither delete through this type nor make one on the stack;
  // destruction goes through the virtual destructor of the base.
  ~QEXETestFailingFrameExpert() override = default;

  QEX_var<QEXIKEBDRFExpert> _expert;
};
}  // namespace

// The creator of the stand-in with its fault, which holds for every expert it makes from now on.
extern "C" QEX_LIBRARY_API QEXComponentCreator QEXTestFailingFrameExpert(const char* iFault) {
  // Copies the text, so the caller's buffer may go afterwards; iFault must not be null, as
  // std::string cannot be assigned from a null pointer.
  gFault = iFault;
  // The lambda captures nothing, which is why the fault travels through gFault. The cast names the
  // base through which the new object becomes a QEXBaseUnknown.
  return []() -> QEXBaseUnknown* { return static_cast<QEXObject*>(new QEXETestFailingFrameExpert()); };
}
