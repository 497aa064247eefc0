#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>

#include "QEXConstructedTesting.h"
#include "QEXTPSGeometry/src/services/QEXTPSCGGeometryServices.h"
#include "QEXTestFixture.h"
#include "geometry/QEXGeometryTesting.h"
#include "knowledge/QEXUnits.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSCurve.h"
#include "tolerancing/QEXITPSLine.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRSCreationContext.h"
#include "ttrs/QEXITTRSFactory.h"
#include "ttrs/QEXTTRSSet.h"

using geometryServices = QEXTestFixture;

namespace {
// The axis of a shaft's side, as the factory makes it: nothing built yet.
struct NewAxis : ConstructedPart {
  NewAxis() {
    Factory->CreateLine(TTRS(Shaft, "Side").Get(), Line.Out(),
                        static_cast<int>(QEXGeomType::CylindricalAxis));
  }
  QEXISpecObject_var Shaft = Author.Shaft(10, 50);
  QEX_var<QEXITPSLine> Line;
};

// The TTRS of one edge of the part.
QEX_var<QEXITTRS> TTRSOfEdge(ConstructedPart& iPart, const QEXMathPoint& iOnEdge) {
  QEX_var<QEXITTRSFactory> factory;
  QEXITTRSSet_var set;
  QEX_var<QEXITTRSCreationContext> context;
  EXPECT_EQ(QEXGetTTRSContext(iPart.Document.PartFeature().Get(), factory.Out(), set.Out(), context.Out()),
            S_OK);
  if (!factory || !set) return {};
  const QEXCell_var edge = iPart.Author.EdgeAt(iOnEdge);
  const QEXIBRepAccess_var selection = iPart.Author.Select({iPart.Author.Part().CellNameOf(edge.Get())});
  QEX_var<QEXIRGE> rge;
  EXPECT_EQ(set->CreateRGE(selection.Get(), rge.Out(), context.Get()), S_OK);
  QEXListValQEXBaseUnknown_var members;
  members.Append(QEXBaseUnknown_var(rge.Get()));
  QEX_var<QEXITTRS> ttrs;
  EXPECT_EQ(factory->CreateTTRS(members, ttrs.Out(), nullptr), S_OK);
  return ttrs;
}

// A curve as the services see it: the name of its operator and the length it is shown with.
class StandInCurve final : public QEXITPSCurve {
 public:
  HRESULT QueryInterface(const QEXIID&, void** oInterface) override {
    if (oInterface) *oInterface = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetOperatorName(char** oName) override {
    if (!oName || !Named) return E_FAIL;
    *oName = static_cast<char*>(std::malloc(sizeof kOperator));
    std::memcpy(*oName, kOperator, sizeof kOperator);
    return S_OK;
  }
  HRESULT SetOperatorName(const char*) override { return E_FAIL; }
  HRESULT GetFakeLength(bool*, double*) override { return E_FAIL; }
  HRESULT SetFakeLength(bool iFlag, double iLength) override {
    FakeLength = std::pair{iFlag, iLength};
    return S_OK;
  }

  static constexpr char kOperator[] = "Spline";
  bool Named = true;
  std::optional<std::pair<bool, double>> FakeLength;
};
}  // namespace

// Any feature's integers and parameter values are read by name; an attribute that is missing, holds
// no value or holds no parameter is refused with the output untouched.
TEST_F(geometryServices, IntegersAndParameterValuesAreReadByName) {
  NewAxis part;
  ASSERT_TRUE(part.Line);
  const QEXISpecObject_var feature(part.Line.Get());
  int integer = -1;
  EXPECT_EQ(QEXTPSCGGeometryServices::GetIntegerAttribute(feature.Get(), "GeomType", &integer), S_OK);
  EXPECT_EQ(integer, static_cast<int>(QEXGeomType::CylindricalAxis));
  double value = -1.0;
  EXPECT_EQ(QEXTPSCGGeometryServices::GetDoubleParameter(feature.Get(), "End", &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 10.0);

  struct Refused {
    const char* Name;
    QEXBaseUnknown* Feature;
  };
  const Refused refused[] = {
      {"Status", feature.Get()},  // declared, never valued
      {"Type", feature.Get()},    // a line has none
      {"GeomType", nullptr},      // no feature
  };
  for (const Refused& entry : refused) {
    integer = -1;
    EXPECT_EQ(QEXTPSCGGeometryServices::GetIntegerAttribute(entry.Feature, entry.Name, &integer), E_FAIL)
        << entry.Name;
    EXPECT_EQ(integer, -1);
  }
  for (const char* notAParameter : {"GeomType", "Diameter", "RepresentedTTRS"}) {
    value = -1.0;
    EXPECT_EQ(QEXTPSCGGeometryServices::GetDoubleParameter(feature.Get(), notAParameter, &value), E_FAIL)
        << notAParameter;
    EXPECT_EQ(value, -1.0);
  }
  EXPECT_EQ(QEXTPSCGGeometryServices::GetIntegerAttribute(feature.Get(), "GeomType", nullptr), E_FAIL);
  EXPECT_EQ(QEXTPSCGGeometryServices::GetDoubleParameter(feature.Get(), "End", nullptr), E_FAIL);
}

// A geometry that is built on no TTRS yet has no axis point to refine: the point stays.
TEST_F(geometryServices, AnAxisPointIsNotRefinedWithoutATTRS) {
  NewAxis part;
  ASSERT_TRUE(part.Line);
  double point[3] = {1, 2, 3};
  const double direction[3] = {0, 0, 1};
  const double diameter = 20.0;
  const QEX_var<QEXIKEBGeometry> geometry(part.Line.Get());
  EXPECT_EQ(QEXTPSCGGeometryServices::RefineAxisPoint(geometry.Get(), point, direction, &diameter), E_FAIL);
  EXPECT_EQ(point[0], 1.0);
  EXPECT_EQ(point[2], 3.0);
  EXPECT_EQ(QEXTPSCGGeometryServices::RefineAxisPoint(nullptr, point, direction, &diameter), E_FAIL);
  EXPECT_EQ(QEXTPSCGGeometryServices::RefineAxisPoint(geometry.Get(), point, direction, nullptr), E_FAIL);
}

// A curve's spline runs through the points the TTRS's edges give, and the curve takes the length of
// those edges; a curve without its operator gets no spline and keeps its length.
TEST_F(geometryServices, ACurvesSplinePassesThroughItsEdges) {
  ConstructedPart part;
  const QEXISpecObject_var shaft = part.Author.Shaft(10, 50);
  // Half the rim of the shaft's top: the rim is two edges.
  const QEX_var<QEXITTRS> top = TTRSOfEdge(part, {0, 10, 50});
  Container container;
  Computation computation;
  StandInCurve curve;
  QEXBody_var spline;
  ASSERT_EQ(QEXTPSCGGeometryServices::CreateSplineBody(&curve, top.Get(), container.Factory.Get(),
                                                       &computation.TopData, spline.Out()),
            S_OK);
  ASSERT_TRUE(spline);
  ASSERT_TRUE(curve.FakeLength);
  EXPECT_NEAR(curve.FakeLength->second, 10 * std::numbers::pi, 1.0e-3) << "half the top's rim";
  const double tilt = ToRadians(30);
  for (const QEXMathPoint& onRim :
       {QEXMathPoint{0, 10, 50}, QEXMathPoint{10 * std::sin(tilt), 10 * std::cos(tilt), 50}}) {
    QEXBody_var vertex;
    const double coordinates[3] = {onRim.X, onRim.Y, onRim.Z};
    ASSERT_EQ(QEXTPSCGGeometryServices::CreateVertex(container.Factory.Get(), coordinates,
                                                     &computation.TopData, vertex.Out()),
              S_OK);
    double distance = -1.0;
    QEXMathPoint nearest;
    QEXMathPoint otherNearest;
    ASSERT_EQ(spline->GetDistance(vertex.Get(), distance, nearest, otherNearest), S_OK);
    EXPECT_NEAR(distance, 0.0, 1.0e-2);
  }

  StandInCurve untouched;
  untouched.Named = false;
  QEXBody_var none;
  EXPECT_EQ(QEXTPSCGGeometryServices::CreateSplineBody(&untouched, top.Get(), container.Factory.Get(),
                                                       &computation.TopData, none.Out()),
            E_FAIL);
  EXPECT_TRUE(none.IsNull());
  EXPECT_FALSE(untouched.FakeLength);
  EXPECT_EQ(QEXTPSCGGeometryServices::CreateSplineBody(nullptr, top.Get(), container.Factory.Get(),
                                                       &computation.TopData, none.Out()),
            E_FAIL);
}

// A curve gets no spline where the framework gives no points (a face has no edge to sample), and its
// length is then left alone; where the spline cannot pass through the points given (an edge too short
// to be sampled apart), it gets none either, but takes the length of its edges.
TEST_F(geometryServices, ACurveWithoutASplineKeepsOrTakesItsLength) {
  ConstructedPart part;
  const QEXISpecObject_var sliver = part.Author.Block(100, 60, 0.005);
  Container container;
  Computation computation;
  const struct {
    const char* Case;
    QEX_var<QEXITTRS> TTRS;
    std::optional<double> Length;
  } cases[] = {
      {"a face", part.TTRS(sliver, "Top"), std::nullopt},
      {"an edge too short", TTRSOfEdge(part, {0, 0, 0.0025}), 0.005},
  };
  for (const auto& test : cases) {
    ASSERT_TRUE(test.TTRS) << test.Case;
    StandInCurve curve;
    QEXBody_var none;
    EXPECT_EQ(QEXTPSCGGeometryServices::CreateSplineBody(&curve, test.TTRS.Get(), container.Factory.Get(),
                                                         &computation.TopData, none.Out()),
              E_FAIL)
        << test.Case;
    EXPECT_TRUE(none.IsNull()) << test.Case;
    ASSERT_EQ(curve.FakeLength.has_value(), test.Length.has_value()) << test.Case;
    if (test.Length) {
      EXPECT_NEAR(curve.FakeLength->second, *test.Length, 1.0e-9) << test.Case;
    }
  }
}
