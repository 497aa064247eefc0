/*
 * Reaches the tolerancing sets of a part from one of its representations, to find, create or list
 * them, and passes display requests on to a set. Lookups run from the representation to its part
 * container, the part feature and the set manager; a break along the way comes back as an empty
 * pointer, which the public methods turn into E_FAIL. Creation stops at the container, which
 * supplies the factory. Visibility and redraw calls start from the set and need none of this.
 */
#include "QEXComponentRegistration.h"
#include "documents/QEXIPrtContainer.h"
#include "documents/QEXIPsiRepRefApplicativeDataAccess.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBResultSet.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXIKEBVisuServices.h"
#include "tolerancing/QEXITPSSetFactory.h"
#include "tolerancing/QEXITPSSetManager.h"
#include "tolerancing/QEXKEBComponent62.h"
#include "tolerancing/QEXTPSComponent60.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSSetTreeVisibility.h"
#include "visu/QEXIKEBSetVisuManagement.h"
#include "visu/QEXIRedrawEvent.h"

namespace {
// The part container of a representation of a part; empty for any other object.
QEX_var<QEXIPrtContainer> PartContainerOf(QEXBaseUnknown* iRepresentation) {
  QEXIPsiRepRefApplicativeDataAccess_var representation(iRepresentation);
  QEX_var<QEXIPrtContainer> container;
  // Callers judge the outcome by whether the container is empty, so no error code is passed on
  // from here.
  if (representation)
    representation->GetApplicativeContainer("QEXPrtCont", QEXIPrtContainer::kIID, container.OutVoid());
  return container;
}

// The sets and result sets of the representation's part, in child order; null for no part.
QEXITPSList_var SetsOf(QEXBaseUnknown* iRepresentation) {
  const QEX_var<QEXIPrtContainer> container = PartContainerOf(iRepresentation);
  QEXISpecObject_var part;
  // The container is tested first because it is empty for an object that represents no part.
  if (!container || FAILED(container->GetPartFeature(part))) return {};
  QEX_var<QEXITPSSetManager> manager(part);
  QEXITPSList_var sets;
  if (!manager || FAILED(manager->GetSets(sets.Out(), 0, false, nullptr, nullptr))) return {};
  return sets;
}

class QEXModelSets final : public QEXObjectWith<QEXTPSComponent60, QEXTPSSetTreeVisibility> {
 public:
  QEXModelSets() : QEXObjectWith(QEXLateType::Declare("QEXModelSets")) {}

  HRESULT FindSet(QEXBaseUnknown* iRepresentation, QEXBaseUnknown** oSet) override {
    if (!oSet) return E_INVALIDARG;
    *oSet = nullptr;
    const QEXITPSList_var sets = SetsOf(iRepresentation);
    // Testing the list inside the condition covers the case of no part: the loop does not run and
    // the method ends in E_FAIL, as it does when no member qualifies.
    for (int position = 0; sets && position < sets->GetCount(); ++position) {
      QEXITPSComponent_var member;
      sets->GetItem(position, member.Out());
      // The list mixes sets with result sets. The result set test comes first, so a member that
      // answers both interfaces is still passed over. For a result set R followed by sets S and T,
      // the answer is S.
      if (QEX_var<QEXIKEBResultSet>(member) || !QEXIKEBSet_var(member)) continue;
      *oSet = QEXBaseUnknown_var(member.Get()).Detach();
      return S_OK;
    }
    return E_FAIL;
  }

  HRESULT CreateSet(QEXBaseUnknown* iRepresentation, QEXBaseUnknown** oSet, QEXBaseUnknown**, int, int,
                    int) override {
    if (!oSet) return E_INVALIDARG;
    *oSet = nullptr;
    // An object that represents no part yields no factory, and the call ends in E_FAIL with the
    // output null.
    QEX_var<QEXITPSSetFactory> factory(PartContainerOf(iRepresentation));
    QEXIKEBSet_var set;
    if (!factory || FAILED(factory->GetOrCreatePartSet(set.Out())) || !set) return E_FAIL;
    *oSet = QEXBaseUnknown_var(set.Get()).Detach();
    return S_OK;
  }

  // A set's node in the tree is the set itself: its visibility is the set's display state.
  HRESULT SetVisibility(QEXIKEBSet* iSet, int iCode, int iScope, int) override {
    // A set that offers no display interface is treated as a wrong argument, not as a failure.
    // Otherwise the code and scope go on unchanged and the set's own answer is returned.
    QEXIKEBSetVisuManagement_var display(iSet);
    if (!display) return E_INVALIDARG;
    return display->SetVisuMode(iCode, iScope);
  }
  HRESULT Refresh(QEXIKEBSet* iSet, int) override {
    QEXIRedrawEvent_var node(iSet);
    // The redraw goes to the set's own node, so other nodes are not asked to redraw here.
    if (!node) return E_INVALIDARG;
    return node->SendNodeRedraw();
  }

 private:
  ~QEXModelSets() override = default;
};

class QEXSetVisuServices final : public QEXObjectWith<QEXKEBComponent62, QEXIKEBVisuServices> {
 public:
  QEXSetVisuServices() : QEXObjectWith(QEXLateType::Declare("QEXSetVisuServices")) {}

  HRESULT ListSets(QEXBaseUnknown* iRepresentation, QEXITPSList** oSets, int) override {
    if (!oSets) return E_INVALIDARG;
    *oSets = nullptr;
    QEXITPSList_var sets = SetsOf(iRepresentation);
    // The list is handed over whole, result sets included, unlike in FindSet, which filters them
    // out.
    if (!sets) return E_FAIL;
    *oSets = sets.Detach();
    return S_OK;
  }

  // The host's editors run the modelling workbench alone.
  bool TestWorkbench() override { return false; }

 private:
  ~QEXSetVisuServices() override = default;
};
}  // namespace

// The macros stand outside the unnamed namespace but in the same source file, where its classes
// can still be named.
QEX_NUMBERED_COMPONENT(QEXTPSBaseComponentNumber::SetVisibility, QEXModelSets);
QEX_NUMBERED_COMPONENT(QEXKEBBaseComponentNumber::VisuServices, QEXSetVisuServices);
