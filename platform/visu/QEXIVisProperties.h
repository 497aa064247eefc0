#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

// What kind of geometry of an object a graphic property applies to.
enum class QEXVisGeomType : int {
  Surfaces = 1,
  Edges = 2,
  Curves = 3,
  Points = 4,
};

// Which graphic property.
enum class QEXVisPropertyType : int {
  Colour = 0,
  Opacity = 1,
  PointSymbol = 2,
  LineType = 3,
  Thickness = 4,
};

// The values of graphic properties, each set or not. The trailing flag of each setter is reserved (0).
class QEXVisPropertiesValues {
 public:
  // Components from 0 to 255.
  void SetColor(unsigned iRed, unsigned iGreen, unsigned iBlue, int iReserved = 0) {
    _red = iRed;
    _green = iGreen;
    _blue = iBlue;
    _set |= Bit(QEXVisPropertyType::Colour);
  }
  // 0 transparent to 255 opaque.
  void SetOpacity(unsigned iOpacity, int iReserved = 0) {
    Store(QEXVisPropertyType::Opacity, _opacity, iOpacity);
  }
  // A line type number of the viewer, from 1.
  void SetLineType(unsigned iLineType, int iReserved = 0) {
    Store(QEXVisPropertyType::LineType, _lineType, iLineType);
  }
  // A thickness number of the viewer, from 1.
  void SetWidth(unsigned iWidth, int iReserved = 0) { Store(QEXVisPropertyType::Thickness, _width, iWidth); }
  // A point symbol number of the viewer.
  void SetSymbolType(unsigned iSymbol) { Store(QEXVisPropertyType::PointSymbol, _symbol, iSymbol); }

  bool Holds(QEXVisPropertyType iProperty) const { return (_set & Bit(iProperty)) != 0; }
  unsigned Red() const { return _red; }
  unsigned Green() const { return _green; }
  unsigned Blue() const { return _blue; }
  unsigned Opacity() const { return _opacity; }
  unsigned LineType() const { return _lineType; }
  unsigned Width() const { return _width; }
  unsigned SymbolType() const { return _symbol; }

 private:
  static unsigned Bit(QEXVisPropertyType iProperty) { return 1u << static_cast<int>(iProperty); }
  void Store(QEXVisPropertyType iProperty, unsigned& oSlot, unsigned iValue) {
    oSlot = iValue;
    _set |= Bit(iProperty);
  }

  unsigned _set = 0;
  unsigned _red = 0;
  unsigned _green = 0;
  unsigned _blue = 0;
  unsigned _opacity = 255;
  unsigned _lineType = 1;
  unsigned _width = 1;
  unsigned _symbol = 0;
};

// The graphic properties of an object: for each kind of its geometry, the values of each property.
// Callers reach SetPropertiesAtt by its position, the fourth.
class QEXIVisProperties : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIVisProperties, "6E3B1D50-2A47-4C8E-9F13-5D0A7B2C4E09");

  QEX_RESERVED_SLOT(1)
  QEX_RESERVED_SLOT(2)
  QEX_RESERVED_SLOT(3)
  // 4. Takes the one property (a QEXVisPropertyType) of the values for the object's geometry of a kind
  // (a QEXVisGeomType); the last two arguments are reserved (0). E_INVALIDARG for another property or
  // kind, or values that do not hold that property, nothing changed; E_FAIL on a removed object.
  virtual HRESULT SetPropertiesAtt(const QEXVisPropertiesValues& iValues, int iProperty, int iGeomType,
                                   int iReserved1, int iReserved2) = 0;
  // 5. The properties set for the object's geometry of a kind, each held or not. E_INVALIDARG for another
  // kind; E_FAIL on a removed object.
  virtual HRESULT GetPropertiesAtt(QEXVisPropertiesValues& oValues, int iGeomType) = 0;
};
QEX_IID(QEXIVisProperties);
using QEXIVisProperties_var = QEX_var<QEXIVisProperties>;
