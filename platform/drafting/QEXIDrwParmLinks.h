#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

// What a parameter is to the link of a text that shows it.
enum class QEXDrwParmLinkRole { Shown = 6 };

// One link of a drafting text to a parameter it shows.
class QEXIDrwParmLink : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwParmLink, "2CCB36AA-E0D9-4D75-B0B0-2D79BDB916A1");

  // The parameter in that role (QEXDrwParmLinkRole), with a reference for the caller. E_INVALIDARG for
  // another role or a null output; E_FAIL when the parameter, the link or its text is gone.
  virtual HRESULT GetParameter(int iRole, QEXBaseUnknown** oParameter) = 0;
};
QEX_IID(QEXIDrwParmLink);
using QEXIDrwParmLink_var = QEX_var<QEXIDrwParmLink>;

// The parameter links of a drafting text.
class QEXIDrwParmLinks : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwParmLinks, "0A587209-DB58-48AF-8B09-90F2CE40E970");

  // Appends the text's links (QEXIDrwParmLink), in the order they stand in it. E_FAIL for a removed text.
  virtual HRESULT GetLinks(QEXListValQEXBaseUnknown_var& ioLinks) = 0;
};
QEX_IID(QEXIDrwParmLinks);
using QEXIDrwParmLinks_var = QEX_var<QEXIDrwParmLinks>;

// Re-links a drafting text, as its copy is made to show the copies of its parameters.
class QEXIDrwParmLinksMediator : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDrwParmLinksMediator, "7FC6987C-A8CC-4411-BF86-EA0694EB1962");

  // The text's links, in order, show these parameters instead, as many as the list gives (the others
  // stay). E_INVALIDARG, with nothing changed, when an item is no parameter or the list is longer than
  // the text's links; E_FAIL for a removed text.
  virtual HRESULT SetParameters(const QEXListValQEXBaseUnknown_var& iParameters) = 0;
};
QEX_IID(QEXIDrwParmLinksMediator);
using QEXIDrwParmLinksMediator_var = QEX_var<QEXIDrwParmLinksMediator>;
