#pragma once

#include <optional>
#include <vector>

#include "drafting/QEXIDftGraphicDimension.h"
#include "drafting/QEXIDimCst.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimDimensionMdl.h"
#include "drafting/QEXIDrwDimValue.h"
#include "drafting/dimensions/QEXDrwDimValueParts.h"
#include "drafting/dimensions/QEXDrwMeasure.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// A drafting dimension: its geometric elements (it is its own constraint), its value, which it
// measures on them at every read (it is its own value object), the main and dual values it shows and
// the texts it draws.
class QEX_HOST_API QEXDrwDimension final
    : public QEXExtension<QEXIDrwDimDimension, QEXIDrwDimValue, QEXIDrwDimDimensionMdl, QEXIDimCst,
                          QEXIDftGraphicDimension> {
 public:
  QEXDrwDimension();
  ~QEXDrwDimension() override;
  QEXDrwDimension(const QEXDrwDimension&) = delete;
  QEXDrwDimension& operator=(const QEXDrwDimension&) = delete;

  // Its elements hold their part: they go when the document closes.
  void ReleaseCaches() override { _elements.clear(); }

  // QEXIDrwDimDimension
  HRESULT GetDimCst(QEXIDimCst** oConstraint) override;
  HRESULT GetValue(QEXIDrwDimValue** oValue) override;
  HRESULT GetDimensionType(int& oType) override;
  // QEXIDrwDimValue
  HRESULT GetValue(double& oValue) override;
  HRESULT GetDualValueMode(int& oMode) override;
  HRESULT SetDualValueMode(int iMode) override;
  HRESULT GetMainValue(QEXIDrwDimValueComponent** oValue) override;
  HRESULT GetTolerance(QEXIDrwDimTolerance** oTolerance) override;
  HRESULT GetDualValue(QEXIDrwDimValueComponent** oValue) override;
  HRESULT GetOffsets(double& oAlong, double& oAcross) override;
  HRESULT SetOffsets(double iAlong, double iAcross) override;
  // QEXIDrwDimDimensionMdl
  HRESULT GetGeometryCount(int& oCount) override;
  HRESULT GetGeometry(int iPosition, QEXBaseUnknown** oElement) override;
  HRESULT SetGeometry(int iPosition, QEXBaseUnknown* iElement) override;
  // QEXIDimCst
  HRESULT GetElements(QEXIContainer** oContainer, int& oCount, QEXBaseUnknown** oFirst,
                      QEXBaseUnknown** oSecond, QEXBaseUnknown** oThird) override;
  // QEXIDftGraphicDimension
  HRESULT GetTextFields(DimensionTextFileds& oFields) override;

 private:
  bool Removed() const { return Object().IsRemoved(); }
  std::optional<QEXDrwMeasured> Measure() const;

  std::vector<QEXBaseUnknown_var> _elements;
  QEXDrwDimValueComponent_var _main;
  QEXDrwDimValueComponent_var _dual;
  bool _dualShown = false;
  double _along = 0.0;
  double _across = 0.0;
};
