#pragma once

#include "presentation/contents/QEXETPSTextContentAdapt.h"

// The text contents of the other kinds that show text, each of its keyword, version 1, and its fixed
// fields. Their fields' backslashes are doubled by the assembly.

// "DIMENSION", 12 fields: the value-type keyword ("NUM", "TAB", "SNG", "GEN", "REF"; none for a
// dimension without semantics), the value or the upper limit, the lower limit, the deviations, the
// texts around the value and a tabulated dimension's designation.
class QEXETPSDimensionTextContent final : public QEXETPSTextContentAdapt {
 public:
  HRESULT GetFields(QEXUnicodeString** oFields, int* oCount) override;
  HRESULT GetKind(QEXUnicodeString& oKind, int* oVersion) override;
};

// "DATUM", 1 field: the label.
class QEXETPSDatumTextContent final : public QEXETPSTextContentAdapt {
 public:
  HRESULT GetFields(QEXUnicodeString** oFields, int* oCount) override;
  HRESULT GetKind(QEXUnicodeString& oKind, int* oVersion) override;
};

// "TARGET", 3 fields: the label, then the size's two parts ("10x20"; a diameter with its symbol).
class QEXETPSDatumTargetTextContent final : public QEXETPSTextContentAdapt {
 public:
  HRESULT GetFields(QEXUnicodeString** oFields, int* oCount) override;
  HRESULT GetKind(QEXUnicodeString& oKind, int* oVersion) override;
};

// "ROUGHNESS", 9 fields: the symbol's texts, its kind and its mode as characters.
class QEXETPSRoughnessTextContent final : public QEXETPSTextContentAdapt {
 public:
  HRESULT GetFields(QEXUnicodeString** oFields, int* oCount) override;
  HRESULT GetKind(QEXUnicodeString& oKind, int* oVersion) override;
};

// "WELD", 14 fields: the leader's field-weld and all-around marks, the texts and the symbol, contour
// and finish of each side, the side shown first on the arrow side, and the tail.
class QEXETPSWeldTextContent final : public QEXETPSTextContentAdapt {
 public:
  HRESULT GetFields(QEXUnicodeString** oFields, int* oCount) override;
  HRESULT GetKind(QEXUnicodeString& oKind, int* oVersion) override;
};
