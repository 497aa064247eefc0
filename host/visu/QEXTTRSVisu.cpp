#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "ttrs/QEXIRGETopology.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXTTRSFeatures.h"
#include "visu/QEXITPS3DGeoVisu.h"

namespace {
// Adds to the bag a child for each cell of the component's RGEs: the component's own when it is an
// RGE, those of its members when it is a TTRS.
void AddCells(QEXBaseUnknown* iComponent, QEX3DBagRep& ioBag) {
  if (const QEX_var<QEXIRGETopology> topology(iComponent); !topology.IsNull()) {
    QEXListValQEXBaseUnknown_var cells;
    QEXListValQEXBaseUnknown_var bodies;
    if (topology->GetCells(cells, bodies) != S_OK) return;
    for (const QEXBaseUnknown_var& cell : cells) {
      const QEX3DRep_var child = QEX3DRep_var::Adopt(QEX3DRep::CreateRep(iComponent));
      if (child->SetGeometry(cell.Get()) == S_OK) ioBag.AddChildRep(child.Get());
    }
    return;
  }
  const QEX_var<QEXITTRS> ttrs(iComponent);
  if (ttrs.IsNull()) return;
  QEXListValQEXBaseUnknown_var components;
  if (ttrs->GetComponents(components) != S_OK) return;
  for (const QEXBaseUnknown_var& component : components) AddCells(component.Get(), ioBag);
}

// A TTRS as the viewer would show it.
class QEXTTRSVisu final : public QEXExtension<QEXITPS3DGeoVisu> {
 public:
  QEX3DRep* GetRep() override {
    const QEX_var<QEXITTRS> ttrs(&Target());
    if (ttrs.IsNull()) return nullptr;
    const QEX3DBagRep_var bag = QEX3DBagRep_var::Adopt(QEX3DBagRep::CreateRep());
    AddCells(ttrs.Get(), *bag);
    if (bag->GetChildCount() == 0) return nullptr;
    return QEX3DRep_var(bag.Get()).Detach();
  }
};
}  // namespace

QEX_TIE(QEXTTRSVisu, QEXITPS3DGeoVisu, kQEXTTRSLateType);
