#include <string>

#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXTPSMarkers.h"

// Non-semantic datums that say they are datums, until their kind is built: a feature named "datum..."
// answers the datum's marker. It does nothing else.
namespace {
class QEXETestDatum final : public QEXExtension<QEXITPSNonSemanticDatum> {};
}  // namespace

extern "C" QEX_LIBRARY_API int QEXTestConditionNamedDatum(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEX_var<QEXISpecObject> feature(iObject);
  return feature && feature->GetName().ConvertToChar().starts_with("datum") ? 1 : 0;
}

QEX_TIE_IF(QEXETestDatum, QEXITPSNonSemanticDatum, "QEXTPSNonSemanticDatum", QEXTestConditionNamedDatum);
