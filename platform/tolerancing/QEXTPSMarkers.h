/*
 * Lets a caller classify an annotation by querying it for a type: whether the query succeeds is
 * the whole answer, since the interfaces declare nothing to call.
 */
#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// Interfaces without operations of their own: each says what an annotation is.
class QEXITPSNonSemantic : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSNonSemantic, "5C0D6E21-8A3F-4B7E-9D14-2F6A0B3C7E60");
};
class QEXITPSNonSemanticDatum : public QEXBaseUnknown {
  // Derives from QEXBaseUnknown and not from QEXITPSNonSemantic, so this kind does not bring the
  // general marker with it by inheritance.
  QEX_INTERFACE(QEXITPSNonSemanticDatum, "5C0D6E21-8A3F-4B7E-9D14-2F6A0B3C7E61");
};
class QEXITPSNonSemanticTarget : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSNonSemanticTarget, "5C0D6E21-8A3F-4B7E-9D14-2F6A0B3C7E62");
};
class QEXITPSNonSemanticGDT : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSNonSemanticGDT, "5C0D6E21-8A3F-4B7E-9D14-2F6A0B3C7E63");
};
class QEXITPSNonSemanticDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSNonSemanticDimension, "5C0D6E21-8A3F-4B7E-9D14-2F6A0B3C7E64");
};
class QEXITPSDimension : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDimension, "5C0D6E21-8A3F-4B7E-9D14-2F6A0B3C7E65");
};
class QEXITPSWeld : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSWeld, "5C0D6E21-8A3F-4B7E-9D14-2F6A0B3C7E66");
};
// The family of datums, datum targets and reference frames.
class QEXITPSDatum : public QEXBaseUnknown {
  // The identifier shares its series with the family interfaces of QEXTPSToleranceMarkers.h and
  // differs in the first group only: 75A60F7F here, 75A60F7A to 75A60F7D there.
  QEX_INTERFACE(QEXITPSDatum, "75A60F7F-4006-11D3-A92C-006094B99C4B");
};
QEX_IID(QEXITPSNonSemantic);
QEX_IID(QEXITPSNonSemanticDatum);
QEX_IID(QEXITPSNonSemanticTarget);
QEX_IID(QEXITPSNonSemanticGDT);
QEX_IID(QEXITPSNonSemanticDimension);
QEX_IID(QEXITPSDimension);
QEX_IID(QEXITPSWeld);
QEX_IID(QEXITPSDatum);
