/*
 * Answers the drafting side's questions about an extraction view from two sources: the type comes
 * from the extraction type through a table, and the name objects come from the feature's
 * attributes. Each answer is read anew, so a changed extraction type shows at the next call.
 */
#include "views/QEXEViewTPSExtractionView.h"

#include "drafting/QEXDrwViewType.h"
#include "drafting/QEXIViewNameOwner.h"
#include "support/QEXTPSAttributeNames.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXITPSExtractionView.h"

namespace {
// The drafting view type of each extraction type: aligned view, aligned cut, offset view, offset cut.
constexpr QEXDrwViewType kTypeOfExtraction[] = {QEXDrwViewType::SectionView, QEXDrwViewType::SectionCut,
                                                QEXDrwViewType::SectionView, QEXDrwViewType::SectionCut};
}  // namespace

int QEXEViewTPSExtractionView::GetViewTypeCode() {
  const QEX_var<QEXITPSExtractionView> extraction(&Object());
  int type = -1;
  // The extraction type is used as an index into the table, so anything outside 0 to 3 must stop
  // here: 1 gives SectionCut, while 4 or a failed read gives Unknown.
  if (!extraction || FAILED(extraction->GetExtractionType(&type)) || type < 0 ||
      type >= static_cast<int>(std::size(kTypeOfExtraction)))
    return static_cast<int>(QEXDrwViewType::Unknown);
  return static_cast<int>(kTypeOfExtraction[type]);
}

QEXIViewName_var QEXEViewTPSExtractionView::GetViewName() {
  QEXISpecObject_var name;
  // Without a held value the name stays null, and a null handle is returned.
  if (Attributes().Holds(attr::ViewName)) Attributes().Read(attr::ViewName, name);
  return QEXIViewName_var(name.Get());
}

void QEXEViewTPSExtractionView::UpdateViewName() {
  const QEXIViewNameOwner_var owner(&Object());
  if (!check::Handle(owner, QEX_HERE)) return;
  check::Condition(SUCCEEDED(owner->UpdateViewName()), QEX_HERE);
}

QEXISpecObject_var QEXEViewTPSExtractionView::GetNameObject() {
  QEXISpecObject_var literal;
  if (Attributes().Holds(attr::ViewNameLiteral)) Attributes().Read(attr::ViewNameLiteral, literal);
  return literal;
}
