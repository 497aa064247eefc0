#pragma once

#include "knowledge/QEXCkeType.h"
#include "knowledge/QEXICkeParmRange.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// The kind of a parameter's value. The codes are those callers compare with (4, a boolean); a removed
// parameter answers None.
enum class QEXCkeParmKind : int {
  None = 0,
  Integer = 1,
  Real = 2,
  String = 3,
  Boolean = 4,
  Length = 5,
  Angle = 6,
};

// A knowledge parameter: one named value of one kind. A parameter is a feature of the modeler, created
// in a container by its parameter factory (QEXICkeParmFactory) and usually owned by another feature
// through an owned bloc item or a component attribute; writing it puts that owner out of date.
//
// Units: a parameter is one quantity and the accessor fixes the unit. The real value and the value as
// text are in metres (lengths) and radians (angles); QEXIParmAsStored, the range and the step are in
// millimetres and degrees. Each accessor reads back exactly what it wrote.
//
// Every value reader answers E_FAIL, leaving its out-argument as it was, for a parameter of another kind
// or a removed one; every writer answers E_FAIL, nothing changed, in the same cases, and E_INVALIDARG for
// a value it cannot take (no finite number, outside the range, text that is no value of the kind).
class QEXICkeParm : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICkeParm, "2B7E5C14-6A3D-4F81-9C2E-7D1A0B4E5F03");

  // The parameter's name, as its creator gave it; empty for a removed parameter.
  virtual QEXUnicodeString GetName() = 0;
  virtual QEXCkeParmKind GetKind() = 0;
  // The knowledge type of the value (QEXParmDictionary::LengthType for a length); null when removed.
  virtual const QEXCkeType* GetType() = 0;

  // The value of a real, length, angle or integer parameter as a real: metres, radians, or the value
  // itself. Writing an integer parameter takes whole numbers only.
  virtual HRESULT GetRealValue(double& oValue) = 0;
  virtual HRESULT SetRealValue(double iValue) = 0;
  virtual HRESULT GetIntegerValue(int& oValue) = 0;
  virtual HRESULT SetIntegerValue(int iValue) = 0;
  virtual HRESULT GetBooleanValue(bool& oValue) = 0;
  virtual HRESULT SetBooleanValue(bool iValue) = 0;

  // The value as text, whatever the kind: a string as it stands, "true" or "false", an integer, or a
  // number without unit in metres and radians, locale-free and as short as reads back exactly ("2e-05").
  virtual HRESULT GetValueText(QEXUnicodeString& oText) = 0;
  // The reverse: the text as a value of the parameter's kind (numbers locale-free, metres and radians).
  virtual HRESULT SetValueText(const QEXUnicodeString& iText) = 0;

  // The parameter's range and step; null for a parameter that has none (strings, booleans) or a
  // removed one.
  virtual QEXICkeParmRange_var GetRangeAndStep() = 0;

  // Whether the user may edit the parameter: a read-only parameter shows a value that the system
  // computes. The flag binds editors only; valuations through this interface still go through.
  virtual bool IsReadOnly() = 0;
  virtual HRESULT SetReadOnly(bool iReadOnly) = 0;

  // The relation (a formula) that drives the value; null for a value set directly, as every value is in
  // a host without formulas.
  virtual QEXBaseUnknown_var GetDrivingRelation() = 0;
};
QEX_IID(QEXICkeParm);
using QEXICkeParm_var = QEX_var<QEXICkeParm>;
