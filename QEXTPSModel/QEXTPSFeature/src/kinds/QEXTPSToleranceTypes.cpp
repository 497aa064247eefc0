/*
 * Turns a tolerance's stored type code into the interface of its characteristic or family, and
 * into the kind of feature it applies to. RowOf looks the code up in a table the caller passes in,
 * and WriteType and RowAnswers then work on the row it found. IsOfType goes through the object's
 * private access instead of a table.
 */
#include "kinds/QEXTPSToleranceTypes.h"

#include "tolerancing/QEXIKEBDefaultAnnotation.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSList.h"

namespace tolerance {
const QEXToleranceTypeRow* RowOf(std::span<const QEXToleranceTypeRow> iTable, std::optional<int> iType) {
  if (!iType) return nullptr;
  // Both ends of a row belong to it and the first match wins. In a table with rows 0 to 4 and 6 to
  // 8, code 4 finds the first row and code 5 finds none.
  for (const QEXToleranceTypeRow& row : iTable)
    if (*iType >= row.First && *iType <= row.Last) return &row;
  return nullptr;
}

QEXTolerancedFeatureKind FeatureKind(QEXBaseUnknown& iTolerance, std::optional<int> iType,
                                     bool iSingleFeatureType) {
  if (QEX_var<QEXIKEBDefaultAnnotation>(&iTolerance)) return QEXTolerancedFeatureKind::DefaultAnnotation;
  if (iType && iSingleFeatureType) return QEXTolerancedFeatureKind::Single;
  QEX_var<QEXITPS> annotation(&iTolerance);
  QEX_var<QEXITTRSList> ttrs;
  if (!annotation || FAILED(annotation->GetTTRS(ttrs.Out())) || !ttrs)
    return QEXTolerancedFeatureKind::NotDetermined;
  QEX_var<QEXITTRS> first;
  // Only a count of exactly 1 with a readable, elementary TTRS is Single; an empty list ends as
  // Several.
  const bool single = ttrs->GetCount() == 1 && SUCCEEDED(ttrs->GetItem(0, first.Out())) && first &&
                      first->IsComposite() == QEXTTRSComposition::Elementary;
  return single ? QEXTolerancedFeatureKind::Single : QEXTolerancedFeatureKind::Several;
}

HRESULT WriteFeatureKind(int* oKind, QEXBaseUnknown* iTolerance, std::optional<int> iType,
                         bool iSingleFeatureType) {
  if (!oKind) return E_INVALIDARG;
  const QEXTolerancedFeatureKind kind = iTolerance ? FeatureKind(*iTolerance, iType, iSingleFeatureType)
                                                   : QEXTolerancedFeatureKind::NotDetermined;
  *oKind = static_cast<int>(kind);
  return S_OK;
}

void WriteType(const QEXIID** oIID, bool iBound, const QEXToleranceTypeRow* iRow, bool iFamily) {
  // Without a row the caller's pointer stays untouched, which is why IsOfType starts from null.
  if (oIID && iBound && iRow) *oIID = iFamily ? iRow->Family : iRow->Type;
}

int IsOfType(QEXBaseUnknown* iObject, const QEXIID& iInterface, bool iFamily) {
  QEX_var<QEXITPSPrivateAccess> access(iObject);
  if (!access) return 0;
  const QEXIID* type = nullptr;
  if (iFamily)
    access->GetBaseTypeIID(&type);
  else
    access->GetTypeIID(&type);
  return type && *type == iInterface ? 1 : 0;
}

bool RowAnswers(const QEXToleranceTypeRow* iRow, const QEXIID& iInterface, bool iFamily) {
  return iRow && *(iFamily ? iRow->Family : iRow->Type) == iInterface;
}
}  // namespace tolerance
