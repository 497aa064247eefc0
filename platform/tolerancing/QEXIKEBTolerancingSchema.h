#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// An annotation set read as a tolerancing schema: two texts that name the schema and a stamp of the set
// when the schema was last taken, kept in the set's schema data. Answered by the sets that carry that
// data (a set schema bloc).
class QEXIKEBTolerancingSchema : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBTolerancingSchema, "55BC912B-C8E5-4C85-BEE8-9374B9B2E53B");

  // Writes the two texts as the schema's first and second items. E_INVALIDARG when either is null;
  // E_FAIL when a write fails.
  virtual HRESULT SetSchemaStrings(const QEXUnicodeString* iFirst, const QEXUnicodeString* iSecond) = 0;
  // The two texts. E_INVALIDARG for a null output; E_FAIL while fewer than two are written.
  virtual HRESULT GetSchemaStrings(QEXUnicodeString* oFirst, QEXUnicodeString* oSecond) = 0;
  // Records the set's change stamp as the schema's third item. E_FAIL while fewer than two texts are
  // written.
  virtual HRESULT StampSchema() = 0;
  // S_OK while the set is unchanged since the schema was stamped, S_FALSE once it changed; E_FAIL when
  // it was never stamped.
  virtual HRESULT IsSchemaModified() = 0;
};
QEX_IID(QEXIKEBTolerancingSchema);
using QEXIKEBTolerancingSchema_var = QEX_var<QEXIKEBTolerancingSchema>;
