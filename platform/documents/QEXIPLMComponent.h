#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// A PLM component: what the PLM side stores as one unit. Part documents (representation references)
// and reference products (a product document's root product, a part's reference product) are
// components; instances and the features of a document are held by one (QEXIPLMLinkable::GetComponent).
class QEXIPLMComponent : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIPLMComponent, "5D2B8E31-6C4A-4E97-B1F0-2A3C4D5E6F21");
};
QEX_IID(QEXIPLMComponent);
using QEXIPLMComponent_var = QEX_var<QEXIPLMComponent>;
