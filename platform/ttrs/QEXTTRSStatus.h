#pragma once

// The bits of a TTRS's status word; 0 is sound. Those of Blocking stop every computation on the TTRS.
enum class QEXTTRSStatus : unsigned {
  Sound = 0,
  // Never built, or its last build failed.
  NotBuilt = 0x2,
  // An element it stands on is gone: a face that an edit removed, a removed RGE or component.
  ComponentDestroyed = 0x8,
  // Its class is no longer the one it was first classified with.
  ClassChanged = 0x10,
  // Its members stand otherwise than when it was first classified: another configuration code.
  AssociationCaseChanged = 0x20,
  // Its surface turned from canonical to non-canonical or the reverse.
  CanonicityChanged = 0x80,
  // It became a feature of size, or stopped being one.
  FeatureOfSizeChanged = 0x100,
  // A component's own status stops computations on it.
  ComponentInvalid = 0x200,
  // The part that an element stands on cannot be read: it is removed, closed or has no solid.
  Unresolved = 0x400,
  // Its work mode is QEXTTRSWorkMode::Visualisation.
  VisualisationMode = 0x800,
  // The object it was made to represent is removed.
  RepresentedInvalid = 0x1000,
  // Whoever looks for a TTRS and finds none says so with this bit; a TTRS never sets it.
  NotPresent = 0x2000,
  // The bits that stop every computation on the TTRS.
  Blocking = 0x2 | 0x8 | 0x200 | 0x400 | 0x1000,
};

constexpr unsigned QEXBits(QEXTTRSStatus iStatus) {
  return static_cast<unsigned>(iStatus);
}
