#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBTolerancingSchema.h"

// A set read as a tolerancing schema, over its string list "SchemaData": the schema's two texts, then
// the set's change stamp in decimal when the schema was taken. Answered only by the sets that declare
// that list. It keeps nothing.
class QEXETPSSetAsSchema final : public QEXFeatureExtension<QEXIKEBTolerancingSchema> {
 public:
  HRESULT SetSchemaStrings(const QEXUnicodeString* iFirst, const QEXUnicodeString* iSecond) override;
  HRESULT GetSchemaStrings(QEXUnicodeString* oFirst, QEXUnicodeString* oSecond) override;
  HRESULT StampSchema() override;
  HRESULT IsSchemaModified() override;

 private:
  // The set's change stamp as the schema stores it.
  QEXUnicodeString CurrentStamp() const;
};
