/*
 * Follows a tolerance to its reference frame and asks the tolerance's first TTRS how it relates to
 * the frame's; a failure at any step gives an empty result.
 */
#include "tolerance/QEXTPSDatumRelation.h"

#include "support/QEXFirstTTRS.h"
#include "tolerancing/QEXITPSAssociatedRefFrame.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "ttrs/QEXIKEBTTRS.h"

std::optional<int> QEXTPSDatumRelationCode(QEXBaseUnknown& iTolerance) {
  const QEX_var<QEXIKEBTTRS> toleranced(QEXFirstTTRSOf(&iTolerance));
  const QEX_var<QEXITPSAssociatedRefFrame> associated(&iTolerance);
  QEX_var<QEXITPSReferenceFrame> frame;
  if (!toleranced || !associated || FAILED(associated->GetReferenceFrame(frame.Out())) || !frame)
    return std::nullopt;
  const QEX_var<QEXITTRS> datum = QEXFirstTTRSOf(frame.Get());
  int code = 0;
  // A code of 0 is a valid answer, distinct from nothing.
  if (!datum || FAILED(toleranced->GetRelationCode(datum.Get(), code))) return std::nullopt;
  return code;
}
