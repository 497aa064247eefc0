#pragma once

#include "math/QEXMathPlane.h"
#include "math/QEXMathTransformation.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITPSView;
class QEXITTRSList;

// The factory of an annotation set's views, as applications call it.
class QEXITPSViewFactory : public IUnknown {
  QEX_INTERFACE(QEXITPSViewFactory, "4A77B439-55B3-4A0B-BED8-02E23B200352");

  // QEXIKEBViewFactory::CreateView with a view text and no suffix number.
  virtual HRESULT CreateView(QEXITPSView** oView, const QEXMathPlane* iPlane, int iViewType,
                             QEXITTRSList* iTTRS, const QEXMathTransformation* iTransformation,
                             int iTransformationMode, QEXITPSView* iMotherView, double iOffset) = 0;
};
QEX_IID(QEXITPSViewFactory);
using QEXITPSViewFactory_var = QEX_var<QEXITPSViewFactory>;
