/*
 * Writes a table of display properties on a feature, with values taken from the settings
 * repository. Apply checks the switch, finds the display, then turns each table row into a values
 * object through ValuesOf and sets it. One modification event follows the whole table.
 */
#include "QEXTPSGraphicProperties.h"

#include <algorithm>
#include <cmath>

#include "documents/QEXIConnector.h"
#include "visu/QEXIModelEvents.h"

namespace {
// The display that takes the properties: the feature's own, else that of the object it connects.
QEX_var<QEXIVisProperties> DisplayOf(QEXBaseUnknown* iFeature) {
  if (QEX_var<QEXIVisProperties> own(iFeature); own) return own;
  const QEX_var<QEXIConnector> connector(iFeature);
  QEXBaseUnknown_var connected;
  if (!connector || FAILED(connector->GetConnectedObject(connected.Out()))) return {};
  return QEX_var<QEXIVisProperties>(connected.Get());
}

unsigned OpacityOf(const QEXSettingRepository& iSettings) {
  // The default stands if the reading writes nothing: 255 - 128 gives opacity 127. A setting of
  // 300 gives -45, which is clamped to 0.
  float transparency = graphics::kDefaultTransparency;
  iSettings.ReadSetting(graphics::kTransparencyKey, &transparency, 1);
  // NaN needs its own test below, since clamp would let it through and its conversion to unsigned
  // is undefined.
  const double opacity = std::trunc(255.0 - static_cast<double>(transparency));
  // A transparency outside 0 to 255 gives the nearest opacity there is.
  return static_cast<unsigned>(std::clamp(std::isnan(opacity) ? 0.0 : opacity, 0.0, 255.0));
}

QEXVisPropertiesValues ValuesOf(const graphics::Write& iWrite, const QEXSettingRepository& iSettings) {
  // Source::Zero matches neither branch, so its rows write these zeros.
  unsigned read[3] = {0, 0, 0};
  if (iWrite.From == graphics::Source::Opacity) read[0] = OpacityOf(iSettings);
  if (iWrite.From == graphics::Source::Setting) {
    // All three defaults are copied whatever Count is: {1} gives 1, 0, 0, and the one-value
    // properties use only the first.
    std::copy(std::begin(iWrite.Read->Default), std::end(iWrite.Read->Default), std::begin(read));
    iSettings.ReadSetting(iWrite.Read->Key, read, iWrite.Read->Count);
  }
  QEXVisPropertiesValues values;
  switch (iWrite.Property) {
    case QEXVisPropertyType::Colour:
      values.SetColor(read[0], read[1], read[2], 0);
      break;
    case QEXVisPropertyType::Opacity:
      values.SetOpacity(read[0], 0);
      break;
    case QEXVisPropertyType::PointSymbol:
      values.SetSymbolType(read[0]);
      break;
    case QEXVisPropertyType::LineType:
      values.SetLineType(read[0], 0);
      break;
    case QEXVisPropertyType::Thickness:
      values.SetWidth(read[0], 0);
      break;
  }
  return values;
}

void AnnounceChange(QEXIVisProperties& iDisplay) {
  const QEX_var<QEXIModelEvents> events(&iDisplay);
  const QEXBaseUnknown_var object(&iDisplay);
  if (events && object) events->Dispatch(QEXModify(object.Get(), IID_QEXBaseUnknown, 1));
}
}  // namespace

HRESULT graphics::Apply(QEXBaseUnknown* iFeature, const QEXSettingRepository* iSettings,
                        std::span<const Write> iWrites) {
  if (!iSettings) return E_FAIL;
  // Starting from 0, a switch that is not read counts as off.
  unsigned check = 0;
  iSettings->ReadSetting(kCheckKey, &check, 1);
  if (check != kSwitchedOn) return E_FAIL;
  const QEX_var<QEXIVisProperties> display = DisplayOf(iFeature);
  if (!display) return E_FAIL;
  HRESULT first = E_FAIL;
  // Table order matters: kConstructedGeometry resets the edges' line type and thickness in its
  // third and fourth rows, then sets them in the fifth and sixth.
  for (std::size_t index = 0; index < iWrites.size(); ++index) {
    const Write& write = iWrites[index];
    const HRESULT written =
        display->SetPropertiesAtt(ValuesOf(write, *iSettings), static_cast<int>(write.Property),
                                  static_cast<int>(write.Geometry), 0, 0);
    if (index == 0) first = written;
  }
  // The event is sent even when writes were refused; an empty table also gets here and answers
  // E_FAIL.
  AnnounceChange(*display);
  return first;
}
