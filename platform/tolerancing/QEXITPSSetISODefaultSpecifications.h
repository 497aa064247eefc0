#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXICkeParm;
class QEXITPSText;

// The ISO 14405 and ISO 1101 default specifications of a set, and the text that states them. Kinds 0
// to 3 are the four tolerance-frame kinds. S_FALSE is a success that did nothing; a set that is not an
// ISO set answers -1 for each code.
class QEXITPSSetISODefaultSpecifications : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSSetISODefaultSpecifications, "3E7B9A40-1C52-4D6F-8B23-7A0E5C9D1F71");

  virtual HRESULT GetLinearSizeSpecification(int* oCode) = 0;
  virtual HRESULT SetLinearSizeSpecification(int iCode) = 0;
  virtual HRESULT GetAngularSizeSpecification(int* oCode) = 0;
  virtual HRESULT SetAngularSizeSpecification(int iCode) = 0;
  virtual HRESULT GetISO1101FCSpecification(int* oCode) = 0;
  virtual HRESULT SetISO1101FCSpecification(int iCode) = 0;
  virtual HRESULT GetISO1101TFFlag(int iKind, bool* oOn) = 0;
  virtual HRESULT SetISO1101TFFlag(int iKind, bool iOn) = 0;
  virtual HRESULT GetISO1101TFText(int iKind, QEXUnicodeString* oText) = 0;
  // A null text clears it.
  virtual HRESULT SetISO1101TFText(int iKind, const QEXUnicodeString* iText) = 0;
};

class QEXIKEBSetISODefaultSpecifications : public QEXITPSSetISODefaultSpecifications {
  QEX_INTERFACE(QEXIKEBSetISODefaultSpecifications, "3E7B9A40-1C52-4D6F-8B23-7A0E5C9D1F72");

  // The knowledge parameter of the linear (0), angular (1) or form-control (2) code, made when missing.
  virtual HRESULT GetSpecificationParameter(int iWhich, QEXICkeParm** oParameter) = 0;
  // The text annotation that states the defaults, in the given view or the active one.
  virtual HRESULT UpdateSpecificationText(QEXITPSText** oText, QEXBaseUnknown* iView) = 0;
};
QEX_IID(QEXITPSSetISODefaultSpecifications);
QEX_IID(QEXIKEBSetISODefaultSpecifications);
