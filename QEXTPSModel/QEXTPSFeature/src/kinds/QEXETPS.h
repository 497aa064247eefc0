#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBTPS.h"
#include "tolerancing/QEXITPS.h"

class QEXITTRS;

// What every annotation kind shares: its TTRS, its set, its hidden text and its URL links. It keeps
// nothing: every call reads the feature anew.
class QEXETPS final : public QEXFeatureExtension<QEXITPS, QEXIKEBTPS> {
 public:
  HRESULT SetTTRS(QEXITTRSList* iList) override;
  HRESULT GetTTRS(QEXITTRSList** oList) override;
  HRESULT GetSet(QEXITPSSet** oSet) override;
  HRESULT SetHiddenText(const QEXUnicodeString& iText) override;
  HRESULT GetHiddenText(QEXUnicodeString& oText) override;
  HRESULT GetURLCount(int* oCount) override;
  HRESULT GetURL(int iIndex, wchar_t** oURL) override;
  HRESULT AddURL(const wchar_t* iURL) override;

  HRESULT GetElementaryTTRS(QEXITTRSList** oList) override;
  HRESULT GetTTRSGeometry(QEXListValQEXBaseUnknown_var& ioElements) override;

  // The set that owns a feature of the annotation model: its father when that is a set, or else the
  // first set that points to it. Constructed geometries find their set the same way.
  static HRESULT FindSet(QEXBaseUnknown* iObject, QEXITPSSet** oSet);

 private:
  // Appends the elementary TTRS under a TTRS, depth first.
  static HRESULT Flatten(QEXITTRSList* ioList, QEXITTRS* iTTRS);
};
