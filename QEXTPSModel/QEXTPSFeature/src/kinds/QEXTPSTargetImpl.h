#pragma once

#include <optional>
#include <vector>

#include "geometry/QEXCell.h"
#include "math/QEXMath2D.h"

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBDatumTarget.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDatumTarget.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSPrivateBuild.h"
#include "tolerancing/QEXTPSMarkers.h"

class QEXITPSDatumSimple;
class QEXITPSText;

// The two interfaces of a datum target give SetForm and GetForm one signature and two numberings:
// each is answered under a name of its own.
class QEXTPSBasicFormTarget : public QEXITPSDatumTarget {
 public:
  HRESULT SetForm(int iForm) final { return SetBasicForm(iForm); }
  HRESULT GetForm(int* oForm) final { return GetBasicForm(oForm); }

 protected:
  // 0 point, 1 circle, 2 rectangle.
  virtual HRESULT SetBasicForm(int iForm) = 0;
  virtual HRESULT GetBasicForm(int* oForm) = 0;
};
class QEXTPSExtendedFormTarget : public QEXIKEBDatumTarget {
 public:
  HRESULT SetForm(int iForm) final { return SetExtendedForm(iForm); }
  HRESULT GetForm(int* oForm) final { return GetExtendedForm(oForm); }

 protected:
  // 1 point, 2 circle, 3 rectangle.
  virtual HRESULT SetExtendedForm(int iForm) = 0;
  virtual HRESULT GetExtendedForm(int* oForm) = 0;
};

// A datum target: its label (its own, or the automatic one its datum's label and its position give),
// its form and sizes, found from the targeted face, its movable direction and the symbol of its
// leader. Sizes are exchanged in millimetres and stored in metres.
class QEXTPSTargetImpl final
    : public QEXFeatureExtension<QEXTPSBasicFormTarget, QEXTPSExtendedFormTarget, QEXITPSPrivateBuild,
                                 QEXITPSPrivateAccess, QEXITPSDatum, QEXITPSComponent> {
 public:
  HRESULT SetLabel(const wchar_t* iLabel) override;
  HRESULT GetLabel(wchar_t** oLabel) override;
  HRESULT GetDatum(QEXITPSDatumSimple** oDatum) override;
  HRESULT SetSize(double iSize) override;
  HRESULT GetSize(double* oSize) override;
  HRESULT SetSizes(double iFirst, double iSecond) override;
  HRESULT GetSizes(double* oFirst, double* oSecond) override;
  HRESULT GetMovableDirection(QEXITTRS** oDirection) override;
  HRESULT SetMovableDirection(QEXITTRS* iDirection) override;
  HRESULT SetDftOption(bool iOption) override;
  HRESULT GetDftOption(bool* oOption) override;
  HRESULT AppendMovableDirection(QEXITTRSList* ioList) override;
  HRESULT SetLeaderSymbol(const QEXBaseUnknown_var& iLeader) override;
  HRESULT SetSizeDisplay(int iDisplay) override;
  HRESULT GetSizeDisplay(int* oDisplay) override;
  HRESULT ComputeFormFromGeometry(int* oKind, bool iWriteSizes) override;
  HRESULT CreateSizeText(const wchar_t* iText, int iKind) override;
  HRESULT UpdateSizeTextVisu() override;
  HRESULT UpdateMovableOrientation() override;

  // The automatic labels of the targets of this target's datum.
  HRESULT Build() override;

  void GetTypeIID(const QEXIID** oIID) override;
  void GetBaseTypeIID(const QEXIID** oIID) override;

  // Puts out of date each target of the datum whose automatic label no longer shows the datum's label
  // and its place, so that the next update labels it anew: a target does not depend on its datum.
  static void OutdateRelabelledTargets(QEXBaseUnknown& iDatum);

 protected:
  HRESULT SetBasicForm(int iForm) override;
  HRESULT GetBasicForm(int* oForm) override;
  HRESULT SetExtendedForm(int iForm) override;
  HRESULT GetExtendedForm(int* oForm) override;

 private:
  // A target of a datum that takes its label from it, with the label its place gives it.
  struct LabelledTarget {
    QEXISpecObject_var Target;
    QEXUnicodeString Label;
  };
  using DatumTargets = std::vector<LabelledTarget>;
  // The datum's targets that take their labels from it, in its order; none when the datum's label or
  // targets cannot be read.
  static std::optional<DatumTargets> TargetsOf(QEXITPSDatumSimple& iDatum);
  static bool ShowsItsLabel(const LabelledTarget& iTarget);

  // The form in the extended numbering; none for a missing or unknown stored form.
  std::optional<int> ExtendedForm() const;
  // Valuates the length parameter the attribute holds, when the value changes beyond the tolerance.
  HRESULT UpdateSize(const Attribute<QEXISpecObject_var>& iSize, double iMillimetres);
  HRESULT ReadSize(const Attribute<QEXISpecObject_var>& iSize, double& oMillimetres) const;
  // The face the target stands on: what the geometry of the one element of its first TTRS, an RGE of a
  // planar TTRS, gives of a body that holds the element's cells.
  QEXCell_var TargetedFace() const;
  // How many directions the targeted element spans: a point 0, a line 1, an area 2 (also when the
  // first TTRS has not one element); the dimension of any other cell.
  int TargetedDimension() const;
  // Hangs the drafting size text from the target's symbol, through a leader that shows the area.
  HRESULT AttachSizeText(QEXITPSText& iText, QEXBaseUnknown& iDrawn, const QEXMathPoint2D (&iCorners)[4]);
};
