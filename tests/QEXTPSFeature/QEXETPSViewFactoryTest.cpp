/*
 * Exercises a view factory against a real set: each factory test builds its own FactoryBlock,
 * calls CreateView or CreateExtractionView, then checks what landed in the set instead of trusting
 * the returned pointer alone. ListedViews reads the set's list back, and Made narrows it to a
 * single feature, whose blocs, attributes and interfaces are then compared with the arguments.
 * State lives in the block's set, so a test that wants a clean list needs a fresh block. The last
 * two tests need no set and check the helpers that read and choose the number in a view's suffix.
 */
#include <optional>

#include "QEXScopedEnvironment.h"
#include "QEXTPSFeature/QEXTPSViewTesting.h"
#include "QEXTPSFeature/src/factories/QEXViewSuffixNumbers.h"
#include "QEXTestFixture.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXLog.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSTTRSProperties.h"
#include "tolerancing/QEXITPSViewFactory.h"
#include "tolerancing/QEXITPSViewModelServices.h"
#include "tolerancing/QEXTPSObservables.h"
#include "tolerancing/QEXTPSObservers.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
using viewFactory = QEXTestFixture;

// Counts the views its set says it made.
class CreationCounter final : public QEXObjectWith<QEXIKEBViewsObserver> {
 public:
  CreationCounter() : QEXObjectWith(QEXLateType::Declare("TestViewCreationCounter")) {}
  int Created = 0;
  // Going through QEXObject fixes which base the pointer comes from, so AddObserver and
  // RemoveObserver are handed the same one.
  QEXBaseUnknown* Identity() { return static_cast<QEXObject*>(this); }
  HRESULT OnViewRemoved(QEXBaseUnknown*, QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
  // The only callback that touches Created; the others just answer S_OK, so reorderings, changes
  // and activations leave the count alone.
  HRESULT OnViewCreated(QEXBaseUnknown*, QEXBaseUnknown*) override {
    ++Created;
    return S_OK;
  }
  HRESULT OnViewsReordered(QEXBaseUnknown*) override { return S_OK; }
  HRESULT OnViewChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
  HRESULT OnActiveViewChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return S_OK; }
};

// The features the set lists among its views, in order, after its active view.
std::vector<QEXISpecObject_var> ListedViews(const QEXISpecObject_var& iSet) {
  QEX_var<QEXIEarlySpec> blocs(iSet);
  blocs->SelectBloc("SetViewBloc");
  std::vector<QEXISpecObject_var> views;
  const int count = blocs->GetItemCount();
  // Item 1 is the active view and is skipped, and the count does not include it, hence the shifted
  // bounds: with a count of 2, items 2 and 3 are read. A count of 0 gives an empty list.
  for (int index = 2; index <= count + 1; ++index)
    views.push_back(QEXISpecObject_var::Adopt(blocs->GetSpecItem(index)));
  return views;
}

// The default name of the n-th view of a kind: the view type's code, the kind's and the number.
QEXUnicodeString DefaultViewName(const char* iKind, int iNumber) {
  // For kind "ProjView" and number 1 this gives the type code followed by "ProjView.1".
  std::string name = QEXTypeCodedIdentifier(IID_QEXITPSView);
  name.append(iKind).append(".").append(std::to_string(iNumber));
  return QEXUnicodeString(name.c_str());
}

struct FactoryBlock : ViewedBlock {
  // Built from the ViewSet of the ViewedBlock base, which C++ constructs before this member, so
  // the factory works on this block's own set.
  QEXIKEBViewFactory_var Factory{ViewSet};
  // Its origin is at Z = 10, off the global origin, so that a test can recognise this plane in the
  // view made.
  const QEXMathPlane Plane{QEXMathPoint{0, 0, 10}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0}};

  // The one feature the factory listed.
  QEXISpecObject_var Made() {
    const std::vector<QEXISpecObject_var> views = ListedViews(ViewSet);
    // An EXPECT, since gtest's ASSERT macros return void and cannot be used in a function with a
    // result. The test goes on, so an empty list must still be handled below. With several views
    // the last one is returned, after the failure is recorded.
    EXPECT_EQ(views.size(), 1u);
    return views.empty() ? QEXISpecObject_var() : views.back();
  }
};

TEST_F(viewFactory, ArgumentsItRefusesMakeNothing) {
  FactoryBlock part;
  QEX_var<QEXITPSView> view;
  EXPECT_EQ(part.Factory->CreateView(nullptr, &part.Plane, 1, false, nullptr, nullptr, 2, nullptr, 0, 0),
            E_FAIL);
  EXPECT_EQ(part.Factory->CreateView(view.Out(), nullptr, 1, false, nullptr, nullptr, 2, nullptr, 0, 0),
            E_FAIL);
  // Codes beside the accepted ones, below and above the codes a type mask holds, and past its width.
  for (int type : {-1, 0, 7, 8, 11, 12, 15, 17, 31, 32, 33, 64, 1000})
    EXPECT_EQ(
        part.Factory->CreateView(view.Out(), &part.Plane, type, false, nullptr, nullptr, 2, nullptr, 0, 0),
        E_FAIL)
        << type;
  // An empty list shows that these refusals come before anything is added to the set, unlike the
  // projected view without a mother further down, which fails but stays listed.
  EXPECT_TRUE(ListedViews(part.ViewSet).empty());
  EXPECT_EQ(part.Factory->CreateExtractionView(nullptr, 1), E_FAIL);
  EXPECT_TRUE(ListedViews(part.ViewSet).empty());
}

TEST_F(viewFactory, AProjectionStandsOnItsTTRSAndKeepsTheTransformationGiven) {
  FactoryBlock part;
  CreationCounter counter;
  QEX_var<QEXIKEBViewsObservable> observable(part.ViewSet);
  ASSERT_EQ(observable->AddObserver(counter.Identity()), S_OK);
  // As the set factory makes sets: they aggregate what they hold.
  ASSERT_EQ(QEX_var<QEXIEarlySpec>(part.ViewSet)->AddBloc("QEXTPSFeaturesData", "AgregatedBloc", 1024, 1, 1),
            S_OK);
  const QEXMathTransformation given(QEXMathVector{1, 2, 3});
  QEX_var<QEXITPSView> view;
  // The result is kept and checked only at the end, so the listed feature is examined even when
  // the call reports a failure.
  const HRESULT made = part.Factory->CreateView(
      view.Out(), &part.Plane, 1, false, ListOf({part.Top, part.Bottom}).Get(), &given, 1, nullptr, 0, 0);

  const QEXISpecObject_var feature = part.Made();
  ASSERT_FALSE(feature.IsNull());
  EXPECT_EQ(feature->GetName(), DefaultViewName("ProjView", 1));
  QEX_var<QEXITPSView> listed(feature);
  QEX_var<QEXITTRSList> ttrs;
  ASSERT_EQ(listed->GetTTRSs(ttrs.Out()), S_OK);
  // Vector equality also checks the order: Top must come first, as it was passed.
  EXPECT_EQ(Items<QEXITTRS>(ttrs.Get()), (std::vector<QEXITTRS*>{part.Top.Get(), part.Bottom.Get()}));
  bool defined = false;
  ASSERT_EQ(listed->IsDefinedByTTRS(&defined), S_OK);
  EXPECT_TRUE(defined);
  QEXAttributes attributes(feature.Get());
  ASSERT_EQ(attributes.Size(attr::ViewTransf), 12);
  const std::array<double, 12> coefficients = given.GetCoef();
  for (int index = 1; index <= 12; ++index) {
    double value = 0;
    // Attribute values are numbered from 1 and the array from 0: value 1 is compared with
    // coefficient 0, value 12 with coefficient 11. The comparison is exact because the numbers
    // should be stored, not recomputed.
    attributes.Read(attr::ViewTransf, value, index);
    EXPECT_EQ(value, coefficients[static_cast<std::size_t>(index - 1)]) << index;
  }
  QEX_var<QEXITPSSet> set;
  ASSERT_EQ(listed->GetSet(set.Out()), S_OK);
  // The two pointers are of different interfaces, so QEXComCmp compares the objects behind them.
  EXPECT_TRUE(QEXComCmp(set.Get(), part.ViewSet.Get()));
  const QEXISpecObject_var father = QEXISpecObject_var::Adopt(feature->GetFather());
  EXPECT_TRUE(QEXComCmp(father.Get(), part.ViewSet.Get())) << "the set aggregates it, and is its father";
  QEXMathPlane* plane = nullptr;
  ASSERT_EQ(listed->GetMathPlane(&plane), S_OK);
  // GetMathPlane hands over a plane the caller must delete; the unique_ptr does it even if a later
  // ASSERT leaves the test.
  const std::unique_ptr<QEXMathPlane> owned(plane);
  EXPECT_EQ(plane->GetOrigin().Z, 10) << "its drafting view lies on the plane";
  int type = -1;
  ASSERT_EQ(listed->GetViewType(&type), S_OK);
  // Creation codes and view types are numbered differently: code 1 given to CreateView reads back
  // as type 0.
  EXPECT_EQ(type, 0);
  QEX_var<QEXIEarlySpec> blocs(feature);
  for (const char* bloc : {"DisplayRatioBloc", "ViewSketchBloc", "StatusBloc", "HiddenTextBloc"})
    EXPECT_TRUE(blocs->HasBloc(bloc)) << bloc;

  // The caller gets the view it lists, and the observers hear of it once.
  EXPECT_EQ(made, S_OK);
  EXPECT_TRUE(QEXComCmp(view.Get(), feature.Get()));
  EXPECT_EQ(counter.Created, 1);
  observable->RemoveObserver(counter.Identity());
}

TEST_F(viewFactory, AViewMadeWithoutKeepingItsTransformationHasNone) {
  // The seventh argument decides whether the transformation is kept: the previous test passes 1
  // and finds 12 coefficients, while 2 and 5 leave none, although one is given and the view has a
  // TTRS.
  for (int mode : {2, 5}) {
    // A new block for each mode, since Made expects exactly one view in the set.
    FactoryBlock part;
    QEX_var<QEXITPSView> view;
    const QEXMathTransformation given(QEXMathVector{1, 2, 3});
    part.Factory->CreateView(view.Out(), &part.Plane, 9, false, ListOf({part.Top}).Get(), &given, mode,
                             nullptr, 0, 0);
    EXPECT_EQ(QEXAttributes(part.Made().Get()).Size(attr::ViewTransf), 0) << mode;
  }
  FactoryBlock part;
  QEX_var<QEXITPSView> view;
  const QEXMathTransformation given(QEXMathVector{1, 2, 3});
  // Here the mode is 1 but the TTRS list is null: keeping a transformation takes both the mode and
  // a TTRS.
  part.Factory->CreateView(view.Out(), &part.Plane, 1, false, nullptr, &given, 1, nullptr, 0, 0);
  EXPECT_EQ(QEXAttributes(part.Made().Get()).Size(attr::ViewTransf), 0) << "a view on no TTRS keeps none";
}

TEST_F(viewFactory, AProjectedViewKeepsItsMotherAndOffsetAndFailsWithoutOne) {
  FactoryBlock part;
  QEX_var<QEXITPSView> mother = part.View(QEXDrwViewType::Projection);
  QEX_var<QEXITPSView> view;
  QEX_var<QEXIEarlySpec> setBlocs(part.ViewSet);
  part.Factory->CreateView(view.Out(), &part.Plane, 4, false, nullptr, nullptr, 2, mother.Get(), 12.5, 0);
  const std::vector<QEXISpecObject_var> listed = ListedViews(part.ViewSet);
  // The mother, made first, is listed too, so the new view is the second entry and Made cannot be
  // used.
  ASSERT_EQ(listed.size(), 2u);
  QEX_var<QEXIEarlySpec> blocs(listed[1]);
  ASSERT_EQ(blocs->SelectBloc("ProjectedVBloc"), S_OK);
  // Index 1 serves twice in this bloc: GetDouble reads the offset there and GetSpecItem the
  // mother.
  EXPECT_EQ(blocs->GetDouble(1), 12.5);
  EXPECT_TRUE(QEXComCmp(QEXISpecObject_var::Adopt(blocs->GetSpecItem(1)).Get(), mother.Get()));
  EXPECT_FALSE(blocs->HasBloc("TTRSViewBloc"));

  FactoryBlock orphan;
  EXPECT_EQ(
      orphan.Factory->CreateView(view.Out(), &orphan.Plane, 4, false, nullptr, nullptr, 2, nullptr, 0, 0),
      E_FAIL);
  // The failure does not undo the creation: Made still finds the feature in the set, only without
  // the bloc that would name its mother.
  EXPECT_FALSE(QEX_var<QEXIEarlySpec>(orphan.Made())->HasBloc("ProjectedVBloc")) << "made, but motherless";
}

// The 12 coefficients a view keeps of its placement.
std::vector<double> KeptTransformation(const QEXISpecObject_var& iView) {
  QEXAttributes attributes(iView.Get());
  std::vector<double> coefficients;
  // The size is read from the attribute, so a view that keeps nothing gives an empty vector and
  // cannot match the 12 expected coefficients.
  for (int index = 1; index <= attributes.Size(attr::ViewTransf); ++index) {
    double value = 0;
    attributes.Read(attr::ViewTransf, value, index);
    coefficients.push_back(value);
  }
  return coefficients;
}

// Copies the array into a vector so that it compares directly with what KeptTransformation
// returns.
std::vector<double> Coefficients(const QEXMathTransformation& iTransformation) {
  const std::array<double, 12> coefficients = iTransformation.GetCoef();
  return {coefficients.begin(), coefficients.end()};
}

// Without a transformation given, a view on TTRS is placed in the plane of its first TTRS's axes, by
// the view-model services; a first TTRS that gives no axis leaves it at the identity.
TEST_F(viewFactory, AViewOnTTRSWithoutATransformationIsPlacedByItsFirstTTRS) {
  FactoryBlock part;
  QEX_var<QEXITPSView> view;
  part.Factory->CreateView(view.Out(), &part.Plane, 1, false, ListOf({part.Top, part.Bottom}).Get(), nullptr,
                           1, nullptr, 0, 0);

  // Stays as constructed when Top has no properties or gives no axis, which is the identity case.
  // Only Top is asked, being first in the list; Bottom must have no influence.
  QEXMathTransformation expected;
  QEXMathAxis axis;
  if (QEX_var<QEXITPSTTRSProperties> properties(part.Top);
      properties && SUCCEEDED(properties->GetAxis(&axis, 0))) {
    QEXITPSViewModelServices_var services;
    ASSERT_EQ(QEXInstantiateComponent("QEXTPSViewModelServices", IID_QEXITPSViewModelServices,
                                      reinterpret_cast<void**>(services.Out())),
              S_OK);
    const QEXMathPlane axisPlane(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection());
    // The axis plane goes first and the view's plane second.
    ASSERT_EQ(services->ComputeTransformation(axisPlane, part.Plane, expected), S_OK);
  }
  EXPECT_EQ(KeptTransformation(part.Made()), Coefficients(expected));
}

// The data level a feature was stamped with; -1 for none.
int StampedLevel(const QEXISpecObject_var& iFeature) {
  QEXITTRSVersionningServices_var versions;
  EXPECT_EQ(CreateQEXITTRSVersionningServices(versions.Out()), S_OK);
  int level = -1;
  int kindLevel = -1;
  // The call wants both levels, but only the first is compared. A failed read turns into -1 rather
  // than a test failure, leaving the caller to judge it.
  if (FAILED(versions->GetDataLevel(iFeature.Get(), &level, &kindLevel))) return -1;
  return level;
}

int CurrentLevel() {
  QEXITTRSVersionningServices_var versions;
  EXPECT_EQ(CreateQEXITTRSVersionningServices(versions.Out()), S_OK);
  int level = -1;
  // A failed read is recorded here as a failure of its own, so a -1 left on both sides does not
  // pass unnoticed.
  EXPECT_EQ(versions->GetCurrentDataLevel(&level), S_OK);
  return level;
}

// A view and an extraction view get the set's display ratio and the running release's stamp, also when
// their creation fails later on.
TEST_F(viewFactory, ViewsTakeTheSetsDisplayRatioAndTheReleaseStamp) {
  FactoryBlock part;
  const double ratio = 2.5;
  // Must come before the views are made, since the test expects them to take the ratio at
  // creation. The text and the number agree: 5:2 is 2.5.
  ASSERT_EQ(QEXITPSFactoryServices_var(part.ViewSet)->SetDisplayRatio(part.ViewSet.Get(), &ratio, "5:2"),
            S_OK);
  QEX_var<QEXITPSView> view;
  part.Factory->CreateView(view.Out(), &part.Plane, 1, false, nullptr, nullptr, 2, nullptr, 0, 0);
  QEX_var<QEXITPSExtractionView> extraction;
  part.Factory->CreateExtractionView(extraction.Out(), 2);
  const std::vector<QEXISpecObject_var> made = ListedViews(part.ViewSet);
  // Views and extraction views share one list in the set, so one loop can check both.
  ASSERT_EQ(made.size(), 2u);
  for (const QEXISpecObject_var& feature : made) {
    QEX_var<QEXIEarlySpec> blocs(feature);
    ASSERT_EQ(blocs->SelectBloc("DisplayRatioBloc"), S_OK);
    EXPECT_EQ(blocs->GetDouble(1), ratio);
    EXPECT_EQ(StampedLevel(feature), CurrentLevel());
  }
}

// An extraction view gets its blocs, a display ratio of 1 while the set gives none, and a name bloc
// unless view texts are off; the caller gets it as an extraction view of the type asked for.
TEST_F(viewFactory, AnExtractionViewGetsItsBlocsAndANameBlocUnlessViewTextsAreOff) {
  for (bool viewTexts : {true, false}) {
    // Declared before the block, so the setting is in place when the block is built and outlives
    // it; in the first pass it stays empty and nothing is set.
    std::optional<QEXScopedEnvironment> noViewTexts;
    if (!viewTexts) noViewTexts.emplace("QEX_NOT_VTE", "1");
    FactoryBlock part;
    QEX_var<QEXITPSExtractionView> view;
    ASSERT_EQ(part.Factory->CreateExtractionView(view.Out(), 2), S_OK);
    int type = -1;
    EXPECT_EQ(view->GetExtractionType(&type), S_OK);
    EXPECT_EQ(type, 2);
    const QEXISpecObject_var feature = part.Made();
    EXPECT_TRUE(QEXComCmp(feature.Get(), view.Get()));
    ASSERT_FALSE(feature.IsNull());
    EXPECT_NE(feature->GetName(), QEXUnicodeString("QEXTPSExtractionView ")) << "renamed by the services";
    QEX_var<QEXIEarlySpec> blocs(feature);
    for (const char* bloc : {"ExtractionBloc", "DisplayRatioBloc", "SketchProfBloc"})
      EXPECT_TRUE(blocs->HasBloc(bloc)) << bloc;
    // Checks both directions: the bloc must be there in the first pass and absent in the second.
    EXPECT_EQ(blocs->HasBloc("ViewNameBloc"), viewTexts);
    ASSERT_EQ(blocs->SelectBloc("DisplayRatioBloc"), S_OK);
    EXPECT_EQ(blocs->GetDouble(1), 1.0);
  }
}

// A suffix counts by the number after its last ".", and only when that is all digits and the suffix
// is shorter than 7 bytes (not characters).
TEST_F(viewFactory, ViewSuffixesCountByTheirDigitsAfterTheLastPoint) {
  // The limit shows in ".12345", 6 bytes and accepted, against ".123456", 7 bytes and refused. A
  // Greek delta takes two bytes in UTF-8, so two of them with ".123" make 8 bytes in only 6
  // characters. Without a point the whole suffix is read, as "12" shows, and a point with nothing
  // after it counts as 0, not as a refusal.
  const struct {
    const wchar_t* Suffix;
    int Number;
  } cases[] = {
      {L".1", 1},         {L".25", 25},
      {L"A.3", 3},        {L"12", 12},
      {L".12345", 12345}, {L".", 0},
      {L"A.", 0},         {L".0", 0},
      {L"", -1},          {L".1x", -1},
      {L".x", -1},        {L"1.a2", -1},
      {L".123456", -1},   {L"\u0394\u0394.123", -1},
      {L"\u0394.1", 1},
  };
  for (const auto& [suffix, number] : cases)
    EXPECT_EQ(viewsuffix::ParseViewSuffixNumber(QEXUnicodeString(suffix)), number)
        << QEXUnicodeString(suffix).ConvertToChar();
}

// The first free number is the first below the used number at its place; one past them when none is.
TEST_F(viewFactory, ANewViewTakesTheFirstFreeSuffixNumber) {
  // Order and duplicates do not matter: {4, 2, 1} is taken as 1, 2, 4, where place 3 holds 4, so 3
  // is free; {1, 1, 2} counts as two numbers and gives 3. A 0 takes up a place: in {0, 2} place 1
  // holds 0 and place 2 holds 2, neither is above its place, and the answer is 3. For the same
  // reason {0} gives 2, not 1.
  const struct {
    std::vector<int> Used;
    int Next;
  } cases[] = {
      {{1, 2, 4}, 3}, {{1, 2}, 3}, {{4, 2, 1}, 3}, {{1, 1, 2}, 3},
      {{2, 3}, 1},    {{0, 2}, 3}, {{0}, 2},       {{}, 1},
  };
  for (const auto& [used, next] : cases)
    EXPECT_EQ(viewsuffix::FirstFreeNumber(used), next) << ::testing::PrintToString(used);

  // Cleared first so that the last record can only come from the call below, which must answer 1
  // for a null handler and also log it.
  QEXLog::Clear();
  EXPECT_EQ(viewsuffix::GetFirstFreeViewNumber(nullptr, 1), 1);
  // An ASSERT, because calling back() on an empty list is undefined.
  ASSERT_FALSE(QEXLog::Records().empty());
  EXPECT_NE(QEXLog::Records().back().Text.find("NULL handler"), std::string::npos);
}
}  // namespace
