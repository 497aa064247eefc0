/*
 * Checks what the TPS geometry features offer besides their coordinates: work mode, removal,
 * availability, update error, alias, measuring and the references of the manager. Apart from the
 * manager test, each one makes geometries through the factory or a helper over it, fetches the
 * feature back from the container and asks it for the interface to drive. The effect is then
 * looked for elsewhere too, on the TTRS, the set, the stored attributes or a holding thread.
 * Several geometries can stand for one TTRS, so the order of making, reading and removing them
 * matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "math/QEXMathPlane.h"

#include "QEXConstructedTesting.h"
#include "QEXGeometryTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "documents/QEXIMeasurableInContext.h"
#include "documents/QEXIMeasurables.h"
#include "documents/QEXIUpdateError.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIAlias.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBCGAvailability.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXISurfacic2DModePlaneSelection.h"
#include "tolerancing/QEXITPSCGManager.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSCurve.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"
#include "tolerancing/QEXITPSThread.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXITTRSWorkModeStatus.h"

namespace {
using geometryBehaviours = QEXTestFixture;

// The factory and the lookup take the GeomType as a plain int, and the enumeration does not
// convert to one by itself.
constexpr int Code(QEXGeomType iType) {
  return static_cast<int>(iType);
}

// Makes an axis line on the shaft's side and returns the feature found in the container, not the
// interface the factory handed out. The lookup takes the newest match, so two calls in a row give
// two different lines on the same TTRS, which the removal test relies on.
QEXBaseUnknown_var NewLine(ShaftGeometry& iPart) {
  QEX_var<QEXITPSLine> line;
  iPart.Factory->CreateLine(iPart.Side.Get(), line.Out(), Code(QEXGeomType::CylindricalAxis));
  return QEXBaseUnknown_var(
      NewestStanding(*iPart.ContainerInterface(), Code(QEXGeomType::CylindricalAxis), iPart.Side.Get())
          .Get());
}

// Counts the container's members that answer the named interface. Compared before and after an
// operation, the count shows what was added or left behind.
int MembersOf(ShaftGeometry& iPart, const char* iInterface) {
  QEXListValQEXBaseUnknown_var members;
  iPart.Container.ListMembersOfType(iInterface, members);
  return members.Size();
}

// The geometry keeps a mode of its own and turns to the TTRS when it has none. SetWorkMode touches
// just the kept value, while ApplyWorkMode goes through the TTRS and comes back to the geometry
// from there.
TEST_F(geometryBehaviours, AGeometryFollowsTheWorkModeOfTheTTRSItStandsFor) {
  ShaftGeometry part;
  const QEX_var<QEXITTRSWorkModeStatus> mode(NewLine(part).Get());
  ASSERT_TRUE(mode);
  int read = -1;
  ASSERT_EQ(mode->GetWorkMode(&read), S_OK);
  EXPECT_EQ(read, static_cast<int>(QEXTTRSWorkMode::Design)) << "asked of the TTRS at the first reading";

  // A kept mode of 0 counts as none. So 5 is read back as 5, and after 0 is set the next reading
  // gives Design again, taken from the TTRS.
  ASSERT_EQ(mode->SetWorkMode(5), S_OK);
  ASSERT_EQ(mode->GetWorkMode(&read), S_OK);
  EXPECT_EQ(read, 5) << "a mode set stays without asking the TTRS";
  ASSERT_EQ(mode->SetWorkMode(0), S_OK);
  ASSERT_EQ(mode->GetWorkMode(&read), S_OK);
  EXPECT_EQ(read, static_cast<int>(QEXTTRSWorkMode::Design)) << "no mode: the TTRS is asked again";

  bool allowed = false;
  ASSERT_EQ(mode->IsWorkModeAllowed(static_cast<int>(QEXTTRSWorkMode::Visualisation), &allowed), S_OK);
  EXPECT_TRUE(allowed);
  // The order goes from the geometry to the TTRS, which then has the geometry update its kept
  // mode. Both are read below, because a change that stopped at either end would leave the two
  // with different modes.
  ASSERT_EQ(mode->ApplyWorkMode(static_cast<int>(QEXTTRSWorkMode::Visualisation)), S_OK);
  int ttrsMode = -1;
  ASSERT_EQ(QEX_var<QEXITTRSWorkModeStatus>(part.Side.Get())->GetWorkMode(&ttrsMode), S_OK);
  EXPECT_EQ(ttrsMode, static_cast<int>(QEXTTRSWorkMode::Visualisation)) << "the order reaches the TTRS";
  ASSERT_EQ(mode->GetWorkMode(&read), S_OK);
  EXPECT_EQ(read, static_cast<int>(QEXTTRSWorkMode::Visualisation)) << "the TTRS had the geometry update";
  EXPECT_EQ(mode->GetWorkMode(nullptr), E_FAIL);
  EXPECT_EQ(mode->IsWorkModeAllowed(1, nullptr), E_FAIL);

  QEX_var<QEXITPSPoint> point;
  part.Factory->CreatePoint(part.Top.Get(), point.Out(), Code(QEXGeomType::CirclePoint));
  const QEXISpecObject_var made =
      NewestStanding(*part.ContainerInterface(), Code(QEXGeomType::CirclePoint), part.Top.Get());
  // Confirms that the lookup found the point. On a feature of another type, the missing interface
  // below would prove nothing about points.
  ASSERT_EQ(made->GetType(), QEXString("TPSCGPoint"));
  EXPECT_FALSE(QEX_var<QEXITTRSWorkModeStatus>(made.Get())) << "a point keeps no mode";
}

// Two lines share one TTRS here. The first removal must leave that TTRS alone, and the second,
// which takes away its last user, must remove it.
TEST_F(geometryBehaviours, RemovalTakesAGeometryOutOfItsSetWithItsParameters) {
  ShaftGeometry part;
  // The part can hold parameters before a geometry is made, so the count at the end is compared
  // with this baseline and not with zero.
  const int parameters = MembersOf(part, "QEXICkeParm");
  const QEXBaseUnknown_var first = NewLine(part);
  const QEXBaseUnknown_var second = NewLine(part);
  ASSERT_EQ(MembersOf(part, "QEXIKEBGeometry"), 2);
  ASSERT_EQ(Members(part.SetFeature.Get(), "Members").size(), 2u);

  // The argument 0 asks for an ordinary removal with its full clean-up; a later test passes 1 for
  // a closing document.
  QEX_var<LifeCycleObject>(first.Get())->remove(0);
  EXPECT_EQ(MembersOf(part, "QEXIKEBGeometry"), 1);
  unsigned status = 0;
  EXPECT_EQ(part.Side->GetStatus(status), S_OK) << "the TTRS another geometry stands for stays";

  QEX_var<LifeCycleObject>(second.Get())->remove(0);
  EXPECT_TRUE(Members(part.SetFeature.Get(), "Members").empty()) << "the set lists it no more";
  EXPECT_EQ(MembersOf(part, "QEXICkeParm"), parameters) << "its parameters went with it";
  EXPECT_EQ(MembersOf(part, "QEXIKEBGeometry"), 0);
  EXPECT_EQ(part.Side->GetStatus(status), E_FAIL) << "a TTRS nothing uses any more goes";
  // No geometry was made on the top's TTRS, yet it stays: the clean-up concerns the TTRS of the
  // removed geometry, not each one without a user.
  EXPECT_EQ(part.Top->GetStatus(status), S_OK);
}

TEST_F(geometryBehaviours, AvailabilityIsAFlagOfTheGeometryTrueAtFirst) {
  ShaftGeometry part;
  const QEXIKEBCGAvailability_var availability(NewLine(part).Get());
  ASSERT_TRUE(availability);
  bool available = false;
  ASSERT_EQ(availability->GetAvailability(&available), S_OK);
  EXPECT_TRUE(available);
  // Setting false twice covers writing the value already held, which must also succeed, and the
  // final true shows that the flag can be switched back.
  for (bool value : {false, false, true}) {
    EXPECT_EQ(availability->SetAvailability(value), S_OK);
    ASSERT_EQ(availability->GetAvailability(&available), S_OK);
    EXPECT_EQ(available, value);
  }
}

// Two behaviours stand side by side: a line derives its error from its stored status and ignores
// an error object given to it, while an extended cylinder keeps the object.
TEST_F(geometryBehaviours, AGeometryIsInErrorOnlyByItsSemanticStatus) {
  ShaftGeometry part;
  const QEXIUpdateError_var line(NewLine(part).Get());
  ASSERT_TRUE(line);
  const auto error = QEX_var<QEXMfErrUpdate>::Adopt(QEXCreateMfErrUpdate());
  // The call reports success although nothing is kept, so a caller cannot tell from the result
  // whether the error was taken.
  EXPECT_EQ(line->SetUpdateError(error.Get()), S_OK);
  EXPECT_FALSE(line->IsInError()) << "a geometry on a sound TTRS keeps no error object";
  EXPECT_EQ(line->GetUpdateError(), nullptr);
  // As its build stored it while it is up to date: only a status that is neither 0 nor 1, negative ones
  // included, is an error.
  const QEXISpecObject_var feature(line.Get());
  // The feature is built once first; afterwards the test replaces just the status that the build
  // stored.
  ASSERT_EQ(feature->Update(), S_OK);
  for (const auto& [status, inError] : {std::pair{1, false}, std::pair{3, true}, std::pair{-2, true}}) {
    ASSERT_EQ(QEXAttributes(feature.Get()).Write(Attribute<int>("Status"), status), S_OK);
    // The state is set after the write and before the question, because the stored status is what
    // counts while the feature is up to date. With 1 the line is sound, with 3 or -2 it is in
    // error.
    feature->SetUpToDateState(true);
    EXPECT_EQ(line->IsInError(), inError) << status;
  }

  QEX_var<QEXIKEBExtendedCylinder> extended;
  part.Factory->CreateExtendedCylinder(part.Side.Get(), QEXBaseUnknown_var(part.Top.Get()).Get(),
                                       extended.Out());
  // The extended cylinder is fetched as the newest geometry of the container, so nothing else may
  // be made between its creation and this lookup. The type check below guards that.
  const QEXISpecObject_var madeCylinder = NewestGeometry(*part.ContainerInterface());
  ASSERT_EQ(madeCylinder->GetType(), QEXString("TPSCGExtendedCylinder"));
  const QEXIUpdateError_var cylinder(madeCylinder.Get());
  ASSERT_EQ(cylinder->SetUpdateError(error.Get()), S_OK);
  EXPECT_TRUE(cylinder->IsInError()) << "an extended cylinder keeps the error it is given";
}

TEST_F(geometryBehaviours, AnAliasIsWrittenToTheName) {
  ShaftGeometry part;
  const QEXBaseUnknown_var line = NewLine(part);
  const QEXIAlias_var alias(line.Get());
  ASSERT_TRUE(alias);
  alias->SetAlias(QEXUnicodeString("Spindle axis"));
  QEXUnicodeString name;
  // The name is read from the attribute and then through the interface, so an alias kept apart
  // from the feature's name would be noticed.
  QEXAttributes(line.Get()).Read(Attribute<QEXUnicodeString>("Name"), name);
  EXPECT_EQ(name, QEXUnicodeString("Spindle axis"));
  EXPECT_EQ(alias->GetAlias(), QEXUnicodeString("Spindle axis"));
}

// One geometry of each kind is made, and the expected class name and type number follow from its
// GeomType. The tool decides by that code, so a code that belongs to no kind must be refused even
// on a real feature.
TEST_F(geometryBehaviours, TheMeasureToolSeesEachKindByItsGeomType) {
  ShaftGeometry part;
  // Each kind made, standing for the shaft's side.
  const auto Made = [&part](HRESULT, QEXGeomType iGeomType) {
    // The unnamed HRESULT parameter is there for order: the factory call is written as the
    // argument, so it has run before this body looks for the newest feature.
    return QEXBaseUnknown_var(
        NewestStanding(*part.ContainerInterface(), Code(iGeomType), part.Side.Get()).Get());
  };
  QEX_var<QEXITPSPoint> point;
  QEX_var<QEXITPSLine> line;
  QEX_var<QEXITPSPlane> plane;
  QEX_var<QEXITPSCylinder> cylinder;
  QEX_var<QEXITPSCurve> curve;
  QEX_var<QEXITPSThread> thread;
  const QEXBaseUnknown_var madePoint =
      Made(part.Factory->CreatePoint(part.Top.Get(), point.Out(), Code(QEXGeomType::CirclePoint)),
           QEXGeomType::CirclePoint);
  const QEXBaseUnknown_var madeLine =
      Made(part.Factory->CreateLine(part.Side.Get(), line.Out(), Code(QEXGeomType::CylindricalAxis)),
           QEXGeomType::CylindricalAxis);
  const QEXBaseUnknown_var madePlane = Made(
      part.Factory->CreatePlane(part.Side.Get(), plane.Out(), Code(QEXGeomType::UpperThreadPlane), nullptr),
      QEXGeomType::UpperThreadPlane);
  const QEXBaseUnknown_var madeCylinder =
      Made(part.Factory->CreateCylinder(part.Side.Get(), nullptr, cylinder.Out(), false,
                                        Code(QEXGeomType::ThreadCylinder), nullptr),
           QEXGeomType::ThreadCylinder);
  const QEXBaseUnknown_var madeCurve =
      Made(part.Factory->CreateCurve(part.Side.Get(), "spline", curve.Out(), Code(QEXGeomType::Curve)),
           QEXGeomType::Curve);
  const QEXBaseUnknown_var madeThread =
      Made(part.Factory->CreateThread(part.Side.Get(), nullptr, thread.Out(),
                                      Code(QEXGeomType::ElementsThread), nullptr, nullptr, nullptr),
           QEXGeomType::ElementsThread);
  // A thread is measured as a cylinder, so the last row repeats the class name and the type 4 of
  // the cylinder's row.
  const struct {
    QEXBaseUnknown* Geometry;
    const char* ClassName;
    int Type;
  } cases[] = {
      {madePoint.Get(), QEXIMeasurablePoint::kInterfaceName, 11},
      {madeLine.Get(), QEXIMeasurableLine::kInterfaceName, 10},
      {madePlane.Get(), QEXIMeasurablePlane::kInterfaceName, 7},
      {madeCylinder.Get(), QEXIMeasurableCylinder::kInterfaceName, 4},
      {madeCurve.Get(), QEXIMeasurableCurve::kInterfaceName, 8},
      {madeThread.Get(), QEXIMeasurableCylinder::kInterfaceName, 4},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.ClassName);
    const QEXIMeasurableInContext_var measurable(test.Geometry);
    ASSERT_TRUE(measurable);
    const char* className = nullptr;
    ASSERT_EQ(measurable->GetClassName(&className), S_OK);
    EXPECT_STREQ(className, test.ClassName);
    // Starts at 0, a number found in no row, so a call that returned S_OK without filling it would
    // fail the comparison.
    int type = 0;
    ASSERT_EQ(measurable->GetType(&type), S_OK);
    EXPECT_EQ(type, test.Type);
    // The two indicators are the same for each kind in the table: 1, then 0.
    int indicator = -1;
    ASSERT_EQ(measurable->GetFirstIndicator(&indicator), S_OK);
    EXPECT_EQ(indicator, 1);
    ASSERT_EQ(measurable->GetSecondIndicator(&indicator), S_OK);
    EXPECT_EQ(indicator, 0);
  }

  // What a kind does not measure.
  const QEXIMeasurableInContext_var ofPoint(madePoint.Get());
  double value = 0.0;
  double triple[3][3] = {};
  QEXMathPlane mathPlane;
  EXPECT_EQ(ofPoint->GetArea(&value), E_NOTIMPL);
  EXPECT_EQ(ofPoint->GetPoint(triple[0]), E_NOTIMPL);
  EXPECT_EQ(ofPoint->GetPlane(mathPlane), E_NOTIMPL);
  EXPECT_EQ(ofPoint->GetDirection(triple[0]), E_NOTIMPL);
  EXPECT_EQ(ofPoint->GetPoints(triple[0], triple[1], triple[2]), E_NOTIMPL);
  EXPECT_EQ(QEXIMeasurableInContext_var(madeThread.Get())->GetPosition(triple[0]), E_NOTIMPL);

  // A code in no range measures as nothing.
  QEX_var<QEXITPSPoint> outside;
  const QEXIMeasurableInContext_var nothing(
      Made(part.Factory->CreatePoint(part.Top.Get(), outside.Out(), 29), static_cast<QEXGeomType>(29)).Get());
  const char* className = nullptr;
  EXPECT_EQ(nothing->GetClassName(&className), E_FAIL);
  EXPECT_EQ(className, nullptr);
  // Neither 0 nor one of the type numbers, so the check after the refusal shows that the output
  // was left as it was.
  int type = -7;
  EXPECT_EQ(nothing->GetType(&type), E_FAIL);
  EXPECT_EQ(type, -7);
}

// The points are written through the line and plane interfaces and measured through the measure
// interface of the same feature, so the expected figures can be worked out by hand from the
// coordinates.
TEST_F(geometryBehaviours, TheMeasureToolMeasuresLinesAndPlanesOnTheirPoints) {
  ShaftGeometry part;
  const QEXBaseUnknown_var line = NewLine(part);
  // The same feature answers both interfaces: this one sets the points and the other one measures
  // them.
  const QEX_var<QEXITPSLine> points(line.Get());
  ASSERT_TRUE(points);
  const double start[3] = {0, 0, 0};
  const double end[3] = {10, 0, 0};
  ASSERT_EQ(points->SetStartPoint(start), S_OK);
  ASSERT_EQ(points->SetEndPoint(end), S_OK);
  const QEXIMeasurableInContext_var measured(line.Get());
  double read[3][3] = {};
  // The outputs come in the order start, middle, end. With ends at x = 0 and x = 10, the middle is
  // at x = 5.
  ASSERT_EQ(measured->GetPoints(read[0], read[1], read[2]), S_OK);
  EXPECT_DOUBLE_EQ(read[1][0], 5.0) << "the middle";
  ASSERT_EQ(measured->GetPoint(read[0]), S_OK);
  EXPECT_DOUBLE_EQ(read[0][0], 10.0) << "the end point";
  ASSERT_EQ(measured->GetDirection(read[0]), S_OK);
  EXPECT_DOUBLE_EQ(read[0][0], 1.0);
  double length = 0.0;
  ASSERT_EQ(measured->GetLength(&length), S_OK);
  EXPECT_DOUBLE_EQ(length, 10.0) << "from the start to the end, not to the middle";
  // With both ends at the same point there is no vector to bring to unit length, so the direction
  // falls back to (1, 0, 0). It is a fixed value and not a computed one, hence the exact
  // comparison.
  ASSERT_EQ(points->SetEndPoint(start), S_OK);
  ASSERT_EQ(measured->GetDirection(read[0]), S_OK);
  EXPECT_EQ(read[0][0], 1.0) << "a line of no length points along x";
  EXPECT_EQ(read[0][1], 0.0);
  double area = 0.0;
  EXPECT_EQ(measured->GetArea(&area), E_NOTIMPL);

  QEX_var<QEXITPSPlane> made;
  part.Factory->CreatePlane(part.Side.Get(), made.Out(), Code(QEXGeomType::MedianPlane), nullptr);
  const QEXISpecObject_var planeFeature =
      NewestStanding(*part.ContainerInterface(), Code(QEXGeomType::MedianPlane), part.Side.Get());
  const QEX_var<QEXITPSPlane> plane(planeFeature.Get());
  ASSERT_TRUE(plane);
  // The corners span a rectangle of 20 by 10 in the plane z = 0, which gives the area of 200, and
  // the position is its centre.
  const double position[3] = {10, 5, 0};
  const double leftDown[3] = {0, 0, 0};
  const double leftUp[3] = {0, 10, 0};
  const double rightUp[3] = {20, 10, 0};
  const double rightDown[3] = {20, 0, 0};
  ASSERT_EQ(plane->SetPosition(position), S_OK);
  ASSERT_EQ(plane->SetLeftDownPoint(leftDown), S_OK);
  ASSERT_EQ(plane->SetLeftUpPoint(leftUp), S_OK);
  ASSERT_EQ(plane->SetRightUpPoint(rightUp), S_OK);
  ASSERT_EQ(plane->SetRightDownPoint(rightDown), S_OK);
  const QEXIMeasurableInContext_var measuredPlane(planeFeature.Get());
  ASSERT_EQ(measuredPlane->GetArea(&area), S_OK);
  EXPECT_DOUBLE_EQ(area, 200.0);
  QEXMathPlane mathPlane;
  ASSERT_EQ(measuredPlane->GetPlane(mathPlane), S_OK);
  // Just the tilt is checked here, so the sign is dropped; the sense of the normal has its own
  // test further down.
  EXPECT_NEAR(std::abs(mathPlane.GetNormal().Z), 1.0, 1e-12);
  QEXMathPlane flat;
  ASSERT_EQ(QEXISurfacic2DModePlaneSelection_var(planeFeature.Get())->GetPlane(flat), S_OK);
  EXPECT_NEAR(std::abs(flat.GetNormal().Z), 1.0, 1e-12) << "the flat-mode plane is the plane's own";
  EXPECT_FALSE(QEXISurfacic2DModePlaneSelection_var(line.Get())) << "only planes have one";
}

// The manager is given a Body and nothing else. The reference it holds comes back as the same
// object, and the one never written is a failure with an empty output, not a success with a null.
TEST_F(geometryBehaviours, TheManagerGivesWhatItRefersTo) {
  ShaftGeometry part;
  QEXISpecObject_var manager;
  ASSERT_EQ(part.Container.CreateFeature("QEXTPSCGManager", "manager", manager.Out()), S_OK);
  ASSERT_EQ(QEXAttributes(manager.Get()).Write(Attribute<QEXISpecObject_var>("Body"), part.Shaft), S_OK);
  const QEXITPSCGManager_var services(manager.Get());
  ASSERT_TRUE(services);
  QEXISpecObject_var body;
  ASSERT_EQ(services->GetBody(body.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(body.Get(), part.Shaft.Get()));
  QEXISpecObject_var product;
  EXPECT_EQ(services->GetProduct(product.Out()), E_FAIL);
  EXPECT_TRUE(product.IsNull());
  EXPECT_EQ(services->GetPart(nullptr), E_FAIL);
}

// Tells whether the named operation was reported for exactly this one object. It takes the
// notifications out of the journal, so a second question about the same removal would find
// nothing. The object is compared by address and never used, so it may be gone already.
bool Heard(const char* iOperation, const void* iObject) {
  const std::vector<QEXComponentNotification> told = QEXTakeComponentNotifications();
  return std::ranges::any_of(told, [&](const QEXComponentNotification& iCall) {
    return iCall.Operation == iOperation && iCall.Objects == std::vector<const void*>{iObject};
  });
}

// Removal tells the set's creation manager, resolves an assembly twin repairing its link, and lets go
// of the TTRS; a closing document removes the feature and touches nothing else.
TEST_F(geometryBehaviours, RemovalResolvesTheTwinUnlessTheDocumentCloses) {
  // A reference to the record that the test plug-in writes to, not a copy: it is cleared here and
  // fills up as the removals below run.
  std::vector<std::string>& resolutions = qex::test::PlugInRecord("QEXTestMCXResolutions");
  resolutions.clear();
  ShaftGeometry part;
  QEX_var<QEXITPSLine> made;
  part.Factory->CreateLine(part.Side.Get(), made.Out(), Code(QEXGeomType::CylindricalAxis));
  const QEXBaseUnknown_var closing(
      NewestStanding(*part.ContainerInterface(), Code(QEXGeomType::CylindricalAxis), part.Top.Get()).Get());
  ASSERT_EQ(QEXISpecObject_var(closing.Get())->SetName("proxy closing axis"), S_OK);
  // The identity has to be taken now, since the handle is null after the removal.
  const void* closingIdentity = QEXIdentityOf(closing.Get());
  // Drops what the creation and the renaming reported, so that the question below concerns the
  // removal alone.
  QEXTakeComponentNotifications();
  // The argument 1 stands for a closing document: the feature goes, but no twin is resolved and
  // the creation manager hears nothing.
  QEX_var<LifeCycleObject>(closing.Get())->remove(1);
  EXPECT_TRUE(closing.IsNull()) << "the modeler removed it";
  EXPECT_TRUE(resolutions.empty());
  EXPECT_FALSE(Heard("QEXIKEBMCXCreationManager::RemoveCreatedFeature", closingIdentity));
  unsigned status = 0;
  EXPECT_EQ(part.Top->GetStatus(status), S_OK) << "no TTRS was let go";

  const QEXBaseUnknown_var proxy = NewLine(part);
  // The name comes back in the plug-in's record together with the action, as in "proxy axis:
  // repair".
  ASSERT_EQ(QEXISpecObject_var(proxy.Get())->SetName("proxy axis"), S_OK);
  const void* identity = QEXIdentityOf(proxy.Get());
  QEXTakeComponentNotifications();
  QEX_var<LifeCycleObject>(proxy.Get())->remove(0);
  // The whole record is compared, so a second resolution, or one left from the closing case, would
  // fail as well.
  EXPECT_EQ(resolutions, std::vector<std::string>{"proxy axis: repair"});
  EXPECT_TRUE(Heard("QEXIKEBMCXCreationManager::RemoveCreatedFeature", identity));
  EXPECT_EQ(part.Side->GetStatus(status), E_FAIL) << "its TTRS went with it";
}

// Renaming a geometry to the name it has writes nothing; another name is written.
TEST_F(geometryBehaviours, AnAliasItHoldsAlreadyIsNotWritten) {
  ShaftGeometry part;
  const QEXBaseUnknown_var line = NewLine(part);
  const QEXIAlias_var alias(line.Get());
  const QEXISpecObject_var feature(line.Get());
  // The stamp is compared because the name cannot show the difference: it reads the same whether
  // it was written again or left alone.
  const std::int64_t before = feature->GetChangeStamp();
  alias->SetAlias(alias->GetAlias());
  EXPECT_EQ(feature->GetChangeStamp(), before);
  // A real change must move the stamp, otherwise the equality above would also hold for a stamp
  // that never changes.
  alias->SetAlias(QEXUnicodeString("Spindle axis"));
  EXPECT_NE(feature->GetChangeStamp(), before);
}

// The measure tool's operations refuse a null output; a plane's measured plane passes through its
// position with the normal of its corners, also when the position lies on their diagonal.
TEST_F(geometryBehaviours, TheMeasureToolRefusesNullOutputsAndKeepsAPlanesSense) {
  ShaftGeometry part;
  const QEXBaseUnknown_var line = NewLine(part);
  QEX_var<QEXITPSPlane> made;
  part.Factory->CreatePlane(part.Side.Get(), made.Out(), Code(QEXGeomType::MedianPlane), nullptr);
  const QEXISpecObject_var planeFeature =
      NewestStanding(*part.ContainerInterface(), Code(QEXGeomType::MedianPlane), part.Side.Get());
  QEX_var<QEXITPSPoint> point;
  part.Factory->CreatePoint(part.Top.Get(), point.Out(), Code(QEXGeomType::CirclePoint));
  const QEXISpecObject_var pointFeature =
      NewestStanding(*part.ContainerInterface(), Code(QEXGeomType::CirclePoint), part.Top.Get());
  const QEXIMeasurableInContext_var ofLine(line.Get());
  const QEXIMeasurableInContext_var ofPlane(planeFeature.Get());
  const QEXIMeasurableInContext_var ofPoint(pointFeature.Get());
  // Gives valid places for two of the three points, so the case below shows that a single null
  // among them is enough for a refusal.
  double buffer[2][3] = {};
  // The calls run while the table is being filled, before the corners are set, so the refusals do
  // not depend on the geometry having points.
  const struct {
    const char* Operation;
    HRESULT Result;
  } cases[] = {
      {"area", ofPlane->GetArea(nullptr)},
      {"point", ofLine->GetPoint(nullptr)},
      {"direction", ofLine->GetDirection(nullptr)},
      {"length", ofLine->GetLength(nullptr)},
      {"points", ofLine->GetPoints(buffer[0], nullptr, buffer[1])},
      {"position", ofPoint->GetPosition(nullptr)},
  };
  for (const auto& test : cases) EXPECT_EQ(test.Result, E_FAIL) << test.Operation;

  const QEX_var<QEXITPSPlane> plane(planeFeature.Get());
  const double leftDown[3] = {0, 0, 0};
  const double leftUp[3] = {0, 10, 0};
  const double rightUp[3] = {20, 10, 0};
  const double rightDown[3] = {20, 0, 0};
  ASSERT_EQ(plane->SetLeftDownPoint(leftDown), S_OK);
  ASSERT_EQ(plane->SetLeftUpPoint(leftUp), S_OK);
  ASSERT_EQ(plane->SetRightUpPoint(rightUp), S_OK);
  ASSERT_EQ(plane->SetRightDownPoint(rightDown), S_OK);
  // Off the diagonal from the left-up to the right-down corner, and on it (the middle).
  for (const QEXMathPoint& position : {QEXMathPoint{5, 5, 0}, QEXMathPoint{10, 5, 0}}) {
    // Worked out for the two corners: at (5, 5, 0) the vectors (-5, 5, 0) and (15, -5, 0) have the
    // cross product z = 25 - 75 = -50. At (10, 5, 0) they are (-10, 5, 0) and (10, -5, 0), and z =
    // 50 - 50 = 0. There these two corners alone give no normal, yet the result must keep the same
    // sense.
    SCOPED_TRACE(position.X);
    // Passes the address of X as an array of three doubles, which relies on X, Y and Z lying one
    // after the other in the point.
    ASSERT_EQ(plane->SetPosition(&position.X), S_OK);
    QEXMathPlane measured;
    ASSERT_EQ(ofPlane->GetPlane(measured), S_OK);
    ExpectPoint(measured.GetOrigin(), position);
    // (left-up - position) x (right-down - position) points down z.
    EXPECT_NEAR(measured.GetNormal().Z, -1.0, 1.0e-12);
  }
}

// The work mode a geometry takes from its TTRS reaches what points to it, a thread holding it: at the
// first reading, not when it is set from outside.
TEST_F(geometryBehaviours, AWorkModeTakenFromTheTTRSReachesWhatPointsToTheGeometry) {
  ShaftGeometry part;
  const QEXBaseUnknown_var line = NewLine(part);
  QEX_var<QEXITPSThread> made;
  // The line is handed over as the thread's component, so the thread points to it, while both
  // stand for the same TTRS.
  part.Factory->CreateThread(part.Side.Get(), nullptr, made.Out(), Code(QEXGeomType::ElementsThread),
                             QEXISpecObject_var(line.Get()).Get(), nullptr, nullptr);
  const QEXISpecObject_var threadFeature =
      NewestStanding(*part.ContainerInterface(), Code(QEXGeomType::ElementsThread), part.Side.Get());
  // Without the line in its Component list the thread would not point to it, and the rest of the
  // test would have nothing to show.
  ASSERT_EQ(Members(threadFeature.Get(), "Component").size(), 1u);
  const QEX_var<QEXITTRSWorkModeStatus> thread(threadFeature.Get());
  const QEX_var<QEXITTRSWorkModeStatus> component(line.Get());
  ASSERT_TRUE(thread && component);
  constexpr int kSetFromOutside = 5;
  int mode = -1;
  ASSERT_EQ(thread->SetWorkMode(kSetFromOutside), S_OK);
  // This must be the line's first reading. Having no mode yet, it asks the TTRS, gets Design and
  // passes the change on to the thread, whose 5 is replaced. A reading with a side effect is what
  // is tested here.
  ASSERT_EQ(component->GetWorkMode(&mode), S_OK);
  EXPECT_EQ(mode, static_cast<int>(QEXTTRSWorkMode::Design));
  ASSERT_EQ(thread->GetWorkMode(&mode), S_OK);
  EXPECT_EQ(mode, static_cast<int>(QEXTTRSWorkMode::Design)) << "the thread updated its own";

  ASSERT_EQ(thread->SetWorkMode(kSetFromOutside), S_OK);
  ASSERT_EQ(component->SetWorkMode(static_cast<int>(QEXTTRSWorkMode::Visualisation)), S_OK);
  // The line now has a kept mode, so this reading does not turn to the TTRS and passes nothing on.
  // The thread therefore still has its 5.
  ASSERT_EQ(component->GetWorkMode(&mode), S_OK);
  ASSERT_EQ(thread->GetWorkMode(&mode), S_OK);
  EXPECT_EQ(mode, kSetFromOutside) << "a mode set from outside is passed to nobody";
}

// A geometry whose TTRS cannot be reached reads the mode of a failed computation, and asks again at
// each reading.
TEST_F(geometryBehaviours, AnUnreachableTTRSIsAskedAgainAtEachReading) {
  ShaftGeometry part;
  const QEXBaseUnknown_var line = NewLine(part);
  const QEX_var<QEXITTRSWorkModeStatus> mode(line.Get());
  const QEXIKEBGeometry_var geometry(line.Get());
  constexpr int kFailedComputation = 8;
  // Cuts the link to the TTRS before the first reading, so there is no earlier mode to fall back
  // on.
  ASSERT_EQ(geometry->SetRepresentedTTRS(nullptr), S_OK);
  int read = -1;
  // Read twice, because the failed value must not be taken for a settled mode.
  for (int reading = 0; reading < 2; ++reading) {
    ASSERT_EQ(mode->GetWorkMode(&read), S_OK);
    EXPECT_EQ(read, kFailedComputation) << reading;
  }
  // The direct update reports the failure, while GetWorkMode returned S_OK with the failed mode as
  // its value. A caller of the reading has to look at the value and not just at the result.
  EXPECT_EQ(mode->UpdateWorkMode(), E_FAIL);
  // Once the link is back, the next reading gives Design without the mode being reset to 0 first,
  // which shows that the failed value did not block a new question.
  ASSERT_EQ(geometry->SetRepresentedTTRS(TTRSListOf({part.Side}).Get()), S_OK);
  ASSERT_EQ(mode->GetWorkMode(&read), S_OK);
  EXPECT_EQ(read, static_cast<int>(QEXTTRSWorkMode::Design)) << "asked again";
}
}  // namespace
