#pragma once

#include <string>
#include <vector>

#include "runtime/QEXExtension.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXTPSLists.h"

class QEXIContainer;
class QEXICkeParmFactory;

// The services of an annotation set around the creation of features. They keep nothing between calls:
// the set is the feature they extend, and every other object comes as an argument.
class QEXETPSFactoryServices final : public QEXExtension<QEXITPSFactoryServices> {
 public:
  // Names, numbers and labels.
  HRESULT SetDefaultName(IUnknown* iObject, int iGeomType) override;
  HRESULT GetNextDatumLabel(QEXUnicodeString* oLabel) override;
  HRESULT GetNameWithoutSuffix(IUnknown* iObject, QEXUnicodeString* oName) override;
  HRESULT GetNextViewIdent(QEXITPSView* iView, QEXUnicodeString* oIdent) override;
  HRESULT GetNextNumberOfType(const QEXIID* iType, int* oNumber) override;

  // Registration of new features: stamp, captures, display ratio, delegation, drafting view.
  HRESULT StampRelease(IUnknown* iFeature) override;
  HRESULT AddToCurrentCaptures(IUnknown* iObject, int iKind) override;
  HRESULT SetDisplayRatio(IUnknown* iSet, const double* iRatio, const QEXUnicodeString& iDefinition) override;
  HRESULT GetDisplayRatio(IUnknown* iFeature, double* oRatio, QEXUnicodeString* oDefinition) override;
  HRESULT SetDelegation(QEXITPS* iAnnotation, bool iAdd) override;
  HRESULT GetDraftingView(QEXIDftView** oView) override;

  // Blocs that older features lack.
  HRESULT AddProjectedToleranceBloc(IUnknown* iTolerance) override;
  HRESULT AddShiftedProfileBloc(IUnknown* iTolerance) override;
  HRESULT AddDefaultAnnotationBlocs(IUnknown* iFeature, QEXBaseUnknown_var iAnnotation,
                                    bool iReassociate) override;
  HRESULT AddGenerativeDimBloc(IUnknown* iFeature) override;
  HRESULT AddThreadPitchBloc(IUnknown* iFeature) override;
  HRESULT AddDatumTypeBloc(IUnknown* iFeature) override;
  HRESULT AddTolGeneralStringBloc(IUnknown* iFeature) override;
  HRESULT AddAttLinksBloc(QEXITPS* iAnnotation) override;
  HRESULT AddViewDisplayRatioBloc(IUnknown* iFeature) override;
  HRESULT AddSetDisplayRatioBloc(IUnknown* iFeature) override;
  HRESULT AddSegment3Bloc(IUnknown* iTolerance) override;
  HRESULT AddStatusBloc(QEXBaseUnknown_var& ioFeature) override;
  HRESULT AddTargetSizeDisplayBloc(IUnknown* iFeature) override;
  HRESULT AddChamferDirectionBloc(IUnknown* iFeature) override;
  HRESULT AddFreeStateBloc(IUnknown* iFeature) override;
  HRESULT AddOrientationPlaneBloc(IUnknown* iFeature) override;
  HRESULT AddIntersectionPlaneBloc(IUnknown* iFeature) override;
  HRESULT AddCollectionPlaneBloc(IUnknown* iFeature) override;

  // Basic dimensions that locate an annotation.
  HRESULT SetAssociatedBasicDims(QEXITPS* iAnnotation, IUnknown* iDims) override;

 private:
  // The display ratio of a set or a view that stores none, and its text.
  static constexpr double kDefaultRatio = 1.0;
  static constexpr const wchar_t* kDefaultRatioText = L"1:1";

  // The objects of the same kind as one being named, in set order, and the base of its name. With a
  // type, the members are those that may be of the kind, and only those that answer the type are.
  struct Kin {
    std::vector<QEXBaseUnknown_var> Members;
    const QEXIID* Type = nullptr;
    std::wstring Base;
  };
  Kin KinOf(QEXBaseUnknown& iObject, int iGeomType) const;
  // The items of the set's "SetBloc" that may answer the type, other than the object itself.
  std::vector<QEXBaseUnknown_var> MembersOfType(const QEXIID& iType, QEXBaseUnknown* iExcluded) const;

  // The knowledge-parameter factory of the set's container; null when it offers none.
  QEX_var<QEXICkeParmFactory> ParameterFactory() const;

  // The basic dimensions of the set that locate the annotation: S_OK with them, S_FALSE with none.
  HRESULT FindBasicDims(QEXITPS& iAnnotation, QEXITPSList_var& oDims);
  // Writes the annotation's basic dimensions once, leaving out those it has already.
  HRESULT WriteBasicDims(QEXITPS& iAnnotation, QEXITPSList& ioDims);

  // A new default annotation stands on the elements of the TTRS it stood on; its drafting links follow.
  void Reassociate(QEXBaseUnknown* iFeature, QEXBaseUnknown* iOther);
};
