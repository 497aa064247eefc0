#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "QEXConstructedTesting.h"
#include "features/FindStartUp.h"
#include "features/QEXAttributes.h"
#include "features/QEXFeatureCatalog.h"
#include "features/QEXIContainer.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "runtime/QEXLibrary.h"

// A placed part with the library loaded, on which constructed geometries are also made as the geometry
// factory makes them: a feature of the kind's start-up with its represented TTRS, its GeomType, its
// points at the origin and its length parameters, in no set.
struct PlacedGeometry : ConstructedPart {
  using ConstructedPart::ConstructedPart;

  // A parameter held by a geometry: its name and its value in metres.
  struct Length {
    const char* Name;
    double Metres;
  };
  QEXISpecObject_var Geometry(const char* iLateType, const QEX_var<QEXITTRS>& iTTRS, int iGeomType,
                              std::initializer_list<const char*> iPoints,
                              std::initializer_list<Length> iLengths) {
    QEXIContainer* container = &Container;
    QEXISpecObject_var startUp;
    EXPECT_EQ(FindStartUp("QEXISpecObject", iLateType, iLateType, container, startUp.OutVoid()), S_OK);
    if (!startUp) return {};
    auto feature = QEXISpecObject_var::Adopt(startUp->Instanciate(iLateType, container, 0));
    QEXAttributes attributes(feature.Get());
    EXPECT_EQ(
        attributes.Write(Attribute<QEXISpecObject_var>("RepresentedTTRS"), QEXISpecObject_var(iTTRS.Get())),
        S_OK);
    EXPECT_EQ(attributes.Write(Attribute<int>("GeomType"), iGeomType), S_OK);
    EXPECT_EQ(attributes.Write(Attribute<int>("Status"), 0), S_OK);
    for (const char* point : iPoints)
      for (int coordinate = 1; coordinate <= 3; ++coordinate)
        EXPECT_EQ(attributes.Write(Attribute<double>(point), 0.0, coordinate), S_OK) << point;
    const QEXICkeParmFactory_var parameters(container);
    for (const Length& length : iLengths)
      EXPECT_EQ(
          attributes.Write(Attribute<QEXISpecObject_var>(length.Name),
                           QEXISpecObject_var(parameters->CreateLength(length.Name, length.Metres).Get())),
          S_OK)
          << length.Name;
    return feature;
  }

  // A sound TTRS of the test plug-in that says every kind can be built and fails every computation on
  // it, as the characteristic geometry answers when an extent cannot be measured.
  QEX_var<QEXITTRS> FlaggedTTRS() {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTestPlugin", &error), S_OK) << error;
    constexpr std::string_view kFlagged = "TestFlaggedTTRS";
    if (!QEXFeatureCatalog::KnowsFeatureType(kFlagged))
      QEXFeatureCatalog::DeclareFeatureType({kFlagged, {}, {}});
    QEXISpecObject_var flagged;
    EXPECT_EQ(Container.CreateFeature(std::string(kFlagged).c_str(), "flagged", flagged.Out()), S_OK);
    return QEX_var<QEXITTRS>(flagged.Get());
  }
};

// In a placed 100 x 100 x 20 block, four through holes of diameter 6 at radius 20 about (50, 50): the
// TTRS of the pattern they make.
inline QEX_var<QEXITTRS> FourHolesIn(PlacedGeometry& iPart) {
  iPart.Author.Block(100, 100, 20, iPart.Placed({0, 0, 0}));
  std::vector<QEX_var<QEXITTRS>> holes;
  for (const QEXMathPoint centre : {QEXMathPoint{70, 50, 20}, {50, 70, 20}, {30, 50, 20}, {50, 30, 20}})
    holes.push_back(iPart.TTRS(iPart.Author.Hole(iPart.At(centre), iPart.Along({0, 0, -1}), 6), "Side"));
  return iPart.Composite(holes);
}

// The four holes' block, placed, and the pattern.
struct FourHoles : PlacedGeometry {
  explicit FourHoles(const QEXMathAxis& iPlacement = {}) : PlacedGeometry(iPlacement) {}
  QEX_var<QEXITTRS> Holes = FourHolesIn(*this);
};

// A point handed out as three coordinates.
inline QEXMathPoint PointFrom(const double iCoordinates[3]) {
  return {iCoordinates[0], iCoordinates[1], iCoordinates[2]};
}

inline void ExpectPoint(const double iActual[3], const QEXMathPoint& iExpected, double iTolerance = 1.0e-6) {
  ExpectPoint(PointFrom(iActual), iExpected, iTolerance);
}
