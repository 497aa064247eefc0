#pragma once

#include "documents/QEXIPrtPart.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITTRSFactoryTTRS.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/QEXTPSComponent26.h"

// The TTRS factory of selections. A request sets up its part and the part's TTRS context, filters
// and rewrites the selection, resolves every path into an associative path and a reference element,
// makes the TTRS and drops its context again; the last processed path and the last TTRS stay.
class QEXETTRSFactoryTTRS final : public QEXExtension<QEXITTRSFactoryTTRS> {
 public:
  QEXETTRSFactoryTTRS();

  HRESULT CreateTTRSFromObjects(const QEXListValQEXBaseUnknown_var& iObjects, QEXITTRS** oTTRS,
                                QEXBaseUnknown* iContext, int iFlags, int iThreadMode, int iUnused,
                                QEXPathElement* iContextPath, bool iDimensionMode, QEXITTRS** oThreadTTRS,
                                int* oThreadCount) override;
  HRESULT CreateTTRSFromSelection(QEXSO* iSelection, QEXITTRS** oTTRS, int* oFailedStep,
                                  QEXBaseUnknown* iContext, int iFlags, int iThreadMode,
                                  QEXPathElement* iContextPath, bool iDimensionMode) override;
  HRESULT GetTTRSPaths(QEXSO** oPaths) override;
  HRESULT GetLastSelectedPath(QEXPathElement** oPath) override;
  HRESULT CountSubElements(QEXSO* iSelection, int* oCount, int iFlags, QEXBaseUnknown* iContext,
                           int iThreadMode, QEXPathElement* iContextPath, bool iDimensionMode) override;

 private:
  // The whole creation, with the thread outputs that only the list form of a request gives.
  HRESULT Create(QEXSO* iSelection, QEXITTRS** oTTRS, int* oFailedStep, QEXBaseUnknown* iContext, int iFlags,
                 int iThreadMode, QEXPathElement* iContextPath, bool iDimensionMode, QEXITTRS** oThreadTTRS,
                 int* oThreadCount);
  // The steps of a creation, each answering the failed step or 0.
  int RunCreation(QEXSO* iSelection, QEXITTRS** oTTRS, QEXBaseUnknown* iContext, QEXPathElement* iContextPath,
                  bool iDimensionMode, QEXITTRS** oThreadTTRS, int* oThreadCount, HRESULT& oResult);

  void InitPartContext(QEXPathElement* iPath, QEXBaseUnknown* iContext);
  HRESULT InitTTRSContext(QEXPathElement* iPath, QEXBaseUnknown* iContext);
  HRESULT FilterSelection(QEXPathElement* iContextPath, QEXSO* iSelection, QEXSO* oFiltered,
                          bool iDimensionMode);
  HRESULT ProcessSelectedPath(QEXPathElement* iMember, QEXSO* ioResolved, QEXSO* ioSelected, int& ioCount,
                              bool iCountOnly);
  QEX_var<QEXPathElement> PreparePath(QEXPathElement* iMember);
  bool IsInPartContext(QEXPathElement* iPath, QEXPathElement* iPartPath);
  HRESULT IsTTRSGeometryOccurrence(QEXPathElement* iPath);
  QEX_var<QEXPathElement> GetOccurrencePath(QEXPathElement* iPath);
  QEX_var<QEXPathElement> GetAssociativePath(QEXPathElement* iPath);
  HRESULT GetOrCreateRGE(QEXPathElement* iPath, QEX_var<QEXIRGE>& oRGE);
  void DiscardOrphanFeature(QEXBaseUnknown* iLeaf);
  HRESULT CreateTTRS(QEXSO* iResolved, QEXITTRS** oTTRS, const QEXListValQEXBaseUnknown_var& iThreads,
                     QEXITTRS** oThreadTTRS);
  HRESULT CreateTTRSFromPaths(QEXSO* iResolved, QEX_var<QEXITTRS>& oTTRS);
  // One TTRS a path, grouped; with a thread for every path and oThreadTTRS given, the TTRS of the
  // threads made on them too, grouped into *oThreadTTRS.
  HRESULT CreateTTRSPerPath(QEXSO* iResolved, QEX_var<QEXITTRS>& oTTRS,
                            const QEXListValQEXBaseUnknown_var& iThreads, QEXITTRS** oThreadTTRS);
  // The one TTRS of the list itself, or several grouped by the TTRS factory into one; null for none.
  void GroupTTRS(const QEXListValQEXBaseUnknown_var& iTTRS, QEX_var<QEXITTRS>& oTTRS);
  // Makes a constructed thread of the part's thread on the TTRS and appends the TTRS of its cylinder.
  HRESULT CreateThreadTTRS(QEXBaseUnknown* iThread, QEXITTRS* iTTRS,
                           QEXListValQEXBaseUnknown_var& ioThreadTTRS);
  HRESULT CreateTTRSFromList(const QEXListValQEXBaseUnknown_var& iMembers, QEX_var<QEXITTRS>& oTTRS);
  void ResetContext();

  QEXKEBComponent1_var _attributeServices;
  QEX_var<QEXITTRSFactory> _ttrsFactory;
  QEXITTRSSet_var _ttrsSet;
  QEXTPSComponent26_var _contextServices;
  QEX_var<QEXITTRSCreationContext> _creationContext;
  QEX_var<QEXPathElement> _partPath;
  int _flags = 0;
  int _threadMode = 0;
  QEX_var<QEXPathElement> _lastSelectedPath;
  QEXIPrtPart_var _part;
  QEX_var<QEXITTRS> _lastTTRS;
  QEXSO_var _ttrsPaths;
};
