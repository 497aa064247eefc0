#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITPSList;
class QEXITTRS;

// A datum reference frame: its three compartments of datum labels, its datums, its axis system, its
// degrees of freedom and the modifiers of each compartment. Every operation answers an HRESULT; a
// text handed out is a new wide string that the caller frees with free.
class QEXITPSReferenceFrame : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSReferenceFrame, "8E2B4F61-3C07-4A95-B1D8-6F0A2C9E5B18");

  // The labels of each compartment ("A-B"); the frame's datums are made again from them. oMessage is
  // empty on success, else the key of what failed.
  virtual HRESULT SetBoxTexts(const wchar_t* iBox1, const wchar_t* iBox2, const wchar_t* iBox3,
                              wchar_t** oMessage) = 0;
  virtual HRESULT GetBoxTexts(wchar_t** oBox1, wchar_t** oBox2, wchar_t** oBox3) = 0;
  // A new list of its datums in reading order, an empty entry for an empty item.
  virtual HRESULT GetDatums(QEXITPSList** oDatums) = 0;
  // Null takes the axis system away.
  virtual HRESULT SetAxisSystem(const QEX_var<QEXITTRS>& iAxisSystem) = 0;
  virtual HRESULT GetAxisSystem(QEX_var<QEXITTRS>& oAxisSystem) = 0;
  virtual HRESULT SetDegreesOfFreedom(int iIndex, int iValue) = 0;
  // The entry at that position, counted from 1.
  virtual HRESULT GetDegreesOfFreedom(int iIndex, int* oValue) = 0;
  // The datums of a compartment, counted from 1; the list is emptied first.
  virtual HRESULT GetBoxDatums(int iBox, QEXListValQEXBaseUnknown_var& oDatums) = 0;
  // The modifiers of a compartment: their interface identifiers, in a new array that the caller frees
  // with free, and their objects in the list, emptied first.
  virtual HRESULT GetBoxModifiers(int iBox, int* oCount, const QEXIID*** oKinds,
                                  QEXListValQEXBaseUnknown_var& oModifiers) = 0;
};
QEX_IID(QEXITPSReferenceFrame);
using QEXITPSReferenceFrame_var = QEX_var<QEXITPSReferenceFrame>;
