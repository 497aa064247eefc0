#pragma once

#include <vector>

#include "documents/QEXPathElement.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXIID.h"
#include "runtime/QEXList.h"
#include "visu/QEX3DViewpoint.h"

// The visualisation manager of the session: which model objects each viewpoint shows, and by which of
// their representations. A viewpoint is known by its address: whoever attaches to one detaches from it
// before it goes.
class QEX_HOST_API QEXVisManager {
 public:
  // The session's manager; never null.
  static QEXVisManager* GetVisManager();

  // Makes the viewpoint show the object at the path's leaf through the first interface of the list
  // that it answers and that gives a representation now (QEXI3DGeoVisu, QEXI3DSideCompVisu,
  // QEXI2DGeoVisu, QEXITPS3DGeoVisu); one reference is held on that representation until the viewpoint
  // is detached. The command (may be null) and the four integers after it are reserved (0); iShow
  // non-zero shows the representation, 0 attaches it hidden. E_INVALIDARG for a null path or viewpoint,
  // or an empty path; E_FAIL when the object answers none of the interfaces with a representation.
  HRESULT AttachTo(QEXPathElement* iPath, QEX3DViewpoint* iViewpoint, const std::vector<QEXIID>& iInterfaces,
                   QEXBaseUnknown* iCommand, int iReserved1, int iReserved2, int iReserved3, int iReserved4,
                   int iShow);
  // The viewpoint shows nothing any more (iReserved is 0). S_FALSE when it showed nothing.
  HRESULT DetachFrom(QEX3DViewpoint* iViewpoint, int iReserved);
  // The representations the viewpoint shows, in the order attached, each with a reference held by the list.
  QEXListValQEXBaseUnknown_var ListReps(const QEX3DViewpoint* iViewpoint) const;

 private:
  QEXVisManager() = default;

  struct Attachment {
    const QEX3DViewpoint* Viewpoint;
    QEXBaseUnknown_var Rep;
  };
  std::vector<Attachment> _attachments;
};
