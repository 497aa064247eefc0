// A plate with four holes, a flatness of its top face, a cylindricity of one hole, the bottom face as
// datum A, the position of another hole to A and the plate's length with its limits; then the solid
// is edited and the annotations show what followed.
#include <iostream>

#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "features/QEXIAlias.h"
#include "runtime/QEXError.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSLists.h"

namespace {
// Tolerance type codes of tolerances without a reference frame.
constexpr int kFlatness = 6;
constexpr int kCylindricity = 11;
// Tolerance type code of a position, which has a reference frame.
constexpr int kPosition = 9;
// Dimension type code of a linear size.
constexpr int kLinear = 1;

void Check(HRESULT iResult, const char* iWhat) {
  if (FAILED(iResult)) throw QEXError(iWhat, iResult);
}

// Each annotation of the set: its alias, whether it is valid (else its semantic status: 2 when its
// geometry is gone ...),
// its height above its view when it is placed at one (millimetres) and the lines its frame shows.
void Show(const QEXAnnotationAuthoring& iAnnotations) {
  QEXITPSList_var annotations;
  Check(iAnnotations.Set()->GetTPSs(annotations.Out()), "the set lists no annotations");
  for (int position = 0; position < annotations->GetCount(); ++position) {
    QEX_var<QEXITPSComponent> annotation;
    Check(annotations->GetItem(position, annotation.Out()), "the set lists an annotation it lost");
    int status = 0;
    Check(QEXITPSSemanticValidity_var(annotation)->GetSemanticStatus(&status), "no status");
    QEXListValQEXUnicodeString strings;
    Check(QEXITPSRepresentationStrings_var(annotation)->GetRepresentationStrings(strings), "no strings");
    std::cout << QEXIAlias_var(annotation)->GetAlias().ConvertToChar();
    if (status == static_cast<int>(QEXTPSSemanticStatus::Valid))
      std::cout << "  valid";
    else
      std::cout << "  invalid (status " << status << ")";
    // A reference frame is no drawing of its own: it shows in its tolerance's frame.
    if (const QEXIKEBDrawable_var drawable(annotation); drawable)
      if (double z = 0.0; SUCCEEDED(drawable->GetZ(&z))) std::cout << "  Z " << z;
    for (int line = 1; line <= strings.Size(); ++line) std::cout << "  " << strings[line].ConvertToChar();
    std::cout << "\n";
  }
}
}  // namespace

int main() {
  try {
    QEXPartDocument document;
    QEXPartAuthoring part(document);
    const QEXISpecObject_var plate = part.Block(100, 60, 20);
    const QEXISpecObject_var hole = part.Hole({20, 15, 20}, {0, 0, -1}, 6);
    const QEXISpecObject_var other = part.Hole({80, 45, 20}, {0, 0, -1}, 6);
    for (const QEXMathPoint& entry : {QEXMathPoint{80, 15, 20}, {20, 45, 20}})
      part.Hole(entry, {0, 0, -1}, 6);

    // A view looking down on the plate, and the tolerances drawn in it with their leaders.
    QEXAnnotationAuthoring annotations(part);
    annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
    const QEX_var<QEXITPS> flatness = annotations.ToleranceWithoutDRF(
        kFlatness, QEXPartAuthoring::NameOf(plate, "Top"), 0.05, {120, 70}, {50, 30});
    annotations.ToleranceWithoutDRF(kCylindricity, QEXPartAuthoring::NameOf(hole, "Side"), 0.01, {-30, 10},
                                    {17, 15});
    annotations.Datum(QEXPartAuthoring::NameOf(plate, "Bottom"), L"A", {120, -20}, {90, 5});
    const QEX_var<QEXITPS> position = annotations.ToleranceWithDRF(
        kPosition, QEXPartAuthoring::NameOf(other, "Side"), 0.1, {120, 50}, {83, 45});
    annotations.ReferenceFrame(position, L"A", L"", L"");
    const QEX_var<QEXITPS> length =
        annotations.Dimension(kLinear, QEXPartAuthoring::NameOf(plate, "Left"),
                              QEXPartAuthoring::NameOf(plate, "Right"), {50, -15});
    Check(QEXITPSDimensionLimits_var(length)->SetLimits(-0.1, 0.2), "the length keeps its limits");
    annotations.Update();
    Show(annotations);

    // A tighter flatness, a thicker and longer plate (its top face moves up) and a hole less.
    Check(QEXITPSToleranceZone_var(flatness)->SetToleranceValue(0.02, 0), "the flatness keeps its value");
    part.SetSize(plate, "Height", 25);
    part.SetSize(plate, "Length", 110);
    part.Remove(hole);
    annotations.Update();
    std::cout << "after the edit:\n";
    Show(annotations);
    return 0;
  } catch (const QEXError& error) {
    std::cerr << "example-tolerances: " << error.what() << "\n";
    return 1;
  }
}
