#pragma once

#include <memory>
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

  // Its elements hold their part: they go when the document closes.
  void ReleaseCaches() override { _content->Elements.clear(); }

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
  // What the dimension stands on and shows, kept once for its element.
  struct Content {
    explicit Content(QEXObject& iElement);
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    std::vector<QEXBaseUnknown_var> Elements;
    QEXDrwDimValueComponent_var Main;
    QEXDrwDimValueComponent_var Dual;
    bool DualShown = false;
    double Along = 0.0;
    double Across = 0.0;
  };

  bool Removed() const { return Target().IsRemoved(); }
  std::optional<QEXDrwMeasured> Measure() const;

  std::shared_ptr<Content> _content;
};
