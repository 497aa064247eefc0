/*
 * Compares a toleranced and a reference RGE by turning each into a class with a reference element,
 * then letting the classifier work on the pair. From that come the relation code, the degrees of
 * freedom the reference fixes, and the element both keep in common with the freedoms it leaves. No
 * state is kept between calls.
 */
#include "ttrs/QEXMathComputeRGE.h"

#include <array>

#include "QEXTTRSClassifier.h"

namespace {
// The class of each type of math RGE, in the order of QEXMathRGEType.
constexpr std::array<QEXTTRSClass, 6> kClassOfType{
    QEXTTRSClass::Spherical, QEXTTRSClass::Cylindrical, QEXTTRSClass::Planar,
    QEXTTRSClass::Prismatic, QEXTTRSClass::Revolution,  QEXTTRSClass::Complex,
};

QEXTTRSInvariance InvarianceOf(const QEXMathRGE& iRGE) {
  const auto type = static_cast<std::size_t>(iRGE.GetType());
  if (type >= kClassOfType.size()) return {QEXTTRSClass::Unset, std::nullopt};
  QEXTTRSReference reference;
  reference.Type = iRGE.GetType();
  if (SUCCEEDED(iRGE.GetLine(reference.Line))) reference.Point = reference.Line.GetOrigin();
  // A plane that also holds a line keeps the line's origin as its point.
  if (SUCCEEDED(iRGE.GetPlane(reference.Plane)) && reference.Type == QEXMathRGEType::Plane)
    reference.Point = reference.Plane.GetOrigin();
  iRGE.GetPoint(reference.Point);
  return {kClassOfType[type], reference};
}
}  // namespace

HRESULT QEXMathComputeRGE::ComputeRGE(const QEXMathRGE* iToleranced, const QEXMathRGE* iReference,
                                      int& oRelation, int& oFixedTranslations, int& oFixedRotations,
                                      int& oFreeTranslations, int& oFreeRotations,
                                      std::unique_ptr<QEXMathRGE>& oComposed) {
  if (!iToleranced || !iReference) return E_INVALIDARG;
  const QEXTTRSClassifier classifier;
  const QEXTTRSInvariance toleranced = InvarianceOf(*iToleranced);
  const QEXTTRSInvariance reference = InvarianceOf(*iReference);
  oRelation = classifier.Relate(toleranced, reference).Code();
  // Two parallel planes give 1 translation, along the normal, and 2 rotations; two perpendicular
  // planes give 0 translations and 1 rotation, about the direction in which they cross.
  const QEXTTRSDegrees fixed = classifier.Fixes(toleranced, reference);
  oFixedTranslations = fixed.Translations;
  oFixedRotations = fixed.Rotations;
  const QEXTTRSInvariance composed = classifier.Common(toleranced, reference);
  const QEXTTRSDegrees free = QEXTTRSClassifier::FreedomOf(composed);
  oFreeTranslations = free.Translations;
  oFreeRotations = free.Rotations;
  oComposed.reset();
  // A complex result leaves oComposed null even when it carries a frame, and the call still
  // returns S_OK, so callers must test the pointer.
  if (composed.Reference && composed.Class != QEXTTRSClass::Complex) {
    const QEXTTRSReference& element = *composed.Reference;
    oComposed = std::make_unique<QEXMathRGE>(element.Type, element.Point, element.Line, element.Plane);
  }
  return S_OK;
}
