#include <algorithm>
#include <string>
#include <vector>

#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDrwViewType.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "knowledge/QEXICkeParm.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBDatumSimple.h"
#include "tolerancing/QEXIKEBDatumTarget.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXIKEBRestrictedArea.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDatumTarget.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSRestrictedArea.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "ttrs/QEXITTRS.h"

namespace {
using datums = QEXTestFixture;

// A part made of one solid, its annotation set and a view of it from above.
struct DatumPart {
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXAnnotationAuthoring Annotations{Part};

  void Look() { Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0})); }
  QEX_var<QEXITPS> Datum(const QEXFaceName& iFace, const wchar_t* iLabel) {
    return Annotations.Datum(iFace, iLabel, {40, 40}, {5, 5});
  }
  QEX_var<QEXITPS> Target(const QEX_var<QEXITPS>& iDatum, const QEXFaceName& iFace) {
    return Annotations.DatumTarget(iDatum, iFace, {40, 20}, {5, 5});
  }
};

std::vector<std::string> Strings(const QEX_var<QEXITPS>& iAnnotation) {
  QEXListValQEXUnicodeString strings;
  EXPECT_EQ(QEXITPSRepresentationStrings_var(iAnnotation)->GetRepresentationStrings(strings), S_OK);
  std::vector<std::string> lines;
  for (int line = 1; line <= strings.Size(); ++line) lines.push_back(strings[line].ConvertToChar());
  return lines;
}

template <class Interface>
std::string LabelOf(const QEX_var<QEXITPS>& iAnnotation) {
  wchar_t* label = nullptr;
  EXPECT_EQ(QEX_var<Interface>(iAnnotation)->GetLabel(&label), S_OK);
  return QEXTakeWideText(label).ConvertToChar();
}

int TargetCount(const QEX_var<QEXITPS>& iDatum) {
  QEXITPSList_var targets;
  EXPECT_EQ(QEXITPSDatumSimple_var(iDatum)->GetTargets(targets.Out()), S_OK);
  return targets ? targets->GetCount() : -1;
}

QEXITPSList_var ListOf(std::initializer_list<QEX_var<QEXITPS>> iItems) {
  auto list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  for (const QEX_var<QEXITPS>& item : iItems)
    list->InsertItem(list->GetCount(), QEXITPSComponent_var(item).Get());
  return list;
}
}  // namespace

// A target takes its form and sizes from the face it is put on, and prints them with its automatic
// label: the datum's label and its place among the datum's targets.
TEST_F(datums, ATargetTakesItsFormAndSizesFromItsFace) {
  const struct {
    const char* What;
    bool Disc;
    int Kind;
    int Form;
    double First;
    double Second;
    const char* Size;
  } cases[] = {
      {"a 20 x 10 face", false, 2, 3, 20, 10, nullptr},
      {"a disc of radius 4", true, 1, 2, 8, 0, "(⌀8)"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.What);
    DatumPart part;
    const QEXISpecObject_var solid = example.Disc ? part.Part.Shaft(4, 10) : part.Part.Block(20, 10, 5);
    part.Look();
    const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(solid, "Bottom"), L"A");
    const QEX_var<QEXITPS> target = part.Target(datum, QEXPartAuthoring::NameOf(solid, "Top"));
    const QEXIKEBDatumTarget_var extended(target);
    int kind = -1;
    EXPECT_EQ(extended->ComputeFormFromGeometry(&kind, false), S_OK);
    EXPECT_EQ(kind, example.Kind);
    int form = -1;
    EXPECT_EQ(extended->GetForm(&form), S_OK);
    EXPECT_EQ(form, example.Form);
    double first = -1;
    double second = -1;
    if (example.Disc) {
      EXPECT_EQ(extended->GetSize(&first), S_OK);
      EXPECT_EQ(extended->GetSizes(&first, &second), E_FAIL) << "a disc has one size";
      EXPECT_DOUBLE_EQ(first, example.First);
    } else {
      // The sides in the order of the face's edges.
      EXPECT_EQ(extended->GetSizes(&first, &second), S_OK);
      EXPECT_DOUBLE_EQ(std::max(first, second), example.First);
      EXPECT_DOUBLE_EQ(std::min(first, second), example.Second);
    }
    const std::string size = example.Disc ? example.Size
                                          : "(" + std::to_string(static_cast<int>(first)) + "x" +
                                                std::to_string(static_cast<int>(second)) + ")";
    EXPECT_EQ(Strings(target), (std::vector<std::string>{size, "(A1)"}));
    EXPECT_EQ(Strings(datum), (std::vector<std::string>{"[A]"}));
  }
}

// The second target of datum A is A2, the first keeps A1; each finds its datum.
TEST_F(datums, TargetsAreLabelledInTheirDatumsOrder) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  part.Look();
  const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(block, "Bottom"), L"A");
  const QEX_var<QEXITPS> first = part.Target(datum, QEXPartAuthoring::NameOf(block, "Top"));
  const QEX_var<QEXITPS> second = part.Target(datum, QEXPartAuthoring::NameOf(block, "Front"));
  part.Annotations.Update();
  EXPECT_EQ(LabelOf<QEXITPSDatumTarget>(first), "A1");
  EXPECT_EQ(LabelOf<QEXITPSDatumTarget>(second), "A2");
  EXPECT_EQ(Strings(second)[1], "(A2)");
  QEX_var<QEXITPSDatumSimple> found;
  ASSERT_EQ(QEXITPSDatumTarget_var(second)->GetDatum(found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), datum.Get()));

  // Relabelled, the datum shows its new label.
  ASSERT_EQ(QEXITPSDatumSimple_var(datum)->SetLabel(L"B"), S_OK);
  EXPECT_EQ(Strings(datum), (std::vector<std::string>{"[B]"}));
}

// A null list of targets changes nothing; a shorter list leaves the later places empty, and readers
// append after what the caller's list holds.
TEST_F(datums, TargetListsKeepTheirPlaces) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  part.Look();
  const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(block, "Bottom"), L"A");
  const QEX_var<QEXITPS> first = part.Target(datum, QEXPartAuthoring::NameOf(block, "Top"));
  const QEX_var<QEXITPS> second = part.Target(datum, QEXPartAuthoring::NameOf(block, "Front"));
  const QEXITPSDatumSimple_var simple(datum);
  EXPECT_EQ(simple->SetTargets(nullptr), E_FAIL);
  EXPECT_EQ(TargetCount(datum), 2) << "targets kept";

  EXPECT_EQ(simple->SetTargets(ListOf({second}).Get()), S_OK);
  EXPECT_EQ(QEXAttributes(datum.Get()).Size(Attribute<QEXISpecObject_var>("Targets")), 2);
  const QEXITPSList_var read = ListOf({first});
  QEXITPSList* appendedTo = read.Get();
  ASSERT_EQ(QEXIKEBDatumSimple_var(datum)->GetAllTargets(&appendedTo), S_OK);
  ASSERT_EQ(read->GetCount(), 2);
  QEXITPSComponent_var appended;
  read->GetItem(1, appended.Out());
  EXPECT_TRUE(QEXComCmp(appended.Get(), second.Get()));

  EXPECT_EQ(simple->SetTargets(ListOf({}).Get()), S_OK);
  EXPECT_EQ(TargetCount(datum), 0);
}

// A datum has a type only once its bloc is added, which is added once; its identifiers say what it
// is, and a second size without a basic dimension leaves none behind.
TEST_F(datums, ADatumHasATypeOnceItsBlocIsAdded) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  part.Look();
  const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(block, "Bottom"), L"A");
  const QEXIKEBDatumSimple_var extended(datum);
  int type = 42;
  EXPECT_EQ(extended->GetType(&type), S_OK);
  EXPECT_EQ(type, 42) << "no type yet";
  EXPECT_EQ(extended->SetType(3), E_FAIL);

  QEX_var<QEXITPSSet> set;
  ASSERT_EQ(datum->GetSet(set.Out()), S_OK);
  const QEXITPSFactoryServices_var services(set);
  EXPECT_EQ(services->AddDatumTypeBloc(datum.Get()), S_OK);
  EXPECT_EQ(services->AddDatumTypeBloc(datum.Get()), E_FAIL);
  EXPECT_EQ(extended->SetType(3), S_OK);
  EXPECT_EQ(extended->GetType(&type), S_OK);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(services->AddDatumTypeBloc(datum.Get()), E_FAIL);
  EXPECT_EQ(extended->GetType(&type), S_OK);
  EXPECT_EQ(type, 3) << "a refused second bloc leaves the type as it was";

  const QEXIID* identifier = nullptr;
  QEXITPSPrivateAccess_var access(datum);
  access->GetTypeIID(&identifier);
  ASSERT_TRUE(identifier);
  EXPECT_EQ(*identifier, IID_QEXITPSDatumSimple);
  access->GetBaseTypeIID(&identifier);
  EXPECT_EQ(*identifier, IID_QEXITPSDatum);

  ASSERT_EQ(extended->SetTheoreticallyExact2ndSize(true), S_OK);
  bool exact = false;
  auto* garbage = reinterpret_cast<QEXITPSBasicDim*>(0x1);
  QEXITPSBasicDim* dimension = garbage;
  EXPECT_EQ(extended->GetTheoreticallyExact2ndSize(&exact, &dimension), E_FAIL);
  EXPECT_TRUE(exact);
  EXPECT_EQ(dimension, nullptr);
  bool driven = true;
  EXPECT_EQ(extended->IsLabelDriven(&driven), S_OK);
  EXPECT_FALSE(driven);
}

// The form goes by three numberings; a target without its form refuses one, and a size of another
// form is refused without a change.
TEST_F(datums, TargetFormsAndSizesAreWrittenOnlyWhereTheyApply) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Shaft(4, 10);
  part.Look();
  const QEX_var<QEXITPS> datum = part.Datum(QEXPartAuthoring::NameOf(block, "Bottom"), L"A");
  const QEX_var<QEXITPS> target = part.Target(datum, QEXPartAuthoring::NameOf(block, "Top"));
  const QEXITPSDatumTarget_var basic(target);
  const QEXIKEBDatumTarget_var extended(target);
  const Attribute<int> stored("TargetForm");
  QEXAttributes attributes(target.Get());
  ASSERT_EQ(attributes.Write(stored, 3), S_OK);
  int form = -1;
  EXPECT_EQ(extended->GetForm(&form), S_OK);
  EXPECT_EQ(form, 1);
  EXPECT_EQ(basic->GetForm(&form), S_OK);
  EXPECT_EQ(form, 0);
  EXPECT_EQ(basic->SetForm(2), S_OK);
  int written = -1;
  attributes.Read(stored, written);
  EXPECT_EQ(written, 2);

  EXPECT_EQ(extended->SetForm(2), S_OK);
  EXPECT_EQ(extended->SetSizes(3, 4), E_FAIL) << "a circle has one size";
  EXPECT_EQ(extended->SetSize(10), S_OK);
  double metres = -1;
  QEXISpecObject_var firstSize;
  attributes.Read(Attribute<QEXISpecObject_var>("FirstDim"), firstSize);
  QEXICkeParm_var(firstSize)->GetRealValue(metres);
  EXPECT_DOUBLE_EQ(metres, 0.01);

  QEXISpecObject_var bare;
  const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(datum)->GetContainer());
  ASSERT_EQ(container->CreateFeature("QEXTPSTarget", "bare", bare.Out()), S_OK);
  EXPECT_EQ(QEXIKEBDatumTarget_var(bare)->SetForm(2), E_FAIL) << "nothing written";
  EXPECT_EQ(QEXITPSDatumTarget_var(bare)->SetForm(1), E_FAIL);
}

// A restricted area inside its face is valid and gives its TTRS; apart from it, it is not.
TEST_F(datums, ARestrictedAreaGivesItsTTRSWhileValid) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  const QEX_var<QEXITPS> inside = part.Annotations.RestrictedArea(top, top);
  const QEX_var<QEXITPS> apart =
      part.Annotations.RestrictedArea(top, QEXPartAuthoring::NameOf(block, "Bottom"));
  const struct {
    QEX_var<QEXITPS> Area;
    int Status;
    std::string Keys;
    HRESULT TTRS;
  } cases[] = {{inside, 1, "", S_OK}, {apart, 2, "TPSRuleRestrictedAreaDisjoined ", E_FAIL}};
  for (const auto& example : cases) {
    wchar_t* keys = nullptr;
    int status = -1;
    EXPECT_EQ(QEXITPSSemanticValidity_var(example.Area)->ComputeSemanticStatus(&keys, &status, nullptr),
              S_OK);
    EXPECT_EQ(status, example.Status);
    EXPECT_EQ(QEXTakeWideText(keys).ConvertToChar(), example.Keys);
    QEX_var<QEXITTRS> first;
    EXPECT_EQ(QEXIKEBRestrictedArea_var(example.Area)->GetFirstTTRS(first.Out()), example.TTRS);
    EXPECT_EQ(first.IsNull(), FAILED(example.TTRS));
  }
  QEX_var<QEXITTRS> first;
  QEX_var<QEXITTRS> second;
  ASSERT_EQ(QEXIKEBRestrictedArea_var(inside)->GetFirstTTRS(first.Out()), S_OK);
  ASSERT_EQ(QEXIKEBRestrictedArea_var(inside)->GetSecondTTRS(second.Out()), S_OK);
  EXPECT_EQ(QEXIKEBRestrictedArea_var(inside)->SetFirstTTRS(first.Get()), S_FALSE) << "the same TTRS";
}

// Given the pattern it holds, an area keeps it and lists it once; another pattern replaces and removes it.
TEST_F(datums, ARestrictedAreaKeepsThePatternItHolds) {
  DatumPart part;
  const QEXISpecObject_var block = part.Part.Block(20, 10, 5);
  const QEXFaceName top = QEXPartAuthoring::NameOf(block, "Top");
  const QEXITPSRestrictedArea_var area(part.Annotations.RestrictedArea(top, top));
  const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(area)->GetContainer());
  QEXISpecObject_var pattern;
  ASSERT_EQ(container->CreateFeature("QEXTPSText", "pattern", pattern.Out()), S_OK);
  const QEXBaseUnknown_var held(pattern.Get());
  ASSERT_EQ(area->SetPattern(held), S_OK);
  const Attribute<QEXISpecObject_var> aggregated("_FtrList");
  const int listed = QEXAttributes(area.Get()).Size(aggregated);
  EXPECT_EQ(area->SetPattern(held), S_OK);
  EXPECT_FALSE(pattern.IsNull()) << "kept";
  EXPECT_EQ(QEXAttributes(area.Get()).Size(aggregated), listed) << "listed once";
  QEXBaseUnknown_var read;
  ASSERT_EQ(area->GetPattern(read), S_OK);
  EXPECT_TRUE(QEXComCmp(read.Get(), held.Get()));

  EXPECT_EQ(area->SetPattern(QEXBaseUnknown_var()), S_OK);
  EXPECT_TRUE(pattern.IsNull()) << "the old pattern goes";
  EXPECT_EQ(area->GetPattern(read), E_FAIL);
  EXPECT_DOUBLE_EQ(area->GetFixedValue(), 2.0);
}
