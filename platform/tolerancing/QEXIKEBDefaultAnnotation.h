#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

class QEXICkeParm;

// A default annotation: one that applies to every element its search finds rather than to a TTRS of
// its own. Every operation answers an HRESULT.
class QEXIKEBDefaultAnnotation : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDefaultAnnotation, "0E5A7C39-2B84-4F61-A9D3-7C1E6B0F4A51");

  // 1 links the annotation with its geometry, 0 unlinks it.
  virtual HRESULT SetLinkWithGeom(int iMode) = 0;
  virtual HRESULT GetLinkWithGeom(int* oMode) = 0;
  virtual HRESULT SetSearchAlgorithm(int iAlgorithm) = 0;
  // The algorithm and, when asked, the radius of the search (millimetres).
  virtual HRESULT GetSearchAlgorithm(int* oAlgorithm, double* oRadius) = 0;
  // Appends the geometry the annotation applies to.
  virtual HRESULT GetAppliedGeometry(QEXListValQEXBaseUnknown_var* ioGeometry) = 0;
  // Whether the annotation applies to the picked element; the annotations already on it may be given.
  virtual HRESULT IsElementApplied(QEXBaseUnknown* iElement, bool* oApplied,
                                   QEXListValQEXBaseUnknown_var* iAnnotations) = 0;
  virtual HRESULT ConvertToStandardAnnotation() = 0;
  // With a reference for the caller.
  virtual HRESULT GetRadiusParameter(QEXICkeParm** oRadius) = 0;
  virtual HRESULT UpdateBasicDimensionsStatus() = 0;
  virtual HRESULT GetMultiplicityText(QEXUnicodeString* oText) = 0;
  virtual HRESULT GetIndividuallyText(QEXUnicodeString* oText) = 0;
};
QEX_IID(QEXIKEBDefaultAnnotation);
