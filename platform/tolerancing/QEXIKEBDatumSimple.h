#pragma once

#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXITPSBasicDim;
class QEXITPSList;
class QEXITTRS;

// A datum as the annotation model edits it: the operations of QEXITPSDatumSimple with the same
// bodies, and what only the model asks (targets of an assembly-level reference, the dimensions that
// show it, a label driven by a formula, the type, the data of its extended feature). Every operation
// answers an HRESULT; E_FAIL for a removed datum or one without data blocs, unless said otherwise.
class QEXIKEBDatumSimple : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIKEBDatumSimple, "3B7E1C52-9D40-4A86-B2F5-6C0A8E1D4F73");

  // Valuates the label parameter with the text (null: E_FAIL).
  virtual HRESULT SetLabel(const wchar_t* iLabel) = 0;
  // The label as a new string that the caller frees.
  virtual HRESULT GetLabel(wchar_t** oLabel) = 0;
  // Writes the targets in list order from position 1; positions beyond the list are left empty.
  // Null: E_FAIL, the targets kept.
  virtual HRESULT SetTargets(QEXITPSList* iTargets) = 0;
  // Appends the targets to *ioTargets, made when null (then the caller's).
  virtual HRESULT GetTargets(QEXITPSList** ioTargets) = 0;
  // As GetTargets; a datum of an assembly result without targets of its own gives those of the
  // annotation it refers to in the same component.
  virtual HRESULT GetAllTargets(QEXITPSList** ioTargets) = 0;
  // Replaces the datum's TTRS (the first of its list) and hands the new one to its targets.
  virtual HRESULT SetTTRS(QEXITTRS* iTTRS) = 0;
  // The first TTRS of the datum, with a reference for the caller.
  virtual HRESULT GetTTRS(QEXITTRS** oTTRS) = 0;
  // Updates the visualisation of the dimensions that show the datum; the last update's result.
  virtual HRESULT UpdateAssociatedDimensions() = 0;
  // Whether a formula drives the label; false, S_OK, for a label of its own.
  virtual HRESULT IsLabelDriven(bool* oDriven) = 0;
  // "Type", present once its bloc was added; E_FAIL before.
  virtual HRESULT SetType(int iType) = 0;
  // S_OK in every case: the output is left as it was while there is no type.
  virtual HRESULT GetType(int* oType) = 0;
  virtual HRESULT SetContactingFeature(bool iOn) = 0;
  virtual HRESULT GetContactingFeature(bool* oOn) = 0;
  // The TTRS of the contacting feature; null removes it (E_FAIL when there is none).
  virtual HRESULT SetContactingFeatureTTRS(QEXITTRS* iTTRS) = 0;
  virtual HRESULT GetContactingFeatureTTRS(QEXITTRS** oTTRS) = 0;
  virtual HRESULT SetTheoreticallyExactSize(bool iOn) = 0;
  virtual HRESULT GetTheoreticallyExactSize(bool* oOn) = 0;
  virtual HRESULT SetTheoreticallyExact2ndSize(bool iOn) = 0;
  // With oBasicDim given and the flag on: the associated basic dimension whose plane is normal to
  // the datum's axis, with a reference for the caller; left null when none is.
  virtual HRESULT GetTheoreticallyExact2ndSize(bool* oOn, QEXITPSBasicDim** oBasicDim) = 0;
  // The extended feature: answered by the datum's projected extension (E_FAIL without one).
  virtual HRESULT SetExtendedFeature(const bool& iOn) = 0;
  virtual HRESULT GetExtendedFeature(bool* oOn) = 0;
  virtual HRESULT SetExtendedFeatureShowInDRF(const bool& iShow) = 0;
  virtual HRESULT GetExtendedFeatureShowInDRF(bool* oShow) = 0;
  // Whether extended cylinders are missing, whether they agree, their offset and length (as stored).
  virtual HRESULT GetExtendedFeatureData(bool* oMissing, bool* oUniform, double* oOffset,
                                         double* oLength) = 0;
  // The constructed geometries of the extended feature; always S_OK.
  virtual HRESULT GetExtendedFeatureCG(QEXListValQEXBaseUnknown_var& ioGeometries) = 0;
  virtual HRESULT SetExtendedFeatureCG(const QEXListValQEXBaseUnknown_var& iGeometries) = 0;
};
QEX_IID(QEXIKEBDatumSimple);
using QEXIKEBDatumSimple_var = QEX_var<QEXIKEBDatumSimple>;
