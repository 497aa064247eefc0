// The annotation kinds that carry no tolerancing semantics of their own, as the factory makes them:
// texts, flag notes, notes with object attributes (also showing a 2D detail), roughness and weld
// symbols, and the datums, targets, tolerances and dimensions drawn without semantics.
#include "documents/QEXISketch.h"
#include "drafting/QEXDfsDittoServices.h"
#include "drafting/QEXI2DDetail.h"
#include "drafting/QEXIDftView.h"
#include "factories/QEXETPSFactory.h"
#include "features/LifeCycleObject.h"
#include "runtime/QEXIInterfaceSearch.h"
#include "tolerancing/QEXIKEBNoaRepresentation.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSFlagNote.h"
#include "tolerancing/QEXITPSNoa.h"
#include "tolerancing/QEXITPSRoughness.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXTPSMarkers.h"

namespace {
namespace text_blocs {
// Shared by texts and flag notes, which both add this bloc; the three blocs below are written by
// CreateNoa alone.
constexpr QEXBlocDecl Text{"TextBloc", "QEXTPSTextData", {1, 0, 1}};
constexpr QEXBlocDecl Noa{"NoaBloc", "QEXTPSNoaData", {1, 0, 1}};
constexpr QEXBlocDecl NoaEdit{"NoaEditBloc", "QEXTPSNoaEditData", {1, 0, 1}};
constexpr QEXBlocDecl NoaEnhanced{"NoaEnhancedBloc", "QEXTPSNoaEnhancedData", {1, 0, 1}};
}  // namespace text_blocs

// What a note shows: its texts, or a ditto of a 2D detail in one of two modes.
enum class NoaRepresentation : int {
  // These numbers leave the enum as plain integers: CreateNoa stores one in the note's bloc,
  // ShowDitto passes one to the note, and callers hand one in as iMode. Renumbering them would
  // change what is stored and what callers mean.
  Texts = 1,
  Ditto = 2,
  OtherDitto = 3,  // let through and handed to the note, which decides whether it takes it
};

constexpr QEXTPSCreatedKind kText{"QEXTPSText", false, QEXTPSDisplayDefaults::None};
constexpr QEXTPSCreatedKind kFlagNote{"QEXTPSFlagNote", false, QEXTPSDisplayDefaults::None};
constexpr QEXTPSCreatedKind kRoughness{"QEXTPSRoughness", false, QEXTPSDisplayDefaults::None};
constexpr QEXTPSCreatedKind kWeld{"QEXTPSWeld", false, QEXTPSDisplayDefaults::None};
constexpr QEXTPSCreatedKind kNoa{"QEXTPSNoa", true, QEXTPSDisplayDefaults::None};
constexpr QEXTPSCreatedKind kNonSemanticDatum{"QEXTPSNonSemanticDatum", false, QEXTPSDisplayDefaults::None};
constexpr QEXTPSCreatedKind kNonSemanticTarget{"QEXTPSNonSemanticTarget", false, QEXTPSDisplayDefaults::None};
// The one kind in this file that asks for display defaults; the others pass None.
constexpr QEXTPSCreatedKind kNonSemanticGDT{"QEXTPSNonSemanticGDT", false,
                                            QEXTPSDisplayDefaults::ExtensionLine};
constexpr QEXTPSCreatedKind kNonSemanticDimension{"QEXTPSNonSemanticDimension", false,
                                                  QEXTPSDisplayDefaults::None};

// The 2D detail the source shows, found through its own search.
QEX_var<QEXI2DDetail> DetailOf(IUnknown* iSource) {
  // A step that yields nothing returns null without an error code, and ShowDitto turns that null
  // into E_FAIL.
  const QEX_var<QEXIInterfaceSearch> search(iSource);
  if (!search) return nullptr;
  QEXBaseUnknown_var found;
  // Success alone is not enough: a search that succeeds but leaves the pointer empty also counts
  // as not found.
  if (FAILED(search->SearchInterface(QEXI2DDetail::kIID, found.OutVoid())) || !found) return nullptr;
  return QEX_var<QEXI2DDetail>(found.Get());
}

// The sketch of the drafting view on which the set of the note draws.
QEXISketch_var DraftingSketchOf(const QEXITPSNoa_var& iNoa) {
  // Walks from the annotation to its set, to the set's factory services, to the drafting view and
  // last to the view's sketch. A link missing anywhere gives null, so the caller learns that there
  // is no sketch but not where the chain ended.
  const QEX_var<QEXITPS> annotation(iNoa.Get());
  if (!annotation) return nullptr;
  QEX_var<QEXITPSSet> set;
  if (FAILED(annotation->GetSet(set.Out())) || !set) return nullptr;
  const QEXITPSFactoryServices_var services(set.Get());
  if (!services) return nullptr;
  QEX_var<QEXIDftView> view;
  if (FAILED(services->GetDraftingView(view.Out())) || !view) return nullptr;
  return QEXISketch_var(view.Get());
}

// Shows the detail in a new ditto in the note's drafting sketch.
HRESULT ShowDitto(const QEXITPSNoa_var& iNoa, IUnknown* iSource, NoaRepresentation iMode) {
  // The representation, the sketch and the detail are all looked up before anything is drawn, so
  // an E_FAIL from these checks leaves the sketch without a new ditto.
  const QEXIKEBNoaRepresentation_var representation(iNoa.Get());
  if (!representation) return E_FAIL;
  const QEXISketch_var sketch = DraftingSketchOf(iNoa);
  if (!sketch) return E_FAIL;
  const QEX_var<QEXI2DDetail> detail = DetailOf(iSource);
  if (!detail) return E_FAIL;
  QEX_var<QEXI2DDitto> ditto;
  if (FAILED(QEXDfsDittoServices::CreateDitto(sketch.Get(), detail.Get(), ditto.Out())) || !ditto)
    return E_FAIL;
  // CreateNoa left the note showing texts, so its type is switched to the requested mode, 2 or 3,
  // before it is handed the ditto.
  QEX_TRY(representation->SetRepresentationType(static_cast<int>(iMode)));
  return representation->SetDitto(ditto.Get());
}
}  // namespace

HRESULT QEXETPSFactory::CreateText(QEXITPSText** oText) {
  return Create(
      kText,
      [&](QEXBlocWriter& writer) {
        // The blocs come first and Stamp runs on the feature after them, as in the other creators
        // here; CreateNoa alone adds one more bloc after its stamp.
        writer.Add(blocs::TTRS).Add(blocs::Annot).Add(text_blocs::Text).Add(blocs::DimensionsVisu);
        blocs::AddStatusHiddenTextAndMajorVersion(writer);
        Stamp(writer.Feature(), {});
      },
      oText);
}

HRESULT QEXETPSFactory::CreateFlagNote(QEXITPSFlagNote** oFlagNote) {
  return Create(
      kFlagNote,
      [&](QEXBlocWriter& writer) {
        // Item calls write into the bloc added last, so their place in the chain matters: the
        // first Integer sets item 1 of Status to 0, the second sets item 1 of MajorVersion. An Add
        // slipped in between would send the value to another bloc.
        writer.Add(blocs::TTRS)
            .Add(blocs::Annot)
            .Add(text_blocs::Text)
            .Add(blocs::Status)
            .Integer(1, 0)
            .Add(blocs::MajorVersion)
            .Integer(1, 0);
        Stamp(writer.Feature(), {});
      },
      oFlagNote);
}

HRESULT QEXETPSFactory::CreateRoughness(QEXITPSRoughness** oRoughness) {
  return Create(
      kRoughness,
      [&](QEXBlocWriter& writer) {
        // A roughness gets no Status bloc, so the blocs are listed here instead of going through
        // AddStatusHiddenTextAndMajorVersion as a weld does.
        writer.Add(blocs::TTRS)
            .Add(blocs::Annot)
            .Add(blocs::HiddenText)
            .Add(blocs::MajorVersion)
            .Integer(1, 0);
        Stamp(writer.Feature(), {});
      },
      oRoughness);
}

HRESULT QEXETPSFactory::CreateWeld(QEXITPSWeld** oWeld) {
  return Create(
      kWeld,
      [&](QEXBlocWriter& writer) {
        // Welds, non-semantic targets and non-semantic tolerances get the same blocs and the same
        // empty stamp; what tells them apart at creation is the kind constant passed to Create.
        writer.Add(blocs::TTRS).Add(blocs::Annot);
        blocs::AddStatusHiddenTextAndMajorVersion(writer);
        Stamp(writer.Feature(), {});
      },
      oWeld);
}

// iFlag ends up as Boolean 1 of NoaEditBloc and decides nothing else here; CreateNoaWithDitto
// passes true.
HRESULT QEXETPSFactory::CreateNoa(QEXITPSNoa** oNoa, bool iFlag) {
  return Create(
      kNoa,
      [&](QEXBlocWriter& writer) {
        // The note starts with the Texts representation and an empty text, whoever asks for it. A
        // note with a ditto goes through this state too, and ShowDitto changes it afterwards.
        writer.Add(blocs::TTRS)
            .Add(blocs::Annot)
            .Add(text_blocs::Noa)
            .Integer(1, static_cast<int>(NoaRepresentation::Texts))
            .String(1, "Text", "")
            .Add(text_blocs::NoaEdit)
            .Boolean(1, iFlag)
            .Add(blocs::Status)
            .Integer(1, 0)
            .Add(blocs::MajorVersion)
            .Integer(1, 0);
        Stamp(writer.Feature(), {});
        // Placed with its geometry, not in the enhanced mode.
        writer.Add(text_blocs::NoaEnhanced).Boolean(1, true).Boolean(2, false);
      },
      oNoa);
}

HRESULT QEXETPSFactory::CreateNoaWithDitto(IUnknown* iSource, QEXITPSNoa** oNoa, int iMode) {
  // The enum has a fixed underlying type, so any integer may be cast to it before it is checked.
  // Of the values, 2 and 3 pass; 1 is refused just like 0 or 4, since a note showing texts comes
  // from CreateNoa.
  const auto mode = static_cast<NoaRepresentation>(iMode);
  if (!oNoa || !iSource || (mode != NoaRepresentation::Ditto && mode != NoaRepresentation::OtherDitto))
    return E_INVALIDARG;
  // Holds the note until its ditto is shown, so oNoa is written on success only and a failed call
  // leaves the caller's pointer as it was.
  QEXITPSNoa_var noa;
  if (FAILED(CreateNoa(noa.Out(), true)) || !noa) return E_FAIL;
  const HRESULT shown = ShowDitto(noa, iSource, mode);
  if (SUCCEEDED(shown)) {
    *oNoa = noa.Detach();
    return shown;
  }
  // A note that cannot show its detail is taken back; a ditto already made stays in its sketch.
  if (const QEX_var<LifeCycleObject> made(noa.Get()); made) made->remove(0);
  return shown;
}

HRESULT QEXETPSFactory::CreateNonSemanticDatum(QEXITPSNonSemanticDatum** oDatum) {
  return Create(
      kNonSemanticDatum,
      [&](QEXBlocWriter& writer) {
        writer.Add(blocs::TTRS).Add(blocs::Annot);
        blocs::AddStatusHiddenTextAndMajorVersion(writer);
        // The one stamp in this file that names a kind level; the other creators pass an empty
        // list.
        Stamp(writer.Feature(), {QEXTPSKindLevel::Datums});
      },
      oDatum);
}

HRESULT QEXETPSFactory::CreateNonSemanticTarget(QEXITPSNonSemanticTarget** oTarget) {
  return Create(
      kNonSemanticTarget,
      [&](QEXBlocWriter& writer) {
        writer.Add(blocs::TTRS).Add(blocs::Annot);
        blocs::AddStatusHiddenTextAndMajorVersion(writer);
        Stamp(writer.Feature(), {});
      },
      oTarget);
}

HRESULT QEXETPSFactory::CreateNonSemanticGDT(QEXITPSNonSemanticGDT** oTolerance) {
  return Create(
      kNonSemanticGDT,
      [&](QEXBlocWriter& writer) {
        writer.Add(blocs::TTRS).Add(blocs::Annot);
        blocs::AddStatusHiddenTextAndMajorVersion(writer);
        Stamp(writer.Feature(), {});
      },
      oTolerance);
}

HRESULT QEXETPSFactory::CreateNonSemanticDimension(QEXITPSNonSemanticDimension** oDimension) {
  return Create(
      kNonSemanticDimension,
      [&](QEXBlocWriter& writer) {
        writer.Add(blocs::TTRS).Add(blocs::Annot);
        blocs::AddStatusHiddenTextAndMajorVersion(writer);
        // Dimensions get this further bloc, added before the stamp like the rest.
        writer.Add(blocs::DirectionTTRS);
        Stamp(writer.Feature(), {});
      },
      oDimension);
}
