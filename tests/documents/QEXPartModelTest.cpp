#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXBRepSelection.h"
#include "documents/QEXCharacteristicElement.h"
#include "documents/QEXICharacteristicElement.h"
#include "documents/QEXIHole.h"
#include "documents/QEXIMf3DAxisSystem.h"
#include "documents/QEXIMfBRep.h"
#include "documents/QEXIMfGeometryAccess.h"
#include "documents/QEXIMfMonoDimResult.h"
#include "documents/QEXIMfSubElements.h"
#include "documents/QEXIMmiPrtContainer.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPrtHole.h"
#include "documents/QEXIPrtPart.h"
#include "documents/QEXIPrtThread.h"
#include "documents/QEXIPrtThreadStandard.h"
#include "documents/QEXIPrtThreadable.h"
#include "documents/QEXISketch.h"
#include "documents/QEXITerTechRes.h"
#include "documents/QEXITerTechnoResultServices.h"
#include "documents/QEXIThread.h"
#include "documents/QEXMfAlgoConfigServices.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXPathElement.h"
#include "documents/QEXThreadFeature.h"
#include "features/QEXAttributes.h"
#include "geometry/QEXEdge.h"
#include "geometry/QEXGeometryTesting.h"
#include "knowledge/QEXICkeParm.h"
#include "math/QEXMathConstants.h"
#include "math/QEXMathExpect.h"
#include "runtime/QEXError.h"

namespace {
using documents = QEXTestFixture;

struct PartDocument {
  QEXPartDocument Document;
  QEXPartAuthoring Author{Document};
  QEXISpecObject_var Block = Author.Block(100, 60, 20);

  QEXPart& Part() const { return Document.Part(); }
  QEXIBRepAccess_var Select(QEXCellName iName) const {
    return QEXBRepSelection::Create(Document.PartFeature().Get(), {std::move(iName)});
  }
  QEXFaceName Top() const { return QEXPartAuthoring::NameOf(Block, "Top"); }
  QEXFaceName Front() const { return QEXPartAuthoring::NameOf(Block, "Front"); }
};

std::string Text(const QEXUnicodeString& iText) {
  return iText.ConvertToChar();
}

double AreaOf(QEXCell* iFace) {
  double area = 0.0;
  EXPECT_EQ(QEX_var<QEXFace>(iFace)->GetArea(area), S_OK);
  return area;
}

double Total(const QEXListPtrQEXCell& iCells) {
  double total = 0.0;
  for (const QEXCell_var& cell : iCells) {
    double value = 0.0;
    if (cell->GetDimension() == 1) {
      EXPECT_EQ(QEX_var<QEXEdge>(cell)->GetLength(value), S_OK);
    } else {
      value = AreaOf(cell.Get());
    }
    total += value;
  }
  return total;
}

QEXListPtrQEXCell CellsOf(const QEXIBRepAccess_var& iSelection) {
  QEXListPtrQEXCell cells;
  EXPECT_EQ(iSelection->GetCells(cells), S_OK);
  return cells;
}

TEST_F(documents, ThePartContainerGivesItsPartAndGeometry) {
  PartDocument part;
  const QEXIPrtContainer_var container(static_cast<QEXIContainer*>(&part.Document.Container()));
  ASSERT_FALSE(container.IsNull());
  QEXISpecObject_var feature;
  ASSERT_EQ(container->GetPartFeature(feature), S_OK);
  EXPECT_TRUE(feature->IsEqual(part.Document.PartFeature().Get()));
  EXPECT_FALSE(QEXIPrtPart_var(feature).IsNull());
  QEXGeoFactory_var geometry;
  ASSERT_EQ(container->GetGeometricContainer(geometry), S_OK);
  EXPECT_EQ(geometry.Get(), part.Document.Geometry());
  QEXBaseUnknown_var viaRepresentation;
  EXPECT_EQ(QEXIMmiPrtContainer_var(container)->GetPart(viaRepresentation), S_OK);
  EXPECT_TRUE(QEXComCmp(viaRepresentation.Get(), feature.Get()));
  EXPECT_TRUE(QEXIPrtPart_var(part.Block).IsNull()) << "a shape feature is no part";

  QEXIPrtContainer* held = container.Get();
  part.Document.Close();
  EXPECT_EQ(held->GetPartFeature(feature), E_FAIL);
  EXPECT_EQ(held->GetGeometricContainer(geometry), E_FAIL);
}

// A selection names its cells: it finds them again after an edit, says what made them, and is gone
// with them.
TEST_F(documents, ASelectionFindsItsCellsAgainAfterAnEdit) {
  PartDocument part;
  const QEXISpecObject_var hole = part.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  const QEXIBRepAccess_var wall = part.Select({QEXPartAuthoring::NameOf(hole, "Side")});
  const QEXIBRepAccess_var edge = part.Select({part.Top(), part.Front()});
  ASSERT_FALSE(wall.IsNull());
  ASSERT_FALSE(edge.IsNull());

  QEXISpecObject_var feature;
  EXPECT_EQ(wall->GetFeature(feature), S_OK);
  EXPECT_TRUE(feature->IsEqual(hole.Get()));
  int rank = 0;
  EXPECT_EQ(wall->GetRank(rank), S_OK);
  EXPECT_EQ(rank, 2);
  QEXUnicodeString text;
  EXPECT_EQ(edge->GetLabel(text), S_OK);
  EXPECT_EQ(Text(text), "Block.1/Top|Block.1/Front");
  EXPECT_EQ(edge->GetNamingReference(text), S_OK);
  EXPECT_EQ(Text(text), "Top|Front");
  QEXBRepKind kind = QEXBRepKind::Vertex;
  EXPECT_EQ(QEXIMfBRep_var(wall)->GetBRepKind(kind), S_OK);
  EXPECT_EQ(kind, QEXBRepKind::Face);
  EXPECT_EQ(edge->GetBRepKind(kind), S_OK);
  EXPECT_EQ(kind, QEXBRepKind::Edge);
  EXPECT_TRUE(QEX_var<QEXIMfMonoDimResult>(edge).IsNull()) << "one edge";
  EXPECT_TRUE(QEX_var<QEXIMfMonoDimResult>(wall).IsNull());

  EXPECT_NEAR(Total(CellsOf(wall)), QEXPI * 10 * 20, 1e-6);
  EXPECT_NEAR(Total(CellsOf(edge)), 100, 1e-9);
  QEXCell_var cell;
  EXPECT_EQ(wall->GetCell(cell), S_OK);
  EXPECT_TRUE(wall->IsSameSelection(cell.Get()));
  EXPECT_TRUE(wall->IsSameSelection(part.Select({QEXPartAuthoring::NameOf(hole, "Side")}).Get()));
  EXPECT_FALSE(wall->IsSameSelection(edge.Get()));
  EXPECT_FALSE(wall->IsSameSelection(nullptr));

  part.Author.SetSize(part.Block, "Length", 120);
  part.Author.SetSize(part.Block, "Height", 30);
  EXPECT_NEAR(Total(CellsOf(edge)), 120, 1e-9);
  EXPECT_NEAR(Total(CellsOf(wall)), QEXPI * 10 * 30, 1e-6);

  part.Author.Remove(hole);
  QEXListPtrQEXCell cells;
  EXPECT_EQ(wall->GetCells(cells), S_FALSE);
  EXPECT_TRUE(cells.IsEmpty());
  EXPECT_EQ(wall->GetCell(cell), S_FALSE);
  EXPECT_TRUE(cell.IsNull());
  part.Document.Close();
  EXPECT_EQ(edge->GetCells(cells), E_FAIL);
  EXPECT_EQ(edge->GetLabel(text), E_FAIL);
}

TEST_F(documents, SelectionsAreRefusedWithoutAPartOrAName) {
  PartDocument part;
  const QEXISpecObject_var& partFeature = part.Document.PartFeature();
  EXPECT_TRUE(QEXBRepSelection::Create(nullptr, {{part.Top()}}).IsNull());
  EXPECT_TRUE(QEXBRepSelection::Create(part.Block.Get(), {{part.Top()}}).IsNull()) << "no part feature";
  EXPECT_TRUE(QEXBRepSelection::Create(partFeature.Get(), {}).IsNull());
  EXPECT_TRUE(
      QEXBRepSelection::Create(partFeature.Get(), {{part.Top()}, {part.Top(), part.Front()}}).IsNull())
      << "a face and an edge";
  EXPECT_TRUE(QEXBRepSelection::Create(partFeature.Get(), {{part.Top(), part.Front(), part.Top()}}).IsNull())
      << "a face named twice";
}

// The part's geometry is its solid; a feature's, the faces it made; each lists their selections.
TEST_F(documents, TheGeometryOfAPartAndOfItsFeatures) {
  PartDocument part;
  const QEXISpecObject_var hole = part.Author.Hole({50, 30, 20}, {0, 0, -1}, 10, 8);
  QEXListPtrQEXCell cells;
  ASSERT_EQ(QEXIMfGeometryAccess_var(part.Document.PartFeature())->GetCells(cells), S_OK);
  EXPECT_EQ(cells.Size(), 8) << "six sides, the hole's wall and bottom";
  ASSERT_EQ(QEXIMfGeometryAccess_var(hole)->GetCells(cells), S_OK);
  EXPECT_NEAR(Total(cells), QEXPI * 10 * 8 + QEXPI * 25, 1e-6);

  QEXListValQEXIBRepAccess_var selections;
  ASSERT_EQ(QEXIMfGeometryAccess_var(hole)->GetBRepAccesses(QEXAllAccesses, selections), S_OK);
  int faces = 0;
  int edges = 0;
  for (const QEXIBRepAccess_var& selection : selections) {
    QEXBRepKind kind = QEXBRepKind::Vertex;
    ASSERT_EQ(selection->GetBRepKind(kind), S_OK);
    (kind == QEXBRepKind::Face ? faces : edges) += 1;
    EXPECT_EQ(CellsOf(selection).Size(), kind == QEXBRepKind::Face ? 1 : 2) << "a circle is two halves";
  }
  EXPECT_EQ(faces, 2);
  EXPECT_EQ(edges, 2) << "the two circles of the wall";
  selections.RemoveAll();
  ASSERT_EQ(QEXIMfGeometryAccess_var(part.Block)->GetBRepAccesses(QEXFaceAccesses, selections), S_OK);
  EXPECT_EQ(selections.Size(), 6);
}

// A selection of a face split in pieces decomposes into one selection a piece, in a path like its own.
TEST_F(documents, ASplitFaceDecomposesIntoItsPieces) {
  PartDocument part;
  part.Author.Slot({50, 30, 20}, {0, 1, 0}, {0, 0, -1}, 80, 10, 5);
  const QEXIBRepAccess_var top = part.Select({part.Top()});
  ASSERT_EQ(CellsOf(top).Size(), 2);
  QEX_var<QEXIMfSubElements> decomposition(top);
  ASSERT_FALSE(decomposition.IsNull());
  QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
  ASSERT_EQ(path->AddChildElement(part.Document.PartFeature().Get()), S_OK);
  QEXList<QEXPathElement_var> subPaths;
  EXPECT_EQ(decomposition->GetSubElements(path.Get(), subPaths), E_INVALIDARG)
      << "its leaf is not the selection";
  ASSERT_EQ(path->AddChildElement(top.Get()), S_OK);
  ASSERT_EQ(decomposition->GetSubElements(path.Get(), subPaths), S_OK);
  ASSERT_EQ(subPaths.Size(), 2);
  for (const QEXPathElement_var& subPath : subPaths) {
    ASSERT_EQ(subPath->GetSize(), 2);
    EXPECT_TRUE(QEXComCmp(subPath->GetElement(1), part.Document.PartFeature().Get()));
    const QEXIBRepAccess_var piece(subPath->GetElement(2));
    ASSERT_EQ(CellsOf(piece).Size(), 1);
    EXPECT_NEAR(Total(CellsOf(piece)), 45 * 60, 1e-6);
    EXPECT_TRUE(QEX_var<QEXIMfSubElements>(piece).IsNull()) << "a piece is one cell";
  }
  EXPECT_FALSE(QEXIBRepAccess_var(subPaths[1]->GetElement(2))->IsSameSelection(subPaths[2]->GetElement(2)));
  EXPECT_EQ(decomposition->GetSubElements(nullptr, subPaths), E_INVALIDARG);
}
// A selection's elements are its cells by name: a circle that the kernel keeps in two halves is one
// element, a chain of two edges two, which decompose and make a one-dimensional result of several edges.
TEST_F(documents, ACircleIsOneElementAndAChainOfEdgesSeveral) {
  PartDocument part;
  const QEXISpecObject_var hole = part.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  const QEXIBRepAccess_var circle = part.Select({part.Top(), QEXPartAuthoring::NameOf(hole, "Side")});
  ASSERT_EQ(CellsOf(circle).Size(), 2) << "two halves";
  EXPECT_NEAR(Total(CellsOf(circle)), QEXPI * 10, 1e-6);
  EXPECT_TRUE(QEX_var<QEXIMfSubElements>(circle).IsNull());
  EXPECT_TRUE(QEX_var<QEXIMfMonoDimResult>(circle).IsNull());

  const QEXIBRepAccess_var chain = QEXBRepSelection::Create(
      part.Document.PartFeature().Get(),
      {{part.Top(), part.Front()}, {part.Top(), QEXPartAuthoring::NameOf(part.Block, "Left")}});
  ASSERT_EQ(CellsOf(chain).Size(), 2);
  EXPECT_FALSE(QEX_var<QEXIMfMonoDimResult>(chain).IsNull());
  QEX_var<QEXIMfSubElements> decomposition(chain);
  ASSERT_FALSE(decomposition.IsNull());
  QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
  ASSERT_EQ(path->AddChildElement(part.Document.PartFeature().Get()), S_OK);
  ASSERT_EQ(path->AddChildElement(chain.Get()), S_OK);
  QEXList<QEXPathElement_var> subPaths;
  ASSERT_EQ(decomposition->GetSubElements(path.Get(), subPaths), S_OK);
  ASSERT_EQ(subPaths.Size(), 2);
  EXPECT_NEAR(Total(CellsOf(QEXIBRepAccess_var(subPaths[1]->GetElement(2)))), 100, 1e-9) << "the front edge";
  EXPECT_NEAR(Total(CellsOf(QEXIBRepAccess_var(subPaths[2]->GetElement(2)))), 60, 1e-9) << "the left edge";
}

// A threaded hole's thread is an object of its own: its standard, sizes and placement come from the
// hole and the solid, its threaded wall is the hole's, and it follows the hole's edits.
TEST_F(documents, AThreadedHoleCarriesItsThread) {
  PartDocument part;
  const QEXISpecObject_var hole = part.Author.ThreadedHole({50, 30, 20}, {0, 0, -1}, 8, 12, 1.25, "ISO");
  ASSERT_FALSE(QEXIPrtThreadable_var(hole).IsNull());
  QEXISpecObject_var threadFeature;
  ASSERT_EQ(QEXIPrtThreadable_var(hole)->GetThread(threadFeature), S_OK);
  const QEXIThread_var thread(threadFeature);
  ASSERT_FALSE(thread.IsNull());

  double value = 0.0;
  EXPECT_EQ(thread->GetPitch(value), S_OK);
  EXPECT_DOUBLE_EQ(value, 1.25);
  EXPECT_EQ(QEXIPrtThreadStandard_var(thread)->GetNominalDiameter(value), S_OK);
  EXPECT_DOUBLE_EQ(value, 8.0);
  EXPECT_EQ(thread->GetLength(value), S_OK);
  EXPECT_NEAR(value, 12.0, 1e-9);
  QEXUnicodeString text;
  EXPECT_EQ(thread->GetStandard(text), S_OK);
  EXPECT_EQ(Text(text), "ISO");
  EXPECT_EQ(thread->GetDesignation(text), S_OK);
  EXPECT_EQ(Text(text), "M8x1.25");
  QEXISpecObject_var owner;
  EXPECT_EQ(thread->GetHole(owner), S_OK);
  EXPECT_TRUE(owner->IsEqual(hole.Get()));

  const QEXIPrtThread_var placement(thread);
  QEXMathPoint origin;
  QEXMathDirection depth, axis;
  EXPECT_EQ(placement->GetOrigin(origin), S_OK);
  EXPECT_TRUE(Near(origin, QEXMathPoint{50, 30, 20}, 1e-9));
  EXPECT_EQ(placement->GetDepthDirection(depth), S_OK);
  EXPECT_TRUE(Near(depth, QEXMathDirection{0, 0, -1}, 1e-12));
  EXPECT_EQ(placement->GetAxisDirection(axis), S_OK);
  EXPECT_NEAR(std::abs(axis.Z), 1.0, 1e-12) << "along the hole, either way";

  // The threaded wall is the hole's; the thread starts from the block's top.
  QEXBaseUnknown_var face;
  ASSERT_EQ(thread->GetThreadedFace(face), S_OK);
  EXPECT_NEAR(Total(CellsOf(QEXIBRepAccess_var(face))), QEXPI * 8 * 12, 1e-6);
  ASSERT_EQ(thread->GetLimitFace(face), S_OK);
  QEXUnicodeString label;
  EXPECT_EQ(QEXIBRepAccess_var(face)->GetLabel(label), S_OK);
  EXPECT_EQ(Text(label), "Block.1/Top");
  EXPECT_TRUE(QEXIPrtThreadable_var(face).IsNull()) << "a selected face carries no thread of its own";

  // Its standard's parameters: the designation, then the hole's own diameter and pitch.
  const QEXIPrtThreadStandard_var standard(thread);
  QEXISpecObject_var parameter;
  ASSERT_EQ(standard->GetDesignationParameter(parameter), S_OK);
  ASSERT_EQ(QEXICkeParm_var(parameter)->GetValueText(text), S_OK);
  EXPECT_EQ(Text(text), "M8x1.25");
  ASSERT_EQ(standard->GetDiameterParameter(parameter), S_OK);
  QEXISpecObject_var diameter;
  ASSERT_EQ(QEXAttributes(hole.Get()).Read(Attribute<QEXISpecObject_var>("Diameter"), diameter), S_OK);
  EXPECT_TRUE(parameter->IsEqual(diameter.Get()));

  part.Author.SetSize(hole, "Diameter", 10);
  part.Author.SetSize(hole, "Depth", 15);
  ASSERT_EQ(standard->GetDesignationParameter(parameter), S_OK);
  ASSERT_EQ(QEXICkeParm_var(parameter)->GetValueText(text), S_OK);
  EXPECT_EQ(Text(text), "M10x1.25");
  EXPECT_EQ(thread->GetLength(value), S_OK);
  EXPECT_NEAR(value, 15.0, 1e-9);
  QEXListPtrQEXFace walls;
  EXPECT_EQ(QEX_var<QEXITerTechResBase>(thread)->GetFaces(walls), S_OK);
  ASSERT_EQ(walls.Size(), 1);
  EXPECT_NEAR(AreaOf(QEXCell_var(walls[1]).Get()), QEXPI * 10 * 15, 1e-6);

  // Gone with its hole: what was held answers E_FAIL.
  QEXIThread* held = thread.Get();
  part.Author.Remove(hole);
  EXPECT_EQ(held->GetPitch(value), E_FAIL);
  EXPECT_EQ(held->GetThreadedFace(face), E_FAIL);
}

// A hole's placement and length are where the solid has its wall, wherever its entry point was given.
TEST_F(documents, AHoleReadsItsPlacementFromTheSolid) {
  struct Case {
    const char* Name;
    QEXMathPoint Entry;
    double Depth;
    double Length;
    QEXHoleBottom Bottom;
  };
  const Case cases[] = {
      {"blind", {50, 30, 20}, 12, 12, QEXHoleBottom::Flat},
      {"through", {50, 30, 20}, 0, 20, QEXHoleBottom::Through},
      {"through, entered from above the block", {50, 30, 35}, 0, 20, QEXHoleBottom::Through},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    PartDocument part;
    const QEXISpecObject_var hole = part.Author.Hole(test.Entry, {0, 0, -1}, 10, test.Depth);
    const QEXIHole_var asHole(hole);
    ASSERT_FALSE(asHole.IsNull());
    QEXMathPoint origin;
    QEXMathDirection into;
    ASSERT_EQ(asHole->GetOriginAndDirection(origin, into), S_OK);
    EXPECT_TRUE(Near(origin, QEXMathPoint{50, 30, 20}, 1e-9));
    EXPECT_TRUE(Near(into, QEXMathDirection{0, 0, -1}, 1e-12));
    double value = 0.0;
    EXPECT_EQ(QEXIPrtHole_var(hole)->GetDiameter(value), S_OK);
    EXPECT_DOUBLE_EQ(value, 10.0);
    EXPECT_EQ(QEXIPrtHole_var(hole)->GetLength(value), S_OK);
    EXPECT_NEAR(value, test.Length, 1e-9);
    int integers[4] = {-1, -1, -1, -1};
    double reals[7] = {};
    ASSERT_EQ(asHole->GetHoleValues(integers, reals), S_OK);
    EXPECT_EQ(integers[0], static_cast<int>(QEXHoleAnchor::EntryFace));
    EXPECT_EQ(integers[1], static_cast<int>(test.Bottom));
    EXPECT_EQ(integers[2], 0) << "unthreaded";
    EXPECT_DOUBLE_EQ(reals[static_cast<int>(QEXHoleReal::Diameter)], 10.0);
    EXPECT_DOUBLE_EQ(reals[static_cast<int>(QEXHoleReal::Depth)], test.Depth);
    EXPECT_DOUBLE_EQ(reals[static_cast<int>(QEXHoleReal::Pitch)], 0.0);
    EXPECT_DOUBLE_EQ(reals[static_cast<int>(QEXHoleReal::AnchorOffset)], 0.0);
    EXPECT_NEAR(reals[static_cast<int>(QEXHoleReal::Length)], test.Length, 1e-9);
    EXPECT_TRUE(QEXIPrtThreadable_var(hole).IsNull()) << "no thread to carry";
    EXPECT_EQ(asHole->GetHoleValues(nullptr, reals), E_INVALIDARG);
    EXPECT_EQ(asHole->ReservedSlot5(), E_NOTIMPL);
  }
}

TEST_F(documents, AThreadsDesignationFollowsItsStandard) {
  EXPECT_EQ(QEXThreadDesignation("ISO", 8, 1.25), "M8x1.25");
  EXPECT_EQ(QEXThreadDesignation("ISO", 10, 1.5), "M10x1.5");
  EXPECT_EQ(QEXThreadDesignation("ISO", 1.6, 0.35), "M1.6x0.35");
  EXPECT_EQ(QEXThreadDesignation("", 8, 1.25), "") << "a thread of no standard";
  EXPECT_EQ(QEXThreadDesignation("UNC", 6.35, 1.27), "") << "a standard without designations here";

  PartDocument part;
  EXPECT_THROW(part.Author.ThreadedHole({50, 30, 20}, {0, 0, -1}, 8, 12, 0), QEXError) << "no pitch";
  EXPECT_THROW(part.Author.ThreadedHole({50, 30, 20}, {0, 0, -1}, 8, 12, 1.25, "ISO", -1), QEXError)
      << "a negative length";
  const QEXISpecObject_var hole = part.Author.ThreadedHole({50, 30, 20}, {0, 0, -1}, 8, 12, 1.25, "");
  QEXISpecObject_var thread;
  ASSERT_EQ(QEXIPrtThreadable_var(hole)->GetThread(thread), S_OK);
  QEXISpecObject_var parameter;
  ASSERT_EQ(QEXIPrtThreadStandard_var(thread)->GetDesignationParameter(parameter), S_OK);
  QEXUnicodeString text;
  ASSERT_EQ(QEXICkeParm_var(parameter)->GetValueText(text), S_OK);
  EXPECT_EQ(Text(text), "") << "the diameter and pitch describe it";
}

// The technological results of a selection: the hole that made a face and the thread of its wall.
TEST_F(documents, TheTechnologicalResultsOfASelection) {
  PartDocument part;
  const QEXISpecObject_var hole = part.Author.ThreadedHole({50, 30, 20}, {0, 0, -1}, 8, 12, 1.25);
  QEXISpecObject_var thread;
  ASSERT_EQ(QEXIPrtThreadable_var(hole)->GetThread(thread), S_OK);
  QEX_var<QEXITerTechnoResultServices> services;
  ASSERT_EQ(QEXCreateQEXITerTechnoResultServices(services.Out()), S_OK);
  EXPECT_EQ(QEXCreateQEXITerTechnoResultServices(nullptr), E_INVALIDARG);
  const auto resultsOf = [&](const QEXFaceName& iFace) {
    QEXListValQEXBaseUnknown_var results;
    EXPECT_EQ(services->GetResults(part.Author.Path(iFace).Get(), results), S_OK);
    return results;
  };
  const QEXListValQEXBaseUnknown_var wall = resultsOf(QEXPartAuthoring::NameOf(hole, "Side"));
  ASSERT_EQ(wall.Size(), 2);
  EXPECT_TRUE(QEXComCmp(wall[1].Get(), hole.Get()));
  EXPECT_TRUE(QEXComCmp(wall[2].Get(), thread.Get()));
  EXPECT_FALSE(QEX_var<QEXIPrtTechResHole>(wall[1]).IsNull());
  EXPECT_FALSE(QEX_var<QEXIPrtTechResThread>(wall[2]).IsNull());
  const QEXListValQEXBaseUnknown_var bottom = resultsOf(QEXPartAuthoring::NameOf(hole, "Bottom"));
  ASSERT_EQ(bottom.Size(), 1);
  EXPECT_TRUE(QEXComCmp(bottom[1].Get(), hole.Get()));
  EXPECT_TRUE(resultsOf(part.Top()).IsEmpty());

  QEXListPtrQEXFace faces;
  EXPECT_EQ(QEX_var<QEXITerTechResBase>(hole)->GetFaces(faces), S_OK);
  EXPECT_EQ(faces.Size(), 2) << "the wall and the bottom";
  QEXListValQEXBaseUnknown_var results;
  EXPECT_EQ(services->GetResults(nullptr, results), E_INVALIDARG);
}
}  // namespace

namespace {
// An axis system's planes and origin are geometry that stays while it stays, and follows its moves.
TEST_F(documents, AnAxisSystemGivesItsPlanesAndOrigin) {
  PartDocument part;
  const QEXMathAxis placed({10, 20, 30}, QEXMathVector{0, 1, 0}, QEXMathVector{-1, 0, 0},
                           QEXMathVector{0, 0, 1});
  const QEXISpecObject_var feature = part.Author.AxisSystem(placed);
  const QEXIMf3DAxisSystem_var axisSystem(feature);
  ASSERT_FALSE(axisSystem.IsNull());
  QEXMathAxis axis;
  ASSERT_EQ(axisSystem->GetAxis(axis), S_OK);
  EXPECT_TRUE(Near(axis.GetOrigin(), QEXMathPoint{10, 20, 30}, 1e-12));
  EXPECT_TRUE(Near(axis.GetSecondDirection(), QEXMathDirection{-1, 0, 0}, 1e-12));

  QEX_var<QEXPlane> yz, again;
  ASSERT_EQ(axisSystem->GetPlane(QEXAxisPlane::YZ, yz), S_OK);
  ASSERT_EQ(axisSystem->GetPlane(QEXAxisPlane::YZ, again), S_OK);
  EXPECT_EQ(yz.Get(), again.Get()) << "the same plane while the axis system stays";
  QEXMathPlane plane;
  ASSERT_EQ(yz->GetPlane(plane), S_OK);
  EXPECT_TRUE(Near(plane.GetNormal(), QEXMathDirection{0, 1, 0}, 1e-12)) << "the normal of YZ is X";
  EXPECT_EQ(axisSystem->GetPlane(static_cast<QEXAxisPlane>(4), again), E_INVALIDARG);
  QEX_var<QEXPoint> origin;
  ASSERT_EQ(axisSystem->GetOriginPoint(origin), S_OK);
  QEXMathPoint point;
  ASSERT_EQ(origin->GetPoint(point), S_OK);
  EXPECT_TRUE(Near(point, QEXMathPoint{10, 20, 30}, 1e-9));

  ASSERT_EQ(axisSystem->SetAxis({0, 0, 5}, {2, 0, 0}, {1, 1, 0}), S_OK);
  ASSERT_EQ(axisSystem->GetAxis(axis), S_OK);
  EXPECT_TRUE(Near(axis.GetSecondDirection(), QEXMathDirection{0, 1, 0}, 1e-12)) << "made orthogonal";
  EXPECT_TRUE(Near(axis.GetThirdDirection(), QEXMathDirection{0, 0, 1}, 1e-12));
  ASSERT_EQ(axisSystem->GetPlane(QEXAxisPlane::YZ, again), S_OK);
  EXPECT_TRUE(yz.IsNull()) << "the old plane left the container";
  ASSERT_EQ(again->GetPlane(plane), S_OK);
  EXPECT_TRUE(Near(plane.GetOrigin(), QEXMathPoint{0, 0, 5}, 1e-12));
  EXPECT_EQ(axisSystem->SetAxis({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), E_INVALIDARG);

  const QEXFace_var top = part.Author.Face(part.Top());
  EXPECT_EQ(part.Part().Update(), S_OK);
  EXPECT_FALSE(top.IsNull()) << "moving an axis system leaves the solid as it is";
  QEXIMf3DAxisSystem* held = axisSystem.Get();
  part.Document.Close();
  EXPECT_EQ(held->GetOrigin(point), E_FAIL);
}

TEST_F(documents, ASketchPlacesItsElementsInItsPlane) {
  PartDocument part;
  const QEXISpecObject_var sketch = part.Author.Sketch(
      {{0, 0, 20}, QEXMathVector{1, 0, 0}, QEXMathVector{0, 1, 0}, QEXMathVector{0, 0, 1}});
  const QEXISpecObject_var segment =
      part.Author.SketchElement(sketch, QEXSketchElementKind::Segment, {{0, 0}, {10, 5}});
  const QEXISpecObject_var axis =
      part.Author.SketchElement(sketch, QEXSketchElementKind::Axis, {{0, 0}, {0, 1}});
  EXPECT_THROW(part.Author.SketchElement(sketch, QEXSketchElementKind::Point, {{0, 0}, {1, 1}}), QEXError);

  const QEXISketch_var asSketch(sketch);
  ASSERT_FALSE(asSketch.IsNull());
  QEXListValQEXISpecObject_var elements;
  ASSERT_EQ(asSketch->GetElements(elements), S_OK);
  ASSERT_EQ(elements.Size(), 2);
  EXPECT_TRUE(elements[1]->IsEqual(segment.Get()));

  const QEX_var<QEXISketchElement> element(segment);
  QEXMathPoint end;
  ASSERT_EQ(element->GetPoint3D(2, end), S_OK);
  EXPECT_TRUE(Near(end, QEXMathPoint{10, 5, 20}, 1e-12));
  EXPECT_EQ(element->GetPoint3D(3, end), E_INVALIDARG);
  EXPECT_TRUE(QEX_var<QEXI2DAxis>(segment).IsNull()) << "a segment is no axis";
  ASSERT_FALSE(QEX_var<QEXI2DAxis>(axis).IsNull());
  // A path to the axis is one that a TTRS request accepts as a line of the part; one to another element
  // is not.
  ASSERT_FALSE(QEX_var<QEXISketchElement>(axis).IsNull());
  for (const QEXISpecObject_var& sketched : {axis, segment}) {
    QEXPathElement_var path = QEXPathElement_var::Adopt(QEXCreatePathElement());
    ASSERT_EQ(path->AddChildElement(part.Document.PartFeature().Get()), S_OK);
    ASSERT_EQ(path->AddChildElement(sketched.Get()), S_OK);
    const QEXPathElement_var line = QEXPathElement_var::Adopt(path->GetSubPath("QEXIMfLine"));
    EXPECT_EQ(line.IsNull(), sketched.Get() == segment.Get());
  }

  // Turned upright about the model's x axis, the sketch carries its elements with it.
  ASSERT_EQ(asSketch->SetAbsolutePosition({0, 0, 0}, {1, 0, 0}, {0, 0, 1}), S_OK);
  ASSERT_EQ(element->GetPoint3D(2, end), S_OK);
  EXPECT_TRUE(Near(end, QEXMathPoint{10, 0, 5}, 1e-12));
  QEXMathLine line;
  ASSERT_EQ(QEX_var<QEXI2DAxis>(axis)->GetLine(line), S_OK);
  EXPECT_TRUE(Near(line.GetDirection(), QEXMathDirection{0, 0, 1}, 1e-12));
  EXPECT_EQ(asSketch->SetAbsolutePosition({0, 0, 0}, {1, 0, 0}, {3, 0, 0}), E_INVALIDARG);

  bool open = true;
  EXPECT_EQ(asSketch->CloseEdition(0, 0), E_FAIL) << "no edition open";
  ASSERT_EQ(asSketch->OpenEdition(0), S_OK);
  ASSERT_EQ(asSketch->OpenEdition(0), S_OK);
  EXPECT_EQ(asSketch->CloseEdition(0, 0), S_OK);
  ASSERT_EQ(asSketch->IsInEdition(open), S_OK);
  EXPECT_TRUE(open) << "editions nest";
  EXPECT_EQ(asSketch->CloseEdition(0, 0), S_OK);
  ASSERT_EQ(asSketch->IsInEdition(open), S_OK);
  EXPECT_FALSE(open);
  EXPECT_TRUE(sketch->IsUpToDate());
}

// A characteristic element stands on a selection: an axis of a hole's wall or of its circle, an end
// of an edge, the plane of a face. Each answers its own interface only and follows the solid.
TEST_F(documents, CharacteristicElementsDeriveFromTheirSelection) {
  PartDocument part;
  const QEXISpecObject_var hole = part.Author.Hole({30, 20, 20}, {0, 0, -1}, 10);
  const QEXFaceName wall = QEXPartAuthoring::NameOf(hole, "Side");
  const QEXBaseUnknown_var axis =
      QEXCreateCharacteristicElement(QEXCharacteristicKind::Axis, part.Author.Select({{wall}}).Get());
  const QEXBaseUnknown_var circleAxis = QEXCreateCharacteristicElement(
      QEXCharacteristicKind::Axis, part.Author.Select({{wall, part.Top()}}).Get());
  const QEXBaseUnknown_var plane = QEXCreateCharacteristicElement(QEXCharacteristicKind::Plane,
                                                                  part.Author.Select({{part.Front()}}).Get());
  const QEXIBRepAccess_var edge = part.Author.Select({{part.Top(), part.Front()}});
  const QEXBaseUnknown_var start = QEXCreateCharacteristicElement(QEXCharacteristicKind::Start, edge.Get());
  const QEXBaseUnknown_var end = QEXCreateCharacteristicElement(QEXCharacteristicKind::End, edge.Get());
  EXPECT_TRUE(QEXCreateCharacteristicElement(QEXCharacteristicKind::Axis, nullptr).IsNull());

  for (const QEXBaseUnknown_var& onAxis : {axis, circleAxis}) {
    QEXMathLine line;
    ASSERT_EQ(QEX_var<QEXICharacteristicAxis>(onAxis)->GetLine(line), S_OK);
    EXPECT_NEAR(line.GetOrigin().X, 30, 1e-9);
    EXPECT_NEAR(line.GetOrigin().Y, 20, 1e-9);
    EXPECT_NEAR(std::abs(line.GetDirection().Z), 1, 1e-12);
  }
  EXPECT_TRUE(QEX_var<QEXICharacteristicExtremity>(axis).IsNull());
  EXPECT_TRUE(QEX_var<QEXICharacteristicPlanarSubElement>(axis).IsNull());

  QEXMathPlane front;
  ASSERT_EQ(QEX_var<QEXICharacteristicPlanarSubElement>(plane)->GetPlane(front), S_OK);
  EXPECT_TRUE(Near(front.GetNormal(), QEXMathDirection{0, -1, 0}, 1e-12)) << "out of the material";
  EXPECT_TRUE(QEX_var<QEXICharacteristicAxis>(plane).IsNull());

  QEXMathPoint first, second;
  ASSERT_EQ(QEX_var<QEXICharacteristicExtremity>(start)->GetPoint(first), S_OK);
  ASSERT_EQ(QEX_var<QEXICharacteristicExtremity>(end)->GetPoint(second), S_OK);
  EXPECT_NEAR(first.DistanceTo(second), 100, 1e-9);
  QEXBaseUnknown_var support;
  ASSERT_EQ(QEX_var<QEXICharacteristicExtremity>(start)->GetSupport(support), S_OK);
  EXPECT_TRUE(QEXComCmp(support.Get(), edge.Get()));

  part.Author.SetSize(part.Block, "Length", 120);
  ASSERT_EQ(QEX_var<QEXICharacteristicExtremity>(end)->GetPoint(second), S_OK);
  ASSERT_EQ(QEX_var<QEXICharacteristicExtremity>(start)->GetPoint(first), S_OK);
  EXPECT_NEAR(first.DistanceTo(second), 120, 1e-9);
  part.Author.Remove(hole);
  QEXMathLine line;
  EXPECT_EQ(QEX_var<QEXICharacteristicAxis>(axis)->GetLine(line), E_FAIL) << "the wall is gone";
}
}  // namespace

namespace {
TEST_F(documents, ShapeFeaturesAreMechanicalShapes) {
  PartDocument part;
  const QEXISpecObject_var hole = part.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  EXPECT_TRUE(part.Block->IsAKindOf("MechanicalShapeFeature"));
  EXPECT_FALSE(part.Block->IsAKindOf("QEXTRHole"));
  EXPECT_TRUE(hole->IsAKindOf("MechanicalShapeFeature"));
  EXPECT_TRUE(hole->IsAKindOf("QEXTRHole")) << "a hole is its own technological result";
}
}  // namespace

namespace {
// The thread's placement comes from the solid, wherever the part stands.
TEST_F(documents, AThreadIsPlacedWhereverThePartStands) {
  for (const Placement& placement : Placements()) {
    SCOPED_TRACE(placement.Name);
    QEXPartDocument document;
    QEXPartAuthoring author(document);
    const QEXISpecObject_var block = author.Block(100, 60, 20, placement.Axis());
    const QEXISpecObject_var hole =
        author.ThreadedHole(placement.Point({50, 30, 20}), placement.Vector({0, 0, -1}), 8, 12, 1.25);
    QEXISpecObject_var thread;
    ASSERT_EQ(QEXIPrtThreadable_var(hole)->GetThread(thread), S_OK);
    const QEXIPrtThread_var placed(thread);
    QEXMathPoint origin;
    QEXMathDirection depth;
    ASSERT_EQ(placed->GetOrigin(origin), S_OK);
    ASSERT_EQ(placed->GetDepthDirection(depth), S_OK);
    EXPECT_TRUE(Near(origin, placement.Point({50, 30, 20}), 1e-6));
    EXPECT_TRUE(Near(depth, QEXMathDirection(placement.Vector({0, 0, -1})), 1e-9));
    double length = 0.0;
    ASSERT_EQ(QEXIThread_var(thread)->GetLength(length), S_OK);
    EXPECT_NEAR(length, 12.0, 1e-6);
    QEXBaseUnknown_var limit;
    ASSERT_EQ(QEXIThread_var(thread)->GetLimitFace(limit), S_OK);
    QEXUnicodeString label;
    ASSERT_EQ(QEXIBRepAccess_var(limit)->GetLabel(label), S_OK);
    EXPECT_EQ(Text(label), QEXPartAuthoring::NameOf(block, "Top").Text());
  }
}

// A feature's geometry is computed under the configuration it was first given: the first request hands
// out one at the current level to be stored back, later ones the kept one, each feature its own.
TEST_F(documents, AFeatureKeepsTheSoftwareConfigurationItWasFirstGiven) {
  PartDocument part;
  const QEXISpecObject_var hole = part.Author.Hole({50, 30, 20}, {0, 0, -1}, 10);
  QEXSoftwareConfiguration_var configuration;
  int toStore = -1;
  ASSERT_EQ(QEXMfAlgoConfigServices::GetConfiguration(part.Block.Get(), configuration.Out(), &toStore), S_OK);
  ASSERT_FALSE(configuration.IsNull());
  EXPECT_EQ(configuration->GetLevel(), kQEXCurrentModelerLevel);
  EXPECT_EQ(toStore, 1);
  const bool upToDate = part.Block->IsUpToDate();
  ASSERT_EQ(QEXMfAlgoConfigServices::StoreConfiguration(part.Block.Get(), configuration.Get()), S_OK);
  EXPECT_EQ(part.Block->IsUpToDate(), upToDate) << "keeping it is no edit";
  QEXSoftwareConfiguration_var kept;
  ASSERT_EQ(QEXMfAlgoConfigServices::GetConfiguration(part.Block.Get(), kept.Out(), &toStore), S_OK);
  EXPECT_EQ(kept->GetLevel(), kQEXCurrentModelerLevel);
  EXPECT_EQ(toStore, 0);
  ASSERT_EQ(QEXMfAlgoConfigServices::GetConfiguration(hole.Get(), kept.Out(), &toStore), S_OK);
  EXPECT_EQ(toStore, 1) << "the hole keeps none yet";

  EXPECT_EQ(QEXMfAlgoConfigServices::GetConfiguration(nullptr, kept.Out(), &toStore), E_INVALIDARG);
  EXPECT_TRUE(kept.IsNull());
  EXPECT_EQ(toStore, 0);
  EXPECT_EQ(QEXMfAlgoConfigServices::GetConfiguration(part.Block.Get(), nullptr), E_INVALIDARG);
  EXPECT_EQ(QEXMfAlgoConfigServices::StoreConfiguration(part.Block.Get(), nullptr), E_INVALIDARG);
  EXPECT_EQ(QEXMfAlgoConfigServices::StoreConfiguration(nullptr, configuration.Get()), E_INVALIDARG);
}
}  // namespace
