#pragma once

#include <memory>
#include <vector>

#include "runtime/QEXExport.h"
#include "visu/QEX3DViewpoint.h"

// A viewer: what a window shows of the model, drawn on a support (a screen, a sheet) whose width it
// knows both in millimetres and in the support's own units (pixels, printer dots).
class QEX_HOST_API QEXViewer {
 public:
  QEXViewer(double iSupportWidthInMillimetres, int iSupportWidthInUnits);

  // Millimetres that one unit of the support covers: its width in millimetres over its width in units.
  // 0 for a support without width.
  double GetMMInSupportUnit() const;
  // The viewpoint of the viewer's 3D scene.
  QEX3DViewpoint& GetMain3DViewpoint();

 private:
  double _supportWidthInMillimetres;
  int _supportWidthInUnits;
  QEX3DViewpoint _main3DViewpoint;
};

// A window of a layout, and its viewer.
class QEX_HOST_API QEXFrmWindow {
 public:
  QEXFrmWindow(double iSupportWidthInMillimetres, int iSupportWidthInUnits);

  QEXViewer* GetViewer();

 private:
  QEXViewer _viewer;
};

// The windows of the application's frame. At most one layout is current: the last one made that is
// still alive. The layout owns its windows; at most one of them is current, the last one activated.
class QEX_HOST_API QEXFrmLayout {
 public:
  QEXFrmLayout();
  ~QEXFrmLayout();
  QEXFrmLayout(const QEXFrmLayout&) = delete;
  QEXFrmLayout& operator=(const QEXFrmLayout&) = delete;

  // The current layout, borrowed; null when there is none (a session without its frame).
  static QEXFrmLayout* GetCurrentLayout();

  // A new window of the layout, on a support of that width in millimetres and in units; not made
  // current. Borrowed: it lives as long as the layout.
  QEXFrmWindow* AddWindow(double iSupportWidthInMillimetres, int iSupportWidthInUnits);
  // Makes one of the layout's windows current; null makes none current. False, and nothing changed, for
  // a window of another layout.
  bool SetCurrentWindow(QEXFrmWindow* iWindow);
  // The current window, borrowed; null when none is.
  QEXFrmWindow* GetCurrentWindow() const;
  // The windows in the order made, borrowed.
  std::vector<QEXFrmWindow*> GetWindowList() const;

 private:
  std::vector<std::unique_ptr<QEXFrmWindow>> _windows;
  QEXFrmWindow* _currentWindow = nullptr;
};
