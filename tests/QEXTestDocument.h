#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "features/FindStartUp.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXFeatureContainer.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXLibrary.h"
#include "runtime/QEXRef.h"

// Feature types of the modeler's own tests, and a container that closes when the test ends.
namespace qex::test {
// A bloc with each kind of item: scalars, then one open list; one item reachable by name only.
inline constexpr QEXItemDecl kTestBlocItems[] = {{QEXItemKind::Integer, "Count"},
                                                 {QEXItemKind::Integer, "Codes", true},
                                                 {QEXItemKind::Boolean, "Flag"},
                                                 {QEXItemKind::String, "Text"},
                                                 {QEXItemKind::Double, "Length"},
                                                 {QEXItemKind::Object, "Active"},
                                                 {QEXItemKind::Object, "Members", true},
                                                 {QEXItemKind::Owned, "Parameters", true},
                                                 {QEXItemKind::Boolean, "Hidden", false, true},
                                                 {QEXItemKind::Integer, "Collected", true, true}};
inline constexpr QEXItemDecl kInputItems[] = {{QEXItemKind::Object, "Inputs", true},
                                              {QEXItemKind::Integer, "Builds"}};
// Attributes whose edits are bookkeeping, which move no modification stamp.
inline constexpr QEXItemDecl kBookkeepingItems[] = {{QEXItemKind::String, "SchemaData", true},
                                                    {QEXItemKind::Object, "Requirement", true}};

// What the test plug-in records: the features it builds, in build order, and what its removal saw.
inline std::vector<std::string>& PlugInRecord(const char* iReader) {
  std::string error;
  EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
  using Reader = std::vector<std::string>* (*)();
  return *reinterpret_cast<Reader>(QEXLibrarySymbol("QEXTestPlugin", iReader))();
}
inline const std::vector<std::string>& Built() {
  static const std::vector<std::string>& built = PlugInRecord("QEXTestBuiltFeatures");
  return built;
}
inline std::vector<std::string>& Removals() {
  static std::vector<std::string>& removals = PlugInRecord("QEXTestRemovals");
  return removals;
}

// The test types, and the plug-in that serves them.
struct Catalog {
  Catalog() {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    QEXFeatureCatalog::DeclareBlocType({"TestBlocData", kTestBlocItems});
    QEXFeatureCatalog::DeclareBlocType({"TestBookkeeping", kBookkeepingItems});
    QEXFeatureCatalog::DeclareFeatureType({"TestFeatureType", {}, {}});
    QEXFeatureCatalog::DeclareFeatureType({"TestBuilt", {}, kInputItems});
    QEXFeatureCatalog::DeclareFeatureType({"TestRemoved", {}, {}});
  }
};

class Document {
 public:
  explicit Document(std::string_view iClassName = "TestCont")
      : _container(QEXCreateFeatureContainer(iClassName)) {
    static Catalog catalog;
  }
  ~Document() { _container->Close(); }
  QEXFeatureContainer& Container() { return *_container; }
  QEXISpecObject_var Create(std::string_view iType, std::string_view iName = "f") {
    QEXISpecObject_var feature;
    EXPECT_EQ(_container->CreateFeature(std::string(iType).c_str(), iName, feature.Out()), S_OK) << iType;
    return feature;
  }
  // A new feature from a start-up of the catalog, as factories make them.
  QEXISpecObject_var StartUp(std::string_view iStartUp, std::string_view iName = "") {
    QEXISpecObject_var startUp;
    EXPECT_EQ(FindStartUp("QEXISpecObject", iStartUp, iStartUp, _container.Get(), startUp.OutVoid()), S_OK)
        << iStartUp;
    if (!startUp) return {};
    return QEXISpecObject_var::Adopt(startUp->Instanciate(iName, _container.Get(), 0));
  }

 private:
  QEXRef<QEXFeatureContainer> _container;
};

}  // namespace qex::test

using qex::test::Built;
using qex::test::Document;
using qex::test::Removals;
