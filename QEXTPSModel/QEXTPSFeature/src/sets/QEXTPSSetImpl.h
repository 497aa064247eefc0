#pragma once

#include <functional>

#include "drafting/QEXIDftStdModifObserver.h"
#include "drafting/QEXIDrwStandard.h"
#include "geometry/QEXGeoFactory.h"
#include "support/QEXBlocs.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXIKEBStandardSwitched.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSPrivateSet.h"
#include "tolerancing/QEXITPSSet.h"

// The annotation set: its ordered annotations, views and captures, its document and drafting
// container, the section display of its active view and the managers of its annotations. The only
// extension of the model with state of its own: what it finds once it keeps, with the set's own
// geometry container, for the set's life. Everything persistent lives in the set feature.
class QEXITPSGlobalCopyServices;

class QEXTPSSetImpl final
    : public QEXFeatureExtension<QEXITPSSet, QEXIKEBSet, QEXITPSPrivateSet, QEXIKEBStandardSwitched,
                                 QEXIDftStdModifObserver, QEXITPSComponent> {
 public:
  QEXTPSSetImpl();
  ~QEXTPSSetImpl() override;

  // Membership, shared by the two set interfaces where they agree.
  HRESULT IsSet() override;
  HRESULT SetTPSs(QEXITPSList* iList) override;
  HRESULT SetOrderedTPSs(QEXITPSList* iList) override;
  HRESULT GetTPSs(QEXITPSList** ioList) override;
  HRESULT GetTPSsByInterface(QEXITPSList** ioList, const QEXIID& iIID, QEXITPSList** oOthers) override;
  HRESULT GetTPSsAndCGs(QEXITPSList** ioList) override;
  HRESULT GetComponents(QEXITPSList** ioList) override;
  HRESULT GetAllComponents(QEXListValQEXBaseUnknown_var& ioList) override;
  HRESULT GetCGs(QEXITPSGeometryList** ioList) override;
  HRESULT GetMemberCount(int* oCount) override;
  HRESULT GetDatums(QEXITPSList** ioList) override;
  HRESULT GetTPSsWithAssociatedRefFrame(QEXITPSList** ioList) override;
  HRESULT GetTPSsWithLeader(QEXListValQEXBaseUnknown_var* ioLeaders) override;
  HRESULT GetTTRSs(QEXITTRSList** ioList) override;
  HRESULT GetDescendantTTRSs(QEXITTRSList** ioList) override;
  HRESULT GetViews(QEXITPSViewList** ioList) override;
  HRESULT GetExtractionViews(QEXITPSViewList** ioList) override;
  HRESULT GetActiveView(QEXITPSView** oView) override;
  HRESULT SetActiveView(QEXITPSView* iView) override;
  HRESULT SetActiveView(QEXITPSView* iView, bool iRefresh) override;
  HRESULT GetCaptures(QEXITPSCaptureList** ioList) override;
  HRESULT GetCaptures(QEXIKEBCaptureList** ioList) override;
  HRESULT GetSpecificationType(int* oType) override;
  HRESULT SetSpecificationType(int iType) override;
  HRESULT IsAssemblySet(bool* oFlag) override;
  HRESULT GetStandardVersion(bool* oFlag) override;
  HRESULT GetReserved34(int* oValue) override;
  HRESULT SetUpdateFlag(const bool& iFlag) override;
  HRESULT GetUpdateFlag(bool* oFlag) override;
  HRESULT Reserved23() override;
  HRESULT Reserved62() override;

  // Document, drafting, section display and managers.
  HRESULT GetPart(IUnknown** oPart) override;
  HRESULT RunComponentService46(int* oKind) override;
  HRESULT GetTTRSVersionningServices(int* oKind) override;
  HRESULT GetPLMLinkable(bool* oFlag) override;
  HRESULT GetRepresentationReference(void** oReference) override;
  HRESULT GetPrdObject(void** oProduct) override;
  HRESULT GetDrwContainer(QEXIContainer** oContainer) override;
  HRESULT ApplyDrwComponentService(const wchar_t* iStandard) override;
  HRESULT GetStandardName(wchar_t** oName) override;
  HRESULT GetStandardFileName(wchar_t** oName) override;
  HRESULT ListStandards(void** oList) override;
  HRESULT GetUnequallyDisposedZoneIcon(QEXUnicodeString* oIcon) override;
  HRESULT GetStringTriples(QEXListValQEXUnicodeString* ioList) override;
  HRESULT UpdateSectionOperator(QEXBaseUnknown* iObject) override;
  HRESULT ReleaseSectionOperator() override;
  HRESULT GetSectionRep(QEXBaseUnknown* iObject, QEX3DBagRep** ioBag) override;
  HRESULT RefreshFromInfraSettings() override;
  HRESULT GetDynamicManagerForRGEs(void** oManager) override;
  HRESULT GetMCXCreationManager(void** oManager) override;
  HRESULT ReleaseMCXCreationManager() override;
  HRESULT GetGeometricContainer(QEXGeoFactory** oContainer) override;
  HRESULT HasMCXProxy(bool* oFlag) override;
  HRESULT HasMCXFeatures(bool* oFlag) override;
  HRESULT CopyTPSsToPart(QEXBaseUnknown* iTargetPart, QEXBaseUnknown* iSources, QEXBaseUnknown* iAssociations,
                         int iOptions, QEXBaseUnknown* iTargetSet, bool iArrangeViews,
                         bool iKeepLinks) override;
  HRESULT CopyTPSsToPart2(QEXBaseUnknown* iTargetPart, QEXBaseUnknown* iSources, int iOptions,
                          QEXBaseUnknown* iTargetSet, bool iArrangeViews, bool iKeepLinks) override;
  HRESULT CopyTPSsToPartByFaceTag(QEXBaseUnknown* iTargetPart, QEXBaseUnknown* iSources,
                                  QEXBaseUnknown* iTargetSet, int iOptions, QEXBaseUnknown* iContext,
                                  bool iArrangeViews, bool iKeepLinks) override;
  HRESULT RepairDeleteInvalidFeatures(int iMode) override;
  HRESULT RepairDeleteInvalidTPSs() override;
  HRESULT SetDisplayRatio(const double* iRatio, const QEXUnicodeString& iDefinition) override;
  HRESULT GetDisplayRatio(double* oRatio, QEXUnicodeString* oDefinition) override;
  HRESULT GetModelTolerances(double* oTolerance1, double* oTolerance2) override;

  // Standard switching and the private set interface.
  HRESULT SetSwitchType(int iType) override;
  HRESULT GetSwitchType(int* oType) override;
  HRESULT ApplyStandardSwitch() override;
  HRESULT IsSwitchSupported(int* oSupported) override;
  HRESULT GetSwitchStatus(int& ioStatus) override;
  HRESULT LoadDrwAnnotations() override;

  // The drafting standard of the set's document changes.
  void BeforeStandardModification() override;
  void AfterStandardModification() override;
  void Notification3() override;
  void Notification4() override;

  void ReleaseCaches() override;

 private:
  QEXBlocs Blocs() const { return QEXBlocs(&Target()); }
  // The set's components of "SetBloc" that resolve, in set order.
  std::vector<QEXISpecObject_var> Members() const;
  // Visits the same, in order; a visit may not edit the members (see the definition).
  template <class Visit>
  void ForEachMember(Visit&& iVisit) const;
  // Rewrites "SetBloc" with the list's items; S_OK when every one was a feature.
  HRESULT WriteMembers(QEXITPSList* iList);
  // Runs a copy of the set's annotations into the target part through the global copy services, the
  // target's sets rearranging their views around it when asked.
  HRESULT CopyToPart(QEXBaseUnknown* iTargetPart, bool iArrangeViews,
                     const std::function<HRESULT(QEXITPSGlobalCopyServices&, QEXIKEBSet*)>& iCopy);
  // The section display takes the placement of the instance the editor works in.
  void PlaceInActiveInstance(QEX3DRep& ioRepresentation);
  // Whether the current editor works in the set's part, where its section display applies.
  bool ShowsSectionsHere();
  // The PLM object of the set's part.
  HRESULT FindPLMObject(QEXBaseUnknown** oPLMObject);
  // The current standard of the set's drafting container.
  HRESULT ReadStandard(QEXIDrwStandard** oStandard);
  // Appends to *ioList (made when null) the annotations that answer one of the interfaces.
  HRESULT AppendAnnotationsAnswering(QEXITPSList** ioList, std::initializer_list<QEXIID> iInterfaces);

  QEX_var<IUnknown> _Part;
  bool _UpdateFlag = true;
  QEXBaseUnknown_var _DynamicManager;
  QEX_var<QEXGeoFactory> _GeometricContainer;
  QEXUnicodeString _OldStandardName;
  QEXUnicodeString _NewStandardName;
  int _SwitchType = 0;
  QEXBaseUnknown_var _SectionBag;
  QEXBaseUnknown_var _SectionRep;
  QEXBaseUnknown_var _MCXCreationManager;
  HRESULT _MCXCreationResult = E_FAIL;  // of the last attempt to make the manager
  bool _Refreshing = false;             // a refresh from the settings is running
  QEXBaseUnknown_var _RepresentationReference;
  QEXBaseUnknown_var _PrdObject;
};
