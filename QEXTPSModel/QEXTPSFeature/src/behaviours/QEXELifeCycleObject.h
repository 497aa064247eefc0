#pragma once

#include "features/QEXSpecLifeCycleObjectExt.h"

// The removal of annotations, sets, views and result sets. Each cuts what would dangle once its feature
// is gone (links, subscriptions, its drafting counterpart, the knowledge strings of a set ...), hands
// over to the modeler's removal, then has the viewer and the tree let the feature go. A document being
// closed skips all of it: only the modeler's removal runs. A missing interface skips its step.
class QEXELifeCycleObject : public QEXSpecLifeCycleObjectExt {
 public:
  void remove(int iClosing) override;

 protected:
  // Whether the removal is only the modeler's: the document closes, or the feature is the source of a
  // clipboard copy being made.
  bool RemovesOnlyTheFeature(int iClosing);
  // The last steps of every annotation removal: the visualisation left, the modeler's removal, the
  // redraws of what showed the annotation.
  void RemoveAndRedraw(QEXBaseUnknown* iViewVisualisation);
  // A dimension generated from a feature of the part has that feature drawn again. E_FAIL for an
  // annotation that is no generated dimension.
  HRESULT RedrawGeneratingFeature();
};

// A note of annotation: its ditto goes with its drafting counterpart, under the same sharing rule.
class QEXELifeCycleObjectNOA final : public QEXELifeCycleObject {
 public:
  void remove(int iClosing) override;
};

// An annotation set: its knowledge strings, and every drafting standard of its drafting container but
// the first.
class QEXELifeCycleObjectSet final : public QEXSpecLifeCycleObjectExt {
 public:
  void remove(int iClosing) override;
};

// An annotation view or extraction view: when it was the active view, the set's next active view is
// drawn again. A view that is no annotation view is reported and stays.
class QEXELifeCycleObjectView final : public QEXSpecLifeCycleObjectExt {
 public:
  void remove(int iClosing) override;
};

// A result set: the framework is told of it first, closing or not.
class QEXELifeCycleObjectResultSet final : public QEXSpecLifeCycleObjectExt {
 public:
  void remove(int iClosing) override;
};
