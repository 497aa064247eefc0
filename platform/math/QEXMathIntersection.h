#pragma once

// What an intersection found. The numbers are those its callers test.
enum class QEXMathIntersection : int {
  // No common point: a line parallel to a plane, parallel planes, lines that pass each other.
  Disjoint = 0,
  // One common point (a plane and a line, two lines) or one common line (two planes).
  Single = 1,
  // More than one common point: a line that lies in the plane, planes or lines that coincide.
  Coincident = 2,
};
