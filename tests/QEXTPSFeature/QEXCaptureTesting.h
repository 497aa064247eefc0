/*
 * Gives capture tests a way to make a capture through its set and an observer that logs each
 * notification as a short word, so that a test can compare the log with the calls it expects.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/QEXISpecObject.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXTPSObservers.h"
#include "tolerancing/captures/QEXIKEBCaptureFactory.h"

// A new capture of the set, made by the set's capture factory as a command makes one.
inline QEX_var<QEXIKEBCapture> NewCapture(const QEXISpecObject_var& iSet) {
  QEX_var<QEXIKEBCapture> capture;
  const QEX_var<QEXIKEBCaptureFactory> factory(iSet.Get());
  EXPECT_FALSE(factory.IsNull());
  // EXPECT_FALSE records a failure but does not return, so this guard prevents a call through a
  // null factory; the caller then gets a null capture.
  if (factory) {
    EXPECT_EQ(factory->CreateCapture(capture.Out()), S_OK);
  }
  return capture;
}

// Hears what a set tells of its captures, by call.
class CaptureEvents final : public QEXObjectWith<QEXIKEBCapturesObserver> {
 public:
  CaptureEvents() : QEXObjectWith(QEXLateType::Declare("TestCaptureEvents")) {}
  static QEX_var<CaptureEvents> Make() { return QEX_var<CaptureEvents>::Adopt(new CaptureEvents()); }
  QEXBaseUnknown* Identity() { return static_cast<QEXObject*>(this); }

  // One entry per call, oldest first and repeats kept: a creation followed by two renames reads
  // "created", "renamed", "renamed". Nothing here empties it.
  std::vector<std::string> Heard;

  // The arguments are dropped in every handler, so the log cannot tell which set or capture a call
  // concerned.
  HRESULT OnCaptureRemoved(QEXBaseUnknown*, QEXBaseUnknown*, QEXBaseUnknown*) override {
    return Hear("removed");
  }
  HRESULT OnCaptureCreated(QEXBaseUnknown*, QEXBaseUnknown*) override { return Hear("created"); }
  HRESULT OnCapturesReordered(QEXBaseUnknown*) override { return Hear("reordered"); }
  HRESULT OnCaptureRenamed(QEXBaseUnknown*, QEXBaseUnknown*) override { return Hear("renamed"); }
  HRESULT OnActiveViewChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return Hear("active view"); }
  HRESULT OnCurrentCaptureChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return Hear("current"); }
  HRESULT OnCameraChanged(QEXBaseUnknown*, QEXBaseUnknown*) override { return Hear("camera"); }

 private:
  HRESULT Hear(const char* iCall) {
    Heard.emplace_back(iCall);
    return S_OK;
  }
};
