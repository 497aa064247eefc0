/*
 * Reduces the stored tolerance type code to one of two classes, answering E_FAIL when the code
 * cannot be read or no output is given.
 */
#include "modifiers/QEXETPSParticularTolElem.h"

#include "support/QEXTPSAttributeNames.h"

namespace {
// The two classes of type code that the median-feature decision tells apart.
enum class ParticularElement : int { OfTypesThreeAndFour = 1, OfOtherTypes = 2 };
constexpr int kFirstParticularType = 3;
constexpr int kLastParticularType = 4;
}  // namespace

HRESULT QEXETPSParticularTolElem::GetParticularTolElem(int* oValue) {
  const QEXAttributes attributes = Attributes();
  int type = 0;
  if (!oValue || !attributes.Holds(attr::ToleranceType) || FAILED(attributes.Read(attr::ToleranceType, type)))
    return E_FAIL;
  // Both ends count: types 3 and 4 give 1, while 2 and 5 give 2.
  const bool particular = type >= kFirstParticularType && type <= kLastParticularType;
  *oValue =
      static_cast<int>(particular ? ParticularElement::OfTypesThreeAndFour : ParticularElement::OfOtherTypes);
  return S_OK;
}
