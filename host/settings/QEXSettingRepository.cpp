#include "settings/QEXSettingRepository.h"

#include <map>
#include <string>

#include "settings/QEXHostSettings.h"

namespace {
// The repositories the application offers, and the user's regional format ("QEXRegionalFormat"). They
// start empty: a reader applies its own default to whatever is not stored.
constexpr std::string_view kRepositoryNames[] = {"QEXTPSEditor", "QEXTPSEditorVisu", "QEXTPSEditorUIKEBInfra",
                                                 "QEXTPSProjects", "QEXTPSGlobalSetting", "QEXRegionalFormat",
                                                 // The annotation editor's settings of captures.
                                                 "QEXTPSEditorUIKEB"};

class QEXMemorySettingRepository final : public QEXSettingRepository {
 public:
  void Clear() { _settings.clear(); }

 private:
  const QEXSettingValues* Find(std::string_view iKey) const override {
    const auto found = _settings.find(iKey);
    return found == _settings.end() ? nullptr : &found->second;
  }
  void Store(std::string_view iKey, QEXSettingValues iValues) override {
    _settings.insert_or_assign(std::string(iKey), std::move(iValues));
  }

  std::map<std::string, QEXSettingValues, std::less<>> _settings;
};

struct OfferedRepository {
  QEXMemorySettingRepository Repository;
  bool Available = true;
};

std::map<std::string_view, OfferedRepository>& Offered() {
  static std::map<std::string_view, OfferedRepository> offered = [] {
    std::map<std::string_view, OfferedRepository> repositories;
    for (const std::string_view name : kRepositoryNames) repositories.try_emplace(name);
    return repositories;
  }();
  return offered;
}

OfferedRepository* FindOffered(std::string_view iName) {
  const auto found = Offered().find(iName);
  return found == Offered().end() ? nullptr : &found->second;
}
}  // namespace

QEXSettingRepository* QEXSettingRepository::GetRepository(std::string_view iName, int) {
  OfferedRepository* offered = FindOffered(iName);
  return offered && offered->Available ? &offered->Repository : nullptr;
}

void QEXHostSettings::Reset() {
  for (auto& [name, offered] : Offered()) {
    offered.Repository.Clear();
    offered.Available = true;
  }
}

bool QEXHostSettings::SetAvailable(std::string_view iName, bool iAvailable) {
  OfferedRepository* offered = FindOffered(iName);
  if (!offered) return false;
  offered->Available = iAvailable;
  return true;
}
