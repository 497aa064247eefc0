/*
 * Finds the faces of a part's current solid that belong to a shape feature, by comparing the
 * feature's name with the names the part gives each face. GetBRepAccesses turns the result of
 * GetCells into selections. One class serves every shape kind, through a tie to the list of their
 * late types.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "QEXPart.h"
#include "QEXShapeFeatures.h"
#include "documents/QEXIMfGeometryAccess.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"

namespace {
// A shape feature's geometry: the faces of the part's current solid that bear its name, those it made
// and those it changed (a fillet's rounds), and their selections.
class QEXShapeGeometry final : public QEXExtension<QEXIMfGeometryAccess> {
 public:
  HRESULT GetCells(QEXListPtrQEXCell& oCells) override {
    oCells.RemoveAll();
    const QEXISpecObject_var shape(static_cast<QEXIMfGeometryAccess*>(this));
    const QEXPart* part = shape.IsNull() ? nullptr : QEXPart::Owning(shape.Get());
    QEXListPtrQEXCell faces;
    if (!part || !part->Solid() || FAILED(part->Solid()->GetCells(2, faces))) return E_FAIL;
    const std::string name = shape->GetName().ConvertToChar();
    for (const QEXCell_var& face : faces) {
      const std::vector<QEXFaceName> names = part->NamesOf(face.Get());
      // A face can bear several names, so it can be listed for more than one feature.
      if (std::any_of(names.begin(), names.end(),
                      [&](const QEXFaceName& iName) { return iName.Feature == name; }))
        oCells.Append(face);
    }
    // S_FALSE means a solid without a face of this feature; E_FAIL means no part, no solid or no
    // cells.
    return oCells.IsEmpty() ? S_FALSE : S_OK;
  }

  HRESULT GetBRepAccesses(int iKinds, QEXListValQEXIBRepAccess_var& ioAccesses) override {
    QEXListPtrQEXCell faces;
    QEX_TRY(GetCells(faces));
    QEXPart* part = QEXPart::Owning(QEXISpecObject_var(static_cast<QEXIMfGeometryAccess*>(this)).Get());
    return part->SelectionsOf(faces, iKinds, ioAccesses);
  }
};

// The 9 must match the number of shape kinds: a larger one would index past the table of types, a
// smaller one would leave kinds untied.
const std::array<std::string_view, 9> kShapeLateTypes = [] {
  std::array<std::string_view, 9> types{};
  for (std::size_t kind = 0; kind < types.size(); ++kind)
    types[kind] = QEXShapeTypeOf(static_cast<QEXShapeKind>(kind)).LateType;
  return types;
}();
}  // namespace

QEX_TIE(QEXShapeGeometry, QEXIMfGeometryAccess, kShapeLateTypes);
