#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"

// The assembly-level creation manager of an annotation set: it is told of every annotation and
// constructed geometry made in the set and of each that goes, so that assemblies can follow them.
// Callers reach its first three operations by position. The host records what it is told, in order.
class QEXIKEBMCXCreationManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBMCXCreationManager, "6B1E0D47-93A2-4C58-8F1D-2E7A9C3B5D09");

  // Binds the manager to the product object of the set's part. S_OK; E_INVALIDARG for null.
  virtual HRESULT SetRootObject(QEXBaseUnknown* iProductObject) = 0;
  // A new feature of the set, as its base object (commands call it RegisterFeature). S_OK;
  // E_INVALIDARG for null.
  virtual HRESULT AddCreatedFeature(QEXBaseUnknown* iFeature) = 0;
  // A constructed geometry that is being removed. S_OK; E_INVALIDARG for null.
  virtual HRESULT RemoveCreatedFeature(QEXBaseUnknown* iFeature) = 0;
};
QEX_IID(QEXIKEBMCXCreationManager);
using QEXIKEBMCXCreationManager_var = QEX_var<QEXIKEBMCXCreationManager>;

// A new manager, bound to nothing, with a reference for the caller. S_OK; E_INVALIDARG for a null
// output.
QEX_HOST_API HRESULT CreateQEXIKEBMCXCreationManager(QEXIKEBMCXCreationManager** oManager);
