#pragma once

#include "documents/QEXReservedSlot.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEX_var.h"

class QEXITTRS;

// The tolerance zone of a geometrical tolerance: its value, its form, its perpendicular direction,
// the type of its value, the boundaries of a non-uniform zone and the any-cross-section modifier.
// Values are exchanged in millimetres (the tolerance stores metres). Served on both tolerance kinds;
// every call reads the tolerance anew.
class QEXITPSToleranceZone : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSToleranceZone, "3F0B8D21-6C47-4A95-B1E3-9D2A7C5E4F10");

  QEX_RESERVED_SLOT(1)
  // The value, in millimetres, written to the tolerance's value parameter; the integer is unused.
  // E_FAIL when the tolerance has no value parameter; E_INVALIDARG, nothing written, for a value the
  // parameter cannot take.
  virtual HRESULT SetToleranceValue(double iValue, int iUnused) = 0;
  QEX_RESERVED_SLOT(3)
  // The value in millimetres; with value type 1, the stored value of the named parameter that gives
  // it. E_FAIL for a null output or no value to read. The integer is unused.
  virtual HRESULT GetToleranceValue(double* oValue, int iUnused) = 0;
  // Writes the zone form code (-1 to 21; E_FAIL outside). It is kept for whoever reads the attribute:
  // GetZoneForm computes the form from the geometry.
  virtual HRESULT SetZoneForm(int iForm) = 0;
  // The zone form computed from the tolerance's type, its first TTRS and, with a reference frame, the
  // relation of that TTRS to the frame's: 0 when none follows. S_OK, E_FAIL for a null output only.
  virtual HRESULT GetZoneForm(int* oForm) = 0;
  // The TTRS that gives the zone's perpendicular direction (a reference for the caller) and, in
  // oDirection (three doubles), the direction of its first cell: a line's direction, a face's normal at
  // its interior point, an edge's tangent at its start. The direction is left as it was when the cell
  // gives none. E_FAIL for a null argument or when no TTRS is linked.
  virtual HRESULT GetPerpendicularDirection(double* oDirection, QEXITTRS** oTTRS) = 0;
  // The value type: 0 a plain value, 1 a named parameter, 2 a non-uniform zone. Type 2 removes the
  // perpendicular direction and the shifted profile; 0 and 1 remove the boundaries; then the
  // annotation is redrawn. E_FAIL when the tolerance has no value type.
  virtual HRESULT SetValueType(int iType) = 0;
  // E_FAIL, with the output untouched, when the tolerance has no value type or the output is null.
  virtual HRESULT GetValueType(int* oType) = 0;
  // Switches the value type to 2, then links both boundaries. E_INVALIDARG for a null boundary
  // (nothing changes); otherwise the result of the first link that fails, or of the second.
  virtual HRESULT SetNonUniformBoundaries(QEXITTRS* iMM, QEXITTRS* iLM) = 0;
  // The boundaries, each a reference for the caller or null: S_OK with both, S_FALSE with fewer.
  // E_INVALIDARG for a null output; E_FAIL unless the annotation's standard offers the newer modifiers
  // and the value type is 2.
  virtual HRESULT GetNonUniformBoundaries(QEXITTRS** oMM, QEXITTRS** oLM) = 0;
  // Writes the modifier and redraws, when the tolerance accepts it (QEXIKEBToleranceZone::
  // IsACSApplicable); E_FAIL otherwise.
  virtual HRESULT SetACS(bool iACS) = 0;
  // The modifier as stored, accepted or not. E_FAIL, output untouched, when it is not stored.
  virtual HRESULT GetACS(bool* oACS) = 0;
};
QEX_IID(QEXITPSToleranceZone);
using QEXITPSToleranceZone_var = QEX_var<QEXITPSToleranceZone>;

// The same tolerance zone for the annotation framework, with the applicability of the any-cross-section
// modifier and the symbol of the tolerance's leader.
class QEXIKEBToleranceZone : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBToleranceZone, "3F0B8D21-6C47-4A95-B1E3-9D2A7C5E4F11");

  // As QEXITPSToleranceZone's, in millimetres.
  virtual HRESULT SetToleranceValue(double iValue) = 0;
  virtual HRESULT GetToleranceValue(double* oValue) = 0;
  // As QEXITPSToleranceZone's.
  virtual HRESULT SetZoneForm(int iForm) = 0;
  virtual HRESULT GetZoneForm(int* oForm) = 0;
  virtual HRESULT GetPerpendicularDirection(double* oDirection, QEXITTRS** oTTRS) = 0;
  virtual HRESULT SetValueType(int iType) = 0;
  virtual HRESULT GetValueType(int* oType) = 0;
  virtual HRESULT SetNonUniformBoundaries(QEXITTRS* iMM, QEXITTRS* iLM) = 0;
  virtual HRESULT GetNonUniformBoundaries(QEXITTRS** oMM, QEXITTRS** oLM) = 0;
  virtual HRESULT SetACS(bool iACS) = 0;
  virtual HRESULT GetACS(bool* oACS) = 0;
  // Whether the any-cross-section modifier applies: a concentricity (type 14 or 15) that can be
  // associated with a reference frame (QEXITPSAssociatedRefFrame), under a standard that offers the
  // newer modifiers of the ISO family, on a cylindrical or revolution feature.
  // *oApplicable is written first (false); S_OK when it applies, else E_FAIL.
  virtual HRESULT IsACSApplicable(bool* oApplicable) = 0;
  // Gives the tolerance's leader (iLeader, or the last of its leaders when null) the symbol of its
  // zone: a filled dot (14) when the leader follows an orientation, else a contour (20). E_FAIL below
  // standard level 4, for a tolerance with a markup target, or without a leader.
  virtual HRESULT SetLeaderSymbol(QEXBaseUnknown_var iLeader) = 0;
};
QEX_IID(QEXIKEBToleranceZone);
using QEXIKEBToleranceZone_var = QEX_var<QEXIKEBToleranceZone>;
