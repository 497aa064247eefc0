#pragma once

#include "math/QEXMathDirection.h"
#include "math/QEXMathPoint.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXIRGE;
class QEXITTRS;
class QEXMathAxis;
class QEXMathLine;
class QEXMathPlane;

// Points and directions handed to a caller one block each, allocated with malloc; the caller frees
// every item.
using QEXListPtrQEXMathPoint = QEXList<QEXMathPoint*>;
using QEXListPtrQEXMathDirection = QEXList<QEXMathDirection*>;

// The characteristic geometry of a TTRS, answered by every TTRS: its axis system, its extent, and the
// point, line, plane and values that a constructed geometry of a kind (its GeomType code) stands on.
// Lengths are millimetres in the TTRS's frame, angles radians unless said. A plain interface: it
// derives from the interface-query base alone and its operations keep their places in this order.
// Every operation reads the TTRS anew and keeps nothing.
class QEXITPSTTRSProperties : public IUnknown {
  QEX_INTERFACE(QEXITPSTTRSProperties, "6F2B8D14-5A3E-4C71-9B06-3E8D1A7C5F27");

  // The TTRS's axis system (its reference element's, as the TTRS's axis-system interface gives it).
  // E_FAIL for a null output or a TTRS without one, oAxis then as it was. The second argument is not
  // used (callers pass 0).
  virtual HRESULT GetAxis(QEXMathAxis* oAxis, int iUnused) = 0;
  // How far the TTRS's cells reach, measured from their vertices along its reference line, else over
  // its reference plane: appends to oPoints (when given) four new blocks of three doubles, and to
  // oValues (when given) four new blocks of one double, each freed by the caller:
  // - on a line: the vertex at the least parameter, its foot on the line, the vertex at the greatest,
  //   its foot; the least and the greatest parameter, 0 and 0;
  // - on a plane: the corners (u min, v min), (u min, v max), (u max, v min), (u max, v max); u min,
  //   u max, v min, v max.
  // A TTRS whose cells reach no vertex gives zeros. E_FAIL, nothing appended, when the TTRS has
  // neither a line nor a plane or a cell cannot be measured.
  virtual HRESULT GetExtent(QEXRawCollPV* oPoints, QEXRawCollPV* oValues) = 0;
  // Whether a constructed geometry of the kind can be built on the TTRS, as ComputeGeometry answers
  // it, creating nothing. E_FAIL for a null output.
  virtual HRESULT IsComputable(int iKind, bool* oComputable) = 0;
  // The geometry of a kind on the TTRS. iParameters may be null; item 1 carries the angle of kind 16
  // (a pointer to a double, degrees) and the reference TTRS of kinds 24 and 31 (a QEXITTRS pointer).
  // The five outputs may not be null (E_FAIL). *oComputable says whether the kind can be built; with
  // iCreate, the outputs of the kind are made for the caller: *oPoint a malloc'd block of three
  // doubles, *oLine a new line (deleted by the caller), *oPlane a malloc'd plane block, and blocks
  // appended to oValues (one double, three doubles or one byte each), all freed by the caller;
  // outputs the kind does not give stay null. A kind that the TTRS does not admit, or a code of no
  // kind, is S_OK and not computable; E_FAIL when the TTRS cannot be read, and for the kinds that
  // combine elements (2, 11, 14, 15, 16, 23, 24, 31) when their construction fails.
  virtual HRESULT ComputeGeometry(int iKind, QEXRawCollPV* iParameters, double** oPoint, QEXMathLine** oLine,
                                  QEXMathPlane** oPlane, QEXRawCollPV* oValues, bool* oComputable,
                                  bool iCreate) = 0;
  // Two parallel lists: a kind at each position and a pointer to its one-byte flag. Clears the flag of
  // the general axis of revolution (10) when a circle point (3), a cone axis (8) or a torus axis (9)
  // is offered. E_FAIL for a null list, lists of different sizes, or no kind 10 in the list.
  virtual HRESULT FilterKinds(QEXRawCollint* iKinds, QEXRawCollPV* ioFlags) = 0;
  // Appends a point of each face of the TTRS (of each elementary TTRS of a composite) to oPoints and
  // its outward normal to oNormals; with a reference point, then the point of the faces nearest it and
  // the normal there. Items are malloc'd blocks the caller frees. S_OK, also when nothing is found;
  // E_FAIL for a null TTRS.
  virtual HRESULT GetFacePointsAndNormals(QEXITTRS* iTTRS, const double* iRefPoint,
                                          QEXListPtrQEXMathPoint* oPoints,
                                          QEXListPtrQEXMathDirection* oNormals) = 0;
  // The outward unit normal of the RGE's face (its last face when it has several). E_FAIL for a null
  // argument or an RGE without a face.
  virtual HRESULT GetFaceNormal(QEXIRGE* iRGE, double oNormal[3]) = 0;
  // Appends the first RGE of each elementary TTRS of the TTRS, in order. E_FAIL for a null list or a
  // TTRS that cannot be read.
  virtual HRESULT GetElementaryRGEs(QEXListValQEXBaseUnknown_var* ioList) = 0;
};
QEX_IID(QEXITPSTTRSProperties);
using QEXITPSTTRSProperties_var = QEX_var<QEXITPSTTRSProperties>;
