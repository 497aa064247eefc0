#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXHoleFeature.h"
#include "documents/QEXIBRepAccess.h"
#include "documents/QEXIHole.h"
#include "documents/QEXIPrtHole.h"
#include "documents/QEXIPrtThread.h"
#include "documents/QEXIPrtThreadable.h"
#include "documents/QEXIThread.h"
#include "documents/QEXPartDocument.h"
#include "math/QEXMathExpect.h"

namespace {
using documents = QEXTestFixture;

// A block turned obliquely and standing far from the model's origin: its corner and its edges'
// directions, a right-handed frame of exact thirds.
const QEXMathPoint kFarCorner{1500, -800, 600};
const QEXMathVector kFarLength{1.0 / 3, 2.0 / 3, 2.0 / 3};
const QEXMathVector kFarWidth{2.0 / 3, 1.0 / 3, -2.0 / 3};
const QEXMathVector kFarHeight{-2.0 / 3, 2.0 / 3, -1.0 / 3};

QEXMathPoint OnFarBlock(double iLength, double iWidth, double iHeight) {
  return kFarCorner + iLength * kFarLength + iWidth * kFarWidth + iHeight * kFarHeight;
}

// A threaded hole of diameter 8, pitch 1.25 into a solid, with what its geometry must be: where its
// axis meets the face it enters, its direction, how far the axis runs in the solid, and that face.
struct Case {
  const char* Name;
  std::function<QEXISpecObject_var(QEXPartAuthoring&)> Solid;
  QEXMathPoint Entry;
  QEXMathVector Into;
  double Depth;
  QEXMathPoint Origin;
  double Length;
  const char* EntryRole;
};

QEXISpecObject_var Block(QEXPartAuthoring& iAuthor) {
  return iAuthor.Block(100, 60, 20);
}
QEXISpecObject_var Shaft(QEXPartAuthoring& iAuthor) {
  return iAuthor.Shaft(10, 30);
}
QEXISpecObject_var FarBlock(QEXPartAuthoring& iAuthor) {
  return iAuthor.Block(100, 60, 20, {kFarCorner, kFarLength, kFarWidth, kFarHeight});
}

}  // namespace

// A hole's origin, length and limit face come from where its wall meets the solid, wherever the
// kernel puts the seam of the wall: a hole entering a face obliquely has a wall that reaches above
// and below its axis's entry point, and a radial hole enters a cylinder along a curve.
TEST_F(documents, AHoleIsMeasuredFromWhereItsAxisEntersTheSolid) {
  const double slant = std::sqrt(1.25);  // of a direction 0.5 off the block's height per unit of it
  const Case cases[] = {
      {"square into the top", Block, {50, 30, 20}, {0, 0, -1}, 12, {50, 30, 20}, 12, "Top"},
      {"inclined along the width", Block, {50, 30, 20}, {0, 0.5, -1}, 12, {50, 30, 20}, 12, "Top"},
      {"inclined against the length", Block, {50, 30, 20}, {-0.5, 0, -1}, 12, {50, 30, 20}, 12, "Top"},
      {"inclined along the length", Block, {50, 30, 20}, {0.5, 0, -1}, 12, {50, 30, 20}, 12, "Top"},
      {"inclined, entered from above",
       Block,
       {50, 30, 26},
       {0.5, 0, -1},
       16,
       {53, 30, 20},
       16 - 6 * slant,
       "Top"},
      {"inclined through the block", Block, {50, 30, 20}, {0.5, 0, -1}, 0, {50, 30, 20}, 20 * slant, "Top"},
      {"radial into a shaft", Shaft, {10, 0, 15}, {-1, 0, 0}, 7, {10, 0, 15}, 7, "Side"},
      {"radial through a shaft", Shaft, {10, 0, 15}, {-1, 0, 0}, 0, {10, 0, 15}, 20, "Side"},
      {"oblique block far from the origin", FarBlock, OnFarBlock(50, 30, 20), -kFarHeight + 0.5 * kFarLength,
       12, OnFarBlock(50, 30, 20), 12, "Top"},
  };
  // Each case on its own, so that a failed one stops only itself.
  const auto check = [](const Case& test) {
    QEXPartDocument document;
    QEXPartAuthoring author(document);
    const QEXISpecObject_var solid = test.Solid(author);
    const QEXISpecObject_var hole = author.ThreadedHole(test.Entry, test.Into, 8, test.Depth, 1.25);
    const QEXMathDirection into(test.Into);

    QEXMathPoint origin;
    QEXMathDirection direction;
    ASSERT_EQ(QEXIHole_var(hole)->GetOriginAndDirection(origin, direction), S_OK);
    EXPECT_TRUE(Near(origin, test.Origin, 1e-9));
    EXPECT_TRUE(Near(direction, into, 1e-12));
    double length = 0.0;
    ASSERT_EQ(QEXIPrtHole_var(hole)->GetLength(length), S_OK);
    EXPECT_NEAR(length, test.Length, 1e-9);
    int integers[4] = {};
    double reals[7] = {};
    ASSERT_EQ(QEXIHole_var(hole)->GetHoleValues(integers, reals), S_OK);
    EXPECT_EQ(integers[static_cast<int>(QEXHoleInteger::Anchor)], static_cast<int>(QEXHoleAnchor::EntryFace));
    EXPECT_NEAR(reals[static_cast<int>(QEXHoleReal::Length)], test.Length, 1e-9);
    EXPECT_NEAR(reals[static_cast<int>(QEXHoleReal::ThreadDepth)], test.Length, 1e-9);

    // The thread starts where the hole does, from the face it enters.
    QEXISpecObject_var threadFeature;
    ASSERT_EQ(QEXIPrtThreadable_var(hole)->GetThread(threadFeature), S_OK);
    const QEXIThread_var thread(threadFeature);
    ASSERT_EQ(QEXIPrtThread_var(thread)->GetOrigin(origin), S_OK);
    EXPECT_TRUE(Near(origin, test.Origin, 1e-9));
    ASSERT_EQ(thread->GetLength(length), S_OK);
    EXPECT_NEAR(length, test.Length, 1e-9);
    QEXBaseUnknown_var limit;
    ASSERT_EQ(thread->GetLimitFace(limit), S_OK);
    QEXCell_var face;
    ASSERT_EQ(QEXIBRepAccess_var(limit)->GetCell(face), S_OK);
    EXPECT_EQ(face.Get(), QEXCell_var(author.Face(solid, test.EntryRole)).Get());
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    check(test);
  }
}
