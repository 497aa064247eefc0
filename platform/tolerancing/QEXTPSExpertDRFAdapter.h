#pragma once

#include "runtime/QEXExport.h"
#include "runtime/QEXResult.h"

class QEXITPSDatumSimple;
class QEXITPSList;

// What the international rules allow the datums of a reference frame.
class QEX_HOST_API QEXTPSExpertDRFAdapter {
 public:
  // Whether the datum can carry a material condition in the frame whose datums are given
  // (QEXITPSReferenceFrame::GetDatums): a datum of the frame established by a feature of size (a
  // cylinder, a sphere, two parallel opposite planes, or a pattern of them). False for a datum the
  // frame does not hold or that stands on no TTRS. E_INVALIDARG for a null datum or list.
  static HRESULT GetMatCondDatum(QEXITPSDatumSimple* iDatum, QEXITPSList* iFrameDatums, bool& oCapable);
};
