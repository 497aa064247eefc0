#pragma once

#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITPSDatumSimple;

// The material condition of a tolerance and of the datums it refers to: 0 none, 1 maximum material
// ("(M)"), 2 least material ("(L)"), 3 the circled S; -1 reads as no condition that can be had. On a
// reference frame it is written in the compartment texts, element by element (a datum, or under the
// international rules a group of datums); under the ASME rules a datum may also carry a material
// boundary and its value. Compartments count from 1 to 3, elements and datum indices from 1. Every
// operation answers an HRESULT; a tolerance answers only the second and the fourth (E_NOTIMPL for the
// others), a reference frame all of them.
class QEXITPSMaterialCondition : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSMaterialCondition, "876B09B4-6489-4CC0-B23B-5A7A0A8AA941");

  // 1. Of element iIndex of the compartment, or of the given datums (may be null or empty: then the
  // element). S_FALSE when the element has the condition already; E_FAIL, nothing written, for a
  // condition other than 0, 1 and 2. Clearing a datum's condition clears its material boundary too.
  virtual HRESULT SetDatumMaterialCondition(int iBox, int iCondition, int iIndex,
                                            QEXListValQEXBaseUnknown_var* iDatums) = 0;
  // 2. Of one datum; on a tolerance a null datum sets the tolerance's own condition, and -1 clears
  // its datums' conditions. E_FAIL, nothing written, for a condition outside -1..3 on a tolerance and
  // outside 0..2 on a frame, and on a tolerance for a datum whose frame, datum list or compartment
  // texts cannot be had or that stands 16th or beyond in its frame. S_FALSE on a frame when the datum
  // has the condition already or cannot carry one. On a frame, clearing a datum's condition (0) clears
  // its material boundary and value with it.
  virtual HRESULT SetMaterialCondition(int iCondition, QEXITPSDatumSimple* iDatum) = 0;
  // 3. Of element iIndex; -1 first. E_INVALIDARG for a null output.
  virtual HRESULT GetDatumMaterialCondition(int iBox, int iIndex, int* oCondition) = 0;
  // 4. Of one datum, or on a tolerance its own condition for a null datum. A tolerance answers E_FAIL
  // with 0 where it has no condition; a frame answers -1 first, and S_FALSE with -1 for a datum that
  // cannot carry one.
  virtual HRESULT GetMaterialCondition(int* oCondition, QEXITPSDatumSimple* iDatum) = 0;
  // 5. The number of elements of the compartment that can carry a condition; S_FALSE with 0 for none.
  virtual HRESULT GetDatumCount(int iBox, int* oCount) = 0;
  // 6. The datum or datums of element iIndex, into the emptied list; a group's in the reverse order of
  // their labels in the text.
  virtual HRESULT GetDatum(int iBox, int iIndex, QEXListValQEXBaseUnknown_var* oDatums) = 0;
  // 7, 8. The material boundary of the compartment's datum at iDatumIndex (null for the only one).
  // ASME rules only (E_FAIL otherwise), and only for a datum offered "(M)[]" or "(L)[]".
  virtual HRESULT SetDatumBoundaryModifier(int iBox, bool iOn, const int* iDatumIndex) = 0;
  virtual HRESULT GetDatumBoundaryModifier(int iBox, bool* oOn, const int* iDatumIndex) = 0;
  // 9, 10. Its boundary value, as a length parameter whose value passes unconverted; the getter hands
  // out a new volatile parameter named "BoundryValue_" and the label. E_FAIL where the datum has no
  // boundary or no value.
  virtual HRESULT SetDatumBoundaryValue(int iBox, const QEXICkeParm_var& iValue, const int* iDatumIndex) = 0;
  virtual HRESULT GetDatumBoundaryValue(int iBox, QEXICkeParm_var& oValue, const int* iDatumIndex) = 0;
};
QEX_IID(QEXITPSMaterialCondition);
using QEXITPSMaterialCondition_var = QEX_var<QEXITPSMaterialCondition>;
