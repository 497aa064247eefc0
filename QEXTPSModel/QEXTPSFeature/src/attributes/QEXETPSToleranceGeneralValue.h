#pragma once

#include "math/QEXMathPoint.h"
#include "math/QEXMathVector.h"
#include "runtime/QEXUnicodeString.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXITPSToleranceGeneralValue.h"

class QEXITTRS;

// The general tolerance of a dimension: the class it follows, kept in "TolGeneralString" (its name) and
// "TolGeneral" (its index in the built-in list), and the deviations that class gives the dimension's
// size, read from the general-tolerance sheet of the set's drafting standard or from the built-in
// ISO 2768 and ANSI B4.3 tables. An angle is toleranced by the length of its shorter leg, measured on
// the geometry it stands on. Holds no data: everything is read anew on each call.
class QEXETPSToleranceGeneralValue final : public QEXFeatureExtension<QEXITPSToleranceGeneralValue> {
 public:
  HRESULT SetGeneralToleranceText(const QEXUnicodeString& iName) override;
  HRESULT SetGeneralToleranceClass(int iIndex) override;
  HRESULT GetGeneralToleranceText(QEXUnicodeString* oName) override;
  HRESULT GetGeneralToleranceClass(int* oIndex) override;
  HRESULT GetAvailableClasses(QEXListValQEXUnicodeString* oNames) override;
  HRESULT GetClassName(int iIndex, QEXUnicodeString* oName) override;
  HRESULT GetClassIndex(int* oIndex, const QEXUnicodeString& iName) override;
  HRESULT GetDeviations(double* oLower, double* oUpper) override;
  HRESULT GetDeviationText(QEXUnicodeString* oText) override;
  HRESULT GetFullText(QEXUnicodeString* oText) override;

  // What the class gives the dimension now: the deviations (millimetres, radians for an angle) and
  // their texts. Without an entry, a blank deviation text and zero deviations.
  struct Deviations {
    QEXUnicodeString DeviationText;
    QEXUnicodeString FullText;
    double Lower = 0.0;
    double Upper = 0.0;
  };

 private:
  // The deviations, as far as they can be computed; false when the dimension cannot be read at all.
  bool Compute(Deviations& oDeviations);
  // The entry of the built-in tables for the dimension's kind, class and size.
  void BuiltInLookup(int iDimensionType, Deviations& oDeviations);
  // The dimension's size as the tables read it: an angle's shorter leg, any other dimension's nominal
  // value (millimetres); 0 when it cannot be told.
  double NominalSize(int iDimensionType);

  // The length of the angle's shorter leg (millimetres), measured on the elements of the dimension's
  // first TTRS: each is cut by a plane normal to the angle's plane and the straight pieces of the cut
  // are summed; a circle counts by its diameter, an element whose cut gives nothing by the diameter of
  // the sphere about it. E_FAIL, the output untouched, for a null output, no first TTRS, no plane of
  // the angle or no element.
  HRESULT MeasureAngleLegLength(double* oLength);
  // The normal of the angle's plane: of an axis alone, the axis crossed with X (Y when along X); of two
  // elements, their directions crossed. E_FAIL, the normal untouched, for a null TTRS or geometry that
  // cannot be read.
  HRESULT GetAnglePlaneNormal(QEXITTRS* iTTRS, QEXMathVector& oNormal);
  // The centre of the sphere about the element's geometry (projected onto its axis for an axis-like
  // element) and its radius; *oRadius is 0 first. S_OK when a centre was produced.
  HRESULT GetElementCentre(QEXITTRS* iElement, QEXMathPoint& oCentre, double* oRadius);
};
