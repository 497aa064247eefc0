#include "drafting/QEXDftStandardToolbox.h"

#include <charconv>
#include <string>
#include <vector>

#include "drafting/QEXIDrwStandard.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "drafting/standards/QEXDraftingStandards.h"
#include "drafting/texts/QEXDrwText.h"
#include "features/QEXFeature.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecObject.h"

namespace {
bool IsDraftingText(QEXBaseUnknown* iObject) {
  QEXFeature* feature = QEXFeature::From(iObject);
  return feature && feature->GetType() == kQEXDrwTextLateType;
}

// The texts a style of the object goes to: the object when it is a drafting text, else the drafting
// texts its single links hold. An object that answers for a text by delegation is not one itself.
std::vector<QEXIDrwTextProperties_var> TextsOf(QEXBaseUnknown& iObject) {
  std::vector<QEXIDrwTextProperties_var> texts;
  if (IsDraftingText(&iObject)) {
    texts.emplace_back(&iObject);
    return texts;
  }
  const QEX_var<QEXISpecAttrAccess> attributes(&iObject);
  if (!attributes) return texts;
  for (const QEX_var<QEXISpecAttrKey>& key : attributes->ListAttributes()) {
    if (key->GetType() != QEXAttrKind::Link) continue;
    const auto linked = QEXISpecObject_var::Adopt(attributes->GetSpecObject(key.Get()));
    if (linked && IsDraftingText(linked.Get())) texts.emplace_back(linked.Get());
  }
  return texts;
}

// The text size the standard's style gives, in millimetres; false when it gives none.
bool StyleFontSize(const QEXCompiledStandard& iStandard, const char* iStyle, double& oMillimetres) {
  const auto standard = QEX_var<QEXIDrwStandard>::Adopt(QEXStandardObject(iStandard));
  const std::string path = std::string("Styles.").append(iStyle).append(".FontSize");
  QEXUnicodeString value;
  if (!standard || FAILED(standard->GetStyleValue(path.c_str(), 1, &value))) return false;
  const std::string text = value.ConvertToChar();
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), oMillimetres);
  return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

HRESULT QEXDftStandardToolbox::ApplyStyle(QEXBaseUnknown* iObject, const char* iStyle, const char*, int, int,
                                          const char*) {
  if (!iObject || !iStyle) return E_INVALIDARG;
  QEXFeatureContainer* drafting = QEXDraftingContainerOf(iObject);
  const QEXCompiledStandard* standard = drafting ? QEXCurrentStandard(*drafting) : nullptr;
  double size = 0.0;
  if (!standard || !StyleFontSize(*standard, iStyle, size)) return E_FAIL;
  const std::vector<QEXIDrwTextProperties_var> texts = TextsOf(*iObject);
  if (texts.empty()) return E_FAIL;
  for (const QEXIDrwTextProperties_var& text : texts)
    if (FAILED(text->SetFontSize(size))) return E_FAIL;
  return S_OK;
}
