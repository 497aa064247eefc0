#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

// Which representation of its TTRS a constructed geometry stands for: the stored "GeomType" of every
// constructed geometry. Codes 6, 12, 20, 22, 28 and 29 have no name.
enum class QEXGeomType : int {
  ConePoint = 1,
  IntersectingPoint = 2,
  CirclePoint = 3,
  SpherePoint = 4,
  TorusPoint = 5,
  CylindricalAxis = 7,
  ConeAxis = 8,
  TorusAxis = 9,
  RevolutionAxis = 10,
  IntersectingAxis = 11,
  ConePlane = 13,
  PassingPlane = 14,
  MedianPlane = 15,
  AnglePlane = 16,
  TorusPlane = 17,
  // The two planes and the cylinder of a thread: parts of the thread, not members of the set.
  UpperThreadPlane = 18,
  LowerThreadPlane = 19,
  ConeCircle = 21,
  CirclingCylinder = 23,
  RefCirclingCylinder = 24,
  ThreadCylinder = 25,
  ElementsThread = 26,
  Curve = 27,
  IntersectingCircle = 30,
  ExtendedCylinder = 31,
  // What readers assume when "GeomType" cannot be read.
  Undefined = 100,
};

struct QEXGeomTypeName {
  QEXGeomType Type;
  std::wstring_view Name;
};

// The name of each code: the middle part of a new geometry's default name.
inline constexpr QEXGeomTypeName kQEXGeomTypeNames[] = {
    {QEXGeomType::ConePoint, L"ConePoint"},
    {QEXGeomType::IntersectingPoint, L"IntersectingPoint"},
    {QEXGeomType::CirclePoint, L"CirclePoint"},
    {QEXGeomType::SpherePoint, L"SpherePoint"},
    {QEXGeomType::TorusPoint, L"TorusPoint"},
    {QEXGeomType::CylindricalAxis, L"CylindricalAxis"},
    {QEXGeomType::ConeAxis, L"ConeAxis"},
    {QEXGeomType::TorusAxis, L"TorusAxis"},
    {QEXGeomType::RevolutionAxis, L"RevolutionAxis"},
    {QEXGeomType::IntersectingAxis, L"IntersectingAxis"},
    {QEXGeomType::ConePlane, L"ConePlane"},
    {QEXGeomType::PassingPlane, L"PassingPlane"},
    {QEXGeomType::MedianPlane, L"MedianPlane"},
    {QEXGeomType::AnglePlane, L"AnglePlane"},
    {QEXGeomType::TorusPlane, L"TorusPlane"},
    {QEXGeomType::UpperThreadPlane, L"UpperThreadPlane"},
    {QEXGeomType::LowerThreadPlane, L"LowerThreadPlane"},
    {QEXGeomType::ConeCircle, L"ConeCircle"},
    {QEXGeomType::CirclingCylinder, L"CirclingCylinder"},
    {QEXGeomType::RefCirclingCylinder, L"RefCirclingCylinder"},
    {QEXGeomType::ThreadCylinder, L"ThreadCylinder"},
    {QEXGeomType::ElementsThread, L"ElementsThread"},
    {QEXGeomType::Curve, L"Curve"},
    {QEXGeomType::IntersectingCircle, L"IntersectingCircle"},
    {QEXGeomType::ExtendedCylinder, L"ExtendedCylinder"},
    {QEXGeomType::Undefined, L"Undefined"},
};

// The name of a code; empty for a code without one.
constexpr std::wstring_view QEXGeomTypeNameOf(int iCode) {
  const auto* found =
      std::ranges::find(kQEXGeomTypeNames, static_cast<QEXGeomType>(iCode), &QEXGeomTypeName::Type);
  return found == std::end(kQEXGeomTypeNames) ? std::wstring_view() : found->Name;
}

// A thread's part: named, but in none of the set's lists.
constexpr bool QEXIsThreadComponent(int iCode) {
  return iCode == static_cast<int>(QEXGeomType::UpperThreadPlane) ||
         iCode == static_cast<int>(QEXGeomType::LowerThreadPlane) ||
         iCode == static_cast<int>(QEXGeomType::ThreadCylinder);
}
