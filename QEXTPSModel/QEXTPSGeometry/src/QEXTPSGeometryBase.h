#pragma once

#include "features/QEXISpecObject.h"
#include "geometry/QEXBody.h"
#include "geometry/QEXGeoFactory.h"
#include "geometry/QEXTopData.h"
#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRS.h"

// The common ground of the classes that build a geometry feature: its named attributes and knowledge
// parameters, the TTRS an attribute holds, a vertex body made from a point, and the validity step that
// closes the build of the older elements. It holds nothing: every value is read from the feature at
// each call, and nothing is converted (the caller knows whether a value is in metres or millimetres).
//
// An attribute counts as missing when the feature is gone or does not declare it; a component
// attribute also when it holds no object. Every failure is E_FAIL and leaves the outputs untouched.
class QEXTPSGeometryBase {
 public:
  QEXTPSGeometryBase() = default;
  QEXTPSGeometryBase(const QEXTPSGeometryBase&) = delete;
  QEXTPSGeometryBase& operator=(const QEXTPSGeometryBase&) = delete;
  virtual ~QEXTPSGeometryBase() = default;

  // The readers the builds go through; a class may read them from another feature instead.
  //
  // The stored value of the knowledge parameter that the attribute holds.
  virtual HRESULT GetDoubleParameter(const QEXUnicodeString& iName, double* oValue);
  virtual HRESULT GetIntegerAttribute(const QEXUnicodeString& iName, int* oValue);
  // The attribute's object as a TTRS, with a reference for the caller; *oTTRS is null on failure.
  virtual HRESULT GetTTRSAttribute(const QEXUnicodeString& iName, QEXITTRS** oTTRS);

  // The attribute's object as a knowledge parameter, with a reference for the caller; null on failure.
  HRESULT GetCkeParm(const QEXUnicodeString& iName, QEXICkeParm** oParm);
  // The object at a position of a component attribute (0 for a single one, 1 to n for the members of
  // a list), with a reference for the caller; null on failure.
  HRESULT GetComponentAttribute(const QEXUnicodeString& iName, QEXISpecObject** oObject, int iIndex);
  HRESULT SetIntegerAttribute(const QEXUnicodeString& iName, int iValue);
  // The stored value of the attribute's knowledge parameter := *iValue.
  HRESULT SetDoubleParameter(const QEXUnicodeString& iName, const double* iValue);

  // A new vertex body at the point (coordinates as given), with a reference for the caller. E_FAIL
  // without a factory, top data or output. The point geometry it is made from leaves the factory again.
  static HRESULT CreateVertex(QEXGeoFactory_var iFactory, const double iPoint[3], QEXTopData* iTopData,
                              QEXBody** oBody);

  // Computes iObject's semantic status afresh, stores it in this feature's "Status" and gives iObject
  // the update error it calls for: none for a sound status (0 or 1), else one whose diagnostic lists
  // the failed rules. E_FAIL when iObject has no semantic validity, the status cannot be computed
  // (nothing written then) or iObject has no update error ("Status" is written all the same).
  HRESULT UpdateValidityStatus(const QEXISpecObject_var& iObject);

 protected:
  // The feature this object builds; null once it is gone.
  virtual QEXBaseUnknown* GeometryFeature() const = 0;
};
