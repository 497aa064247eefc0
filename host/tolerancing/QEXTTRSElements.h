#pragma once

#include <memory>
#include <optional>

#include "geometry/QEXBody.h"
#include "geometry/QEXCell.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIUnknownList.h"
#include "ttrs/QEXIRGE.h"
#include "ttrs/QEXITTRS.h"

// What the TTRS components share: the listings of a TTRS's elements and the release of a TTRS.

// *ioList, made when null, with a reference of its own.
QEXIUnknownList_var QEXListToFill(QEXIUnknownList** ioList);
// Appends the object unless the list holds it already.
void QEXAppendOnce(QEXIUnknownList& ioList, QEXBaseUnknown* iObject);

// As QEXTPSComponent1::GetElementaryTTRS.
HRESULT QEXListTTRSElements(QEXITTRS* iTTRS, int iLevel, QEXIUnknownList** ioList);
// As QEXTPSComponent17::ReleaseTTRS.
HRESULT QEXReleaseTTRS(QEXITTRS* iTTRS);
// The RGE of the TTRS set of the object's part that stands on the same cell (QEXITTRSSet::FindRGE);
// null when there is none or the object leads to no part with a TTRS set.
QEX_var<QEXIRGE> QEXRGEOnCell(QEXBaseUnknown* iObject);
// The cells that the TTRS's RGEs stand on now, at any depth, in order; none for a removed TTRS or
// faces that are gone.
QEXListPtrQEXCell QEXCellsOfTTRS(QEXITTRS& iTTRS);
// As QEXTPSComponent26::CreateMatcher: a new matcher of the faces a description lists.
class QEXTPSTTRSMatcher;
HRESULT QEXCreateTTRSMatcher(QEXBaseUnknown* iDescription, QEXTPSTTRSMatcher** oMatcher);
// As QEXKEBComponent23::DescribeTTRS.
HRESULT QEXDescribeTTRS(QEXITTRS* iTTRS, QEXBaseUnknown** oDescription);
// A body of the container made of those cells, shared with the part's solid; null when there are none.
QEXBody_var QEXBodyOfTTRS(QEXGeoFactory& iContainer, QEXITTRS& iTTRS);

// The distance from the point to the body, and the body's point nearest to it; none when the modeler
// cannot measure it.
struct QEXNearestPoint {
  double Distance = 0.0;
  QEXMathPoint Point;
};
std::optional<QEXNearestPoint> QEXNearestOnBody(QEXGeoFactory& iContainer, QEXBody& iBody,
                                                const QEXMathPoint& iPoint);

// A geometry container to the modeler's resolution for the length of one computation: closed, with
// everything made in it, when it goes.
struct QEXScratchContainerCloser {
  void operator()(QEXGeoFactory* iContainer) const;
};
using QEXScratchContainer = std::unique_ptr<QEXGeoFactory, QEXScratchContainerCloser>;
QEXScratchContainer QEXMakeScratchContainer();
