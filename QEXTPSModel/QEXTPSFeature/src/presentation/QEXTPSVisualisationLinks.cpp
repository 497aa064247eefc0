/*
 * Links an annotation to the dimensions and texts that show it, places it beside a dimension, and
 * finds it back from either side. The links are stored in attributes of the annotation's feature;
 * the way back is not stored but searched among the objects that point at the dimension or the
 * text. GetDimensionsVisu is the common reader of the dimension list: adding a dimension and
 * refreshing the shown one both start from it. The conditions at the end run the same kind of
 * search as the GetTPS methods and answer 1 or 0.
 */
#include "presentation/QEXTPSVisualisationLinks.h"

#include <cmath>
#include <numbers>

#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDimVisuLink.h"
#include "drafting/QEXIDrwAnnotationComponent.h"
#include "drafting/QEXIDrwAssociativeOrientation.h"
#include "drafting/QEXIDrwDimDimension.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "drafting/QEXIDrwMarkupable.h"
#include "drafting/QEXIDrwTextProperties.h"
#include "features/QEXIEarlySpec.h"
#include "runtime/QEXError.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSDimensionLimits.h"
#include "tolerancing/QEXITPSText.h"
#include "tolerancing/QEXKEBComponent23.h"
#include "tolerancing/QEXTPSComponent26.h"
#include "tolerancing/QEXTPSComponent27.h"
#include "tolerancing/QEXTPSComponent28.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRS.h"

namespace {
// Name and type of the bloc added to a feature that does not declare the dimension list yet.
constexpr const char* kDimsVisuBloc = "DimsVisuBloc";
constexpr const char* kDimsVisuBlocType = "QEXTPSDimVisuData";

// The objects that refer to the feature and answer the interface, in stable order; none for a feature
// without attributes.
QEXListValQEXBaseUnknown_var Referring(QEXBaseUnknown* iFeature, const QEXIID& iIID) {
  // An object without attribute access and a null list both end as an empty list, so callers can
  // loop or test the size without a null check.
  const QEX_var<QEXISpecAttrAccess> access(iFeature);
  const auto pointing = access ? access->ListPointingObjects(iIID) : nullptr;
  return pointing ? *pointing : QEXListValQEXBaseUnknown_var();
}

// Updates a feature; an error of the modeler is not the caller's.
void UpdateGuarded(QEXBaseUnknown* iFeature) {
  const QEXISpecObject_var feature(iFeature);
  if (!feature) return;
  try {
    feature->Update();
  } catch (const QEXError&) {
  }
}

// Whether the object shows the text, as its text or as its datum-target indicator.
bool ShowsText(QEXBaseUnknown* iObject, QEXITPSText& iText) {
  const QEXITPSAssociatedTextVisu_var shown(iObject);
  if (!shown) return false;
  QEX_var<QEXITPSText> text;
  QEX_var<QEXITPSText> indicator;
  // The result codes are not needed: a handle that stays null cannot match below. One match is
  // enough, since a text may be linked in either role.
  shown->GetTextVisu(text.Out(), nullptr);
  shown->GetDatumTargetIndicatorVisu(indicator.Out());
  return (text && QEXComCmp(text.Get(), &iText)) || (indicator && QEXComCmp(indicator.Get(), &iText));
}

// The text anchor of a text placed along a dimension line, for a text that runs along the line (within
// this angle) or across it.
constexpr double kAlongTolerance = 0.001;
// Codes handed to SetAnchorPoint at the end of PositionDimensionVisu, chosen by the angle between
// text and line.
constexpr int kAnchorAlong = 5;
constexpr int kAnchorAcross = 13;
// How far the text stands from the dimension it is placed along (millimetres), along its line or
// across it.
constexpr double kGapAlong = 25.0;
constexpr double kGapAcross = 10.0;
// How the text's last leader is attached to the dimension: the leader services' symbol and
// attachment codes, its anchor following the dimension.
constexpr int kLeaderSymbol = 8;
constexpr int kLeaderAttachment = 0;
constexpr int kLeaderPositioned = 1;
// How far beside the line the value text stands, for the text's box diagonal.
constexpr double kValueOffsetPerDiagonal = 0.75;

// The drafting category of a value: angles, whose drafting types are these, and any other measure.
constexpr int kAngleTypes[] = {4, 21};
constexpr int kAngleCategory = 2;
constexpr int kOtherCategory = 1;
}  // namespace

// ---- The dimensions that show an annotation

HRESULT QEXETPSAssociatedDimVisu::AddDimensionVisu(QEXITPS* iDimension) {
  const QEXISpecObject_var dimension(iDimension);
  if (!dimension || !IsBound()) return E_FAIL;
  // The members first: older data keep theirs in a link that the list replaces.
  QEXITPSList_var members;
  if (FAILED(GetDimensionsVisu(members.Out())) || !members) return E_FAIL;
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::DimensionsVisu)) {
    const QEX_var<QEXIEarlySpec> blocs(&Target());
    if (blocs && !blocs->HasBloc(kDimsVisuBloc)) blocs->AddBloc(kDimsVisuBlocType, kDimsVisuBloc, 1024, 0, 1);
    // Taken again after the bloc is added, so that the test below sees the attributes it declares.
    attributes = Attributes();
  }
  if (!attributes.Declares(attr::DimensionsVisu)) return E_FAIL;
  // All positions are emptied, then the members are written back from 1 without gaps and the new
  // dimension goes last. Members at positions 1 and 3 move to 1 and 2, and the new one takes 3. A
  // dimension already in the list is added once more.
  for (int position = attributes.Size(attr::DimensionsVisu); position >= 1; --position)
    attributes.Write(attr::DimensionsVisu, QEXISpecObject_var(), position);
  int position = 1;
  for (int index = 0; index < members->GetCount(); ++index, ++position) {
    QEX_var<QEXITPSComponent> member;
    members->GetItem(index, member.Out());
    attributes.Write(attr::DimensionsVisu, QEXISpecObject_var(member.Get()), position);
  }
  return attributes.Write(attr::DimensionsVisu, dimension, position);
}

HRESULT QEXETPSAssociatedDimVisu::GetDimensionsVisu(QEXITPSList** oList) {
  if (!oList || !IsBound()) return E_FAIL;
  *oList = QEXCreateQEXITPSList();
  if (!*oList) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  // A member that is no component is left out, so the list can be shorter than the number of
  // stored positions.
  const auto append = [oList](const QEXISpecObject_var& iMember) {
    if (const QEX_var<QEXITPSComponent> component(iMember.Get()); component)
      (*oList)->InsertItem((*oList)->GetCount(), component.Get());
  };
  // Once declared, the list alone counts, even when it is empty. The older single link is read
  // only on a feature without the list, which is why AddDimensionVisu has to carry it over.
  if (attributes.Declares(attr::DimensionsVisu)) {
    for (int position = 1; position <= attributes.Size(attr::DimensionsVisu); ++position) {
      QEXISpecObject_var member;
      attributes.Read(attr::DimensionsVisu, member, position);
      append(member);
    }
    return S_OK;
  }
  QEXISpecObject_var older;
  if (attributes.Holds(attr::DimVisu) && SUCCEEDED(attributes.Read(attr::DimVisu, older))) append(older);
  return S_OK;
}

HRESULT QEXETPSAssociatedDimVisu::AttachDimensionVisu(const QEX_var<QEXITPS>& iDimension,
                                                      const QEX_var<QEXITTRS>& iTTRS) {
  if (!iDimension || !iTTRS) return E_INVALIDARG;
  QEX_var<QEXTPSComponent26> elements;
  // From here on, whatever is unavailable ends the call with S_OK: only a null argument is an
  // error to the caller.
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::TTRSContext, elements.Out())) || !elements) return S_OK;
  const QEXIDimVisuLink_var link(iDimension.Get());
  bool linked = false;
  int annotations = 0;
  int dimensions = 0;
  if (!link || FAILED(link->GetLinkState(linked, annotations, dimensions)) || !linked) return S_OK;
  // The result is left aside, because an annotation without dimensions answers E_FAIL and the
  // attachment goes on all the same.
  UpdateDimensionsVisu();
  QEXListValQEXBaseUnknown_var geometry;
  QEXBaseUnknown_var container;
  if (FAILED(elements->GetTTRSElements(iTTRS.Get(), geometry, container.Out()))) return S_OK;
  // An elementary TTRS of several elements is shown by its first.
  if (geometry.Size() > 1 && iTTRS->IsComposite() == QEXTTRSComposition::Elementary)
    while (geometry.Size() > 1) geometry.RemovePosition(geometry.Size());
  QEX_var<QEXTPSComponent27> markups;
  if (FAILED(QEXInstantiate(QEXTPSComponentNumber::Markups, markups.Out())) || !markups) return S_OK;
  markups->AttachDimensionElements(iDimension.Get(), container.Get(), geometry);
  return S_OK;
}

HRESULT QEXETPSAssociatedDimVisu::UpdateDimensionsVisu() {
  QEXITPSList_var dimensions;
  if (FAILED(GetDimensionsVisu(dimensions.Out())) || !dimensions || dimensions->GetCount() == 0)
    return E_FAIL;
  QEX_var<QEXKEBComponent23> services;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::ServicesContainers, services.Out())) || !services)
    return E_FAIL;
  // Only the first dimension of the list is refreshed, so the order of the members matters.
  QEX_var<QEXITPSComponent> first;
  dimensions->GetItem(0, first.Out());
  // Refreshed, never taken away: the dimension shows the annotation anew.
  if (first) services->UpdateVisu(first.Get());
  return S_OK;
}

HRESULT QEXETPSAssociatedDimVisu::PositionDimensionVisu(const QEX_var<QEXITPS>& iDimension,
                                                        const QEX_var<QEXITPS>& iAnnotation) {
  if (!iDimension || !iAnnotation) return E_INVALIDARG;
  const QEX_var<QEXIKEBDrawable> drawable(iAnnotation.Get());
  const QEXIDrwDimDimension_var dimension(iDimension.Get());
  QEXIDrwDimValue_var value;
  QEXIDrwDimLine_var line;
  // A dimension without a value or a line has nothing to be placed along, which is no error.
  if (!drawable || !dimension || FAILED(dimension->GetValue(value.Out())) || !value ||
      FAILED(dimension->GetDimLine(line.Out())) || !line)
    return S_OK;
  QEXMathPoint2D start;
  QEXMathPoint2D end;
  QEXMathPoint2D middle;
  if (FAILED(line->GetPoints(start, end, middle))) return S_OK;
  const QEXMathVector2D direction = end - start;

  // The annotation at the end of the line, its text along it.
  QEXIDftAnnotation_var drafting;
  drawable->GetAnnotation(drafting.Out());
  const QEXIDrwAnnotationComponent_var component(drafting.Get());
  QEXMathPoint2D corners[4];
  if (!component || FAILED(component->GetCorners(corners[0], corners[1], corners[2], corners[3])))
    return S_OK;
  // Brings the first corner onto the end of the line: with the end at (50, 20) and the corner at
  // (10, 5), the move is (40, 15).
  component->Move(end.X - corners[0].X, end.Y - corners[0].Y);
  // The move has changed the corners, so they are read again before anything is measured from
  // them.
  if (FAILED(component->GetCorners(corners[0], corners[1], corners[2], corners[3]))) return S_OK;
  const double diagonal = corners[0].DistanceTo(corners[2]);
  double along = 0.0;
  double across = 0.0;
  // Read first to keep the offset along the line; only the one across it is replaced. A diagonal
  // of 50 puts the value 37.5 beside the line.
  value->GetOffsets(along, across);
  value->SetOffsets(along, kValueOffsetPerDiagonal * diagonal);
  const QEXMathVector2D half{(corners[0].X - corners[1].X) * 0.5, (corners[0].Y - corners[1].Y) * 0.5};
  // The signed angle from the line to the text's side between corners 1 and 0, from the cross and
  // dot products of the two vectors.
  double angle =
      std::atan2(direction.X * half.Y - direction.Y * half.X, direction.X * half.X + direction.Y * half.Y);
  // A side read backwards lies on the same line, so the angle is folded into the range above -90
  // up to 90 degrees: 180 becomes 0 and -90 becomes 90.
  if (angle <= -std::numbers::pi / 2)
    angle += std::numbers::pi;
  else if (angle > std::numbers::pi / 2)
    angle -= std::numbers::pi;
  // The angle was measured before this reset, and the choice between along and across rests on the
  // measured one.
  component->SetAngle(0.0);
  // The tolerance is in radians, about 0.06 degrees; anything beyond it counts as across.
  const bool alongLine = std::abs(angle) <= kAlongTolerance;
  const double gap = alongLine ? kGapAlong : kGapAcross;
  // Runs after the value has moved and before the leader is attached to the dimension. A QEXError
  // raised by the update does not stop the placing.
  UpdateGuarded(iDimension.Get());

  // Its leader to the line, at the dimension's Z.
  const QEXIDrwTextProperties_var text(iAnnotation.Get());
  // Without text properties the placing ends here: the moves made above stay, but leader, Z and
  // anchor point are not set.
  if (!text) return S_OK;
  QEX_var<QEXTPSComponent28> leaders;
  QEXInstantiate(QEXTPSComponentNumber::Leaders, leaders.Out());
  if (const QEXIDrwMarkupable_var target(iDimension.Get()); leaders && target) {
    // The start is taken only when both components are negative: direction (-3, 4) keeps the end,
    // (-3, -4) takes the start.
    const QEXMathPoint2D anchor = direction.X >= 0.0 || direction.Y >= 0.0 ? end : start;
    const QEXIDrwEltWithLeader_var withLeaders(drafting.Get());
    int count = 0;
    QEXIDrwLeader_var last;
    // Leaders count from 1, so the count is also the position of the last one. With no leader the
    // attachment is skipped, but the Z below is still set.
    if (withLeaders && SUCCEEDED(withLeaders->GetLeaderCount(count)) && count > 0 &&
        SUCCEEDED(withLeaders->GetLeader(count, last.Out())) && last) {
      leaders->AttachLastLeader(iAnnotation.Get(), anchor, kLeaderSymbol, target.Get(), kLeaderAttachment, 0,
                                kLeaderPositioned, true);
      if (QEXIDrwAssociativeOrientation_var orientation;
          SUCCEEDED(last->GetAssociativeOrientation(orientation.Out())) && orientation)
        orientation->SetGap(gap);
    }
    double z = 0.0;
    // Asked through the drawable interface, so the Z includes the dimension's offset. No drawable
    // or no readable Z gives 0.
    if (const QEX_var<QEXIKEBDrawable> dimensionDrawable(iDimension.Get());
        !dimensionDrawable || FAILED(dimensionDrawable->GetZ(&z)))
      z = 0.0;
    drawable->SetZ(z);
  }
  // Set even when the leader services or the markup target are missing.
  text->SetAnchorPoint(alongLine ? kAnchorAlong : kAnchorAcross);
  return S_OK;
}

// ---- The text that shows an annotation

HRESULT QEXETPSAssociatedTextVisu::SetTextVisu(const QEXUnicodeString& iText,
                                               QEXBaseUnknown* iTextAnnotation) {
  if (!IsBound()) return E_FAIL;
  QEXAttributes attributes = Attributes();
  // A null annotation leaves the previous link in place, so it cannot be used to clear it. Link
  // and string are each written only where declared, and S_OK is returned either way.
  if (const QEXISpecObject_var text(iTextAnnotation); text && attributes.Declares(attr::TextVisu))
    attributes.Write(attr::TextVisu, text);
  if (attributes.Declares(attr::VisuTextString)) attributes.Write(attr::VisuTextString, iText);
  return S_OK;
}

HRESULT QEXETPSAssociatedTextVisu::GetTextVisu(QEXITPSText** oText, QEXUnicodeString* oShown) {
  if (!oText) return E_INVALIDARG;
  // Null, rather than what the caller held, when no text is linked.
  *oText = nullptr;
  if (!IsBound()) return E_FAIL;
  const QEXAttributes attributes = Attributes();
  // Read before the link is tested, so the caller can receive the string together with E_FAIL.
  if (oShown) attributes.Read(attr::VisuTextString, *oShown);
  // An undeclared link is a failure, while a declared but empty one gives S_OK with a null text:
  // callers must test the pointer as well as the result.
  if (!attributes.Declares(attr::TextVisu)) return E_FAIL;
  QEXISpecObject_var text;
  if (SUCCEEDED(attributes.Read(attr::TextVisu, text)) && text)
    text->QueryInterface(IID_QEXITPSText, reinterpret_cast<void**>(oText));
  return S_OK;
}

HRESULT QEXETPSAssociatedTextVisu::SetDatumTargetIndicatorVisu(QEXBaseUnknown* iTextAnnotation) {
  if (!IsBound()) return E_FAIL;
  QEXAttributes attributes = Attributes();
  // As in SetTextVisu, a null annotation or an undeclared attribute changes nothing and still
  // gives S_OK.
  if (const QEXISpecObject_var text(iTextAnnotation);
      text && attributes.Declares(attr::VisuTextDatumTargetIndicator))
    attributes.Write(attr::VisuTextDatumTargetIndicator, text);
  return S_OK;
}

HRESULT QEXETPSAssociatedTextVisu::GetDatumTargetIndicatorVisu(QEXITPSText** oText) {
  if (!oText) return E_INVALIDARG;
  *oText = nullptr;
  const QEXAttributes attributes = Attributes();
  if (!IsBound() || !attributes.Declares(attr::VisuTextDatumTargetIndicator)) return E_FAIL;
  QEXISpecObject_var text;
  // As in GetTextVisu, an empty link gives S_OK with a null output.
  if (SUCCEEDED(attributes.Read(attr::VisuTextDatumTargetIndicator, text)) && text)
    text->QueryInterface(IID_QEXITPSText, reinterpret_cast<void**>(oText));
  return S_OK;
}

// ---- Found back from the dimension or the text

HRESULT QEXETPSDimVisu::GetTPS(QEXITPS** oAnnotation) {
  if (!oAnnotation) return E_FAIL;
  *oAnnotation = nullptr;
  if (!IsBound()) return E_FAIL;
  const QEXListValQEXBaseUnknown_var shown = Referring(&Target(), IID_QEXIDimVisuLink);
  // Exactly one object must refer to the dimension. With several there would be no telling which
  // annotation is meant, so the call fails rather than take the first.
  if (shown.Size() != 1 || !shown[1]) return E_FAIL;
  return shown[1]->QueryInterface(IID_QEXITPS, reinterpret_cast<void**>(oAnnotation));
}

HRESULT QEXETPSTextVisu::GetTPS(QEXITPS** oAnnotation) {
  if (!oAnnotation) return E_FAIL;
  *oAnnotation = nullptr;
  // The object is asked for only when the extension is bound; otherwise the handle is null and the
  // next test ends the call.
  const QEX_var<QEXITPSText> self(IsBound() ? &Object() : nullptr);
  if (!self) return E_FAIL;
  // Pointing at the text is not enough: the first object that has it as its shown text or
  // indicator is the answer, and the others are passed over.
  for (const QEXBaseUnknown_var& object : Referring(&Target(), IID_QEXITPSAssociatedTextVisu))
    if (ShowsText(object.Get(), *self))
      return object->QueryInterface(IID_QEXITPS, reinterpret_cast<void**>(oAnnotation));
  return E_FAIL;
}

HRESULT QEXETPSDimensionValues::GetLimits(double* oLower, double* oUpper) {
  const QEXITPSDimensionLimits_var limits(&Object());
  if (!limits) return E_FAIL;
  return limits->GetLimits(oLower, oUpper);
}

HRESULT QEXETPSDimensionValues::GetValueCategory(int* oCategory) {
  const QEXIDrwDimDimension_var dimension(&Object());
  int type = 0;
  if (!oCategory || !dimension || FAILED(dimension->GetDimensionType(type))) return E_FAIL;
  *oCategory = kOtherCategory;
  // Types 4 and 21 give category 2; any other, such as 5, keeps category 1.
  for (const int angle : kAngleTypes)
    if (type == angle) *oCategory = kAngleCategory;
  return S_OK;
}

// ---- Conditions

extern "C" QEX_LIBRARY_API int QEXTPSConditionDimVisu(QEXBaseUnknown* iObject, const QEXIID&) {
  // One referring object is enough here, whereas QEXETPSDimVisu::GetTPS needs exactly one: with
  // two, this answers 1 and GetTPS fails.
  return iObject && !Referring(iObject, IID_QEXIDimVisuLink).IsEmpty() ? 1 : 0;
}

// The exact opposite of the condition above, so a null object gives 1.
extern "C" QEX_LIBRARY_API int QEXTPSConditionNonDimVisu(QEXBaseUnknown* iObject, const QEXIID& iAsked) {
  return QEXTPSConditionDimVisu(iObject, iAsked) ? 0 : 1;
}

extern "C" QEX_LIBRARY_API int QEXTPSConditionTextVisu(QEXBaseUnknown* iObject, const QEXIID&) {
  const QEX_var<QEXITPSText> self(iObject);
  if (!self) return 0;
  // The same test as in QEXETPSTextVisu::GetTPS, so a text merely pointed at by an annotation,
  // without being shown by it, gives 0.
  for (const QEXBaseUnknown_var& object : Referring(iObject, IID_QEXITPSAssociatedTextVisu))
    if (ShowsText(object.Get(), *self)) return 1;
  return 0;
}
