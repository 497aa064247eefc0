#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// An operation that rearranges the views of a set around a change of its annotations: started with a
// knowledge function (or none), applied, then ended. The host offers none.
class QEXITPSArrangeViewsOperator : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSArrangeViewsOperator, "71C2E84B-0D39-4F56-A8E1-3B6F9C2D5E11");

  // Starts the operation with the knowledge function of that name (null: none).
  virtual HRESULT Function(const char* iFunctionName) = 0;
  virtual HRESULT Apply() = 0;
  virtual HRESULT End(int iFirst, int iSecond, int iThird, int iFourth) = 0;
};
QEX_IID(QEXITPSArrangeViewsOperator);
