/*
 * Stores whether an annotation's feature is extended beyond the part, and measures the cylinders
 * that draw the extension. The flags and the list of own cylinders live in the annotation's
 * attributes; offsets and lengths are read from cylinders reached through the TTRS services, one
 * for a single TTRS or one per component of a composite. GetExtendedFeatureData and
 * GetExtendedFeatureConsistency sum up those extents, and both need the extension to be on. The
 * second class forwards to the first through an interface of the same object, after adding the
 * attributes when the flag is set. The condition function at the end decides which annotations
 * qualify.
 */
#include "attributes/QEXETPSProjectedExtension.h"

#include <algorithm>
#include <vector>

#include "support/QEXFirstTTRS.h"
#include "support/QEXTPSAttributeNames.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSDatumSimple.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSet.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/QEXTPSStandardConditions.h"
#include "tolerancing/QEXTTRSElementLevel.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXIKEBTTRS.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"
#include "ttrs/QEXITTRSAdvanced.h"
#include "ttrs/QEXITTRSList.h"

namespace {
// The kinds of TTRS that may be extended: a pattern of holes, threads or pins, or one cylinder.
constexpr unsigned kExtendablePatterns = QEXBits(QEXTTRSKindMask::HolePattern) |
                                         QEXBits(QEXTTRSKindMask::ThreadPattern) |
                                         QEXBits(QEXTTRSKindMask::PinPattern);
// Applies to a TTRS that is no composite; composites are judged by their pattern mask instead.
constexpr bool IsExtendableSurface(QEXTTRSSurfaceType iType) {
  return iType == QEXTTRSSurfaceType::Cylinder || iType == QEXTTRSSurfaceType::ThreadCylinder;
}
// The kind indicator of a TTRS that admits no extension.
constexpr int kNotExtendable = 1;

// The TTRS a composite is made of, in order; none for a TTRS that is no composite.
std::vector<QEX_var<QEXITTRS>> ComponentsOf(QEXITTRS& iTTRS) {
  std::vector<QEX_var<QEXITTRS>> components;
  QEXListValQEXBaseUnknown_var members;
  if (FAILED(iTTRS.GetComponents(members))) return components;
  // A member that is no TTRS keeps its place as a null entry, which ComponentCylinders then counts
  // as a missing cylinder.
  for (const QEXBaseUnknown_var& member : members) components.emplace_back(member.Get());
  return components;
}

// The TTRS services of the annotation framework; null when they cannot be had.
QEXKEBComponent1_var TTRSServices() {
  QEXKEBComponent1_var services;
  // A failure shows up as a null result, which FindExtendedCylinder refuses, so the callers report
  // the cylinder as missing instead of failing.
  QEXInstantiate(QEXKEBComponentNumber::TTRSReferences, services.Out());
  return services;
}
}  // namespace

// ---- QEXETPSProjectedExtension

std::optional<bool> QEXETPSProjectedExtension::ReadExtendedFeature(bool iWithOlderFlag) const {
  const QEXAttributes attributes = Attributes();
  bool on = false;
  // A flag that holds a value wins even when that value is false: with ExtendedFeature false and
  // ProjTolZone true the answer is false. The older flag counts while the newer one is still
  // empty.
  if (attributes.Holds(attr::ExtendedFeature)) {
    attributes.Read(attr::ExtendedFeature, on);
    return on;
  }
  if (!iWithOlderFlag || !attributes.Holds(attr::ProjTolZone)) return std::nullopt;
  attributes.Read(attr::ProjTolZone, on);
  return on;
}

bool QEXETPSProjectedExtension::IsOn() const {
  // The older flag is left out here. An annotation that holds just that one reads as on through
  // GetExtendedFeature, yet the extent queries answer E_FAIL until the newer flag is set.
  return ReadExtendedFeature(false).value_or(false);
}

HRESULT QEXETPSProjectedExtension::SetExtendedFeature(const bool& iOn) {
  QEXAttributes attributes = Attributes();
  // The attribute has to be declared on the feature beforehand; QEXETPSCylinderProjectedExtension
  // sees to that by adding the bloc first.
  if (!attributes.Declares(attr::ExtendedFeature)) return E_FAIL;
  return attributes.Write(attr::ExtendedFeature, iOn);
}

HRESULT QEXETPSProjectedExtension::GetExtendedFeature(bool* oOn) {
  if (!oOn) return E_FAIL;
  const std::optional<bool> on = ReadExtendedFeature(true);
  // Neither flag holds a value: the caller's variable stays as it was, so "not set" can be told
  // from "off".
  if (!on) return E_FAIL;
  *oOn = *on;
  return S_OK;
}

HRESULT QEXETPSProjectedExtension::SetExtendedFeatureShowInDRF(const bool& iShow) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::ExtendedFeatureShowInDRF)) return E_FAIL;
  return attributes.Write(attr::ExtendedFeatureShowInDRF, iShow);
}

HRESULT QEXETPSProjectedExtension::GetExtendedFeatureShowInDRF(bool* oShow) {
  const QEXAttributes attributes = Attributes();
  if (!oShow || !attributes.Holds(attr::ExtendedFeatureShowInDRF)) return E_FAIL;
  return attributes.Read(attr::ExtendedFeatureShowInDRF, *oShow);
}

QEXETPSProjectedExtension::Cylinders QEXETPSProjectedExtension::OwnCylinders() const {
  Cylinders own;
  const QEXAttributes attributes = Attributes();
  // Attribute positions count from 1. An empty result means no restriction: FindExtendedCylinder
  // then accepts any related cylinder.
  const int size = attributes.Size(attr::ExtendedFeatureCG);
  for (int position = 1; position <= size; ++position) {
    QEXISpecObject_var geometry;
    attributes.Read(attr::ExtendedFeatureCG, geometry, position);
    if (geometry) own.emplace_back(geometry.Get());
  }
  return own;
}

HRESULT QEXETPSProjectedExtension::FindExtendedCylinder(QEXITTRS* iTTRS, QEXKEBComponent1* iServices,
                                                        const Cylinders& iOwn,
                                                        QEXIKEBExtendedCylinder_var& oCylinder,
                                                        Extent& oExtent) {
  // Cleared first, so a cylinder left from an earlier call cannot pass for a result. The extent is
  // written on a match alone.
  oCylinder = QEXIKEBExtendedCylinder_var();
  if (!iTTRS || !iServices) return E_INVALIDARG;
  QEXIUnknownList_var related;
  if (FAILED(iServices->GetRelatedObjects(iTTRS, static_cast<int>(QEXTTRSElementLevel::Represented),
                                          related.Out())) ||
      !related)
    return S_FALSE;
  for (unsigned position = 0; position < related->GetCount(); ++position) {
    QEXBaseUnknown_var object;
    related->GetItem(position, object.Out());
    const QEX_var<QEXITTRS> relatedTTRS(object);
    QEXListValQEXBaseUnknown_var elements;
    if (!relatedTTRS || FAILED(relatedTTRS->GetComponents(elements))) continue;
    // The first reference element tells what the related TTRS stands for.
    for (const QEXBaseUnknown_var& element : elements) {
      const QEX_var<QEXIRGE> rge(element.Get());
      // Elements that are no reference element are passed over. The first one that is decides for
      // the whole related TTRS, which is why the tests below leave the inner loop and move on to
      // the next related object.
      if (!rge) continue;
      QEXBaseUnknown_var owner;
      rge->GetRelatedObject(owner);
      const QEXIKEBExtendedCylinder_var cylinder(owner);
      if (!cylinder) break;
      const auto isThisCylinder = [&](const QEXBaseUnknown_var& iListed) {
        return QEXComCmp(iListed.Get(), cylinder.Get());
      };
      // A cylinder that belongs to another annotation on the same TTRS is rejected here, but a
      // later related object may still lead to one of our own.
      if (!iOwn.empty() && std::ranges::none_of(iOwn, isThisCylinder)) break;
      cylinder->GetOffset(&oExtent.Offset);
      cylinder->GetLength(&oExtent.Length);
      oCylinder = cylinder;
      return S_OK;
    }
  }
  return S_FALSE;
}

QEXETPSProjectedExtension::ComponentExtents QEXETPSProjectedExtension::ComponentCylinders(
    QEXITTRS& iPattern, QEXKEBComponent1* iServices, const Cylinders& iOwn) {
  ComponentExtents extents;
  // The walk ends at the first gap. Of four holes where the third has no cylinder, Found holds two
  // extents and Missing is true, so Found may be shorter than the pattern.
  for (const QEX_var<QEXITTRS>& component : ComponentsOf(iPattern)) {
    const std::optional<Extent> extent =
        component ? CylinderExtent(*component, iServices, iOwn) : std::nullopt;
    if (!extent) {
      extents.Missing = true;
      break;
    }
    extents.Found.push_back(*extent);
  }
  return extents;
}

std::optional<QEXETPSProjectedExtension::Extent> QEXETPSProjectedExtension::CylinderExtent(
    QEXITTRS& iTTRS, QEXKEBComponent1* iServices, const Cylinders& iOwn) {
  QEXIKEBExtendedCylinder_var cylinder;
  Extent extent;
  // S_FALSE, the answer for "no cylinder", passes a SUCCEEDED test, hence the comparison with
  // S_OK.
  if (FindExtendedCylinder(&iTTRS, iServices, iOwn, cylinder, extent) != S_OK || !cylinder)
    return std::nullopt;
  return extent;
}

HRESULT QEXETPSProjectedExtension::GetExtendedFeatureData(bool* oMissing, bool* oUniform, double* oOffset,
                                                          double* oLength, QEXITTRS* iTTRS) {
  // The outputs get their neutral values before the flag is tested, so they are defined even when
  // the answer is E_FAIL because the extension is off.
  if (!oMissing || !oUniform || !oOffset || !oLength) return E_FAIL;
  *oMissing = false;
  *oUniform = true;
  *oOffset = 0.0;
  *oLength = 0.0;
  if (!IsOn()) return E_FAIL;
  const QEX_var<QEXITTRS> ttrs = iTTRS ? QEX_var<QEXITTRS>(iTTRS) : QEXFirstTTRSOf(&Object());
  // Without a TTRS there is nothing to measure; the caller gets S_OK with the neutral values, and
  // nothing is reported as missing.
  if (!ttrs) return S_OK;
  const QEXKEBComponent1_var services = TTRSServices();
  if (ttrs->IsComposite() != QEXTTRSComposition::Composite) {
    const std::optional<Extent> extent = CylinderExtent(*ttrs, services.Get(), OwnCylinders());
    *oMissing = !extent;
    if (extent) {
      *oOffset = extent->Offset;
      *oLength = extent->Length;
    }
    return S_OK;
  }
  const ComponentExtents components = ComponentCylinders(*ttrs, services.Get(), OwnCylinders());
  *oMissing = components.Missing;
  if (components.Found.empty()) return S_OK;
  // The first component gives the offset and length handed out, and the others are compared with
  // it exactly, with no margin. Lengths of 10, 10 and 12 give 10 and not uniform. After a gap,
  // just the components before it are compared.
  const Extent& first = components.Found.front();
  *oOffset = first.Offset;
  *oLength = first.Length;
  *oUniform = std::ranges::all_of(components.Found, [&](const Extent& iExtent) {
    return iExtent.Offset == first.Offset && iExtent.Length == first.Length;
  });
  return S_OK;
}

HRESULT QEXETPSProjectedExtension::GetExtendedFeatureConsistency(bool* oNoOffset, bool* oSameOffset,
                                                                 bool* oSameLength) {
  if (!oNoOffset || !oSameOffset || !oSameLength) return E_FAIL;
  *oNoOffset = true;
  *oSameOffset = true;
  *oSameLength = true;
  if (!IsOn()) return E_FAIL;
  const QEX_var<QEXITTRS> ttrs = QEXFirstTTRSOf(&Object());
  if (!ttrs) return S_OK;
  const QEXKEBComponent1_var services = TTRSServices();
  if (ttrs->IsComposite() != QEXTTRSComposition::Composite) {
    const std::optional<Extent> extent = CylinderExtent(*ttrs, services.Get(), OwnCylinders());
    // For a single TTRS just the offset matters; a missing cylinder leaves the three answers true,
    // as there is nothing to disagree with.
    if (extent && extent->Offset != 0.0) *oNoOffset = false;
    return S_OK;
  }
  const QEX_var<QEXITTRSAdvanced> advanced(ttrs);
  unsigned mask = QEXBits(QEXTTRSKindMask::Preset);
  // A composite that is no pattern, or whose kind cannot be read, keeps the neutral answers.
  if (!advanced || FAILED(advanced->GetKindMask(mask)) || !(mask & QEXBits(QEXTTRSKindMask::AnyPattern)))
    return S_OK;
  const ComponentExtents components = ComponentCylinders(*ttrs, services.Get(), OwnCylinders());
  // "No offset" together with "offsets differ" arises in this case alone, since the end of the
  // method rules it out for a complete pattern. A caller can recognise a missing cylinder by it.
  if (components.Missing) {
    *oSameLength = false;
    *oSameOffset = false;
    *oNoOffset = true;
    return S_OK;
  }
  if (components.Found.empty()) return S_OK;
  const Extent& first = components.Found.front();
  *oNoOffset = first.Offset == 0.0;
  for (const Extent& extent : components.Found) {
    if (extent.Length != first.Length) *oSameLength = false;
    if (extent.Offset != first.Offset) *oSameOffset = false;
  }
  // Offsets of 0 and 5 would pass as "no offset" because the first is 0; this corrects it.
  if (!*oSameOffset) *oNoOffset = false;
  return S_OK;
}

HRESULT QEXETPSProjectedExtension::GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) {
  // The cylinders are added to whatever the caller's list already holds. Having none is no error.
  for (const QEXBaseUnknown_var& geometry : OwnCylinders()) ioGeometries.Append(geometry);
  return S_OK;
}

HRESULT QEXETPSProjectedExtension::SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) {
  QEXAttributes attributes = Attributes();
  if (!attributes.Declares(attr::ExtendedFeatureCG)) return E_FAIL;
  // The new list replaces the old one, as the writes below add to the attribute. An empty list
  // therefore lifts the restriction to own cylinders, and a write that fails midway leaves the
  // list partly filled.
  if (const HRESULT cleared = attributes.Unset(attr::ExtendedFeatureCG); FAILED(cleared)) return cleared;
  for (const QEXBaseUnknown_var& member : iGeometries) {
    const QEXISpecObject_var geometry(member.Get());
    if (!geometry) continue;
    if (const HRESULT written = attributes.Write(attr::ExtendedFeatureCG, geometry); FAILED(written))
      return written;
  }
  return S_OK;
}

// ---- QEXETPSCylinderProjectedExtension

QEXIKEBProjectedExtension_var QEXETPSCylinderProjectedExtension::Extension() const {
  return QEXIKEBProjectedExtension_var(&Object());
}

bool QEXETPSCylinderProjectedExtension::IsDatum() const {
  return !QEX_var<QEXITPSDatumSimple>(&Object()).IsNull();
}

HRESULT QEXETPSCylinderProjectedExtension::SetExtendedFeature(bool iOn) {
  const QEXIKEBProjectedExtension_var extension = Extension();
  const QEX_var<QEXITPS> annotation(&Object());
  if (!extension || !annotation) return E_FAIL;
  QEX_var<QEXITPSSet> set;
  if (FAILED(annotation->GetSet(set.Out())) || !set) return E_FAIL;
  const QEX_var<QEXITPSFactoryServices> services(set);
  // This must come before the flag is written: the bloc brings the attribute declarations, and
  // without them the call below fails. It is asked for when the extension is turned off as well.
  if (!services || FAILED(services->AddProjectedToleranceBloc(annotation.Get()))) return E_FAIL;
  return extension->SetExtendedFeature(iOn);
}

HRESULT QEXETPSCylinderProjectedExtension::GetExtendedFeature(bool* oOn) {
  const QEXIKEBProjectedExtension_var extension = Extension();
  return extension ? extension->GetExtendedFeature(oOn) : E_FAIL;
}

HRESULT QEXETPSCylinderProjectedExtension::SetExtendedFeatureCG(
    const QEXListValQEXBaseUnknown_var& iGeometries) {
  const QEXIKEBProjectedExtension_var extension = Extension();
  // No bloc is added here, so on an annotation that lacks the attributes this fails until
  // SetExtendedFeature has been called.
  return extension ? extension->SetExtendedFeatureCG(iGeometries) : E_FAIL;
}

HRESULT QEXETPSCylinderProjectedExtension::GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) {
  const QEXIKEBProjectedExtension_var extension = Extension();
  return extension ? extension->GetExtendedFeatureCG(ioGeometries) : E_FAIL;
}

HRESULT QEXETPSCylinderProjectedExtension::SetExtendedFeatureShowInDRF(bool iShow) {
  const QEXIKEBProjectedExtension_var extension = Extension();
  if (!extension) return E_FAIL;
  return IsDatum() ? extension->SetExtendedFeatureShowInDRF(iShow) : S_FALSE;
}

HRESULT QEXETPSCylinderProjectedExtension::GetExtendedFeatureShowInDRF(bool* oShow) {
  const QEXIKEBProjectedExtension_var extension = Extension();
  if (!extension) return E_FAIL;
  // For anything but a datum the output is not written, although S_FALSE passes a SUCCEEDED test;
  // callers have to compare with S_OK before using the value.
  return IsDatum() ? extension->GetExtendedFeatureShowInDRF(oShow) : S_FALSE;
}

// Whether the annotation may extend its feature: a cylinder or a pattern of holes or pins that admits
// an extension; a datum only outside the ASME family.
extern "C" QEX_LIBRARY_API int QEXTPSConditionProjectedExtension(QEXBaseUnknown* iObject,
                                                                 const QEXIID& iAsked) {
  if (!iObject || !QEX_var<QEXITPS>(iObject)) return 0;
  const QEX_var<QEXIKEBTTRS> ttrs(QEXFirstTTRSOf(iObject));
  if (!ttrs) return 0;
  QEXTTRSComposition composition = QEXTTRSComposition::Elementary;
  QEXTTRSClass ttrsClass = QEXTTRSClass::Unset;
  unsigned mask = 0;
  QEXTTRSSurfaceType surface = QEXTTRSSurfaceType::Preset;
  if (FAILED(ttrs->GetClassification(composition, ttrsClass, mask, surface))) return 0;
  // One matching bit is enough for a composite, whatever other kinds its mask holds. The surface
  // type is looked at for the others.
  const bool extendable = composition == QEXTTRSComposition::Composite ? (mask & kExtendablePatterns) != 0
                                                                       : IsExtendableSurface(surface);
  if (!extendable) return 0;
  // Starts at the refusing value, so an indicator left unwritten also refuses the extension.
  int indicator = kNotExtendable;
  if (FAILED(ttrs->GetKindIndicator(indicator)) || indicator == kNotExtendable) return 0;
  if (QEX_var<QEXITPSDatumSimple>(iObject) && QEXTPSConditionIsASMEStandardApplied(iObject, iAsked)) return 0;
  return 1;
}
