// The parser of reference frames' compartment texts (QEXTPSComponent21).
#include <memory>
#include <optional>
#include <utility>

#include "QEXFrameData.h"
#include "tolerancing/QEXComponentRegistration.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSComponent21.h"

namespace {
class QEXFrameTextParser final : public QEXObjectWith<QEXTPSComponent21> {
 public:
  QEXFrameTextParser() : QEXObjectWith(QEXLateType::Declare("QEXFrameTextParser")) {}

  HRESULT SetAnnotation(QEXITPS* iFrame) override {
    if (!iFrame) return E_INVALIDARG;
    QEX_var<QEXITPSSet> set;
    if (FAILED(iFrame->GetSet(set.Out())) || !set) return E_FAIL;
    _frame = QEXBaseUnknown_var(iFrame);
    _modifiers.reset();
    return S_OK;
  }

  HRESULT ParseFrameBoxes(const wchar_t* iBox1, const wchar_t* iBox2, const wchar_t* iBox3,
                          QEXListValQEXBaseUnknown_var** oDatums, QEXRawCollint** oSeparators,
                          QEXITTRS** oTTRS, int iRecord) override {
    if (!oDatums || !oSeparators || !oTTRS) return E_INVALIDARG;
    *oDatums = nullptr;
    *oSeparators = nullptr;
    *oTTRS = nullptr;
    _modifiers.reset();
    if (!_frame) return E_FAIL;
    QEXFrameCompartments kept;
    QEXReadFrame(_frame.Get(), kept);  // a frame without data keeps nothing
    QEXFrameCompartments read;
    std::wstring error;
    if (FAILED(QEXReadFrameTexts(_frame.Get(), {Text(iBox1), Text(iBox2), Text(iBox3)}, kept, read, error)))
      return E_FAIL;
    QEX_var<QEXITTRS> ttrs;
    if (FAILED(QEXFrameTTRS(_frame.Get(), read, ttrs))) return E_FAIL;
    if (iRecord && !QEXHoldsFrameModifiers(_frame.Get())) return E_FAIL;
    auto datums = std::make_unique<QEXListValQEXBaseUnknown_var>();
    auto separators = std::make_unique<QEXRawCollint>();
    QEXFlattenFrame(read, *datums, *separators);
    // What the texts say beside their datums is read against the frame as it stands now, before the
    // caller rewrites its datums.
    if (iRecord) _modifiers = std::move(read);
    *oDatums = datums.release();
    *oSeparators = separators.release();
    *oTTRS = ttrs.Detach();
    return S_OK;
  }

  HRESULT WriteFrameModifiers() override {
    if (!_frame || !_modifiers) return E_FAIL;
    const std::optional<QEXFrameCompartments> modifiers = std::exchange(_modifiers, std::nullopt);
    return QEXWriteFrameModifiers(_frame.Get(), *modifiers);
  }

 private:
  ~QEXFrameTextParser() override = default;

  static std::wstring Text(const wchar_t* iText) { return iText ? std::wstring(iText) : std::wstring(); }

  QEXBaseUnknown_var _frame;
  // The compartments of the last parse with iRecord, whose modifiers are still to be written.
  std::optional<QEXFrameCompartments> _modifiers;
};
}  // namespace

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::FrameTextParser, QEXFrameTextParser);
