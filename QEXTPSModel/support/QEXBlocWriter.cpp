/*
 * Makes knowledge parameters, sets their range or step, and hands them to the feature as owned
 * items. Each method here ends in Own, the one place that writes to the feature, so a parameter is
 * set up before it is owned.
 */
#include "support/QEXBlocWriter.h"

#include "knowledge/QEXICkeParmRange.h"
#include "math/QEXMathConstants.h"

QEXBlocWriter& QEXBlocWriter::NonNegativeLength(int iIndex, const char* iName, double iMetres,
                                                double iStepMillimetres) {
  const QEXICkeParm_var parameter = _parameters ? _parameters->CreateLength(iName, iMetres) : nullptr;
  // A parameter that does not answer the range interface is still owned, without bounds or step.
  if (const QEXICkeParmRange_var range(parameter.Get()); range) {
    range->SetRange(0.0, QEXCkeBound::Inclusive, QEXMathInfinite, QEXCkeBound::Inclusive);
    // The step is passed on unconverted: 5 mm stepped by 1 mm arrives as 0.005 and 1.0.
    range->SetStep(iStepMillimetres);
  }
  return Own(iIndex, parameter);
}

QEXBlocWriter& QEXBlocWriter::SteppedLength(int iIndex, const char* iName, double iMetres,
                                            double iStepMillimetres) {
  return OwnStepped(iIndex, _parameters ? _parameters->CreateLength(iName, iMetres) : nullptr,
                    iStepMillimetres);
}

QEXBlocWriter& QEXBlocWriter::SteppedAngle(int iIndex, const char* iName, double iRadians,
                                           double iStepDegrees) {
  return OwnStepped(iIndex, _parameters ? _parameters->CreateAngle(iName, iRadians) : nullptr, iStepDegrees);
}

QEXBlocWriter& QEXBlocWriter::OwnStepped(int iIndex, const QEXICkeParm_var& iParameter, double iStep) {
  if (const QEXICkeParmRange_var range(iParameter.Get()); range) range->SetStep(iStep);
  return Own(iIndex, iParameter);
}

QEXBlocWriter& QEXBlocWriter::Own(int iIndex, const QEXICkeParm_var& iParameter) {
  if (!iParameter) return *this;
  // Before the first Add or Select there is no name to select, and the item goes to whichever bloc
  // is current.
  if (_current) _feature.SelectBloc(_current);
  _feature.SetAggregatedItem(iParameter.Get(), iIndex, 0, 0);
  return *this;
}
