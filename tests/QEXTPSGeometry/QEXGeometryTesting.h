#pragma once

#include <string>
#include <vector>

#include "features/FindStartUp.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "math/QEXMathAxis.h"
#include "runtime/QEXLibrary.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "ttrs/QEXITTRSList.h"
#include "ttrs/QEXTTRSTesting.h"

// A part with the library loaded and an annotation set in the TTRS container of its document, on
// which to make constructed geometry.
struct GeometryPart : TTRSPart {
  // A new feature of a constructed-geometry kind, instantiated from its start-up in no set.
  QEXISpecObject_var NewGeometry(const char* iLateType) {
    QEXISpecObject_var startUp;
    EXPECT_EQ(FindStartUp("QEXISpecObject", iLateType, iLateType, ContainerInterface(), startUp.OutVoid()),
              S_OK);
    if (!startUp) return {};
    return QEXISpecObject_var::Adopt(startUp->Instanciate("geometry", ContainerInterface(), 0));
  }
  // A new length parameter of the container, from metres.
  QEXISpecObject_var Length(const char* iName, double iMetres) {
    return QEXISpecObject_var(
        QEXICkeParmFactory_var(ContainerInterface())->CreateLength(iName, iMetres).Get());
  }
  QEXIContainer* ContainerInterface() { return static_cast<QEXIContainer*>(&Container); }

  // Loaded before the set is made, which the library's hooks give its blocs.
  const bool Loaded = [] {
    std::string error;
    EXPECT_EQ(QEXLoadLibrary("QEXTPSModel", &error), S_OK) << error;
    return true;
  }();
  QEXISpecObject_var SetFeature = [this] {
    QEXISpecObject_var set;
    EXPECT_EQ(Container.CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    return set;
  }();
  const QEXITPSGeometryFactory_var Factory{SetFeature.Get()};
};

// The newest constructed geometry of the container: the one a creation made, whether the factory
// handed it out or not (it hands out only a geometry that answers its kind's interface).
inline QEXISpecObject_var NewestGeometry(QEXIContainer& iContainer) {
  QEXListValQEXBaseUnknown_var geometries;
  iContainer.ListMembersOfType("QEXIKEBGeometry", geometries);
  return geometries.Size() == 0 ? QEXISpecObject_var()
                                : QEXISpecObject_var(geometries[geometries.Size()].Get());
}

// The newest constructed geometry of the container with its GeomType and the TTRS it stands for, as
// its creation writes them once the geometry can be named (until then the factory leaves it with
// neither).
inline QEXISpecObject_var NewestStanding(QEXIContainer& iContainer, int iGeomType, QEXITTRS* iTTRS) {
  QEXISpecObject_var geometry = NewestGeometry(iContainer);
  if (!geometry) return geometry;
  EXPECT_EQ(QEXAttributes(geometry.Get()).Write(Attribute<int>("GeomType"), iGeomType), S_OK);
  auto represented = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  represented->InsertItem(0, iTTRS);
  EXPECT_EQ(QEXIKEBGeometry_var(geometry.Get())->SetRepresentedTTRS(represented.Get()), S_OK);
  return geometry;
}

// A shaft of diameter 20 from z = 0 to 50.
struct ShaftGeometry : GeometryPart {
  QEXISpecObject_var Shaft = Author.Shaft(10, 50);
  const QEX_var<QEXITTRS> Side = TTRS(Shaft, "Side");
  const QEX_var<QEXITTRS> Top = TTRS(Shaft, "Top");
  const QEX_var<QEXITTRS> Bottom = TTRS(Shaft, "Bottom");
};

// A cone widening from diameter 20 at z = 20 to 40 at z = 40 (its apex at the origin).
struct ConeGeometry : GeometryPart {
  QEXISpecObject_var Cone = Author.Cone(10, 20, 20, QEXMathAxis({0, 0, 20}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
  const QEX_var<QEXITTRS> Side = TTRS(Cone, "Side");
};

// The members of a list attribute, in order (empty places left out).
inline std::vector<QEXISpecObject_var> Members(QEXBaseUnknown* iFeature, const char* iList) {
  const QEXAttributes attributes(iFeature);
  const Attribute<QEXISpecObject_var> list(iList);
  std::vector<QEXISpecObject_var> members;
  for (int position = 1; position <= attributes.Size(list); ++position) {
    QEXISpecObject_var member;
    attributes.Read(list, member, position);
    if (member) members.push_back(member);
  }
  return members;
}

inline QEX_var<QEXITTRSList> TTRSListOf(std::initializer_list<QEX_var<QEXITTRS>> iMembers) {
  auto list = QEX_var<QEXITTRSList>::Adopt(QEXCreateQEXITTRSList());
  for (const QEX_var<QEXITTRS>& member : iMembers) list->InsertItem(list->GetCount(), member.Get());
  return list;
}
