#pragma once

#include "drafting/QEXIDrwViewTextAccess.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"
#include "tolerancing/QEXITPSView.h"
#include "tolerancing/QEXITPSViewTextAccess.h"

// The view text of a view: a text annotation of the view's set, drawn by the drafting text that the
// drafting side keeps under the drafting view, and found back from that drafting text. It keeps
// nothing: the drafting side holds the link.
class QEXTPSViewTextAccessBase : public QEXExtension<QEXIDrwViewTextAccess, QEXITPSViewTextAccess> {
 public:
  // 0 and the text annotation, or 1 and null.
  int GetViewText(QEXBaseUnknown_var& oText) override;
  HRESULT GetViewText(QEXITPSText** oText) override;
  // 1 when the view has its text; E_UNEXPECTED when a step is missing (the new text, once made, is
  // removed again); else the result of linking the new text to its drafting text.
  HRESULT CreateViewText() override;

 protected:
  // The annotation view whose set holds the text and whose drafting view keeps the drafting text.
  virtual QEX_var<QEXITPSView> BaseView() = 0;
  // S_OK when the text can be made, else the failure to give.
  virtual HRESULT CanCreate() { return S_OK; }
  // The new drafting text under the drafting view.
  virtual HRESULT CreateDraftingText(QEXBaseUnknown* iDraftingView, QEXBaseUnknown_var& oText) = 0;
};

// The view text of an annotation view: the view text of its drafting view.
class QEXETPSViewTextAccess final : public QEXTPSViewTextAccessBase {
 protected:
  QEX_var<QEXITPSView> BaseView() override;
  HRESULT CreateDraftingText(QEXBaseUnknown* iDraftingView, QEXBaseUnknown_var& oText) override;
};

// The view text of an extraction view, which has no drafting view of its own: a text made in the
// drafting view of its first source view, showing the extraction view's own name.
class QEXETPSExtractionViewTextAccess final : public QEXTPSViewTextAccessBase {
 protected:
  QEX_var<QEXITPSView> BaseView() override;
  HRESULT CanCreate() override;
  HRESULT CreateDraftingText(QEXBaseUnknown* iDraftingView, QEXBaseUnknown_var& oText) override;

 private:
  // The drafting text kind of the extraction view's view type.
  int TextKind();
};

// Whether the view text accesses serve the object: annotation data made with view texts, unless view
// texts are switched off; of such views, every extraction view and each view from which no other view
// is placed.
extern "C" QEX_LIBRARY_API int QEXTPSConditionTPSViewTextAccess(QEXBaseUnknown* iObject, const QEXIID& iIID);
