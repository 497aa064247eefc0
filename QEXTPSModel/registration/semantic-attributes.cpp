// Which class of the semantic attributes serves which interface on which late type.
#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "frames/QEXETPSAssociatedRefFrame.h"
#include "registration/QEXTPSLateTypes.h"
#include "runtime/QEXDictionary.h"
#include "validity/QEXETPSSemanticValidity.h"
#include "zone/QEXETPSToleranceZone.h"

QEX_TIE(QEXETPSToleranceZone, QEXITPSToleranceZone, types::kTolerances);
QEX_TIE(QEXETPSToleranceZone, QEXIKEBToleranceZone, types::kTolerances);

// The semantic validity of every annotation kind, in the order of the kinds but for roughness symbols,
// which it serves before the notes of object attributes.
constexpr auto kValidatedKinds = [] {
  std::array<std::string_view, std::size(types::kAnnotations)> kinds{};
  std::ranges::copy(types::kAnnotations, kinds.begin());
  std::ranges::iter_swap(std::ranges::find(kinds, "QEXTPSNoa"), std::ranges::find(kinds, "QEXTPSRoughness"));
  return kinds;
}();
static_assert(std::ranges::find(kValidatedKinds, "QEXTPSRoughness") + 1 ==
              std::ranges::find(kValidatedKinds, "QEXTPSNoa"));
QEX_TIE(QEXETPSSemanticValidity, QEXITPSSemanticValidity, kValidatedKinds);
QEX_TIE(QEXETPSSemanticValidity, QEXIKEBSemanticStatusCacheManagement, kValidatedKinds);

// Reference frames: the one a tolerance refers to.
QEX_TIE(QEXETPSAssociatedRefFrame, QEXITPSAssociatedRefFrame, "QEXTPSToleranceWithDRF");
