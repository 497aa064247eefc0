#pragma once

#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXUnicodeString.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBViewFactory.h"
#include "tolerancing/QEXITPSViewFactory.h"

// Creates the views and extraction views of the annotation set it extends, each with its blocs, its
// drafting view, its place in the set, its name and its captures. It keeps nothing.
class QEXETPSViewFactory final : public QEXFeatureExtension<QEXIKEBViewFactory, QEXITPSViewFactory> {
 public:
  HRESULT CreateView(QEXITPSView** oView, const QEXMathPlane* iPlane, int iViewType, bool iCreateViewText,
                     QEXITTRSList* iTTRS, const QEXMathTransformation* iTransformation,
                     int iTransformationMode, QEXITPSView* iMotherView, double iOffset,
                     int iSuffixNumber) override;
  HRESULT CreateExtractionView(QEXITPSExtractionView** oView, int iExtractionType) override;
  HRESULT CreateView(QEXITPSView** oView, const QEXMathPlane* iPlane, int iViewType, QEXITTRSList* iTTRS,
                     const QEXMathTransformation* iTransformation, int iTransformationMode,
                     QEXITPSView* iMotherView, double iOffset) override;

 private:
  // The placement of the view plane that a view made on TTRS keeps: the one given, else the plane's
  // placement in the plane of the first TTRS's axes, else the identity.
  static QEXMathTransformation ViewTransformation(const QEXMathTransformation* iTransformation,
                                                  QEXITTRSList* iTTRS, const QEXMathPlane& iPlane);
  // Stamps the running release on the new feature, through the set's factory services; E_FAIL without.
  HRESULT StampRelease(QEXISpecObject* iFeature);
  // Whether a view made on TTRS keeps its placement, by the mode the caller gives.
  static bool KeepsTransformation(QEXITTRSList* iTTRS, int iTransformationMode);
  // A new feature of the set's container, listed last among the set's views; it stays even when a
  // later step fails.
  HRESULT CreateListedFeature(const char* iType, const char* iName, QEXISpecObject_var& oFeature,
                              QEX_var<QEXIEarlySpec>& oBlocs, QEX_var<QEXIEarlySpec>& oSetBlocs);
  // Puts the new feature last in what the set aggregates, when it aggregates features.
  void Register(QEXIEarlySpec& ioSetBlocs, QEXISpecObject* iFeature);
  void Name(QEXITPSView* iView, int iViewType, QEXITPSView* iMotherView, int iSuffixNumber);

  static bool HasViewName(QEXBaseUnknown* iView);
  static HRESULT CopyViewIdent(QEXBaseUnknown* iMother, QEXBaseUnknown* iView);
  HRESULT SetNextViewIdent(QEXBaseUnknown* iView);
  HRESULT SetNextViewSuffix(QEXBaseUnknown* iView, int iViewType);
  static HRESULT SetViewSuffix(QEXBaseUnknown* iView, int iNumber);
  static HRESULT CreateViewText(QEXBaseUnknown* iView);
};
