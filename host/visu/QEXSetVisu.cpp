/*
 * Displays an annotation set through a bag representation with one child for each member, and
 * records each request in the viewer's journal. PrepareVisu builds the bag if there is none,
 * UpdateVisu rebuilds it when its children no longer match the set's members, and RebuildVisu
 * always does. ApplyState then copies the live state and the mode onto the bag, so it has to
 * follow any change of these or any build. Most calls answer E_FAIL once the set is removed, while
 * RedrawAll takes that moment to let the representation go.
 */
#include <string_view>
#include <vector>

#include "QEXSetMembers.h"
#include "QEXVisuJournal.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "visu/QEX3DRep.h"
#include "visu/QEXI3DGeoVisu.h"
#include "visu/QEXIKEBSetVisuManagement.h"
#include "visu/QEXIRedrawEvent.h"
#include "visu/QEXITPSVisuUpdate.h"

namespace {
using Members = std::vector<QEXISpecObject_var>;

// The display of an annotation set: its representation, a bag with a child for each view, annotation
// and capture of the set, its display and live states, and its redraw events.
class QEXSetVisu final
    : public QEXExtension<QEXITPSVisuUpdate, QEXIKEBSetVisuManagement, QEXI3DGeoVisu, QEXIRedrawEvent> {
 public:
  QEXSetVisu() = default;
  ~QEXSetVisu() override { DropRep(); }
  QEXSetVisu(const QEXSetVisu&) = delete;
  QEXSetVisu& operator=(const QEXSetVisu&) = delete;

  // Mode and both states survive; the next PrepareVisu or UpdateVisu builds the representation
  // again from them.
  void ReleaseCaches() override {
    _context = QEXBaseUnknown_var();
    DropRep();
  }

  // QEXITPSVisuUpdate
  HRESULT PrepareVisu(QEXBaseUnknown* iContext, int iMode) override {
    if (Removed()) return E_FAIL;
    Record(QEXVisuEventKind::Prepare, iMode);
    _context = iContext;
    _mode = iMode;
    // An existing representation is kept even if the set's members have changed; comparing them is
    // left to UpdateVisu.
    if (_rep.IsNull()) Build();
    ApplyState();
    return S_OK;
  }
  HRESULT IsVisuUpdatable() override { return Removed() ? E_FAIL : S_OK; }
  HRESULT Refresh() override {
    if (Removed()) return E_FAIL;
    Record(QEXVisuEventKind::Refresh);
    return RefreshRep();
  }
  HRESULT SetMode(int iMode) override {
    if (Removed()) return E_FAIL;
    Record(QEXVisuEventKind::SetMode, iMode);
    _mode = iMode;
    ApplyState();
    return S_OK;
  }
  HRESULT RefreshVisu(bool iMembers) override {
    if (Removed()) return E_FAIL;
    Record(QEXVisuEventKind::RefreshVisu, iMembers ? 1 : 0);
    const HRESULT result = RefreshRep();
    if (!iMembers) return result;
    // Members are asked to refresh themselves alone, so the request goes no deeper than one level.
    // Their results do not change the one returned, which tells only whether the set had a
    // representation.
    for (const QEXISpecObject_var& member : ListMembers())
      if (const QEXITPSVisuUpdate_var visu(member); !visu.IsNull()) visu->RefreshVisu(false);
    return result;
  }
  HRESULT SetContext(QEXBaseUnknown* iContext) override {
    if (Removed()) return E_FAIL;
    Record(QEXVisuEventKind::SetContext, iContext ? 1 : 0);
    _context = iContext;
    return S_OK;
  }
  HRESULT RebuildVisu() override {
    if (Removed()) return E_FAIL;
    Record(QEXVisuEventKind::Rebuild);
    Build();
    ApplyState();
    return S_OK;
  }
  HRESULT UpdateVisu(int iRedraw) override {
    if (Removed()) return E_FAIL;
    Record(QEXVisuEventKind::Update, iRedraw);
    // The null test must come first, because InStep reads the representation without checking it.
    if (_rep.IsNull() || !InStep()) Build();
    ApplyState();
    if (iRedraw != 0) Record(QEXVisuEventKind::Redraw);
    return S_OK;
  }
  HRESULT RedrawAll() override {
    Record(QEXVisuEventKind::RedrawAll);
    // Recorded and answered with S_OK even for a removed set, whose context and representation are
    // released here.
    if (Removed()) {
      _context = QEXBaseUnknown_var();
      DropRep();
    }
    return S_OK;
  }

  // QEXIKEBSetVisuManagement
  HRESULT SetVisuMode(int iCode, int iScope) override {
    if (Removed()) return E_FAIL;
    const auto scope = static_cast<QEXSetVisuScope>(iScope);
    if (scope != QEXSetVisuScope::Set && scope != QEXSetVisuScope::SetAndMembers) return E_INVALIDARG;
    const bool wasLive = _live;
    // Only _live reaches the viewer; _shown is the state asked for. After ShowLive, Hide sets
    // _shown to false but the set stays displayed; Synchronise then copies it to _live, which
    // hides the set and records a redraw.
    switch (static_cast<QEXSetVisuCode>(iCode)) {
      case QEXSetVisuCode::ShowLive:
        _shown = _live = true;
        break;
      case QEXSetVisuCode::HideLive:
        _shown = _live = false;
        break;
      case QEXSetVisuCode::Synchronise:
        _live = _shown;
        break;
      case QEXSetVisuCode::Hide:
        _shown = false;
        break;
      case QEXSetVisuCode::Show:
        _shown = true;
        break;
      default:
        // An unknown code leaves before anything is recorded or applied.
        return E_INVALIDARG;
    }
    Record(QEXVisuEventKind::SetVisuMode, iCode);
    ApplyState();
    // With the scope Set the children keep their own state and only the bag changes.
    if (scope == QEXSetVisuScope::SetAndMembers && !_rep.IsNull())
      for (int position = 1; position <= _rep->GetChildCount(); ++position)
        _rep->GetChildRep(position)->SetShown(_live);
    if (_live != wasLive) Record(QEXVisuEventKind::Redraw);
    return S_OK;
  }
  HRESULT GetState(bool* oShown) override { return Answer(_shown, oShown); }
  HRESULT GetLiveState(bool* oShown) override { return Answer(_live, oShown); }

  // QEXIRedrawEvent
  HRESULT Redraw() override { return Send(QEXVisuEventKind::Redraw); }
  HRESULT RedrawContainer() override { return Send(QEXVisuEventKind::RedrawContainer); }
  HRESULT SendRedraw() override { return Send(QEXVisuEventKind::RedrawRepresentation); }
  HRESULT SendNodeRedraw() override { return Send(QEXVisuEventKind::RedrawNode); }

  // QEXI3DGeoVisu
  QEX3DRep* GetRep() override {
    if (Removed() || _rep.IsNull()) return nullptr;
    // The caller gets a counted reference of its own, so the bag may outlive this object's hold on
    // it.
    return QEX3DRep_var(_rep.Get()).Detach();
  }

 private:
  // Asked again at each call and not kept, so that a removal is noticed at once.
  QEXISpecObject_var Feature() const { return QEXISpecObject_var(&Target()); }
  bool Removed() const { return Feature().IsNull(); }
  void Record(QEXVisuEventKind iKind, int iArgument = 0) { QEXRecordVisuEvent(&Object(), iKind, iArgument); }

  HRESULT Send(QEXVisuEventKind iKind) {
    Record(iKind);
    return S_OK;
  }

  HRESULT Answer(bool iState, bool* oShown) const {
    if (!oShown) return E_INVALIDARG;
    if (Removed()) return E_FAIL;
    *oShown = iState;
    return S_OK;
  }

  // What the set shows: its views (the active one first), annotations and captures, each once.
  Members ListMembers() const { return QEXSetMembers::Of(Feature().Get()).All(); }

  // The representation shows exactly the set's members, in order.
  bool InStep() const {
    const Members members = ListMembers();
    // Equal counts make every position below valid, so GetChildRep cannot give null in the loop.
    if (_rep->GetChildCount() != static_cast<int>(members.size())) return false;
    for (std::size_t index = 0; index < members.size(); ++index) {
      // GetModelObject hands over a counted reference, and Adopt takes it without counting again;
      // otherwise each comparison would leak one.
      const QEXBaseUnknown_var shown =
          QEXBaseUnknown_var::Adopt(_rep->GetChildRep(static_cast<int>(index) + 1)->GetModelObject());
      if (!QEXComCmp(shown.Get(), members[index].Get())) return false;
    }
    return true;
  }

  void Build() {
    DropRep();
    _rep = QEX3DBagRep_var::Adopt(QEX3DBagRep::CreateRep());
    for (const QEXISpecObject_var& member : ListMembers()) {
      const QEX3DRep_var child = QEX3DRep_var::Adopt(QEX3DRep::CreateRep(member.Get()));
      // Children start in the live state; the bag's own state is left to ApplyState, which each
      // caller runs after this.
      child->SetShown(_live);
      _rep->AddChildRep(child.Get());
    }
  }

  HRESULT RefreshRep() {
    if (_rep.IsNull()) return S_FALSE;
    ApplyState();
    return S_OK;
  }

  // A set that the viewer does not show cannot be picked either.
  void ApplyState() {
    if (_rep.IsNull()) return;
    _rep->SetShown(_live);
    _rep->SetPickable(_live);
    _rep->SetMode(_mode);
  }

  void DropRep() {
    if (_rep.IsNull()) return;
    // Emptied before release, because someone who got the bag from GetRep may still hold it and
    // would otherwise keep the members' objects alive.
    _rep->Empty();
    _rep = QEX3DBagRep_var();
  }

  int _mode = 0;
  bool _shown = true;
  bool _live = true;
  QEXBaseUnknown_var _context;
  QEX3DBagRep_var _rep;
};
}  // namespace

namespace {
// A result set is displayed, and redrawn, as an annotation set is.
constexpr std::string_view kDisplayedSets[] = {kQEXTPSSetLateType, kQEXTPSResultSetLateType};
}  // namespace

QEX_TIE(QEXSetVisu, QEXITPSVisuUpdate, kDisplayedSets);
// Result sets are not tied here, so SetVisuMode, which alone changes _live, does not reach them
// and they stay live.
QEX_TIE(QEXSetVisu, QEXIKEBSetVisuManagement, kQEXTPSSetLateType);
QEX_TIE(QEXSetVisu, QEXI3DGeoVisu, kDisplayedSets);
QEX_TIE(QEXSetVisu, QEXIRedrawEvent, kDisplayedSets);
