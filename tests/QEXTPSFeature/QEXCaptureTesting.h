#pragma once

#include <gtest/gtest.h>

#include "features/QEXISpecObject.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/captures/QEXIKEBCaptureFactory.h"

// A new capture of the set, made by the set's capture factory as a command makes one.
inline QEX_var<QEXIKEBCapture> NewCapture(const QEXISpecObject_var& iSet) {
  QEX_var<QEXIKEBCapture> capture;
  const QEX_var<QEXIKEBCaptureFactory> factory(iSet.Get());
  EXPECT_FALSE(factory.IsNull());
  if (factory) {
    EXPECT_EQ(factory->CreateCapture(capture.Out()), S_OK);
  }
  return capture;
}
