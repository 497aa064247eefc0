/*
 * Sorts tolerances on two levels by interface query: a single characteristic, such as flatness,
 * and a family, such as form. Both levels are siblings under QEXBaseUnknown, so the types
 * themselves record no link between a characteristic and its family, and an implementation that
 * belongs to both has to answer both. Code that needs only the family can ask for it alone.
 */
#pragma once

#include "runtime/QEXBaseUnknown.h"

// The geometric characteristics of tolerances, and the families they belong to (orientation, position,
// run-out, form): interfaces without operations of their own, each answered by the tolerances of that
// characteristic or family.
class QEXITPSAngularity : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSAngularity, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C10");
};
class QEXITPSPerpendicularity : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSPerpendicularity, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C11");
};
class QEXITPSParallelism : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSParallelism, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C12");
};
class QEXITPSOrientation : public QEXBaseUnknown {
  // The family interfaces use a series of their own, 75A60F7A to 75A60F7D, while the
  // characteristics count up in their last digits; 7C13, which would fall here in that count, is
  // not used in this file.
  QEX_INTERFACE(QEXITPSOrientation, "75A60F7B-4006-11D3-A92C-006094B99C4B");
};
class QEXITPSTruePosition : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSTruePosition, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C14");
};
class QEXITPSConcentricity : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSConcentricity, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C15");
};
class QEXITPSSymmetry : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSSymmetry, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C16");
};
class QEXITPSPositionOfAnyLine : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSPositionOfAnyLine, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C17");
};
class QEXITPSPositionOfASurface : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSPositionOfASurface, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C18");
};
class QEXITPSPosition : public QEXBaseUnknown {
  // Stands for the whole family, where QEXITPSTruePosition is one characteristic, so a query for
  // one does not replace a query for the other.
  QEX_INTERFACE(QEXITPSPosition, "75A60F7C-4006-11D3-A92C-006094B99C4B");
};
class QEXITPSCircularRunOut : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSCircularRunOut, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C1A");
};
class QEXITPSTotalRunOut : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSTotalRunOut, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C1B");
};
class QEXITPSRunOut : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSRunOut, "75A60F7D-4006-11D3-A92C-006094B99C4B");
};
class QEXITPSStraightness : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSStraightness, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C1D");
};
class QEXITPSFlatness : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSFlatness, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C1E");
};
class QEXITPSCircularity : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSCircularity, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C1F");
};
class QEXITPSCylindricity : public QEXBaseUnknown {
  // The count is hexadecimal, so 7C20 follows 7C1F.
  QEX_INTERFACE(QEXITPSCylindricity, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C20");
};
class QEXITPSProfileOfAnyLine : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSProfileOfAnyLine, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C21");
};
class QEXITPSProfileOfASurface : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSProfileOfASurface, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C22");
};
class QEXITPSPatternTruePos : public QEXBaseUnknown {
  // Sits between the profiles and the form family but derives from neither: the order of
  // declarations assigns no family.
  QEX_INTERFACE(QEXITPSPatternTruePos, "B42E6F18-3C95-4D07-8A61-2F0D9E5B7C23");
};
class QEXITPSForm : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSForm, "75A60F7A-4006-11D3-A92C-006094B99C4B");
};
// One line for each class above, in the same order; a new marker needs its class, an identifier no
// other interface has, and its line here.
QEX_IID(QEXITPSAngularity);
QEX_IID(QEXITPSPerpendicularity);
QEX_IID(QEXITPSParallelism);
QEX_IID(QEXITPSOrientation);
QEX_IID(QEXITPSTruePosition);
QEX_IID(QEXITPSConcentricity);
QEX_IID(QEXITPSSymmetry);
QEX_IID(QEXITPSPositionOfAnyLine);
QEX_IID(QEXITPSPositionOfASurface);
QEX_IID(QEXITPSPosition);
QEX_IID(QEXITPSCircularRunOut);
QEX_IID(QEXITPSTotalRunOut);
QEX_IID(QEXITPSRunOut);
QEX_IID(QEXITPSStraightness);
QEX_IID(QEXITPSFlatness);
QEX_IID(QEXITPSCircularity);
QEX_IID(QEXITPSCylindricity);
QEX_IID(QEXITPSProfileOfAnyLine);
QEX_IID(QEXITPSProfileOfASurface);
QEX_IID(QEXITPSPatternTruePos);
QEX_IID(QEXITPSForm);
