#pragma once

#include <memory>
#include <optional>

#include "presentation/contents/QEXETPSTextContentAdapt.h"

class QEXIDrwGDT;

// The text content of geometrical tolerances: what the feature control frame shows, field by field (the
// characteristic symbol, the zone form, the value with its per-unit basis, the modifiers, the datum
// references, the frame's text and the projected zone's lengths), read from the drafting frame and the
// tolerance's semantic attributes. The family keyword names the layout: "SFCC" (form), "APPCSR"
// (orientation, location and run-out), "POS", "COMP_POS" (composite position), "SL_PROF" (profiles).
class QEXETPSToleranceTextContentAdapt : public QEXETPSTextContentAdapt {
 public:
  HRESULT GetKind(QEXUnicodeString& oKind, int* oVersion) override;

  // The family of layouts a characteristic belongs to.
  enum class Family { Form, Orientation, Position, CompositePosition, Profile };
  // Where each part goes in a layout's fields; -1 where the layout has no such part.
  struct Layout {
    int Count;
    int ZoneForm;
    int Value;
    int Modifiers;
    int Datums;       // the primary datum's field, the two others after it
    int Restrictive;  // the restrictive value's field, the two unit sides after it
    int FrameText;
    int Projected;  // the first length's field, the second after it
  };

 protected:
  // The characteristic's symbol and family, and the layout it takes with a reference frame; none for
  // a type outside the table (reported).
  struct Characteristic {
    QEXUnicodeString Symbol;
    Family Kind;
    Family WithFrame;
  };
  std::optional<Characteristic> CharacteristicOf();

  // Each step reads one part of the frame into the fields of the layout and answers its status.
  HRESULT ReadZoneForm(QEXUnicodeString& oForm);
  HRESULT ReadValue(QEXUnicodeString* ioFields, const Layout& iLayout, const QEXUnicodeString& iZoneForm);
  HRESULT ReadMaterialCondition(QEXUnicodeString& ioModifiers);
  HRESULT ReadProjectedZone(QEXUnicodeString& ioModifiers);
  HRESULT ReadTangentPlane(QEXUnicodeString& ioModifiers);
  HRESULT ReadFreeState(QEXUnicodeString& ioModifiers);
  HRESULT ReadDatums(int iRow, QEXUnicodeString* oDatums);
  HRESULT ReadFrameText(QEXUnicodeString& oText);
  HRESULT ReadProjectedLengths(QEXUnicodeString* oLengths);
  // The second row's value of a composite frame, without its zone form and modifier characters.
  HRESULT ReadSecondValue(QEXUnicodeString& oValue, const QEXUnicodeString& iZoneForm);
  // Splits a profile's value at its unequally disposed modifier, the shift going before the modifiers.
  // A value without one is the whole first row's text, or, unless iWholeWhenEven, left as it was read.
  HRESULT SplitUnequallyDisposed(QEXUnicodeString& ioValue, QEXUnicodeString& ioModifiers,
                                 bool iWholeWhenEven = true);

  // The fields of a layout, created, with the symbol in place.
  static std::unique_ptr<QEXUnicodeString[]> FieldsOf(const Layout& iLayout, const QEXUnicodeString& iSymbol);

 private:
  QEX_var<QEXIDrwGDT> Frame();
};

class QEXETPSToleranceWithDRFTextContent final : public QEXETPSToleranceTextContentAdapt {
 public:
  HRESULT GetFields(QEXUnicodeString** oFields, int* oCount) override;
};

class QEXETPSToleranceWithoutDRFTextContent final : public QEXETPSToleranceTextContentAdapt {
 public:
  HRESULT GetFields(QEXUnicodeString** oFields, int* oCount) override;
};
