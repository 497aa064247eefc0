#include <string_view>

#include "QEXVisuJournal.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSLists.h"
#include "visu/QEX3DRep.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
// The display of an annotation view or a capture: one representation of it in the viewer, in the
// display mode asked, and the events it was sent. A view's members are the annotations it shows, which
// keep their own displays.
class QEXViewVisu final : public QEXExtension<QEXITPSVisuUpdate> {
 public:
  QEXViewVisu() = default;
  QEXViewVisu(const QEXViewVisu&) = delete;
  QEXViewVisu& operator=(const QEXViewVisu&) = delete;

  void ReleaseCaches() override { _rep = QEX3DRep_var(); }

  HRESULT PrepareVisu(QEXBaseUnknown*, int iMode) override {
    return Apply(QEXVisuEventKind::Prepare, iMode, [this, iMode] {
      _mode = iMode;
      if (_rep.IsNull()) Build();
    });
  }
  HRESULT IsVisuUpdatable() override { return Removed() ? E_FAIL : S_OK; }
  HRESULT Refresh() override {
    return Apply(
        QEXVisuEventKind::Refresh, 0, [] {}, true);
  }
  HRESULT SetMode(int iMode) override {
    return Apply(QEXVisuEventKind::SetMode, iMode, [this, iMode] { _mode = iMode; });
  }
  HRESULT RefreshVisu(bool iMembers) override {
    return Apply(
        QEXVisuEventKind::RefreshVisu, iMembers ? 1 : 0,
        [this, iMembers] {
          if (iMembers) RefreshAnnotations();
        },
        true);
  }
  HRESULT SetContext(QEXBaseUnknown* iContext) override {
    return Apply(QEXVisuEventKind::SetContext, iContext ? 1 : 0, [] {});
  }
  HRESULT RebuildVisu() override {
    return Apply(QEXVisuEventKind::Rebuild, 0, [this] { Build(); });
  }
  HRESULT UpdateVisu(int iRedraw) override {
    const HRESULT result = Apply(QEXVisuEventKind::Update, iRedraw, [this] {
      if (_rep.IsNull()) Build();
    });
    if (SUCCEEDED(result) && iRedraw != 0) Record(QEXVisuEventKind::Redraw);
    return result;
  }
  HRESULT RedrawAll() override {
    Record(QEXVisuEventKind::RedrawAll);
    if (Removed()) _rep = QEX3DRep_var();
    return S_OK;
  }

 private:
  bool Removed() const { return QEXISpecObject_var(&Target()).IsNull(); }
  void Record(QEXVisuEventKind iKind, int iArgument = 0) { QEXRecordVisuEvent(&Object(), iKind, iArgument); }

  void Build() { _rep = QEX3DRep_var::Adopt(QEX3DRep::CreateRep(&Object())); }

  // Records the operation and does it, the representation taking the mode after. A refresh of a view
  // that has no representation yet does nothing and says so with S_FALSE. E_FAIL once it is removed.
  template <class Operation>
  HRESULT Apply(QEXVisuEventKind iKind, int iArgument, Operation iOperation, bool iRefresh = false) {
    if (Removed()) return E_FAIL;
    Record(iKind, iArgument);
    const bool shown = !_rep.IsNull();
    iOperation();
    if (!_rep.IsNull()) _rep->SetMode(_mode);
    return iRefresh && !shown ? S_FALSE : S_OK;
  }

  void RefreshAnnotations() {
    const QEX_var<QEXITPSView> view(&Object());
    QEXITPSList* listed = nullptr;
    if (!view || FAILED(view->GetTPSs(&listed))) return;
    const auto annotations = QEXITPSList_var::Adopt(listed);
    if (!annotations) return;
    for (int position = 0; position < annotations->GetCount(); ++position) {
      QEX_var<QEXITPSComponent> annotation;
      if (FAILED(annotations->GetItem(position, annotation.Out()))) continue;
      if (const QEXITPSVisuUpdate_var visu(annotation.Get()); visu) visu->RefreshVisu(false);
    }
  }

  int _mode = 0;
  QEX3DRep_var _rep;
};

// A capture is drawn, refreshed and dropped as a view is.
constexpr std::string_view kShownAsViews[] = {"QEXTPSView", "QEXTPSExtractionView", "QEXTPSCapture"};
}  // namespace

QEX_TIE(QEXViewVisu, QEXITPSVisuUpdate, kShownAsViews);
