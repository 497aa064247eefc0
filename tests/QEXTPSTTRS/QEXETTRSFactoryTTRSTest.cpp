/*
 * Makes TTRS from selections on a plate with four holes and checks the result's codes and
 * components, the step reported on a failure, and how many members the container holds before and
 * after. Selections are sets of paths, and the factory either accepts a whole set or refuses it
 * without leaving anything behind. It also remembers the last path processed and the last TTRS
 * made, so the order of requests within a test matters. Each test therefore builds its own plate
 * and factory. The remaining cases cover counting without creation, thread mode, and faces reached
 * through another product instance.
 */
#include <string>
#include <vector>

#include "QEXTPSTTRS/QEXTTRSFactoryTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXIConnection.h"
#include "documents/QEXISketch.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProductDocument.h"
#include "documents/QEXSO.h"
#include "tolerancing/QEXITTRSFactoryTTRS.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXTTRSCodes.h"

namespace {
using ttrs_factory = QEXTestFixture;

// A 100 x 60 x 20 block with a pattern of four holes, the library loaded and its TTRS factory made by
// name, as the host makes it.
struct HoledPlate {
  // The selection of the paths: the part, then a face, or any other path given.
  static QEXSO_var Selection(const std::vector<QEXPathElement_var>& iPaths) {
    auto selection = QEXSO_var::Adopt(QEXCreateSO());
    for (const QEXPathElement_var& path : iPaths) selection->AddElement(path.Get(), 1);
    return selection;
  }
  QEXPathElement_var Wall(int iHole) const {
    // The index counts from 0, so the four holes are 0 to 3; it is not checked here.
    return Author.Path(QEXPartAuthoring::NameOf(Holes[static_cast<std::size_t>(iHole)], "Side"));
  }
  QEXPathElement_var Top() const { return Author.Path(QEXPartAuthoring::NameOf(Block, "Top")); }
  // A path from the part to a feature of it.
  QEXPathElement_var PathTo(const QEXISpecObject_var& iFeature) const {
    return PathBelow(Document.PartFeature(), iFeature.Get());
  }
  // A creation from the paths in the part's context; the failed step is not asked for unless given.
  HRESULT Create(const std::vector<QEXPathElement_var>& iPaths, QEX_var<QEXITTRS>& oTTRS,
                 int* oFailedStep = nullptr, int iFlags = 0, int iThreadMode = 0) {
    // The part is the context, with no context path and dimension mode off. Tests that vary one of
    // these call the factory directly.
    return Factory->CreateTTRSFromSelection(Selection(iPaths).Get(), oTTRS.Out(), oFailedStep,
                                            Document.PartFeature().Get(), iFlags, iThreadMode, nullptr,
                                            false);
  }
  // What the TTRS container holds: its TTRS and its RGEs.
  int Members() {
    // Both queries go into one list, so the size covers the two kinds together. Compared before
    // and after a request, it also reveals an RGE left behind without a TTRS.
    QEXListValQEXBaseUnknown_var members;
    Document.Applicative("QEXTTRSCont").ListMembersOfType("QEXITTRS", members);
    Document.Applicative("QEXTTRSCont").ListMembersOfType("QEXIRGE", members);
    return members.Size();
  }

  QEXPartDocument Document;
  QEXPartAuthoring Author{Document};
  QEXISpecObject_var Block = Author.Block(100, 60, 20);
  // The axes are parallel and stand at the corners of a rectangle of 80 - 20 = 60 by 45 - 15 = 30.
  // No two coincide, which decides the class expected of the four together.
  std::vector<QEXISpecObject_var> Holes = {
      Author.Hole({20, 15, 20}, {0, 0, -1}, 6), Author.Hole({80, 15, 20}, {0, 0, -1}, 6),
      Author.Hole({20, 45, 20}, {0, 0, -1}, 6), Author.Hole({80, 45, 20}, {0, 0, -1}, 6)};
  QEXITTRSFactoryTTRS_var Factory = LibraryComponent<QEXITTRSFactoryTTRS>("QEXETTRSFactoryTTRS");
};

// The leaf of a path.
QEXBaseUnknown* LeafOf(QEXPathElement* iPath) {
  // Walking starts at the leaf and goes up, so the first element delivered is the leaf itself.
  // This moves the path's own iteration, so it must not be called on a path that is being walked.
  iPath->InitToLeafElement();
  return iPath->NextFatherElement();
}

// Both codes start at values that no test expects, so a code that was never written shows up as a
// mismatch.
struct Codes {
  QEXTTRSClass Class = QEXTTRSClass::Unset;
  QEXTTRSSurfaceType Type = QEXTTRSSurfaceType::Preset;
};
// The class comes from the TTRS itself, the surface type from its advanced interface. The checks
// are EXPECT and not ASSERT because a fatal assertion can't be used in a function that returns a
// value. The TTRS must not be null.
Codes CodesOf(const QEX_var<QEXITTRS>& iTTRS) {
  Codes codes;
  EXPECT_EQ(iTTRS->GetClass(codes.Class), S_OK);
  EXPECT_EQ(QEX_var<QEXITTRSAdvanced>(iTTRS.Get())->GetKindCode(codes.Type), S_OK);
  return codes;
}

TEST_F(ttrs_factory, ASelectedHoleBecomesACylinderAndFourHolesTheirComposite) {
  HoledPlate plate;
  ASSERT_FALSE(plate.Factory.IsNull());
  QEX_var<QEXITTRS> hole;
  int failedStep = 0;
  ASSERT_EQ(plate.Factory->CreateTTRSFromSelection(HoledPlate::Selection({plate.Wall(0)}).Get(), hole.Out(),
                                                   &failedStep, plate.Document.PartFeature().Get(), 0, 0,
                                                   nullptr, false),
            S_OK);
  ASSERT_FALSE(hole.IsNull());
  EXPECT_EQ(failedStep, 0) << "not written on success";
  EXPECT_EQ(CodesOf(hole).Class, QEXTTRSClass::Cylindrical);
  EXPECT_EQ(CodesOf(hole).Type, QEXTTRSSurfaceType::Cylinder);

  QEX_var<QEXITTRS> pattern;
  const QEXSO_var four = HoledPlate::Selection({plate.Wall(0), plate.Wall(1), plate.Wall(2), plate.Wall(3)});
  ASSERT_EQ(plate.Factory->CreateTTRSFromSelection(four.Get(), pattern.Out(), &failedStep,
                                                   plate.Document.PartFeature().Get(), 0, 0, nullptr, false),
            S_OK);
  ASSERT_FALSE(pattern.IsNull());
  EXPECT_EQ(pattern->IsComposite(), QEXTTRSComposition::Composite);
  // One cylinder may turn about its axis and slide along it unchanged. Several with parallel,
  // separate axes can only slide along the common direction, so the composite is prismatic
  // although its components are cylindrical.
  EXPECT_EQ(CodesOf(pattern).Class, QEXTTRSClass::Prismatic);
  QEXListValQEXBaseUnknown_var members;
  ASSERT_EQ(pattern->GetComponents(members), S_OK);
  ASSERT_EQ(members.Size(), 4);
  for (const QEXBaseUnknown_var& member : members)
    EXPECT_EQ(CodesOf(QEX_var<QEXITTRS>(member.Get())).Type, QEXTTRSSurfaceType::Cylinder);
}

TEST_F(ttrs_factory, AFacePlusASketchIsRefusedAndCreatesNothing) {
  HoledPlate plate;
  QEX_var<QEXITTRS> first;
  // This success comes first so that the factory has a last TTRS, which the refusals further down
  // must not disturb.
  ASSERT_EQ(plate.Create({plate.Wall(0)}, first), S_OK);
  const QEXISpecObject_var sketch = plate.Author.Sketch();
  const QEXISpecObject_var segment =
      plate.Author.SketchElement(sketch, QEXSketchElementKind::Segment, {{0, 0}, {10, 0}});
  const QEXISpecObject_var axis =
      plate.Author.SketchElement(sketch, QEXSketchElementKind::Axis, {{0, 0}, {10, 0}});
  const QEXISpecObject_var axisSystem = plate.Author.AxisSystem();
  // Taken once the sketch, its elements and the axis system exist, so a difference can only come
  // from the requests that follow.
  const int before = plate.Members();
  // Two of the cases put an acceptable face first and an unacceptable path after it: one bad path
  // refuses the whole selection, and the good face must not leave a TTRS or an RGE behind.
  const struct {
    const char* Name;
    std::vector<QEXPathElement_var> Paths;
    int Flags;
  } refused[] = {
      {"a face and a sketch", {plate.Top(), plate.PathTo(sketch)}, 0},
      {"a sketch's segment", {plate.PathTo(segment)}, 0},
      {"an axis system without the flag", {plate.Wall(1), plate.PathTo(axisSystem)}, 0},
  };
  for (const auto& test : refused) {
    SCOPED_TRACE(test.Name);
    QEX_var<QEXITTRS> ttrs;
    int failedStep = 0;
    EXPECT_EQ(plate.Create(test.Paths, ttrs, &failedStep, test.Flags), E_FAIL);
    EXPECT_TRUE(ttrs.IsNull());
    EXPECT_EQ(failedStep, QEXITTRSFactoryTTRS::kRefusedSelection);
    EXPECT_EQ(plate.Members(), before) << "nothing is made";
  }
  QEX_var<QEXITTRS> ttrs;
  EXPECT_EQ(plate.Create({plate.Top(), plate.PathTo(sketch)}, ttrs), E_FAIL)
      << "the failed step not asked for";
  // The final argument switches dimension mode on, which Create keeps off. The refusal is reported
  // with the same step as a bad path.
  int failedStep = 0;
  EXPECT_EQ(plate.Factory->CreateTTRSFromSelection(HoledPlate::Selection({plate.Top()}).Get(), ttrs.Out(),
                                                   &failedStep, plate.Document.PartFeature().Get(), 0, 0,
                                                   nullptr, true),
            E_FAIL)
      << "a face in dimension mode";
  EXPECT_EQ(failedStep, QEXITTRSFactoryTTRS::kRefusedSelection);
  EXPECT_EQ(plate.Members(), before);
  // Refusals leave what the last creation made.
  QEXSO* paths = nullptr;
  ASSERT_EQ(plate.Factory->GetTTRSPaths(&paths), S_OK);
  EXPECT_TRUE(QEXComCmp(LeafOf(paths->GetElement(0)), first.Get()));
  // A sketch's axis is a line the TTRS stands on; so are the origin planes of an axis system.
  QEX_var<QEXITTRS> line;
  // This request succeeds, so it has to follow the checks on the member count and on the last
  // TTRS, both of which it may change.
  EXPECT_EQ(plate.Create({plate.PathTo(axis)}, line), S_OK);
  EXPECT_FALSE(line.IsNull());
}

TEST_F(ttrs_factory, RequestsThatCannotStartAreRefused) {
  HoledPlate plate;
  QEX_var<QEXPathElement> last;
  // These checks need a factory that has served no request. The two getters differ when there is
  // nothing to give: E_FAIL for the last path, E_UNEXPECTED for the set of paths.
  EXPECT_EQ(plate.Factory->GetLastSelectedPath(last.Out()), E_FAIL) << "no path processed yet";
  EXPECT_TRUE(last.IsNull());
  QEXSO* paths = nullptr;
  EXPECT_EQ(plate.Factory->GetTTRSPaths(&paths), E_UNEXPECTED) << "no TTRS made yet";
  EXPECT_EQ(plate.Factory->GetTTRSPaths(nullptr), E_UNEXPECTED);
  EXPECT_EQ(plate.Factory->GetLastSelectedPath(nullptr), E_UNEXPECTED);

  const QEXSO_var top = HoledPlate::Selection({plate.Top()});
  QEX_var<QEXITTRS> ttrs;
  // A missing selection or a missing place for the result is E_UNEXPECTED. A selection that is
  // present but can't be used, as in the later requests, is E_FAIL together with a step.
  EXPECT_EQ(
      plate.Factory->CreateTTRSFromSelection(nullptr, ttrs.Out(), nullptr, nullptr, 0, 0, nullptr, false),
      E_UNEXPECTED);
  EXPECT_EQ(
      plate.Factory->CreateTTRSFromSelection(top.Get(), nullptr, nullptr, nullptr, 0, 0, nullptr, false),
      E_UNEXPECTED);
  int failedStep = 0;
  EXPECT_EQ(plate.Create({}, ttrs, &failedStep), E_FAIL);
  EXPECT_EQ(failedStep, QEXITTRSFactoryTTRS::kRefusedSelection) << "an empty selection";
  // An empty set serves as an object that belongs to no part. The selected face is a good one, so
  // the failure comes from the context and is reported with a step of its own.
  const QEXSO_var stranger = HoledPlate::Selection({});
  EXPECT_EQ(plate.Factory->CreateTTRSFromSelection(top.Get(), ttrs.Out(), &failedStep, stranger.Get(), 0, 0,
                                                   nullptr, false),
            E_FAIL);
  EXPECT_EQ(failedStep, QEXITTRSFactoryTTRS::kNoContext) << "a context of no part";
  EXPECT_EQ(plate.Factory->CreateTTRSFromSelection(top.Get(), ttrs.Out(), nullptr, stranger.Get(), 0, 0,
                                                   nullptr, false),
            E_FAIL)
      << "no failed step asked for";
  EXPECT_TRUE(ttrs.IsNull());
  EXPECT_EQ(plate.Factory->CreateTTRSFromObjects({}, ttrs.Out(), nullptr, 0, 0, 0, nullptr, false, nullptr,
                                                 nullptr),
            E_FAIL);

  // No real count is -1, so the 0 read below proves that a failing request still writes the count.
  int count = -1;
  QEXBaseUnknown* part = plate.Document.PartFeature().Get();
  // A missing place for the count is E_INVALIDARG, unlike the missing result of a creation, which
  // is E_UNEXPECTED.
  EXPECT_EQ(plate.Factory->CountSubElements(top.Get(), nullptr, 0, part, 0, nullptr, false), E_INVALIDARG);
  EXPECT_EQ(plate.Factory->CountSubElements(nullptr, &count, 0, part, 0, nullptr, false), E_UNEXPECTED);
  EXPECT_EQ(plate.Factory->CountSubElements(top.Get(), &count, 0, nullptr, 0, nullptr, false), E_FAIL);
  EXPECT_EQ(count, 0) << "no context";
  EXPECT_EQ(plate.Members(), 0) << "nothing is made";
}

TEST_F(ttrs_factory, TheLastPathAndTTRSOutliveTheirRequest) {
  HoledPlate plate;
  QEX_var<QEXPathElement> last;
  // The set of paths is borrowed from the factory.
  QEXSO* paths = nullptr;

  QEX_var<QEXITTRS> ttrs;
  const QEXPathElement_var wall = plate.Wall(2);
  ASSERT_EQ(plate.Create({wall}, ttrs), S_OK);
  ASSERT_EQ(plate.Factory->GetLastSelectedPath(last.Out()), S_OK);
  // IsEqual compares the content of the paths, QEXComCmp the identity of the objects. Equal but
  // not identical means that the caller holds a path apart from the one it selected.
  EXPECT_TRUE(last->IsEqual(wall.Get()));
  EXPECT_FALSE(QEXComCmp(last.Get(), wall.Get())) << "a copy";

  ASSERT_EQ(plate.Factory->GetTTRSPaths(&paths), S_OK);
  ASSERT_EQ(paths->GetSize(), 1);
  QEXPathElement* path = paths->GetElement(0);
  // The returned path is one element longer than the selected one because the TTRS is added as its
  // leaf. Elements of a path are numbered from 1 while those of the set start at 0, so element 2
  // is the one just below the root, shared by both paths.
  ASSERT_EQ(path->GetSize(), wall->GetSize() + 1);
  EXPECT_TRUE(QEXComCmp(path->GetElement(2), wall->GetElement(2)));
  EXPECT_TRUE(QEXComCmp(LeafOf(path), ttrs.Get()));
  QEXSO* again = nullptr;
  ASSERT_EQ(plate.Factory->GetTTRSPaths(&again), S_OK);
  EXPECT_EQ(again, paths) << "the same set, refilled";
  // The size is still 1 after the second call, so the set is emptied before it is filled again.
  // What was read from it earlier may therefore not hold after another call.
  EXPECT_EQ(again->GetSize(), 1);
}

TEST_F(ttrs_factory, ASelectionOfSeveralFacesIsSplitCountedAndMadeOneTTRS) {
  HoledPlate plate;
  const QEXISpecObject_var& part = plate.Document.PartFeature();
  // One path whose leaf stands for three walls, in contrast to three paths with a wall each. The
  // factory has to split the leaf itself.
  auto selection = QEXPathElement_var::Adopt(QEXCreatePathElement());
  selection->AddChildElement(part.Get());
  selection->AddChildElement(plate.Author
                                 .Select({{QEXPartAuthoring::NameOf(plate.Holes[0], "Side")},
                                          {QEXPartAuthoring::NameOf(plate.Holes[1], "Side")},
                                          {QEXPartAuthoring::NameOf(plate.Holes[2], "Side")}})
                                 .Get());
  const QEXSO_var three = HoledPlate::Selection({selection});
  int count = -1;
  EXPECT_EQ(plate.Factory->CountSubElements(three.Get(), &count, 0, part.Get(), 0, nullptr, false), S_OK);
  // The selection holds a single path, so the 3 comes from splitting its leaf and not from the
  // number of paths.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(plate.Members(), 0) << "counting makes nothing";
  // A single face has no sub-elements.
  EXPECT_EQ(plate.Factory->CountSubElements(HoledPlate::Selection({plate.Top()}).Get(), &count, 0, part.Get(),
                                            0, nullptr, false),
            S_OK);
  // The count still held 3 from the request before, so the 0 was written by this one. A face that
  // can't be split counts as 0, not as 1.
  EXPECT_EQ(count, 0);

  QEX_var<QEXITTRS> ttrs;
  ASSERT_EQ(plate.Create({selection}, ttrs), S_OK);
  QEXListValQEXBaseUnknown_var members;
  ASSERT_EQ(ttrs->GetComponents(members), S_OK);
  EXPECT_EQ(members.Size(), 3) << "one TTRS a hole";

  // A path that can't be accepted makes the whole count fail, even next to one that was counted as
  // 3 on its own.
  const auto sketch = plate.PathTo(plate.Author.Sketch());
  EXPECT_EQ(plate.Factory->CountSubElements(HoledPlate::Selection({selection, sketch}).Get(), &count, 0,
                                            part.Get(), 0, nullptr, false),
            E_FAIL);
}

TEST_F(ttrs_factory, ASelectedTTRSContributesItsOwnReferenceElements) {
  HoledPlate plate;
  QEX_var<QEXITTRS> hole;
  ASSERT_EQ(plate.Create({plate.Wall(0)}, hole), S_OK);
  const int before = plate.Members();
  // The path is built by hand, from the part straight to the TTRS, so the selection names the TTRS
  // and not the wall it was made from.
  auto path = QEXPathElement_var::Adopt(QEXCreatePathElement());
  path->AddChildElement(plate.Document.PartFeature().Get());
  path->AddChildElement(hole.Get());
  QEX_var<QEXITTRS> again;
  ASSERT_EQ(plate.Create({path}, again), S_OK);
  // The reference elements are those the first TTRS already stands on, so the very same object
  // comes back instead of a second one with equal content.
  EXPECT_TRUE(QEXComCmp(again.Get(), hole.Get()));
  EXPECT_EQ(plate.Members(), before) << "no new element";
}

TEST_F(ttrs_factory, InThreadModeEachPathHasItsTTRSAndThreadsAreCounted) {
  HoledPlate plate;
  const QEXISpecObject_var threaded = plate.Author.ThreadedHole({50, 30, 20}, {0, 0, -1}, 8, 0, 1.25);
  const QEXPathElement_var threadedWall = plate.Author.Path(QEXPartAuthoring::NameOf(threaded, "Side"));
  // Count is the number expected after the call. The variable starts at -1, so -1 in the second
  // case means that the factory did not write it: one plain hole in the selection is enough for
  // that, even with a threaded one beside it.
  const struct {
    const char* Name;
    std::vector<QEXPathElement_var> Paths;
    int Count;
  } cases[] = {
      {"a threaded hole", {threadedWall}, 1},
      {"a plain hole and a threaded one: left as it was", {plate.Wall(0), threadedWall}, -1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    QEXListValQEXBaseUnknown_var objects;
    // This entry point takes a list of plain objects instead of a set, so the paths are passed as
    // such.
    for (const QEXPathElement_var& path : test.Paths) objects.Append(QEXBaseUnknown_var(path.Get()));
    QEX_var<QEXITTRS> ttrs;
    QEX_var<QEXITTRS> threadTTRS;
    int count = -1;
    // Without a context, the set of the first path's part is taken, made on the first request.
    EXPECT_EQ(plate.Factory->CreateTTRSFromObjects(objects, ttrs.Out(), nullptr, 0, 1, 0, nullptr, false,
                                                   threadTTRS.Out(), &count),
              S_OK);
    EXPECT_FALSE(ttrs.IsNull());
    EXPECT_EQ(count, test.Count);
    EXPECT_TRUE(threadTTRS.IsNull()) << "no constructed thread can be made here, which fails nothing";
  }

  QEX_var<QEXITTRS> single;
  // The last argument turns thread mode on. The walls here are plain, so the grouping by path does
  // not depend on a thread being present.
  ASSERT_EQ(plate.Create({plate.Wall(0)}, single, nullptr, 0, 1), S_OK);
  EXPECT_EQ(single->IsComposite(), QEXTTRSComposition::Elementary) << "one path: its own TTRS";
  QEX_var<QEXITTRS> grouped;
  ASSERT_EQ(plate.Create({plate.Wall(0), plate.Wall(1)}, grouped, nullptr, 0, 1), S_OK);
  QEXListValQEXBaseUnknown_var members;
  ASSERT_EQ(grouped->GetComponents(members), S_OK);
  ASSERT_EQ(members.Size(), 2) << "one TTRS a path, grouped";
  for (const QEXBaseUnknown_var& member : members)
    EXPECT_EQ(QEX_var<QEXITTRS>(member.Get())->IsComposite(), QEXTTRSComposition::Elementary);
}

// A face selected through another instance of the same product is reached from the part's own context
// through an import link, on which the TTRS stands; the same face in the part's own instance needs none.
TEST_F(ttrs_factory, AFaceSeenThroughAnotherInstanceIsLinkedIntoThePart) {
  HoledPlate plate;
  QEXProductDocument product;
  // Both instances show the same part document, so their faces are the same object and differ only
  // in the path that leads there. The shift of 100 along the second axis exceeds the block's 60,
  // which keeps the two apart.
  const int first = product.AddInstance("Plate.1", plate.Document, QEXMathTransformation());
  const int second =
      product.AddInstance("Plate.2", plate.Document, QEXMathTransformation(QEXMathVector{0, 100, 0}));
  const QEXFaceName top = QEXPartAuthoring::NameOf(plate.Block, "Top");
  const QEXPathElement_var context = product.Path(first, top);
  // Dropping the last element, the face, leaves the path down to the part as seen in the first
  // instance. The requests below are made from there.
  context->RemoveElement(context->GetElement(context->GetSize()));

  // Selects the same face through the given instance and tells whether the TTRS stands on a link.
  // The context object is left null, so the context comes from the path alone.
  const auto standsOnALink = [&](int iInstance) {
    QEX_var<QEXITTRS> ttrs;
    EXPECT_EQ(
        plate.Factory->CreateTTRSFromSelection(HoledPlate::Selection({product.Path(iInstance, top)}).Get(),
                                               ttrs.Out(), nullptr, nullptr, 0, 0, context.Get(), false),
        S_OK);
    QEXListValQEXBaseUnknown_var members;
    EXPECT_FALSE(ttrs.IsNull());
    // The answer needs exactly one component to look at; with none or several the result is false.
    if (ttrs.IsNull() || FAILED(ttrs->GetComponents(members)) || members.Size() != 1) return false;
    // A link is recognised by its offering the connection interface, since the conversion gives
    // null for an element that lacks it. The list counts from 1, so this is its sole member.
    return !QEXIConnection_var(members[1].Get()).IsNull();
  };
  // Face and context are the same in both requests and only the instance differs, so the differing
  // answers come from the path taken to the face.
  EXPECT_TRUE(standsOnALink(second));
  EXPECT_FALSE(standsOnALink(first));
}
}  // namespace
