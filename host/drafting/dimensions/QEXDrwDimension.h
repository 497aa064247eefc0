#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "drafting/QEXIDftGraphicDimension.h"
#include "drafting/QEXIDimCst.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwDimDimensionMdl.h"
#include "drafting/QEXIDrwDimLine.h"
#include "drafting/QEXIDrwDimValue.h"
#include "drafting/dimensions/QEXDrwDimValueParts.h"
#include "drafting/dimensions/QEXDrwMeasure.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// A drafting dimension: its geometric elements (it is its own constraint), its value, which it
// measures on them at every read (it is its own value object), its line in its view, the main and
// dual values it shows and the texts it draws.
class QEX_HOST_API QEXDrwDimension final
    : public QEXExtension<QEXIDrwDimDimension, QEXIDrwDimValue, QEXIDrwDimDimensionMdl, QEXIDimCst,
                          QEXIDrwDimLine, QEXIDftGraphicDimension> {
 public:
  QEXDrwDimension();

  // Its elements hold their part: they go when the document closes. An instance that serves an object
  // delegating to the dimension shares the dimension's own content: it is not that object's to release
  // when it goes.
  void ReleaseCaches() override {
    if (&Target() != &Object()) return;
    _content->Elements.clear();
    _content->Reference = nullptr;
  }

  // QEXIDrwDimDimension
  HRESULT GetDimCst(QEXIDimCst** oConstraint) override;
  HRESULT GetValue(QEXIDrwDimValue** oValue) override;
  HRESULT GetDimensionType(int& oType) override;
  HRESULT GetDimLine(QEXIDrwDimLine** oLine) override;
  // QEXIDrwDimValue
  HRESULT GetValue(double& oValue) override;
  HRESULT GetDualValueMode(int& oMode) override;
  HRESULT SetDualValueMode(int iMode) override;
  HRESULT GetMainValue(QEXIDrwDimValueComponent** oValue) override;
  HRESULT GetTolerance(QEXIDrwDimTolerance** oTolerance) override;
  HRESULT GetDualValue(QEXIDrwDimValueComponent** oValue) override;
  HRESULT GetOffsets(double& oAlong, double& oAcross) override;
  HRESULT SetOffsets(double iAlong, double iAcross) override;
  HRESULT GetDisplay(QEXIDrwDimValueDisplay** oDisplay) override;
  // QEXIDrwDimDimensionMdl
  HRESULT GetGeometryCount(int& oCount) override;
  HRESULT GetGeometry(int iPosition, QEXBaseUnknown** oElement) override;
  HRESULT SetGeometry(int iPosition, QEXBaseUnknown* iElement) override;
  // QEXIDimCst
  HRESULT GetElements(QEXIContainer** oContainer, int& oCount, QEXBaseUnknown** oFirst,
                      QEXBaseUnknown** oSecond, QEXBaseUnknown** oThird) override;
  // QEXIDrwDimLine
  HRESULT GetOrientation(int& oMode, QEXBaseUnknown** oReference, double& oAngle) override;
  HRESULT GetPoints(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond, QEXMathPoint2D& oMiddle) override;
  HRESULT SetOrientation(int iMode, QEXBaseUnknown* iReference) override;
  HRESULT SetOrientationReference(QEXBaseUnknown* iReference) override;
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
    QEXDrwDimLineOrientation Orientation = QEXDrwDimLineOrientation::Parallel;
    // The element whose direction a UserDefined line follows.
    QEXBaseUnknown_var Reference;
  };

  bool Removed() const { return Target().IsRemoved(); }
  // The measure of its elements, along its line's direction when it has one; none when its geometry
  // gives none, or its reference no direction.
  std::optional<QEXDrwMeasured> Measure() const;
  // Its line's end points in its view.
  HRESULT LineInView(QEXMathPoint2D& oFirst, QEXMathPoint2D& oSecond) const;
  // A diameter is written after the diameter sign: the sign comes with the geometry that makes the
  // dimension a diameter, unless its values already show a symbol of their own, and goes with it.
  void FollowMeasuredKind(std::optional<QEXDrwDimensionType> iBefore);

  std::shared_ptr<Content> _content;
};
