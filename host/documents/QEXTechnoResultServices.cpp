#include <vector>

#include "QEXBRepSelection.h"
#include "QEXPart.h"
#include "QEXThreadFeature.h"
#include "documents/QEXIPrtPart.h"
#include "documents/QEXITerTechRes.h"
#include "documents/QEXITerTechnoResultServices.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"

namespace {
class QEXTechnoResultServices final : public QEXObjectWith<QEXITerTechnoResultServices> {
 public:
  QEXTechnoResultServices() : QEXObjectWith(QEXLateType::Declare("QEXTechnoResultServices")) {}

  HRESULT GetResults(QEXPathElement* iPath, QEXListValQEXBaseUnknown_var& ioResults) override {
    if (!iPath) return E_INVALIDARG;
    const QEXBaseUnknown_var partFeature = QEXBaseUnknown_var::Adopt(iPath->FindElement(QEXIPrtPart::kIID));
    for (int position = 1; position <= iPath->GetSize(); ++position) {
      QEXBaseUnknown* element = iPath->GetElement(position);
      if (const QEX_var<QEXITerTechRes> result(element); !result.IsNull()) {
        Add(QEXBaseUnknown_var(result.Get()), ioResults);
        continue;
      }
      QEXISpecObject_var part = QEXISpecObject_var(partFeature.Get());
      if (const QEXBRepSelection* selection = QEXBRepSelection::From(element)) part = selection->Part();
      AddResultsOfFace(part, element, ioResults);
    }
    return S_OK;
  }

 private:
  ~QEXTechnoResultServices() override = default;

  static void Add(const QEXBaseUnknown_var& iResult, QEXListValQEXBaseUnknown_var& ioResults) {
    if (!iResult.IsNull() && ioResults.Locate(iResult) == 0) ioResults.Append(iResult);
  }

  // The hole that made a face, then the thread whose wall it is.
  static void AddResultsOfFace(const QEXISpecObject_var& iPart, QEXBaseUnknown* iFace,
                               QEXListValQEXBaseUnknown_var& ioResults) {
    const QEXPart* part = iPart.IsNull() ? nullptr : QEXPart::Of(iPart.Get());
    if (!part) return;
    QEXListPtrQEXCell cells;
    if (const QEXIBRepAccess_var selection(iFace); !selection.IsNull())
      selection->GetCells(cells);
    else if (const QEXCell_var cell(iFace); !cell.IsNull())
      cells.Append(cell);
    for (const QEXCell_var& cell : cells) {
      for (const QEXFaceName& name : part->NamesOf(cell.Get()))
        if (const QEX_var<QEXITerTechRes> result(part->Shape(name.Feature)); !result.IsNull())
          Add(QEXBaseUnknown_var(result.Get()), ioResults);
      Add(QEXBaseUnknown_var(QEXThreadOfFace(iPart.Get(), cell.Get()).Get()), ioResults);
    }
  }
};
}  // namespace

HRESULT QEXCreateQEXITerTechnoResultServices(QEXITerTechnoResultServices** oServices) {
  if (!oServices) return E_INVALIDARG;
  *oServices = new QEXTechnoResultServices();
  return S_OK;
}
