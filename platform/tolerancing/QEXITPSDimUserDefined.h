#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXIDrwDimLine;
class QEXITTRS;

// The direction a dimension is measured along when the user chose it: its "DirectionTTRS".
class QEXITPSDimUserDefined : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDimUserDefined, "47C9B661-5E8A-44F7-B4EE-3C6A1863CA3E");

  // The TTRS of the direction, with a reference for the caller. E_INVALIDARG for null; E_FAIL when the
  // dimension has none.
  virtual HRESULT GetDirectionTTRS(QEXITTRS** oTTRS) = 0;
  // Gives the dimension line the direction TTRS as its reference, in its current orientation mode; the
  // line's result. E_INVALIDARG for a null line, E_FAIL without direction TTRS.
  virtual HRESULT ApplyDirection(QEXIDrwDimLine* iLine) = 0;
  // Gives the dimension line the direction TTRS as its reference alone; the line's result.
  virtual HRESULT ApplyDirectionReference(QEXIDrwDimLine* iLine) = 0;
};
QEX_IID(QEXITPSDimUserDefined);
using QEXITPSDimUserDefined_var = QEX_var<QEXITPSDimUserDefined>;
