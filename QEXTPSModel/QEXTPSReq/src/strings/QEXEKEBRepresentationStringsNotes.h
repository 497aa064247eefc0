#pragma once

#include "strings/QEXKEBRepresentationStringsAdapt.h"

// A text: its text, one line.
class QEXEKEBRepresentationStringsText final : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Text"; }
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
};

// A flag note: its text, one line.
class QEXEKEBRepresentationStringsFlagNote final : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Flagnote"; }
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
};

// A note with object attributes, labelled by its own type text: its value text when shown as text.
class QEXEKEBRepresentationStringsNoa final : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override;
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
};

// A surface-texture symbol: "Surface texture", its process, then each filled field worded after the
// vocabulary of the annotation's standard.
class QEXEKEBRepresentationStringsRoughness final : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Surface texture"; }
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
};

// A welding symbol: one fixed line, its description not being written.
class QEXEKEBRepresentationStringsWeld final : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Welding symbol"; }
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
};
