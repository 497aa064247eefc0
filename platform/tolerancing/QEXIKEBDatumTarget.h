#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSDatumSimple;
class QEXITTRS;
class QEXITTRSList;

// A datum target as the annotation model edits it. The form is in the extended numbering (1 point,
// 2 circle, 3 rectangle); sizes are millimetres. Every operation answers an HRESULT.
class QEXIKEBDatumTarget : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDatumTarget, "6F2B8D14-5A3E-4C71-9B06-3E8D1A7C5F26");

  virtual HRESULT SetLabel(const wchar_t* iLabel) = 0;
  // A new string that the caller frees.
  virtual HRESULT GetLabel(wchar_t** oLabel) = 0;
  virtual HRESULT GetDatum(QEXITPSDatumSimple** oDatum) = 0;
  virtual HRESULT SetForm(int iForm) = 0;
  virtual HRESULT GetForm(int* oForm) = 0;
  // The diameter of a circular target.
  virtual HRESULT SetSize(double iSize) = 0;
  virtual HRESULT GetSize(double* oSize) = 0;
  // The two sides of a rectangular target.
  virtual HRESULT SetSizes(double iFirst, double iSecond) = 0;
  virtual HRESULT GetSizes(double* oFirst, double* oSecond) = 0;
  virtual HRESULT GetMovableDirection(QEXITTRS** oDirection) = 0;
  // Null removes it.
  virtual HRESULT SetMovableDirection(QEXITTRS* iDirection) = 0;
  // Inserts the movable direction at the end of the list. E_INVALIDARG for null; E_FAIL without one.
  virtual HRESULT AppendMovableDirection(QEXITTRSList* ioList) = 0;
  // Gives the leader the symbol of a movable target.
  virtual HRESULT SetLeaderSymbol(const QEXBaseUnknown_var& iLeader) = 0;
  virtual HRESULT SetSizeDisplay(int iDisplay) = 0;
  virtual HRESULT GetSizeDisplay(int* oDisplay) = 0;
  // The kind of area the target's geometry is (1 a circle: one size; 2 a rectangle: two sizes), with
  // its sizes written when asked.
  virtual HRESULT ComputeFormFromGeometry(int* oKind, bool iWriteSizes) = 0;
  // The text that shows the size, of that kind.
  virtual HRESULT CreateSizeText(const wchar_t* iText, int iKind) = 0;
  virtual HRESULT UpdateSizeTextVisu() = 0;
  // Orients the drafting symbol of a movable target along its movable direction.
  virtual HRESULT UpdateMovableOrientation() = 0;
};
QEX_IID(QEXIKEBDatumTarget);
using QEXIKEBDatumTarget_var = QEX_var<QEXIKEBDatumTarget>;
