#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "QEXTestFixture.h"
#include "documents/QEXApplicativeContainer.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecAttrKey.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXKEBBaseComponent0.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXTPSStandardConditions.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXTTRSTesting.h"

namespace {
using tolerancing = QEXTestFixture;

// A part with the library loaded, its document's drafting container, and annotation sets of a
// standard version in the part's container.
struct StandardPart : TTRSPart {
  QEXISpecObject_var Block = Author.Block(100, 60, 20);

  StandardPart() {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
    Document.Applicative(kQEXDraftingContainerKind);
  }
  // A set; a version of 0 gives it no "StandardVersion".
  QEXISpecObject_var Set(int iVersion) {
    QEXISpecObject_var set;
    EXPECT_EQ(Document.Container().CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    if (iVersion == 0) return set;
    EXPECT_EQ(
        QEX_var<QEXIEarlySpec>(set)->AddBloc("QEXTPSStandardVersionData", "StandardVersion", 1024, 0, 1),
        S_OK);
    const QEX_var<QEXISpecAttrAccess> access(set.Get());
    const QEXISpecAttrKey* key = access->GetAttrKey("StandardVersion");
    EXPECT_EQ(access->SetInteger(key, iVersion), S_OK);
    return set;
  }
  // An annotation that the set aggregates.
  QEXISpecObject_var AnnotationIn(const QEXISpecObject_var& iSet) {
    EXPECT_EQ(QEX_var<QEXIEarlySpec>(iSet)->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1, 1, 0), S_OK);
    QEXISpecObject_var annotation;
    EXPECT_EQ(Document.Container().CreateFeature("QEXTPSToleranceWithoutDRF", "annotation", annotation.Out()),
              S_OK);
    const QEX_var<QEXISpecAttrAccess> access(iSet.Get());
    const QEXISpecAttrKey* key = access->GetAttrKey("_FtrList");
    EXPECT_EQ(access->SetListItem(key, annotation.Get()), S_OK);
    return annotation;
  }
};

struct Standard {
  bool NewerModifiers = true;
  bool ISO = true;
  int Level = -1;
  HRESULT Result = S_FALSE;
  bool operator==(const Standard&) const = default;
};

// The standard of an object, as the framework's component and as its base library's answer it; the
// test fails when they differ.
Standard StandardOf(QEXBaseUnknown* iObject) {
  QEX_var<QEXKEBComponent0> query;
  QEX_var<QEXKEBBaseComponent0> baseQuery;
  EXPECT_EQ(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, query.Out()), S_OK);
  EXPECT_EQ(QEXInstantiate(QEXKEBBaseComponentNumber::StandardQuery, baseQuery.Out()), S_OK);
  Standard standard;
  Standard base;
  if (query.IsNull() || baseQuery.IsNull()) return standard;
  standard.Result = query->GetStandardInfo(iObject, &standard.NewerModifiers, &standard.ISO, &standard.Level);
  base.Result = baseQuery->GetStandardInfo(iObject, &base.NewerModifiers, &base.ISO, &base.Level);
  EXPECT_TRUE(standard == base);
  return standard;
}
}  // namespace

// A set's standard is its version and the family of its document's current drafting standard; only a
// set of version 5 complies with ISO 1101 and ISO 14405. An annotation that the set aggregates has the
// set's standard.
TEST_F(tolerancing, StandardOfASetFollowsItsVersionAndItsDraftingStandard) {
  struct Case {
    const char* DraftingStandard;  // null: none current
    int Version;                   // 0: no "StandardVersion"
    Standard Expected;
    int Compliant;
  };
  const Case cases[] = {
      {nullptr, 5, {true, false, 5, S_OK}, 1}, {"ISO", 4, {true, true, 4, S_OK}, 0},
      {"JIS", 3, {false, true, 3, S_OK}, 0},   {"ASME", 5, {true, false, 5, S_OK}, 1},
      {"ANSI", 4, {true, false, 4, S_OK}, 0},  {"ISO", 5, {true, true, 5, S_OK}, 1},
      {"ISO", 0, {false, true, 0, S_OK}, 0},
  };
  for (const Case& test : cases) {
    const std::string name = std::string(test.DraftingStandard ? test.DraftingStandard : "none") + " " +
                             std::to_string(test.Version);
    StandardPart part;
    const QEXISpecObject_var set = part.Set(test.Version);
    if (test.DraftingStandard) {
      ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(set.Get(), test.DraftingStandard), S_OK)
          << name;
    }
    const QEXISpecObject_var annotation = part.AnnotationIn(set);
    for (QEXBaseUnknown* object :
         {static_cast<QEXBaseUnknown*>(set.Get()), static_cast<QEXBaseUnknown*>(annotation.Get())}) {
      EXPECT_TRUE(StandardOf(object) == test.Expected) << name;
      EXPECT_EQ(QEXTPSConditionIsISO1101_14405StandardCompliant(object, QEXBaseUnknown::kIID), test.Compliant)
          << name;
      const bool asme = test.DraftingStandard && !test.Expected.ISO;
      EXPECT_EQ(QEXTPSConditionIsASMEStandardApplied(object, QEXBaseUnknown::kIID), asme ? 1 : 0) << name;
    }
  }
}

// An object of no set has no standard; a null object or output is refused.
TEST_F(tolerancing, StandardOfNoSet) {
  StandardPart part;
  QEXISpecObject_var annotation;
  ASSERT_EQ(part.Document.Container().CreateFeature("QEXTPSToleranceWithoutDRF", "alone", annotation.Out()),
            S_OK);
  for (QEXBaseUnknown* object :
       {static_cast<QEXBaseUnknown*>(annotation.Get()), static_cast<QEXBaseUnknown*>(part.Block.Get())}) {
    EXPECT_TRUE(StandardOf(object) == (Standard{false, false, 0, E_FAIL}));
    EXPECT_EQ(QEXTPSConditionIsISO1101_14405StandardCompliant(object, QEXBaseUnknown::kIID), 0);
  }
  EXPECT_TRUE(StandardOf(nullptr) == (Standard{false, false, 0, E_INVALIDARG}));
  EXPECT_EQ(QEXTPSConditionIsISO1101_14405StandardCompliant(nullptr, QEXBaseUnknown::kIID), 0);
  EXPECT_EQ(QEXTPSConditionIsASMEStandardApplied(nullptr, QEXBaseUnknown::kIID), 0);
  QEX_var<QEXKEBComponent0> query;
  ASSERT_EQ(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, query.Out()), S_OK);
  bool flag = false;
  EXPECT_EQ(query->GetStandardInfo(annotation.Get(), &flag, nullptr, nullptr), E_INVALIDARG);
}

// The strings of a set's standard come three by three, one triple a symbol of its current drafting
// standard: after the caller's own strings, none while no standard is current, those of the new one
// after a switch.
TEST_F(tolerancing, StringTriplesOfASetsStandard) {
  StandardPart part;
  const QEXISpecObject_var set = part.Set(4);
  QEX_var<QEXKEBBaseComponent0> query;
  ASSERT_EQ(QEXInstantiate(QEXKEBBaseComponentNumber::StandardQuery, query.Out()), S_OK);
  const auto triplesOf = [&](const char* iTag) {
    QEXListValQEXUnicodeString strings;
    strings.Append(QEXUnicodeString("caller"));
    EXPECT_EQ(query->GetStringTriples(set.Get(), &strings), S_OK);
    EXPECT_EQ(strings[1], QEXUnicodeString("caller"));
    EXPECT_EQ((strings.Size() - 1) % 3, 0);
    for (int position = 2; position + 2 <= strings.Size(); position += 3) {
      if (strings[position + 1] == QEXUnicodeString(iTag))
        return strings[position].ConvertToChar().append(" ").append(strings[position + 2].ConvertToChar());
    }
    return std::to_string(strings.Size() - 1);
  };
  EXPECT_EQ(triplesOf("<FLATNESS>"), "0");
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(set.Get(), "ISO"), S_OK);
  EXPECT_EQ(triplesOf("<FLATNESS>"), "ISO \u23E5");
  EXPECT_EQ(triplesOf("<POSITION>"), "ISO \u2316");
  ASSERT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(set.Get(), "ASME"), S_OK);
  EXPECT_EQ(triplesOf("<POSITION>"), "ASME \u2316");

  QEXListValQEXUnicodeString strings;
  EXPECT_EQ(query->GetStringTriples(part.Block.Get(), &strings), E_FAIL);
  EXPECT_EQ(query->GetStringTriples(set.Get(), nullptr), E_INVALIDARG);
  EXPECT_EQ(strings.Size(), 0);
}

// A leaf that stands whole for a TTRS geometry is split only on request, and is taken as a TTRS
// geometry, also through a body request, only while its body can be computed; a face is neither.
TEST_F(tolerancing, AdviceOnTTRSGeometries) {
  using PlanFunction = void (*)(double, double, double, int);
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
  static const bool declared = [] {
    static constexpr std::string_view kSuperTypes[] = {"TestTTRSGeometry"};
    QEXFeatureCatalog::DeclareFeatureType({"TestAdvisedGeometry", kSuperTypes, {}});
    return true;
  }();
  ASSERT_TRUE(declared);
  const auto plan =
      reinterpret_cast<PlanFunction>(QEXLibrarySymbol("QEXTestPlugin", "QEXTestPlanTTRSGeometry"));
  ASSERT_NE(plan, nullptr);
  StandardPart part;
  QEX_var<QEXKEBComponent0> advice;
  QEX_var<QEXKEBBaseComponent0> test;
  ASSERT_EQ(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, advice.Out()), S_OK);
  ASSERT_EQ(QEXInstantiate(QEXKEBBaseComponentNumber::StandardQuery, test.Out()), S_OK);
  struct Case {
    const char* Name;
    bool Geometry;    // a constructed point, else a face of the block
    bool Computable;  // its body can be computed
    bool SplitOnRequest;
    bool Accepted;
  };
  const Case cases[] = {
      {"point", true, true, true, true},
      {"point without body", true, false, true, false},
      {"face", false, false, false, false},
  };
  for (const Case& example : cases) {
    QEXBaseUnknown_var leaf;
    if (example.Geometry) {
      plan(10, 20, 30, example.Computable ? 0 : 1);
      QEXISpecObject_var point;
      ASSERT_EQ(part.Document.Container().CreateFeature("TestAdvisedGeometry", "point", point.Out()), S_OK);
      leaf = QEXBaseUnknown_var(point.Get());
    } else {
      leaf = QEXBaseUnknown_var(
          part.Author
              .Select(std::vector<QEXCellName>{QEXCellName{QEXPartAuthoring::NameOf(part.Block, "Top")}})
              .Get());
    }
    ASSERT_FALSE(leaf.IsNull()) << example.Name;
    bool split = false;
    bool accepted = false;
    int answer = 0;
    EXPECT_EQ(advice->GetSplitAdvice(leaf.Get(), &split), S_OK) << example.Name;
    EXPECT_EQ(advice->GetTTRSGeometryAdvice(leaf.Get(), &accepted), S_OK) << example.Name;
    EXPECT_EQ(test->GetTTRSGeometryTest(leaf.Get(), &answer), S_OK) << example.Name;
    EXPECT_EQ(split, example.SplitOnRequest) << example.Name;
    EXPECT_EQ(accepted, example.Accepted) << example.Name;
    EXPECT_EQ(answer, example.Accepted ? 1 : 0) << example.Name;
  }
  bool flag = false;
  EXPECT_EQ(advice->GetSplitAdvice(nullptr, &flag), E_INVALIDARG);
  EXPECT_EQ(advice->GetTTRSGeometryAdvice(part.Block.Get(), nullptr), E_INVALIDARG);
  EXPECT_EQ(test->GetTTRSGeometryTest(nullptr, nullptr), E_INVALIDARG);
}
