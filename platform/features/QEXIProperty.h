#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"

// Properties: small named values carried by an object beside its attributes (display switches,
// markers set by applications). Reading one that was never set answers E_FAIL and leaves the value.
class QEXIProperty : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIProperty, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A07");

  virtual bool HasProperty(const char* iName) = 0;
  virtual HRESULT GetProperty(const char* iName, int& oValue) = 0;
  virtual HRESULT SetProperty(const char* iName, int iValue) = 0;
  virtual HRESULT GetProperty(const char* iName, double& oValue) = 0;
  virtual HRESULT SetProperty(const char* iName, double iValue) = 0;
  virtual HRESULT GetProperty(const char* iName, QEXUnicodeString& oValue) = 0;
  virtual HRESULT SetProperty(const char* iName, const QEXUnicodeString& iValue) = 0;
};
QEX_IID(QEXIProperty);
