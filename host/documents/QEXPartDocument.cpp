#include "QEXPartDocument.h"

#include "runtime/QEXError.h"

QEXPartDocument::QEXPartDocument() : _object(QEXDocument::Create(QEXDocument::Kind::Part)) {}

QEXPartDocument::~QEXPartDocument() {
  Close();
}

QEXFeatureContainer& QEXPartDocument::Applicative(std::string_view iClassName) {
  if (IsClosed()) throw QEXError("the document is closed");
  if (QEXFeatureContainer* found = _object->FindContainer(iClassName)) return *found;
  QEXFeatureContainer* created = _object->CreateApplicative(iClassName);
  if (!created) throw QEXError("an applicative container needs a kind");
  return *created;
}
