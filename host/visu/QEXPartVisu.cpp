#include "documents/QEXShapeFeatures.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "visu/KIRVOPart.h"

namespace {
// A part, as a walk down a selection path finds it.
class QEXPartVisu final : public QEXExtension<KIRVOPart> {};
}  // namespace

QEX_TIE(QEXPartVisu, KIRVOPart, kQEXPartLateType);
