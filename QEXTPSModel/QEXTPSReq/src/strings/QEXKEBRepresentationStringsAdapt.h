#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"

// What the representation strings of every kind share: the whole list, with the headers of a group
// of annotations, and the translation of symbol tags. A kind gives its label and its own lines.
class QEXKEBRepresentationStringsAdapt
    : public QEXFeatureExtension<QEXIKEBRepresentationStrings, QEXITPSRepresentationStrings> {
 public:
  HRESULT GetRepresentationStrings(QEXListValQEXUnicodeString& oStrings) final;
  QEXUnicodeString GetTypeLabel() override { return QEXUnicodeString(); }
  HRESULT GetKindStrings(QEXListValQEXUnicodeString&) override { return S_OK; }
  HRESULT ConvertTagToText(QEXUnicodeString iTag, QEXUnicodeString& oText) final;

 protected:
  // Whether the annotation's standard writes the ISO forms; false when the standard cannot be asked.
  bool FollowsISO();
};
