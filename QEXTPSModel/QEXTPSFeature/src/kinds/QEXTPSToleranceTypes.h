#pragma once

#include <optional>
#include <span>

#include "runtime/QEXBaseUnknown.h"
#include "tolerancing/QEXIKEBSemanticGDT.h"

// What a tolerance type code stands for: the interface of its characteristic and of its family.
struct QEXToleranceTypeRow {
  int First;
  int Last;
  const QEXIID* Type;
  const QEXIID* Family;
};

// What the two tolerance implementations share.
namespace tolerance {
// The row of the table that holds the code; null for no code, or one that no row holds.
const QEXToleranceTypeRow* RowOf(std::span<const QEXToleranceTypeRow> iTable, std::optional<int> iType);

// The kind of feature the tolerance applies to: a default annotation first, then a code that applies
// to one feature whatever the geometry, then its TTRS (one elementary TTRS, or several).
QEXTolerancedFeatureKind FeatureKind(QEXBaseUnknown& iTolerance, std::optional<int> iType,
                                     bool iSingleFeatureType);

// The kind of feature written for the caller: not determined for a tolerance whose feature is gone
// (null). E_INVALIDARG for a null output, else S_OK.
HRESULT WriteFeatureKind(int* oKind, QEXBaseUnknown* iTolerance, std::optional<int> iType,
                         bool iSingleFeatureType);

// The characteristic (or family) of the row written for the caller; nothing for a tolerance whose
// feature is gone, or no row.
void WriteType(const QEXIID** oIID, bool iBound, const QEXToleranceTypeRow* iRow, bool iFamily);

// Whether the object's characteristic, or its family, as its private access gives it, is the interface.
int IsOfType(QEXBaseUnknown* iObject, const QEXIID& iInterface, bool iFamily);
// Whether the row's characteristic, or its family, is the interface; false for no row.
bool RowAnswers(const QEXToleranceTypeRow* iRow, const QEXIID& iInterface, bool iFamily);
}  // namespace tolerance
