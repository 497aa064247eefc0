#pragma once

#include <span>
#include <string_view>

#include "runtime/QEXBaseUnknown.h"
#include "settings/QEXSettingRepository.h"
#include "visu/QEXIVisProperties.h"

// The default graphic properties that the user's settings give geometry features.
namespace graphics {
// What a property is written from: a setting of repository "QEXTPSEditor" (one value, or red, green
// and blue), the surfaces' opacity (255 minus the transparency setting), or a fixed 0 that resets it.
enum class Source { Setting, Opacity, Zero };

struct Setting {
  std::string_view Key;
  unsigned Default[3];
  int Count;
};

struct Write {
  QEXVisGeomType Geometry;
  QEXVisPropertyType Property;
  Source From;
  const Setting* Read;  // for Source::Setting
};

// 1 switches the graphic properties on; any other value leaves them off.
inline constexpr std::string_view kCheckKey = "TPS_GRAPHIC_PROP_CHECK_SETTING";
inline constexpr unsigned kSwitchedOn = 1;
// The surfaces' transparency, a float: opacity = 255 - transparency, truncated toward zero.
inline constexpr std::string_view kTransparencyKey = "TPS_GRAPHIC_PROP_TRANS_SETTING";
inline constexpr float kDefaultTransparency = 128.0F;

inline constexpr Setting kSurfaceColour{"TPS_GRAPHIC_PROP_SURFACECOLOR_SETTING", {255, 255, 192}, 3};
inline constexpr Setting kCurveLineType{"TPS_GRAPHIC_PROP_TYPE_SETTING", {1}, 1};
inline constexpr Setting kCurveThickness{"TPS_GRAPHIC_PROP_THICKNESS_SETTING", {1}, 1};
inline constexpr Setting kCurveColour{"TPS_GRAPHIC_PROP_CURVECOLOR_SETTING", {255, 255, 255}, 3};
inline constexpr Setting kPointSymbol{"TPS_GRAPHIC_PROP_TYPEP_SETTING", {1}, 1};
inline constexpr Setting kPointColour{"TPS_GRAPHIC_PROP_POINTCOLOR_SETTING", {255, 255, 255}, 3};
inline constexpr Setting kEdgeLineType{"QEXKEBEdgesLineTypeSetting", {1}, 1};
inline constexpr Setting kEdgeThickness{"QEXKEBEdgesThicknessSetting", {1}, 1};
inline constexpr Setting kEdgeColour{"QEXKEBEdgesColorSetting", {255, 255, 255}, 3};

using enum QEXVisGeomType;
using enum QEXVisPropertyType;

// Constructed geometries: their edges are reset, then take the edge settings.
inline constexpr Write kConstructedGeometry[] = {
    {Surfaces, Colour, Source::Setting, &kSurfaceColour},
    {Surfaces, Opacity, Source::Opacity, nullptr},
    {Edges, LineType, Source::Zero, nullptr},
    {Edges, Thickness, Source::Zero, nullptr},
    {Edges, LineType, Source::Setting, &kEdgeLineType},
    {Edges, Thickness, Source::Setting, &kEdgeThickness},
    {Edges, Colour, Source::Setting, &kEdgeColour},
    {Curves, LineType, Source::Setting, &kCurveLineType},
    {Curves, Thickness, Source::Setting, &kCurveThickness},
    {Curves, Colour, Source::Setting, &kCurveColour},
    {Points, PointSymbol, Source::Setting, &kPointSymbol},
    {Points, Colour, Source::Setting, &kPointColour},
};
// Older elements: their edges stay reset.
inline constexpr Write kOldElement[] = {
    {Surfaces, Colour, Source::Setting, &kSurfaceColour},
    {Surfaces, Opacity, Source::Opacity, nullptr},
    {Edges, LineType, Source::Zero, nullptr},
    {Edges, Thickness, Source::Zero, nullptr},
    {Curves, LineType, Source::Setting, &kCurveLineType},
    {Curves, Thickness, Source::Setting, &kCurveThickness},
    {Curves, Colour, Source::Setting, &kCurveColour},
    {Points, PointSymbol, Source::Setting, &kPointSymbol},
    {Points, Colour, Source::Setting, &kPointColour},
};

// Writes the table's properties on the feature's display (its own, or that of the object its
// connector shows) when the settings switch them on, and tells the viewer. The result of the first
// write; E_FAIL without settings, when they are off, or without a display. A refused later write
// does not stop the others.
HRESULT Apply(QEXBaseUnknown* iFeature, const QEXSettingRepository* iSettings,
              std::span<const Write> iWrites);
}  // namespace graphics
