/*
 * Carries a catalog message as an error, keeping the catalog and key so that the text can be
 * rebuilt once its parameters are known.
 */
#include "messages/QEXInternalError.h"

#include "messages/QEXMsgCatalog.h"

QEXInternalError::QEXInternalError(std::string_view iCatalog, std::string_view iKey)
    : QEXError(QEXMsgCatalog::BuildMessage(iCatalog, iKey).ConvertToChar()), _catalog(iCatalog), _key(iKey) {}

void QEXInternalError::SetNLSDiagnosticParams(const std::vector<QEXUnicodeString>& iParameters) {
  SetMessage(QEXMsgCatalog::BuildMessage(_catalog, _key, iParameters).ConvertToChar());
}
