#pragma once

#include "runtime/QEXExtension.h"
#include "tolerancing/QEXIKEBResultSet.h"
#include "tolerancing/QEXITPSExtension.h"
#include "tolerancing/QEXITPSPrivateSet.h"

// What the searches of sets tell apart: a result set from a regular set, and a product's annotation
// extension from any other feature. None keeps anything.
class QEXEKEBResultSet final : public QEXExtension<QEXIKEBResultSet> {};
class QEXETPSExtension final : public QEXExtension<QEXITPSExtension> {};

// A result set is a set the model keeps no drafting of.
class QEXTPSResultSetExt final : public QEXExtension<QEXITPSPrivateSet> {
 public:
  HRESULT LoadDrwAnnotations() override { return E_NOTIMPL; }
};
