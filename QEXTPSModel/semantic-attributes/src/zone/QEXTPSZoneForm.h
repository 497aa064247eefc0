#pragma once

// What decides the form of a tolerance zone, each read once from the tolerance and its geometry.
struct QEXTPSZoneFormInputs {
  int ToleranceType = 0;
  // A perpendicular direction is in force.
  bool Perpendicular = false;
  // The tolerance was made by a software level earlier than the present zone rules.
  bool OldRules = false;
  // Among those, one late enough for the refined rules of cylindrical and revolution features.
  bool RefinedRules = false;
  // The class, surface type and kind mask of the tolerance's first TTRS.
  int Class = 0;
  int SurfaceType = 0;
  unsigned KindMask = 0;
  // With a reference frame: how the toleranced element stands to the frame's, and how many of its
  // translations and rotations the frame fixes.
  int Relation = 0;
  int FixedTranslations = 0;
  int FixedRotations = 0;
};

// The zone form code (1 to 21) of a tolerance without or with a reference frame; 0 when its inputs
// determine none.
int ZoneFormWithoutFrame(const QEXTPSZoneFormInputs& iInputs);
int ZoneFormWithFrame(const QEXTPSZoneFormInputs& iInputs);

// Whether a feature stamped at that software level (version, release, service pack, fix level) was
// made before the present zone rules.
bool IsBeforeZoneRules(int iVersion, int iRelease, int iServicePack, int iFixLevel);
