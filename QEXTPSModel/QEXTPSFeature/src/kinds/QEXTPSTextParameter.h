#pragma once

#include "features/QEXAttributes.h"
#include "knowledge/QEXICkeParm.h"

// The knowledge parameters of text that hold the labels of datums and targets.
namespace label_parameter {
// The parameter the attribute holds; null when it is undeclared, empty or no parameter.
inline QEXICkeParm_var Of(const QEXAttributes& iAttributes, const Attribute<QEXISpecObject_var>& iAttribute) {
  QEXISpecObject_var held;
  if (FAILED(iAttributes.Read(iAttribute, held))) return {};
  return QEXICkeParm_var(held.Get());
}

// The parameter's text as a new string for the caller; E_FAIL without a parameter.
inline HRESULT Read(const QEXAttributes& iAttributes, const Attribute<QEXISpecObject_var>& iAttribute,
                    wchar_t** oText) {
  const QEXICkeParm_var parameter = Of(iAttributes, iAttribute);
  QEXUnicodeString text;
  if (!parameter || FAILED(parameter->GetValueText(text))) return E_FAIL;
  *oText = text.NewWideCopy();
  return S_OK;
}

inline HRESULT Write(const QEXAttributes& iAttributes, const Attribute<QEXISpecObject_var>& iAttribute,
                     const wchar_t* iText) {
  const QEXICkeParm_var parameter = Of(iAttributes, iAttribute);
  if (!parameter) return E_FAIL;
  parameter->SetValueText(QEXUnicodeString(iText));
  return S_OK;
}
}  // namespace label_parameter
