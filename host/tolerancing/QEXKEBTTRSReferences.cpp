/*
 * Answers what surrounds a TTRS: its elements, the TTRS and annotations related to it, the RGE on
 * a cell and its spline data. Two components share the element listing. Their GetRelatedObjects
 * methods both ask a TTRS for the objects that point at it, but the first goes on through
 * geometries to further TTRS, while the second starts from a geometry and collects annotations.
 * Neither class has fields of its own, so no call depends on an earlier one.
 */
#include <algorithm>
#include <vector>

#include "QEXComponentRegistration.h"
#include "QEXTTRSElements.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBGeometry.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXKEBBaseComponent1.h"
#include "tolerancing/QEXKEBComponent1.h"
#include "tolerancing/QEXKEBGeometryRelations.h"
#include "tolerancing/QEXTTRSElementLevel.h"
#include "tolerancing/geometry/QEXConstructedGeometryData.h"
#include "ttrs/QEXITTRSList.h"

namespace {
class QEXKEBTTRSReferences final : public QEXObjectWith<QEXKEBComponent1> {
 public:
  QEXKEBTTRSReferences() : QEXObjectWith(QEXLateType::Declare("QEXKEBTTRSReferences")) {}

  HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList, QEXBaseUnknown*) override {
    return QEXListTTRSElements(iTTRS, iLevel, ioList);
  }

  // Goes from the TTRS to the geometries that point at it, keeps those that represent it, and
  // collects what their GetTTRS lists. If a geometry represents T1 and T2 and its GetTTRS gives
  // T9, asking with T1 adds T9 but not T2. Only the Represented level is accepted.
  HRESULT GetRelatedObjects(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList) override {
    if (!iTTRS || !ioList || iLevel != static_cast<int>(QEXTTRSElementLevel::Represented))
      return E_INVALIDARG;
    const QEXIUnknownList_var list = QEXListToFill(ioList);
    const QEX_var<QEXISpecAttrAccess> ttrs(iTTRS);
    const auto pointing = ttrs.IsNull() ? nullptr : ttrs->ListPointingObjects(QEXIKEBGeometry::kIID);
    // A TTRS that nothing points at is a normal case: the answer is S_OK with nothing added.
    if (!pointing) return S_OK;
    for (const QEXBaseUnknown_var& object : *pointing) {
      const QEXIKEBGeometry_var geometry(object.Get());
      // A link alone is not enough. The geometry must also name this TTRS among those it
      // represents, or its own TTRS would be listed for an unrelated reference.
      if (geometry.IsNull() || !StandsFor(*geometry, *iTTRS)) continue;
      QEX_var<QEXITTRSList> own;
      if (FAILED(geometry->GetTTRS(own.Out())) || own.IsNull()) continue;
      for (int position = 0; position < own->GetCount(); ++position) {
        QEX_var<QEXITTRS> member;
        // Several geometries can lead to the same TTRS, hence the append that keeps each one once.
        if (SUCCEEDED(own->GetItem(position, member.Out())) && !member.IsNull())
          QEXAppendOnce(*list, member.Get());
      }
    }
    return S_OK;
  }

  HRESULT GetReferencingRGEs(QEXBaseUnknown* iLeaf, QEXIUnknownList** ioList) override {
    if (!iLeaf || !ioList) return E_INVALIDARG;
    const QEXIUnknownList_var list = QEXListToFill(ioList);
    // One call adds one RGE at most, as the lookup gives a single object for the cell.
    QEXAppendOnce(*list, QEXRGEOnCell(iLeaf).Get());
    return S_OK;
  }

  HRESULT GetSplineData(QEXITTRS* iTTRS, const char* iOperatorName, int* oCount, double** oPoints,
                        double** oFirstVectors, double** oSecondVectors, int** oConstraints,
                        double* oFakeLength, bool* oFakeLengthFlag, int) override {
    return QEXSplineDataOfTTRS(iTTRS, iOperatorName, oCount, oPoints, oFirstVectors, oSecondVectors,
                               oConstraints, oFakeLength, oFakeLengthFlag);
  }

 private:
  ~QEXKEBTTRSReferences() override = default;

  // Whether the geometry lists the TTRS among those it stands for.
  static bool StandsFor(QEXIKEBGeometry& iGeometry, QEXITTRS& iTTRS) {
    QEX_var<QEXITTRSList> represented;
    if (FAILED(iGeometry.GetRepresentedTTRS(represented.Out())) || represented.IsNull()) return false;
    for (int position = 0; position < represented->GetCount(); ++position) {
      QEX_var<QEXITTRS> member;
      // QEXComCmp is true for a match. It stands in for comparing pointers, because two interface
      // pointers to one COM object need not be equal.
      if (SUCCEEDED(represented->GetItem(position, member.Out())) && QEXComCmp(member.Get(), &iTTRS))
        return true;
    }
    return false;
  }
};

// The same elements, as the framework's base library gives them, and what a constructed geometry
// relates to.
class QEXKEBBaseTTRSServices final : public QEXObjectWith<QEXKEBBaseComponent1, QEXKEBGeometryRelations> {
 public:
  QEXKEBBaseTTRSServices() : QEXObjectWith(QEXLateType::Declare("QEXKEBBaseTTRSServices")) {}

  HRESULT GetElementaryTTRS(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList, QEXBaseUnknown*) override {
    return QEXListTTRSElements(iTTRS, iLevel, ioList);
  }

  // The annotations on the TTRS the geometry stands for, each once in the order the TTRS are given,
  // then those TTRS, which it is built from.
  HRESULT GetRelatedObjects(QEXBaseUnknown* iGeometry, QEXIUnknownList** oObjects) override {
    if (!iGeometry || !oObjects) return E_INVALIDARG;
    *oObjects = QEXCreateQEXIUnknownList();
    // From here on the output holds a list, so an object that is no geometry, or a geometry
    // without represented TTRS, gives S_OK and an empty list rather than null.
    const QEXIKEBGeometry_var geometry(iGeometry);
    QEX_var<QEXITTRSList> represented;
    if (geometry.IsNull() || FAILED(geometry->GetRepresentedTTRS(represented.Out())) || represented.IsNull())
      return S_OK;
    // Kept apart because the loop meets both kinds in turn, while the output needs all annotations
    // first. With A1 and A2 on T1, and A2 and A3 on T2, the result is A1, A2, A3, T1, T2.
    std::vector<QEXBaseUnknown_var> annotations;
    std::vector<QEXBaseUnknown_var> sources;
    for (int position = 0; position < represented->GetCount(); ++position) {
      QEX_var<QEXITTRS> ttrs;
      if (FAILED(represented->GetItem(position, ttrs.Out())) || ttrs.IsNull()) continue;
      // Taken before the annotations are looked up, so a TTRS that carries none is still returned
      // as a source.
      sources.emplace_back(ttrs.Get());
      const QEX_var<QEXISpecAttrAccess> access(ttrs.Get());
      const auto pointing = access.IsNull() ? nullptr : access->ListPointingObjects(QEXITPS::kIID);
      if (!pointing) continue;
      // An annotation placed on several TTRS keeps the position of its first appearance.
      for (const QEXBaseUnknown_var& annotation : *pointing)
        if (std::none_of(annotations.begin(), annotations.end(),
                         [&annotation](const QEXBaseUnknown_var& iKnown) {
                           return QEXComCmp(iKnown.Get(), annotation.Get());
                         }))
          annotations.push_back(annotation);
    }
    // The order of the two groups here is the order of the output. Looping over their addresses
    // avoids copying the vectors.
    for (const auto* group : {&annotations, &sources})
      for (const QEXBaseUnknown_var& object : *group)
        (*oObjects)->InsertItem((*oObjects)->GetCount(), object.Get());
    return S_OK;
  }

 private:
  ~QEXKEBBaseTTRSServices() override = default;
};

QEX_NUMBERED_COMPONENT(QEXKEBComponentNumber::TTRSReferences, QEXKEBTTRSReferences);
// The numbers come from two separate enumerations, one for each library's components, so the two
// classes are registered side by side.
QEX_NUMBERED_COMPONENT(QEXKEBBaseComponentNumber::TTRSServices, QEXKEBBaseTTRSServices);
}  // namespace
