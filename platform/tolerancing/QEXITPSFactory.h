#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPS;
class QEXITPSBasicDim;
class QEXITPSCoordDim;
class QEXITPSDatumSimple;
class QEXITPSDatumTarget;
class QEXITPSDimension;
class QEXITPSFlagNote;
class QEXITPSForm;
class QEXITPSNoa;
class QEXITPSNonSemanticDatum;
class QEXITPSNonSemanticDimension;
class QEXITPSNonSemanticGDT;
class QEXITPSNonSemanticTarget;
class QEXITPSReferenceFrame;
class QEXITPSRestrictedArea;
class QEXITPSRoughness;
class QEXITPSText;
class QEXITPSWeld;

// The annotation factory of a set, answered by the set: each operation makes one annotation kind as
// a new feature of the set's container, with the typed blocs of its kind and their initial values,
// stamped with the current data level, named by default, put in the set's lists and current captures
// and told to the set's assembly creation manager. The out-argument (always the one pointer argument
// of the new annotation's interface) receives a reference for the caller, or null. E_FAIL when it is
// null, when the set has no container (or, for kinds with knowledge parameters, one that makes no
// parameters), or when the new feature cannot join the set; such a feature stays in the document. When
// the new annotation does not answer its kind's interface, that query's code.
class QEXITPSFactory : public IUnknown {
  QEX_INTERFACE(QEXITPSFactory, "4C7A1E93-2B5D-4F86-A0E3-9D1B6C2F8A41");

  virtual HRESULT CreateText(QEXITPSText** oText) = 0;
  virtual HRESULT CreateFlagNote(QEXITPSFlagNote** oFlagNote) = 0;
  virtual HRESULT CreateRoughness(QEXITPSRoughness** oRoughness) = 0;
  virtual HRESULT CreateWeld(QEXITPSWeld** oWeld) = 0;
  // iFlag: the note is edited in place.
  virtual HRESULT CreateNoa(QEXITPSNoa** oNoa, bool iFlag) = 0;
  // A note that shows a 2D detail of the source as a ditto; the half-made note is removed on failure.
  virtual HRESULT CreateNoaWithDitto(IUnknown* iSource, QEXITPSNoa** oNoa, int iMode) = 0;
  virtual HRESULT CreateNonSemanticDatum(QEXITPSNonSemanticDatum** oDatum) = 0;
  virtual HRESULT CreateNonSemanticTarget(QEXITPSNonSemanticTarget** oTarget) = 0;
  virtual HRESULT CreateNonSemanticGDT(QEXITPSNonSemanticGDT** oTolerance) = 0;
  virtual HRESULT CreateNonSemanticDimension(QEXITPSNonSemanticDimension** oDimension) = 0;
  virtual HRESULT CreateBasicDim(QEXITPSBasicDim** oDimension) = 0;
  virtual HRESULT CreateDatum(QEXITPSDatumSimple** oDatum) = 0;
  virtual HRESULT CreateDatumTarget(QEXITPSDatumTarget** oTarget) = 0;
  virtual HRESULT CreateReferenceFrame(QEXITPSReferenceFrame** oFrame) = 0;
  // A form or profile tolerance of that type code (any integer; unknown codes get no optional bloc).
  // Its value is a length parameter "TolNumValue", by default 0.1 mm at the normal model scale.
  virtual HRESULT CreateToleranceWithoutDRF(QEXITPSForm** oTolerance, int iToleranceType) = 0;
  // A tolerance of that type code that refers to a reference frame, as above.
  virtual HRESULT CreateToleranceWithDRF(QEXITPS** oTolerance, int iToleranceType) = 0;
  virtual HRESULT CreateDimension(QEXITPSDimension** oDimension, int iDimensionType) = 0;
  virtual HRESULT CreateRestrictedArea(QEXITPSRestrictedArea** oArea) = 0;
  virtual HRESULT CreateCoordDim(QEXITPSCoordDim** oDimension) = 0;
};
QEX_IID(QEXITPSFactory);
using QEXITPSFactory_var = QEX_var<QEXITPSFactory>;
