#include "QEXDrwView.h"
#include "drafting/QEXI2DLView.h"
#include "drafting/QEXI2DLayoutView.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// What marks a 2D layout view as one.
class QEX2DLayoutView final : public QEXExtension<QEXI2DLayoutView, QEXI2DLView> {};
}  // namespace

QEX_TIE(QEX2DLayoutView, QEXI2DLayoutView, kQEX2DLayoutViewLateType);
QEX_TIE(QEX2DLayoutView, QEXI2DLView, kQEX2DLayoutViewLateType);
