#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/QEXIContainer.h"
#include "runtime/QEXObject.h"

class QEXFeature;

// A container of features: it holds one reference on each member until the member is removed or the
// container closes.
class QEX_HOST_API QEXFeatureContainer final : public QEXObjectWith<QEXIContainer> {
 public:
  explicit QEXFeatureContainer(std::string iClassName);

  const char* ClassName() override { return _className.c_str(); }
  HRESULT CreateFeature(const char* iLateType, const QEXUnicodeString& iName,
                        QEXISpecObject** oFeature) override;
  HRESULT InstantiateStartUp(const char* iStartUp, const QEXUnicodeString& iName,
                             QEXISpecObject** oFeature) override;
  HRESULT ListMembersOfType(const char* iInterfaceName, QEXListValQEXBaseUnknown_var& ioMembers) override;

  // Releases every member: caches first, so that no cycle survives, then links, then references.
  void Close();
  // A removed member leaves the container.
  void Forget(QEXFeature* iMember);

 private:
  ~QEXFeatureContainer() override;
  HRESULT Create(std::string_view iLateType, bool iStartUp, const QEXUnicodeString& iName,
                 QEXISpecObject** oFeature);

  std::string _className;
  std::vector<QEXFeature*> _members;  // in creation order
};

// A new, empty container (one reference for the caller).
QEX_HOST_API QEXFeatureContainer* QEXCreateFeatureContainer(std::string_view iClassName);
