#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSDatumSimple;
class QEXITTRS;

// A datum target: its label, its datum, its form and sizes (millimetres), its movable direction and
// the option of its drafting symbol. Every operation answers an HRESULT.
class QEXITPSDatumTarget : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDatumTarget, "0E5A7C39-2B84-4F61-A9D3-7C1E6B0F4A41");

  virtual HRESULT SetLabel(const wchar_t* iLabel) = 0;
  // A new string that the caller frees.
  virtual HRESULT GetLabel(wchar_t** oLabel) = 0;
  virtual HRESULT GetDatum(QEXITPSDatumSimple** oDatum) = 0;
  // The form in the basic numbering: 0 point, 1 circle, 2 rectangle.
  virtual HRESULT SetForm(int iForm) = 0;
  virtual HRESULT GetForm(int* oForm) = 0;
  // The diameter of a circular target.
  virtual HRESULT SetSize(double iSize) = 0;
  virtual HRESULT GetSize(double* oSize) = 0;
  // The two sides of a rectangular target.
  virtual HRESULT SetSizes(double iFirst, double iSecond) = 0;
  virtual HRESULT GetSizes(double* oFirst, double* oSecond) = 0;
  // Null removes it.
  virtual HRESULT SetMovableDirection(QEXITTRS* iDirection) = 0;
  virtual HRESULT GetMovableDirection(QEXITTRS** oDirection) = 0;
  virtual HRESULT SetDftOption(bool iOption) = 0;
  virtual HRESULT GetDftOption(bool* oOption) = 0;
};
QEX_IID(QEXITPSDatumTarget);
using QEXITPSDatumTarget_var = QEX_var<QEXITPSDatumTarget>;
