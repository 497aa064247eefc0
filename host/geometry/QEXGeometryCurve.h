#pragma once

class QEXGeometry;
class QEXGeometryOwner;
class TopoDS_Edge;

// The curve of an edge, with one reference for the caller: it answers QEXGeometry, QEXCurve and the
// interface of its canonical kind.
QEXGeometry* QEXCreateCurve(const TopoDS_Edge& iEdge, QEXGeometryOwner iOwner);
