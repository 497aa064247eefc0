#pragma once

#include <string_view>

#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXISpecObject;

// Every container is also of this late type, whatever its kind, so that one registration serves all.
inline constexpr std::string_view kQEXContainerLateType = "QEXContainer";

// A container of features. It owns them: a feature lives until it is removed or the container closes.
class QEXIContainer : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIContainer, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A05");

  // The container's own kind, such as "QEXPrtCont" or "QEXTTRSCont".
  virtual const char* ClassName() = 0;
  // A new feature of a late type that the catalog declares, with that internal name; its type's
  // creation hook has run when this returns. The caller releases it. Start-ups are instantiated
  // instead (FindStartUp).
  virtual HRESULT CreateFeature(const char* iLateType, const QEXUnicodeString& iName,
                                QEXISpecObject** oFeature) = 0;
  // Appends the live members that answer the interface of that name, in creation order.
  virtual HRESULT ListMembersOfType(const char* iInterfaceName, QEXListValQEXBaseUnknown_var& ioMembers) = 0;
};
QEX_IID(QEXIContainer);
using QEXIContainer_var = QEX_var<QEXIContainer>;
