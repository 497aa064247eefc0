/*
 * Exercises the helpers of QEXTPSGeometryBase through a small concrete subclass that is handed the
 * feature to work on. The tests read and write attributes by name, reach list members by position,
 * make vertex bodies and run the validity step, then look at the feature, parameter or update
 * error itself and not just at the return code. A refused read leaves a number as it was, while a
 * refused interface output ends up null. The steps within a test build on each other: the value,
 * status or error left by one call is what the next starts from.
 */
#include <gtest/gtest.h>

#include "QEXGeometryTesting.h"
#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTPSGeometry/src/QEXTPSGeometryBase.h"
#include "QEXTestFixture.h"
#include "documents/QEXIUpdateError.h"
#include "documents/QEXMfErrUpdate.h"
#include "geometry/QEXGeometryTesting.h"
#include "knowledge/QEXIParmAsStored.h"
#include "runtime/QEXLeakTracer.h"

namespace {
using geometryBase = QEXTestFixture;

// The base over one feature, as a class that builds that feature has it.
class Builder final : public QEXTPSGeometryBase {
 public:
  explicit Builder(QEXBaseUnknown* iFeature) : _feature(iFeature) {}

 protected:
  // The base asks this hook for the feature to work on. The pointer is borrowed from the member
  // handle, so it must not be used after the Builder is gone.
  QEXBaseUnknown* GeometryFeature() const override { return _feature.Get(); }

 private:
  QEXBaseUnknown_var _feature;
};

// Reads the parameter in its stored unit, past the base under test. The value starts at -1, which
// is none of the lengths used here, so a failed read shows in the caller's comparison too.
double Stored(const QEXISpecObject_var& iParameter) {
  double value = -1.0;
  EXPECT_EQ(QEX_var<QEXIParmAsStored>(iParameter)->GetStoredValue(value), S_OK);
  return value;
}
}  // namespace

// Integers, knowledge parameters (as stored: millimetres) and TTRS are read and written by name;
// an attribute the feature does not declare, or one that holds no object of the kind, is refused
// with the output untouched.
TEST_F(geometryBase, AttributesAreReadAndWrittenByName) {
  ShaftGeometry part;
  const QEXISpecObject_var line = part.NewGeometry("TPSCGLine");
  QEXAttributes attributes(line.Get());
  // The length is given in metres and stored in millimetres: 0.01 becomes 10, which is what the
  // double reads below expect.
  const QEXISpecObject_var start = part.Length("Start", 0.01);
  ASSERT_EQ(attributes.Write(Attribute<QEXISpecObject_var>("Start"), start), S_OK);
  ASSERT_EQ(
      attributes.Write(Attribute<QEXISpecObject_var>("RepresentedTTRS"), QEXISpecObject_var(part.Side.Get())),
      S_OK);
  Builder builder(line.Get());

  EXPECT_EQ(builder.SetIntegerAttribute("GeomType", 7), S_OK);
  // Starts at a value other than the 7 just written, so the check proves that the read filled it.
  int geomType = 100;
  EXPECT_EQ(builder.GetIntegerAttribute("GeomType", &geomType), S_OK);
  EXPECT_EQ(geomType, 7);
  EXPECT_EQ(builder.SetIntegerAttribute("Type", 3), E_FAIL) << "a line has no positioning type";
  EXPECT_EQ(builder.GetIntegerAttribute("Type", &geomType), E_FAIL);
  EXPECT_EQ(geomType, 7);

  double value = -1.0;
  EXPECT_EQ(builder.GetDoubleParameter("Start", &value), S_OK);
  EXPECT_DOUBLE_EQ(value, 10.0) << "the stored value of 0.01 m";
  // Written in the stored unit as well: 25 stays 25 and is not scaled from metres.
  const double longer = 25.0;
  EXPECT_EQ(builder.SetDoubleParameter("Start", &longer), S_OK);
  EXPECT_DOUBLE_EQ(Stored(start), 25.0);
  EXPECT_EQ(builder.GetDoubleParameter("End", &value), E_FAIL) << "declared, but holding no parameter";
  EXPECT_EQ(builder.SetDoubleParameter("End", &longer), E_FAIL);
  // The output still holds the 10 of the first read although Start now stores 25, so a failed call
  // that wrote either a default or the current length would show below.
  EXPECT_EQ(builder.GetDoubleParameter("RepresentedTTRS", &value), E_FAIL) << "a TTRS is no parameter";
  EXPECT_DOUBLE_EQ(value, 10.0) << "untouched by the failed reads";

  QEX_var<QEXICkeParm> parameter;
  EXPECT_EQ(builder.GetCkeParm("Start", parameter.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(parameter.Get(), start.Get()));
  // The handle named the Start parameter before this call; after the refusal it must be empty, so
  // that a caller who overlooks the result does not go on with the earlier object.
  EXPECT_TRUE(FAILED(builder.GetCkeParm("RepresentedTTRS", parameter.Out())));
  EXPECT_TRUE(parameter.IsNull());

  QEX_var<QEXITTRS> ttrs;
  EXPECT_EQ(builder.GetTTRSAttribute("RepresentedTTRS", ttrs.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(ttrs.Get(), part.Side.Get()));
  EXPECT_TRUE(FAILED(builder.GetTTRSAttribute("Start", ttrs.Out()))) << "a parameter is no TTRS";
  EXPECT_TRUE(ttrs.IsNull());
  EXPECT_EQ(builder.GetTTRSAttribute("RepresentedTTRS", nullptr), E_FAIL);
}

// A component attribute gives its object, or the member at a position of its list.
TEST_F(geometryBase, AComponentIsReachedByItsPositionInTheList) {
  ShaftGeometry part;
  const QEXISpecObject_var line = part.NewGeometry("TPSCGLine");
  // Each write without a position appends, so the list becomes Side at 1, Top at 2 and Bottom at
  // 3. Positions count from 1: asking for 2 gives Top, and 4 is the first one past the end.
  for (const QEX_var<QEXITTRS>& ttrs : {part.Side, part.Top, part.Bottom})
    QEXAttributes(line.Get()).Write(Attribute<QEXISpecObject_var>("TTRS"), QEXISpecObject_var(ttrs.Get()));
  Builder builder(line.Get());

  QEXISpecObject_var member;
  EXPECT_EQ(builder.GetComponentAttribute("TTRS", member.Out(), 2), S_OK);
  EXPECT_TRUE(QEXComCmp(member.Get(), part.Top.Get()));
  EXPECT_EQ(builder.GetComponentAttribute("TTRS", member.Out(), 4), E_FAIL);
  EXPECT_TRUE(member.IsNull());
  EXPECT_EQ(builder.GetComponentAttribute("RepresentedTTRS", member.Out(), 0), E_FAIL) << "it holds nothing";
  EXPECT_EQ(builder.GetComponentAttribute("TTRS", nullptr, 1), E_FAIL);
}

// A vertex body stands at the point given; without top data nothing is made.
TEST_F(geometryBase, AVertexIsMadeAtThePoint) {
  Container container;
  Computation computation;
  // Chosen for a whole distance from the origin: 9 + 16 + 144 = 169, whose root is 13.
  const double point[3] = {3.0, 4.0, 12.0};
  QEXBody_var vertex;
  ASSERT_EQ(QEXTPSGeometryBase::CreateVertex(container.Factory, point, &computation.TopData, vertex.Out()),
            S_OK);
  ASSERT_TRUE(vertex);
  // The place of the vertex is checked by measuring to a second vertex made at the origin in the
  // same way.
  QEXBody_var origin;
  const double zero[3] = {0.0, 0.0, 0.0};
  ASSERT_EQ(QEXTPSGeometryBase::CreateVertex(container.Factory, zero, &computation.TopData, origin.Out()),
            S_OK);
  double distance = -1.0;
  QEXMathPoint nearest;
  QEXMathPoint otherNearest;
  ASSERT_EQ(vertex->GetDistance(origin.Get(), distance, nearest, otherNearest), S_OK);
  EXPECT_NEAR(distance, 13.0, 1e-9);

  // Refused before anything is made: the container gains no point.
  const auto alive = QEXLeakTracer::LiveCount();
  // The live count was taken just before, so an equal count after the refusal means that no object
  // was made and then left behind.
  QEXBody_var none;
  EXPECT_EQ(QEXTPSGeometryBase::CreateVertex(container.Factory, point, nullptr, none.Out()), E_FAIL);
  EXPECT_EQ(QEXLeakTracer::LiveCount(), alive) << "no point made";
  QEXBody_var another;
  // The counterpart of the refusal: the same call with top data must raise the count, or the
  // equality above would say nothing.
  ASSERT_EQ(QEXTPSGeometryBase::CreateVertex(container.Factory, point, &computation.TopData, another.Out()),
            S_OK);
  EXPECT_GT(QEXLeakTracer::LiveCount(), alive) << "a point and its vertex";
  EXPECT_EQ(QEXTPSGeometryBase::CreateVertex(QEXGeoFactory_var(), point, &computation.TopData, none.Out()),
            E_FAIL);
  EXPECT_TRUE(none.IsNull());
  EXPECT_EQ(QEXTPSGeometryBase::CreateVertex(container.Factory, point, &computation.TopData, nullptr),
            E_FAIL);
}

// The validity step stores the semantic status and keeps the update error in step with it: a sound
// status removes an earlier error, a failed one sets an error whose diagnostic is the rule keys.
TEST_F(geometryBase, TheValidityStepSetsTheUpdateErrorFromTheStatus) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> cylindricity = part.Annotation("QEXTPSToleranceWithoutDRF");
  QEX_var<QEXIEarlySpec> blocs(cylindricity);
  // The status bloc gives the feature its Status attribute; the next test leaves it out to show
  // the other case.
  blocs->AddBloc("QEXTPSStatusData", "StatusBloc", 1024, 2, 1);
  blocs->AddBloc("QEXTPSToleranceData", "TolBloc", 1, 1, 0);
  constexpr int kCylindricity = 12;
  blocs->SetInteger(kCylindricity, 1);
  ASSERT_EQ(cylindricity->SetTTRS(ListOf({part.HoleSide}).Get()), S_OK);
  // The TTRS is brought up to date before it is judged. The same is done after the hole is
  // removed, so that its state reflects the loss.
  ASSERT_EQ(QEXISpecObject_var(part.HoleSide.Get())->Update(), S_OK);
  const QEXISpecObject_var feature(cylindricity);
  const QEXIUpdateError_var updateError(cylindricity);
  // An error is planted first, so that finding none after the step means it was removed.
  const auto earlier = QEXMfErrUpdate_var::Adopt(QEXCreateMfErrUpdate());
  ASSERT_EQ(updateError->SetUpdateError(earlier.Get()), S_OK);
  Builder builder(feature.Get());
  const Attribute<int> status("Status");
  int stored = -1;

  ASSERT_EQ(builder.UpdateValidityStatus(feature), S_OK);
  QEXAttributes(feature.Get()).Read(status, stored);
  EXPECT_EQ(stored, 1);
  EXPECT_FALSE(updateError->IsInError()) << "valid: the earlier error is removed";

  // With the hole gone the TTRS has lost its component, and the stored status moves from 1 to 2.
  // The step itself still returns S_OK: a failed rule is a result, not a failure of the call.
  part.Author.Remove(part.Hole);
  ASSERT_EQ(QEXISpecObject_var(part.HoleSide.Get())->Update(), S_OK);
  ASSERT_EQ(builder.UpdateValidityStatus(feature), S_OK);
  QEXAttributes(feature.Get()).Read(status, stored);
  EXPECT_EQ(stored, 2);
  ASSERT_TRUE(updateError->IsInError());
  EXPECT_EQ(updateError->GetUpdateError()->GetDiagnosticLevel(), 1);
  // The blank after the key belongs to the text and has to be matched.
  EXPECT_EQ(updateError->GetUpdateError()->GetDiagnosticText(), "TPSRuleTTRSDestroyedComp ");

  // Judged again on a sound hole, it is valid again and the error goes.
  const QEXISpecObject_var second = part.Author.Hole({20, 30, 20}, {0, 0, -1}, 8);
  ASSERT_EQ(cylindricity->SetTTRS(ListOf({part.TTRS(second, "Side")}).Get()), S_OK);
  ASSERT_EQ(builder.UpdateValidityStatus(feature), S_OK);
  QEXAttributes(feature.Get()).Read(status, stored);
  EXPECT_EQ(stored, 1);
  EXPECT_FALSE(updateError->IsInError()) << "a later valid status removes the error";

  EXPECT_EQ(builder.UpdateValidityStatus(QEXISpecObject_var()), E_FAIL);
  EXPECT_EQ(builder.UpdateValidityStatus(QEXISpecObject_var(part.Top.Get())), E_FAIL)
      << "a TTRS has no validity";
  QEXAttributes(feature.Get()).Read(status, stored);
  EXPECT_EQ(stored, 1) << "nothing written without a status";
}

// A feature with no place for its status keeps none, and its update error still follows the status.
TEST_F(geometryBase, AFeatureWithoutAStatusKeepsNone) {
  AnnotatedBlock part;
  const QEX_var<QEXITPS> cylindricity = part.Annotation("QEXTPSToleranceWithoutDRF");
  QEX_var<QEXIEarlySpec> blocs(cylindricity);
  blocs->AddBloc("QEXTPSToleranceData", "TolBloc", 1, 1, 0);
  constexpr int kCylindricity = 12;
  blocs->SetInteger(kCylindricity, 1);
  ASSERT_EQ(cylindricity->SetTTRS(ListOf({part.HoleSide}).Get()), S_OK);
  const QEXISpecObject_var feature(cylindricity);
  const QEXIUpdateError_var updateError(cylindricity);
  const auto earlier = QEXMfErrUpdate_var::Adopt(QEXCreateMfErrUpdate());
  ASSERT_EQ(updateError->SetUpdateError(earlier.Get()), S_OK);
  // The temporary Builder lives to the end of the full expression, which is long enough for the
  // step to use its feature.
  EXPECT_EQ(Builder(feature.Get()).UpdateValidityStatus(feature), S_OK);
  EXPECT_FALSE(QEXAttributes(feature.Get()).Holds(Attribute<int>("Status"))) << "no status bloc, no status";
  EXPECT_FALSE(updateError->IsInError());
}
