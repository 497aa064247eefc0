// The datum annotations as the factory makes them: datums, datum targets and reference frames, which
// own their label and box parameters from the start, and restricted areas, drawn with the default
// area-fill pattern of the set's drafting standard. A new datum's label is empty: choosing one is
// the naming services' job.
#include <memory>

#include "drafting/QEXDftPatternToolBox.h"
#include "drafting/QEXIDftElementWithStandard.h"
#include "drafting/QEXIDftStandardManager.h"
#include "drafting/QEXIDrwFactory.h"
#include "drafting/QEXIDrwPattern.h"
#include "factories/QEXETPSFactory.h"
#include "features/QEXIContainer.h"
#include "support/QEXWideText.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSDatumTarget.h"
#include "tolerancing/QEXITPSReferenceFrame.h"

namespace {
namespace datum_blocs {
constexpr QEXBlocDecl Targets{"TargetsBloc", "QEXTPSDatumData", {1024, 1, 1}};
constexpr QEXBlocDecl Label{"LabelBloc", "QEXTPSCkeData", {1024, 1, 1}};
constexpr QEXBlocDecl TargetIndicatorVisu{
    "TextVisuDatumTargetBloc", "QEXTPSVisuTextDatumTargetIndicatorData", {1024, 0, 1}};
constexpr QEXBlocDecl ContactingFeature{"DatumCFBloc", "QEXTPSDatumCFData", {1024, 1, 1}};
constexpr QEXBlocDecl TheoreticallyExact{
    "DatumTheoExactBloc", "QEXTPSDatumTheoreticallyExactSizeData", {1024, 1, 1}};
constexpr QEXBlocDecl ProjectedModifier{"DatumProjExtBloc", "QEXTPSDatumProjectedModifierData", {1024, 1, 1}};
constexpr QEXBlocDecl Target{"TargetBloc", "QEXTPSTargetData", {1024, 1, 1}};
constexpr QEXBlocDecl TargetLabel{"TargetLabelBloc", "QEXTPSTargetLabelData", {1024, 2, 1}};
constexpr QEXBlocDecl TargetSizeDisplay{"TargetSizeDisplayBloc", "QEXTPSTargetSizeDisplayData", {1024, 0, 1}};
constexpr QEXBlocDecl Frame{"FrameBloc", "QEXTPSFrameData", {1024, 1, 1}};
constexpr QEXBlocDecl FrameBoxes{"FrameBoxBloc", "QEXTPSFrameBoxData", {1024, 2, 1}};
constexpr QEXBlocDecl AxisSystem{"DRFBloc", "QEXTPSDRFData", {1024, 1, 1}};
constexpr QEXBlocDecl DegreesOfFreedom{"DRFDOFBloc", "QEXTPSDRFDOFData", {1024, 0, 1}};
constexpr QEXBlocDecl Modifiers{"DRFModifierBloc", "QEXTPSDRFModifiersData", {1024, 1, 1}};
constexpr QEXBlocDecl Collections{"DRFCollectionsBloc", "QEXTPSDRFCollectionsData", {1024, 1, 1}};
constexpr QEXBlocDecl UnicityTexts{"DRFUnicityBloc", "QEXTPSDRFUnicityTextsData", {1024, 2, 1}};
constexpr QEXBlocDecl Pattern{"PatternBloc", "QEXTPSPattern", {1024, 1, 1}};
}  // namespace datum_blocs

// The type and form a new target starts with, in the target bloc's own numbering, and its size
// display.
constexpr int kNewTargetType = 1;
constexpr int kNewTargetForm = 3;
constexpr int kNewTargetSizeDisplay = 1;

constexpr const char* kDefaultAreaFillStyle = "Styles.AreaFill.Default.Pattern";
constexpr const char* kBuiltInAreaFill = "STD 5";
constexpr int kStyleFlag = 1;

// The second field asks the container for knowledge parameters. Datums, targets and frames need
// them for their label, size or box values, while the restricted area below writes no such value
// and has false. Targets and frames also take the number display from the settings, and a plain
// datum takes no display default.
constexpr QEXTPSCreatedKind kDatum{"QEXTPSDatum", true, QEXTPSDisplayDefaults::None};
constexpr QEXTPSCreatedKind kDatumTarget{"QEXTPSTarget", true, QEXTPSDisplayDefaults::NumberDisplay};
constexpr QEXTPSCreatedKind kReferenceFrame{"QEXTPSReferenceFrame", true,
                                            QEXTPSDisplayDefaults::NumberDisplay};
constexpr QEXTPSCreatedKind kRestrictedArea{"QEXTPSRestrictedArea", false, QEXTPSDisplayDefaults::None};

// Leaves the status bloc to the caller, unlike the shared helper of the blocs namespace: the
// datum, target and frame creators add status early and put blocs of their own between it and this
// pair. The integer goes to the bloc added last, so it must stay behind the major version.
void WriteHiddenTextAndMajorVersion(QEXBlocWriter& ioBlocs) {
  ioBlocs.Add(blocs::HiddenText).Add(blocs::MajorVersion).Integer(1, 0);
}

// A new, empty drafting pattern of that kind; null for a kind the factory makes none of.
QEXIDrwPattern_var CreatePattern(QEXIDrwFactory& iFactory, int iKind) {
  // The answers of the factory calls are not kept. A call that leaves the pattern unset and a kind
  // without a case both come back as null, which is the one thing the caller tests.
  QEXIDrwPattern_var pattern;
  // The kind arrives as a plain integer from the standard's pattern, so it may match no
  // enumerator. The switch has no default, and such a value falls through to the null return.
  switch (static_cast<QEXDrwPatternKind>(iKind)) {
    case QEXDrwPatternKind::Hatching:
      iFactory.CreatePatternKind0(pattern.Out());
      break;
    case QEXDrwPatternKind::OtherKind1:
      iFactory.CreatePatternKind1(pattern.Out());
      break;
    case QEXDrwPatternKind::OtherKind2:
      iFactory.CreatePatternKind2(pattern.Out());
      break;
    case QEXDrwPatternKind::OtherKind3:
      iFactory.CreatePatternKind3(pattern.Out());
      break;
    case QEXDrwPatternKind::OtherKind4:
      iFactory.CreatePatternKind4(pattern.Out());
      break;
    case QEXDrwPatternKind::OtherKind6:
      iFactory.CreatePatternKind6(pattern.Out());
      break;
    case QEXDrwPatternKind::NotMade:
      break;
  }
  return pattern;
}
}  // namespace

// The frame refuses a null argument with E_FAIL, clears the pointer, runs the lambda on the new
// feature and asks the registered feature for the datum interface. The lambda fixes the order of
// the blocs, so moving an Add changes the layout of new datums.
HRESULT QEXETPSFactory::CreateDatum(QEXITPSDatumSimple** oDatum) {
  return Create(
      kDatum,
      [&](QEXBlocWriter& writer) {
        // Each value goes to the bloc added last: the integer belongs to the status bloc, the
        // empty string to the label bloc.
        writer.Add(blocs::TTRS)
            .Add(blocs::Annot)
            .Add(blocs::Status)
            .Integer(1, 0)
            .Add(datum_blocs::Targets)
            .Add(datum_blocs::Label)
            .String(1, "Label", "")
            .Add(blocs::DimensionsVisu);
        WriteHiddenTextAndMajorVersion(writer);
        writer.Add(blocs::TextVisu)
            .Add(datum_blocs::TargetIndicatorVisu)
            .Add(datum_blocs::ContactingFeature)
            .Add(datum_blocs::TheoreticallyExact)
            .Add(datum_blocs::ProjectedModifier);
        // The release stamp comes first, then the kind's level, here 11, as the second of the
        // feature's two data levels.
        Stamp(writer.Feature(), {QEXTPSKindLevel::Datums});
      },
      oDatum);
}

// A target starts with both sizes at zero and an empty label, all three kept as knowledge
// parameters of the target bloc. They share one numbering, 1 for the label and 2 and 3 for the
// sizes, while integers and booleans are counted apart and start again at 1.
HRESULT QEXETPSFactory::CreateDatumTarget(QEXITPSDatumTarget** oTarget) {
  return Create(
      kDatumTarget,
      [&](QEXBlocWriter& writer) {
        // The target label bloc is added before any target value is written, so Select has to go
        // back to the target bloc first. Without it the type, form and sizes would be written to
        // the label bloc.
        writer.Add(blocs::TTRS)
            .Add(blocs::Annot)
            .Add(blocs::Status)
            .Integer(1, 0)
            .Add(datum_blocs::Target)
            .Add(datum_blocs::TargetLabel)
            .Select(datum_blocs::Target)
            .Integer(1, kNewTargetType)
            .Integer(2, kNewTargetForm)
            .Boolean(1, true)  // its label is the automatic one of the target label bloc
            .Length(2, "FirstDim", 0.0)
            .Length(3, "SecondDim", 0.0)
            .String(1, "Label", "")
            .Add(blocs::TextVisu)
            .Add(datum_blocs::TargetSizeDisplay)
            .Integer(1, kNewTargetSizeDisplay);
        WriteHiddenTextAndMajorVersion(writer);
        // The empty list gives the target its release stamp but no kind level, where datums and
        // frames pass Datums.
        Stamp(writer.Feature(), {});
      },
      oTarget);
}

// Unlike datums and targets, a frame gets no annotation bloc. Its three boxes are separate string
// parameters, numbered 1 to 3 and empty until someone fills them.
HRESULT QEXETPSFactory::CreateReferenceFrame(QEXITPSReferenceFrame** oFrame) {
  return Create(
      kReferenceFrame,
      [&](QEXBlocWriter& writer) {
        writer.Add(blocs::TTRS)
            .Add(blocs::Status)
            .Integer(1, 0)
            .Add(datum_blocs::Frame)
            .Add(datum_blocs::FrameBoxes)
            .String(1, "Box1", "")
            .String(2, "Box2", "")
            .String(3, "Box3", "")
            .Add(datum_blocs::AxisSystem)
            .Add(datum_blocs::DegreesOfFreedom)
            .Add(datum_blocs::Modifiers)
            .Add(datum_blocs::Collections)
            .Add(datum_blocs::UnicityTexts);
        WriteHiddenTextAndMajorVersion(writer);
        Stamp(writer.Feature(), {QEXTPSKindLevel::Datums});
      },
      oFrame);
}

// Calls the frame's untyped form, because the area needs its pattern bloc even when registration
// in the set fails. The typed form would return on that failure without giving the feature back.
HRESULT QEXETPSFactory::CreateRestrictedArea(QEXITPSRestrictedArea** oArea) {
  if (!oArea) return E_FAIL;
  *oArea = nullptr;
  QEXISpecObject_var feature;
  // A failure here does not mean that nothing was made: the frame fills the feature before it
  // registers it. The two results are therefore tested one after the other below.
  const HRESULT appended = Create(
      kRestrictedArea,
      [&](QEXBlocWriter& writer) {
        writer.Add(blocs::TTRS).Add(blocs::Status).Integer(1, 0);
        WriteHiddenTextAndMajorVersion(writer);
        Stamp(writer.Feature(), {});
      },
      feature);
  // Only a null feature means that no area exists, so there is nothing to add the pattern bloc to.
  if (!feature) return E_FAIL;
  // When registration failed, the interface is not asked for: the caller gets E_FAIL in place of
  // the frame's own code, and its pointer stays null.
  const HRESULT answered = SUCCEEDED(appended) ? feature->QueryInterface(QEXITPSRestrictedArea::kIID,
                                                                         reinterpret_cast<void**>(oArea))
                                               : E_FAIL;
  // The pattern's bloc comes with every area that was made, in its set or not.
  if (const QEX_var<QEXIEarlySpec> blocs(feature); blocs)
    QEXBlocWriter(*blocs, nullptr).Add(datum_blocs::Pattern);
  // Runs after the pattern bloc has been added. Its answer is dropped on purpose of the result: an
  // area whose default pattern could not be made is still handed back with the success of the
  // query above.
  if (SUCCEEDED(answered) && *oArea) SetDefaultAreaPattern(QEX_var<QEXITPSRestrictedArea>(*oArea));
  return answered;
}

// The built-in name is set before anything is looked up, so each missing step (no standard
// manager, no current standard, standard not found, style not set) ends with S_OK and "STD 5".
// Only a null container fails, and then the caller's name is left as it was.
HRESULT QEXETPSFactory::GetDefaultAreaFillPattern(QEXBaseUnknown* iDraftingContainer,
                                                  QEXUnicodeString& oName) {
  if (!iDraftingContainer) return E_FAIL;
  oName = kBuiltInAreaFill;
  const QEXIDftStandardManager_var standards(iDraftingContainer);
  if (!standards) return S_OK;
  wchar_t* current = nullptr;
  if (FAILED(standards->GetCurrentStandardName(&current)) || !current) return S_OK;
  // The name is turned into a string object first, because the lookup of the standard below needs
  // it again as wide text.
  const QEXUnicodeString currentName = QEXTakeWideText(current);
  QEXIDrwStandard_var standard;
  if (FAILED(standards->GetStandard(currentName.ConvertToWChar(), standard.Out())) || !standard) return S_OK;
  // The style is read into a local string, so a failed read cannot spoil the built-in name already
  // in place. A read that succeeds replaces it, whatever text it gives.
  if (QEXUnicodeString style; SUCCEEDED(standard->GetStyleValue(kDefaultAreaFillStyle, kStyleFlag, &style)))
    oName = style;
  return S_OK;
}

// Goes from the set to its drafting container, from there to the name of the default pattern, then
// to the standard's description of it, and last to a new drafting pattern filled from that
// description. Each failure returns before SetPattern, so the area is not touched by a
// half-finished attempt.
HRESULT QEXETPSFactory::SetDefaultAreaPattern(const QEX_var<QEXITPSRestrictedArea>& iArea) {
  if (!iArea) return E_FAIL;
  const QEXIKEBSet_var set(&Target());
  if (!set) return E_FAIL;
  QEX_var<QEXIContainer> drafting;
  if (FAILED(set->GetDrwContainer(drafting.Out())) || !drafting) return E_FAIL;
  const QEXIDrwFactory_var factory(drafting.Get());
  // The set is drawn under the standard of its document's drafting container.
  QEX_var<QEXIDftElementWithStandard> drawn(&Target());
  // The set itself is preferred as the element with a standard. The container stands in only when
  // the set does not offer that interface.
  if (!drawn) drawn = QEX_var<QEXIDftElementWithStandard>(drafting.Get());
  if (!factory || !drawn) return E_FAIL;

  QEXUnicodeString name;
  // The answer needs no test: the one failure is a null container, and that was ruled out above.
  // The name is therefore filled from here on.
  GetDefaultAreaFillPattern(drafting.Get(), name);
  std::unique_ptr<QEXDftStdPattern> standardPattern;
  if (FAILED(QEXDftPatternToolBox::GetStdPattern(name, standardPattern, drawn.Get())) || !standardPattern)
    return E_FAIL;
  // The kind in the standard's description decides which factory call makes the pattern. The
  // result is still empty and gets its content from InitFromStandard.
  const QEXIDrwPattern_var pattern = CreatePattern(*factory, standardPattern->Kind);
  if (!pattern) return E_FAIL;
  pattern->InitFromStandard(*standardPattern);
  return iArea->SetPattern(QEXBaseUnknown_var(pattern.Get()));
}
