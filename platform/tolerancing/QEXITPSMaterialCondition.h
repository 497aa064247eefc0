#pragma once

#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITPSDatumSimple;

// The material condition of a tolerance and of the datums it refers to: 0 none, 1 maximum material
// ("(M)"), 2 least material ("(L)"), 3 the circled S. On a reference frame it is written in the
// compartment texts, element by element (a datum, or a group of datums); under the ASME rules a datum
// may also carry a material boundary and its value. Compartments count from 1 to 3, elements from 1.
// Every operation answers an HRESULT; a tolerance answers only the second and the fourth.
class QEXITPSMaterialCondition : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSMaterialCondition, "876B09B4-6489-4CC0-B23B-5A7A0A8AA941");

  // Of element iIndex of the compartment, or of the given datums (may be null).
  virtual HRESULT SetDatumMaterialCondition(int iBox, int iCondition, int iIndex,
                                            QEXListValQEXBaseUnknown_var* iDatums) = 0;
  // Of one datum; a null datum means the tolerance's own condition.
  virtual HRESULT SetMaterialCondition(int iCondition, QEXITPSDatumSimple* iDatum) = 0;
  virtual HRESULT GetDatumMaterialCondition(int iBox, int iIndex, int* oCondition) = 0;
  virtual HRESULT GetMaterialCondition(int* oCondition, QEXITPSDatumSimple* iDatum) = 0;
  // The number of elements of the compartment that can carry a condition.
  virtual HRESULT GetDatumCount(int iBox, int* oCount) = 0;
  virtual HRESULT GetDatum(int iBox, int iIndex, QEXListValQEXBaseUnknown_var* oDatums) = 0;
  // The material boundary of the compartment's datum at iDatumIndex (from 1; null for the only one).
  virtual HRESULT SetDatumBoundaryModifier(int iBox, bool iOn, const int* iDatumIndex) = 0;
  virtual HRESULT GetDatumBoundaryModifier(int iBox, bool* oOn, const int* iDatumIndex) = 0;
  // Its boundary value, a length parameter.
  virtual HRESULT SetDatumBoundaryValue(int iBox, const QEXICkeParm_var& iValue, const int* iDatumIndex) = 0;
  virtual HRESULT GetDatumBoundaryValue(int iBox, QEXICkeParm_var& oValue, const int* iDatumIndex) = 0;
};
QEX_IID(QEXITPSMaterialCondition);
