// A seeded random walk through the public interfaces, as a user's commands take them: annotations are
// created, edited, linked, updated and removed, the solid is edited, the drafting standard switched,
// and handles of removed features used. After each step the set's lists, fathers and inverse links
// agree with what the walk made, and every value it wrote and the library accepted reads back; a part
// closed leaves nothing alive. QEX_WALK_SEED and QEX_WALK_STEPS choose another walk; a failure names
// its seed and step, which replay it.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "QEXTestFixture.h"
#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "drafting/QEXDbiStandardSwitchToolbox.h"
#include "drafting/QEXDrwViewType.h"
#include "features/LifeCycleObject.h"
#include "features/QEXIAlias.h"
#include "features/QEXIContainer.h"
#include "features/QEXISpecAttrAccess.h"
#include "features/QEXISpecAttrKey.h"
#include "runtime/QEXError.h"
#include "runtime/QEXLeakTracer.h"
#include "tolerancing/QEXGeomType.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSGeometryFactory.h"
#include "tolerancing/QEXITPSLine.h"
#include "tolerancing/QEXITPSReferenceFrame.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/captures/QEXIKEBCaptureFactory.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using walk = QEXTestFixture;

// The walk that CI takes.
constexpr std::uint64_t kDefaultSeed = 1;
constexpr long kDefaultSteps = 240;
// A part is closed, and a new one begun, after this many steps.
constexpr long kStepsAPart = 80;

// Tolerance type codes without and with a reference frame, and a linear dimension's.
constexpr int kFlatness = 6;
constexpr int kPerpendicularity = 3;
constexpr int kPosition = 9;
constexpr int kLinear = 1;

// A number of the environment, else the default.
long long FromEnvironment(const char* iName, long long iDefault) {
  const char* text = std::getenv(iName);
  if (!text || !*text) return iDefault;
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  return *end ? iDefault : value;
}

// The walk's choices, drawn from its seed alone, so that a seed replays the same walk.
class Dice {
 public:
  explicit Dice(std::uint64_t iSeed) : _engine(iSeed) {}
  // From 0 to iCount - 1.
  std::size_t Below(std::size_t iCount) { return static_cast<std::size_t>(_engine() % iCount); }
  bool Chance(int iPercent) { return Below(100) < static_cast<std::size_t>(iPercent); }
  template <class Item, std::size_t kCount>
  const Item& Pick(const Item (&iItems)[kCount]) {
    return iItems[Below(kCount)];
  }

 private:
  std::mt19937_64 _engine;
};

std::string Taken(wchar_t* iText) {
  if (!iText) return {};
  std::string text = QEXUnicodeString(iText).ConvertToChar();
  std::free(iText);
  return text;
}

std::string Narrow(const wchar_t* iText) {
  return QEXUnicodeString(iText).ConvertToChar();
}

// What the walk keeps of an annotation it made: the interfaces it uses, taken at creation so that they
// outlive a removal, and the values it wrote that the annotation accepted.
struct Annotation {
  // Other: made by a command that failed midway.
  enum class Kind { Flatness, ToleranceWithFrame, Datum, Frame, Text, Dimension, Target, Other };
  Kind Made = Kind::Other;
  QEX_var<QEXITPS> Handle;
  QEXISpecObject_var Feature;
  QEXIAlias_var Alias;
  QEX_var<QEXITPSToleranceZone> Zone;
  QEX_var<QEXITPSDatumSimple> Datum;
  QEX_var<QEXITPSReferenceFrame> Frame;
  QEX_var<QEXITPSText> Text;
  QEX_var<QEXITPSDimensionLimits> Limits;
  QEX_var<LifeCycleObject> Life;
  QEX_var<QEXITPSComponent> Component;
  std::optional<double> Value;
  std::optional<int> ValueType;
  std::optional<std::string> Label;
  std::optional<std::string> Name;
  std::optional<std::string> Words;
  std::optional<std::vector<std::string>> Boxes;
  std::optional<std::pair<double, double>> Deviations;
  std::optional<std::string> Hidden;
  // The links it took, in order.
  std::vector<std::string> URLs;
  // The TTRS it was given last, when the walk gave it one.
  QEX_var<QEXITTRS> TTRS;
  // A reference frame's tolerance, a tolerance's reference frame, a target's datum.
  QEX_var<QEXITPS> LinkedTo;
  // A reference frame whose first compartment names one datum, and the others none.
  bool OneDatum = false;
  // Whether its drafting counterpart stands.
  bool Drawn = true;
};

Annotation Kept(Annotation::Kind iKind, const QEX_var<QEXITPS>& iHandle) {
  Annotation kept;
  kept.Made = iKind;
  kept.Handle = iHandle;
  kept.Feature = QEXISpecObject_var(iHandle);
  kept.Alias = QEXIAlias_var(iHandle);
  kept.Zone = QEX_var<QEXITPSToleranceZone>(iHandle);
  kept.Datum = QEX_var<QEXITPSDatumSimple>(iHandle);
  kept.Frame = QEX_var<QEXITPSReferenceFrame>(iHandle);
  kept.Text = QEX_var<QEXITPSText>(iHandle);
  kept.Limits = QEX_var<QEXITPSDimensionLimits>(iHandle);
  kept.Life = QEX_var<LifeCycleObject>(iHandle);
  kept.Component = QEX_var<QEXITPSComponent>(iHandle);
  return kept;
}

// The identities of a list's items, in order, empty entries included as null.
template <class Item, class List>
std::vector<QEXBaseUnknown_var> Identities(List* iList) {
  std::vector<QEXBaseUnknown_var> items;
  if (!iList) return items;
  for (int position = 0; position < iList->GetCount(); ++position) {
    QEX_var<Item> item;
    EXPECT_EQ(iList->GetItem(position, item.Out()), S_OK);
    items.push_back(QEXBaseUnknown_var(item.Get()));
  }
  return items;
}

bool Holds(const std::vector<QEXBaseUnknown_var>& iItems, IUnknown* iObject) {
  for (const QEXBaseUnknown_var& item : iItems)
    if (QEXComCmp(item.Get(), iObject)) return true;
  return false;
}

// Faces of the plate that annotations stand on, and sizes the walk gives the solid: some that it
// refuses, and bores wide enough to cut through the plate's sides.
constexpr const char* kPlateFaces[] = {"Top", "Bottom", "Left", "Right", "Front", "Back"};
struct Size {
  bool OfBore;
  const char* Name;
  double Millimetres;
};
constexpr Size kSizes[] = {{false, "Length", 120}, {false, "Length", 80}, {false, "Width", 70},
                           {false, "Width", 45},   {false, "Height", 12}, {false, "Height", 30},
                           {false, "Height", 0},   {false, "Length", -5}, {true, "Diameter", 6},
                           {true, "Diameter", 16}, {true, "Diameter", 0}, {true, "Diameter", 64}};
constexpr double kValues[] = {0.01, 0.05, 0.2, 1.5, 0.0, -0.1, 1e9};
const wchar_t* const kLabels[] = {L"A", L"B", L"C", L"D", L"AB", L"", L"\u00c4"};
const wchar_t* const kBoxTexts[] = {L"A", L"B", L"C", L"D", L"", L"A-B", L"Z", L"A|B"};
const char* const kNames[] = {"Top flatness", "Bore position", "", "Walk", "Datum.1"};
const wchar_t* const kWords[] = {L"Deburr", L"", L"BREAK ALL SHARP EDGES", L"\u00d8 10 H7"};
constexpr std::pair<double, double> kDeviations[] = {{-0.1, 0.1}, {0.0, 0.2}, {-0.3, -0.1}, {0.2, -0.2}};
const char* const kStandards[] = {"ISO", "ASME", "ANSI", "JIS"};
const wchar_t* const kURLs[] = {L"https://example.com/drawing", L"", L"file:///tmp/part%20A.pdf"};

// Every interface of an annotation that is removed, or whose document is closed, fails cleanly.
void ExpectGone(const Annotation& iGone) {
  EXPECT_TRUE(iGone.Handle.IsNull());
  QEXITTRSList_var ttrs;
  EXPECT_TRUE(FAILED(iGone.Handle->GetTTRS(ttrs.Out())));
  EXPECT_TRUE(ttrs.IsNull());
  const QEXITTRSList_var empty = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  EXPECT_TRUE(FAILED(iGone.Handle->SetTTRS(empty.Get())));
  QEX_var<QEXITPSSet> set;
  EXPECT_TRUE(FAILED(iGone.Handle->GetSet(set.Out())));
  EXPECT_TRUE(set.IsNull());
  EXPECT_TRUE(QEXISpecObject_var::Adopt(iGone.Feature->GetFather()).IsNull());
  EXPECT_TRUE(FAILED(iGone.Feature->Update()));
  iGone.Alias->SetAlias("After removal");
  EXPECT_EQ(iGone.Alias->GetAlias().ConvertToChar(), "");
  double value = 7;
  if (iGone.Zone.Get()) {
    EXPECT_TRUE(FAILED(iGone.Zone->SetToleranceValue(0.5, 0)));
    EXPECT_TRUE(FAILED(iGone.Zone->GetToleranceValue(&value, 0)));
  }
  wchar_t* text = nullptr;
  if (iGone.Datum.Get()) {
    EXPECT_TRUE(FAILED(iGone.Datum->SetLabel(L"Q")));
    EXPECT_TRUE(FAILED(iGone.Datum->GetLabel(&text)));
  }
  if (iGone.Frame.Get()) {
    wchar_t* message = nullptr;
    EXPECT_TRUE(FAILED(iGone.Frame->SetBoxTexts(L"A", L"", L"", &message)));
    Taken(message);
  }
  if (iGone.Text.Get()) {
    EXPECT_TRUE(FAILED(iGone.Text->SetText(L"After removal")));
  }
  if (iGone.Limits.Get()) {
    EXPECT_TRUE(FAILED(iGone.Limits->SetLimits(-1, 1)));
  }
  EXPECT_EQ(text, nullptr);
  iGone.Life->remove(0);
}

// One part with its annotation set, and what the walk knows of it.
class Scene {
 public:
  explicit Scene(Dice& iDice) : _dice(iDice) {}

  // One step of the walk, which says what it did.
  std::string Step() {
    // Each kind of step, with its weight.
    using Action = std::string (Scene::*)();
    static constexpr std::pair<int, Action> kSteps[] = {
        {22, &Scene::Create},
        {22, &Scene::Edit},
        {8, &Scene::Link},
        {8, &Scene::Update},
        {7, &Scene::Remove},
        {8, &Scene::EditSolid},
        {3, &Scene::SwitchStandard},
        {6, &Scene::UseRemoved},
        {3, &Scene::NewView},
        {4, &Scene::Capture},
        {3, &Scene::Reorder},
        {6, &Scene::Read},
        {3, &Scene::RemoveCounterpart},
        {3, &Scene::RemoveTTRS},
        {4, &Scene::NullArguments},
        {3, &Scene::Axis},
    };
    int total = 0;
    for (const auto& step : kSteps) total += step.first;
    int drawn = static_cast<int>(_dice.Below(static_cast<std::size_t>(total)));
    for (const auto& [weight, action] : kSteps) {
      if (drawn < weight) return (this->*action)();
      drawn -= weight;
    }
    return "";
  }

  // An annotation of the part, kept past its closing; none when there is none.
  std::optional<Annotation> Survivor() {
    if (Annotation* annotation = Any()) return *annotation;
    return std::nullopt;
  }

  // What every step leaves true.
  void Check() {
    CheckMembers();
    CheckViews();
    CheckLinks();
    CheckAxes();
    for (const Annotation& annotation : _live) CheckValues(annotation);
    for (const auto& [shape, size, millimetres] : _sizes)
      EXPECT_DOUBLE_EQ(_part.Size(shape, size), millimetres) << size;
    if (!_standard.empty()) {
      wchar_t* name = nullptr;
      EXPECT_EQ(Set()->GetStandardName(&name), S_OK);
      EXPECT_EQ(Taken(name), _standard);
    }
  }

 private:
  QEXIKEBSet_var Set() const { return _annotations.Set(); }
  QEXFaceName Face(const char* iRole) const { return QEXPartAuthoring::NameOf(_plate, iRole); }
  QEXFaceName Wall() const { return QEXPartAuthoring::NameOf(_bore, "Side"); }
  template <class Item, std::size_t kCount>
  const Item& Pick(const Item (&iItems)[kCount]) {
    return _dice.Pick(iItems);
  }
  // A live annotation of the walk that passes the filter; null when none does.
  Annotation* Any(const std::function<bool(const Annotation&)>& iFilter = {}) {
    std::vector<Annotation*> found;
    for (Annotation& annotation : _live)
      if (!iFilter || iFilter(annotation)) found.push_back(&annotation);
    return found.empty() ? nullptr : found[_dice.Below(found.size())];
  }

  // A new annotation on a face of the plate or the bore's wall, with the value, label or text that
  // its command gives it.
  std::string Create() {
    const QEXMathPoint2D at{static_cast<double>(_dice.Below(200)), static_cast<double>(_dice.Below(120))};
    const QEXMathPoint2D leader{10, 10};
    const char* face = Pick(kPlateFaces);
    const std::size_t kind = _dice.Below(6);
    const std::vector<QEXBaseUnknown_var> before = Members();
    try {
      switch (kind) {
        case 0:
          Adopt(Annotation::Kind::Flatness,
                _annotations.ToleranceWithoutDRF(kFlatness, Face(face), 0.05, at, leader))
              .Value = 0.05;
          return std::string("a flatness on ") + face;
        case 1: {
          const bool position = _dice.Chance(50);
          const double value = position ? 0.1 : 0.02;
          Adopt(Annotation::Kind::ToleranceWithFrame,
                position ? _annotations.ToleranceWithDRF(kPosition, Wall(), value, at, leader)
                         : _annotations.ToleranceWithDRF(kPerpendicularity, Face(face), value, at, leader))
              .Value = value;
          return position ? "a position of the bore" : std::string("a perpendicularity of ") + face;
        }
        case 2: {
          const wchar_t* label = Pick(kLabels);
          Adopt(Annotation::Kind::Datum, _annotations.Datum(Face(face), label, at, leader)).Label =
              Narrow(label);
          return std::string("a datum ") + Narrow(label) + " on " + face;
        }
        case 3: {
          const wchar_t* words = Pick(kWords);
          Adopt(Annotation::Kind::Text, _annotations.Text(Face(face), words, at, leader)).Words =
              Narrow(words);
          return std::string("a text on ") + face;
        }
        case 4: {
          Annotation* datum =
              Any([](const Annotation& iAnnotation) { return iAnnotation.Made == Annotation::Kind::Datum; });
          if (!datum) return "no datum to target";
          const QEX_var<QEXITPS> of = datum->Handle;
          const std::string what = std::string("a target on ") + face + " of " + NameOf(*datum);
          Adopt(Annotation::Kind::Target, _annotations.DatumTarget(of, Face(face), at, leader)).LinkedTo = of;
          return what;
        }
        default:
          Adopt(Annotation::Kind::Dimension,
                _annotations.Dimension(kLinear, Face("Left"), Face("Right"), at));
          return "a dimension of the length";
      }
    } catch (const QEXError& error) {
      // A face that an edit took away is refused by the command: whatever the command made before it
      // was refused stays in the set, and the walk takes it over.
      AdoptStrays(before);
      return std::string("a creation on ") + face + ", refused: " + error.what();
    }
  }

  Annotation& Adopt(Annotation::Kind iKind, const QEX_var<QEXITPS>& iAnnotation) {
    EXPECT_FALSE(iAnnotation.IsNull());
    return _live.emplace_back(Kept(iKind, iAnnotation));
  }

  // The set's members that the walk does not know, made by a command that failed midway.
  void AdoptStrays(const std::vector<QEXBaseUnknown_var>& iBefore) {
    for (const QEXBaseUnknown_var& member : Members()) {
      if (Holds(iBefore, member.Get())) continue;
      _live.push_back(Kept(Annotation::Kind::Other, QEX_var<QEXITPS>(member.Get())));
    }
  }

  // An edit that the annotation takes, drawn among those it answers; its name last of all.
  std::string Edit() {
    Annotation* annotation = Any();
    if (!annotation) return "no annotation to edit";
    std::vector<std::function<std::string(Annotation&)>> edits;
    if (annotation->Zone) edits.push_back([&](Annotation& iAnnotation) { return EditValue(iAnnotation); });
    if (annotation->Zone)
      edits.push_back([&](Annotation& iAnnotation) { return EditValueType(iAnnotation); });
    if (annotation->Datum) edits.push_back([&](Annotation& iAnnotation) { return EditLabel(iAnnotation); });
    if (annotation->Frame) edits.push_back([&](Annotation& iAnnotation) { return EditBoxes(iAnnotation); });
    if (annotation->Text) edits.push_back([&](Annotation& iAnnotation) { return EditText(iAnnotation); });
    if (annotation->Limits) edits.push_back([&](Annotation& iAnnotation) { return EditLimits(iAnnotation); });
    edits.push_back([&](Annotation& iAnnotation) { return EditName(iAnnotation); });
    edits.push_back([&](Annotation& iAnnotation) { return EditHiddenText(iAnnotation); });
    edits.push_back([&](Annotation& iAnnotation) { return AddURL(iAnnotation); });
    return edits[_dice.Below(edits.size())](*annotation) + " of " + NameOf(*annotation);
  }

  std::string EditValue(Annotation& ioAnnotation) {
    const double value = Pick(kValues);
    if (SUCCEEDED(ioAnnotation.Zone->SetToleranceValue(value, 0))) ioAnnotation.Value = value;
    // A value of another type than a plain one reads from what gives it.
    if (ioAnnotation.ValueType.value_or(0) != 0) ioAnnotation.Value.reset();
    return "a tolerance value " + std::to_string(value);
  }

  std::string EditValueType(Annotation& ioAnnotation) {
    const int type = static_cast<int>(_dice.Below(4));
    if (SUCCEEDED(ioAnnotation.Zone->SetValueType(type))) {
      ioAnnotation.ValueType = type;
      if (type != 0) ioAnnotation.Value.reset();
    }
    return "a value type " + std::to_string(type);
  }

  std::string EditLabel(Annotation& ioAnnotation) {
    const wchar_t* label = Pick(kLabels);
    if (SUCCEEDED(ioAnnotation.Datum->SetLabel(label))) {
      ioAnnotation.Label = Narrow(label);
      FramesFollowTheirDatums();
    }
    return "a datum label " + Narrow(label);
  }

  std::string EditBoxes(Annotation& ioAnnotation) {
    const wchar_t* boxes[3] = {Pick(kBoxTexts), Pick(kBoxTexts), Pick(kBoxTexts)};
    // A frame answers what it refused in the message, not in the result.
    wchar_t* message = nullptr;
    const HRESULT result = ioAnnotation.Frame->SetBoxTexts(boxes[0], boxes[1], boxes[2], &message);
    if (SUCCEEDED(result) && Taken(message).empty()) {
      ioAnnotation.Boxes = std::vector<std::string>{Narrow(boxes[0]), Narrow(boxes[1]), Narrow(boxes[2])};
      // The frame stands on the TTRS of the datums its texts name.
      ioAnnotation.TTRS = nullptr;
      const std::wstring first = boxes[0];
      ioAnnotation.OneDatum =
          !first.empty() && first.find_first_of(L"-|") == std::wstring::npos && !*boxes[1] && !*boxes[2];
    }
    return "a frame's texts " + Narrow(boxes[0]) + "|" + Narrow(boxes[1]) + "|" + Narrow(boxes[2]);
  }

  std::string EditText(Annotation& ioAnnotation) {
    const wchar_t* words = Pick(kWords);
    if (SUCCEEDED(ioAnnotation.Text->SetText(words))) ioAnnotation.Words = Narrow(words);
    return "a text " + Narrow(words);
  }

  std::string EditLimits(Annotation& ioAnnotation) {
    const auto [lower, upper] = Pick(kDeviations);
    if (SUCCEEDED(ioAnnotation.Limits->SetLimits(lower, upper)))
      ioAnnotation.Deviations = std::pair(lower, upper);
    return "a dimension's limits " + std::to_string(lower) + " " + std::to_string(upper);
  }

  std::string EditHiddenText(Annotation& ioAnnotation) {
    const wchar_t* words = Pick(kWords);
    if (SUCCEEDED(ioAnnotation.Handle->SetHiddenText(words))) ioAnnotation.Hidden = Narrow(words);
    return "a hidden text " + Narrow(words);
  }

  std::string AddURL(Annotation& ioAnnotation) {
    const wchar_t* url = Pick(kURLs);
    if (SUCCEEDED(ioAnnotation.Handle->AddURL(url))) ioAnnotation.URLs.push_back(Narrow(url));
    return "a link to " + Narrow(url);
  }

  std::string EditName(Annotation& ioAnnotation) {
    const char* name = Pick(kNames);
    const std::string before = ioAnnotation.Alias->GetAlias().ConvertToChar();
    ioAnnotation.Alias->SetAlias(name);
    const std::string after = ioAnnotation.Alias->GetAlias().ConvertToChar();
    // A rename the annotation refuses is not reported: it shows one name or the other.
    EXPECT_TRUE(after == name || after == before) << after;
    if (after == name) ioAnnotation.Name = name;
    return std::string("a name ") + name;
  }

  static std::string NameOf(const Annotation& iAnnotation) {
    return iAnnotation.Handle.IsNull() ? "a removed annotation"
                                       : iAnnotation.Feature->GetName().ConvertToChar();
  }

  // The label of one of the set's datums, else A.
  std::wstring DatumLabel() {
    Annotation* datum =
        Any([](const Annotation& iAnnotation) { return iAnnotation.Made == Annotation::Kind::Datum; });
    if (!datum) return L"A";
    wchar_t* label = nullptr;
    datum->Datum->GetLabel(&label);
    return QEXUnicodeString(Taken(label)).ConvertToWChar();
  }

  // Links: a reference frame to a tolerance, or an annotation to the TTRS of another face.
  std::string Link() {
    if (_dice.Chance(50)) {
      Annotation* tolerance = Any([](const Annotation& iAnnotation) {
        return iAnnotation.Made == Annotation::Kind::ToleranceWithFrame && !iAnnotation.LinkedTo;
      });
      if (!tolerance) return "no tolerance to frame";
      const std::vector<QEXBaseUnknown_var> before = Members();
      try {
        const QEX_var<QEXITPS> framed = tolerance->Handle;
        const std::wstring label = DatumLabel();
        const QEX_var<QEXITPS> frame = _annotations.ReferenceFrame(framed, label.c_str(), L"", L"");
        tolerance->LinkedTo = frame;
        Annotation& made = Adopt(Annotation::Kind::Frame, frame);
        made.LinkedTo = framed;
        made.Boxes = std::vector<std::string>{Narrow(label.c_str()), "", ""};
        made.OneDatum = !label.empty();
        return "a reference frame";
      } catch (const QEXError& error) {
        AdoptStrays(before);
        return std::string("a reference frame, refused: ") + error.what();
      }
    }
    Annotation* annotation = Any([](const Annotation& iAnnotation) {
      return iAnnotation.Made != Annotation::Kind::Frame && iAnnotation.Made != Annotation::Kind::Dimension;
    });
    if (!annotation) return "no annotation to link";
    const char* face = Pick(kPlateFaces);
    try {
      const QEX_var<QEXITTRS> ttrs = _annotations.TTRS({Face(face)});
      const QEXITTRSList_var list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
      list->InsertItem(0, ttrs.Get());
      if (SUCCEEDED(annotation->Handle->SetTTRS(list.Get()))) annotation->TTRS = ttrs;
      return NameOf(*annotation) + " to the TTRS of " + face;
    } catch (const QEXError& error) {
      return std::string("a TTRS of ") + face + ", refused: " + error.what();
    }
  }

  std::string Update() {
    if (_dice.Chance(30)) {
      Annotation* annotation = Any();
      if (!annotation) return "no annotation to update";
      annotation->Feature->Update();
      return "one annotation updated";
    }
    _annotations.Update();
    _updated = true;
    return "the set updated";
  }

  std::string Remove() {
    if (_dice.Chance(15) && _views.size() > 1) {
      const std::size_t index = _dice.Below(_views.size());
      QEX_var<LifeCycleObject>(_views[index])->remove(0);
      EXPECT_TRUE(_views[index].IsNull());
      _removedViews.push_back(_views[index]);
      _views.erase(_views.begin() + static_cast<long>(index));
      ForgetRemoved(nullptr);
      return "a view removed";
    }
    if (_dice.Chance(10) && !_captures.empty()) {
      const std::size_t index = _dice.Below(_captures.size());
      if (_captures[index].IsNull()) return "a capture removed already";
      QEX_var<LifeCycleObject>(_captures[index])->remove(0);
      EXPECT_TRUE(_captures[index].IsNull());
      ForgetRemoved(nullptr);
      return "a capture removed";
    }
    if (_live.empty()) return "no annotation to remove";
    const std::size_t index = _dice.Below(_live.size());
    const Annotation removed = _live[index];
    removed.Life->remove(0);
    EXPECT_TRUE(removed.Handle.IsNull()) << "removed";
    ForgetRemoved(&removed);
    if (removed.Made == Annotation::Kind::Datum) FramesFollowTheirDatums();
    return "an annotation removed";
  }

  // A frame's texts show its datums' labels, whatever the walk wrote in them.
  void FramesFollowTheirDatums() {
    for (Annotation& annotation : _live) annotation.Boxes.reset();
  }

  // Moves what a removal took among the removed: the removed annotation itself, and a reference
  // frame with its tolerance; nothing else goes.
  void ForgetRemoved(const Annotation* iRemoved) {
    for (auto annotation = _live.begin(); annotation != _live.end();) {
      if (!annotation->Handle.IsNull()) {
        ++annotation;
        continue;
      }
      const bool itself = iRemoved && QEXComCmp(annotation->Component.Get(), iRemoved->Component.Get());
      const bool framed = iRemoved && annotation->Made == Annotation::Kind::Frame &&
                          QEXComCmp(annotation->LinkedTo.Get(), iRemoved->Handle.Get());
      EXPECT_TRUE(itself || framed) << NameOf(*annotation) << " went with it";
      _gone.push_back(std::move(*annotation));
      annotation = _live.erase(annotation);
    }
    for (Annotation& annotation : _live)
      if (annotation.LinkedTo.IsNull()) annotation.LinkedTo = nullptr;
  }

  std::string EditSolid() {
    if (_dice.Chance(15)) return MoveBore();
    const Size& size = Pick(kSizes);
    const QEXISpecObject_var& shape = size.OfBore ? _bore : _plate;
    const std::string what = std::string(size.Name) + " " + std::to_string(size.Millimetres);
    try {
      _part.SetSize(shape, size.Name, size.Millimetres);
    } catch (const QEXError& error) {
      return "the solid's " + what + ", refused: " + error.what();
    }
    Remember(shape, size.Name, size.Millimetres);
    _updated = false;
    return "the solid's " + what;
  }

  // The bore goes, and another is drilled elsewhere: what stood on its wall stands on nothing.
  std::string MoveBore() {
    const double at = 30 + 20 * static_cast<double>(_dice.Below(3));
    _part.Remove(_bore);
    std::erase_if(_sizes, [&](const Sized& iSized) { return iSized.Shape == _bore; });
    _bore = _part.Hole({at, 30, Current(_plate, "Height", 20)}, {0, 0, -1}, 10);
    _boreAt = at;
    _updated = false;
    return "the bore drilled again at " + std::to_string(at);
  }

  // The size the walk gave the shape last, else the one it was made with.
  double Current(const QEXISpecObject_var& iShape, const char* iSize, double iMade) const {
    for (const auto& [shape, size, millimetres] : _sizes)
      if (shape == iShape && std::string(size) == iSize) return millimetres;
    return iMade;
  }

  void Remember(const QEXISpecObject_var& iShape, const char* iSize, double iMillimetres) {
    for (auto& [shape, size, millimetres] : _sizes)
      if (shape == iShape && std::string(size) == iSize) {
        millimetres = iMillimetres;
        return;
      }
    _sizes.push_back({iShape, iSize, iMillimetres});
  }

  std::string SwitchStandard() {
    const char* standard = Pick(kStandards);
    QEX_var<QEXIContainer> drafting;
    EXPECT_EQ(Set()->GetDrwContainer(drafting.Out()), S_OK);
    EXPECT_EQ(QEXDbiStandardSwitchToolbox::ImportDftStandard(drafting.Get(), standard), S_OK);
    _standard = standard;
    return std::string("the standard ") + standard;
  }

  // Every interface of a removed feature fails cleanly, and so do the live ones given it.
  std::string UseRemoved() {
    if (_gone.empty()) return "nothing removed yet";
    Annotation& gone = _gone[_dice.Below(_gone.size())];
    ExpectGone(gone);

    // A removed view answers nothing either.
    if (!_removedViews.empty()) {
      const QEX_var<QEXITPSView>& view = _removedViews[_dice.Below(_removedViews.size())];
      QEXITPSList_var shown;
      EXPECT_TRUE(FAILED(view->GetTPSs(shown.Out())));
      QEX_var<QEXITPSSet> owner;
      EXPECT_TRUE(FAILED(view->GetSet(owner.Out())));
      bool active = true;
      EXPECT_TRUE(FAILED(view->IsActiveView(&active)));
    }
    // Given to the live ones: the set keeps its active view, a capture does not keep it.
    if (!_removedViews.empty()) {
      QEX_var<QEXITPSView> active;
      EXPECT_EQ(Set()->GetActiveView(active.Out()), S_OK);
      Set()->SetActiveView(_removedViews.front().Get(), false);
      QEX_var<QEXITPSView> still;
      EXPECT_EQ(Set()->GetActiveView(still.Out()), S_OK);
      EXPECT_TRUE(QEXComCmp(still.Get(), active.Get())) << "a removed view made active";
    }
    for (const QEX_var<QEXIKEBCapture>& capture : _captures) {
      if (capture.IsNull()) continue;
      const QEXITPSList_var held = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
      held->InsertItem(0, gone.Component.Get());
      capture->SetCapturedTPSs(held.Get());
      QEXITPSList_var captured;
      EXPECT_EQ(capture->GetCapturedTPSs(captured.Out()), S_OK);
      for (const QEXBaseUnknown_var& item : Identities<QEXITPSComponent>(captured.Get()))
        EXPECT_FALSE(QEXComCmp(item.Get(), gone.Handle.Get())) << "a capture keeps a removed annotation";
      break;
    }
    return "a removed annotation used";
  }

  // The set takes its annotations in another order.
  std::string Reorder() {
    if (_live.size() < 2) return "too few annotations to reorder";
    std::vector<std::size_t> order(_live.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    for (std::size_t index = order.size() - 1; index > 0; --index)
      std::swap(order[index], order[_dice.Below(index + 1)]);
    const QEXITPSList_var list = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
    for (const std::size_t index : order) list->InsertItem(list->GetCount(), _live[index].Component.Get());
    EXPECT_EQ(Set()->SetOrderedTPSs(list.Get()), S_OK);
    std::vector<Annotation> reordered;
    for (const std::size_t index : order) reordered.push_back(_live[index]);
    _live = std::move(reordered);
    return "the annotations reordered";
  }

  // What a user reads of an annotation: its status, with the rules it breaks, and its texts.
  std::string Read() {
    Annotation* annotation = Any();
    if (!annotation) return "no annotation to read";
    if (const QEXITPSSemanticValidity_var validity(annotation->Handle); validity) {
      wchar_t* keys = nullptr;
      int status = -1;
      validity->ComputeSemanticStatus(&keys, &status, nullptr);
      Taken(keys);
      int stored = -1;
      validity->GetSemanticStatus(&stored);
    }
    if (const QEXITPSRepresentationStrings_var representation(annotation->Handle); representation) {
      QEXListValQEXUnicodeString strings;
      representation->GetRepresentationStrings(strings);
    }
    return "the status and texts of " + NameOf(*annotation);
  }

  // The drafting element that draws an annotation goes; the annotation stays.
  std::string RemoveCounterpart() {
    Annotation* annotation = Any([](const Annotation& iAnnotation) {
      return iAnnotation.Drawn && iAnnotation.Made != Annotation::Kind::Frame &&
             iAnnotation.Made != Annotation::Kind::Other;
    });
    if (!annotation) return "no drawn annotation";
    const QEXISpecObject_var counterpart = QEXAnnotationAuthoring::Counterpart(annotation->Handle);
    QEX_var<LifeCycleObject>(counterpart)->remove(0);
    EXPECT_TRUE(counterpart.IsNull());
    // A text is its drafting text's, a dimension measures what its drafting dimension does.
    annotation->Drawn = false;
    annotation->Words.reset();
    ForgetRemoved(nullptr);
    return "the counterpart of " + NameOf(*annotation);
  }

  // A TTRS that an annotation stands on goes; the annotation stays, standing on what is left.
  std::string RemoveTTRS() {
    Annotation* annotation = Any();
    if (!annotation) return "no annotation";
    QEXITTRSList_var ttrs;
    if (FAILED(annotation->Handle->GetTTRS(ttrs.Out())) || ttrs->GetCount() == 0)
      return "no TTRS under " + NameOf(*annotation);
    QEX_var<QEXITTRS> first;
    EXPECT_EQ(ttrs->GetItem(0, first.Out()), S_OK);
    const QEX_var<LifeCycleObject> life(first);
    if (!life) return "a TTRS that cannot go";
    life->remove(0);
    EXPECT_TRUE(first.IsNull());
    for (Annotation& each : _live)
      if (each.TTRS.IsNull()) each.TTRS = nullptr;
    ForgetRemoved(nullptr);
    return "the TTRS of " + NameOf(*annotation);
  }

  // Null arguments are refused, and the annotation stays as it was.
  std::string NullArguments() {
    Annotation* annotation = Any();
    if (!annotation) return "no annotation";
    EXPECT_TRUE(FAILED(annotation->Handle->GetTTRS(nullptr)));
    EXPECT_TRUE(FAILED(annotation->Handle->SetTTRS(nullptr)));
    EXPECT_TRUE(FAILED(annotation->Handle->GetSet(nullptr)));
    EXPECT_TRUE(FAILED(annotation->Handle->GetURL(1, nullptr)));
    EXPECT_TRUE(FAILED(annotation->Handle->AddURL(nullptr)));
    if (annotation->Zone) {
      EXPECT_TRUE(FAILED(annotation->Zone->GetToleranceValue(nullptr, 0)));
      EXPECT_TRUE(FAILED(annotation->Zone->GetZoneForm(nullptr)));
      EXPECT_TRUE(FAILED(annotation->Zone->GetValueType(nullptr)));
      EXPECT_TRUE(FAILED(annotation->Zone->GetPerpendicularDirection(nullptr, nullptr)));
      EXPECT_TRUE(FAILED(annotation->Zone->SetNonUniformBoundaries(nullptr, nullptr)));
      EXPECT_TRUE(FAILED(annotation->Zone->GetACS(nullptr)));
    }
    if (annotation->Datum) {
      EXPECT_TRUE(FAILED(annotation->Datum->SetLabel(nullptr)));
      EXPECT_TRUE(FAILED(annotation->Datum->GetLabel(nullptr)));
      EXPECT_TRUE(FAILED(annotation->Datum->GetTTRS(nullptr)));
      EXPECT_TRUE(FAILED(annotation->Datum->GetTargets(nullptr)));
    }
    if (annotation->Frame) {
      wchar_t* message = nullptr;
      EXPECT_TRUE(FAILED(annotation->Frame->SetBoxTexts(nullptr, nullptr, nullptr, &message)));
      EXPECT_TRUE(FAILED(annotation->Frame->SetBoxTexts(L"A", L"", L"", nullptr)));
      Taken(message);
      EXPECT_TRUE(FAILED(annotation->Frame->GetBoxTexts(nullptr, nullptr, nullptr)));
      EXPECT_TRUE(FAILED(annotation->Frame->GetDatums(nullptr)));
    }
    if (annotation->Text) {
      EXPECT_TRUE(FAILED(annotation->Text->SetText(nullptr)));
      EXPECT_TRUE(FAILED(annotation->Text->GetText(nullptr)));
    }
    if (annotation->Limits) {
      EXPECT_TRUE(FAILED(annotation->Limits->GetLimits(nullptr, nullptr)));
      EXPECT_TRUE(FAILED(annotation->Limits->GetNominalValue(nullptr)));
      EXPECT_TRUE(FAILED(annotation->Limits->GetValueType(nullptr)));
      EXPECT_TRUE(FAILED(annotation->Limits->SetTabulatedValue(nullptr)));
      EXPECT_TRUE(FAILED(annotation->Limits->GetTabulatedValue(nullptr)));
    }
    if (const QEXITPSSemanticValidity_var validity(annotation->Handle); validity) {
      EXPECT_TRUE(FAILED(validity->GetSemanticStatus(nullptr)));
      EXPECT_TRUE(FAILED(validity->ComputeSemanticStatus(nullptr, nullptr, nullptr)));
    }
    const QEXIKEBSet_var set = Set();
    EXPECT_TRUE(FAILED(set->GetTPSs(nullptr)));
    EXPECT_TRUE(FAILED(set->GetViews(nullptr)));
    EXPECT_TRUE(FAILED(set->GetActiveView(nullptr)));
    EXPECT_TRUE(FAILED(set->GetStandardName(nullptr)));
    EXPECT_TRUE(FAILED(set->GetCaptures(nullptr)));
    EXPECT_TRUE(FAILED(set->SetOrderedTPSs(nullptr)));
    EXPECT_TRUE(FAILED(set->SetTPSs(nullptr)));
    for (const QEX_var<QEXIKEBCapture>& capture : _captures) {
      if (capture.IsNull()) continue;
      EXPECT_TRUE(FAILED(capture->GetCapturedTPSs(nullptr)));
      break;
    }
    return "null arguments to " + NameOf(*annotation);
  }

  // The bore's axis, made by the set's geometry factory on the bore's TTRS.
  std::string Axis() {
    const QEX_var<QEXITTRS> wall = _annotations.TTRS({Wall()});
    QEX_var<QEXITPSLine> line;
    EXPECT_EQ(QEXITPSGeometryFactory_var(Set().Get())
                  ->CreateLine(wall.Get(), line.Out(), static_cast<int>(QEXGeomType::CylindricalAxis)),
              S_OK);
    if (!line) return "no axis";
    const QEXITTRSList_var on = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
    on->InsertItem(0, wall.Get());
    EXPECT_EQ(QEXIKEBGeometry_var(line)->SetTTRS(on.Get()), S_OK);
    _axes.push_back({line, _bore});
    return "an axis of the bore";
  }

  std::string NewView() {
    const QEXMathPlane planes[] = {QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}),
                                   QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 0, 1}),
                                   QEXMathPlane(QEXMathO, {0, 1, 0}, {0, 0, 1})};
    _views.push_back(_annotations.View(QEXDrwViewType::Projection, planes[_dice.Below(3)]));
    return "a view";
  }

  std::string Capture() {
    QEX_var<QEXIKEBCapture> capture;
    EXPECT_EQ(QEX_var<QEXIKEBCaptureFactory>(Set().Get())->CreateCapture(capture.Out()), S_OK);
    QEX_var<QEXITPSView> active;
    EXPECT_EQ(Set()->GetActiveView(active.Out()), S_OK);
    QEXITPSList_var shown;
    EXPECT_EQ(active->GetTPSs(shown.Out()), S_OK);
    EXPECT_EQ(capture->SetCapturedTPSs(shown.Get()), S_OK);
    QEXITPSList_var captured;
    EXPECT_EQ(capture->GetCapturedTPSs(captured.Out()), S_OK);
    const std::vector<QEXBaseUnknown_var> expected = Identities<QEXITPSComponent>(shown.Get());
    const std::vector<QEXBaseUnknown_var> read = Identities<QEXITPSComponent>(captured.Get());
    EXPECT_EQ(read.size(), expected.size());
    for (const QEXBaseUnknown_var& item : expected) EXPECT_TRUE(Holds(read, item.Get())) << "captured";
    _captures.push_back(capture);
    return "a capture of the active view";
  }

  std::vector<QEXBaseUnknown_var> Members() const {
    QEXITPSList_var members;
    EXPECT_EQ(Set()->GetTPSs(members.Out()), S_OK);
    return Identities<QEXITPSComponent>(members.Get());
  }

  // The set lists the walk's annotations in the order they were made, each a child of the set; the
  // part's container holds no other annotation.
  void CheckMembers() {
    const std::vector<QEXBaseUnknown_var> members = Members();
    ASSERT_EQ(members.size(), _live.size()) << "the set's annotations";
    const QEXIKEBSet_var set = Set();
    for (std::size_t index = 0; index < members.size(); ++index) {
      EXPECT_TRUE(QEXComCmp(members[index].Get(), _live[index].Handle.Get())) << "set order at " << index;
      const QEXISpecObject_var father = QEXISpecObject_var::Adopt(_live[index].Feature->GetFather());
      EXPECT_TRUE(QEXComCmp(father.Get(), set.Get())) << "the father of " << index;
      QEX_var<QEXITPSSet> owner;
      EXPECT_EQ(_live[index].Handle->GetSet(owner.Out()), S_OK);
      EXPECT_TRUE(QEXComCmp(owner.Get(), set.Get()));
    }
    const auto container = QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(set)->GetContainer());
    QEXListValQEXBaseUnknown_var annotations;
    container->ListMembersOfType("QEXITPS", annotations);
    EXPECT_EQ(annotations.Size(), static_cast<int>(members.size())) << "annotations outside the set";
    for (const QEXBaseUnknown_var& annotation : annotations)
      EXPECT_TRUE(Holds(members, annotation.Get())) << "an annotation outside the set";
  }

  // The set's constructed geometries are the walk's axes; an axis of the bore as it stands runs
  // through its centre once updated.
  void CheckAxes() {
    QEXITPSGeometryList_var geometries;
    ASSERT_EQ(Set()->GetCGs(geometries.Out()), S_OK);
    const std::vector<QEXBaseUnknown_var> listed = Identities<QEXITPSGeometry>(geometries.Get());
    std::vector<QEXBaseUnknown_var> live;
    for (const MadeAxis& axis : _axes)
      if (!axis.Line.IsNull()) live.push_back(QEXBaseUnknown_var(axis.Line.Get()));
    ASSERT_EQ(listed.size(), live.size()) << "the set's constructed geometries";
    for (std::size_t index = 0; index < live.size(); ++index)
      EXPECT_TRUE(QEXComCmp(listed[index].Get(), live[index].Get())) << "geometry order at " << index;
    for (const MadeAxis& axis : _axes) {
      if (axis.Line.IsNull() || !(axis.Bore == _bore) || axis.Bore.IsNull()) continue;
      if (FAILED(QEXISpecObject_var(axis.Line)->Update())) continue;
      double start[3] = {};
      double end[3] = {};
      EXPECT_EQ(axis.Line->GetStartPoint(start), S_OK);
      EXPECT_EQ(axis.Line->GetEndPoint(end), S_OK);
      for (const double* point : {start, end}) {
        EXPECT_NEAR(point[0], _boreAt, 1e-6) << "the axis runs through the bore";
        EXPECT_NEAR(point[1], 30, 1e-6) << "the axis runs through the bore";
      }
    }
  }

  // The set's views are the walk's, each the set's child, showing only the set's annotations; its
  // captures likewise.
  void CheckViews() {
    const QEXIKEBSet_var set = Set();
    QEXITPSViewList_var views;
    ASSERT_EQ(set->GetViews(views.Out()), S_OK);
    const std::vector<QEXBaseUnknown_var> listed = Identities<QEXITPSView>(views.Get());
    ASSERT_EQ(listed.size(), _views.size()) << "the set's views";
    const std::vector<QEXBaseUnknown_var> members = Members();
    for (std::size_t index = 0; index < listed.size(); ++index) {
      EXPECT_TRUE(QEXComCmp(listed[index].Get(), _views[index].Get())) << "view order at " << index;
      const QEXISpecObject_var father =
          QEXISpecObject_var::Adopt(QEXISpecObject_var(_views[index])->GetFather());
      EXPECT_TRUE(QEXComCmp(father.Get(), set.Get())) << "the father of view " << index;
      QEXITPSList_var shown;
      EXPECT_EQ(_views[index]->GetTPSs(shown.Out()), S_OK);
      for (const QEXBaseUnknown_var& annotation : Identities<QEXITPSComponent>(shown.Get()))
        EXPECT_TRUE(Holds(members, annotation.Get())) << "view " << index << " shows an annotation of no set";
    }
    QEXIKEBCaptureList_var captures;
    ASSERT_EQ(set->GetCaptures(captures.Out()), S_OK);
    std::size_t live = 0;
    for (const QEX_var<QEXIKEBCapture>& capture : _captures) live += capture.IsNull() ? 0 : 1;
    EXPECT_EQ(static_cast<std::size_t>(captures->GetCount()), live) << "the set's captures";
    for (const QEX_var<QEXIKEBCapture>& capture : _captures) {
      if (capture.IsNull()) continue;
      QEXITPSList_var captured;
      EXPECT_EQ(capture->GetCapturedTPSs(captured.Out()), S_OK);
      for (const QEXBaseUnknown_var& annotation : Identities<QEXITPSComponent>(captured.Get()))
        EXPECT_TRUE(Holds(members, annotation.Get())) << "a capture keeps an annotation of no set";
    }
    QEX_var<QEXITPSView> active;
    EXPECT_EQ(set->GetActiveView(active.Out()), S_OK);
    EXPECT_TRUE(Holds(listed, active.Get())) << "the active view is none of the set's";
  }

  // Every link of every feature reachable from the set is known to its target's inverse index, and
  // every feature that the index names holds a link to it; what a feature owns has it as father.
  void CheckLinks() {
    std::vector<QEXISpecObject_var> seen{QEXISpecObject_var(Set())};
    std::unordered_set<const void*> identities{QEXBaseUnknown_var(Set().Get()).Get()};
    const auto visit = [&](const QEXISpecObject_var& iOther) {
      if (identities.insert(QEXBaseUnknown_var(iOther.Get()).Get()).second) seen.push_back(iOther);
    };
    for (std::size_t next = 0; next < seen.size(); ++next) {
      const QEXISpecObject_var feature = seen[next];
      const QEX_var<QEXISpecAttrAccess> access(feature);
      for (const QEX_var<QEXISpecAttrKey>& key : access->ListAttributes()) {
        const QEXAttrKind kind = key->GetType() == QEXAttrKind::List ? key->GetListType() : key->GetType();
        if (kind != QEXAttrKind::Link && kind != QEXAttrKind::ExternalLink && kind != QEXAttrKind::Component)
          continue;
        for (int position = 1; position <= access->GetListSize(key.Get()); ++position) {
          const QEXISpecObject_var target =
              QEXISpecObject_var::Adopt(access->GetSpecObject(key.Get(), position));
          if (!target) continue;
          EXPECT_FALSE(target.IsNull()) << "a link to a removed feature";
          if (kind == QEXAttrKind::Component) {
            const QEXISpecObject_var father = QEXISpecObject_var::Adopt(target->GetFather());
            EXPECT_TRUE(QEXComCmp(father.Get(), feature.Get()))
                << feature->GetName().ConvertToChar() << " owns " << target->GetName().ConvertToChar();
          } else {
            const auto pointing =
                QEX_var<QEXISpecAttrAccess>(target)->ListPointingObjects(QEXISpecObject::kIID);
            EXPECT_TRUE(pointing && pointing->Locate(QEXBaseUnknown_var(feature.Get())) >= 1)
                << feature->GetName().ConvertToChar() << "'s " << key->GetName().c_str() << " links to "
                << target->GetName().ConvertToChar() << ", whose index does not know it";
          }
          visit(target);
        }
      }
      if (const auto pointing = access->ListPointingObjects(QEXISpecObject::kIID)) {
        EXPECT_FALSE(pointing->IsEmpty()) << "a null list when nothing points";
        for (const QEXBaseUnknown_var& source : *pointing) {
          const QEXISpecObject_var from(source);
          ASSERT_FALSE(from.IsNull()) << "a removed feature in the inverse index";
          EXPECT_TRUE(HoldsLinkTo(from, feature))
              << from->GetName().ConvertToChar() << " is said to point to "
              << feature->GetName().ConvertToChar();
          visit(from);
        }
      }
    }
  }

  static bool HoldsLinkTo(const QEXISpecObject_var& iFrom, const QEXISpecObject_var& iTo) {
    const QEX_var<QEXISpecAttrAccess> access(iFrom);
    for (const QEX_var<QEXISpecAttrKey>& key : access->ListAttributes())
      if (access->LocateListItem(key.Get(), iTo.Get()) > 0) return true;
    return false;
  }

  // The values the annotation accepted read back.
  void CheckValues(const Annotation& iAnnotation) {
    const std::string name = QEXISpecObject_var(iAnnotation.Handle)->GetName().ConvertToChar();
    if (iAnnotation.Value) {
      double value = -1;
      EXPECT_EQ(iAnnotation.Zone->GetToleranceValue(&value, 0), S_OK) << name;
      EXPECT_DOUBLE_EQ(value, *iAnnotation.Value) << name;
    }
    if (iAnnotation.ValueType) {
      int type = -1;
      EXPECT_EQ(iAnnotation.Zone->GetValueType(&type), S_OK) << name;
      EXPECT_EQ(type, *iAnnotation.ValueType) << name;
    }
    if (iAnnotation.Label) {
      wchar_t* label = nullptr;
      EXPECT_EQ(iAnnotation.Datum->GetLabel(&label), S_OK) << name;
      EXPECT_EQ(Taken(label), *iAnnotation.Label) << name;
    }
    if (iAnnotation.Boxes) {
      wchar_t* boxes[3] = {};
      EXPECT_EQ(iAnnotation.Frame->GetBoxTexts(&boxes[0], &boxes[1], &boxes[2]), S_OK) << name;
      for (int box = 0; box < 3; ++box)
        EXPECT_EQ(Taken(boxes[box]), (*iAnnotation.Boxes)[box]) << name << " box " << box;
    }
    if (iAnnotation.OneDatum) {
      // The first compartment shows its datum's label, a question mark once it has none (or the datum
      // has no label).
      QEXITPSList_var datums;
      EXPECT_EQ(iAnnotation.Frame->GetDatums(datums.Out()), S_OK) << name;
      QEX_var<QEXITPSComponent> first;
      if (datums && datums->GetCount() > 0) datums->GetItem(0, first.Out());
      std::string label = "?";
      if (const QEX_var<QEXITPSDatumSimple> datum(first.Get()); datum) {
        wchar_t* text = nullptr;
        if (SUCCEEDED(datum->GetLabel(&text)) && text) label = Taken(text);
      }
      wchar_t* boxes[3] = {};
      EXPECT_EQ(iAnnotation.Frame->GetBoxTexts(&boxes[0], &boxes[1], &boxes[2]), S_OK) << name;
      // A datum without a label shows as one.
      const std::string shown = Taken(boxes[0]);
      EXPECT_TRUE(shown == label || (label.empty() && shown == "?"))
          << name << " shows " << shown << " for " << label;
      Taken(boxes[1]);
      Taken(boxes[2]);
    }
    if (iAnnotation.Words) {
      wchar_t* words = nullptr;
      EXPECT_EQ(iAnnotation.Text->GetText(&words), S_OK) << name;
      EXPECT_EQ(Taken(words), *iAnnotation.Words) << name;
    }
    if (iAnnotation.Deviations) {
      double lower = 0;
      double upper = 0;
      EXPECT_EQ(iAnnotation.Limits->GetLimits(&lower, &upper), S_OK) << name;
      EXPECT_DOUBLE_EQ(lower, iAnnotation.Deviations->first) << name;
      EXPECT_DOUBLE_EQ(upper, iAnnotation.Deviations->second) << name;
    }
    // A dimension of the plate's length measures it once updated, while the bore leaves its ends whole.
    if (iAnnotation.Made == Annotation::Kind::Dimension && iAnnotation.Drawn && _updated &&
        Current(_bore, "Diameter", 10) < 20) {
      double nominal = 0;
      EXPECT_EQ(iAnnotation.Limits->GetNominalValue(&nominal), S_OK) << name;
      EXPECT_NEAR(nominal, Current(_plate, "Length", 100), 1e-6) << name;
    }
    if (iAnnotation.Hidden) {
      QEXUnicodeString hidden;
      EXPECT_EQ(iAnnotation.Handle->GetHiddenText(hidden), S_OK) << name;
      EXPECT_EQ(hidden.ConvertToChar(), *iAnnotation.Hidden) << name;
    }
    if (!iAnnotation.URLs.empty()) {
      int count = -1;
      EXPECT_EQ(iAnnotation.Handle->GetURLCount(&count), S_OK) << name;
      ASSERT_EQ(count, static_cast<int>(iAnnotation.URLs.size())) << name;
      for (int index = 1; index <= count; ++index) {
        wchar_t* url = nullptr;
        EXPECT_EQ(iAnnotation.Handle->GetURL(index, &url), S_OK) << name;
        EXPECT_EQ(Taken(url), iAnnotation.URLs[static_cast<std::size_t>(index) - 1])
            << name << " link " << index;
      }
    }
    if (iAnnotation.Name) {
      EXPECT_EQ(iAnnotation.Alias->GetAlias().ConvertToChar(), *iAnnotation.Name) << name;
    }
    if (iAnnotation.TTRS) {
      QEXITTRSList_var ttrs;
      EXPECT_EQ(iAnnotation.Handle->GetTTRS(ttrs.Out()), S_OK) << name;
      const std::vector<QEXBaseUnknown_var> held = Identities<QEXITTRS>(ttrs.Get());
      EXPECT_TRUE(Holds(held, iAnnotation.TTRS.Get()) || iAnnotation.TTRS.IsNull()) << name << "'s TTRS";
    }
  }

  Dice& _dice;
  QEXPartDocument _document;
  QEXPartAuthoring _part{_document};
  QEXISpecObject_var _plate = _part.Block(100, 60, 20);
  QEXISpecObject_var _bore = _part.Hole({30, 30, 20}, {0, 0, -1}, 10);
  QEXAnnotationAuthoring _annotations{_part};
  std::vector<QEX_var<QEXITPSView>> _views{
      _annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}))};
  std::vector<Annotation> _live;
  std::vector<Annotation> _gone;
  std::vector<QEX_var<QEXITPSView>> _removedViews;
  std::vector<QEX_var<QEXIKEBCapture>> _captures;
  // Constructed axes, with the bore each was made on.
  struct MadeAxis {
    QEX_var<QEXITPSLine> Line;
    QEXISpecObject_var Bore;
  };
  std::vector<MadeAxis> _axes;
  struct Sized {
    QEXISpecObject_var Shape;
    const char* Size;
    double Millimetres;
  };
  std::vector<Sized> _sizes;
  double _boreAt = 30;
  std::string _standard;
  bool _updated = false;
};
}  // namespace

// The walk of the seed and length the environment gives (QEX_WALK_SEED, QEX_WALK_STEPS), else CI's.
TEST_F(walk, EveryStepLeavesTheSetWhole) {
  const auto seed = static_cast<std::uint64_t>(FromEnvironment("QEX_WALK_SEED", kDefaultSeed));
  const long steps = static_cast<long>(FromEnvironment("QEX_WALK_STEPS", kDefaultSteps));
  Dice dice(seed);
  long step = 0;
  while (step < steps && !HasFailure()) {
    std::optional<Annotation> survivor;
    {
      Scene scene(dice);
      for (long inPart = 0; inPart < kStepsAPart && step < steps && !HasFailure(); ++inPart, ++step) {
        // Every failure names the walk that replays it, up to this step.
        SCOPED_TRACE(testing::Message()
                     << "QEX_WALK_SEED=" << seed << " QEX_WALK_STEPS=" << step + 1 << ": step " << step);
        try {
          const std::string what = scene.Step();
          SCOPED_TRACE(what);
          scene.Check();
        } catch (const QEXError& error) {
          ADD_FAILURE() << "raised " << error.what();
        }
      }
      survivor = scene.Survivor();
    }
    SCOPED_TRACE(testing::Message() << "QEX_WALK_SEED=" << seed << " QEX_WALK_STEPS=" << step
                                    << ": the part closed");
    // A handle that outlives the closing of its part holds a removed annotation.
    if (survivor) ExpectGone(*survivor);
    survivor.reset();
    EXPECT_EQ(QEXLeakTracer::LiveCount(), 0u) << "objects outlived their part";
  }
  std::cout << "walked " << step << " steps of seed " << seed << "\n";
}
