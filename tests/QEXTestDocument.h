#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/QEXFeatureCatalog.h"
#include "features/QEXFeatureContainer.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXLibrary.h"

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

inline const std::vector<std::string>& Built() {
  static const std::vector<std::string>* built = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    using Reader = const std::vector<std::string>* (*)();
    return reinterpret_cast<Reader>(QEXLibrarySymbol("QEXTestPlugin", "QEXTestBuiltFeatures"))();
  }();
  return *built;
}

struct Catalog {
  Catalog() {
    QEXFeatureCatalog::DeclareBlocType({"TestBlocData", kTestBlocItems});
    QEXFeatureCatalog::DeclareFeatureType({"TestFeatureType", {}, {}});
    QEXFeatureCatalog::DeclareFeatureType({"TestBuilt", {}, kInputItems});
  }
};

class Document {
 public:
  Document() : _container(QEXCreateFeatureContainer("TestCont")) { static Catalog catalog; }
  ~Document() {
    _container->Close();
    _container->Release();
  }
  QEXFeatureContainer& Container() { return *_container; }
  QEXISpecObject_var Create(const char* iType, const char* iName = "f") {
    QEXISpecObject_var feature;
    EXPECT_EQ(_container->CreateFeature(iType, iName, feature.Out()), S_OK);
    return feature;
  }

 private:
  QEXFeatureContainer* _container;
};

}  // namespace qex::test

using qex::test::Built;
using qex::test::Document;
