#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QEXFeatureCatalogRegistry.h"
#include "features/QEXOsmEarlyEmulator.h"
#include "runtime/QEXLog.h"

namespace {
// Every feature type is also of these kinds, so that a registration on them serves all features.
constexpr std::string_view kEarlySpecRoot = "QEXEarlySpecAttr";
constexpr std::string_view kFeatureRoot = "QEXFeature";

struct Catalog {
  std::map<std::string, std::unique_ptr<QEXFeatureLayout>, std::less<>> BlocTypes;
  std::map<std::string, std::unique_ptr<QEXFeatureType>, std::less<>> FeatureTypes;
  std::map<std::string, QEXOsmEarlyEmulator*, std::less<>> Emulators;
  std::uint64_t EmulatorRegistrations = 0;
  std::map<std::string, std::vector<std::string>, std::less<>> NamedCatalogs;
};
Catalog& TheCatalog() {
  static Catalog catalog;
  return catalog;
}

// A type is declared once: features already made point to its layout, which must outlive them. A
// second declaration is reported and changes nothing.
bool DeclaredBefore(bool iKnown, std::string_view iName) {
  if (iKnown)
    QEXLog::Write(QEXLogLevel::Error, "feature catalog: " + std::string(iName) + " is declared already");
  return iKnown;
}

void Declare(const QEXFeatureTypeDecl& iDecl, bool iStartUp) {
  if (DeclaredBefore(TheCatalog().FeatureTypes.contains(iDecl.LateType), iDecl.LateType)) return;
  std::vector<std::string_view> supers(iDecl.SuperTypes.begin(), iDecl.SuperTypes.end());
  if (!iStartUp) supers.push_back(kEarlySpecRoot);
  supers.push_back(kFeatureRoot);
  const QEXLateType& lateType = QEXLateType::Declare(iDecl.LateType, supers);
  TheCatalog().FeatureTypes.emplace(
      std::string(iDecl.LateType),
      std::make_unique<QEXFeatureType>(QEXFeatureType{
          &lateType, QEXFeatureLayout(iDecl.LateType, iDecl.Attributes), iStartUp, iDecl.BuildsIntoOwner}));
}
}  // namespace

void QEXFeatureCatalog::DeclareBlocType(const QEXBlocTypeDecl& iDecl) {
  if (DeclaredBefore(TheCatalog().BlocTypes.contains(iDecl.Type), iDecl.Type)) return;
  TheCatalog().BlocTypes.emplace(std::string(iDecl.Type),
                                 std::make_unique<QEXFeatureLayout>(iDecl.Type, iDecl.Items));
}
void QEXFeatureCatalog::DeclareFeatureType(const QEXFeatureTypeDecl& iDecl) {
  Declare(iDecl, false);
}
void QEXFeatureCatalog::DeclareStartUp(const QEXFeatureTypeDecl& iDecl) {
  Declare(iDecl, true);
}
void QEXFeatureCatalog::DeclareNamedCatalog(std::string_view iName,
                                            std::span<const std::string_view> iStartUps) {
  if (DeclaredBefore(TheCatalog().NamedCatalogs.contains(iName), iName)) return;
  TheCatalog().NamedCatalogs.emplace(std::string(iName),
                                     std::vector<std::string>(iStartUps.begin(), iStartUps.end()));
}
bool QEXKnowsNamedCatalog(std::string_view iName) {
  return TheCatalog().NamedCatalogs.contains(iName);
}
bool QEXNamedCatalogHolds(std::string_view iName, std::string_view iStartUp) {
  const auto found = TheCatalog().NamedCatalogs.find(iName);
  return found != TheCatalog().NamedCatalogs.end() &&
         std::ranges::find(found->second, iStartUp) != found->second.end();
}
bool QEXFeatureCatalog::KnowsBlocType(std::string_view iType) {
  return QEXFindBlocLayout(iType) != nullptr;
}
bool QEXFeatureCatalog::KnowsFeatureType(std::string_view iLateType) {
  return QEXFindFeatureType(iLateType) != nullptr;
}

std::vector<std::string_view> QEXFeatureCatalog::BlocTypes() {
  std::vector<std::string_view> types;
  for (const auto& [type, layout] : TheCatalog().BlocTypes) types.push_back(type);
  return types;
}

std::vector<QEXItemDecl> QEXFeatureCatalog::BlocItems(std::string_view iType) {
  std::vector<QEXItemDecl> items;
  if (const QEXFeatureLayout* layout = QEXFindBlocLayout(iType))
    for (const QEXFeatureLayout::Slot& slot : layout->Slots())
      items.push_back({slot.Kind, slot.Name, slot.IsList, slot.ByNameOnly});
  return items;
}

const QEXFeatureType* QEXFindFeatureType(std::string_view iLateType) {
  const auto& types = TheCatalog().FeatureTypes;
  const auto found = types.find(iLateType);
  return found == types.end() ? nullptr : found->second.get();
}

const QEXFeatureLayout* QEXFindBlocLayout(std::string_view iType) {
  const auto& types = TheCatalog().BlocTypes;
  const auto found = types.find(iType);
  return found == types.end() ? nullptr : found->second.get();
}

bool QEXOsmEarlyEmulator::Register(std::string_view iLateType, QEXOsmEarlyEmulator* iEmulator) {
  TheCatalog().Emulators.insert_or_assign(std::string(iLateType), iEmulator);
  ++TheCatalog().EmulatorRegistrations;
  return true;
}

std::uint64_t QEXEarlyEmulatorRegistrations() {
  return TheCatalog().EmulatorRegistrations;
}

QEXOsmEarlyEmulator* QEXOsmEarlyEmulator::Find(std::string_view iLateType) {
  const auto& emulators = TheCatalog().Emulators;
  const auto found = emulators.find(iLateType);
  return found == emulators.end() ? nullptr : found->second;
}

bool QEXOsmEarlyEmulator::AnyRegistered() {
  return !TheCatalog().Emulators.empty();
}
