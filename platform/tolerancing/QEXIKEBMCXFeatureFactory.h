#pragma once

#include <cstdio>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// The assembly-level twin (MCX feature) of an annotation or constructed geometry: made, kept in step
// and checked from the annotation's side.
class QEXIKEBMCXFeatureFactory : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBMCXFeatureFactory, "2F8A6C13-7B04-4E9D-A152-8C3E0D6B9F42");

  // Makes the twin from the annotation's own TTRS.
  virtual HRESULT CreateMCXFeature() = 0;
  // Makes it for explicitly given product instances.
  virtual HRESULT CreateMCXFeatureInContext(QEXListValQEXBaseUnknown_var* iContextInstances,
                                            QEXListValQEXBaseUnknown_var* iImpactedInstances) = 0;
  // Pushes the annotation's attributes onto its existing twin.
  virtual HRESULT UpdateMCXFeature() = 0;
  // Prints the twin's pushed attributes.
  virtual HRESULT DumpMCXAttributes(FILE* iOut) = 0;
  // Whether the twin is still needed and in the right context: removed, relinked or made anew.
  virtual HRESULT CheckMCXFeature() = 0;
};
QEX_IID(QEXIKEBMCXFeatureFactory);
using QEXIKEBMCXFeatureFactory_var = QEX_var<QEXIKEBMCXFeatureFactory>;
