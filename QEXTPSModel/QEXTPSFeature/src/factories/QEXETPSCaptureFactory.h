#pragma once

#include "support/QEXFeatureExtension.h"
#include "tolerancing/captures/QEXIKEBCaptureFactory.h"
#include "tolerancing/captures/QEXITPSCaptureFactory.h"

class QEXISpecObject;

// Creates the captures of the annotation set it extends: each with its blocs, its place among the
// set's captures, its name and data level, announced to the set's capture observers; and captures of
// what a view shows. It keeps nothing.
class QEXETPSCaptureFactory final : public QEXFeatureExtension<QEXIKEBCaptureFactory, QEXITPSCaptureFactory> {
 public:
  HRESULT CreateCapture(QEXIKEBCapture** oCapture) override;
  HRESULT Init3DView(QEXIKEBCapture* iCapture) override;
  HRESULT CreateCaptureFromSelection(QEXPathElement* iFatherPath, const QEXITPSView_var& iView,
                                     bool iNameFromView, bool iClippingFromView,
                                     QEXIKEBCapture_var& oCapture) override;
  HRESULT CreateCapture(QEXITPSCapture** oCapture) override;

 private:
  // A new capture below the father path, shown flat, with the editor's body setting, handed to the
  // drafting side and drawn.
  HRESULT CreateConfiguredCapture(QEXPathElement* iFatherPath, QEXIKEBCapture_var& oCapture);
  // Gives the capture at the path the view's state: active view, no camera, name and clipping.
  static HRESULT InitCaptureFromView(QEXPathElement* iCapturePath, const QEXITPSView_var& iView,
                                     bool iNameFromView, bool iClippingFromView);
  static HRESULT RenameCapture(const QEXIKEBCapture_var& iCapture, const QEXUnicodeString& iName);
  // Stamps the capture at the current capture kind level, keeping its data level.
  static HRESULT SetCaptureDataLevel(QEXISpecObject* iCapture);
  // Writes the captured content of a new capture made from the view.
  static HRESULT CaptureViewContent(const QEXIKEBCapture_var& iCapture, const QEXITPSView_var& iView);
};
