#include "drafting/gdt/QEXDrwSymbolKinds.h"

#include <algorithm>
#include <ranges>

#include "drafting/QEXIDftDatumFeature.h"
#include "drafting/QEXIDftGDT.h"
#include "drafting/QEXIDftGraphicDimension.h"
#include "drafting/QEXIDrwDimDimensionMdl.h"
#include "drafting/QEXIDrwGDT.h"
#include "drafting/dimensions/QEXDrwMeasure.h"
#include "drafting/elements/QEXDrwElement.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "features/QEXFeature.h"

namespace {
// The lettering of symbols, in millimetres on the sheet: a letter's height and width, and the height
// of a frame's row, twice the letter's.
constexpr double kLetterHeight = 3.5;
constexpr double kLetterWidth = 2.5;
constexpr double kRowHeight = 2.0 * kLetterHeight;

// The width of a box that holds a text: its letters and a letter's width of margin, a square at least.
double BoxWidth(const QEXUnicodeString& iText) {
  return std::max(kRowHeight, (iText.GetLengthInChar() + 1) * kLetterWidth);
}

QEXUnicodeString TextOf(QEXIDftGDT& iFrame, int iRow, int iBox) {
  QEXIDftTextRangeEditor_var text;
  QEXUnicodeString string;
  if (iFrame.GetBoxText(iRow, iBox, text.Out()) == S_OK) text->GetString(string, 0);
  return string;
}

// The text of a box of a row, read by its meaning (the tolerance value in box 0, then the datum
// references), so that no handle on it is made: empty for a box the row does not have.
QEXUnicodeString RowTextOf(QEXIDrwGDT& iFrame, int iRow, int iBox) {
  QEXUnicodeString string;
  int modifier = 0;
  if (iBox == 0) {
    iFrame.GetToleranceValue(iRow, string, modifier);
    return string;
  }
  iFrame.GetDatumReference(iRow, iBox, string, modifier);
  return string;
}

// A frame: the symbol's square and the boxes of its widest row, the text beside the frame continuing
// its first row; a row's height a row, and a row's height for each of the texts above and below.
HRESULT FrameExtent(QEXISpecObject& iElement, double& oWidth, double& oHeight) {
  const QEXIDftGDT_var frame(&iElement);
  const QEXIDrwGDT_var boxes(&iElement);
  int rows = 0;
  if (!frame || FAILED(frame->GetRowCount(rows))) return E_FAIL;
  constexpr int kAroundRow = 0;
  constexpr int kSideBox = 2;
  double width = kRowHeight;
  for (int row = 1; row <= rows; ++row) {
    int last = 0;
    frame->GetLastBoxIndex(row, last);
    double rowWidth = kRowHeight;
    for (int box = 0; box <= last; ++box)
      rowWidth += BoxWidth(boxes ? RowTextOf(*boxes, row, box) : TextOf(*frame, row, box));
    QEXIDftTextRangeEditor_var side;
    if (row == 1 && frame->GetBoxText(kAroundRow, kSideBox, side.Out()) == S_OK)
      rowWidth += BoxWidth(TextOf(*frame, kAroundRow, kSideBox));
    width = std::max(width, rowWidth);
  }
  int around = 0;
  for (int box : {0, 1}) {
    QEXIDftTextRangeEditor_var text;
    if (frame->GetBoxText(0, box, text.Out()) == S_OK) ++around;
  }
  oWidth = width;
  oHeight = std::max(1, rows + around) * kRowHeight;
  return S_OK;
}

// A datum feature symbol: the square of its label.
HRESULT DatumFeatureExtent(QEXISpecObject& iElement, double& oWidth, double& oHeight) {
  const QEXIDftDatumFeature_var datum(&iElement);
  QEXUnicodeString label;
  if (!datum || FAILED(datum->GetLabel(label))) return E_FAIL;
  oWidth = BoxWidth(label);
  oHeight = kRowHeight;
  return S_OK;
}

// A dimension: the line of its value and deviations; a letter's square while it measures nothing.
HRESULT DimensionExtent(QEXISpecObject& iElement, double& oWidth, double& oHeight) {
  const QEXIDftGraphicDimension_var dimension(&iElement);
  if (!dimension) return E_FAIL;
  DimensionTextFileds fields;
  if (FAILED(dimension->GetTextFields(fields))) fields = DimensionTextFileds{};
  const int deviations = std::max(fields.Text2.GetLengthInChar(), fields.Text3.GetLengthInChar());
  const QEXUnicodeString line = fields.Text4 + fields.Text1 + fields.Text5;
  oWidth = std::max(1, line.GetLengthInChar() + deviations) * kLetterWidth;
  oHeight = kLetterHeight;
  return S_OK;
}

// Symbols of a fixed size: a datum target's circle, a roughness symbol, a weld's reference line.
template <int Width, int Height>
HRESULT FixedExtent(QEXISpecObject&, double& oWidth, double& oHeight) {
  oWidth = Width * kRowHeight;
  oHeight = Height * kRowHeight;
  return S_OK;
}

constexpr QEXDrwElementKind kKinds[] = {
    {kQEXDrwGDTLateType, {}, &FrameExtent},
    {kQEXDrwDatumFeatureLateType, {}, &DatumFeatureExtent},
    {kQEXDrwDatumTargetLateType, {}, &FixedExtent<2, 2>},
    {kQEXDrwRoughLateType, {}, &FixedExtent<3, 2>},
    {kQEXDftRoughLateType, {}, &FixedExtent<3, 2>},
    {kQEXDrwWeldLateType, {}, &FixedExtent<6, 2>},
    {kQEXDrwDimensionLateType, {}, &DimensionExtent},
    {kQEXDrwCoordDimensionLateType, {}, &FixedExtent<4, 2>},
};
}  // namespace

void QEXDeclareDrwSymbolKinds() {
  static const bool declared = [] {
    for (const QEXDrwElementKind& kind : kKinds) QEXDeclareDrwElementKind(kind);
    return true;
  }();
  (void)declared;
}

HRESULT QEXCreateDrwSymbol(QEXBaseUnknown* iView, std::string_view iKind, const QEXUnicodeString& iName,
                           const QEXMathPoint2D& iPosition, QEXISpecObject_var& oElement) {
  oElement = QEXISpecObject_var();
  const bool known = std::ranges::any_of(
      kKinds, [iKind](const QEXDrwElementKind& iKnown) { return iKnown.LateType == iKind; });
  if (!known) return E_INVALIDARG;
  QEXDeclareDrwSymbolKinds();
  return QEXCreateDrwElement(iView, iKind, iName, iPosition, oElement);
}

HRESULT QEXCreateDrwDimension(QEXBaseUnknown* iView, std::span<QEXBaseUnknown* const> iElements,
                              const QEXMathPoint2D& iPosition, QEXISpecObject_var& oElement) {
  oElement = QEXISpecObject_var();
  if (iElements.empty() || iElements.size() > static_cast<size_t>(kQEXDimensionMaxElements) ||
      !std::ranges::all_of(iElements, &QEXDrwIsDimensionElement)) {
    return E_INVALIDARG;
  }
  QEXISpecObject_var dimension;
  if (const HRESULT made =
          QEXCreateDrwSymbol(iView, kQEXDrwDimensionLateType, "Dimension", iPosition, dimension);
      FAILED(made)) {
    return made;
  }
  const QEXIDrwDimDimensionMdl_var geometry(dimension.Get());
  int position = 1;
  bool given = true;
  for (QEXBaseUnknown* element : iElements)
    given = given && SUCCEEDED(geometry->SetGeometry(position++, element));
  if (!given || FAILED(dimension->Update())) {
    QEXFeature::From(dimension.Get())->RemoveFromModel(false);
    return E_FAIL;
  }
  oElement = dimension;
  return S_OK;
}
