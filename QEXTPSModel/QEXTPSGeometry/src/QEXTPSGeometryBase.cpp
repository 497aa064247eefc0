/*
 * Gives access to a geometry feature's attributes by names known only at run time, makes vertex
 * bodies from points, and turns a semantic check into a stored status and an update error.
 * Accessors ask GeometryFeature() for the feature at each call, so no state lives between calls. A
 * parameter is reached in two steps: the attribute yields an object, which is then asked for its
 * parameter interface. Objects handed out carry a reference that the caller must release.
 */
#include "QEXTPSGeometryBase.h"

#include <functional>
#include <memory>

#include "documents/QEXIUpdateError.h"
#include "documents/QEXMfErrUpdate.h"
#include "features/QEXAttributes.h"
#include "geometry/QEXPoint.h"
#include "geometry/QEXTopOperator.h"
#include "geometry/QEXXHContext.h"
#include "knowledge/QEXIParmAsStored.h"
#include "math/QEXMathPoint.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXITPSSemanticValidity.h"

namespace {
// The object of a component attribute, at a position of its list (0 for a single one).
QEXISpecObject_var ComponentOf(QEXBaseUnknown* iFeature, const QEXUnicodeString& iName, int iPosition = 0) {
  // The result of the read is dropped: a null object tells callers that nothing was found,
  // whatever the reason. The converted name stays in a local so that the pointer from c_str() is
  // valid until the read is over.
  const QEXAttributes attributes(iFeature);
  const std::string name = iName.ConvertToChar();
  const Attribute<QEXISpecObject_var> attribute(name.c_str());
  QEXISpecObject_var object;
  attributes.Read(attribute, object, iPosition);
  return object;
}

// The stored value of the knowledge parameter an attribute holds: its unit is the parameter's.
QEX_var<QEXIParmAsStored> StoredParameterOf(QEXBaseUnknown* iFeature, const QEXUnicodeString& iName) {
  // Either step may come out null, for an empty attribute or for an object that is no parameter;
  // callers test only the final handle.
  const QEX_var<QEXICkeParm> parameter(ComponentOf(iFeature, iName).Get());
  return QEX_var<QEXIParmAsStored>(parameter.Get());
}

// Sound statuses leave a feature without update error: 0 (not decided) and 1 (valid); every other
// value, negative ones too, is an error.
bool IsSound(int iStatus) {
  // The casts fold both bounds into one comparison: -1 becomes a huge unsigned number, far above
  // 1, and so counts as an error just as 2 does.
  return static_cast<unsigned>(iStatus) <= static_cast<unsigned>(QEXTPSSemanticStatus::Valid);
}

// The update-error diagnostic level of a failed semantic check.
constexpr int kSemanticDiagnostic = 1;
}  // namespace

HRESULT QEXTPSGeometryBase::GetDoubleParameter(const QEXUnicodeString& iName, double* oValue) {
  if (!oValue) return E_FAIL;
  const QEX_var<QEXIParmAsStored> stored = StoredParameterOf(GeometryFeature(), iName);
  if (!stored) return E_FAIL;
  // Read into a local first, so a failed read leaves the caller's value as it was.
  double value = 0.0;
  QEX_TRY(stored->GetStoredValue(value));
  *oValue = value;
  return S_OK;
}

HRESULT QEXTPSGeometryBase::GetIntegerAttribute(const QEXUnicodeString& iName, int* oValue) {
  if (!oValue) return E_FAIL;
  const std::string name = iName.ConvertToChar();
  return QEXAttributes(GeometryFeature()).Read(Attribute<int>(name.c_str()), *oValue);
}

HRESULT QEXTPSGeometryBase::GetTTRSAttribute(const QEXUnicodeString& iName, QEXITTRS** oTTRS) {
  if (!oTTRS) return E_FAIL;
  *oTTRS = nullptr;
  const QEXISpecObject_var object = ComponentOf(GeometryFeature(), iName);
  if (!object) return E_FAIL;
  // QueryInterface adds the reference the caller receives; the local handle releases its own on
  // return.
  return object->QueryInterface(IID_QEXITTRS, reinterpret_cast<void**>(oTTRS));
}

HRESULT QEXTPSGeometryBase::GetCkeParm(const QEXUnicodeString& iName, QEXICkeParm** oParm) {
  if (!oParm) return E_FAIL;
  *oParm = nullptr;
  const QEXISpecObject_var object = ComponentOf(GeometryFeature(), iName);
  if (!object) return E_FAIL;
  return object->QueryInterface(IID_QEXICkeParm, reinterpret_cast<void**>(oParm));
}

HRESULT QEXTPSGeometryBase::GetComponentAttribute(const QEXUnicodeString& iName, QEXISpecObject** oObject,
                                                  int iIndex) {
  if (!oObject) return E_FAIL;
  *oObject = nullptr;
  QEXISpecObject_var object = ComponentOf(GeometryFeature(), iName, iIndex);
  // Detach passes the handle's reference to the caller without releasing it, so no extra AddRef is
  // needed.
  if (!object) return E_FAIL;
  *oObject = object.Detach();
  return S_OK;
}

HRESULT QEXTPSGeometryBase::SetIntegerAttribute(const QEXUnicodeString& iName, int iValue) {
  const std::string name = iName.ConvertToChar();
  QEXAttributes attributes(GeometryFeature());
  // A refused write is reported here, unlike in SetDoubleParameter, where S_OK only says that the
  // parameter was found and the write attempted.
  QEX_TRY(attributes.Write(Attribute<int>(name.c_str()), iValue));
  return S_OK;
}

HRESULT QEXTPSGeometryBase::SetDoubleParameter(const QEXUnicodeString& iName, const double* iValue) {
  if (!iValue) return E_FAIL;
  const QEX_var<QEXIParmAsStored> stored = StoredParameterOf(GeometryFeature(), iName);
  if (!stored) return E_FAIL;
  // The write is made: a value the parameter refuses is its own matter.
  stored->SetStoredValue(*iValue);
  return S_OK;
}

HRESULT QEXTPSGeometryBase::CreateVertex(QEXGeoFactory_var iFactory, const double iPoint[3],
                                         QEXTopData* iTopData, QEXBody** oBody) {
  if (!oBody || !iTopData || !iFactory || !iPoint) return E_FAIL;
  *oBody = nullptr;
  QEX_var<QEXPoint> point;
  QEX_TRY(iFactory->CreateCartesianPoint(QEXMathPoint{iPoint[0], iPoint[1], iPoint[2]}, point.Out()));
  // The point only carries the position to the vertex, which keeps its own: it leaves the factory
  // however the vertex turns out.
  const std::unique_ptr<QEXPoint, std::function<void(QEXPoint*)>> removal(
      point.Get(), [&iFactory](QEXPoint* iMade) { iFactory->Remove(iMade); });
  // Declared after the removal guard and therefore destroyed before it: the operator is gone by
  // the time its point leaves the factory.
  const std::unique_ptr<QEXTopOperator> vertex =
      QEXPGMCreateVertexOperator(iFactory.Get(), iTopData, point.Get());
  if (!vertex) return E_FAIL;
  QEXXHContext frame("vertex of a point");
  // The body is asked for only after a successful run; a result without a body counts as a failure
  // too.
  QEX_TRY(frame.Run([&] { vertex->Run(); }));
  QEXBody_var body;
  if (FAILED(vertex->GetResult(body.Out())) || !body) return E_FAIL;
  *oBody = body.Detach();
  return S_OK;
}

HRESULT QEXTPSGeometryBase::UpdateValidityStatus(const QEXISpecObject_var& iObject) {
  if (!iObject) return E_FAIL;
  const QEX_var<QEXITPSSemanticValidity> validity(iObject.Get());
  if (!validity) return E_FAIL;
  wchar_t* keys = nullptr;
  int status = 0;
  const HRESULT computed = validity->ComputeSemanticStatus(&keys, &status, nullptr);
  // The text is taken before the result is tested, so that it is dealt with on the failure path as
  // well.
  const QEXUnicodeString diagnostic = QEXTakeWideText(keys);
  if (FAILED(computed)) return E_FAIL;

  // The result is not tested: a feature that does not declare "Status" still has its update error
  // set or cleared below.
  SetIntegerAttribute("Status", status);
  const QEX_var<QEXIUpdateError> updateError(iObject.Get());
  if (!updateError) return E_FAIL;
  // A geometry that failed earlier and is sound now must lose its old error here; otherwise it
  // would go on showing a failure that no longer holds.
  if (IsSound(status)) {
    updateError->ResetUpdateError();
    return S_OK;
  }
  // Adopt takes over the reference that the creation call returns, and the handle releases it on
  // exit.
  const auto error = QEXMfErrUpdate_var::Adopt(QEXCreateMfErrUpdate());
  if (!error) return E_FAIL;
  error->SetDiagnostic(kSemanticDiagnostic, diagnostic.ConvertToChar().c_str());
  updateError->SetUpdateError(error.Get());
  return S_OK;
}
