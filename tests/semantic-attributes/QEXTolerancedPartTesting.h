#pragma once

#include <string>
#include <vector>

#include "QEXRepresentationStringsTesting.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "features/QEXAttributes.h"
#include "features/QEXIContainer.h"
#include "knowledge/QEXICkeParm.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/semantic/QEXIKEBIndividualElementControl.h"
#include "tolerancing/semantic/QEXITPSIndividualElementControl.h"
#include "ttrs/QEXITTRSList.h"

// Tolerance type codes, as the annotation model reads them.
namespace tolerance_type {
// Without a reference frame.
constexpr int kFlatness = 6;
constexpr int kPatternPosition = 17;
// With one.
constexpr int kPerpendicularity = 3;
constexpr int kPosition = 9;
// A position made with the values of its refinement and third segments.
constexpr int kCompositePosition = 12;
}  // namespace tolerance_type

// A 100 x 60 x 20 block seen from above with two through holes of diameter 10 at (30, 30) and
// (70, 30), its datums A on the top, B on the left and C on the right; placed in the model axes, or in
// the given ones.
struct TolerancedPart {
  QEXMathAxis Placement;
  QEXPartDocument Document;
  QEXPartAuthoring Part{Document};
  QEXISpecObject_var Block = Part.Block(100, 60, 20, Placement);
  QEXISpecObject_var Hole = Part.Hole(At(30, 30, 20), -Placement.GetThirdDirection(), 10);
  QEXISpecObject_var OtherHole = Part.Hole(At(70, 30, 20), -Placement.GetThirdDirection(), 10);
  QEXAnnotationAuthoring Annotations{Part};
  std::vector<QEX_var<QEXITPS>> Datums;

  explicit TolerancedPart(const QEXMathAxis& iPlacement = {}) : Placement(iPlacement) {
    Annotations.View(
        QEXDrwViewType::Projection,
        QEXMathPlane(Placement.GetOrigin(), Placement.GetFirstDirection(), Placement.GetSecondDirection()));
    Datums = {Datum("Top", L"A"), Datum("Left", L"B"), Datum("Right", L"C")};
  }

  // A point given in the block's axes.
  QEXMathPoint At(double iX, double iY, double iZ) const {
    return Placement.GetOrigin() + iX * Placement.GetFirstDirection() + iY * Placement.GetSecondDirection() +
           iZ * Placement.GetThirdDirection();
  }

  QEX_var<QEXITPS> Datum(const char* iFace, const wchar_t* iLabel) {
    return Annotations.Datum(QEXPartAuthoring::NameOf(Block, iFace), iLabel, {40, 40}, {5, 5});
  }
  QEXFaceName Top() const { return QEXPartAuthoring::NameOf(Block, "Top"); }
  QEXFaceName Wall() const { return QEXPartAuthoring::NameOf(Hole, "Side"); }
  QEXFaceName OtherWall() const { return QEXPartAuthoring::NameOf(OtherHole, "Side"); }

  // A tolerance on the face, drawn beside the block, its value 0.1 mm.
  QEX_var<QEXITPS> WithFrame(int iType, const QEXFaceName& iFace) {
    return Annotations.ToleranceWithDRF(iType, iFace, 0.1, {120, 70}, {30, 35});
  }
  QEX_var<QEXITPS> WithoutFrame(int iType, const QEXFaceName& iFace) {
    return Annotations.ToleranceWithoutDRF(iType, iFace, 0.1, {120, 70}, {30, 35});
  }
  // The tolerance applies to both holes, as one pattern.
  void OnBothHoles(const QEX_var<QEXITPS>& iTolerance) {
    const QEXITTRSList_var list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
    const QEX_var<QEXITTRS> pattern = Annotations.TTRS({Wall(), OtherWall()});
    list->InsertItem(0, pattern.Get());
    EXPECT_EQ(iTolerance->SetTTRS(list.Get()), S_OK);
    Annotations.Update();
  }

  // The set's standard version: the newer modifiers are offered from 4 on.
  void SetStandardLevel(int iLevel) {
    QEXAttributes(Annotations.Set().Get()).Write(Attribute<int>("StandardVersion"), iLevel);
  }
  // The document's drafting standard ("ISO", "ASME", "JIS").
  void SetStandard(const char* iName) {
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Annotations.Set()->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), iName), S_OK);
  }
};

// An attribute of an annotation as it stands.
template <class Value>
Value Stored(const QEX_var<QEXITPS>& iAnnotation, const char* iName) {
  Value value{};
  EXPECT_EQ(QEXAttributes(iAnnotation.Get()).Read(Attribute<Value>(iName), value), S_OK) << iName;
  return value;
}
template <class Value>
void Store(const QEX_var<QEXITPS>& iAnnotation, const char* iName, const Value& iValue) {
  EXPECT_EQ(QEXAttributes(iAnnotation.Get()).Write(Attribute<Value>(iName), iValue), S_OK) << iName;
}

// The value in metres of the length parameter that an attribute of the annotation holds.
inline double MetresOf(const QEX_var<QEXITPS>& iAnnotation, const char* iLength) {
  double metres = -1;
  EXPECT_EQ(QEXICkeParm_var(Stored<QEXISpecObject_var>(iAnnotation, iLength).Get())->GetRealValue(metres),
            S_OK)
      << iLength;
  return metres;
}

// Whether the tolerance's individual element control applies, and what setting each element (1) and
// each radial element (2) answers; a tolerance it does not apply to may not offer the control at all.
inline void ExpectElementControls(const QEX_var<QEXITPS>& iTolerance, bool iApplicable, HRESULT iEachElement,
                                  HRESULT iEachRadialElement) {
  bool applicable = !iApplicable;
  EXPECT_EQ(QEXIKEBIndividualElementControl_var(iTolerance)->IsApplicable(&applicable), iApplicable ? 1 : 0);
  EXPECT_EQ(applicable, iApplicable);
  const QEXITPSIndividualElementControl_var control(iTolerance);
  if (!control) {
    EXPECT_FALSE(iApplicable);
    return;
  }
  EXPECT_EQ(control->SetIndividualElementControl(1), iEachElement);
  EXPECT_EQ(control->SetIndividualElementControl(2), iEachRadialElement);
}
