#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The name of the font of lettering of type B (ISO 3098), which every new text takes.
inline constexpr const char* kQEXIsoDraftingFontName = "ISO 3098 B";

// The font of a drafting text: its name, its size (the height of a capital, millimetres, 3.5 when
// made) and its anchor point code (which point of its box its position gives, kept as given, 0 when
// made). Every operation answers E_FAIL once the text is removed.
class QEXIDrwTextProperties : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwTextProperties, "DFF3343A-8955-4B48-8490-8E1BB19717C3");

  virtual HRESULT GetFontName(QEXUnicodeString& oName) = 0;
  virtual HRESULT SetFontName(const QEXUnicodeString& iName) = 0;
  virtual HRESULT GetFontSize(double& oMillimetres) = 0;
  // E_INVALIDARG for a size that is not above 0.
  virtual HRESULT SetFontSize(double iMillimetres) = 0;
  virtual HRESULT GetAnchorPoint(int& oCode) = 0;
  virtual HRESULT SetAnchorPoint(int iCode) = 0;
  // Brings the text's box in step with its properties.
  virtual HRESULT Refresh() = 0;
};
QEX_IID(QEXIDrwTextProperties);
using QEXIDrwTextProperties_var = QEX_var<QEXIDrwTextProperties>;
