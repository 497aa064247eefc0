#pragma once

#include "drafting/QEXIDftRough.h"
#include "drafting/QEXIDrwRough.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSRoughness.h"

// The values of a surface-texture annotation, which its drafting roughness symbol keeps: each
// operation translates between this interface's codes and the symbol's. The symbol answers one of two
// drafting interfaces, which code the same values differently; the first is asked first.
class QEXETPSRoughness final : public QEXFeatureExtension<QEXITPSRoughness> {
 public:
  HRESULT SetSymbolKind(int iKind) override;
  HRESULT GetSymbolKind(int* oKind) override;
  HRESULT SetSymbolMode(int iMode) override;
  HRESULT GetSymbolMode(int* oMode) override;
  HRESULT SetText(int iPosition, const wchar_t* iText) override;
  HRESULT GetText(int iPosition, wchar_t** oText) override;

 private:
  // The symbol as either drafting interface; null when it does not answer it.
  QEXIDrwRough_var DrwSymbol() const { return QEXIDrwRough_var(&Object()); }
  QEXIDftRough_var DftSymbol() const { return QEXIDftRough_var(&Object()); }
};
