/*
 * Gives a datum's one field, its label, by walking from the feature to its label bloc, to the item
 * that bloc owns and to that item's parameter value.
 */
#include "features/QEXIEarlySpec.h"
#include "knowledge/QEXICkeParm.h"
#include "presentation/contents/QEXTPSKindTextContents.h"

namespace {
// The label parameter: the first item the datum's label bloc owns.
constexpr const char* kLabelBloc = "LabelBloc";
constexpr int kLabelItem = 1;
}  // namespace

HRESULT QEXETPSDatumTextContent::GetKind(QEXUnicodeString& oKind, int* oVersion) {
  return Kind("DATUM", oKind, oVersion);
}

HRESULT QEXETPSDatumTextContent::GetFields(QEXUnicodeString** oFields, int* oCount) {
  // Each check that fails here or below returns before HandOut, so the caller's outputs stay as
  // they were.
  if (Target().IsRemoved()) return E_FAIL;
  const QEX_var<QEXIEarlySpec> blocs(&Object());
  if (!blocs || FAILED(blocs->SelectBloc(kLabelBloc))) return E_FAIL;
  const QEXISpecObject_var item = QEXISpecObject_var::Adopt(blocs->GetAggregatedItem(kLabelItem));
  const QEXICkeParm_var label(item.Get());
  if (!label) return E_FAIL;
  constexpr int kCount = 1;
  std::unique_ptr<QEXUnicodeString[]> fields = NewFields(kCount);
  label->GetValueText(fields[0]);
  HandOut(std::move(fields), kCount, oFields, oCount);
  return S_OK;
}
