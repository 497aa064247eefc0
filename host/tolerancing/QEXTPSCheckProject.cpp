#include "tolerancing/QEXTPSCheckProject.h"

#include <algorithm>
#include <string_view>

#include "settings/QEXSettingRepository.h"

namespace {
struct DeliveredProject {
  std::string_view Name;
  int Level;
};
// The projects whose behaviour this host delivers, at their levels.
constexpr DeliveredProject kDelivered[] = {
    {"TPSPQN07", 11},  // tolerance displays from the editor's settings
};
}  // namespace

bool QEXTPSCheckProject(const char* iProject, int iLevel) {
  if (!iProject) return false;
  const std::string_view name(iProject);
  const auto* delivered = std::ranges::find(kDelivered, name, &DeliveredProject::Name);
  int level = delivered == std::end(kDelivered) ? 0 : delivered->Level;
  if (const QEXSettingRepository* settings = QEXSettingRepository::GetRepository("QEXTPSProjects"))
    settings->ReadSetting(name, &level, 1);
  return level > 0 && level >= iLevel;
}
