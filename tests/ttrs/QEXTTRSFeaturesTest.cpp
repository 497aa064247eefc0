#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "QEXTTRSTesting.h"
#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "features/LifeCycleObject.h"
#include "features/QEXAttributes.h"
#include "math/QEXMathExpect.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXTTRSFeatures.h"
#include "ttrs/QEXTTRSStatus.h"

namespace {
using ttrs = QEXTestFixture;

constexpr unsigned kSound = QEXBits(QEXTTRSStatus::Sound);
constexpr unsigned kDestroyed = QEXBits(QEXTTRSStatus::ComponentDestroyed);

unsigned StatusOf(const QEX_var<QEXITTRS>& iTTRS) {
  unsigned status = ~0u;
  EXPECT_EQ(iTTRS->GetStatus(status), S_OK);
  return status;
}
HRESULT Update(const QEX_var<QEXITTRS>& iTTRS) {
  return QEXISpecObject_var(iTTRS.Get())->Update();
}
bool IsUpToDate(const QEX_var<QEXITTRS>& iTTRS) {
  return QEXISpecObject_var(iTTRS.Get())->IsUpToDate();
}
QEXMathPlane PlaneOf(const QEX_var<QEXITTRS>& iTTRS) {
  std::unique_ptr<QEXMathRGE> rge;
  QEXMathPlane plane;
  EXPECT_EQ(iTTRS->GetMathRGE(rge), S_OK);
  if (rge) {
    EXPECT_EQ(rge->GetPlane(plane), S_OK);
  }
  return plane;
}
// The height above the base plane z = 0 of a horizontal plane.
double HeightOf(const QEXMathPlane& iPlane) {
  EXPECT_NEAR(std::abs(iPlane.GetNormal().Z), 1.0, 1e-9);
  return iPlane.GetOrigin().Z;
}

struct Codes {
  QEXTTRSClass Class = QEXTTRSClass::Unset;
  QEXTTRSSurfaceType Type = QEXTTRSSurfaceType::Preset;
  unsigned Mask = 0;
  int Configuration = -1;
};
Codes CodesOf(const QEX_var<QEXITTRS>& iTTRS) {
  Codes codes;
  EXPECT_EQ(iTTRS->GetClass(codes.Class), S_OK);
  QEX_var<QEXITTRSAdvanced> advanced(iTTRS.Get());
  EXPECT_FALSE(advanced.IsNull());
  if (advanced.IsNull()) return codes;
  EXPECT_EQ(advanced->GetSurfaceType(codes.Type), S_OK);
  EXPECT_EQ(advanced->GetKindMask(codes.Mask), S_OK);
  EXPECT_EQ(advanced->GetConfigurationCode(codes.Configuration), S_OK);
  return codes;
}

TEST_F(ttrs, ThickeningTheBlockMovesTheTopFacesTTRSAndRemovingTheHoleDestroysOnlyItsOwn) {
  HoledBlock part;
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  const QEX_var<QEXITTRS> bottom = part.TTRS(part.Block, "Bottom");
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> entered = part.Composite({hole, top});
  for (const QEX_var<QEXITTRS>& ttrs : {top, bottom, hole, entered}) {
    EXPECT_EQ(StatusOf(ttrs), kSound);
    EXPECT_TRUE(IsUpToDate(ttrs)) << "nothing changed since they were made";
  }
  EXPECT_NEAR(HeightOf(PlaneOf(top)), 20.0, 1e-9);

  part.Author.SetSize(part.Block, "Height", 30);
  EXPECT_FALSE(IsUpToDate(top)) << "the top face moved";
  EXPECT_FALSE(IsUpToDate(entered));
  for (const QEX_var<QEXITTRS>& ttrs : {top, bottom, hole, entered}) {
    ASSERT_EQ(Update(ttrs), S_OK);
    EXPECT_EQ(StatusOf(ttrs), kSound);
  }
  for (const QEX_var<QEXITTRS>& ttrs : {top, bottom, hole, entered}) EXPECT_TRUE(IsUpToDate(ttrs));
  EXPECT_NEAR(HeightOf(PlaneOf(top)), 30.0, 1e-9);
  EXPECT_NEAR(HeightOf(PlaneOf(bottom)), 0.0, 1e-9);
  EXPECT_EQ(CodesOf(entered).Configuration, 233) << "a plane and an axis normal to it";

  part.Author.Remove(part.Hole);
  for (const QEX_var<QEXITTRS>& ttrs : {top, bottom, hole, entered}) ASSERT_EQ(Update(ttrs), S_OK);
  EXPECT_EQ(StatusOf(hole), kDestroyed);
  EXPECT_EQ(StatusOf(entered), kDestroyed) << "its hole is gone";
  EXPECT_EQ(StatusOf(top), kSound);
  EXPECT_EQ(StatusOf(bottom), kSound);
  EXPECT_NEAR(HeightOf(PlaneOf(top)), 30.0, 1e-9);

  // The hole's RGE has no face now; the TTRS keeps the axis it last had.
  QEXListValQEXBaseUnknown_var rges;
  ASSERT_EQ(hole->GetComponents(rges), S_OK);
  ASSERT_EQ(rges.Size(), 1);
  QEX_var<QEXIRGE> rge(rges[1]);
  ASSERT_FALSE(rge.IsNull());
  QEXBaseUnknown_var face;
  EXPECT_EQ(rge->GetGeometry(face), E_FAIL);
  EXPECT_TRUE(face.IsNull());
  EXPECT_EQ(CodesOf(hole).Class, QEXTTRSClass::Cylindrical);
}

TEST_F(ttrs, ElementaryAndCompositeTTRSReadBackThroughTheirInterfaces) {
  HoledBlock part;
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");

  // The hole: a cylinder, of axis the line x = 50, y = 30.
  const Codes holeCodes = CodesOf(hole);
  EXPECT_EQ(holeCodes.Class, QEXTTRSClass::Cylindrical);
  EXPECT_EQ(holeCodes.Type, QEXTTRSSurfaceType::Cylinder);
  EXPECT_EQ(holeCodes.Mask, QEXBits(QEXTTRSKindMask::SingleFeature));
  EXPECT_EQ(holeCodes.Configuration, QEXTTRSConfiguration::kUnknown);
  EXPECT_EQ(hole->IsComposite(), QEXTTRSComposition::Elementary);
  std::unique_ptr<QEXMathRGE> axis;
  ASSERT_EQ(hole->GetMathRGE(axis), S_OK);
  QEXMathLine line;
  ASSERT_EQ(axis->GetLine(line), S_OK);
  EXPECT_NEAR(std::abs(line.GetDirection().Z), 1.0, 1e-9);
  EXPECT_TRUE(Near(line.Project({50, 30, 0}), QEXMathPoint{50, 30, 0}, 1e-9));
  QEXMathPlane plane;
  EXPECT_EQ(axis->GetPlane(plane), E_FAIL) << "a line holds no plane";

  // Its component is the RGE of the hole's face, which reads the same axis.
  QEXListValQEXBaseUnknown_var rges;
  ASSERT_EQ(hole->GetComponents(rges), S_OK);
  ASSERT_EQ(rges.Size(), 1);
  QEX_var<QEXIRGE> rge(rges[1]);
  ASSERT_FALSE(rge.IsNull());
  QEXBaseUnknown_var face;
  ASSERT_EQ(rge->GetGeometry(face), S_OK);
  EXPECT_TRUE(QEXComCmp(face.Get(), part.Author.Face(part.Hole, "Side").Get()));
  // A new RGE is the father of its B-rep leaf.
  QEXISpecObject_var leaf;
  ASSERT_EQ(QEXAttributes(rge.Get()).Read(Attribute<QEXISpecObject_var>("BRep"), leaf), S_OK);
  ASSERT_FALSE(leaf.IsNull());
  EXPECT_TRUE(QEXComCmp(QEXISpecObject_var::Adopt(leaf->GetFather()).Get(), rge.Get()));
  std::unique_ptr<QEXMathRGE> own;
  ASSERT_EQ(rge->GetMathRGE(own), S_OK);
  EXPECT_EQ(own->GetType(), axis->GetType());

  // The hole with the face it enters: of revolution about the hole's axis.
  const QEX_var<QEXITTRS> entered = part.Composite({hole, top});
  const Codes enteredCodes = CodesOf(entered);
  EXPECT_EQ(enteredCodes.Class, QEXTTRSClass::Revolution);
  EXPECT_EQ(enteredCodes.Type, QEXTTRSSurfaceType::MixedComposite);
  EXPECT_EQ(enteredCodes.Mask, QEXBits(QEXTTRSKindMask::Composite));
  EXPECT_EQ(enteredCodes.Configuration, 233);
  EXPECT_EQ(entered->IsComposite(), QEXTTRSComposition::Composite);
  QEXListValQEXBaseUnknown_var members;
  ASSERT_EQ(entered->GetComponents(members), S_OK);
  ASSERT_EQ(members.Size(), 2);
  EXPECT_TRUE(QEXComCmp(members[1].Get(), hole.Get()));
  EXPECT_TRUE(QEXComCmp(members[2].Get(), top.Get()));
  std::unique_ptr<QEXMathRGE> reference;
  ASSERT_EQ(entered->GetMathRGE(reference), S_OK);
  EXPECT_EQ(reference->GetType(), QEXMathRGEType::LineWithPoint);
  QEXMathPoint centre;
  ASSERT_EQ(reference->GetPoint(centre), S_OK);
  EXPECT_TRUE(Near(centre, QEXMathPoint{50, 30, 20}, 1e-9)) << "where the axis meets the plane";
}

TEST_F(ttrs, ResizingAHoleOfAPairReclassifiesThePair) {
  HoledBlock part;
  const QEXISpecObject_var second = part.Author.Hole({20, 30, 20}, {0, 0, -1}, 10);
  const QEX_var<QEXITTRS> pair = part.Composite({part.TTRS(part.Hole, "Side"), part.TTRS(second, "Side")});
  const Codes equal = CodesOf(pair);
  EXPECT_EQ(equal.Class, QEXTTRSClass::Prismatic);
  EXPECT_EQ(equal.Type, QEXTTRSSurfaceType::CutByPassingPlane);
  EXPECT_EQ(equal.Mask, QEXBits(QEXTTRSKindMask::HolePattern));

  part.Author.SetSize(second, "Diameter", 8);
  EXPECT_FALSE(IsUpToDate(pair));
  ASSERT_EQ(Update(pair), S_OK);
  const Codes unequal = CodesOf(pair);
  EXPECT_EQ(unequal.Class, QEXTTRSClass::Prismatic) << "the axes are still parallel";
  EXPECT_EQ(unequal.Mask, QEXBits(QEXTTRSKindMask::Composite)) << "unequal holes make no pattern";
  EXPECT_EQ(unequal.Type, QEXTTRSSurfaceType::MixedComposite);
  EXPECT_EQ(StatusOf(pair), kSound);
}

TEST_F(ttrs, TTRSFeaturesRefuseWhatTheyCannotStandOnAndFailCleanlyOnceRemoved) {
  HoledBlock part;
  QEXISpecObject_var made;
  EXPECT_EQ(QEXCreateRGE(&part.Container, {part.Document.PartFeature(), {"Hole.9", "Side"}}, made),
            E_INVALIDARG);
  EXPECT_EQ(
      QEXCreateRGE(nullptr, {part.Document.PartFeature(), QEXPartAuthoring::NameOf(part.Block, "Top")}, made),
      E_INVALIDARG);
  EXPECT_EQ(QEXCreateTTRS(&part.Container, {}, made), E_INVALIDARG);
  const QEX_var<QEXITTRS> top = part.TTRS(part.Block, "Top");
  EXPECT_EQ(QEXCreateCompositeTTRS(&part.Container, {QEXISpecObject_var(top.Get())}, made), E_INVALIDARG)
      << "a composite of one";
  EXPECT_EQ(QEXCreateTTRS(&part.Container, {QEXISpecObject_var(top.Get())}, made), E_INVALIDARG)
      << "a TTRS is no RGE";
  EXPECT_TRUE(made.IsNull());

  // Removing the RGE of a TTRS destroys a component; removing the TTRS leaves its handle failing.
  const QEX_var<QEXITTRS> hole = part.TTRS(part.Hole, "Side");
  QEXListValQEXBaseUnknown_var rges;
  ASSERT_EQ(hole->GetComponents(rges), S_OK);
  ASSERT_EQ(rges.Size(), 1);
  QEX_var<LifeCycleObject>(rges[1])->remove(0);
  ASSERT_EQ(Update(hole), S_OK);
  EXPECT_EQ(StatusOf(hole), kDestroyed);
  ASSERT_EQ(hole->GetComponents(rges), S_OK);
  EXPECT_EQ(rges.Size(), 0);

  QEXITTRS* removed = top.Get();
  QEX_var<LifeCycleObject>(top)->remove(0);
  EXPECT_TRUE(top.IsNull());
  unsigned status = 0;
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  std::unique_ptr<QEXMathRGE> rge;
  EXPECT_EQ(removed->GetStatus(status), E_FAIL);
  EXPECT_EQ(removed->GetClass(ttrsClass), E_FAIL);
  EXPECT_EQ(removed->GetMathRGE(rge), E_FAIL);
  EXPECT_EQ(removed->GetComponents(rges), E_FAIL);
  EXPECT_EQ(removed->IsComposite(), QEXTTRSComposition::Elementary);
}
}  // namespace
