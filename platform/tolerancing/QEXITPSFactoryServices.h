#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXIDftView;
class QEXITPS;
class QEXITPSView;

// The services of an annotation set around the creation of features: default names, view numbers and
// datum labels, the release stamp, the current captures, the display ratio, delegation, and the typed
// blocs that older features lack. Callers reach the operations by position. Every operation answers an
// HRESULT; the services keep nothing between calls.
class QEXITPSFactoryServices : public IUnknown {
  QEX_INTERFACE(QEXITPSFactoryServices, "2D91B6E4-7A03-4C58-9E12-6F0B3A8D4C21");

  // 1: names the object, through its alias, after its own type's identifier in 32 hexadecimal digits
  // (with a code of their kind for views, and the name of the geometry kind for constructed geometries),
  // a point and the next number of its kind in the set. The geometry kind matters for constructed
  // geometries only (others pass 100). E_FAIL for a null object or one without alias.
  virtual HRESULT SetDefaultName(IUnknown* iObject, int iGeomType) = 0;
  // 2: the label after the highest of the set's datums ("A" ... "Z", "AA" ...; never I, O, Q or X).
  // Only labels of one letter from A to Z, repeated, count. E_INVALIDARG for a null output.
  virtual HRESULT GetNextDatumLabel(QEXUnicodeString* oLabel) = 0;
  // 3: the object's alias after its first point; the whole alias without a point. E_FAIL for a null
  // argument.
  virtual HRESULT GetNameWithoutSuffix(IUnknown* iObject, QEXUnicodeString* oName) = 0;
  // 4: the drafting view of no type on which the set's drafting annotations live, made once, with a
  // reference for the caller. E_FAIL for a null output or without drafting container.
  virtual HRESULT GetDraftingView(QEXIDftView** oView) = 0;
  // 5: the projected zone of a tolerance: under the newer standards the extension of its feature,
  // otherwise the two lengths of the zone (20 mm and 0), each added when missing.
  virtual HRESULT AddProjectedToleranceBloc(IUnknown* iTolerance) = 0;
  // 6: the shift of a shifted profile (0.1 mm, and an empty named value); E_FAIL when it has one.
  virtual HRESULT AddShiftedProfileBloc(IUnknown* iTolerance) = 0;
  // 7: writes once the basic dimensions that locate a tolerance, a datum or a restricted area. iDims: a
  // list of annotations, a single basic dimension, or null to find them in the set by their TTRS.
  // S_FALSE when the annotation is of another kind or nothing is left to write; E_FAIL once written.
  virtual HRESULT SetAssociatedBasicDims(QEXITPS* iAnnotation, IUnknown* iDims) = 0;
  // 8: makes an annotation a default annotation (its search and radius of 0), and, when asked, lets
  // it stand on the elements of the TTRS it stood on. E_FAIL for a kind that cannot be one.
  virtual HRESULT AddDefaultAnnotationBlocs(IUnknown* iFeature, QEXBaseUnknown_var iAnnotation,
                                            bool iReassociate) = 0;
  // 9: puts a new object into the matching captured list of every current capture of its set: kinds
  // 0 annotation, 1 view, 2 constructed geometry, 3 capture, 4 2D layout view; another kind does
  // nothing. E_FAIL for a null object or when a current capture did not take it.
  virtual HRESULT AddToCurrentCaptures(IUnknown* iObject, int iKind) = 0;
  // 10 to 13: blocs told missing by their name; S_OK only when this call added one.
  virtual HRESULT AddGenerativeDimBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddThreadPitchBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddDatumTypeBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddTolGeneralStringBloc(IUnknown* iFeature) = 0;
  // 14: the feature of an annotation's links to knowledge parameters; E_FAIL for one of no set.
  virtual HRESULT AddAttLinksBloc(QEXITPS* iAnnotation) = 0;
  // 15, 16: a display ratio of 1 (and "1:1" for a set); E_FAIL when the feature has one.
  virtual HRESULT AddViewDisplayRatioBloc(IUnknown* iFeature) = 0;
  virtual HRESULT AddSetDisplayRatioBloc(IUnknown* iFeature) = 0;
  // 17: the annotation's set answers the annotation's interfaces, or stops. E_FAIL when it did
  // already, or did not.
  virtual HRESULT SetDelegation(QEXITPS* iAnnotation, bool iAdd) = 0;
  // 18, 19: the display ratio of a set and its text form ("1:1" and 1.0 when none is stored). E_FAIL for
  // a null argument.
  virtual HRESULT SetDisplayRatio(IUnknown* iSet, const double* iRatio,
                                  const QEXUnicodeString& iDefinition) = 0;
  virtual HRESULT GetDisplayRatio(IUnknown* iFeature, double* oRatio, QEXUnicodeString* oDefinition) = 0;
  // 20: the first free view identifier ("A", "B" ...) among the views of the view's set.
  // E_INVALIDARG for a null argument; E_UNEXPECTED for a view name without identifier.
  virtual HRESULT GetNextViewIdent(QEXITPSView* iView, QEXUnicodeString* oIdent) = 0;
  // 21: the number that SetDefaultName would give the next annotation of that type identifier.
  // E_INVALIDARG for a null argument.
  virtual HRESULT GetNextNumberOfType(const QEXIID* iType, int* oNumber) = 0;
  // 22: writes the running system's TTRS data level on a new feature; a feature stamped already fails.
  virtual HRESULT StampRelease(IUnknown* iFeature) = 0;
  // 23 to 30: blocs told missing by an attribute; S_OK whether or not one was added.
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
