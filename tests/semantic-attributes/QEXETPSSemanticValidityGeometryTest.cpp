#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QEXTPSGeometry/QEXConstructedTesting.h"
#include "QEXTestFixture.h"
#include "features/FindStartUp.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIContainer.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBSemanticStatusCacheManagement.h"
#include "tolerancing/QEXITPSGeometry.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using semanticValidity = QEXTestFixture;

constexpr const char* kLost = "TPSRuleGeometryTTRSLost";
constexpr const char* kNotReady = "TPSRuleGeometryTTRSNotReady";

// A block with two holes, the TTRS of their sides, and a constructed axis of the first.
struct HoledAxis : ConstructedPart {
  HoledAxis() {
    Factory->CreateLine(First.Get(), Line.Out(), static_cast<int>(QEXGeomType::CylindricalAxis));
    EXPECT_TRUE(Line);
  }
  // The TTRS the axis is judged on, in order.
  void JudgeOn(const std::vector<QEX_var<QEXITTRS>>& iTTRS) {
    const QEXIKEBGeometry_var geometry(Line);
    ASSERT_EQ(geometry->SetTTRS(nullptr), S_OK);
    const auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
    for (const QEX_var<QEXITTRS>& ttrs : iTTRS) list->InsertItem(list->GetCount(), ttrs.Get());
    if (list->GetCount() > 0) {
      ASSERT_EQ(geometry->SetTTRS(list.Get()), S_OK);
    }
  }

  QEXISpecObject_var Block = Author.Block(100, 60, 20);
  QEXISpecObject_var FirstHole = Author.Hole({30, 30, 20}, {0, 0, -1}, 10);
  QEXISpecObject_var SecondHole = Author.Hole({70, 30, 20}, {0, 0, -1}, 10);
  const QEX_var<QEXITTRS> First = TTRS(FirstHole, "Side");
  const QEX_var<QEXITTRS> Second = TTRS(SecondHole, "Side");
  QEX_var<QEXITPSLine> Line;
};

struct Judgement {
  HRESULT Result = E_FAIL;
  int Status = -1;
  // "(none)" when no keys were handed out.
  std::string Keys = "(none)";

  friend bool operator==(const Judgement&, const Judgement&) = default;
};
std::ostream& operator<<(std::ostream& ioStream, const Judgement& iJudgement) {
  return ioStream << "{" << iJudgement.Result << ", " << iJudgement.Status << ", \"" << iJudgement.Keys
                  << "\"}";
}

Judgement Computed(IUnknown* iGeometry) {
  wchar_t* keys = nullptr;
  Judgement judgement;
  judgement.Result =
      QEXITPSSemanticValidity_var(iGeometry)->ComputeSemanticStatus(&keys, &judgement.Status, nullptr);
  if (keys) judgement.Keys = QEXUnicodeString(std::wstring(keys)).ConvertToChar();
  std::free(keys);
  return judgement;
}

Judgement Read(IUnknown* iGeometry) {
  Judgement judgement;
  judgement.Result = QEXITPSSemanticValidity_var(iGeometry)->GetSemanticStatus(&judgement.Status);
  judgement.Keys = "";
  return judgement;
}
}  // namespace

// A geometry takes the status of the first TTRS it is built on, lowered by a later TTRS of a smaller
// status; the keys are those gathered up to the TTRS whose status it takes. With no TTRS it has no
// status; a removed geometry none either.
TEST_F(semanticValidity, AGeometryIsJudgedOnTheTTRSItIsBuiltOn) {
  HoledAxis part;
  EXPECT_EQ(Computed(part.Line.Get()), (Judgement{S_OK, 0, "(none)"})) << "built on no TTRS";
  part.JudgeOn({part.First, part.Second});
  EXPECT_EQ(Computed(part.Line.Get()), (Judgement{S_OK, 1, ""}));

  // The TTRS learns at its update that its face is gone.
  part.Author.Remove(part.SecondHole);
  ASSERT_EQ(Rebuild(part.Second.Get()), S_OK);
  struct Case {
    std::vector<QEX_var<QEXITTRS>> TTRS;
    Judgement Expected;
  };
  const Case cases[] = {
      {{part.Second}, {S_OK, 2, kLost}},
      {{part.First, part.Second}, {S_OK, 1, ""}},
      {{part.Second, part.First}, {S_OK, 1, kLost}},
  };
  for (const Case& test : cases) {
    part.JudgeOn(test.TTRS);
    EXPECT_EQ(Computed(part.Line.Get()), test.Expected) << test.TTRS.size() << " TTRS";
  }

  QEX_var<LifeCycleObject>(part.Document.PartFeature())->remove(0);
  Rebuild(part.First.Get());
  part.JudgeOn({part.First});
  EXPECT_EQ(Computed(part.Line.Get()), (Judgement{S_OK, 3, kNotReady})) << "the part cannot be read";
  part.JudgeOn({part.Second, part.First});
  EXPECT_EQ(Computed(part.Line.Get()), (Judgement{S_OK, 2, kLost})) << "3 does not lower 2";

  const QEXITPSSemanticValidity_var validity(part.Line);
  int status = -1;
  EXPECT_EQ(validity->ComputeSemanticStatus(nullptr, nullptr, nullptr), E_FAIL);
  QEX_var<LifeCycleObject>(part.Line)->remove(0);
  EXPECT_EQ(validity->ComputeSemanticStatus(nullptr, &status, nullptr), E_FAIL);
  EXPECT_EQ(status, 0);
}

// The status read takes what the last build stored while the geometry is up to date and computes it
// otherwise; an up-to-date
// geometry that stored none has no status to read.
TEST_F(semanticValidity, AGeometryReadsTheStatusItsBuildStored) {
  HoledAxis part;
  part.JudgeOn({part.First});
  const QEXISpecObject_var feature(part.Line);
  const QEX_var<QEXIKEBSemanticStatusCacheManagement> cache(part.Line);
  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  EXPECT_EQ(IntegerOf(part.Line.Get(), "Status"), 1);
  EXPECT_EQ(Read(part.Line.Get()), (Judgement{S_OK, 1, ""}));

  part.JudgeOn({part.Second});
  part.Author.Remove(part.SecondHole);
  ASSERT_EQ(Rebuild(part.Second.Get()), S_OK);
  EXPECT_EQ(Read(part.Line.Get()), (Judgement{S_OK, 2, ""})) << "out of date with its TTRS: computed";
  EXPECT_EQ(IntegerOf(part.Line.Get(), "Status"), 1) << "and not stored";
  EXPECT_EQ(cache->ResetStatusCache(), S_OK);

  ASSERT_EQ(Rebuild(part.Line.Get()), S_OK);
  EXPECT_EQ(IntegerOf(part.Line.Get(), "Status"), 2);
  ASSERT_EQ(AttributesOf(part.Line.Get()).Write(Attribute<int>("Status"), 0), S_OK);
  feature->SetUpToDateState(true);
  EXPECT_EQ(Read(part.Line.Get()), (Judgement{S_OK, 0, ""})) << "even 0 is taken as stored";
  EXPECT_EQ(QEXITPSSemanticValidity_var(part.Line)->GetSemanticStatus(nullptr), E_FAIL);

  QEXIContainer* container = &part.Container;
  QEXISpecObject_var startUp;
  ASSERT_EQ(FindStartUp("QEXISpecObject", "TPSCGLine", "TPSCGLine", container, startUp.OutVoid()), S_OK);
  const auto unbuilt = QEXISpecObject_var::Adopt(startUp->Instanciate("line", container, 0));
  unbuilt->SetUpToDateState(true);
  EXPECT_EQ(Read(unbuilt.Get()), (Judgement{E_FAIL, -1, ""})) << "nothing stored";
}

// A geometry says its own type and its family's, and lists no semantic interfaces.
TEST_F(semanticValidity, AGeometrySaysItsTypeButListsNoInterfaces) {
  HoledAxis part;
  const QEXITPSSemanticValidity_var validity(part.Line);
  const QEXIID* type = nullptr;
  ASSERT_EQ(validity->GetTypeIID(&type), S_OK);
  EXPECT_EQ(*type, IID_QEXITPSLine);
  ASSERT_EQ(validity->GetBaseTypeIID(&type), S_OK);
  EXPECT_EQ(*type, IID_QEXITPSGeometry);
  int count = -1;
  const QEXIID** interfaces = nullptr;
  EXPECT_EQ(validity->GetSemanticInterfaces(&count, &interfaces), E_FAIL);
  EXPECT_EQ(validity->ListSemanticInterfaces(&count, &interfaces), E_FAIL);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(interfaces, nullptr);
}
