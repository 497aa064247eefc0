#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXIDftView;
class QEXITPS;

// The services of an annotation set around the creation of features: default names, view numbers and
// datum labels, the release stamp, the current captures, the display ratio, delegation, and the typed
// blocs that older features lack. Every operation answers an HRESULT.
class QEXITPSFactoryServices : public IUnknown {
  QEX_INTERFACE(QEXITPSFactoryServices, "2D91B6E4-7A03-4C58-9E12-6F0B3A8D4C21");

  // The object's default name; the geometry kind matters for constructed geometries (others pass 100).
  virtual HRESULT SetDefaultName(IUnknown* iObject, int iGeomType) = 0;
  virtual HRESULT GetNextDatumLabel(QEXUnicodeString* oLabel) = 0;
  virtual HRESULT GetNameWithoutSuffix(IUnknown* iObject, QEXUnicodeString* oName) = 0;
  // The drafting view on which the set's drafting annotations live, made when missing.
  virtual HRESULT GetDraftingView(QEXIDftView** oView) = 0;
  virtual HRESULT AddProjectedToleranceBloc(IUnknown* iTolerance) = 0;
  virtual HRESULT AddShiftedProfileBloc(IUnknown* iTolerance) = 0;
  // iDims: a list of annotations, a single basic dimension, or null.
  virtual HRESULT SetAssociatedBasicDims(QEXITPS* iAnnotation, IUnknown* iDims) = 0;
  virtual HRESULT AddDefaultAnnotationBlocs(IUnknown* iFeature, QEXBaseUnknown_var iAnnotation,
                                            bool iReassociate) = 0;
  // Puts a new object into the matching captured list of every current capture of its set.
  virtual HRESULT AddToCurrentCaptures(IUnknown* iObject, int iKind) = 0;
  virtual HRESULT AddGenerativeDimBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddThreadPitchBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddDatumTypeBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddTolGeneralStringBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddAttLinksBloc(QEXITPS* iAnnotation) = 0;
  virtual HRESULT AddViewDisplayRatioBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddSetDisplayRatioBloc(IUnknown* iFeature) = 0;
  // The set's implementation delegates to the annotation's, or stops.
  virtual HRESULT SetDelegation(QEXITPS* iAnnotation, bool iAdd) = 0;
  // The display ratio of a set and its text form ("1:1" and 1.0 when none is stored).
  virtual HRESULT SetDisplayRatio(IUnknown* iSet, const double* iRatio,
                                  const QEXUnicodeString& iDefinition) = 0;
  virtual HRESULT GetDisplayRatio(IUnknown* iFeature, double* oRatio, QEXUnicodeString* oDefinition) = 0;
  virtual HRESULT GetNextViewIdent(QEXUnicodeString* oIdent) = 0;
  virtual HRESULT GetNextNumberOfType(const QEXIID* iType, int* oNumber) = 0;
  // Writes the running system's TTRS data level on a new feature; a feature stamped already fails.
  virtual HRESULT StampRelease(IUnknown* iFeature) = 0;
  virtual HRESULT AddSegment3Bloc(IUnknown* iTolerance) = 0;
  virtual HRESULT AddStatusBloc(QEXBaseUnknown_var& ioFeature) = 0;
  virtual HRESULT AddTargetSizeDisplayBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddChamferDirectionBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddFreeStateBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddOrientationPlaneBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddIntersectionPlaneBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddCollectionPlaneBloc(IUnknown* iFeature) = 0;
};
QEX_IID(QEXITPSFactoryServices);
using QEXITPSFactoryServices_var = QEX_var<QEXITPSFactoryServices>;
