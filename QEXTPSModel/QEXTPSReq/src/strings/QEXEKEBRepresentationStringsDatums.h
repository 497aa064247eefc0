#pragma once

#include "strings/QEXKEBRepresentationStringsAdapt.h"

// What the two datum kinds share: their label.
class QEXEKEBRepresentationStringsDatumAdapt : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() final { return "Datum feature"; }
};

// A datum feature: "[label]". Its lines are read from its semantic label.
class QEXEKEBRepresentationStringsDatum final : public QEXEKEBRepresentationStringsDatumAdapt {
 public:
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
};

// A datum feature drawn without semantics: "[label]", the label of its drafting datum feature symbol.
class QEXEKEBRepresentationStringsNSDatum final : public QEXEKEBRepresentationStringsDatumAdapt {
 public:
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
};

// A datum target, semantic or not: the two halves of its drafting symbol, "(size)" then "(label)",
// each opened by "<(" for a movable target.
class QEXEKEBRepresentationStringsTarget final : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Datum target"; }
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;

 private:
  // Replaces the size by the one the target's size text shows: its own text's, or for a target without
  // semantics the text of its last complementary text that leads to it. Kept when there is none.
  void GetSizeText(QEXUnicodeString& ioSize);
  // Whether the leader ends on the annotation or on its drafting element.
  static bool LeadsTo(const QEXBaseUnknown_var& iLeader, QEXBaseUnknown& iAnnotation);
};

// A datum reference frame: "[box1|box2|box3]". Its lines are read from the reference-frame expert; an
// empty second compartment hides the third.
class QEXEKEBRepresentationStringsDRF final : public QEXKEBRepresentationStringsAdapt {
 public:
  QEXUnicodeString GetTypeLabel() override { return "Datum system"; }
  HRESULT GetKindStrings(QEXListValQEXUnicodeString& oStrings) override;
};
