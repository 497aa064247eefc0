#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// Whether an annotation, a constructed geometry, a TTRS or an RGE is a major version: a change to it
// counts as a major change for whatever depends on it. The mark is the integer attribute
// "MajorVersion" (1 or more), on the object itself or on one of its related objects.
class QEXIKEBMajorVersion : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBMajorVersion, "7C3B1E58-0A6D-4F92-B8E4-5D1A9C2F6E03");

  // *oIsMajor (and *oFromRelated, when given, for a mark found on a related object). Callers read the
  // flags, not the result: E_FAIL in every case.
  virtual HRESULT IsMajorVersion(bool* oIsMajor, bool* oFromRelated) = 0;
  // The object's own mark. E_FAIL without the attribute.
  virtual HRESULT GetMajorVersion(int* oValue) = 0;
  virtual HRESULT SetMajorVersion(const int& iValue) = 0;
  // Appends the objects whose mark makes this one a major version.
  virtual HRESULT GetRelatedObjects(QEXListValQEXBaseUnknown_var& ioList) = 0;
};
QEX_IID(QEXIKEBMajorVersion);
