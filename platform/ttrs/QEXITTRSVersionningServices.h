#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// The levels of the data that features carry, for the behaviour that depends on when the data was made.
//
// - A data level is one integer: the data model's generation, then the release on that generation's
//   line in two digits, then the service pack in two digits. 51804 is the fifth generation's release 18,
//   service pack 4. The sixth generation numbers its releases from 200: its release 206 is level 60600.
//   The level of the data this host makes now is kCurrentDataLevel.
// - Every feature carries a pair: its data level and a level of its kind. TTRS and RGE are at
//   kCurrentTTRSKindLevel, the first level of their kind whose data count as new (from 14 on); any other
//   kind is at 0 unless the factory of the kind sets its own.
// - Every feature carries the software level that made it: version, release, service pack and a fourth
//   number, the fix level; the level of this host is kCurrent*.
// A feature that was never stamped was made by this host: it is at the current levels. Objects that
// are no features (services, containers, geometry) are at the current levels too and carry no stamp.
class QEXITTRSVersionningServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSVersionningServices, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E35");

  static constexpr int kCurrentDataLevel = 63600;
  static constexpr int kCurrentVersion = 6;
  static constexpr int kCurrentRelease = 236;
  static constexpr int kCurrentServicePack = 0;
  static constexpr int kCurrentFixLevel = 11;
  static constexpr int kCurrentTTRSKindLevel = 14;

  // The level that new data gets.
  virtual HRESULT GetCurrentDataLevel(int* oLevel) = 0;
  // The feature's pair. E_INVALIDARG for a null object or first output (the second may be null);
  // E_FAIL for a removed feature. A feature never stamped answers the current levels of its kind; an
  // object that is no feature, the current level and 0.
  virtual HRESULT GetDataLevel(QEXBaseUnknown* iObject, int* oLevel, int* oKindLevel) = 0;
  // Stamps the feature's pair; a null kind level keeps the one it had. A feature that declares the
  // integer attribute "KIRVORelease" (the annotation model's release stamp) also gets the level
  // there. E_INVALIDARG for a null object or a negative level; E_FAIL for an object that is no
  // feature, or a removed one.
  virtual HRESULT SetDataLevel(QEXBaseUnknown* iObject, int iLevel, const int* iKindLevel) = 0;
  // The generation of the data model of the object's data (5, 6 ...) in oGeneration, with its data
  // level and kind level (both outputs may be null). The last argument is reserved. As GetDataLevel.
  virtual HRESULT GetDocumentDataLevel(QEXBaseUnknown* iObject, int* oGeneration, int* oLevel,
                                       int* oKindLevel, int iReserved) = 0;
  // Whether the object's data level is the level of that version, release and service pack, or a
  // later one. E_INVALIDARG for a null object or output; E_FAIL for a removed feature.
  virtual HRESULT TestDataLevel(QEXBaseUnknown* iObject, int iVersion, int iRelease, int iServicePack,
                                bool* oAtLevel) = 0;
  // The software level stamped on the feature. Outputs may be null. As GetDataLevel.
  virtual HRESULT GetFeatureLevel(QEXBaseUnknown* iObject, int* oVersion, int* oRelease, int* oServicePack,
                                  int* oFixLevel) = 0;
  // Whether the software level of the feature is that version, release and service pack or a later one
  // (the fix level is not compared); false for a null or removed object.
  virtual bool TestLevel(QEXBaseUnknown* iObject, int iVersion, int iRelease, int iServicePack) = 0;
};
QEX_IID(QEXITTRSVersionningServices);
using QEXITTRSVersionningServices_var = QEX_var<QEXITTRSVersionningServices>;

// The services, with a reference for the caller. S_OK; E_INVALIDARG for a null output.
QEX_HOST_API HRESULT CreateQEXITTRSVersionningServices(QEXITTRSVersionningServices** oServices);
