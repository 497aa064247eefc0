/*
 * Keeps the layouts, their windows and each window's viewer, and tells which layout is current. A
 * layout enters a shared list when constructed and leaves it when destroyed, so the newest one
 * still alive is the current one.
 */
#include "visu/QEXFrmLayout.h"

#include <algorithm>

namespace {
// The live layouts in the order made; the last is current.
std::vector<QEXFrmLayout*>& LiveLayouts() {
  // Made on first use, so a layout constructed during static initialisation finds the list ready.
  // It holds plain pointers and owns no layout.
  static std::vector<QEXFrmLayout*> layouts;
  return layouts;
}
}  // namespace

QEXViewer::QEXViewer(double iSupportWidthInMillimetres, int iSupportWidthInUnits)
    : _supportWidthInMillimetres(iSupportWidthInMillimetres), _supportWidthInUnits(iSupportWidthInUnits) {}

double QEXViewer::GetMMInSupportUnit() const {
  // Without a width in units there is no scale, and zero says so; 300 mm over 1200 units gives
  // 0.25.
  if (_supportWidthInUnits <= 0) return 0.0;
  return _supportWidthInMillimetres / _supportWidthInUnits;
}

QEX3DViewpoint& QEXViewer::GetMain3DViewpoint() {
  return _main3DViewpoint;
}

QEXFrmWindow::QEXFrmWindow(double iSupportWidthInMillimetres, int iSupportWidthInUnits)
    : _viewer(iSupportWidthInMillimetres, iSupportWidthInUnits) {}

QEXViewer* QEXFrmWindow::GetViewer() {
  return &_viewer;
}

QEXFrmLayout::QEXFrmLayout() {
  LiveLayouts().push_back(this);
}

QEXFrmLayout::~QEXFrmLayout() {
  std::erase(LiveLayouts(), this);
}

QEXFrmLayout* QEXFrmLayout::GetCurrentLayout() {
  return LiveLayouts().empty() ? nullptr : LiveLayouts().back();
}

QEXFrmWindow* QEXFrmLayout::AddWindow(double iSupportWidthInMillimetres, int iSupportWidthInUnits) {
  // Each window has its own allocation, so the pointer returned stays valid when the vector grows.
  return _windows
      .emplace_back(std::make_unique<QEXFrmWindow>(iSupportWidthInMillimetres, iSupportWidthInUnits))
      .get();
}

bool QEXFrmLayout::SetCurrentWindow(QEXFrmWindow* iWindow) {
  const auto held = [&](const std::unique_ptr<QEXFrmWindow>& iHeld) { return iHeld.get() == iWindow; };
  // Null is accepted and leaves no current window; a window of another layout is refused.
  if (iWindow && std::ranges::none_of(_windows, held)) return false;
  _currentWindow = iWindow;
  return true;
}

QEXFrmWindow* QEXFrmLayout::GetCurrentWindow() const {
  return _currentWindow;
}

std::vector<QEXFrmWindow*> QEXFrmLayout::GetWindowList() const {
  std::vector<QEXFrmWindow*> windows;
  for (const std::unique_ptr<QEXFrmWindow>& window : _windows) windows.push_back(window.get());
  return windows;
}
