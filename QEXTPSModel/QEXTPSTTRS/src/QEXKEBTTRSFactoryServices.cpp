/*
 * Turns a selection, given as a path of elements, into what a TTRS can be built on: a path whose
 * leaf is acceptable geometry, or the thread of the selected element. For the first,
 * characteristic elements are swapped for their supports on the caller's own path, the leaf this
 * leaves is put through the refusal rules, and the path is then returned whole or cut at its
 * geometry. For the second, several sources are asked in a fixed order and the first answer wins.
 * No state is kept between calls, but the path objects carry changes back to the caller: their
 * elements are rewritten even when the selection is then refused, and reading a leaf resets their
 * iteration.
 */
#include "QEXKEBTTRSFactoryServices.h"

#include <array>
#include <optional>

#include "documents/QEXICharacteristicElement.h"
#include "documents/QEXIMf3DAxisSystem.h"
#include "documents/QEXIMfBRep.h"
#include "documents/QEXIMfGeometryAccess.h"
#include "documents/QEXIMfMonoDimResult.h"
#include "documents/QEXIMfSubElements.h"
#include "documents/QEXIMmiImportExtLink.h"
#include "documents/QEXIPLMPort.h"
#include "documents/QEXIPathAccess.h"
#include "documents/QEXIProduct.h"
#include "documents/QEXIPrtThreadable.h"
#include "documents/QEXISketch.h"
#include "documents/QEXITerTechRes.h"
#include "documents/QEXITerTechnoResultServices.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXPlane.h"
#include "geometry/QEXPoint.h"
#include "runtime/QEXDictionary.h"
#include "support/ReportAssertionFailure.h"
#include "tolerancing/QEXIKEBDimensionOnFeature.h"
#include "tolerancing/QEXITPSCylinder.h"
#include "tolerancing/QEXITPSThread.h"
#include "tolerancing/QEXITTRSFactoryTTRS.h"
#include "tolerancing/QEXKEBComponent0.h"
#include "tolerancing/QEXKEBComponent40.h"
#include "tolerancing/QEXTolerancingComponents.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSVersionningServices.h"

namespace {
// What a selection path must hold an element of, in this order.
constexpr std::array<std::string_view, 24> kSelectableTypes = {"QEXIMfgMachiningOperation",
                                                               "QEXITTRS",
                                                               "QEXIGSMPlane",
                                                               "QEXIRsur",
                                                               "QEXSurface",
                                                               "QEXIMfLine",
                                                               "QEXIGSMLine",
                                                               "QEXIREdge",
                                                               "QEXCurve",
                                                               "QEXIMfPoint",
                                                               "QEXIGSMPoint",
                                                               "QEXShell",
                                                               "QEXFace",
                                                               "QEXWire",
                                                               "QEXPlane",
                                                               "QEXLine",
                                                               "QEXPoint",
                                                               "QEXIMfGeom",
                                                               "QEXIPrtTechResUserFeature",
                                                               "QEXIPrtTechResHole",
                                                               "QEXIGSMTool",
                                                               "QEXIRib",
                                                               "QEXIPrtTechResThread",
                                                               "QEXITTRSGeometry"};

// Interfaces of the annotation model's constructed geometries and drawables, asked by name: nothing
// answers them until their kinds are registered.
constexpr std::string_view kConstructedGeometry = "QEXIKEBGeometry";
constexpr std::string_view kDrawable = "QEXITPSDrawable";

// The data level from which selections are resolved by stable naming alone: version 6, release 206.
constexpr int kStableVersion = 6;
constexpr int kStableRelease = 206;
constexpr int kStableServicePack = 0;

// The characteristic elements whose support a selection stands for, in the order they are replaced.
constexpr std::array kCharacteristics = {&QEXICharacteristicAxis::kIID, &QEXICharacteristicExtremity::kIID,
                                         &QEXICharacteristicPlanarSubElement::kIID};

// The support object of a characteristic element; null for anything else.
QEXBaseUnknown_var SupportOf(QEXBaseUnknown* iCharacteristic) {
  // The support stays null when the object answers none of the three interfaces. An object that
  // answers several is asked through the first alone, in the order of kCharacteristics.
  QEXBaseUnknown_var support;
  if (QEX_var<QEXICharacteristicAxis> axis(iCharacteristic); axis)
    axis->GetSupport(support);
  else if (QEX_var<QEXICharacteristicExtremity> extremity(iCharacteristic); extremity)
    extremity->GetSupport(support);
  else if (QEX_var<QEXICharacteristicPlanarSubElement> planar(iCharacteristic); planar)
    planar->GetSupport(support);
  return support;
}

// Whether the standard's advice takes a leaf answering QEXITTRSGeometry as a TTRS geometry; nullopt
// when the advice cannot be had.
std::optional<bool> TTRSGeometryAdvice(QEXBaseUnknown* iLeaf) {
  // The answer starts as false, so advice that leaves it unwritten counts as "not accepted".
  // Failing to create the component is kept apart as nullopt, because the caller reports that case
  // instead of treating it as a refusal.
  QEXKEBComponent0_var standard;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::StandardQuery, standard.Out()))) return std::nullopt;
  bool accepted = false;
  standard->GetTTRSGeometryAdvice(iLeaf, &accepted);
  return accepted;
}

// The base object of a constructed thread's cylinder, or null.
QEXBaseUnknown_var CylinderOf(QEXITPSThread& iThread) {
  // The cylinder is converted to its base object because path elements are added by that
  // interface.
  QEX_var<QEXITPSCylinder> cylinder;
  if (FAILED(iThread.GetCylinder(cylinder.Out())) || !cylinder) return nullptr;
  QEXBaseUnknown_var base;
  cylinder->QueryInterface(IID_QEXBaseUnknown, base.OutVoid());
  return base;
}

// The thread that the constructed geometries' services find on a selected path, or null.
QEXBaseUnknown_var ConstructedThreadOf(QEXPathElement* iPath) {
  // The service has two outputs and both must be supplied; the second is dropped here. A missing
  // service gives null like a path without a thread, so ThreadOf simply goes on to its next
  // source.
  QEXKEBComponent40_var geometryServices;
  if (FAILED(QEXInstantiate(QEXKEBComponentNumber::GeometryServices, geometryServices.Out()))) return nullptr;
  QEXBaseUnknown_var thread;
  QEXBaseUnknown_var unread;
  if (FAILED(geometryServices->GetThread(iPath, thread.Out(), unread.Out()))) return nullptr;
  return thread;
}

// Whether a selection whose leaf is that object is refused.
bool IsRefused(QEXBaseUnknown* iLeaf, bool iAdvisedGeometry, bool iInProduct, int iFlags) {
  using Services = QEXKEBTTRSFactoryServices;
  // This flag lifts two of the refusals below, for axis systems and for plain TTRS geometries.
  // Sketches, sketch elements and annotations in a product stay refused whatever the flags are.
  const bool acceptsGeometryLeaves = (iFlags & QEXITTRSFactoryTTRS::kAcceptGeometryLeaves) != 0;
  if (Services::Implements(iLeaf, QEXISketch::kIID)) return true;
  // A 2D axis is the one sketch element that gets past this test.
  if (Services::Implements(iLeaf, QEXISketchElement::kIID) && !Services::Implements(iLeaf, QEXI2DAxis::kIID))
    return true;
  if (Services::Implements(iLeaf, QEXIMf3DAxisSystem::kIID) && !acceptsGeometryLeaves) return true;
  // A leaf that answers QEXITTRSGeometry passes if it can list sub-elements, if the flag accepts
  // geometry leaves or if the standard advised it; one of the three is enough.
  if (Services::Implements(iLeaf, QEXITTRSGeometry::kIID) &&
      !Services::Implements(iLeaf, QEXIMfSubElements::kIID) && !acceptsGeometryLeaves && !iAdvisedGeometry)
    return true;
  // An annotation selected in a product.
  return iInProduct && Services::Implements(iLeaf, kDrawable);
}

// The thread of one selected path, or null: the threadable element on it, else its last threaded
// technological result, else the one the constructed geometries' services find, else the thread
// through its import link.
QEXBaseUnknown_var ThreadOf(QEXPathElement* iPath) {
  // The sources are tried from the most direct to the most remote, and a later one is asked only
  // when the earlier ones gave nothing.
  if (QEXBaseUnknown_var threadable = QEXKEBTTRSFactoryServices::Find(iPath, QEXIPrtThreadable::kIID);
      threadable)
    return threadable;
  QEX_var<QEXITerTechnoResultServices> results;
  if (SUCCEEDED(QEXCreateQEXITerTechnoResultServices(results.Out()))) {
    QEXListValQEXBaseUnknown_var found;
    results->GetResults(iPath, found);
    QEXBaseUnknown_var thread;
    // There is no break because the last match counts: for results thread A, hole, thread B, the
    // answer is B.
    for (const QEXBaseUnknown_var& result : found)
      if (QEXKEBTTRSFactoryServices::Implements(result.Get(), QEXIPrtTechResThread::kIID)) thread = result;
    if (thread) return thread;
  }
  if (QEXBaseUnknown_var constructed = ConstructedThreadOf(iPath); constructed) return constructed;
  // The result code can be ignored, since GetThreadFromImportLink clears its output first and
  // leaves it null on each failure.
  QEXBaseUnknown_var linked;
  QEXKEBTTRSFactoryServices::GetThreadFromImportLink(iPath, linked);
  return linked;
}
}  // namespace

void QEXKEBTTRSFactoryServices::GetSelectableTypes(QEXListValQEXString& ioTypes) {
  // Entries already in the list stay, so calling this twice on one list holds each name twice.
  for (std::string_view type : kSelectableTypes) ioTypes.Append(QEXString(type));
}

QEXPathElement* QEXKEBTTRSFactoryServices::GetTTRSGeometryPath(QEXPathElement* iPath, QEXBaseUnknown*,
                                                               int iFlags) {
  if (!check::Pointer(iPath, QEX_HERE)) return nullptr;
  QEX_var<QEXPathElement> result(iPath);
  // A path through a dimension on a feature is taken only in dimension mode; it is rewritten all the same.
  if (Find(iPath, QEXIKEBDimensionOnFeature::kIID)) result = nullptr;
  // This must come before the leaf is read: the refusal rules, the product test and the cut below
  // all have to see the support, not the characteristic element that stood for it.
  for (const QEXIID* characteristic : kCharacteristics) RemoveCharacteristic(*characteristic, iPath);
  QEXBaseUnknown* leaf = Leaf(iPath);
  if (!leaf) return nullptr;
  // The advice is fetched for each leaf, whatever its type, although IsRefused uses it only for
  // TTRS geometries. Without the standard's component no selection gets through.
  const std::optional<bool> advisedGeometry = TTRSGeometryAdvice(leaf);
  if (!check::Condition(advisedGeometry.has_value(), QEX_HERE)) return nullptr;
  const bool inProduct = !Find(iPath, QEXIProduct::kIID).IsNull();
  if (IsRefused(leaf, *advisedGeometry, inProduct, iFlags)) return nullptr;
  if (!result) return nullptr;
  if ((iFlags & QEXITTRSFactoryTTRS::kRefuseChains) && IsMultiEdgeResult(leaf, result.Get())) return nullptr;

  // Both searches look along the whole path, not just at the leaf, so an element further up can
  // also decide where the path ends.
  const QEXBaseUnknown_var geometryElement = Find(result.Get(), QEXITTRSGeometry::kIID);
  const QEXBaseUnknown_var axisSystem = Find(result.Get(), QEXIMf3DAxisSystem::kIID);
  // A plane or a point of an axis system stands as selected.
  if (axisSystem && (Implements(leaf, QEXPlane::kIID) || Implements(leaf, QEXPoint::kIID)))
    return result.Detach();
  // Below a constructed geometry or an axis system, the path ends at it.
  if (!geometryElement || !IsGeometryOrAxisSystem(geometryElement.Get())) return result.Detach();
  // If no sub-path can be made, the whole path is returned rather than a refusal.
  auto cut = QEX_var<QEXPathElement>::Adopt(result->GetSubPath("QEXITTRSGeometry"));
  if (!cut) return result.Detach();
  // A constructed thread stands for its cylinder, which ends the path.
  if (const QEX_var<QEXITPSThread> thread(leaf); thread) {
    // The cut path ends at the geometry element, so the cylinder added here becomes its new leaf.
    // A thread without a cylinder is reported and refused, since nothing else could stand for it.
    const QEXBaseUnknown_var cylinder = CylinderOf(*thread);
    if (!check::Handle(cylinder, QEX_HERE)) return nullptr;
    cut->AddChildElement(cylinder.Get());
  }
  return cut.Detach();
}

// On S_OK the list has grown by one entry per path, so a caller can match threads to paths by
// position; a thread shared by two paths is appended twice. An empty set succeeds and adds
// nothing.
HRESULT QEXKEBTTRSFactoryServices::GetThreads(QEXSO* iPaths, QEXListValQEXBaseUnknown_var& ioThreads) {
  if (!check::Pointer(iPaths, QEX_HERE)) return E_UNEXPECTED;
  for (int index = 0; index < iPaths->GetSize(); ++index) {
    QEXPathElement* path = iPaths->GetElement(index);
    if (!path) return E_FAIL;
    QEXBaseUnknown_var thread = ThreadOf(path);
    if (!thread) return E_FAIL;
    ioThreads.Append(thread);
  }
  return S_OK;
}

bool QEXKEBTTRSFactoryServices::IsAtDataLevel(QEXBaseUnknown* iObject) {
  if (!check::Pointer(iObject, QEX_HERE)) return false;
  QEXITTRSVersionningServices_var versions;
  if (!check::Condition(SUCCEEDED(CreateQEXITTRSVersionningServices(versions.Out())), QEX_HERE)) return false;
  // The flag starts as true and the test's result code is not read, so an object for which the
  // test writes nothing counts as being at the level. A null object or a missing service gives
  // false instead.
  bool atLevel = true;
  versions->TestDataLevel(iObject, kStableVersion, kStableRelease, kStableServicePack, &atLevel);
  return atLevel;
}

HRESULT QEXKEBTTRSFactoryServices::GetThreadFromImportLink(QEXPathElement* iPath,
                                                           QEXBaseUnknown_var& oThread) {
  oThread = nullptr;
  if (!check::Pointer(iPath, QEX_HERE)) return E_UNEXPECTED;
  // The way to the thread is link, target, the target's own path, then the threadable element on
  // that path. Each step needs the one before, and a gap anywhere gives E_FAIL with a null thread.
  const QEX_var<QEXIMmiImportExtLink> link(Find(iPath, QEXIMmiImportExtLink::kIID).Get());
  if (!link) return E_FAIL;
  QEXBaseUnknown_var target;
  if (FAILED(link->GetTarget(target.Out(), QEXIMmiImportExtLink::kInContext))) return E_FAIL;
  const QEXIPathAccess_var access(target.Get());
  QEX_var<QEXPathElement> targetPath;
  if (!access || FAILED(access->GetPath(targetPath.Out())) || !targetPath) return E_FAIL;
  // The search runs on the target's path; iPath itself was already searched for a threadable
  // element by ThreadOf.
  oThread = Find(targetPath.Get(), QEXIPrtThreadable::kIID);
  return oThread ? S_OK : E_FAIL;
}

void QEXKEBTTRSFactoryServices::RemoveCharacteristic(const QEXIID& iIID, QEXPathElement* iPath) {
  if (!check::Pointer(iPath, QEX_HERE)) return;
  // This handle keeps the element alive after it leaves the path, so that its support can still be
  // read. One call handles the first matching element, and an element without a support is removed
  // with nothing put in its place.
  const QEXBaseUnknown_var characteristic = Find(iPath, iIID);
  if (!characteristic) return;
  iPath->RemoveElement(characteristic.Get());
  ReplaceCharacteristic(characteristic.Get(), iPath);
}

void QEXKEBTTRSFactoryServices::ReplaceCharacteristic(QEXBaseUnknown* iCharacteristic,
                                                      QEXPathElement* iPath) {
  if (!check::Pointer(iPath, QEX_HERE)) return;
  const QEXBaseUnknown_var support = SupportOf(iCharacteristic);
  // A support that is already on the path is not added a second time, and the port then stays on
  // the path too.
  if (!support || iPath->FindElement(support.Get()) != 0) return;
  iPath->AddChildElement(support.Get());
  if (const QEXBaseUnknown_var port = Find(iPath, QEXIPLMPort::kIID); port) iPath->RemoveElement(port.Get());
}

// Counts edges in one of two ways: by the sub-elements when the leaf can list them, otherwise by
// the cells of its geometry. A leaf that is not a one-dimensional result gives false at once.
bool QEXKEBTTRSFactoryServices::IsMultiEdgeResult(QEXBaseUnknown* iLeaf, QEXPathElement* iPath) {
  if (!iLeaf || !iPath || !Implements(iLeaf, QEXIMfMonoDimResult::kIID)) return false;
  if (QEX_var<QEXIMfSubElements> elements(iLeaf); elements) {
    QEXList<QEXPathElement_var> subPaths;
    // The listing works on a clone, so whatever it does to the path stays away from the caller's.
    const auto copy = QEX_var<QEXPathElement>::Adopt(iPath->Clone());
    elements->GetSubElements(copy.Get(), subPaths);
    return subPaths.Size() > 1;
  }
  const QEXIMfGeometryAccess_var geometry(iLeaf);
  if (!geometry) return false;
  QEXListPtrQEXCell cells;
  geometry->GetCells(cells);
  int edges = 0;
  for (const QEXCell_var& cell : cells) {
    if (!check::Handle(cell, QEX_HERE)) continue;
    // Cells of dimension 1 are the edges, and the scan stops at the second one: dimensions 0, 1,
    // 0, 1, 0 give true at the fourth cell. Null cells are reported and skipped.
    if (cell->GetDimension() == 1 && ++edges > 1) return true;
  }
  return false;
}

bool QEXKEBTTRSFactoryServices::IsBRep(QEXPathElement* iPath) {
  QEXBaseUnknown* leaf = Leaf(iPath);
  return leaf && Implements(leaf, QEXIMfBRep::kIID);
}

bool QEXKEBTTRSFactoryServices::IsTTRSGeometry(const QEXBaseUnknown_var& iObject) {
  return iObject && Implements(iObject.Get(), QEXITTRSGeometry::kIID);
}

bool QEXKEBTTRSFactoryServices::IsGeometryOrAxisSystem(QEXBaseUnknown* iObject) {
  // While the constructed geometry's interface is not registered, the first test is false and only
  // axis systems qualify.
  return Implements(iObject, kConstructedGeometry) || Implements(iObject, QEXIMf3DAxisSystem::kIID);
}

bool QEXKEBTTRSFactoryServices::Implements(QEXBaseUnknown* iObject, const QEXIID& iIID) {
  if (!check::Pointer(iObject, QEX_HERE)) return false;
  // The handle releases the reference that QueryInterface hands out, so asking leaves the object's
  // count as it was. Success with a null answer counts as "no".
  QEXBaseUnknown_var answer;
  return SUCCEEDED(iObject->QueryInterface(iIID, answer.OutVoid())) && answer;
}

bool QEXKEBTTRSFactoryServices::Implements(QEXBaseUnknown* iObject, std::string_view iInterface) {
  // An unregistered name ends the test before the object is looked at, so a null object is not
  // reported in that case.
  const QEXIID* iid = QEXDictionary::FindInterface(iInterface);
  return iid && Implements(iObject, *iid);
}

QEXBaseUnknown* QEXKEBTTRSFactoryServices::Leaf(QEXPathElement* iPath) {
  if (!iPath) return nullptr;
  // The iteration is set to the leaf, and the first step towards the fathers yields the leaf
  // itself. This moves the path's own iterator, so do not call it, or anything that uses it, in
  // the middle of another walk over the same path.
  iPath->InitToLeafElement();
  return iPath->NextFatherElement();
}

QEXBaseUnknown_var QEXKEBTTRSFactoryServices::Find(QEXPathElement* iPath, const QEXIID& iIID) {
  if (!iPath) return nullptr;
  // FindElement already returns a reference for the caller; Adopt takes it over without adding a
  // second one.
  return QEXBaseUnknown_var::Adopt(iPath->FindElement(iIID));
}
