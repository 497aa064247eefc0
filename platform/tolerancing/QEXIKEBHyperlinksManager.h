#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"
#include "tolerancing/QEXIKEBHyperlink.h"

// The hyperlinks of a feature (an annotation, a set, a view, a capture or a constructed geometry) and
// its hidden text. Collections hold QEXIKEBHyperlink pointers, each with one reference.
class QEXIKEBHyperlinksManager : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBHyperlinksManager, "44B9A986-1C17-4E07-9D93-E669D48A19D5");

  // A new hyperlink to the object, named after its alias, with the comment, for the caller; nothing
  // is stored.
  virtual QEXIKEBHyperlink* CreateHyperlinkFromObject(QEXBaseUnknown* iObject,
                                                      const QEXUnicodeString& iComment) = 0;
  // A new web link of that address, with the comment, for the caller; nothing is stored.
  virtual QEXIKEBHyperlink* CreateHyperlink(const QEXUnicodeString& iURL,
                                            const QEXUnicodeString& iComment) = 0;
  // Makes the listed hyperlinks the feature's own, in that order.
  virtual HRESULT SetHyperlinks(const QEXRawCollPV& iHyperlinks) = 0;
  // Stores one hyperlink of the feature; position 0 appends it.
  virtual HRESULT AddHyperlink(QEXIKEBHyperlink* iHyperlink, int iPosition) = 0;
  // Appends the feature's hyperlinks, each with a reference that the caller releases; the collection
  // is not emptied first.
  virtual HRESULT GetHyperlinks(QEXRawCollPV& ioHyperlinks) = 0;
  // The text attached to the feature and not displayed. S_OK.
  virtual HRESULT GetHiddenText(QEXUnicodeString& oText) = 0;
  virtual HRESULT SetHiddenText(const QEXUnicodeString& iText) = 0;
  // Whether the hyperlinks may be edited here.
  virtual HRESULT CanEditHyperlinks(bool& oCan) = 0;
};
QEX_IID(QEXIKEBHyperlinksManager);
using QEXIKEBHyperlinksManager_var = QEX_var<QEXIKEBHyperlinksManager>;
