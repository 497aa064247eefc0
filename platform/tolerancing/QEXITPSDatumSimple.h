#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITPSList;
class QEXITTRS;

// A datum: its label, its targets, the TTRS it stands on and the flags of its feature. Every
// operation answers an HRESULT.
class QEXITPSDatumSimple : public QEXBaseUnknown {
  QEX_INTERFACE(QEXITPSDatumSimple, "75A60F95-4006-11D3-A92C-006094B99C4B");

  virtual HRESULT SetLabel(const wchar_t* iLabel) = 0;
  // A new string that the caller frees.
  virtual HRESULT GetLabel(wchar_t** oLabel) = 0;
  virtual HRESULT SetTargets(QEXITPSList* iTargets) = 0;
  virtual HRESULT GetTargets(QEXITPSList** ioTargets) = 0;
  virtual HRESULT SetTTRS(QEXITTRS* iTTRS) = 0;
  // The first TTRS of the datum, with a reference for the caller.
  virtual HRESULT GetTTRS(QEXITTRS** oTTRS) = 0;
  virtual HRESULT SetContactingFeature(bool iOn) = 0;
  virtual HRESULT GetContactingFeature(bool* oOn) = 0;
  // The TTRS of the contacting feature; null removes it.
  virtual HRESULT SetContactingFeatureTTRS(QEXITTRS* iTTRS) = 0;
  virtual HRESULT GetContactingFeatureTTRS(QEXITTRS** oTTRS) = 0;
  virtual HRESULT SetTheoreticallyExactSize(bool iOn) = 0;
  virtual HRESULT GetTheoreticallyExactSize(bool* oOn) = 0;
  virtual HRESULT SetTheoreticallyExact2ndSize(bool iOn) = 0;
  virtual HRESULT GetTheoreticallyExact2ndSize(bool* oOn) = 0;
  // The extended (projected) feature of the datum, kept by its projected-extension attribute.
  virtual HRESULT SetExtendedFeature(const bool& iOn) = 0;
  virtual HRESULT GetExtendedFeature(bool* oOn) = 0;
  virtual HRESULT SetExtendedFeatureShowInDRF(const bool& iShow) = 0;
  virtual HRESULT GetExtendedFeatureShowInDRF(bool* oShow) = 0;
  // The constructed geometries of the extended feature; always S_OK.
  virtual HRESULT GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) = 0;
  virtual HRESULT SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) = 0;
};
QEX_IID(QEXITPSDatumSimple);
using QEXITPSDatumSimple_var = QEX_var<QEXITPSDatumSimple>;
