#include <dlfcn.h>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QEXTPSFeature/QEXCaptureTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXDocument.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProductDocument.h"
#include "drafting/QEXDfsDittoServices.h"
#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXI2DDetail.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIView.h"
#include "features/FindStartUp.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXComponents.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXLeakTracer.h"
#include "runtime/QEXLibrary.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBExtendedCylinder.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSCircle.h"
#include "tolerancing/QEXITPSCurve.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSExtractionView.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSPlane.h"
#include "tolerancing/QEXITPSPoint.h"
#include "tolerancing/QEXITPSThread.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using registration = QEXTestFixture;

// Tolerance type codes, one of each characteristic that has an interface of its own, and dimension
// type codes, one of each kind.
constexpr int kWithoutReferenceTypes[] = {0, 6, 9, 11, 13, 15, 17};
constexpr int kWithReferenceTypes[] = {0, 3, 6, 9, 14, 16, 19, 21, 23, 25};
constexpr int kDimensionTypes[] = {1, 2, 3, 4, 5, 6};

// The service components made by name, and the late types of plain objects that their callers make.
constexpr std::string_view kComponents[] = {"QEXETPSServicesContainers", "QEXTPSPLMAppliContServices",
                                            "QEXETTRSFactoryServices", "QEXETTRSFactoryTTRS"};
constexpr std::string_view kPlainObjects[] = {"QEXPsiRepRefRetrieveMode"};

// A part with an annotation of every kind, views, a capture and an extraction view, made as an
// application's commands make them, and a product document holding it: the objects on which the
// dictionary's registrations are tried.
struct Scene {
  Scene() {
    const QEXFaceName top = QEXPartAuthoring::NameOf(Block, "Top");
    const QEXFaceName bottom = QEXPartAuthoring::NameOf(Block, "Bottom");
    const QEXFaceName left = QEXPartAuthoring::NameOf(Block, "Left");
    const QEXFaceName right = QEXPartAuthoring::NameOf(Block, "Right");
    const QEXFaceName front = QEXPartAuthoring::NameOf(Block, "Front");
    const QEXFaceName side = QEXPartAuthoring::NameOf(Hole, "Side");
    Part.AxisSystem();
    const QEXISpecObject_var sketch = Part.Sketch();
    Part.SketchElement(sketch, QEXSketchElementKind::Point, {{1, 1}});
    Part.SketchElement(sketch, QEXSketchElementKind::Segment, {{0, 0}, {5, 0}});
    Part.SketchElement(sketch, QEXSketchElementKind::Circle, {{0, 0}, {2, 0}});
    Part.SketchElement(sketch, QEXSketchElementKind::Axis, {{0, 0}, {0, 5}});

    Annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
    for (const int type : kWithoutReferenceTypes)
      Annotations.ToleranceWithoutDRF(type, top, 0.05, {120, 70}, {50, 30});
    const QEX_var<QEXITPS> datum = Annotations.Datum(bottom, L"A", {120, -20}, {90, 5});
    Annotations.DatumTarget(datum, bottom, {40, 20}, {5, 5});
    for (const int type : kWithReferenceTypes) {
      const QEX_var<QEXITPS> tolerance = Annotations.ToleranceWithDRF(type, side, 0.1, {120, 50}, {53, 30});
      if (type == 9) Annotations.ReferenceFrame(tolerance, L"A", L"", L"");
    }
    for (const int type : kDimensionTypes) Annotations.Dimension(type, left, right, {50, -15});
    Annotations.BasicDimension(top, bottom, {120, 10});
    Annotations.CoordinateDimension({top, left, front}, {10, 10});
    Annotations.Text(top, L"text", {10, 80}, {10, 30});
    Annotations.FlagNote(top, L"flag", {20, 80}, {20, 30});
    Annotations.Noa(top, L"note", {30, 80}, {30, 30});
    Annotations.Roughness(top, "QEXDrwRough", {40, 80}, {40, 30});
    Annotations.Roughness(top, "QEXDftRough", {45, 80}, {45, 30});
    Annotations.Weld(top, {50, 80}, {50, 30});
    Annotations.RestrictedArea(front, front);
    Annotations.NonSemanticDatum(top, {60, 80}, {60, 30});
    Annotations.NonSemanticTarget(top, {70, 80}, {70, 30});
    Annotations.NonSemanticTolerance(top, {80, 80}, {80, 30});
    Annotations.NonSemanticDimension(left, right, {50, -30});
    Annotations.GeneralToleranceSheet({{"ISO.LinearSize", "ISO 2768 - m", "0.5", "30", "-0.2", "0.2"}});
    const QEXISpecObject_var set(Annotations.Set().Get());
    NewCapture(set);
    const QEXIKEBViewFactory_var views(set.Get());
    QEX_var<QEXITPSExtractionView> extraction;
    EXPECT_EQ(views->CreateExtractionView(extraction.Out(), 0), S_OK);
    Construct(set);
    Ditto();
    Annotations.Update();
    Product.AddInstance("Plate", Document, QEXMathTransformation());
  }

  // A constructed geometry of each kind, made by the set's geometry factory on the TTRS of picked faces.
  void Construct(const QEXISpecObject_var& iSet) const {
    const QEXITPSGeometryFactory_var factory(iSet.Get());
    ASSERT_FALSE(factory.IsNull());
    const QEX_var<QEXITTRS> side = Annotations.TTRS({QEXPartAuthoring::NameOf(Hole, "Side")});
    const QEX_var<QEXITTRS> top = Annotations.TTRS({QEXPartAuthoring::NameOf(Block, "Top")});
    const QEX_var<QEXITTRS> thread = Annotations.TTRS({QEXPartAuthoring::NameOf(Threaded, "Side")});
    QEX_var<QEXITPSPoint> point;
    EXPECT_EQ(factory->CreatePoint(side.Get(), point.Out(), 1), S_OK);
    QEX_var<QEXITPSLine> line;
    EXPECT_EQ(factory->CreateLine(side.Get(), line.Out(), 7), S_OK);
    QEX_var<QEXITPSPlane> plane;
    EXPECT_EQ(factory->CreatePlane(top.Get(), plane.Out(), 13, nullptr), S_OK);
    QEX_var<QEXITPSCircle> circle;
    EXPECT_EQ(factory->CreateCircle(side.Get(), QEXBaseUnknown_var(plane).Get(), circle.Out(), 21), S_OK);
    QEX_var<QEXITPSCylinder> cylinder;
    EXPECT_EQ(factory->CreateCylinder(side.Get(), nullptr, cylinder.Out(), false, 23, nullptr), S_OK);
    QEX_var<QEXITPSCurve> curve;
    EXPECT_EQ(factory->CreateCurve(top.Get(), "Spline", curve.Out(), 27), S_OK);
    QEX_var<QEXITPSThread> made;
    EXPECT_EQ(factory->CreateThread(thread.Get(), nullptr, made.Out(), 26, nullptr, nullptr, nullptr), S_OK);
    QEX_var<QEXIKEBExtendedCylinder> extended;
    EXPECT_EQ(factory->CreateExtendedCylinder(side.Get(), top.Get(), extended.Out()), S_OK);
  }

  // A ditto of the first drafting view's detail, placed in the sketch of a new drafting view.
  void Ditto() const {
    QEXFeatureContainer* drafting = Document.Object().FindContainer("QEXDrwCont");
    ASSERT_NE(drafting, nullptr);
    QEXListValQEXBaseUnknown_var views;
    drafting->ListMembersOfType(QEXI2DDetail::kInterfaceName, views);
    ASSERT_GT(views.Size(), 0);
    const QEXI2DDetail_var detail(views[1].Get());
    QEXISpecObject_var sheet;
    ASSERT_EQ(QEXIDrwFactory_var(static_cast<QEXObject*>(drafting))
                  ->CreateDrwView(QEXISpecObject::kIID, reinterpret_cast<void**>(sheet.Out())),
              S_OK);
    const QEXISketch_var sketch = QEX_var<QEXIView>(sheet)->GetSketch();
    QEXI2DDitto_var ditto;
    EXPECT_EQ(QEXDfsDittoServices::CreateDitto(sketch.Get(), detail.Get(), ditto.Out()), S_OK);
  }

  // Every object of both documents: the documents, their containers and the containers' members.
  std::vector<QEXBaseUnknown_var> Objects() const {
    std::vector<QEXBaseUnknown_var> objects;
    for (QEXDocument* document : {&Document.Object(), &Product.Object()}) {
      objects.emplace_back(static_cast<QEXObject*>(document));
      if (QEXObject* compound = document->CompoundContainer()) objects.emplace_back(compound);
      for (const QEXRef<QEXFeatureContainer>& container : document->Containers()) {
        objects.emplace_back(container.Get());
        QEXListValQEXBaseUnknown_var members;
        container->ListMembersOfType(QEXISpecObject::kInterfaceName, members);
        for (int position = 1; position <= members.Size(); ++position) objects.push_back(members[position]);
      }
    }
    objects.emplace_back(static_cast<QEXObject*>(&Product.Product()));
    objects.emplace_back(static_cast<QEXObject*>(Product.Instance(1)));
    objects.emplace_back(Document.Part().Solid());
    objects.emplace_back(Part.Face(Block, "Top").Get());
    objects.emplace_back(TTRSList.Get());
    objects.insert(objects.end(), Alone.begin(), Alone.end());
    // Each once: a feature made on its own is also its container's member.
    std::set<const QEXObject*> seen;
    std::erase_if(objects,
                  [&](const QEXBaseUnknown_var& iObject) { return !seen.insert(iObject->GetImpl()).second; });
    return objects;
  }

  // An object of the late type made on its own, as its makers make it: a feature created in a container
  // of the part document, or instantiated from its start-up, a component created by its name, or a
  // plain object of the type; null when none of them makes one. The scene holds it.
  QEXBaseUnknown_var MakeAlone(const std::string& iType) {
    for (const QEXRef<QEXFeatureContainer>& container : Document.Object().Containers()) {
      QEXISpecObject_var feature;
      if (SUCCEEDED(container->CreateFeature(iType.c_str(), "alone", feature.Out())) && feature)
        return Hold(QEXBaseUnknown_var(feature.Get()));
      QEXISpecObject_var startUp;
      if (SUCCEEDED(FindStartUp("QEXISpecObject", iType.c_str(), iType.c_str(), container.Get(),
                                startUp.OutVoid())) &&
          startUp)
        return Hold(QEXBaseUnknown_var(
            QEXISpecObject_var::Adopt(startUp->Instanciate("alone", container.Get(), 0)).Get()));
    }
    if (std::find(std::begin(kComponents), std::end(kComponents), iType) != std::end(kComponents)) {
      QEXBaseUnknown_var component;
      if (SUCCEEDED(QEXInstantiateComponent(iType, QEXBaseUnknown::kIID, component.OutVoid())))
        return Hold(component);
    }
    if (std::find(std::begin(kPlainObjects), std::end(kPlainObjects), iType) != std::end(kPlainObjects))
      return Hold(QEXBaseUnknown_var::Adopt(QEXCreatePlainObject(iType)));
    return {};
  }
  QEXBaseUnknown_var Hold(QEXBaseUnknown_var iObject) {
    if (iObject) Alone.push_back(iObject);
    return iObject;
  }

  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Block = Part.Block(100, 60, 20);
  QEXISpecObject_var Hole = Part.Hole({50, 30, 20}, {0, 0, -1}, 10);
  QEXISpecObject_var Threaded = Part.ThreadedHole({20, 15, 20}, {0, 0, -1}, 6, 10, 1);
  QEXAnnotationAuthoring Annotations{Part};
  QEXProductDocument Product;
  QEX_var<QEXITTRSList> TTRSList = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  std::vector<QEXBaseUnknown_var> Alone;
};

// The late types that nothing made here is of, each with the reason.
struct Unmade {
  std::string_view Type;
  std::string_view Reason;
};
constexpr std::string_view kPLMProduct =
    "a product object of the PLM, which the reference host does not make";
constexpr std::string_view kProcess = "a process or its activity, which the reference host does not make";
constexpr Unmade kUnmade[] = {
    {"PCCMemWUXReference", kPLMProduct},
    {"WUXProduct", kPLMProduct},
    {"WUXOccurrence", kPLMProduct},
    {"QEXProcess", kProcess},
    {"PhysicalActivity", kProcess},
    {"QEXMfTTRS", "the TTRS type of older data; the host makes its TTRS as QEXMmrTTRS"},
    {"QEXImportLink", "made only by a part's external link factory, for a face of another product instance"},
};

std::string Describe(const QEXRegistration& iRegistration) {
  return iRegistration.Entry->Class->Name() + " as " + iRegistration.Entry->InterfaceName + " on " +
         iRegistration.Type->Name();
}

// What trying one registration on its objects came to.
struct Outcome {
  int Served = 0;      // objects it answered on
  int Gated = 0;       // objects on which its condition was false
  int Overridden = 0;  // objects of a sub-type whose own registration answers first
};

// The name of the shared library whose code the address lies in; empty when none is known.
std::string LibraryOf(void* iAddress) {
  Dl_info information{};
  if (!dladdr(iAddress, &information) || !information.dli_fname) return {};
  const std::string path = information.dli_fname;
  return path.substr(path.rfind('/') + 1);
}

// The registrations that the annotation library and the host made; those of any other library (a test
// plug-in another test loaded in this run) are counted in the report and left out.
std::vector<QEXRegistration> OfLibraryAndHost(const std::vector<QEXRegistration>& iAll,
                                              std::ostream& ioReport) {
  std::vector<QEXRegistration> kept;
  std::map<std::string, int> others;
  for (const QEXRegistration& registration : iAll) {
    const std::string library = LibraryOf(reinterpret_cast<void*>(registration.Entry->Create));
    if (library == "libQEXTPSModel.so" || library == "libQEXHost.so")
      kept.push_back(registration);
    else
      ++others[library];
  }
  for (const auto& [library, count] : others)
    ioReport << count << " registrations of " << library << " left out\n";
  return kept;
}

// The registrations of one late type.
std::vector<const QEXDictionaryEntry*> OwnEntries(const std::vector<QEXRegistration>& iAll,
                                                  const QEXLateType& iType) {
  std::vector<const QEXDictionaryEntry*> own;
  for (const QEXRegistration& registration : iAll)
    if (registration.Type == &iType) own.push_back(registration.Entry);
  return own;
}

// The answer of a query for the registration's interface, asked of iAsked and served for the data of
// iTarget (the object itself, or an object it delegates to): the very instance that the registration
// creates, which answers iAsked as its identity and itself to a second query.
void ExpectServed(const QEXDictionaryEntry& iEntry, QEXObject& iAsked, QEXObject& iTarget) {
  void* answered = nullptr;
  ASSERT_EQ(iAsked.QueryInterface(iEntry.Interface, &answered), S_OK);
  ASSERT_NE(answered, nullptr);
  auto* unknown = static_cast<IUnknown*>(answered);
  EXPECT_EQ(answered, iEntry.Create(iAsked, iTarget))
      << "the query answers another instance than the registration's";
  void* identity = nullptr;
  EXPECT_EQ(unknown->QueryInterface(QEXBaseUnknown::kIID, &identity), S_OK);
  EXPECT_EQ(identity, static_cast<void*>(static_cast<QEXBaseUnknown*>(&iAsked)))
      << "the object's identity is lost";
  if (identity) static_cast<IUnknown*>(identity)->Release();
  void* again = nullptr;
  EXPECT_EQ(unknown->QueryInterface(iEntry.Interface, &again), S_OK);
  EXPECT_EQ(again, answered) << "a second query answers another instance";
  if (again) static_cast<IUnknown*>(again)->Release();
  unknown->Release();
}

// Tries the registration on the object: while its condition holds, it answers (unless another
// registration of a nearer type does).
void Try(const QEXRegistration& iRegistration, const std::vector<const QEXDictionaryEntry*>& iOwn,
         QEXObject& iObject, Outcome& ioOutcome) {
  const QEXDictionaryEntry& entry = *iRegistration.Entry;
  SCOPED_TRACE(Describe(iRegistration) + ", tried on a " + iObject.LateType().Name());
  if (entry.Condition && !entry.Condition(&iObject, entry.Interface)) {
    ++ioOutcome.Gated;
    return;
  }
  const QEXDictionaryEntry* first = QEXDictionary::Find(iObject.LateType(), entry.Interface, &iObject);
  ASSERT_NE(first, nullptr) << "its condition holds, yet the dictionary finds nothing";
  if (first != &entry) {
    const bool sameType = std::find(iOwn.begin(), iOwn.end(), first) != iOwn.end();
    EXPECT_FALSE(sameType) << first->Class->Name()
                           << " answers in its place on the same type, both conditions holding";
    ++ioOutcome.Overridden;
    return;
  }
  ExpectServed(entry, iObject, iObject);
  ++ioOutcome.Served;
}

// Tries the registration through each object that delegates to one of its type: where neither the
// object nor an earlier delegate answers the interface, the delegate's registration serves it under
// the delegating object's identity. How many it served so.
int TryDelegated(const QEXRegistration& iRegistration, const std::vector<QEXBaseUnknown_var>& iObjects) {
  const QEXDictionaryEntry& entry = *iRegistration.Entry;
  int served = 0;
  for (const QEXBaseUnknown_var& object : iObjects) {
    QEXObject* asked = object->GetImpl();
    if (!asked || QEXDictionary::Find(asked->LateType(), entry.Interface, asked)) continue;
    for (QEXObject* delegate : asked->Delegates()) {
      if (!delegate->LateType().IsAKindOf(iRegistration.Type->Name())) {
        if (QEXDictionary::Find(delegate->LateType(), entry.Interface, delegate)) break;
        continue;
      }
      if (QEXDictionary::Find(delegate->LateType(), entry.Interface, delegate) == &entry) {
        SCOPED_TRACE(Describe(iRegistration) + ", asked of a " + asked->LateType().Name() +
                     " that delegates to it");
        ExpectServed(entry, *asked, *delegate);
        ++served;
      }
      break;
    }
  }
  return served;
}

// Every (late type, interface) registration of the dictionary, as loading the library and the host
// filled it, is tried on the objects of its type that the scene made, or, for a type that nothing is
// of on its own (a super-type), on one object of each of its sub-types; releasing them all and closing
// the documents leaves nothing alive.
TEST_F(registration, EveryRegistrationServesTheObjectsOfItsTypeUnderTheirIdentity) {
  std::string error;
  ASSERT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
  std::ostringstream report;
  {
    Scene scene;
    const std::vector<QEXRegistration> all = OfLibraryAndHost(QEXDictionary::Registrations(), report);
    ASSERT_FALSE(all.empty());
    // The types that nothing in the scene is of, made on their own where they can be.
    std::set<std::string> madeAlone;
    {
      const std::vector<QEXBaseUnknown_var> objects = scene.Objects();
      for (const QEXRegistration& registration : all) {
        const std::string& name = registration.Type->Name();
        const bool found =
            std::any_of(objects.begin(), objects.end(), [&](const QEXBaseUnknown_var& iObject) {
              const QEXObject* impl = iObject->GetImpl();
              return impl && impl->LateType().IsAKindOf(name);
            });
        if (!found && !madeAlone.count(name) && scene.MakeAlone(name)) madeAlone.insert(name);
      }
    }
    const std::vector<QEXBaseUnknown_var> objects = scene.Objects();
    std::set<std::string> unreached;
    int served = 0;
    int delegated = 0;
    int gatedNeverHeld = 0;
    for (std::size_t first = 0; first < all.size();) {
      const QEXLateType& type = *all[first].Type;
      std::size_t last = first;
      while (last < all.size() && all[last].Type == &type) ++last;
      // Its own objects, and one object of each of its sub-types.
      std::vector<QEXObject*> specimens;
      std::set<std::string> through;
      for (const QEXBaseUnknown_var& object : objects) {
        QEXObject* impl = object->GetImpl();
        if (!impl || !impl->LateType().IsAKindOf(type.Name())) continue;
        if (&impl->LateType() == &type || through.insert(impl->LateType().Name()).second)
          specimens.push_back(impl);
      }
      report << type.Name() << ": " << (last - first) << " registrations, " << specimens.size() << " objects";
      if (madeAlone.count(type.Name())) report << " (made on its own)";
      if (!through.empty()) {
        report << " (and of its sub-types";
        for (const std::string& name : through) report << " " << name;
        report << ")";
      }
      if (specimens.empty()) {
        const auto reason = std::find_if(std::begin(kUnmade), std::end(kUnmade),
                                         [&](const Unmade& iUnmade) { return iUnmade.Type == type.Name(); });
        if (reason == std::end(kUnmade))
          unreached.insert(type.Name());
        else
          report << ", skipped: " << reason->Reason;
      }
      const std::vector<const QEXDictionaryEntry*> own = OwnEntries(all, type);
      for (std::size_t index = first; index < last; ++index) {
        Outcome outcome;
        for (QEXObject* specimen : specimens) Try(all[index], own, *specimen, outcome);
        if (outcome.Served > 0) ++served;
        delegated += TryDelegated(all[index], objects);
        if (!specimens.empty() && outcome.Served == 0 && outcome.Overridden == 0) {
          report << "\n  " << all[index].Entry->Class->Name() << " as " << all[index].Entry->InterfaceName
                 << ": its condition is false on each";
          ++gatedNeverHeld;
        }
      }
      report << "\n";
      first = last;
    }
    for (const std::string& type : unreached)
      ADD_FAILURE() << "nothing made here is of the late type " << type
                    << " or a sub-type of it, and no reason says why";
    report << all.size() << " registrations, " << served << " served on at least one object, " << delegated
           << " times through an object that delegates to one, " << gatedNeverHeld
           << " gated ones whose condition held on no object\n";
  }
  std::cout << report.str();
}
}  // namespace
