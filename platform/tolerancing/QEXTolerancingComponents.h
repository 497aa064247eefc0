#pragma once

#include <type_traits>

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXExport.h"

// The tolerancing libraries' service components, created by number. There are four families whose
// numbers overlap: the annotation model's (TPS) and its base library's, the annotation framework's (KEB)
// and its base library's. A component is made for the call that needs it; it holds one reference for
// the caller, who releases it. Only the numbers named here exist.

// The annotation model's components (QEXTPSInstantiateComponent).
enum class QEXTPSComponentNumber : int {
  // The 2D representation of an annotation.
  AnnotationRepresentation = 0,
  // The elements a TTRS is made of, at each level (QEXTPSComponent1).
  TTRSElements = 1,
  // The geometry an annotation or a TTRS stands on, and its section by a plane (QEXTPSComponent5).
  Geometry = 5,
  // The Z checker of an annotation's placement (QEXTPSComponent6).
  ZChecker = 6,
  // Whether a drafting dimension is seen at its true size in a plane (QEXTPSComponent7).
  DimensionPlane = 7,
  // The annotations that stand on an element.
  AnnotationsOfElement = 12,
  // The release of a TTRS that an annotation no longer uses (QEXTPSComponent17).
  TTRSServices = 17,
  // The parser of a reference frame's box texts.
  FrameTextParser = 21,
  // Where an annotation is placed, and whether its leaders are checked against its geometry
  // (QEXTPSComponent25).
  Placement = 25,
  // The TTRS context of a part, and the record of TTRS that annotations link (QEXTPSComponent26).
  TTRSContext = 26,
  // Markups and leaders: the Z of a drafting dimension, a TTRS's body.
  Markups = 27,
  // A drafting element's leaders and associative links (QEXTPSComponent28).
  Leaders = 28,
  // How an annotation's leaders meet its geometry (QEXTPSComponent31).
  LeaderConnection = 31,
  // The drafting side of captures.
  Captures = 34,
  // The refresh of the views of a set after one of them changed (QEXTPSComponent35).
  ViewRefresh = 35,
  // The relation of a restricted area to its support (QEXTPSComponent37).
  RestrictedArea = 37,
  // The circle an annotation's geometry draws.
  CircleGeometry = 38,
  // Constructed geometry made on a TTRS in an annotation set (QEXTPSComponent40).
  GeometryCreation = 40,
  // The views: a view's plane applied, annotations moved between views.
  ViewServices = 41,
  // The update of a dimension.
  DimensionUpdate = 43,
  // The planes of extraction and profile views.
  ExtractionViews = 45,
};

// The annotation model's base library's components (QEXTPSInstantiateComponentBase).
enum class QEXTPSBaseComponentNumber : int {
  // The transformation and view chain of an extraction view.
  ExtractionViews = 45,
  // The sets of a representation and their visibility in the tree.
  SetVisibility = 60,
};

// The annotation framework's components (QEXKEBInstantiateComponent).
enum class QEXKEBComponentNumber : int {
  // The standard an annotation or a set follows.
  StandardQuery = 0,
  // The reference elements of a TTRS and of a selected element (QEXKEBComponent1).
  TTRSReferences = 1,
  // The placing of a TTRS along a constructed geometry.
  TTRSPlacing = 17,
  // The library's container services (its class "QEXETPSServicesContainers"), and the host's
  // descriptions of TTRS (QEXKEBComponent23).
  ServicesContainers = 23,
  // The constructed geometries' services: threads, containers, axis data.
  GeometryServices = 40,
  // The document an object lives in, and its kind (QEXKEBComponent46).
  Documents = 46,
  // The basic dimensions of an annotation (QEXKEBComponent53).
  BasicDimensions = 53,
  // Told of each result set that is removed (QEXKEBComponent61).
  ResultSetRemoval = 61,
  // The object that acts for another in an assembly update.
  AssemblyUpdateActor = 62,
  // The switch of the view texts' automatic update (QEXKEBComponent66).
  ViewTextSwitch = 66,
  // The library's reorder services (its class "QEXKEBReorderServices").
  ReorderServices = 69,
  // The reference-frame expert.
  FrameExpert = 72,
};

// The annotation framework's base library's components (QEXKEBInstantiateComponentBase).
enum class QEXKEBBaseComponentNumber : int {
  // The standard an annotation follows, and the TTRS-geometry test of an object.
  StandardQuery = 0,
  // The TTRS services: the elements a TTRS is made of (QEXKEBBaseComponent1), and the objects related
  // to a constructed geometry.
  TTRSServices = 1,
  // The visualisation services of a set.
  VisuServices = 62,
  // The text of a 3D representation.
  RepresentationText = 68,
  // The reference-frame expert, as through the annotation framework.
  FrameExpert = 72,
};

// A new component of the number, asked for the interface, with a reference for the caller in
// *oComponent. E_INVALIDARG for a null output; E_FAIL, with *oComponent null and nothing created, for a
// number that no component answers or a component that does not answer the interface.
QEX_HOST_API HRESULT QEXTPSInstantiateComponent(QEXTPSComponentNumber iNumber, const QEXIID& iIID,
                                                void** oComponent);
QEX_HOST_API HRESULT QEXTPSInstantiateComponentBase(QEXTPSBaseComponentNumber iNumber, const QEXIID& iIID,
                                                    void** oComponent);
QEX_HOST_API HRESULT QEXKEBInstantiateComponent(QEXKEBComponentNumber iNumber, const QEXIID& iIID,
                                                void** oComponent);
QEX_HOST_API HRESULT QEXKEBInstantiateComponentBase(QEXKEBBaseComponentNumber iNumber, const QEXIID& iIID,
                                                    void** oComponent);

// The same, typed by the interface asked for.
template <class Interface, class Number>
HRESULT QEXInstantiate(Number iNumber, Interface** oComponent) {
  void** out = reinterpret_cast<void**>(oComponent);
  if constexpr (std::is_same_v<Number, QEXTPSComponentNumber>)
    return QEXTPSInstantiateComponent(iNumber, Interface::kIID, out);
  else if constexpr (std::is_same_v<Number, QEXTPSBaseComponentNumber>)
    return QEXTPSInstantiateComponentBase(iNumber, Interface::kIID, out);
  else if constexpr (std::is_same_v<Number, QEXKEBComponentNumber>)
    return QEXKEBInstantiateComponent(iNumber, Interface::kIID, out);
  else
    return QEXKEBInstantiateComponentBase(iNumber, Interface::kIID, out);
}
