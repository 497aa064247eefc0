#pragma once

#include "drafting/QEXDftCheckableObjectAdapter.h"

// Captures and views carry the drafting infrastructure's check marks and display-history listeners
// as its adapter keeps them.
class QEXEDftCheckableObjectCapture final : public QEXDftCheckableObjectAdapter {};
class QEXEDftCheckableObjectView final : public QEXDftCheckableObjectAdapter {};
