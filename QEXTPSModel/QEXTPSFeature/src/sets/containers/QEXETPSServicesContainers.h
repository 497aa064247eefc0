#pragma once

#include "features/QEXISpecObject.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBServicesContainers.h"

// The way from documents, products, parts, representations and the current selection to the
// annotation containers and sets, found or made on demand. A component made by its class name; it
// keeps nothing between calls.
class QEXETPSServicesContainers final
    : public QEXExtension<QEXIKEBServicesContainers, QEXITPSServicesContainers> {
 public:
  // QEXIKEBServicesContainers
  HRESULT GetCurrentPart(IUnknown** oPart, QEXFrmEditor* iEditor) override;
  HRESULT FindPartInPath(QEXPathElement* iPath, QEXBaseUnknown* iObject, bool* oFound,
                         QEXPathElement** ioPartPath) override;
  HRESULT GetOrCreateSetWithStandard(QEXBaseUnknown* iObject, int iMode, const wchar_t* iStandard,
                                     QEXIKEBSet** oSet, bool* oCreated) override;
  HRESULT GetOrCreateSetUnder(QEXBaseUnknown* iObject, int iMode, QEXBaseUnknown* iFather, QEXIKEBSet** oSet,
                              bool* oCreated) override;
  HRESULT GetOrCreateSet(QEXBaseUnknown* iObject, int iMode, QEXIKEBSet** oSet, bool* oCreated) override;
  HRESULT GetOrCreateDocumentSet(QEXBaseUnknown* iDocument, int iMode, QEXIKEBSet** oSet,
                                 bool* oCreated) override;
  HRESULT GetOrCreateResultSet(QEXBaseUnknown* iObject, int iMode, QEXISpecObject** oSet,
                               const wchar_t* iLightSetText, bool* oCreated) override;
  HRESULT GetTTRSFactory(QEXIKEBSet* iSet, QEXITTRSFactory** oFactory) override;
  HRESULT GetOrCreateTTRSContainer(QEXBaseUnknown* iDocument, QEXIContainer** oContainer,
                                   bool* oCreated) override;
  HRESULT GetProductOfObject(QEXBaseUnknown* iObject, QEXIProduct** oProduct) override;
  HRESULT GetProductOfDocument(QEXBaseUnknown* iDocument, QEXIProduct** oProduct) override;
  HRESULT GetProductOfPart(QEXBaseUnknown* iPart, QEXIProduct** oProduct) override;
  HRESULT GetPartOfObject(QEXBaseUnknown* iObject, QEXIPrtPart** oPart) override;
  HRESULT GetPartOfDocument(QEXBaseUnknown* iDocument, QEXIPrtPart** oPart) override;
  HRESULT GetProduct(QEXBaseUnknown* iObject, QEXIProduct** oProduct) override;
  HRESULT GetRootOfPartDocument(QEXBaseUnknown* iObject, IUnknown** oRoot) override;
  HRESULT GetPartDocument(QEXBaseUnknown* iObject, QEXBaseUnknown** oDocument) override;
  bool IsInCurrentPart(QEXBaseUnknown* iObject) override;
  HRESULT GetCurrentSet(QEXFrmEditor* iEditor, QEXIKEBSet** oSet) override;
  bool HasPartInActivePath(QEXFrmEditor* iEditor) override;
  HRESULT ImportDraftingStandard(const wchar_t* iStandard, QEXIKEBSet* iSourceSet,
                                 QEXBaseUnknown* iDraftingContainer, bool iResetMapping, bool iFallBackToISO,
                                 bool iSmartInitialise) override;
  HRESULT GetPartSet(QEXBaseUnknown* iRepresentation, QEXIKEBSet** oSet) override;
  HRESULT GetPartContainerOfRepresentation(QEXBaseUnknown* iRepresentation,
                                           QEXIContainer** oContainer) override;
  HRESULT GetContainerOfFeature(QEXBaseUnknown* iFeature, QEXIContainer** oContainer) override;
  HRESULT ApplyComponentService66(bool iState) override;
  HRESULT AddSetToPart(QEXIKEBSet* iSet, const QEXBaseUnknown_var& iPart) override;
  HRESULT AreListsEqual(const QEXListValQEXBaseUnknown_var& iFirst,
                        const QEXListValQEXBaseUnknown_var& iSecond, bool* oEqual) override;
  void FindSetOfObject(QEXBaseUnknown* iObject, QEXIKEBSet** oSet) override;
  HRESULT AddSetSchemaBloc(QEXBaseUnknown* iFeature) override;
  HRESULT GetDefaultStandardName(QEXUnicodeString* oName) override;
  HRESULT HasPartContainer(QEXBaseUnknown* iObject, bool* oHas) override;
  HRESULT DeleteFeature(QEXBaseUnknown* iFeature) override;

  // QEXITPSServicesContainers
  HRESULT GetOrCreateSet(QEXBaseUnknown* iObject, int iMode, QEXITPSSet** oSet, bool* oCreated) override;
  HRESULT GetPartSet(QEXBaseUnknown* iRepresentation, QEXITPSSet** oSet) override;
  HRESULT GetSetsOfRepresentation(QEXBaseUnknown* iObject, QEXITPSList** ioSets, bool iCreate) override;

 private:
  // The request of a set: its mode, and a father or a standard to make it with.
  struct SetRequest {
    int Mode;
    QEXBaseUnknown* Father = nullptr;
    const wchar_t* Standard = nullptr;
  };
  HRESULT FindOrCreateSet(QEXBaseUnknown* iObject, const SetRequest& iRequest, QEXIKEBSet** oSet,
                          bool* oCreated);
  HRESULT FindOrCreateDocumentSet(QEXBaseUnknown* iDocument, const SetRequest& iRequest, QEXIKEBSet** oSet,
                                  bool* oCreated);
  // The result set of a part document or of a product, found or made as the mode says.
  void ResultSetOfPart(QEXBaseUnknown* iDocument, int iMode, const wchar_t* iLightSetText,
                       QEXISpecObject** oSet, bool& oCreated);
  void ResultSetOfProduct(QEXBaseUnknown* iProduct, QEXBaseUnknown* iDocument, int iMode,
                          const wchar_t* iLightSetText, QEXISpecObject** oSet, bool& oCreated);
  // A new result set of the container, named; oCreated tells whether one was made.
  static void CreateResultSetIn(QEXIContainer* iContainer, const wchar_t* iLightSetText,
                                QEXISpecObject** oSet, bool& oCreated);
  // The first result set that the product's annotation extension lists; empty for none.
  static QEXISpecObject_var ResultSetOfExtension(QEXBaseUnknown* iProduct);
  // Gives the product its annotation extension, made in the container from the catalog it opens.
  static void AddAnnotationExtension(QEXIContainer& iContainer, QEXBaseUnknown* iProduct);
  // Lists the set in the product's annotation extension, unless a set of its kind is listed already.
  void RegisterSet(QEXBaseUnknown* iProduct, QEXIKEBSet* iSet);
  HRESULT ImportByName(const wchar_t* iStandard, QEXBaseUnknown* iTarget, bool iResetMapping,
                       bool iFallBackToISO, bool iSmartInitialise);
};
