#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "QEXGeometryTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "documents/QEXIPrtThreadable.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIEarlySpec.h"
#include "knowledge/QEXGlobalFunctions2.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXIParmAsStored.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"
#include "settings/QEXHostSettings.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSCurve.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSThread.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
using geometryFactory = QEXTestFixture;

// The newest constructed geometry of the container: the one a creation made, whether it was handed
// out or not.
QEXISpecObject_var Newest(GeometryPart& iPart) {
  QEXListValQEXBaseUnknown_var geometries;
  iPart.Container.ListMembersOfType("QEXIKEBGeometry", geometries);
  return geometries.Size() == 0 ? QEXISpecObject_var()
                                : QEXISpecObject_var(geometries[geometries.Size()].Get());
}

int GeometryCount(GeometryPart& iPart) {
  QEXListValQEXBaseUnknown_var geometries;
  iPart.Container.ListMembersOfType("QEXIKEBGeometry", geometries);
  return geometries.Size();
}

bool Contains(const std::vector<QEXISpecObject_var>& iMembers, const QEXISpecObject_var& iFeature) {
  for (const QEXISpecObject_var& member : iMembers)
    if (QEXComCmp(member.Get(), iFeature.Get())) return true;
  return false;
}

// The names of the members of a list, in order: parameters are named after their attribute.
std::vector<std::string> NamesIn(const QEXISpecObject_var& iFeature, const char* iList) {
  std::vector<std::string> names;
  for (const QEXISpecObject_var& member : Members(iFeature.Get(), iList))
    names.push_back(member->GetName().ConvertToChar());
  return names;
}

// The stored value of a parameter attribute (millimetres, degrees); -1 without a parameter.
double StoredValue(const QEXISpecObject_var& iFeature, const char* iParameter) {
  QEXISpecObject_var parameter;
  QEXAttributes(iFeature.Get()).Read(Attribute<QEXISpecObject_var>(iParameter), parameter);
  double value = -1.0;
  if (const QEX_var<QEXIParmAsStored> stored(parameter.Get()); stored) stored->GetStoredValue(value);
  return value;
}

bool HasParameter(const QEXISpecObject_var& iFeature, const char* iParameter) {
  QEXISpecObject_var parameter;
  QEXAttributes(iFeature.Get()).Read(Attribute<QEXISpecObject_var>(iParameter), parameter);
  return !parameter.IsNull();
}

int IntegerOf(const QEXISpecObject_var& iFeature, const char* iName) {
  int value = -1;
  QEXAttributes(iFeature.Get()).Read(Attribute<int>(iName), value);
  return value;
}

// A part's thread that raises a platform error when it is asked for any interface.
class RaisingThread final : public QEXObject {
 public:
  RaisingThread() : QEXObject(QEXLateType::Declare("RaisingThread")) {}
  HRESULT QueryInterface(const QEXIID&, void**) override { throw QEXError("the thread is gone"); }

 private:
  ~RaisingThread() override = default;
};

void Store(const char* iKey, const double* iValues, int iCount) {
  ASSERT_EQ(QEXSettingRepository::GetRepository("QEXTPSEditor")->WriteSetting(iKey, iValues, iCount), S_OK);
}
}  // namespace

// Every creation refuses a missing TTRS or output, and a cone circle refuses to be made without the
// plane it lies on; nothing is made then. The extended cylinder says so as an invalid argument.
TEST_F(geometryFactory, MissingArgumentsCreateNothing) {
  ShaftGeometry part;
  QEXITTRS* ttrs = part.Side.Get();
  QEX_var<QEXITPSPoint> point;
  QEX_var<QEXITPSLine> line;
  QEX_var<QEXITPSPlane> plane;
  QEX_var<QEXITPSCircle> circle;
  QEX_var<QEXITPSCylinder> cylinder;
  QEX_var<QEXITPSCurve> curve;
  QEX_var<QEXITPSThread> thread;
  QEX_var<QEXIKEBExtendedCylinder> extended;
  const QEXITPSGeometryFactory_var& factory = part.Factory;
  struct Case {
    const char* Creation;
    HRESULT Result;
    HRESULT Expected;
  };
  const Case cases[] = {
      {"point without TTRS", factory->CreatePoint(nullptr, point.Out(), 1), E_FAIL},
      {"point without output", factory->CreatePoint(ttrs, nullptr, 1), E_FAIL},
      {"line without TTRS", factory->CreateLine(nullptr, line.Out(), 7), E_FAIL},
      {"line without output", factory->CreateLine(ttrs, nullptr, 7), E_FAIL},
      {"plane without TTRS", factory->CreatePlane(nullptr, plane.Out(), 14, nullptr), E_FAIL},
      {"cone circle without plane", factory->CreateCircle(ttrs, nullptr, circle.Out(), 21), E_FAIL},
      {"circle without output", factory->CreateCircle(ttrs, nullptr, nullptr, 30), E_FAIL},
      {"cylinder without TTRS", factory->CreateCylinder(nullptr, nullptr, cylinder.Out(), false, 23, nullptr),
       E_FAIL},
      {"curve without operator", factory->CreateCurve(ttrs, nullptr, curve.Out(), 27), E_FAIL},
      {"thread without output", factory->CreateThread(ttrs, nullptr, nullptr, 26, nullptr, nullptr, nullptr),
       E_FAIL},
      {"extended cylinder without TTRS",
       factory->CreateExtendedCylinder(nullptr, part.Top.Get(), extended.Out()), E_INVALIDARG},
      {"extended cylinder without plane", factory->CreateExtendedCylinder(ttrs, nullptr, extended.Out()),
       E_INVALIDARG},
      {"extended cylinder without output", factory->CreateExtendedCylinder(ttrs, part.Top.Get(), nullptr),
       E_INVALIDARG},
  };
  for (const Case& test : cases) EXPECT_EQ(test.Result, test.Expected) << test.Creation;
  EXPECT_EQ(GeometryCount(part), 0);
  EXPECT_TRUE(Members(part.SetFeature.Get(), "Members").empty());
}

namespace {
// A set of a kind declared by the tests below the annotation set, made as the feature modeler makes
// it: none of the annotation set's blocs come with it.
QEXISpecObject_var SetOfKind(GeometryPart& iPart, std::string_view iKind) {
  static constexpr std::string_view kAnnotationSet[] = {"QEXTPSSet"};
  if (!QEXFeatureCatalog::KnowsFeatureType(iKind))
    QEXFeatureCatalog::DeclareFeatureType({iKind, kAnnotationSet, {}});
  QEXISpecObject_var set;
  EXPECT_EQ(iPart.Container.CreateFeature(std::string(iKind).c_str(), "set", set.Out()), S_OK);
  return set;
}

std::string NameOf(const QEXISpecObject_var& iFeature) {
  QEXUnicodeString name;
  QEXAttributes(iFeature.Get()).Read(Attribute<QEXUnicodeString>("Name"), name);
  return name.ConvertToChar();
}

bool Notified(const std::vector<QEXComponentNotification>& iTold, const QEXISpecObject_var& iFeature) {
  return std::ranges::find(iTold, QEXComponentNotification{"QEXIKEBMCXCreationManager::AddCreatedFeature",
                                                           {QEXIdentityOf(iFeature.Get())},
                                                           {}}) != iTold.end();
}

// Creates a geometry of each kind on the factory; the results in that order.
struct Creations {
  const char* Kind;
  int GeomType;
};
HRESULT Create(const QEXITPSGeometryFactory_var& iFactory, ShaftGeometry& iPart, const Creations& iCreation) {
  const std::string_view kind = iCreation.Kind;
  QEXITTRS* ttrs = iPart.Side.Get();
  if (kind == "point") {
    QEX_var<QEXITPSPoint> point;
    return iFactory->CreatePoint(ttrs, point.Out(), iCreation.GeomType);
  }
  if (kind == "line") {
    QEX_var<QEXITPSLine> line;
    return iFactory->CreateLine(ttrs, line.Out(), iCreation.GeomType);
  }
  if (kind == "plane") {
    QEX_var<QEXITPSPlane> plane;
    return iFactory->CreatePlane(iPart.Top.Get(), plane.Out(), iCreation.GeomType, nullptr);
  }
  if (kind == "circle") {
    QEX_var<QEXITPSCircle> circle;
    return iFactory->CreateCircle(ttrs, nullptr, circle.Out(), iCreation.GeomType);
  }
  if (kind == "cylinder") {
    QEX_var<QEXITPSCylinder> cylinder;
    return iFactory->CreateCylinder(ttrs, nullptr, cylinder.Out(), false, iCreation.GeomType, nullptr);
  }
  if (kind == "curve") {
    QEX_var<QEXITPSCurve> curve;
    return iFactory->CreateCurve(ttrs, "Spline", curve.Out(), iCreation.GeomType);
  }
  if (kind == "thread") {
    QEX_var<QEXITPSThread> thread;
    return iFactory->CreateThread(ttrs, nullptr, thread.Out(), iCreation.GeomType, nullptr, nullptr, nullptr);
  }
  QEX_var<QEXIKEBExtendedCylinder> extended;
  return iFactory->CreateExtendedCylinder(ttrs, iPart.Top.Get(), extended.Out());
}
}  // namespace

// A set without the list of its members registers nothing: every creation fails, leaving its feature
// in the container, in no list, unnamed and unwritten; only a thread's parts, which are named and
// listed nowhere, are made.
TEST_F(geometryFactory, ASetWithoutMembersMakesOnlyThreadParts) {
  ShaftGeometry part;
  const QEXISpecObject_var set = SetOfKind(part, "TestBareSet");
  const QEXITPSGeometryFactory_var factory(set);
  ASSERT_TRUE(factory);
  ASSERT_FALSE(QEXAttributes(set.Get()).Declares(Attribute<QEXISpecObject_var>("Members")));
  struct Case {
    Creations Creation;
    HRESULT Expected;
    const char* Name;
  };
  const Case cases[] = {
      {{"point", 1}, E_FAIL, nullptr},
      {{"line", 7}, E_FAIL, nullptr},
      {{"plane", 14}, E_FAIL, nullptr},
      {{"circle", 30}, E_FAIL, nullptr},
      {{"cylinder", 23}, E_FAIL, nullptr},
      {{"curve", 27}, E_FAIL, nullptr},
      {{"thread", 26}, E_FAIL, nullptr},
      {{"extended", 31}, E_FAIL, nullptr},
      {{"plane", 18}, S_OK, "UpperThreadPlane"},
      {{"plane", 19}, S_OK, "LowerThreadPlane"},
      {{"cylinder", 25}, S_OK, "ThreadCylinder"},
  };
  int made = GeometryCount(part);
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.Creation.Kind) + " " + std::to_string(test.Creation.GeomType));
    EXPECT_EQ(Create(factory, part, test.Creation), test.Expected);
    ASSERT_EQ(GeometryCount(part), ++made) << "instantiated all the same";
    const QEXISpecObject_var geometry = Newest(part);
    const std::string name = NameOf(geometry);
    if (test.Name) {
      EXPECT_NE(name.find(std::string(".") + test.Name + ".1"), std::string::npos) << name;
      EXPECT_EQ(IntegerOf(geometry, "GeomType"), test.Creation.GeomType);
    } else {
      EXPECT_EQ(name.find('.'), std::string::npos) << "no default name: " << name;
      EXPECT_FALSE(QEXAttributes(geometry.Get()).Holds(Attribute<int>("GeomType")));
    }
  }
  EXPECT_FALSE(QEX_var<QEXIEarlySpec>(set)->HasBloc("AgregatedBloc"));
}

// A geometry that cannot take its default name is left where its registration put it: last of the
// set's members and of the features the set owns (whose bloc the set gains then), added to the current
// captures as a constructed geometry, but not announced to the creation manager, with none of its
// first values and not handed out. A thread's part is in neither list, nor captured.
TEST_F(geometryFactory, AGeometryThatCannotBeNamedStaysInTheSetUnwritten) {
  ShaftGeometry part;
  std::vector<std::string>& captured = qex::test::PlugInRecord("QEXTestCapturedKinds");
  captured.clear();
  const QEXISpecObject_var set = SetOfKind(part, "TestUnnamingSet");
  QEX_var<QEXIEarlySpec> blocs(set);
  ASSERT_EQ(blocs->AddBloc("QEXTPSSetData", "SetBloc", 1024, 1, 1), S_OK);
  ASSERT_FALSE(blocs->HasBloc("AgregatedBloc"));
  const QEXITPSGeometryFactory_var factory(set);
  QEXTakeComponentNotifications();

  QEX_var<QEXITPSLine> line;
  EXPECT_EQ(factory->CreateLine(part.Side.Get(), line.Out(), 7), E_FAIL);
  EXPECT_TRUE(line.IsNull());
  const QEXISpecObject_var made = Newest(part);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetType(), "TPSCGLine");
  const std::vector<QEXISpecObject_var> members = Members(set.Get(), "Members");
  ASSERT_EQ(members.size(), 1u);
  EXPECT_TRUE(QEXComCmp(members[0].Get(), made.Get()));
  EXPECT_TRUE(blocs->HasBloc("AgregatedBloc"));
  EXPECT_TRUE(Contains(Members(set.Get(), "_FtrList"), made));
  EXPECT_EQ(captured, (std::vector<std::string>{"2"}));
  EXPECT_FALSE(Notified(QEXTakeComponentNotifications(), made));
  EXPECT_FALSE(QEXAttributes(made.Get()).Holds(Attribute<int>("GeomType")));
  EXPECT_FALSE(HasParameter(made, "Start"));
  EXPECT_TRUE(Members(made.Get(), "Component").empty());

  // Held by the set, it finds its set.
  QEX_var<QEXITPSSet> found;
  ASSERT_EQ(QEXIKEBGeometry_var(made)->GetSet(found.Out()), S_OK);
  EXPECT_TRUE(QEXComCmp(found.Get(), set.Get()));

  QEX_var<QEXITPSPlane> threadPlane;
  EXPECT_EQ(factory->CreatePlane(part.Top.Get(), threadPlane.Out(), 18, nullptr), E_FAIL);
  EXPECT_TRUE(threadPlane.IsNull());
  const QEXISpecObject_var component = Newest(part);
  ASSERT_FALSE(QEXComCmp(component.Get(), made.Get()));
  EXPECT_FALSE(Contains(Members(set.Get(), "Members"), component));
  EXPECT_FALSE(Contains(Members(set.Get(), "_FtrList"), component));
  EXPECT_EQ(captured.size(), 1u) << "a thread's part is captured nowhere";
  EXPECT_FALSE(QEXAttributes(component.Get()).Holds(Attribute<int>("GeomType")));
  EXPECT_EQ(QEXIKEBGeometry_var(component)->GetSet(found.Out()), E_FAIL) << "in no set";
  captured.clear();
}

// Every new geometry, a thread's part too, carries the release stamp of the data level current at
// its creation.
TEST_F(geometryFactory, EveryNewGeometryCarriesTheCurrentDataLevel) {
  ShaftGeometry part;
  const Creations creations[] = {{"point", 1},     {"line", 7},     {"plane", 14},  {"circle", 30},
                                 {"cylinder", 23}, {"curve", 27},   {"thread", 26}, {"extended", 31},
                                 {"plane", 18},    {"cylinder", 25}};
  for (const Creations& creation : creations) {
    SCOPED_TRACE(std::string(creation.Kind) + " " + std::to_string(creation.GeomType));
    ASSERT_EQ(Create(part.Factory, part, creation), S_OK);
    int stamp = 0;
    EXPECT_EQ(QEXAttributes(Newest(part).Get()).Read(Attribute<int>("KIRVORelease"), stamp), S_OK);
    EXPECT_EQ(stamp, QEXITTRSVersionningServices::kCurrentDataLevel);
  }
}

// A geometry of the set is announced to the set's creation manager once it has its name; a thread's
// part is not.
TEST_F(geometryFactory, ANewGeometryIsAnnouncedToTheCreationManager) {
  ShaftGeometry part;
  QEXTakeComponentNotifications();
  QEX_var<QEXITPSLine> line;
  ASSERT_EQ(part.Factory->CreateLine(part.Side.Get(), line.Out(), 7), S_OK);
  EXPECT_TRUE(Notified(QEXTakeComponentNotifications(), QEXISpecObject_var(line.Get())));
  QEX_var<QEXITPSPlane> threadPlane;
  ASSERT_EQ(part.Factory->CreatePlane(part.Top.Get(), threadPlane.Out(), 19, nullptr), S_OK);
  EXPECT_FALSE(Notified(QEXTakeComponentNotifications(), QEXISpecObject_var(threadPlane.Get())));
}

// A line of the shaft's axis: named after its kind, listed by the set, its points at zero and its
// overruns 10 mm (the normal scale's) at each end, listed as its components.
TEST_F(geometryFactory, ANewLineIsNamedListedAndLengthenedByTheOverrun) {
  ShaftGeometry part;
  QEX_var<QEXITPSLine> line;
  part.Factory->CreateLine(part.Side.Get(), line.Out(), 7);
  const QEXISpecObject_var made = Newest(part);
  ASSERT_TRUE(made);
  EXPECT_TRUE(Contains(Members(part.SetFeature.Get(), "Members"), made));
  EXPECT_TRUE(Contains(Members(part.SetFeature.Get(), "_FtrList"), made));
  QEXUnicodeString name;
  QEXAttributes(made.Get()).Read(Attribute<QEXUnicodeString>("Name"), name);
  EXPECT_TRUE(name.ConvertToChar().ends_with(".CylindricalAxis.1")) << name.ConvertToChar();
  EXPECT_EQ(IntegerOf(made, "GeomType"), 7);
  QEXISpecObject_var represented;
  QEXAttributes(made.Get()).Read(Attribute<QEXISpecObject_var>("RepresentedTTRS"), represented);
  EXPECT_TRUE(QEXComCmp(represented.Get(), part.Side.Get()));
  EXPECT_EQ(QEXAttributes(made.Get()).Size(Attribute<double>("StartPoint")), 3);
  EXPECT_DOUBLE_EQ(StoredValue(made, "Start"), 10.0);
  EXPECT_DOUBLE_EQ(StoredValue(made, "End"), 10.0);
  EXPECT_EQ(NamesIn(made, "Component"), (std::vector<std::string>{"Start", "End"}));
}

// The overrun goes by the set's model scale: the setting's value of the scale, else the built-in one;
// without the scales service it is 10 mm whatever the setting holds. The extended cylinder's length goes by
// the scale alone.
TEST_F(geometryFactory, OverrunsAndLengthsGoByTheModelScale) {
  struct Case {
    int Scale;
    bool Stored;
    double Overrun;
    double ExtendedLength;
  };
  const Case cases[] = {
      {1, false, 10, 5},         {2, false, 1000, 500}, {3, false, 100000, 50000}, {4, false, 0.1, 0.05},
      {5, false, 0.001, 0.0005}, {1, true, 1, 5},       {2, true, 2, 500},         {5, true, 5, 0.0005},
  };
  for (const Case& test : cases) {
    ShaftGeometry part;
    ASSERT_EQ(QEXGlobalFunctions2::GetScalesServices()->SetScale(part.SetFeature.Get(), test.Scale), S_OK);
    if (test.Stored) {
      const double overruns[5] = {1, 2, 3, 4, 5};
      Store("TPS_LIMITS_OVERRUN_SETTING", overruns, 5);
    }
    QEX_var<QEXITPSLine> line;
    part.Factory->CreateLine(part.Side.Get(), line.Out(), 7);
    EXPECT_NEAR(StoredValue(Newest(part), "Start"), test.Overrun, test.Overrun * 1e-12) << test.Scale;
    QEX_var<QEXIKEBExtendedCylinder> extended;
    part.Factory->CreateExtendedCylinder(part.Side.Get(), part.Top.Get(), extended.Out());
    EXPECT_NEAR(StoredValue(Newest(part), "Length"), test.ExtendedLength, test.ExtendedLength * 1e-12)
        << test.Scale;
  }
  ShaftGeometry part;
  const double overruns[5] = {1, 2, 3, 4, 5};
  Store("TPS_LIMITS_OVERRUN_SETTING", overruns, 5);
  QEXHostKnowledge::SetScalesServicesAvailable(false);
  QEX_var<QEXITPSLine> line;
  part.Factory->CreateLine(part.Side.Get(), line.Out(), 7);
  EXPECT_DOUBLE_EQ(StoredValue(Newest(part), "Start"), 10.0);
  QEX_var<QEXIKEBExtendedCylinder> extended;
  part.Factory->CreateExtendedCylinder(part.Side.Get(), part.Top.Get(), extended.Out());
  EXPECT_DOUBLE_EQ(StoredValue(Newest(part), "Length"), 5.0);
}

// A plane lists its extents and rotation as its components and keeps its diameters, offset and angle
// to itself (read-only); a thread's plane keeps them all to itself. A cone plane is positioned by
// type 2, any other by type 3; on a composite TTRS the diameters are 0.
TEST_F(geometryFactory, APlaneListsItsExtentsAndKeepsItsOwnValues) {
  ShaftGeometry part;
  const std::vector<std::string> extents{"Up", "Down", "Left", "Right", "Rotation"};
  const std::vector<std::string> own{"Diameter",   "InterDiameter", "DownDiameter",
                                     "UpDiameter", "Offset",        "Angle"};
  QEX_var<QEXITPSPlane> plane;
  part.Factory->CreatePlane(part.Top.Get(), plane.Out(), 14, nullptr);
  const QEXISpecObject_var passing = Newest(part);
  EXPECT_EQ(NamesIn(passing, "Component"), extents);
  EXPECT_EQ(NamesIn(passing, "_FtrList"), own);
  for (const QEXISpecObject_var& value : Members(passing.Get(), "_FtrList"))
    EXPECT_TRUE(QEX_var<QEXICkeParm>(value)->IsReadOnly()) << value->GetName().ConvertToChar();
  EXPECT_EQ(IntegerOf(passing, "Type"), 3);
  EXPECT_EQ(IntegerOf(passing, "Direction"), 1);
  EXPECT_DOUBLE_EQ(StoredValue(passing, "Up"), 10.0);
  EXPECT_DOUBLE_EQ(StoredValue(passing, "Offset"), 0.0);

  part.Factory->CreatePlane(part.Composite({part.Top, part.Bottom}).Get(), plane.Out(), 13, nullptr);
  const QEXISpecObject_var cone = Newest(part);
  EXPECT_EQ(IntegerOf(cone, "Type"), 2);
  for (const char* diameter : {"Diameter", "InterDiameter", "DownDiameter", "UpDiameter"})
    EXPECT_DOUBLE_EQ(StoredValue(cone, diameter), 0.0) << diameter;

  part.Factory->CreatePlane(part.Top.Get(), plane.Out(), 18, nullptr);
  const QEXISpecObject_var upper = Newest(part);
  EXPECT_TRUE(NamesIn(upper, "Component").empty());
  std::vector<std::string> all = extents;
  all.insert(all.end(), own.begin(), own.end());
  EXPECT_EQ(NamesIn(upper, "_FtrList"), all);
  EXPECT_FALSE(Contains(Members(part.SetFeature.Get(), "Members"), upper));
  EXPECT_FALSE(Contains(Members(part.SetFeature.Get(), "_FtrList"), upper));
}

// On a cone widening from diameter 20 to 40, a plane's gauge diameters are those of the cone's two
// ends and their mean.
TEST_F(geometryFactory, APlaneTakesItsGaugeDiametersFromTheConesEnds) {
  ConeGeometry part;
  QEX_var<QEXITPSPlane> plane;
  part.Factory->CreatePlane(part.Side.Get(), plane.Out(), 13, nullptr);
  const QEXISpecObject_var gauged = Newest(part);
  EXPECT_NEAR(StoredValue(gauged, "DownDiameter"), 20.0, 1e-9);
  EXPECT_NEAR(StoredValue(gauged, "UpDiameter"), 40.0, 1e-9);
  EXPECT_NEAR(StoredValue(gauged, "Diameter"), 30.0, 1e-9);
  EXPECT_NEAR(StoredValue(gauged, "InterDiameter"), 30.0, 1e-9);
}

// Without the editor's settings no overrun is known: a line gets no overruns, a plane no parameter
// and no positioning, a cylinder no parameter at all; the geometries are made all the same.
TEST_F(geometryFactory, WithoutTheEditorsSettingsNoParametersAreMade) {
  ShaftGeometry part;
  ASSERT_TRUE(QEXHostSettings::SetAvailable("QEXTPSEditor", false));
  QEX_var<QEXITPSLine> line;
  part.Factory->CreateLine(part.Side.Get(), line.Out(), 7);
  const QEXISpecObject_var madeLine = Newest(part);
  EXPECT_FALSE(HasParameter(madeLine, "Start"));
  EXPECT_TRUE(Members(madeLine.Get(), "Component").empty());
  EXPECT_EQ(IntegerOf(madeLine, "GeomType"), 7);

  QEX_var<QEXITPSPlane> plane;
  part.Factory->CreatePlane(part.Top.Get(), plane.Out(), 14, nullptr);
  const QEXISpecObject_var madePlane = Newest(part);
  EXPECT_FALSE(HasParameter(madePlane, "Diameter"));
  EXPECT_FALSE(QEXAttributes(madePlane.Get()).Holds(Attribute<int>("Type")));

  QEX_var<QEXITPSCylinder> cylinder;
  part.Factory->CreateCylinder(part.Side.Get(), nullptr, cylinder.Out(), false, 23, nullptr);
  EXPECT_FALSE(HasParameter(Newest(part), "Diameter"));
}

// A circle on its own plane (30) carries its diameter and may have no associated plane; a cylinder
// keeps a referenced TTRS only when asked to, and a thread's cylinder keeps its parameters to itself.
TEST_F(geometryFactory, CirclesAndCylindersCarryWhatTheirCodeAsks) {
  ShaftGeometry part;
  QEX_var<QEXITPSCircle> circle;
  part.Factory->CreateCircle(part.Side.Get(), nullptr, circle.Out(), 30);
  const QEXISpecObject_var own = Newest(part);
  EXPECT_EQ(NamesIn(own, "_FtrList"), (std::vector<std::string>{"Diameter"}));
  EXPECT_FALSE(QEXAttributes(own.Get()).Holds(Attribute<QEXISpecObject_var>("AssocPlane")));

  QEX_var<QEXITPSPlane> plane;
  part.Factory->CreatePlane(part.Top.Get(), plane.Out(), 14, nullptr);
  const QEXISpecObject_var gaugePlane = Newest(part);
  part.Factory->CreateCircle(part.Side.Get(), gaugePlane.Get(), circle.Out(), 21);
  const QEXISpecObject_var gauge = Newest(part);
  EXPECT_FALSE(HasParameter(gauge, "Diameter"));
  EXPECT_TRUE(NamesIn(gauge, "_FtrList").empty());
  QEXISpecObject_var associated;
  QEXAttributes(gauge.Get()).Read(Attribute<QEXISpecObject_var>("AssocPlane"), associated);
  EXPECT_TRUE(QEXComCmp(associated.Get(), gaugePlane.Get()));

  QEX_var<QEXITPSCylinder> cylinder;
  part.Factory->CreateCylinder(part.Side.Get(), part.Top.Get(), cylinder.Out(), false, 24, nullptr);
  EXPECT_FALSE(QEXAttributes(Newest(part).Get()).Holds(Attribute<QEXISpecObject_var>("ReferencedTTRS")));
  part.Factory->CreateCylinder(part.Side.Get(), part.Top.Get(), cylinder.Out(), true, 24, nullptr);
  const QEXISpecObject_var referring = Newest(part);
  EXPECT_TRUE(QEXAttributes(referring.Get()).Holds(Attribute<QEXISpecObject_var>("ReferencedTTRS")));
  EXPECT_EQ(NamesIn(referring, "Component"), (std::vector<std::string>{"Start", "End"}));
  EXPECT_EQ(NamesIn(referring, "_FtrList"), (std::vector<std::string>{"Diameter"}));

  part.Factory->CreateCylinder(part.Side.Get(), nullptr, cylinder.Out(), false, 25, nullptr);
  const QEXISpecObject_var threadCylinder = Newest(part);
  EXPECT_TRUE(NamesIn(threadCylinder, "Component").empty());
  EXPECT_EQ(NamesIn(threadCylinder, "_FtrList"), (std::vector<std::string>{"Start", "End", "Diameter"}));
}

// What a geometry lists as its components goes by its own kind's thread codes, not by the codes
// that make it a thread's part: a plane of code 25 lists its extents, a cylinder of code 18 its
// overruns, though neither joins the set.
TEST_F(geometryFactory, ComponentsGoByTheKindsOwnThreadCodes) {
  ShaftGeometry part;
  QEX_var<QEXITPSPlane> plane;
  ASSERT_EQ(part.Factory->CreatePlane(part.Top.Get(), plane.Out(), 25, nullptr), S_OK);
  const QEXISpecObject_var oddPlane(plane.Get());
  EXPECT_EQ(NamesIn(oddPlane, "Component"),
            (std::vector<std::string>{"Up", "Down", "Left", "Right", "Rotation"}));
  EXPECT_EQ(NamesIn(oddPlane, "_FtrList"),
            (std::vector<std::string>{"Diameter", "InterDiameter", "DownDiameter", "UpDiameter", "Offset",
                                      "Angle"}));
  QEX_var<QEXITPSCylinder> cylinder;
  ASSERT_EQ(part.Factory->CreateCylinder(part.Side.Get(), nullptr, cylinder.Out(), false, 18, nullptr), S_OK);
  const QEXISpecObject_var oddCylinder(cylinder.Get());
  EXPECT_EQ(NamesIn(oddCylinder, "Component"), (std::vector<std::string>{"Start", "End"}));
  EXPECT_EQ(NamesIn(oddCylinder, "_FtrList"), (std::vector<std::string>{"Diameter"}));
  for (const QEXISpecObject_var& threadPart : {oddPlane, oddCylinder})
    EXPECT_FALSE(Contains(Members(part.SetFeature.Get(), "Members"), threadPart));
}

// A plane, a cylinder and a thread follow the part's thread they are made with.
TEST_F(geometryFactory, GeometriesFollowThePartThreadTheyAreMadeWith) {
  ShaftGeometry part;
  const QEXISpecObject_var hole = part.Author.ThreadedHole({0, 0, 50}, {0, 0, -1}, 10, 20, 1.5);
  QEXISpecObject_var partThread;
  ASSERT_EQ(QEX_var<QEXIPrtThreadable>(hole)->GetThread(partThread), S_OK);
  QEX_var<QEXITPSPlane> plane;
  ASSERT_EQ(part.Factory->CreatePlane(part.Side.Get(), plane.Out(), 18, partThread.Get()), S_OK);
  QEX_var<QEXITPSCylinder> cylinder;
  ASSERT_EQ(
      part.Factory->CreateCylinder(part.Side.Get(), nullptr, cylinder.Out(), false, 25, partThread.Get()),
      S_OK);
  QEX_var<QEXITPSThread> thread;
  ASSERT_EQ(part.Factory->CreateThread(part.Side.Get(), partThread.Get(), thread.Out(), 26,
                                       QEXBaseUnknown_var(plane.Get()).Get(), nullptr,
                                       QEXBaseUnknown_var(cylinder.Get()).Get()),
            S_OK);
  for (IUnknown* geometry : {static_cast<IUnknown*>(plane.Get()), static_cast<IUnknown*>(cylinder.Get()),
                             static_cast<IUnknown*>(thread.Get())}) {
    QEXBaseUnknown_var followed;
    ASSERT_EQ(QEXIKEBGeometry_var(geometry)->GetPartThread(followed.Out()), S_OK);
    EXPECT_TRUE(QEXComCmp(followed.Get(), partThread.Get()));
  }
  QEX_var<QEXITPSPlane> unthreaded;
  ASSERT_EQ(part.Factory->CreatePlane(part.Top.Get(), unthreaded.Out(), 14, nullptr), S_OK);
  EXPECT_FALSE(QEXAttributes(QEXISpecObject_var(unthreaded.Get()).Get())
                   .Holds(Attribute<QEXISpecObject_var>("PartThread")));
}

// A thread lists the components it is given in their order, leaving out one not given; a curve keeps
// its operator's name and starts without a fake length; an extended cylinder is always of code 31.
TEST_F(geometryFactory, ThreadsCurvesAndExtendedCylindersTakeTheirArguments) {
  ShaftGeometry part;
  QEX_var<QEXITPSPlane> plane;
  part.Factory->CreatePlane(part.Top.Get(), plane.Out(), 18, nullptr);
  const QEXISpecObject_var upper = Newest(part);
  QEX_var<QEXITPSCylinder> cylinder;
  part.Factory->CreateCylinder(part.Side.Get(), nullptr, cylinder.Out(), false, 25, nullptr);
  const QEXISpecObject_var threadCylinder = Newest(part);
  QEX_var<QEXITPSThread> thread;
  part.Factory->CreateThread(part.Side.Get(), nullptr, thread.Out(), 26, upper.Get(), nullptr,
                             threadCylinder.Get());
  const std::vector<QEXISpecObject_var> components = Members(Newest(part).Get(), "Component");
  ASSERT_EQ(components.size(), 2u);
  EXPECT_TRUE(QEXComCmp(components[0].Get(), upper.Get()));
  EXPECT_TRUE(QEXComCmp(components[1].Get(), threadCylinder.Get()));

  QEX_var<QEXITPSCurve> curve;
  part.Factory->CreateCurve(part.Side.Get(), "Spline", curve.Out(), 27);
  const QEXISpecObject_var madeCurve = Newest(part);
  QEXUnicodeString operatorName;
  QEXAttributes(madeCurve.Get()).Read(Attribute<QEXUnicodeString>("OperatorName"), operatorName);
  EXPECT_EQ(operatorName.ConvertToChar(), "Spline");
  bool flag = true;
  QEXAttributes(madeCurve.Get()).Read(Attribute<bool>("FakeLengthFlag"), flag);
  EXPECT_FALSE(flag);

  QEX_var<QEXIKEBExtendedCylinder> extended;
  part.Factory->CreateExtendedCylinder(part.Side.Get(), part.Top.Get(), extended.Out());
  const QEXISpecObject_var madeExtended = Newest(part);
  EXPECT_EQ(IntegerOf(madeExtended, "GeomType"), 31);
  EXPECT_EQ(NamesIn(madeExtended, "Component"), (std::vector<std::string>{"Length", "Offset"}));
  EXPECT_EQ(NamesIn(madeExtended, "_FtrList"), (std::vector<std::string>{"Diameter"}));
}

// A platform error while the first values are written leaves the geometry half-written: it is not
// handed out, and the creation fails; what was written before stays.
TEST_F(geometryFactory, APlatformErrorWhileWritingHandsOutNothing) {
  ShaftGeometry part;
  const auto thread = QEX_var<QEXBaseUnknown>::Adopt(new RaisingThread());
  QEX_var<QEXITPSPlane> plane;
  EXPECT_EQ(part.Factory->CreatePlane(part.Top.Get(), plane.Out(), 14, thread.Get()), E_FAIL);
  EXPECT_TRUE(plane.IsNull());
  const QEXISpecObject_var made = Newest(part);
  EXPECT_EQ(IntegerOf(made, "Type"), 3) << "written before the thread";
  EXPECT_FALSE(QEXAttributes(made.Get()).Holds(Attribute<int>("GeomType"))) << "written after it";
}
