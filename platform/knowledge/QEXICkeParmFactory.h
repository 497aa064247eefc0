#pragma once

#include "knowledge/QEXCkeMagnitude.h"
#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"

// The parameter factory of a feature container, answered by the container itself: each new parameter is
// a feature of that container, a root feature until an owner takes it (an owned bloc item, a component
// attribute, QEXIParmPublisher::AppendElement). Values are in metres and radians. Every creator answers
// a null handle, creating nothing, for a value the parameter cannot take (no finite number) or a
// container that can no longer create features.
class QEXICkeParmFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXICkeParmFactory, "2B7E5C14-6A3D-4F81-9C2E-7D1A0B4E5F05");

  virtual QEXICkeParm_var CreateLength(const QEXUnicodeString& iName, double iMetres) = 0;
  virtual QEXICkeParm_var CreateAngle(const QEXUnicodeString& iName, double iRadians) = 0;
  // A parameter of a magnitude of the dictionary, valued in its system unit; null for another magnitude.
  virtual QEXICkeParm_var CreateDimension(const QEXUnicodeString& iName, const QEXCkeMagnitude* iMagnitude,
                                          double iValue) = 0;
  virtual QEXICkeParm_var CreateReal(const QEXUnicodeString& iName, double iValue) = 0;
  virtual QEXICkeParm_var CreateInteger(const QEXUnicodeString& iName, int iValue) = 0;
  virtual QEXICkeParm_var CreateBoolean(const QEXUnicodeString& iName, bool iValue) = 0;
  virtual QEXICkeParm_var CreateString(const QEXUnicodeString& iName, const QEXUnicodeString& iValue) = 0;
  // A new parameter of the source's kind and name holding its value, range, step, tolerance and access
  // flag; null for a null or removed source. iWithRelation: whether the relation driving the source
  // drives the copy too (false: the copy holds the value alone); a host without formulas has none to
  // keep.
  virtual QEXICkeParm_var Copy(const QEXICkeParm_var& iSource, bool iWithRelation) = 0;
  // The same as CreateString, under the name the publication services use.
  QEXICkeParm_var CreateStringParameter(const QEXUnicodeString& iName, const QEXUnicodeString& iValue) {
    return CreateString(iName, iValue);
  }
};
QEX_IID(QEXICkeParmFactory);
using QEXICkeParmFactory_var = QEX_var<QEXICkeParmFactory>;
