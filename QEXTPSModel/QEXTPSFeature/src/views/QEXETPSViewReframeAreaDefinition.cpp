/*
 * Stores a view's reframe area as four numbers in a bloc of its feature and reads them back.
 * Writing and reading both walk the same attribute table, so the value and output arrays must keep
 * its order. The bloc is added by the first SetReframeArea; a reset writes zeros, which a later
 * read reports as no area.
 */
#include "views/QEXETPSViewReframeAreaDefinition.h"

#include <array>

#include "features/QEXIEarlySpec.h"
#include "support/QEXTPSAttributeNames.h"

namespace {
constexpr const char* kBlocType = "QEXTPSViewReframeArea";
constexpr const char* kBlocName = "ReframeArea";
// The four values in the order they are written and read.
constexpr std::array<const Attribute<double>*, 4> kArea = {&attr::CornerX, &attr::CornerY, &attr::Width,
                                                           &attr::Length};
// Where the extent (width, length) starts among them.
constexpr std::size_t kFirstExtent = 2;
}  // namespace

bool QEXETPSViewReframeAreaDefinition::HasArea() const {
  const QEX_var<QEXIEarlySpec> blocs(&Target());
  // Answering true for a feature without blocs also keeps SetReframeArea from calling AddBloc
  // through a null handle.
  return !blocs || blocs->HasBloc(kBlocName);
}

HRESULT QEXETPSViewReframeAreaDefinition::Write(double iCornerX, double iCornerY, double iWidth,
                                                double iLength) {
  const std::array<double, 4> values = {iCornerX, iCornerY, iWidth, iLength};
  QEXAttributes attributes = Attributes();
  // The first failure stops the loop: if index 2 fails, the new corner is stored with the old
  // width and length.
  for (std::size_t index = 0; index < kArea.size(); ++index)
    if (FAILED(attributes.Write(*kArea[index], values[index]))) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QEXETPSViewReframeAreaDefinition::SetReframeArea(const QEXMathPoint2D* iCorner, double iWidth,
                                                         double iLength) {
  if (!iCorner) return E_INVALIDARG;
  if (!HasArea()) QEX_var<QEXIEarlySpec>(&Target())->AddBloc(kBlocType, kBlocName, 1, 0, 1);
  return Write(iCorner->X, iCorner->Y, iWidth, iLength);
}

HRESULT QEXETPSViewReframeAreaDefinition::GetReframeArea(QEXMathPoint2D* oCorner, double* oWidth,
                                                         double* oLength) {
  if (!oCorner || !oWidth || !oLength) return E_INVALIDARG;
  if (!HasArea()) return S_FALSE;
  const QEXAttributes attributes = Attributes();
  // The corner outputs are written directly, so they may already be changed when a later value
  // fails.
  const std::array<double*, 4> outputs = {&oCorner->X, &oCorner->Y, oWidth, oLength};
  for (std::size_t index = 0; index < kArea.size(); ++index) {
    // An extent value reads as none from the moment it is asked for, even when it cannot be read.
    if (index >= kFirstExtent) *outputs[index] = 0.0;
    if (!attributes.Declares(*kArea[index]) || FAILED(attributes.Read(*kArea[index], *outputs[index])))
      return E_UNEXPECTED;
  }
  // A width of 50 with a length of 0 gives S_FALSE and still hands out both values, as does an
  // area that was reset to zeros.
  return *oWidth > 0.0 && *oLength > 0.0 ? S_OK : S_FALSE;
}

HRESULT QEXETPSViewReframeAreaDefinition::ResetReframeArea() {
  return Write(0.0, 0.0, 0.0, 0.0);
}
