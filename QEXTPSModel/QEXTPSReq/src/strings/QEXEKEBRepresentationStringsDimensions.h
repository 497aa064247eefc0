#pragma once

#include "drafting/QEXIDrwDimValueComponent.h"
#include "strings/QEXKEBRepresentationStringsAdapt.h"
#include "tolerancing/QEXITPS.h"

// What the dimension kinds share: one group of lines a shown value of the drafting dimension (its
// main value, then its dual value when shown): the value's upper text, its value line, its lower text.
class QEXEKEBRepresentationStringsDimensionAdapt : public QEXKEBRepresentationStringsAdapt {
 public:
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
  // Appends the group of lines of one value, measured as given; nothing by default.
  virtual void AddValueStrings(QEX_var<QEXITPS> iAnnotation, QEXIDrwDimValueComponent_var iValue,
                               double iMeasured, QEXListValQEXUnicodeString& ioStrings);
  // Whether the annotation measures an angle.
  virtual bool IsAngularDimension(QEX_var<QEXITPS> iAnnotation);

 protected:
  // The texts around one value, its symbols as the drafting standard writes them.
  struct ValueTexts {
    QEXUnicodeString Prefix;
    QEXUnicodeString Suffix;
    QEXUnicodeString Upper;
    QEXUnicodeString Lower;
    QEXUnicodeString Before;
    QEXUnicodeString After;
  };
  // False when the value has no texts, and then the value gets no lines at all.
  bool ReadTexts(QEXIDrwDimValueComponent& iValue, ValueTexts& oTexts);
  // Appends the upper text, the value line and the lower text; the value line also when empty.
  static void AppendGroup(const ValueTexts& iTexts, const QEXUnicodeString& iLine,
                          QEXListValQEXUnicodeString& ioStrings);
};

// A theoretically exact dimension: its values without tolerance.
class QEXEKEBRepresentationStringsBasicDimension final : public QEXEKEBRepresentationStringsDimensionAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Theoretically exact dimension"; }
  void AddValueStrings(QEX_var<QEXITPS> iAnnotation, QEXIDrwDimValueComponent_var iValue, double iMeasured,
                       QEXListValQEXUnicodeString& ioStrings) override;
};

// A dimension, semantic or not: its values with their tolerances in the form of their drafting format.
class QEXEKEBRepresentationStringsDimension final : public QEXEKEBRepresentationStringsDimensionAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Dimension"; }
  void AddValueStrings(QEX_var<QEXITPS> iAnnotation, QEXIDrwDimValueComponent_var iValue, double iMeasured,
                       QEXListValQEXUnicodeString& ioStrings) override;

  // The form of the value's tolerance format (see the .cpp), left as it is when the value has no
  // tolerance or an empty format name; then the format's six separators are appended.
  void GetToleranceFormatKind(QEXIDrwDimValueComponent& iValue, int& ioKind,
                              QEXListValQEXUnicodeString& ioSeparators);
  // Appends the six separators of the format's row of the standard's tolerance table, in their column
  // order; nothing when the standard has no such row.
  void GetToleranceSeparators(const QEXUnicodeString& iFormat, QEXListValQEXUnicodeString& ioSeparators);
  // The character of a separator code of one of the tolerance table's separator columns; empty for
  // another column or an unknown code.
  static QEXUnicodeString GetSeparatorText(std::string_view iColumn, int iCode);
  // Appends the symbols of the dimension's modifiers, in the drafting standard's characters; the
  // independency only where the standard is not of the ISO family.
  void AddModifierTexts(bool iISO, QEXUnicodeString& ioText);
};

// A coordinate dimension: the coordinates of its point, "X = ", "Y = " and, in space, "Z = ".
class QEXEKEBRepresentationStringsCoordDim final : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Coordinate dimension"; }
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
};
