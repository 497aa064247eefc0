/*
 * Keeps a tolerancing schema in the set's list of strings and tells whether the set has changed
 * since. The calls build on one another: SetSchemaStrings fills items 1 and 2, StampSchema adds
 * the set's change stamp as item 3, and IsSchemaModified compares that item with the stamp of the
 * moment. Each step checks the length of the list first, so a call made too early fails.
 */
#include "sets/QEXETPSSetAsSchema.h"

#include <string>

#include "features/QEXISpecObject.h"
#include "runtime/QEXExport.h"
#include "support/QEXTPSAttributeNames.h"

namespace {
// The items of the schema data, from 1.
enum class SchemaItem : int { FirstText = 1, SecondText = 2, Stamp = 3 };

int Position(SchemaItem iItem) {
  return static_cast<int>(iItem);
}
}  // namespace

HRESULT QEXETPSSetAsSchema::SetSchemaStrings(const QEXUnicodeString* iFirst,
                                             const QEXUnicodeString* iSecond) {
  if (!iFirst || !iSecond) return E_INVALIDARG;
  QEXAttributes attributes = Attributes();
  const HRESULT first = attributes.Write(attr::SchemaData, *iFirst, Position(SchemaItem::FirstText));
  // Written even when the first text failed, so E_FAIL can leave one of the two changed. Item 3 is
  // not touched: an earlier stamp stands until StampSchema runs.
  const HRESULT second = attributes.Write(attr::SchemaData, *iSecond, Position(SchemaItem::SecondText));
  return SUCCEEDED(first) && SUCCEEDED(second) ? S_OK : E_FAIL;
}

HRESULT QEXETPSSetAsSchema::GetSchemaStrings(QEXUnicodeString* oFirst, QEXUnicodeString* oSecond) {
  if (!oFirst || !oSecond) return E_INVALIDARG;
  const QEXAttributes attributes = Attributes();
  if (attributes.Size(attr::SchemaData) < Position(SchemaItem::SecondText)) return E_FAIL;
  QEXUnicodeString first;
  QEXUnicodeString second;
  // Both texts are read into locals first, so the caller's strings keep their values on a failure.
  if (FAILED(attributes.Read(attr::SchemaData, first, Position(SchemaItem::FirstText))) ||
      FAILED(attributes.Read(attr::SchemaData, second, Position(SchemaItem::SecondText))))
    return E_FAIL;
  *oFirst = first;
  *oSecond = second;
  return S_OK;
}

HRESULT QEXETPSSetAsSchema::StampSchema() {
  QEXAttributes attributes = Attributes();
  // A list of 0 or 1 items has no complete schema to stamp; with 2 the stamp becomes item 3, and
  // with 3 it is replaced.
  if (attributes.Size(attr::SchemaData) < Position(SchemaItem::SecondText)) return E_FAIL;
  return attributes.Write(attr::SchemaData, CurrentStamp(), Position(SchemaItem::Stamp));
}

HRESULT QEXETPSSetAsSchema::IsSchemaModified() {
  const QEXAttributes attributes = Attributes();
  if (attributes.Size(attr::SchemaData) < Position(SchemaItem::Stamp)) return E_FAIL;
  QEXUnicodeString stamp;
  if (FAILED(attributes.Read(attr::SchemaData, stamp, Position(SchemaItem::Stamp)))) return E_FAIL;
  // S_OK means unchanged and S_FALSE changed. Both are success codes, so a caller has to compare
  // the value rather than use SUCCEEDED.
  return stamp == CurrentStamp() ? S_OK : S_FALSE;
}

QEXUnicodeString QEXETPSSetAsSchema::CurrentStamp() const {
  // A set that is no spec object is stamped "0".
  QEXISpecObject_var set(&Target());
  // The schema keeps the stamp as a decimal integer.
  const int stamp = set ? static_cast<int>(set->GetChangeStamp()) : 0;
  return QEXUnicodeString(std::to_string(stamp).c_str());
}

// Sets that declare their schema data read as a tolerancing schema.
extern "C" QEX_LIBRARY_API int QEXTPSConditionSetAsSchema(QEXBaseUnknown* iObject, const QEXIID&) {
  if (!iObject) return 0;
  QEX_var<QEXISpecAttrAccess> access(iObject);
  return access && access->HasAttribute(attr::SchemaData.Name()) ? 1 : 0;
}
