/*
 * Checks how a toleranced element and the reference it is held to compose: the code of how they
 * stand, what the reference fixes, and the element that remains when both are kept. Small helpers
 * build point, line and plane elements, and a table of pairs is passed through ComputeRGE one row
 * at a time, with its outputs compared to the row. A second test covers null arguments and the
 * point that a composed element carries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "QEXTestFixture.h"
#include "ttrs/QEXMathComputeRGE.h"

namespace {
using ttrs = QEXTestFixture;

// A point element leaves its line and plane at their defaults, whereas the line and plane helpers
// below also store their origin as the element's point.
QEXMathRGE PointRGE(const QEXMathPoint& iPoint) {
  return {QEXMathRGEType::Point, iPoint, {}, {}};
}
QEXMathRGE LineRGE(const QEXMathPoint& iOrigin, const QEXMathVector& iDirection) {
  const QEXMathLine line(iOrigin, iDirection);
  return {QEXMathRGEType::Line, iOrigin, line, {}};
}
QEXMathRGE PlaneRGE(const QEXMathPoint& iOrigin, const QEXMathVector& iNormal) {
  return {QEXMathRGEType::Plane, iOrigin, {}, QEXMathPlane(iOrigin, iNormal)};
}

// The fixed counts are what the reference takes from the toleranced element, while the free counts
// describe the composed one. A point held to a plane loses 1 translation, and the line left over
// keeps 0 translations and 1 rotation.
struct Composition {
  const char* Case;
  QEXMathRGE Toleranced;
  QEXMathRGE Reference;
  int Relation;
  int FixedTranslations;
  int FixedRotations;
  // Of the composed element: its type (none when only the identity keeps both elements), and the
  // translations and rotations that keep it.
  std::optional<QEXMathRGEType> Composed;
  int FreeTranslations;
  int FreeRotations;
};

TEST_F(ttrs, ComposedReferenceElementsTellHowTheyStandAndWhatTheDatumFixes) {
  using enum QEXMathRGEType;
  const QEXMathVector x{1, 0, 0};
  const QEXMathVector y{0, 1, 0};
  const QEXMathVector z{0, 0, 1};
  // Rows give the toleranced element first and the reference second, but the relation code does
  // not follow that order: the first row puts the axis before the plane and still expects 233.
  const Composition cases[] = {
      // An axis normal to a plane: the plane fixes the two rotations of the axis, none of its
      // translations across it; both keep the rotations about the axis.
      {"axis normal to a plane", LineRGE({5, 5, 0}, z), PlaneRGE({0, 0, 10}, z), 233, 0, 2, LineWithPoint, 0,
       1},
      {"axis in a plane", LineRGE({0, 0, 0}, x), PlaneRGE({3, 4, 0}, z), 231, 1, 1, PlaneWithLine, 1, 0},
      {"axis along a plane", LineRGE({0, 0, 5}, x), PlaneRGE({0, 0, 0}, z), 232, 1, 1, PlaneWithLine, 1, 0},
      {"point and plane", PointRGE({1, 2, 3}), PlaneRGE({0, 0, 0}, z), 120, 1, 0, LineWithPoint, 0, 1},
      {"point on a plane", PointRGE({1, 2, 0}), PlaneRGE({0, 0, 0}, z), 121, 1, 0, LineWithPoint, 0, 1},
      {"point off an axis", PointRGE({0, 4, 0}), LineRGE({0, 0, 0}, x), 130, 2, 0, std::nullopt, 0, 0},
      {"point on an axis", PointRGE({7, 0, 0}), LineRGE({0, 0, 0}, x), 131, 2, 0, LineWithPoint, 0, 1},
      {"two points", PointRGE({0, 0, 0}), PointRGE({0, 0, 9}), 110, 3, 0, LineWithPoint, 0, 1},
      {"parallel axes", LineRGE({0, 0, 0}, z), LineRGE({10, 0, 0}, z), 332, 2, 2, PlaneWithLine, 1, 0},
      {"coaxial axes", LineRGE({0, 0, 0}, z), LineRGE({0, 0, 4}, z), 331, 2, 2, Line, 1, 1},
      {"skew perpendicular axes", LineRGE({0, 0, 0}, x), LineRGE({0, 0, 5}, y), 333, 1, 1, std::nullopt, 0,
       0},
      {"axes meeting at right angles", LineRGE({0, 0, 0}, x), LineRGE({0, 0, 0}, y), 335, 1, 1, std::nullopt,
       0, 0},
      {"axes meeting obliquely", LineRGE({0, 0, 0}, x), LineRGE({0, 0, 0}, x + y), 334, 2, 2, std::nullopt, 0,
       0},
      {"perpendicular planes", PlaneRGE({0, 0, 0}, z), PlaneRGE({0, 0, 0}, x), 223, 0, 1, PlaneWithLine, 1,
       0},
      {"parallel planes", PlaneRGE({0, 0, 0}, z), PlaneRGE({0, 0, 8}, z), 222, 1, 2, Plane, 2, 1},
  };
  for (const Composition& composition : cases) {
    SCOPED_TRACE(composition.Case);
    // No row expects -1, so an output that the call leaves unwritten shows up as a mismatch.
    int relation = -1;
    int fixedTranslations = -1;
    int fixedRotations = -1;
    int freeTranslations = -1;
    int freeRotations = -1;
    std::unique_ptr<QEXMathRGE> composed;
    ASSERT_EQ(QEXMathComputeRGE::ComputeRGE(&composition.Toleranced, &composition.Reference, relation,
                                            fixedTranslations, fixedRotations, freeTranslations,
                                            freeRotations, composed),
              S_OK);
    EXPECT_EQ(relation, composition.Relation);
    EXPECT_EQ(fixedTranslations, composition.FixedTranslations);
    EXPECT_EQ(fixedRotations, composition.FixedRotations);
    EXPECT_EQ(freeTranslations, composition.FreeTranslations);
    EXPECT_EQ(freeRotations, composition.FreeRotations);
    // S_OK without an element is a valid result, as for a point off an axis. Going on to the next
    // row here keeps a null pointer from being dereferenced below.
    if (!composition.Composed) {
      EXPECT_EQ(composed, nullptr) << "only the identity keeps both";
      continue;
    }
    ASSERT_NE(composed, nullptr);
    EXPECT_EQ(composed->GetType(), *composition.Composed);
  }
}

TEST_F(ttrs, ComposingReferenceElementsRefusesNullAndReadsAnAxisNormalToAPlane) {
  const QEXMathRGE plane = PlaneRGE({0, 0, 10}, {0, 0, 1});
  const QEXMathRGE axis = LineRGE({5, 5, 0}, {0, 0, 1});
  // Starting at 7 makes a write visible: a refused call that cleared the relation would fail the
  // check after the two null calls.
  int relation = 7;
  int a = 7;
  int b = 7;
  int c = 7;
  int d = 7;
  std::unique_ptr<QEXMathRGE> composed;
  EXPECT_EQ(QEXMathComputeRGE::ComputeRGE(nullptr, &plane, relation, a, b, c, d, composed), E_INVALIDARG);
  EXPECT_EQ(QEXMathComputeRGE::ComputeRGE(&axis, nullptr, relation, a, b, c, d, composed), E_INVALIDARG);
  EXPECT_EQ(relation, 7) << "nothing written";

  ASSERT_EQ(QEXMathComputeRGE::ComputeRGE(&axis, &plane, relation, a, b, c, d, composed), S_OK);
  // The axis runs through (5, 5, 0) along z and the plane stands at z = 10, so the expected (5, 5,
  // 10) is the origin of neither element.
  QEXMathPoint centre;
  ASSERT_EQ(composed->GetPoint(centre), S_OK);
  EXPECT_NEAR(centre.DistanceTo({5, 5, 10}), 0.0, 1e-9) << "where the axis meets the plane";
}
}  // namespace
