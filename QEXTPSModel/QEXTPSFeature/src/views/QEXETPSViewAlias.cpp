/*
 * Keeps a view's alias in step with its drafting view name: a write goes to the base alias first,
 * then into the name, and last to the set's observers, while a read starts from the base alias and
 * lets the name replace it.
 */
#include "views/QEXETPSViewAlias.h"

#include "drafting/QEXDbiViewToolbox.h"
#include "drafting/QEXIViewNameOwner.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSObservables.h"

bool QEXETPSViewAlias::HasViewName() {
  const QEXIViewNameOwner_var owner(Object().GetImpl());
  return owner && owner->GetViewName();
}

QEXUnicodeString QEXETPSViewAlias::GetAlias() {
  QEXUnicodeString alias = QEXETPSAlias::GetAlias();
  if (!HasViewName()) return alias;
  QEXDbiViewToolbox::GetAliasFromViewNameOwner(Object().GetImpl(), alias, nullptr);
  return TypeCodeTranslated(alias);
}

void QEXETPSViewAlias::SetAlias(const QEXUnicodeString& iAlias) {
  QEXETPSAlias::SetAlias(iAlias);
  if (HasViewName()) QEXDbiViewToolbox::SetAliasInViewNameOwner(Object().GetImpl(), iAlias);
  const QEX_var<QEXITPSView> view(Object().GetImpl());
  QEX_var<QEXITPSSet> set;
  // A view without a set is renamed all the same; just the announcement is left out.
  if (!view || FAILED(view->GetSet(set.Out())) || !set) return;
  const QEX_var<QEXIKEBViewsObservable> observable(set->GetImpl());
  if (observable) observable->FireViewRenamed(QEXBaseUnknown_var(&Object()));
}
