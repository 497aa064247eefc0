#pragma once

#include "geometry/QEXCell.h"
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
