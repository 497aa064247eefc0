#pragma once

#include <string_view>

#include "drafting/QEXIDftAnnotDuplicator.h"
#include "drafting/QEXIDftComplexText.h"
#include "drafting/QEXIDftText.h"
#include "drafting/QEXIDrwAnnotationFactory.h"
#include "drafting/QEXIDrwParmLinks.h"
#include "drafting/QEXIDrwSubString.h"
#include "drafting/QEXIDrwText.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMath2D.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"
#include "runtime/QEXUnicodeString.h"

// A drafting text: a drafting element of kind "DrwText". Its string keeps each linked parameter as
// one object replacement character (U+FFFC), the parameters in order beside it; its box is that of its
// displayed lines in its font.
inline constexpr std::string_view kQEXDrwTextLateType = "DrwText";

// A new text of the drafting view showing the string, its position at the point. As QEXCreateDrwElement.
QEX_HOST_API HRESULT QEXCreateDrwText(QEXBaseUnknown* iView, const QEXUnicodeString& iString,
                                      const QEXMathPoint2D& iPosition, QEXISpecObject_var& oText);

class QEX_HOST_API QEXDrwText final
    : public QEXExtension<QEXIDrwText, QEXIDftText, QEXIDrwTextProperties, QEXIDrwSubString,
                          QEXIDftComplexText, QEXIDrwParmLinks, QEXIDrwParmLinksMediator> {
 public:
  // QEXIDrwText
  HRESULT GetString(QEXUnicodeString& oString) override;
  HRESULT SetString(const QEXUnicodeString& iString, int iFrom, int iRefresh) override;
  HRESULT GetWrappingMode(int& oMode) override;
  HRESULT GetWrappingWidth(double& oMillimetres) override;
  HRESULT SetWrappingWidth(double iMillimetres) override;
  HRESULT SetWrappingMode(int iMode) override;
  // QEXIDftText
  HRESULT SetParameterLink(QEXBaseUnknown* iParameter) override;
  HRESULT GetParameterLinks(QEXListValQEXBaseUnknown_var& ioParameters) override;
  // QEXIDrwTextProperties
  HRESULT GetFontName(QEXUnicodeString& oName) override;
  HRESULT SetFontName(const QEXUnicodeString& iName) override;
  HRESULT GetFontSize(double& oMillimetres) override;
  HRESULT SetFontSize(double iMillimetres) override;
  HRESULT GetAnchorPoint(int& oCode) override;
  HRESULT SetAnchorPoint(int iCode) override;
  HRESULT Refresh() override;
  // QEXIDrwSubString
  HRESULT SetInsertionPoint(int iPosition, int iLength, int iReserved) override;
  HRESULT InsertParameterLink(QEXICkeParm* iParameter) override;
  HRESULT InsertText(const QEXUnicodeString& iText) override;
  HRESULT GetLength(int& oLength) override;
  HRESULT GetSetting(int& ioCode, int& oValue) override;
  HRESULT SetSetting(int& ioCode, int& ioValue) override;
  // QEXIDftComplexText
  HRESULT SetText(const wchar_t* iText) override;
  HRESULT GetText(wchar_t** oText) override;
  // QEXIDrwParmLinks
  HRESULT GetLinks(QEXListValQEXBaseUnknown_var& ioLinks) override;
  // QEXIDrwParmLinksMediator
  HRESULT SetParameters(const QEXListValQEXBaseUnknown_var& iParameters) override;

 private:
  QEXISpecObject_var Feature() const;
  // Replaces iLength stored characters at the insertion point by the piece (with its parameter, when
  // the piece is a link), and moves the point after it.
  HRESULT Insert(const std::wstring& iPiece, QEXICkeParm* iParameter);
};

// The drafting factory of a drafting view.
class QEX_HOST_API QEXDrwViewFactory final : public QEXExtension<QEXIDrwAnnotationFactory> {
 public:
  HRESULT CreateText(QEXBaseUnknown** oText, const QEXUnicodeString& iString, double iX, double iY) override;
  HRESULT CreateViewNameText(int iKind, QEXICkeParm* iName, QEXBaseUnknown* iReserved,
                             QEXBaseUnknown** oText) override;
};

// The copying of texts into a drafting view.
class QEX_HOST_API QEXDrwViewDuplicator final : public QEXExtension<QEXIDftAnnotDuplicator> {
 public:
  HRESULT Duplicate(QEXBaseUnknown* iAnnotation, QEXBaseUnknown** oCopy, int iReserved) override;
};
