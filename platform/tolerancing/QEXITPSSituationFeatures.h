#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// The situation features of a reference frame's groups of datums: kind 1 a point ("[PT]"), 2 a
// straight line ("[SL]"), 3 a plane ("[PL]"); 0 any of them when reading. Compartments count from 1
// to 3, entries from 1. Every operation answers an HRESULT.
class QEXITPSSituationFeatures : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSSituationFeatures, "3FC1493C-55C6-41BB-AD6E-E86DB6A04D4E");

  // The number of entries of the kind in the compartment; 0 and S_FALSE for none.
  virtual HRESULT GetSituationFeatureCount(int iKind, int iBox, int* oCount) = 0;
  // The datums that the entry covers.
  virtual HRESULT GetSituationFeatureDatums(int iKind, int iBox, int iIndex,
                                            QEXListValQEXBaseUnknown_var* oDatums) = 0;
  // Writes or removes the situation feature of the given datums, or of the entry's.
  virtual HRESULT SetSituationFeature(int iKind, int iBox, bool iOn, int iIndex,
                                      QEXListValQEXBaseUnknown_var* iDatums) = 0;
  // The kind (1 to 3) of the entry among all those of the compartment.
  virtual HRESULT GetSituationFeatureKind(int iBox, int iIndex, int* oKind) = 0;
  // The geometry that realises the entry; S_FALSE when it has it already.
  virtual HRESULT SetSituationFeatureObject(int iKind, int iBox, int iIndex,
                                            const QEXBaseUnknown_var& iObject) = 0;
  // That geometry as a TTRS (null when it is none).
  virtual HRESULT GetSituationFeatureTTRS(int iKind, int iBox, int iIndex, QEX_var<QEXITTRS>& oTTRS) = 0;
};
QEX_IID(QEXITPSSituationFeatures);
