#pragma once

#include "features/QEXIContainer.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// What moves the drafting data of annotations when they migrate from one part's container to another
// part's: called once before the annotations move and once after, with the same arguments. The add-in
// fills the two lists with the features it left behind and those it made.
class QEXIDftDatumPartAddin : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftDatumPartAddin, "5E1D7A30-2C4B-4F8E-A6D3-7B9C0E1F2A0E");
  virtual HRESULT ExportDataBefore(QEXBaseUnknown* iSourceDocument, QEXIContainer* iSourceContainer,
                                   QEXListValQEXBaseUnknown_var& ioOldFeatures,
                                   QEXBaseUnknown* iTargetDocument, QEXIContainer* iTargetContainer,
                                   QEXListValQEXBaseUnknown_var& ioNewFeatures,
                                   QEXISpecObject* iTargetPart) = 0;
  virtual HRESULT ExportDataAfter(QEXBaseUnknown* iSourceDocument, QEXIContainer* iSourceContainer,
                                  QEXListValQEXBaseUnknown_var& ioOldFeatures,
                                  QEXBaseUnknown* iTargetDocument, QEXIContainer* iTargetContainer,
                                  QEXListValQEXBaseUnknown_var& ioNewFeatures,
                                  QEXISpecObject* iTargetPart) = 0;
};
QEX_IID(QEXIDftDatumPartAddin);
using QEXIDftDatumPartAddin_var = QEX_var<QEXIDftDatumPartAddin>;
