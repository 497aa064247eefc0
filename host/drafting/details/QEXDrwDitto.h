#pragma once

#include <string_view>

#include "drafting/QEXI2DDetail.h"
#include "drafting/QEXIDftDitto.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

inline constexpr std::string_view kQEXDrwDittoLateType = "QEXDrwDitto";

// A drafting view as a 2D detail: the elements it draws are those of the view.
class QEX_HOST_API QEXDrw2DDetail final : public QEXExtension<QEXI2DDetail> {
 public:
  HRESULT GetDetailElements(QEXListValQEXBaseUnknown_var& ioElements) override;
};

// A ditto: a feature that links the detail it instantiates and the sketch it is placed in.
class QEX_HOST_API QEXDrwDitto final : public QEXExtension<QEXI2DDitto, QEXIDftDitto> {
 public:
  HRESULT GetDetail(QEXI2DDetail** oDetail) override;
  HRESULT GetSketch(QEXISketch** oSketch) override;
};
