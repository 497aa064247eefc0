#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXFrmEditor;
class QEXIContainer;
class QEXIKEBSet;
class QEXIProduct;
class QEXIPrtPart;
class QEXISpecObject;
class QEXITPSList;
class QEXITPSSet;
class QEXITTRSFactory;
class QEXPathElement;

// The way from a document, a product, a part, a representation or the current selection to the
// annotation containers and sets: found or made on demand (mode 0 finds and makes what is missing,
// 1 only finds, 2 makes without looking first where that is allowed). Documents are passed as their
// base objects. Every operation answers an HRESULT unless it says otherwise.
class QEXIKEBServicesContainers : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBServicesContainers, "71C2E84B-0D39-4F56-A8E1-3B6F9C2D5E01");

  // The part the editor (the current one when null) works in, with a reference for the caller.
  virtual HRESULT GetCurrentPart(IUnknown** oPart, QEXFrmEditor* iEditor) = 0;
  virtual HRESULT FindPartInPath(QEXPathElement* iPath, QEXBaseUnknown* iObject, bool* oFound,
                                 QEXPathElement** ioPartPath) = 0;
  virtual HRESULT GetOrCreateSetWithStandard(QEXBaseUnknown* iObject, int iMode, const wchar_t* iStandard,
                                             QEXIKEBSet** oSet, bool* oCreated) = 0;
  virtual HRESULT GetOrCreateSetUnder(QEXBaseUnknown* iObject, int iMode, QEXBaseUnknown* iFather,
                                      QEXIKEBSet** oSet, bool* oCreated) = 0;
  virtual HRESULT GetOrCreateSet(QEXBaseUnknown* iObject, int iMode, QEXIKEBSet** oSet, bool* oCreated) = 0;
  virtual HRESULT GetOrCreateDocumentSet(QEXBaseUnknown* iDocument, int iMode, QEXIKEBSet** oSet,
                                         bool* oCreated) = 0;
  virtual HRESULT GetOrCreateResultSet(QEXBaseUnknown* iObject, int iMode, QEXISpecObject** oSet,
                                       const wchar_t* iLightSetText, bool* oCreated) = 0;
  virtual HRESULT GetTTRSFactory(QEXIKEBSet* iSet, QEXITTRSFactory** oFactory) = 0;
  virtual HRESULT GetOrCreateTTRSContainer(QEXBaseUnknown* iDocument, QEXIContainer** oContainer,
                                           bool* oCreated) = 0;
  virtual HRESULT GetProductOfObject(QEXBaseUnknown* iObject, QEXIProduct** oProduct) = 0;
  virtual HRESULT GetProductOfDocument(QEXBaseUnknown* iDocument, QEXIProduct** oProduct) = 0;
  virtual HRESULT GetProductOfPart(QEXBaseUnknown* iPart, QEXIProduct** oProduct) = 0;
  virtual HRESULT GetPartOfObject(QEXBaseUnknown* iObject, QEXIPrtPart** oPart) = 0;
  virtual HRESULT GetPartOfDocument(QEXBaseUnknown* iDocument, QEXIPrtPart** oPart) = 0;
  virtual HRESULT GetProduct(QEXBaseUnknown* iObject, QEXIProduct** oProduct) = 0;
  virtual HRESULT GetRootOfPartDocument(QEXBaseUnknown* iObject, IUnknown** oRoot) = 0;
  // The part document that a product (or instance) represents: the last of its representations that
  // is a part document, else the last representation of its reference product, whatever its kind. The
  // document is given with a reference for the caller, so it stays valid however the product changes;
  // E_FAIL for an object that is no product or represents no document.
  virtual HRESULT GetPartDocument(QEXBaseUnknown* iObject, QEXBaseUnknown** oDocument) = 0;
  virtual bool IsInCurrentPart(QEXBaseUnknown* iObject) = 0;
  virtual HRESULT GetCurrentSet(QEXFrmEditor* iEditor, QEXIKEBSet** oSet) = 0;
  virtual bool HasPartInActivePath(QEXFrmEditor* iEditor) = 0;
  // Imports the standard into the drafting container, as the source set's document uses it.
  virtual HRESULT ImportDraftingStandard(const wchar_t* iStandard, QEXIKEBSet* iSourceSet,
                                         QEXBaseUnknown* iDraftingContainer, bool iResetMapping,
                                         bool iFallBackToISO, bool iSmartInitialise) = 0;
  virtual HRESULT GetPartSet(QEXBaseUnknown* iRepresentation, QEXIKEBSet** oSet) = 0;
  virtual HRESULT GetPartContainerOfRepresentation(QEXBaseUnknown* iRepresentation,
                                                   QEXIContainer** oContainer) = 0;
  virtual HRESULT GetContainerOfFeature(QEXBaseUnknown* iFeature, QEXIContainer** oContainer) = 0;
  virtual HRESULT ApplyComponentService66(bool iState) = 0;
  // Ties the set to the part's product ("TPSSets").
  virtual HRESULT AddSetToPart(QEXIKEBSet* iSet, const QEXBaseUnknown_var& iPart) = 0;
  virtual HRESULT AreListsEqual(const QEXListValQEXBaseUnknown_var& iFirst,
                                const QEXListValQEXBaseUnknown_var& iSecond, bool* oEqual) = 0;
  virtual void FindSetOfObject(QEXBaseUnknown* iObject, QEXIKEBSet** oSet) = 0;
  virtual HRESULT AddSetSchemaBloc(QEXBaseUnknown* iFeature) = 0;
  virtual HRESULT GetDefaultStandardName(QEXUnicodeString* oName) = 0;
  virtual HRESULT HasPartContainer(QEXBaseUnknown* iObject, bool* oHas) = 0;
  // Removes the feature, from its father when it has one.
  virtual HRESULT DeleteFeature(QEXBaseUnknown* iFeature) = 0;
};
QEX_IID(QEXIKEBServicesContainers);

// The older interface of the same services.
class QEXITPSServicesContainers : public IUnknown {
  QEX_INTERFACE(QEXITPSServicesContainers, "71C2E84B-0D39-4F56-A8E1-3B6F9C2D5E02");

  virtual HRESULT FindPartInPath(QEXPathElement* iPath, QEXBaseUnknown* iObject, bool* oFound,
                                 QEXPathElement** ioPartPath) = 0;
  virtual HRESULT GetOrCreateSet(QEXBaseUnknown* iObject, int iMode, QEXITPSSet** oSet, bool* oCreated) = 0;
  virtual HRESULT GetPartSet(QEXBaseUnknown* iRepresentation, QEXITPSSet** oSet) = 0;
  virtual HRESULT GetSetsOfRepresentation(QEXBaseUnknown* iObject, QEXITPSList** ioSets, bool iCreate) = 0;
};
QEX_IID(QEXITPSServicesContainers);
