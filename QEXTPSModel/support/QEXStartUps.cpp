/*
 * Looks the start-up up in the container first, opens the catalog only when that fails, and
 * instantiates what was found.
 */
#include "QEXStartUps.h"

#include "features/FindStartUp.h"
#include "features/QEXICatalogManager.h"
#include "features/QEXIContainer.h"

QEXISpecObject_var QEXInstantiateStartUp(QEXIContainer& iContainer, const char* iStartUp,
                                         const char* iCatalog, const QEXUnicodeString& iName) {
  QEXISpecObject_var startUp;
  const auto find = [&] {
    return SUCCEEDED(
        FindStartUp(QEXISpecObject::kInterfaceName, iStartUp, iStartUp, &iContainer, startUp.OutVoid()));
  };
  if (!find()) {
    QEXICatalogManager_var catalogs(&iContainer);
    QEXBaseUnknown_var catalog;
    // The order matters: the second lookup runs only once the catalog has opened, and it fills the
    // same startUp that is instantiated below.
    if (!catalogs || FAILED(catalogs->OpenCatalog(iCatalog, QEXIContainer::kInterfaceName, catalog.Out())) ||
        !find())
      return {};
  }
  return QEXISpecObject_var::Adopt(startUp->Instanciate(iName, &iContainer, 0));
}
