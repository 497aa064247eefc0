#include "attributes/QEXETPSRoughness.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace {
// The process a symbol calls for, as this interface codes it: 0 any process permitted, 1 removal of
// material required, 2 removal not permitted. The first drafting interface counts from 1, the second
// from 0.
constexpr int kLastKind = 2;
constexpr int kDrwKindOffset = 1;

// The four drawing forms, 0 to 3: one value of the first drafting interface (from 1), two flags of the
// second.
constexpr int kLastMode = 3;
constexpr int kDrwModeOffset = 1;
struct ModeFlags {
  bool First;
  bool Second;
};
constexpr std::array<ModeFlags, kLastMode + 1> kModeFlags = {
    {{true, false}, {true, true}, {false, false}, {false, true}}};

// The texts, by position 1 to 9: the text field of each drafting interface that holds it (0 none).
// Position 7 is the direction of lay, which both hold as a code.
constexpr int kFirstPosition = 1;
constexpr int kLayPosition = 7;
constexpr int kLastPosition = 9;
constexpr int kNoField = 0;
struct TextFields {
  int Drw;
  int Dft;
};
constexpr std::array<TextFields, kLastPosition + 1> kTextFields = {{
    {kNoField, kNoField},  // no position 0
    {1, 7},                // the roughness value (maximum Ra)
    {2, 8},                // the second roughness value (minimum Ra)
    {3, 5},                // the machining allowance
    {4, 4},                // the production method
    {5, 1},                // the sampling length, or the second requirement
    {6, 2},                // the third requirement
    {kNoField, kNoField},  // the direction of lay, a code
    {kNoField, 6},         // a further text
    {kNoField, 3},         // the sampling length, or the first requirement
}};

// The symbols of the directions of lay and their codes in each drafting interface.
struct Lay {
  std::wstring_view Symbol;
  QEXDrwRoughLay Drw;
  QEXDftRoughLay Dft;
};
constexpr Lay kLays[] = {
    {L"M", QEXDrwRoughLay::Multidirectional, QEXDftRoughLay::Multidirectional},
    {L"C", QEXDrwRoughLay::Circular, QEXDftRoughLay::Circular},
    {L"R", QEXDrwRoughLay::Radial, QEXDftRoughLay::Radial},
    {L"P", QEXDrwRoughLay::Particulate, QEXDftRoughLay::Particulate},
    {L"X", QEXDrwRoughLay::Crossed, QEXDftRoughLay::Crossed},
    {L"=", QEXDrwRoughLay::Parallel, QEXDftRoughLay::Parallel},
    {L"L", QEXDrwRoughLay::Perpendicular, QEXDftRoughLay::Perpendicular},
};

const Lay* LayOfSymbol(std::wstring_view iSymbol) {
  const auto found = std::ranges::find(kLays, iSymbol, &Lay::Symbol);
  return found == std::end(kLays) ? nullptr : found;
}

template <class Code>
const Lay* LayOfCode(Code Lay::*iCoding, int iCode) {
  const auto found =
      std::ranges::find_if(kLays, [&](const Lay& iLay) { return static_cast<int>(iLay.*iCoding) == iCode; });
  return found == std::end(kLays) ? nullptr : found;
}

bool IsPosition(int iPosition) {
  return iPosition >= kFirstPosition && iPosition <= kLastPosition;
}

const TextFields& FieldsAt(int iPosition) {
  return kTextFields[static_cast<std::size_t>(iPosition)];
}

HRESULT HandOut(std::wstring_view iText, wchar_t** oText) {
  wchar_t* copy = QEXNewWideString(iText);
  if (!copy) return E_FAIL;
  *oText = copy;
  return S_OK;
}

// The text field of the symbol; null when it has none there.
template <class Symbol>
QEXIDftTextRangeEditor_var FieldOf(Symbol& iSymbol, int iField) {
  QEXIDftTextRangeEditor_var field;
  if (iField == kNoField || FAILED(iSymbol.GetTextField(iField, field.Out()))) return {};
  return field;
}
}  // namespace

HRESULT QEXETPSRoughness::SetSymbolKind(int iKind) {
  if (iKind < 0 || iKind > kLastKind) return E_FAIL;
  if (const QEXIDrwRough_var symbol = DrwSymbol(); symbol) {
    // Written as given: the symbol keeps any code.
    symbol->SetKind(iKind + kDrwKindOffset);
    return S_OK;
  }
  QEXIDftRough_var symbol;
  QEX_TRY(Object().Query(IID_QEXIDftRough, symbol.OutVoid()));
  return symbol->SetKind(iKind);
}

HRESULT QEXETPSRoughness::GetSymbolKind(int* oKind) {
  if (!oKind || !IsBound()) return E_FAIL;
  if (const QEXIDrwRough_var symbol = DrwSymbol(); symbol) {
    int kind = 0;
    symbol->GetKind(kind);
    if (kind - kDrwKindOffset >= 0 && kind - kDrwKindOffset <= kLastKind) *oKind = kind - kDrwKindOffset;
    return S_OK;
  }
  const QEXIDftRough_var symbol = DftSymbol();
  if (!symbol) return E_FAIL;
  int kind = 0;
  const HRESULT read = symbol->GetKind(kind);
  if (SUCCEEDED(read) && kind >= 0 && kind <= kLastKind) *oKind = kind;
  return read;
}

HRESULT QEXETPSRoughness::SetSymbolMode(int iMode) {
  if (iMode < 0 || iMode > kLastMode) return E_FAIL;
  if (const QEXIDrwRough_var symbol = DrwSymbol(); symbol) {
    symbol->SetMode(iMode + kDrwModeOffset);
    return S_OK;
  }
  const QEXIDftRough_var symbol = DftSymbol();
  if (!symbol) return E_FAIL;
  const ModeFlags& flags = kModeFlags[static_cast<std::size_t>(iMode)];
  if (FAILED(symbol->SetFirstModeFlag(flags.First))) return E_FAIL;
  return symbol->SetSecondModeFlag(flags.Second);
}

HRESULT QEXETPSRoughness::GetSymbolMode(int* oMode) {
  if (!oMode || !IsBound()) return E_FAIL;
  if (const QEXIDrwRough_var symbol = DrwSymbol(); symbol) {
    int mode = 0;
    symbol->GetMode(mode);
    if (mode - kDrwModeOffset >= 0 && mode - kDrwModeOffset <= kLastMode) *oMode = mode - kDrwModeOffset;
    return S_OK;
  }
  const QEXIDftRough_var symbol = DftSymbol();
  if (!symbol) return E_FAIL;
  ModeFlags flags{true, false};
  if (FAILED(symbol->GetFirstModeFlag(flags.First))) return E_FAIL;
  QEX_TRY(symbol->GetSecondModeFlag(flags.Second));
  const auto found = std::ranges::find_if(kModeFlags, [&](const ModeFlags& iMode) {
    return iMode.First == flags.First && iMode.Second == flags.Second;
  });
  *oMode = static_cast<int>(found - kModeFlags.begin());
  return S_OK;
}

HRESULT QEXETPSRoughness::SetText(int iPosition, const wchar_t* iText) {
  if (!iText || !IsPosition(iPosition)) return E_FAIL;
  const Lay* lay = LayOfSymbol(iText);
  if (const QEXIDrwRough_var symbol = DrwSymbol(); symbol) {
    if (iPosition == kLayPosition) {
      symbol->SetLayCode(static_cast<int>(lay ? lay->Drw : QEXDrwRoughLay::Unknown));
      return S_OK;
    }
    if (FieldsAt(iPosition).Drw == kNoField) return E_FAIL;
    // A symbol without the field takes nothing.
    if (const QEXIDftTextRangeEditor_var field = FieldOf(*symbol, FieldsAt(iPosition).Drw); field)
      field->SetString(QEXUnicodeString(iText), static_cast<int>(QEXTextRangeMode::Whole));
    return S_OK;
  }
  const QEXIDftRough_var symbol = DftSymbol();
  if (!symbol) return E_FAIL;
  if (iPosition == kLayPosition)
    return symbol->SetLayCode(static_cast<int>(lay ? lay->Dft : QEXDftRoughLay::None));
  const QEXIDftTextRangeEditor_var field = FieldOf(*symbol, FieldsAt(iPosition).Dft);
  return field ? field->SetText(iText) : E_FAIL;
}

HRESULT QEXETPSRoughness::GetText(int iPosition, wchar_t** oText) {
  if (!oText || !IsPosition(iPosition) || !IsBound()) return E_FAIL;
  if (const QEXIDrwRough_var symbol = DrwSymbol(); symbol) {
    if (iPosition == kLayPosition) {
      int code = static_cast<int>(QEXDrwRoughLay::Unknown);
      symbol->GetLayCode(code);
      // A code of no direction leaves the caller's text.
      const Lay* lay = LayOfCode(&Lay::Drw, code);
      return lay ? HandOut(lay->Symbol, oText) : S_OK;
    }
    if (FieldsAt(iPosition).Drw == kNoField) return E_FAIL;
    const QEXIDftTextRangeEditor_var field = FieldOf(*symbol, FieldsAt(iPosition).Drw);
    QEXUnicodeString text;
    if (!field || FAILED(field->GetString(text, static_cast<int>(QEXTextRangeMode::Whole)))) return S_OK;
    return HandOut(text.Wide(), oText);
  }
  const QEXIDftRough_var symbol = DftSymbol();
  if (!symbol) return E_FAIL;
  if (iPosition == kLayPosition) {
    int code = static_cast<int>(QEXDftRoughLay::None);
    QEX_TRY(symbol->GetLayCode(code));
    const Lay* lay = LayOfCode(&Lay::Dft, code);
    return HandOut(lay ? lay->Symbol : std::wstring_view(), oText);
  }
  const QEXIDftTextRangeEditor_var field = FieldOf(*symbol, FieldsAt(iPosition).Dft);
  if (!field) return E_FAIL;
  wchar_t* text = nullptr;
  QEX_TRY(field->GetText(&text));
  if (!text) return HandOut({}, oText);
  *oText = text;
  return S_OK;
}
