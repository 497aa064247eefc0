#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"
#include "runtime/QEX_var.h"

// What an annotation takes from the drafting standard of its drafting container: the characters its
// symbol tags stand for. Reached through the container's QEXIDrwAccessContainer.
class QEXIDftAnnDataFromStd : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIDftAnnDataFromStd, "983C3DC0-9BC0-49D2-95A2-B4383099058C");

  // The characters of a symbol tag under the current standard into oText: "<FLATNESS>" gives U+23E5,
  // "<POSITION>" U+2316, "<DIAMETER>" U+2300, "<MMC>" U+24C2 (tags are compared exactly). ioScratch is
  // reserved and left as it is. E_FAIL, and oText untouched, for a tag the standard does not know or
  // when no standard is current.
  virtual HRESULT TranslateTag(const QEXUnicodeString& iTag, QEXUnicodeString& ioScratch,
                               QEXUnicodeString& oText) = 0;
};
QEX_IID(QEXIDftAnnDataFromStd);
using QEXIDftAnnDataFromStd_var = QEX_var<QEXIDftAnnDataFromStd>;
