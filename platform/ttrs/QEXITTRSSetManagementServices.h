#pragma once

#include "features/QEXIContainer.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEX_var.h"
#include "ttrs/QEXITTRSSet.h"

// How the TTRS container and the TTRS set of a part are found from what stands in it. An object leads
// to its part when it is the part feature, a feature the part owns, a face of the part's current solid,
// the part's TTRS container, its TTRS set, a creation context for the part, or a feature of that
// container (an RGE, a TTRS, a B-rep leaf). A stateless service.
class QEXITTRSSetManagementServices : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITTRSSetManagementServices, "8A41C0E2-5D3B-4F19-9C6E-2B7D1A0F4E34");

  // What GetTTRSSet and GetOrCreateTTRSSet do when there is no set yet.
  enum Mode : int {
    // Make the set, and the TTRS container with it, in the part document the object lives in
    // (QEXILinkableObject).
    GetOrCreate = 0,
    // Answer S_FALSE and no set.
    FindOnly = 1,
  };

  // The TTRS set of the object's part with a reference for the caller in oSet, and its container in
  // oContainer (may be null). E_INVALIDARG for a null object or output or another mode; E_FAIL when
  // the object leads to no part whose TTRS container is known and lives in no part document.
  virtual HRESULT GetTTRSSet(QEXBaseUnknown* iObject, int iMode, QEXITTRSSet** oSet,
                             QEXIContainer** oContainer) = 0;
  // The TTRS container of the object's part, with a reference for the caller. As GetTTRSSet.
  virtual HRESULT GetTTRSContainer(QEXBaseUnknown* iObject, QEXIContainer** oContainer) = 0;
  // The TTRS set of the container; oCreated (may be null) says whether this call made it. A container
  // that holds no set makes one for its document's part when it is that part document's TTRS container;
  // any other cannot: E_FAIL. E_INVALIDARG as GetTTRSSet.
  virtual HRESULT GetOrCreateTTRSSet(QEXIContainer* iContainer, int iMode, QEXITTRSSet** oSet,
                                     bool* oCreated) = 0;
  // The container of a TTRS or an RGE, with a reference for the caller. A container that holds a set
  // answers its set's interfaces too (QEXITTRSSet, QEXITTRSFactory): it makes RGEs and TTRS. E_INVALIDARG
  // for a null argument; E_FAIL when the object is neither a TTRS nor an RGE, or is removed.
  virtual HRESULT GetTTRSContainerOf(QEXBaseUnknown* iTTRS, QEXIContainer** oContainer) = 0;
};
QEX_IID(QEXITTRSSetManagementServices);
using QEXITTRSSetManagementServices_var = QEX_var<QEXITTRSSetManagementServices>;

// The services, with a reference for the caller. S_OK; E_INVALIDARG for a null output.
QEX_HOST_API HRESULT CreateQEXITTRSSetManagementServices(QEXITTRSSetManagementServices** oServices);
