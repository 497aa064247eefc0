/*
 * Goes from a representation to its part container, from there to the part feature, and lets the
 * set manager of that part fill the list; a break on the way gives E_FAIL with the list untouched.
 */
#include "QEXTPSPLMAppliContServices.h"

#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPsiRepRefApplicativeDataAccess.h"
#include "features/QEXISpecObject.h"
#include "tolerancing/QEXITPSSetManager.h"

HRESULT QEXTPSPLMAppliContServices::GetSets(QEXBaseUnknown* iRepresentation, QEXITPSList** ioSets) {
  if (!iRepresentation || !ioSets) return E_FAIL;
  QEXIPsiRepRefApplicativeDataAccess_var representation(iRepresentation);
  QEX_var<QEXIPrtContainer> container;
  QEXISpecObject_var part;
  // The order matters: each call uses the handle that the test before it has filled.
  if (!representation ||
      FAILED(representation->GetApplicativeContainer("QEXPrtCont", QEXIPrtContainer::kIID,
                                                     container.OutVoid())) ||
      FAILED(container->GetPartFeature(part)))
    return E_FAIL;
  QEX_var<QEXITPSSetManager> manager(part);
  if (!manager) return E_FAIL;
  return manager->GetSets(ioSets, 0, false, nullptr, nullptr);
}
