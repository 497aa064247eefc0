#pragma once

#include <string_view>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIUnknownList.h"
#include "ttrs/QEXITTRSList.h"

// The features of assembly-level annotations (MCX features) are of late types named after this prefix
// and the annotation kind ("MCXTPSDatum").
inline constexpr std::string_view kQEXMCXFeatureTypePrefix = "MCXTPS";

// What annotations need of assemblies: the assembly-level features that stand on their geometry.
// Stateless.
class QEXIKEBMCXServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBMCXServices, "7C4D2E19-5B8A-4F63-A1D7-3E9B0C6F2A44");

  // The MCX features that link to a TTRS of the list, each once, in the order of the TTRS and then of
  // their first link, as a new list with a reference for the caller; S_OK and null when there is none
  // (also for an empty list). E_INVALIDARG for a null list or output.
  virtual HRESULT FindMCXFeatures(QEXITTRSList* iTTRSs, QEXIUnknownList** oFeatures) = 0;
  // The same features appended to ioFeatures, after what it holds (those it holds already too). S_OK;
  // E_INVALIDARG for a null list.
  virtual HRESULT ListMCXFeatures(QEXITTRSList* iTTRSs, QEXListValQEXBaseUnknown_var& ioFeatures) = 0;

  // Designations of product objects for links from other documents.
  // What a link designates of a product object (the representation instance, when given, is the one the
  // object shows), with a reference for the caller: an object that answers
  // QEXIPrdLinkableObjectMediator. The integer is reserved (0). E_INVALIDARG for a null product object or
  // output, E_FAIL for an object that has no designation (this host designates live instances only).
  virtual HRESULT GetExternalObject(QEXBaseUnknown* iProductObject, int iReserved,
                                    QEXBaseUnknown* iRepresentationInstance,
                                    QEXBaseUnknown** oDesignation) = 0;
};
QEX_IID(QEXIKEBMCXServices);
using QEXIKEBMCXServices_var = QEX_var<QEXIKEBMCXServices>;

// New services, with a reference for the caller. S_OK; E_INVALIDARG for a null output.
QEX_HOST_API HRESULT CreateQEXIKEBMCXServices(QEXIKEBMCXServices** oServices);
