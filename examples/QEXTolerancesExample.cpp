// A whole part, annotated as an application's commands annotate it: a plate with a bore, a pattern of
// four holes and a pocket from below; its datums A, B and C and their reference frames, a flatness, a
// perpendicularity of the bore, a parallelism of the pocket's floor, a position of the hole pattern, a
// fit of the bore and a general tolerance of the plate's thickness, a roughness, a note, the bore's
// constructed axis, the views they are drawn in and a capture. Then the plate is made thinner: the
// thickness dimension and the axis follow, and the pocket, which now runs through, leaves its
// parallelism without a floor. Every value printed is read back from the library.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/gdt/QEXDrwGDTKinds.h"
#include "features/QEXIAlias.h"
#include "runtime/QEXError.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXITPSToleranceGeneralValue.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/captures/QEXIKEBCaptureFactory.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// Tolerance type codes of tolerances without a reference frame ...
constexpr int kFlatness = 6;
// ... and with one.
constexpr int kPerpendicularity = 3;
constexpr int kParallelism = 6;
constexpr int kPosition = 9;
// Dimension type code of a linear size, a diameter when it measures one hole.
constexpr int kLinear = 1;
// A roughness's process that removes material, and the field of its requirement under ISO.
constexpr int kMaterialRemoved = 1;
constexpr int kRequirement = 6;

void Check(HRESULT iResult, const char* iWhat) {
  if (FAILED(iResult)) throw QEXError(iWhat, iResult);
}

// A text that the library handed out, taken over and freed.
std::string Taken(wchar_t* iText) {
  if (!iText) return {};
  const std::string text = QEXUnicodeString(iText).ConvertToChar();
  std::free(iText);
  return text;
}

// The pieces, one after the other.
std::string Joined(std::initializer_list<std::string_view> iPieces) {
  std::string text;
  for (const std::string_view piece : iPieces) text.append(piece);
  return text;
}

std::string Number(double iValue) {
  std::ostringstream text;
  text << iValue;
  return text.str();
}

std::string Signed(double iValue) {
  return Joined({iValue >= 0 ? "+" : "", Number(iValue)});
}

std::string PointText(const double iPoint[3]) {
  return Joined({"(", Number(iPoint[0]), ", ", Number(iPoint[1]), ", ", Number(iPoint[2]), ")"});
}

// The text without the blanks that end it.
std::string Trimmed(std::string iText) {
  iText.erase(iText.find_last_not_of(' ') + 1);
  return iText;
}

// The component's alias, else its feature's name.
std::string NameOf(IUnknown* iComponent) {
  if (const QEXIAlias_var alias(iComponent); alias)
    if (const std::string text = alias->GetAlias().ConvertToChar(); !text.empty()) return text;
  const QEXISpecObject_var feature(iComponent);
  return feature ? feature->GetName().ConvertToChar() : "?";
}

std::string KindOf(IUnknown* iComponent) {
  const QEXISpecObject_var feature(iComponent);
  return feature ? feature->GetType() : "?";
}

// What an invalid status says, in a word or two.
struct StatusWords {
  QEXTPSSemanticStatus Status;
  const char* Words;
};
constexpr StatusWords kInvalidStatuses[] = {
    {QEXTPSSemanticStatus::TTRSInvalid, "invalid: TTRS lost"},
    {QEXTPSSemanticStatus::TTRSNotReady, "invalid: TTRS not ready"},
    {QEXTPSSemanticStatus::GeneratedStandard, "invalid: standard"},
    {QEXTPSSemanticStatus::LeaderNotConnected, "invalid: leader off"},
    {QEXTPSSemanticStatus::OutOfPlane, "invalid: off its plane"},
    {QEXTPSSemanticStatus::ExtractionFailed, "invalid: extraction"},
    {QEXTPSSemanticStatus::ProxyLinksBroken, "invalid: proxy links"},
    {QEXTPSSemanticStatus::SwitchedAsmeToIso, "invalid: now ISO"},
    {QEXTPSSemanticStatus::SwitchedIsoToAsme, "invalid: now ASME"},
};

std::string InvalidStatusText(int iStatus) {
  for (const StatusWords& entry : kInvalidStatuses)
    if (static_cast<int>(entry.Status) == iStatus) return entry.Words;
  return Joined({"invalid ", std::to_string(iStatus)});
}

// Whether the component still specifies the part, and when not, its status and the keys of the rules
// it breaks.
struct Validity {
  std::string Status;
  std::string Reason;
};
Validity ValidityOf(IUnknown* iComponent) {
  const QEXITPSSemanticValidity_var validity(iComponent);
  if (!validity) return {"-", ""};
  int status = 0;
  if (FAILED(validity->GetSemanticStatus(&status))) return {"-", ""};
  if (status == static_cast<int>(QEXTPSSemanticStatus::Valid)) return {"valid", ""};
  if (status == static_cast<int>(QEXTPSSemanticStatus::None)) return {"not computed", ""};
  wchar_t* keys = nullptr;
  int computed = 0;
  validity->ComputeSemanticStatus(&keys, &computed, nullptr);
  return {InvalidStatusText(status), Trimmed(Taken(keys))};
}

std::string FrameTexts(QEXITPSReferenceFrame& iFrame) {
  wchar_t* boxes[3] = {};
  Check(iFrame.GetBoxTexts(&boxes[0], &boxes[1], &boxes[2]), "a frame without texts");
  std::string text;
  for (wchar_t* box : boxes) {
    const std::string taken = Taken(box);
    if (taken.empty()) continue;
    if (!text.empty()) text.append("|");
    text.append(taken);
  }
  return text;
}

// A dimension's nominal value and what limits it: a class of fits, a general tolerance or its own.
std::string DimensionReads(IUnknown* iDimension, QEXITPSDimensionLimits& iLimits) {
  double nominal = 0.0;
  Check(iLimits.GetNominalValue(&nominal), "a dimension without a nominal value");
  std::string text = Number(nominal);
  int type = 0;
  iLimits.GetValueType(&type);
  if (type == static_cast<int>(QEXTPSDimensionValueType::Tabulated)) {
    wchar_t* fit = nullptr;
    iLimits.GetTabulatedValue(&fit);
    text.append(" ").append(Taken(fit));
  }
  if (type == static_cast<int>(QEXTPSDimensionValueType::GeneralTolerance))
    if (const QEX_var<QEXITPSToleranceGeneralValue> general(iDimension); general) {
      QEXUnicodeString name;
      general->GetGeneralToleranceText(&name);
      text.append(" ").append(name.ConvertToChar());
    }
  double lower = 0.0;
  double upper = 0.0;
  if (SUCCEEDED(iLimits.GetLimits(&lower, &upper)))
    text.append(Joined({" (", Signed(lower), " / ", Signed(upper), ")"}));
  return text;
}

// What the component holds, read through the first of its interfaces that says it.
std::string Reads(IUnknown* iComponent) {
  if (const QEXITPSReferenceFrame_var frame(iComponent); frame)
    return Joined({"datums ", FrameTexts(*frame)});
  if (const QEXITPSDatumSimple_var datum(iComponent); datum) {
    wchar_t* label = nullptr;
    Check(datum->GetLabel(&label), "a datum without a label");
    return Joined({"label ", Taken(label)});
  }
  if (const QEXITPSDimensionLimits_var limits(iComponent); limits) return DimensionReads(iComponent, *limits);
  if (const QEXITPSToleranceZone_var zone(iComponent); zone) {
    double value = 0.0;
    Check(zone->GetToleranceValue(&value, 0), "a tolerance without a value");
    return Joined({"zone ", Number(value)});
  }
  if (const QEXITPSRoughness_var roughness(iComponent); roughness) {
    wchar_t* text = nullptr;
    roughness->GetText(kRequirement, &text);
    return Taken(text);
  }
  if (const QEXITPSText_var note(iComponent); note) {
    wchar_t* text = nullptr;
    note->GetText(&text);
    return Taken(text);
  }
  if (const QEX_var<QEXITPSLine> line(iComponent); line) {
    double start[3] = {};
    double end[3] = {};
    line->GetStartPoint(start);
    line->GetEndPoint(end);
    return Joined({PointText(start), " to ", PointText(end)});
  }
  if (const QEX_var<QEXITPSView> view(iComponent); view) {
    QEXITPSList_var annotations;
    Check(view->GetTPSs(annotations.Out()), "a view without its annotations");
    return Joined({"annotations: ", std::to_string(annotations->GetCount())});
  }
  if (const QEX_var<QEXIKEBCapture> capture(iComponent); capture) {
    QEXITPSList_var captured;
    Check(capture->GetCapturedTPSs(captured.Out()), "a capture without its annotations");
    QEX_var<QEXITPSView> active;
    std::string text = Joined({"annotations: ", std::to_string(captured->GetCount())});
    if (SUCCEEDED(capture->GetActiveView(active.Out())) && active)
      text.append(", in ").append(NameOf(active.Get()));
    return text;
  }
  return "";
}

std::string Shows(IUnknown* iComponent) {
  const QEXITPSRepresentationStrings_var representation(iComponent);
  if (!representation) return "";
  QEXListValQEXUnicodeString strings;
  if (FAILED(representation->GetRepresentationStrings(strings))) return "";
  std::string text;
  for (int line = 1; line <= strings.Size(); ++line) {
    if (line > 1) text.append("  ");
    text.append(strings[line].ConvertToChar());
  }
  return text;
}

// A line of the table, and the reason it is broken, if it is.
struct Row {
  std::string Name;
  std::string Kind;
  std::string Status;
  std::string Reads;
  std::string Shows;
  std::string Reason;
  bool operator==(const Row&) const = default;
};

Row RowOf(IUnknown* iComponent) {
  const Validity validity = ValidityOf(iComponent);
  return {NameOf(iComponent), KindOf(iComponent),         validity.Status,
          Reads(iComponent),  Trimmed(Shows(iComponent)), validity.Reason};
}

template <class Item>
void Collect(QEXITPSListOf<Item>& iList, std::vector<Row>& ioRows) {
  for (int position = 0; position < iList.GetCount(); ++position) {
    QEX_var<Item> item;
    Check(iList.GetItem(position, item.Out()), "a list lost an item");
    if (item) ioRows.push_back(RowOf(item.Get()));
  }
}

// Every component of the set: its annotations and constructed geometry, its views, its captures.
std::vector<Row> RowsOf(const QEXAnnotationAuthoring& iAnnotations) {
  const QEXIKEBSet_var set = iAnnotations.Set();
  std::vector<Row> rows;
  QEXITPSList_var components;
  Check(set->GetTPSsAndCGs(components.Out()), "the set lists no annotations");
  Collect(*components, rows);
  QEXITPSViewList_var views;
  Check(set->GetViews(views.Out()), "the set lists no views");
  Collect(*views, rows);
  QEXIKEBCaptureList_var captures;
  Check(set->GetCaptures(captures.Out()), "the set lists no captures");
  Collect(*captures, rows);
  return rows;
}

// Columns are as wide as their widest cell, counted in characters.
std::size_t Width(const std::string& iText) {
  return static_cast<std::size_t>(
      std::count_if(iText.begin(), iText.end(), [](char iByte) { return (iByte & 0xC0) != 0x80; }));
}

void Print(const std::vector<Row>& iRows) {
  const Row heading{"name", "kind", "status", "reads", "shows", ""};
  std::vector<Row> table{heading};
  table.insert(table.end(), iRows.begin(), iRows.end());
  std::size_t widths[4] = {};
  for (const Row& row : table) {
    const std::string* cells[4] = {&row.Name, &row.Kind, &row.Status, &row.Reads};
    for (int column = 0; column < 4; ++column)
      widths[column] = std::max(widths[column], Width(*cells[column]));
  }
  for (const Row& row : table) {
    const std::string* cells[4] = {&row.Name, &row.Kind, &row.Status, &row.Reads};
    std::string line;
    for (int column = 0; column < 4; ++column)
      line.append(*cells[column]).append(widths[column] - Width(*cells[column]) + 2, ' ');
    std::cout << Trimmed(line.append(row.Shows)) << "\n";
    if (!row.Reason.empty()) std::cout << "  broken: " << row.Reason << "\n";
  }
}

// The rows that differ from those of before, in the order of the set.
std::vector<Row> Changed(const std::vector<Row>& iBefore, const std::vector<Row>& iAfter) {
  std::vector<Row> changed;
  for (const Row& row : iAfter)
    if (std::find(iBefore.begin(), iBefore.end(), row) == iBefore.end()) changed.push_back(row);
  return changed;
}
}  // namespace

int main() {
  try {
    QEXPartDocument document;
    QEXPartAuthoring part(document);
    const QEXISpecObject_var plate = part.Block(130, 80, 20);
    const QEXISpecObject_var bore = part.Hole({50, 40, 20}, {0, 0, -1}, 20);
    std::vector<QEXFaceName> pattern;
    for (const QEXMathPoint& centre : {QEXMathPoint{20, 20, 20}, {20, 60, 20}, {80, 20, 20}, {80, 60, 20}})
      pattern.push_back(QEXPartAuthoring::NameOf(part.Hole(centre, {0, 0, -1}, 8), "Side"));
    // A pocket 15 deep from below, whose floor is 5 under the top face.
    part.Hole({110, 40, 0}, {0, 0, 1}, 12, 15);
    const QEXFaceName floor = part.FaceAt({110, 40, 15});
    const auto face = [&](const char* iRole) { return QEXPartAuthoring::NameOf(plate, iRole); };
    const QEXFaceName boreWall = QEXPartAuthoring::NameOf(bore, "Side");

    // A view looking down on the plate, the datums and the annotations drawn in it.
    QEXAnnotationAuthoring annotations(part);
    const QEX_var<QEXITPSView> view =
        annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
    QEXIAlias_var(view)->SetAlias("Plan");
    annotations.Datum(face("Bottom"), L"A", {140, -20}, {100, 5});
    annotations.Datum(face("Left"), L"B", {-20, 40}, {0, 50});
    annotations.Datum(face("Front"), L"C", {40, -20}, {40, 0});
    annotations.ToleranceWithoutDRF(kFlatness, face("Top"), 0.05, {150, 90}, {120, 70});
    const QEX_var<QEXITPS> perpendicularity =
        annotations.ToleranceWithDRF(kPerpendicularity, boreWall, 0.02, {50, 100}, {50, 50});
    annotations.ReferenceFrame(perpendicularity, L"A", L"", L"");
    const QEX_var<QEXITPS> parallelism =
        annotations.ToleranceWithDRF(kParallelism, floor, 0.03, {150, 40}, {110, 40});
    annotations.ReferenceFrame(parallelism, L"A", L"", L"");

    // One position for the four holes: it stands on their composite TTRS.
    const QEX_var<QEXITPS> position =
        annotations.ToleranceWithDRF(kPosition, pattern.front(), 0.1, {-40, 90}, {16, 20});
    const QEXITTRSList_var holes = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
    Check(holes->InsertItem(0, annotations.TTRS(pattern).Get()), "the pattern has no TTRS");
    Check(position->SetTTRS(holes.Get()), "the position keeps the pattern");
    annotations.ReferenceFrame(position, L"A", L"B", L"C");

    // The bore is a fit.
    const QEX_var<QEXITPS> fit = annotations.Dimension(kLinear, boreWall, {50, 70});
    const QEXITPSDimensionLimits_var fitLimits(fit);
    Check(fitLimits->SetValueType(static_cast<int>(QEXTPSDimensionValueType::Tabulated)),
          "the bore takes a class");
    Check(fitLimits->SetTabulatedValue(L"H7"), "the bore takes H7");
    const QEX_var<QEXITPS> roughness =
        annotations.Roughness(face("Top"), kQEXDrwRoughLateType, {100, 100}, {90, 70});
    Check(QEXITPSRoughness_var(roughness)->SetSymbolKind(kMaterialRemoved),
          "the roughness takes its process");
    Check(QEXITPSRoughness_var(roughness)->SetText(kRequirement, L"Ra 1.6"), "the roughness takes its value");
    annotations.Text(face("Top"), "BREAK ALL SHARP EDGES", {0, 110}, {10, 75});

    // The bore's axis, made by the set's geometry factory and built on the bore's TTRS.
    const QEX_var<QEXITTRS> boreTTRS = annotations.TTRS({boreWall});
    QEX_var<QEXITPSLine> axis;
    Check(QEXITPSGeometryFactory_var(annotations.Set().Get())
              ->CreateLine(boreTTRS.Get(), axis.Out(), static_cast<int>(QEXGeomType::CylindricalAxis)),
          "the bore has an axis");
    const QEXITTRSList_var axisOn = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
    Check(axisOn->InsertItem(0, boreTTRS.Get()), "the axis has no TTRS");
    Check(QEXIKEBGeometry_var(axis)->SetTTRS(axisOn.Get()), "the axis stands on the bore");
    QEXIAlias_var(axis)->SetAlias("Bore axis");

    // A capture of everything in the view, as it stands.
    QEX_var<QEXIKEBCapture> capture;
    Check(QEX_var<QEXIKEBCaptureFactory>(annotations.Set().Get())->CreateCapture(capture.Out()),
          "the set takes a capture");
    QEXITPSList_var shown;
    Check(view->GetTPSs(shown.Out()), "the view lists its annotations");
    Check(capture->SetCapturedTPSs(shown.Get()), "the capture keeps the view's annotations");
    Check(capture->SetActiveView(view.Get()), "the capture keeps its view");
    QEXIAlias_var(capture)->SetAlias("Release");

    // A front view, in which the plate's thickness follows the general tolerance.
    QEXIAlias_var(annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1})))
        ->SetAlias("Front");
    const QEX_var<QEXITPS> thickness = annotations.Dimension(kLinear, face("Top"), face("Bottom"), {140, 10});
    Check(QEXITPSDimensionLimits_var(thickness)->SetValueType(
              static_cast<int>(QEXTPSDimensionValueType::GeneralTolerance)),
          "the thickness follows the general tolerance");
    Check(QEX_var<QEXITPSToleranceGeneralValue>(thickness)->SetGeneralToleranceText("ISO 2768 - m"),
          "the thickness takes its class");

    annotations.Update();
    Check(QEXISpecObject_var(axis.Get())->Update(), "the axis builds");
    const std::vector<Row> before = RowsOf(annotations);
    Print(before);

    // The design change: a thinner plate, through which the pocket now runs.
    part.SetSize(plate, "Height", 12);
    annotations.Update();
    Check(QEXISpecObject_var(axis.Get())->Update(), "the axis builds again");
    std::cout << "\nThe plate is made " << part.Size(plate, "Height") << " thick; what changed:\n";
    Print(Changed(before, RowsOf(annotations)));
    return 0;
  } catch (const QEXError& error) {
    std::cerr << "example-tolerances: " << error.what() << "\n";
    return 1;
  }
}
