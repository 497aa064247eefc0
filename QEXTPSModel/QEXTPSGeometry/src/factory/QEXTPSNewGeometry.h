#pragma once

#include "QEXTPSGeometryAttributes.h"
#include "knowledge/QEXICkeParm.h"
#include "knowledge/QEXICkeParmFactory.h"

// The first values of a new constructed geometry, as its factory writes them. An attribute that the
// feature does not declare is skipped; nothing written is undone.
class QEXTPSNewGeometry {
 public:
  // iParameters may be null: no parameter is made then.
  QEXTPSNewGeometry(QEXISpecObject_var iFeature, QEXICkeParmFactory_var iParameters);

  QEXISpecObject* Feature() const { return _feature.Get(); }
  QEXAttributes& Attributes() { return _attributes; }
  bool MakesParameters() const { return !_parameters.IsNull(); }

  // The point (0, 0, 0).
  void InitPointAttribute(const Attribute<double>& iPoint);
  // A new length parameter of the attribute's name, from metres; null when none is made.
  QEXICkeParm_var Length(const Attribute<QEXISpecObject_var>& iParameter, double iMetres);
  // A new angle parameter of 0.
  QEXICkeParm_var Angle(const Attribute<QEXISpecObject_var>& iParameter);
  // Appended to "Component" or, marked as the geometry's own, to "_FtrList"; nothing for null.
  void AddComponent(const QEXBaseUnknown_var& iObject);
  void AddAggregated(const QEXICkeParm_var& iParameter);
  // An extent (how far it runs, how it turns) is a component the user edits, except on a thread's
  // plane or cylinder (iOfThread), which keeps it to itself.
  void AddExtent(const QEXICkeParm_var& iParameter, bool iOfThread);
  // The link to an object when it is given and is a feature.
  void Link(const Attribute<QEXISpecObject_var>& iLink, QEXBaseUnknown* iObject);
  void RepresentedTTRS(QEXBaseUnknown* iTTRS) { Link(attr::RepresentedTTRS, iTTRS); }
  void GeomType(int iGeomType) { _attributes.Write(attr::GeomType, iGeomType); }
  // The part's thread it follows, through its geometry interface; nothing for null.
  void PartThread(QEXBaseUnknown* iThread);
  // The data level of the TTRS current now; only when the feature keeps a release stamp, unless asked
  // unconditionally.
  void StampGeometryRelease(bool iUnconditionally = false);

 private:
  QEXICkeParm_var Owned(const Attribute<QEXISpecObject_var>& iParameter, QEXICkeParm_var iCreated);

  QEXISpecObject_var _feature;
  QEXAttributes _attributes;
  QEXICkeParmFactory_var _parameters;
};
