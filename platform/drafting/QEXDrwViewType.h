#pragma once

// The type code of a drafting view (QEXIView::GetViewTypeCode, QEXIDftView::GetViewType). Codes the
// callers pass are kept as given.
enum class QEXDrwViewType {
  None = 0,
  Projection = 1,
  Left = 2,
  Right = 3,
  Top = 4,
  Bottom = 5,
  Rear = 6,
  SectionView = 9,
  SectionCut = 10,
  // What an object that is no view of a known type answers.
  Unknown = 12,
  Axonometric = 16,
};
