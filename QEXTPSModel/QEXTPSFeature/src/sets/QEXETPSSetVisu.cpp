/*
 * Answers whether a set is shown and changes it, either live or from a cache. The constructor
 * settles the mode, and Live() then decides for IsShown, SetShown and GetGraphVisu where the state
 * comes from. Showing and hiding become a code made by VisuCode, which is passed to the set's
 * display or to the tree. GetState and ShowInTree work the same way in both modes.
 */
#include "sets/QEXETPSSetVisu.h"

#include "features/QEXIProperty.h"
#include "settings/QEXSettingRepository.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXTPSSetTreeVisibility.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "visu/QEXIKEBSetVisuManagement.h"

namespace {
constexpr const char* kShownProperty = "EditorGraphVisu";
constexpr const char* kVisuRepository = "QEXTPSEditorVisu";
constexpr const char* kBrowserWorkbench = "BrowserWorkbench";

enum class DisplayMode : int { Cached = 0, Live = 1 };

// What the display is asked to do for a show or a hide: at once in the live mode, in the display
// state alone in the cached one and in the tree.
int VisuCode(bool iShown, bool iLive) {
  // For example, a show is ShowLive in the live mode and Show in the cached one; a hide is
  // HideLive or Hide.
  const QEXSetVisuCode code = iLive ? (iShown ? QEXSetVisuCode::ShowLive : QEXSetVisuCode::HideLive)
                                    : (iShown ? QEXSetVisuCode::Show : QEXSetVisuCode::Hide);
  return static_cast<int>(code);
}

// Whether the editor's settings ask for the browser's workbench; no when the setting is missing.
bool SettingAsksForBrowser() {
  const QEXSettingRepository* repository = QEXSettingRepository::GetRepository(kVisuRepository);
  // The 0 stands when the repository or the setting is missing, which reads as no.
  int value = 0;
  if (repository) repository->ReadSetting(kBrowserWorkbench, &value, 1);
  return value != 0;
}
}  // namespace

QEXETPSSetVisu::QEXETPSSetVisu() {
  _visuMode = static_cast<int>(DisplayMode::Live);
  bool live = false;
  // GetGraphVisu branches on the mode, so the live mode is set first: it then reads the property,
  // and the result seeds the cached flag. Called after the switch to the cached mode, it would
  // merely return that flag, still false.
  GetGraphVisu(&live);
  _graphVisu = live;
  // Without the visualisation services the set stays live, whatever the settings ask for.
  if (FAILED(QEXInstantiate(QEXKEBBaseComponentNumber::VisuServices, _visuServices.Out())) || !_visuServices)
    return;
  if (SettingAsksForBrowser() || _visuServices->TestWorkbench())
    _visuMode = static_cast<int>(DisplayMode::Cached);
}

QEXETPSSetVisu::~QEXETPSSetVisu() = default;

QEXIKEBSetVisuManagement_var QEXETPSSetVisu::Display(check::Place iPlace) const {
  QEX_var<QEXIKEBSetVisuManagement> display(&Target());
  // The check only reports; the null display is returned, and callers test it themselves.
  check::Handle(display, iPlace);
  return display;
}

// ---- QEXIKEBSetCacheMngt

HRESULT QEXETPSSetVisu::GetCacheState(bool* oState) {
  if (!oState) return E_FAIL;
  *oState = _cacheState;
  return S_OK;
}

HRESULT QEXETPSSetVisu::SetCacheState(bool iState) {
  // A plain flag for the callers: neither the display mode nor the shown state depends on it.
  _cacheState = iState;
  return S_OK;
}

// ---- QEXIKEBSetVisu

HRESULT QEXETPSSetVisu::IsShown(bool* oShown) {
  if (!check::Pointer(oShown, QEX_HERE)) return E_UNEXPECTED;
  *oShown = false;
  const QEX_var<QEXIKEBSetVisuManagement> display = Display(QEX_HERE);
  if (!display) return E_UNEXPECTED;
  bool shown = false;
  // The two display calls are not checked, so a call that leaves the local alone makes the set
  // read as hidden with S_OK.
  if (Live())
    display->GetLiveState(&shown);
  else
    display->GetState(&shown);
  *oShown = shown;
  return S_OK;
}

HRESULT QEXETPSSetVisu::SetShown(bool iShown) {
  const QEX_var<QEXIKEBSetVisuManagement> display = Display(QEX_HERE);
  if (!display) return E_UNEXPECTED;
  display->SetVisuMode(VisuCode(iShown, Live()), static_cast<int>(QEXSetVisuScope::Set));
  return S_OK;
}

HRESULT QEXETPSSetVisu::GetVisuMode(int* oMode) {
  if (!oMode) return E_FAIL;
  *oMode = _visuMode;
  return S_OK;
}

HRESULT QEXETPSSetVisu::SetVisuMode(int iMode) {
  // Stored unchecked, and Live() takes any value but 0 as live. The cached flag is not refreshed
  // by a change of mode.
  _visuMode = iMode;
  return S_OK;
}

HRESULT QEXETPSSetVisu::GetGraphVisu(bool* oShown) {
  if (!oShown) return E_FAIL;
  *oShown = false;
  if (!Live()) {
    *oShown = _graphVisu;
    return S_OK;
  }
  QEX_var<QEXIProperty> properties(&Target());
  if (!properties) return E_FAIL;
  // A set without the property counts as shown: the 1 stays when HasProperty says no.
  int value = 1;
  if (properties->HasProperty(kShownProperty)) properties->GetProperty(kShownProperty, value);
  // The property is read as a short, as it is written.
  *oShown = static_cast<short>(value) != 0;
  return S_OK;
}

HRESULT QEXETPSSetVisu::SetGraphVisu(bool iShown) {
  if (Live()) {
    QEX_var<QEXIProperty> properties(&Target());
    if (!properties) return E_FAIL;
    properties->SetProperty(kShownProperty, iShown ? 1 : 0);
  }
  // The flag follows in the live mode too, so a later change to the cached mode starts from the
  // last value set. When the property cannot be reached, the method has returned and the flag is
  // unchanged.
  _graphVisu = iShown;
  return S_OK;
}

// ---- QEXITPSSetVisu

HRESULT QEXETPSSetVisu::GetState(bool* oShown) {
  if (!check::Pointer(oShown, QEX_HERE)) return E_UNEXPECTED;
  const QEX_var<QEXIKEBSetVisuManagement> display = Display(QEX_HERE);
  if (!display) return E_UNEXPECTED;
  bool shown = false;
  // Reads the display state even in the live mode, unlike IsShown.
  display->GetState(&shown);
  *oShown = shown;
  return S_OK;
}

HRESULT QEXETPSSetVisu::ShowInTree(bool iShown) {
  QEXTPSSetTreeVisibility_var tree;
  if (FAILED(QEXInstantiate(QEXTPSBaseComponentNumber::SetVisibility, tree.Out())) || !tree) return E_FAIL;
  QEXIKEBSet_var set(&Target());
  if (!set) return E_FAIL;
  // The code is made with live false, so the tree gets Show or Hide whatever the mode is.
  tree->SetVisibility(set.Get(), VisuCode(iShown, false), static_cast<int>(QEXSetVisuScope::SetAndMembers),
                      0);
  tree->Refresh(set.Get(), 1);
  tree->Refresh(set.Get(), 0);
  return S_OK;
}
