#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXIID.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXTPSLists.h"

class QEX3DBagRep;
class QEXGeoFactory;
class QEXIContainer;
class QEXITTRSList;
class QEXITPSGeometryList;
class QEXITPSView;
class QEXITPSViewList;
class QEXIKEBCaptureList;

// What a set is for the TTRS versioning, from its document's data generation and its proxies.
enum class QEXSetVersionKind : int {
  None = 0,
  // Generation 5: a set of a part document, without and with proxies of assembly-level features.
  Part = 1,
  PartWithProxies = 2,
  // Generation 5: a set of a product or process document.
  Product = 3,
  // Generation 6 and later, without and with proxies.
  Current = 4,
  CurrentWithProxies = 5,
};

// The annotation set's full interface: its membership lists, its document, drafting container and
// standard, the section display of its active section view and the managers of its annotations. The
// list operations fail with E_FAIL for a null out-argument, create the list when the caller passes a
// null one, and add after what the caller's list already holds, one reference an item. Every
// operation answers an HRESULT.
class QEXIKEBSet : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBSet, "3E7B9A40-1C52-4D6F-8B23-7A0E5C9D1F62");

  // Makes the list the set's annotations, in its order: S_OK when every item was written; an item
  // that is no feature leaves its position empty and makes the result E_FAIL.
  virtual HRESULT SetTPSs(QEXITPSList* iList) = 0;
  // Splits *ioList (the set's annotations when it is empty) into those that answer iIID, which
  // replace *ioList, and the others, appended to *oOthers when given.
  virtual HRESULT GetTPSsByInterface(QEXITPSList** ioList, const QEXIID& iIID, QEXITPSList** oOthers) = 0;
  // The set's annotations in set order.
  virtual HRESULT GetTPSs(QEXITPSList** ioList) = 0;
  // The annotations, then the constructed geometries.
  virtual HRESULT GetTPSsAndCGs(QEXITPSList** ioList) = 0;
  // Annotations and geometries, captures, views; always S_OK.
  virtual HRESULT GetAllComponents(QEXListValQEXBaseUnknown_var& ioList) = 0;
  virtual HRESULT GetCGs(QEXITPSGeometryList** ioList) = 0;
  // Not used: E_NOTIMPL.
  virtual HRESULT Reserved23() = 0;
  // The TTRS of the annotations, each once.
  virtual HRESULT GetTTRSs(QEXITTRSList** ioList) = 0;
  // Every TTRS a member of the set links to. A new list found empty is S_OK; a caller's list to which
  // nothing was added E_FAIL.
  virtual HRESULT GetDescendantTTRSs(QEXITTRSList** ioList) = 0;
  // The drafting standard of the set's document: its name and its file name, newly allocated; the
  // caller frees them with free.
  virtual HRESULT GetStandardName(wchar_t** oName) = 0;
  virtual HRESULT GetStandardFileName(wchar_t** oName) = 0;
  virtual HRESULT GetViews(QEXITPSViewList** ioList) = 0;
  // The views that are extraction views.
  virtual HRESULT GetExtractionViews(QEXITPSViewList** ioList) = 0;
  // The active view, with a reference for the caller; with none stored, the last view becomes active.
  virtual HRESULT GetActiveView(QEXITPSView** oView) = 0;
  // Stores the active view; with iRefresh, the section display follows the settings.
  virtual HRESULT SetActiveView(QEXITPSView* iView, bool iRefresh) = 0;
  virtual HRESULT GetCaptures(QEXIKEBCaptureList** ioList) = 0;
  // The usable part of the set's document (a part document only), with a reference for the caller;
  // found once and kept.
  virtual HRESULT GetPart(IUnknown** oPart) = 0;
  // Always 0.
  virtual HRESULT GetReserved34(int* oValue) = 0;
  // Whether an annotation or geometry of the set stands for an assembly-level feature.
  virtual HRESULT HasMCXProxy(bool* oFlag) = 0;
  virtual HRESULT IsAssemblySet(bool* oFlag) = 0;
  // The kind of the set's document (1 for a part document), from the document services.
  virtual HRESULT RunComponentService46(int* oKind) = 0;
  // A flag kept for callers; the set itself never reads it. True at first.
  virtual HRESULT SetUpdateFlag(const bool& iFlag) = 0;
  virtual HRESULT GetUpdateFlag(bool* oFlag) = 0;
  // The manager of the set's related geometric elements, made once and kept.
  virtual HRESULT GetDynamicManagerForRGEs(void** oManager) = 0;
  // The set's own geometry container, with a reference for the caller.
  virtual HRESULT GetGeometricContainer(QEXGeoFactory** oContainer) = 0;
  // The drafting container of the set's document ("QEXDrwCont"), made when missing and kept linked
  // from the set; with a reference for the caller.
  virtual HRESULT GetDrwContainer(QEXIContainer** oContainer) = 0;
  // Imports the standard into the set's drafting container, resetting its mapping.
  virtual HRESULT ApplyDrwComponentService(const wchar_t* iStandard) = 0;
  // The section display follows the infrastructure settings and the active view; always S_OK.
  virtual HRESULT RefreshFromInfraSettings() = 0;
  virtual HRESULT ReleaseSectionOperator() = 0;
  // Shows the section of the given view in 3D in place of the previous one.
  virtual HRESULT UpdateSectionOperator(QEXBaseUnknown* iObject) = 0;
  // The PLM representation reference of the set's part, found once and kept.
  virtual HRESULT GetRepresentationReference(void** oReference) = 0;
  // The product object of the set, found once and kept.
  virtual HRESULT GetPrdObject(void** oProduct) = 0;
  // The manager that receives every new annotation for assembly update; kept until released.
  virtual HRESULT GetMCXCreationManager(void** oManager) = 0;
  virtual HRESULT ReleaseMCXCreationManager() = 0;
  // Adds the section display to *ioBag (made when null); S_OK with nothing added when there is none.
  virtual HRESULT GetSectionRep(QEXBaseUnknown* iObject, QEX3DBagRep** ioBag) = 0;
  // The number of the set's aggregated members.
  virtual HRESULT GetMemberCount(int* oCount) = 0;
  // The datums among the annotations, semantic or not.
  virtual HRESULT GetDatums(QEXITPSList** ioList) = 0;
  // Appends the leaders of the drafting elements of the annotations that have some.
  virtual HRESULT GetTPSsWithLeader(QEXListValQEXBaseUnknown_var* ioLeaders) = 0;
  virtual HRESULT GetTPSsWithAssociatedRefFrame(QEXITPSList** ioList) = 0;
  // False only when the set's "StandardVersion" holds 2.
  virtual HRESULT GetStandardVersion(bool* oFlag) = 0;
  // Whether assembly-level features stand on the TTRS of the set's members.
  virtual HRESULT HasMCXFeatures(bool* oFlag) = 0;
  // The same rewrite of the annotations as SetTPSs, for a new order.
  virtual HRESULT SetOrderedTPSs(QEXITPSList* iList) = 0;
  // Every component of the set, annotations or not.
  virtual HRESULT GetComponents(QEXITPSList** ioList) = 0;
  // Strings of the standard, in triples, appended to the list.
  virtual HRESULT GetStringTriples(QEXListValQEXUnicodeString* ioList) = 0;
  // The set's kind for the TTRS versioning (QEXSetVersionKind); S_OK, E_FAIL for a null output.
  virtual HRESULT GetTTRSVersionningServices(int* oKind) = 0;
  // Not used: E_NOTIMPL.
  virtual HRESULT Reserved62() = 0;
  // The icon of an unequally disposed tolerance zone under the set's standard.
  virtual HRESULT GetUnequallyDisposedZoneIcon(QEXUnicodeString* oIcon) = 0;
  // Whether the PLM object of the set's part requires specialisation.
  virtual HRESULT GetPLMLinkable(bool* oFlag) = 0;
  virtual HRESULT RepairDeleteInvalidTPSs() = 0;
  // The names of the drafting standards available, sorted, each once, as a string list.
  virtual HRESULT ListStandards(void** oList) = 0;
  virtual HRESULT SetDisplayRatio(const double* iRatio, const QEXUnicodeString& iDefinition) = 0;
  virtual HRESULT GetDisplayRatio(double* oRatio, QEXUnicodeString* oDefinition) = 0;
  // The modeler's tolerances 6 and 7 for the set.
  virtual HRESULT GetModelTolerances(double* oTolerance1, double* oTolerance2) = 0;
};
QEX_IID(QEXIKEBSet);
using QEXIKEBSet_var = QEX_var<QEXIKEBSet>;
