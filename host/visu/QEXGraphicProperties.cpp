/*
 * Gives constructed geometries and wireframe features their graphic properties, and ties the
 * recorder of model events to the same types. QEXFeatureGraphics keeps one set of values for each
 * kind of geometry and records an event for each property it stores. QEXFeatureColour keeps
 * nothing itself: it checks a colour and passes it to the object's QEXIVisProperties once for each
 * kind. Both answer E_FAIL when the target no longer answers as a feature.
 */
#include <array>
#include <string_view>

#include "QEXConstructedGeometries.h"
#include "QEXModelEvents.h"
#include "QEXVisuJournal.h"
#include "documents/QEXWireframeFeatures.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "visu/QEXIGraphicProperties.h"
#include "visu/QEXIVisProperties.h"

namespace {
// The constructed geometries carry graphic properties of their own.
constexpr auto& kConstructedGeometries = kQEXConstructedGeometryLateTypes;

// Callers index _values with iGeomType - 1 after this test, so the range accepted here must match
// the four entries of that array.
bool IsGeomType(int iGeomType) {
  return iGeomType >= static_cast<int>(QEXVisGeomType::Surfaces) &&
         iGeomType <= static_cast<int>(QEXVisGeomType::Points);
}

// Copies one property from the values given into those kept.
void Take(const QEXVisPropertiesValues& iValues, QEXVisPropertyType iProperty,
          QEXVisPropertiesValues& ioKept) {
  // Only the property named is written; the others already kept stay as they are.
  switch (iProperty) {
    case QEXVisPropertyType::Colour:
      ioKept.SetColor(iValues.Red(), iValues.Green(), iValues.Blue());
      return;
    case QEXVisPropertyType::Opacity:
      ioKept.SetOpacity(iValues.Opacity());
      return;
    case QEXVisPropertyType::PointSymbol:
      ioKept.SetSymbolType(iValues.SymbolType());
      return;
    case QEXVisPropertyType::LineType:
      ioKept.SetLineType(iValues.LineType());
      return;
    case QEXVisPropertyType::Thickness:
      ioKept.SetWidth(iValues.Width());
      return;
  }
}

// The graphic properties of a feature, for each kind of its geometry; the display keeps them.
class QEXFeatureGraphics final : public QEXExtension<QEXIVisProperties> {
 public:
  HRESULT SetPropertiesAtt(const QEXVisPropertiesValues& iValues, int iProperty, int iGeomType, int,
                           int) override {
    if (QEXISpecObject_var(&Target()).IsNull()) return E_FAIL;
    const auto property = static_cast<QEXVisPropertyType>(iProperty);
    if (iProperty < 0 || iProperty > static_cast<int>(QEXVisPropertyType::Thickness) ||
        !IsGeomType(iGeomType))
      return E_INVALIDARG;
    // The values must carry the property asked for; otherwise an unset value would overwrite the
    // one kept.
    if (!iValues.Holds(property)) return E_INVALIDARG;
    // Kinds count from 1 and the array from 0, so kind 4 is kept in _values[3].
    Take(iValues, property, _values[static_cast<std::size_t>(iGeomType - 1)]);
    QEXRecordVisuEvent(&Object(), QEXVisuEventKind::GraphicProperty, iProperty);
    return S_OK;
  }
  HRESULT GetPropertiesAtt(QEXVisPropertiesValues& oValues, int iGeomType) override {
    if (QEXISpecObject_var(&Target()).IsNull()) return E_FAIL;
    if (!IsGeomType(iGeomType)) return E_INVALIDARG;
    oValues = _values[static_cast<std::size_t>(iGeomType - 1)];
    return S_OK;
  }

 private:
  std::array<QEXVisPropertiesValues, 4> _values;
};

// The colour of a wireframe feature, kept by its graphic properties for every kind of its geometry.
class QEXFeatureColour final : public QEXExtension<QEXIGraphicProperties> {
 public:
  HRESULT SetColor(int iRed, int iGreen, int iBlue) override {
    // Asked of the object itself, so a late type tied to this class also needs a tie to
    // QEXIVisProperties; without one SetColor answers E_FAIL.
    const QEXIVisProperties_var properties(&Object());
    if (properties.IsNull() || QEXISpecObject_var(&Target()).IsNull()) return E_FAIL;
    // All three components are checked before anything is stored, and before the casts below,
    // which would turn -1 into a huge unsigned value.
    for (int component : {iRed, iGreen, iBlue})
      if (component < 0 || component > 255) return E_INVALIDARG;
    QEXVisPropertiesValues colour;
    colour.SetColor(static_cast<unsigned>(iRed), static_cast<unsigned>(iGreen), static_cast<unsigned>(iBlue));
    // One call for each kind, so a single SetColor on these features records several
    // GraphicProperty events.
    for (int kind = static_cast<int>(QEXVisGeomType::Surfaces);
         kind <= static_cast<int>(QEXVisGeomType::Points); ++kind)
      QEX_TRY(properties->SetPropertiesAtt(colour, static_cast<int>(QEXVisPropertyType::Colour), kind, 0, 0));
    return S_OK;
  }
};
}  // namespace

QEX_TIE(QEXFeatureGraphics, QEXIVisProperties, kConstructedGeometries);
QEX_TIE(QEXRecordedModelEvents, QEXIModelEvents, kConstructedGeometries);

// A part's wireframe features carry graphic properties too.
QEX_TIE_MORE(QEXFeatureGraphics, QEXIVisProperties, kQEXWireframeLateTypes);
QEX_TIE(QEXFeatureColour, QEXIGraphicProperties, kQEXWireframeLateTypes);
QEX_TIE_MORE(QEXRecordedModelEvents, QEXIModelEvents, kQEXWireframeLateTypes);
