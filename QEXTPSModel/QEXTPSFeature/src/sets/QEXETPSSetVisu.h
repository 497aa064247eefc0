#pragma once

#include "support/QEXFeatureExtension.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBVisuServices.h"
#include "tolerancing/sets/QEXIKEBSetCacheMngt.h"
#include "tolerancing/sets/QEXIKEBSetVisu.h"
#include "tolerancing/sets/QEXITPSSetVisu.h"
#include "visu/QEXIKEBSetVisuManagement.h"

// Whether a set is shown in the editor. In display mode 1 the state is read and written live, through
// the set's display and its property "EditorGraphVisu"; in mode 0, chosen at construction when the
// editor's settings ask for the browser's workbench, it lives in a cache. One object a set, for the
// set's life; it keeps that mode, the cache and a flag of its callers' in memory, never stored.
class QEXETPSSetVisu final : public QEXFeatureExtension<QEXIKEBSetCacheMngt, QEXIKEBSetVisu, QEXITPSSetVisu> {
 public:
  QEXETPSSetVisu();
  ~QEXETPSSetVisu() override;
  QEXETPSSetVisu(const QEXETPSSetVisu&) = delete;
  QEXETPSSetVisu& operator=(const QEXETPSSetVisu&) = delete;

  // QEXIKEBSetCacheMngt
  HRESULT GetCacheState(bool* oState) override;
  HRESULT SetCacheState(bool iState) override;

  // QEXIKEBSetVisu, whose first two operations QEXITPSSetVisu shares
  HRESULT IsShown(bool* oShown) override;
  HRESULT SetShown(bool iShown) override;
  HRESULT GetVisuMode(int* oMode) override;
  HRESULT SetVisuMode(int iMode) override;
  HRESULT GetGraphVisu(bool* oShown) override;
  HRESULT SetGraphVisu(bool iShown) override;

  // QEXITPSSetVisu
  HRESULT GetState(bool* oShown) override;
  HRESULT ShowInTree(bool iShown) override;

 private:
  // The set's display; null, after a report, for a set without one.
  QEXIKEBSetVisuManagement_var Display(check::Place iPlace) const;
  bool Live() const { return _visuMode != 0; }

  int _visuMode = 1;
  bool _cacheState = true;
  bool _graphVisu = false;
  QEXIKEBVisuServices_var _visuServices;
};
