#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/QEXFaceName.h"
#include "drafting/QEXDrwViewType.h"
#include "features/QEXISpecObject.h"
#include "math/QEXMath2D.h"
#include "math/QEXMathPlane.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXUnicodeString.h"
#include "tolerancing/QEXIKEBSet.h"
#include "tolerancing/QEXITPS.h"
#include "tolerancing/QEXITPSView.h"
#include "ttrs/QEXITTRS.h"

class QEXPartAuthoring;

// What an application's annotation commands do, for tests and examples: the part's annotation set,
// its views, the TTRS of picked faces and annotations placed on them, each made through the model
// library's own services and factories, as a command makes it. The library is loaded by the first
// command. Positions in a view are its millimetres. Every operation raises QEXError on a failure.
class QEX_HOST_API QEXAnnotationAuthoring {
 public:
  explicit QEXAnnotationAuthoring(QEXPartAuthoring& iPart);

  // The part's annotation set, found, or made with the default standard of the settings; once found it
  // is kept until it is removed, as an application keeps the set it works in.
  QEXIKEBSet_var Set() const;

  // A new view of the set, of a drafting type, on the plane; it becomes the set's active view.
  QEX_var<QEXITPSView> View(QEXDrwViewType iType, const QEXMathPlane& iPlane);

  // The TTRS of the picked faces, made by the library's TTRS factory of selections: one face gives
  // its own, several their composite. Each call makes a TTRS of its own, with its own reference
  // elements.
  QEX_var<QEXITTRS> TTRS(const std::vector<QEXFaceName>& iFaces) const;

  // A tolerance of the type code on the face, without or with a reference frame (no frame is linked
  // yet), drawn in the set's active view by a tolerance frame at iAt, whose leader goes from iLeader
  // to the face; the tolerance answers for its frame, and is updated. iValue, in millimetres, is
  // written when given (above 0).
  QEX_var<QEXITPS> ToleranceWithoutDRF(int iType, const QEXFaceName& iFace, double iValue,
                                       const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader);
  QEX_var<QEXITPS> ToleranceWithDRF(int iType, const QEXFaceName& iFace, double iValue,
                                    const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader);

  // A reference frame of the three compartment texts, whose labels name datums of the set, linked to
  // the tolerance, which is updated: its tolerance frame shows the frame's compartments.
  QEX_var<QEXITPS> ReferenceFrame(const QEX_var<QEXITPS>& iTolerance, const wchar_t* iBox1,
                                  const wchar_t* iBox2, const wchar_t* iBox3);

  // Texts, flag notes and notes with object attributes on the face, drawn in the set's active view by
  // a drafting text at iAt, whose leader goes from iLeader to the face; each answers for its text and
  // is updated. A text or a flag note shows iText as its drafting text; a note (editable) shows the
  // value of its text parameter, which takes iText.
  QEX_var<QEXITPS> Text(const QEXFaceName& iFace, const QEXUnicodeString& iText, const QEXMathPoint2D& iAt,
                        const QEXMathPoint2D& iLeader);
  QEX_var<QEXITPS> FlagNote(const QEXFaceName& iFace, const QEXUnicodeString& iText,
                            const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader);
  QEX_var<QEXITPS> Noa(const QEXFaceName& iFace, const QEXUnicodeString& iText, const QEXMathPoint2D& iAt,
                       const QEXMathPoint2D& iLeader);
  // A roughness or a weld symbol on the face, drawn likewise by an empty drafting symbol: for a
  // roughness, of either drafting roughness kind (kQEXDrwRoughLateType, kQEXDftRoughLateType).
  QEX_var<QEXITPS> Roughness(const QEXFaceName& iFace, std::string_view iSymbolKind,
                             const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader);
  QEX_var<QEXITPS> Weld(const QEXFaceName& iFace, const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader);

  // A datum labelled so on the face, drawn in the active view by a datum feature symbol at iAt whose
  // leader goes from iLeader to the face; updated.
  QEX_var<QEXITPS> Datum(const QEXFaceName& iFace, const wchar_t* iLabel, const QEXMathPoint2D& iAt,
                         const QEXMathPoint2D& iLeader);
  // A target of the datum on the face, listed among the datum's targets after those it has, drawn by
  // a datum target symbol at iAt whose leader goes to the face; updated, so that its form, sizes and
  // automatic label follow the face and the datum.
  QEX_var<QEXITPS> DatumTarget(const QEX_var<QEXITPS>& iDatum, const QEXFaceName& iFace,
                               const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader);
  // A restricted area of the surface to the area (each a face), updated. An area is not drawn.
  QEX_var<QEXITPS> RestrictedArea(const QEXFaceName& iSurface, const QEXFaceName& iArea);

  // Dimensions: a size dimension of the type (QEXITPSFactory::CreateDimension's) or a basic dimension
  // between two faces, drawn in the set's active view by a drafting dimension at iAt that measures
  // them, and standing on the TTRS of both; a coordinate dimension of the vertex where the faces
  // meet, drawn by a drafting coordinate dimension, standing on their TTRS. Each answers for its
  // drafting element and is updated.
  QEX_var<QEXITPS> Dimension(int iType, const QEXFaceName& iFrom, const QEXFaceName& iTo,
                             const QEXMathPoint2D& iAt);
  // A size dimension of the type of one face (a hole's or a shaft's diameter), drawn likewise by a
  // drafting dimension that measures the face, standing on its TTRS.
  QEX_var<QEXITPS> Dimension(int iType, const QEXFaceName& iFace, const QEXMathPoint2D& iAt);
  QEX_var<QEXITPS> BasicDimension(const QEXFaceName& iFrom, const QEXFaceName& iTo,
                                  const QEXMathPoint2D& iAt);
  QEX_var<QEXITPS> CoordinateDimension(const std::vector<QEXFaceName>& iCorner, const QEXMathPoint2D& iAt);

  // Annotations drawn without semantics, whose drafting element says all they are. A datum, a datum
  // target or a geometrical tolerance on the face is drawn in the set's active view by an empty datum
  // feature symbol, datum target symbol or tolerance frame at iAt, whose leader goes from iLeader to
  // the face; a dimension between two faces by a drafting dimension at iAt that measures them, whose
  // tolerance holds its limits, standing on the TTRS of both. Each answers for its drafting element
  // and is updated.
  QEX_var<QEXITPS> NonSemanticDatum(const QEXFaceName& iFace, const QEXMathPoint2D& iAt,
                                    const QEXMathPoint2D& iLeader);
  QEX_var<QEXITPS> NonSemanticTarget(const QEXFaceName& iFace, const QEXMathPoint2D& iAt,
                                     const QEXMathPoint2D& iLeader);
  QEX_var<QEXITPS> NonSemanticTolerance(const QEXFaceName& iFace, const QEXMathPoint2D& iAt,
                                        const QEXMathPoint2D& iLeader);
  QEX_var<QEXITPS> NonSemanticDimension(const QEXFaceName& iFrom, const QEXFaceName& iTo,
                                        const QEXMathPoint2D& iAt);

  // Gives the drafting of the part's document the general-tolerance sheet of these rows (their cells
  // from column 1; see QEXIKEBGenTolSheet), in place of the one it had; no rows take it away.
  void GeneralToleranceSheet(const std::vector<std::vector<std::string>>& iRows) const;

  // Updates the set: each annotation with the TTRS it stands on, after an edit of the part.
  void Update() const;

  // The drafting element that draws the annotation.
  static QEXISpecObject_var Counterpart(const QEX_var<QEXITPS>& iAnnotation);

 private:
  // Gives a new annotation its TTRS and its drawing (which it answers for, with a leader to the face),
  // then updates it.
  void Draw(const QEX_var<QEXITPS>& iAnnotation, const QEX_var<QEXITTRS>& iTTRS,
            const QEXISpecObject_var& iDrawing, const QEXMathPoint2D& iLeader);
  // A note drawn by a new drafting text at iAt showing iText.
  QEX_var<QEXITPS> DrawnByText(const QEX_var<QEXITPS>& iAnnotation, const QEXFaceName& iFace,
                               const QEXUnicodeString& iText, const QEXMathPoint2D& iAt,
                               const QEXMathPoint2D& iLeader);
  // Gives a new annotation its TTRS and its drawing in the active view, a drafting element of the
  // kind whose leader ends on the first TTRS, then updates it.
  void Place(const QEX_var<QEXITPS>& iAnnotation, const std::vector<QEX_var<QEXITTRS>>& iOn,
             std::string_view iKind, const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader);
  // A tolerance on the face, of that value in millimetres when above 0, drawn by a tolerance frame.
  void PlaceTolerance(const QEX_var<QEXITPS>& iTolerance, const QEXFaceName& iFace, double iValue,
                      const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader);
  // The annotation takes the TTRS, in order.
  static void SetTTRS(const QEX_var<QEXITPS>& iAnnotation, const std::vector<QEX_var<QEXITTRS>>& iOn);
  // A new annotation of the set's factory, made by the creator.
  template <class Made, class Creator>
  QEX_var<QEXITPS> Create(Creator iCreator) const;
  // A new annotation of the set's factory, made by the creator, on the face and drawn by a drafting
  // element of the kind.
  template <class Made, class Creator>
  QEX_var<QEXITPS> CreateOnFace(Creator iCreator, const QEXFaceName& iFace, std::string_view iKind,
                                const QEXMathPoint2D& iAt, const QEXMathPoint2D& iLeader);
  // Gives a new dimension its TTRS and its drafting element, which it answers for (a dimension has no
  // leader), then updates it.
  void DrawDimension(const QEX_var<QEXITPS>& iDimension, const QEX_var<QEXITTRS>& iTTRS,
                     const QEXISpecObject_var& iElement);
  // A drafting dimension of the active view between two faces.
  QEXISpecObject_var DraftingDimension(const QEXFaceName& iFrom, const QEXFaceName& iTo,
                                       const QEXMathPoint2D& iAt) const;
  // The drafting view of the set's active view.
  QEXISpecObject_var ActiveDraftingView() const;

  QEXPartAuthoring& _part;
  mutable QEXIKEBSet_var _set;  // the set last found
};
