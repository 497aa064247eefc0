#include "QEXComponentJournal.h"
#include "QEXComponentRegistration.h"
#include "drafting/QEXIAnnEltWith3DLeader.h"
#include "drafting/QEXIDftAnnotation.h"
#include "drafting/QEXIDrwAnnotation.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwMarkupable.h"
#include "drafting/QEXIKEBDrwAnnEltWithLeader.h"
#include "drafting/leaders/QEXDrwLinks.h"
#include "features/QEXISpecAttrAccess.h"
#include "runtime/QEXObject.h"
#include "tolerancing/QEXIKEBDrawable.h"
#include "tolerancing/QEXTPSComponent28.h"

namespace {
// Appends the leaders of an element or a leader, each followed by those that hang from it.
void Collect(QEXBaseUnknown& iHolder, QEXListValQEXBaseUnknown_var& ioLeaders) {
  if (const QEXIDrwEltWithLeader_var holder(&iHolder); holder) {
    int count = 0;
    holder->GetLeaderCount(count);
    for (int index = 1; index <= count; ++index) {
      QEXIDrwLeader_var leader;
      if (holder->GetLeader(index, leader.Out()) != S_OK || !leader) continue;
      ioLeaders.Append(QEXBaseUnknown_var(leader.Get()));
      Collect(*leader, ioLeaders);
    }
  }
  if (const QEXIAnnEltWith3DLeader_var holder(&iHolder); holder) {
    int count = 0;
    holder->Get3DLeaderCount(count);
    for (int index = 1; index <= count; ++index) {
      QEXIAnn3DLeader_var leader;
      if (holder->Get3DLeader(index, leader.Out()) != S_OK || !leader) continue;
      ioLeaders.Append(QEXBaseUnknown_var(leader.Get()));
      Collect(*leader, ioLeaders);
    }
  }
}

// The drafting element of an annotation (through its drawable), or the object itself when it is one.
QEXBaseUnknown_var DraftingElementOf(QEXBaseUnknown* iObject) {
  if (const QEXIKEBDrawable_var drawable(iObject); drawable) {
    QEXIDftAnnotation_var annotation;
    if (SUCCEEDED(drawable->GetAnnotation(annotation.Out())) && annotation)
      return QEXBaseUnknown_var(annotation.Get());
  }
  if (const QEXIDftAnnotation_var element(iObject); element) return QEXBaseUnknown_var(element.Get());
  return QEXBaseUnknown_var();
}

// The element or leader that owns a link.
QEXISpecObject_var OwnerOf(QEXBaseUnknown* iLink) {
  const QEXISpecObject_var link(iLink);
  return link ? QEXISpecObject_var::Adopt(link->GetFather()) : QEXISpecObject_var();
}

HRESULT RepointPosition(QEXBaseUnknown* iPosition, QEXBaseUnknown* iElement) {
  const QEXIDrwAssociativePosition_var position(iPosition);
  if (!position) return E_INVALIDARG;
  QEXMathPoint anchor;
  if (FAILED(position->Get3DPoint(anchor))) return E_FAIL;
  const QEXISpecObject_var owner = OwnerOf(iPosition);
  return owner ? QEXDrwAttachPosition(owner.Get(), iElement, anchor) : E_FAIL;
}

HRESULT RepointOrientation(QEXBaseUnknown* iOrientation, QEXBaseUnknown* iElement) {
  if (QEXIDrwAssociativeOrientation_var(iOrientation).IsNull()) return E_INVALIDARG;
  const QEXISpecObject_var owner = OwnerOf(iOrientation);
  return owner ? QEXDrwAttachOrientation(owner.Get(), iElement) : E_FAIL;
}

// The links of a kind that point to the element.
QEXListValQEXBaseUnknown_var LinksTo(QEXBaseUnknown* iElement, const QEXIID& iKind) {
  const QEX_var<QEXISpecAttrAccess> access(iElement);
  if (!access) return {};
  const auto links = access->ListPointingObjects(iKind);
  return links ? *links : QEXListValQEXBaseUnknown_var();
}

class QEXTPSLeaderServices final : public QEXObjectWith<QEXTPSComponent28> {
 public:
  QEXTPSLeaderServices() : QEXObjectWith(QEXLateType::Declare("QEXTPSLeaderServices")) {}

  HRESULT ChangeAssociativeElement(QEXBaseUnknown* iPosition, QEXBaseUnknown* iOrientation,
                                   QEXBaseUnknown* iElement, int) override {
    if (!iElement || (!iPosition && !iOrientation)) return E_INVALIDARG;
    HRESULT result = S_OK;
    if (iPosition) result = RepointPosition(iPosition, iElement);
    if (iOrientation && SUCCEEDED(result)) result = RepointOrientation(iOrientation, iElement);
    return result;
  }

  HRESULT AttachLastLeader(QEXBaseUnknown* iElement, const QEXMathPoint2D& iAnchor, int iSymbol,
                           QEXIDrwMarkupable* iTarget, int iAttachment, int, int iPositioned,
                           bool iOriented) override {
    const QEXBaseUnknown_var element = DraftingElementOf(iElement);
    const QEXBaseUnknown_var target = DraftingElementOf(iTarget);
    if (!element || !target) return E_INVALIDARG;
    const QEXIDrwEltWithLeader_var leaders(element.Get());
    int count = 0;
    if (!leaders || FAILED(leaders->GetLeaderCount(count)) || count == 0) return E_FAIL;
    QEXIDrwLeader_var last;
    if (FAILED(leaders->GetLeader(count, last.Out())) || !last) return E_FAIL;
    QEX_TRY(last->SetPoint(1, iAnchor));
    QEX_TRY(last->SetSymbol(iSymbol));
    QEX_TRY(last->SetAttachment(iAttachment));
    if (iPositioned != 0) QEX_TRY(last->AttachPosition(target.Get()));
    if (iOriented) QEX_TRY(last->AttachOrientation(target.Get()));
    return S_OK;
  }

  HRESULT CopyMarkups(QEXBaseUnknown* iTarget, int, int, int, QEXIDrwMarkupable* iSource, QEXBaseUnknown*,
                      int*, int*, bool) override {
    const QEXBaseUnknown_var target = DraftingElementOf(iTarget);
    // An annotation that answers for its drafting element is no element: the links point to the element.
    const QEXBaseUnknown_var source = DraftingElementOf(iSource);
    if (!target || !source) return E_INVALIDARG;
    HRESULT result = S_OK;
    for (const QEXBaseUnknown_var& position : LinksTo(source.Get(), QEXIDrwAssociativePosition::kIID))
      if (FAILED(RepointPosition(position.Get(), target.Get()))) result = E_FAIL;
    for (const QEXBaseUnknown_var& orientation : LinksTo(source.Get(), QEXIDrwAssociativeOrientation::kIID))
      if (FAILED(RepointOrientation(orientation.Get(), target.Get()))) result = E_FAIL;
    return result;
  }

  HRESULT AttachToMarkup(QEXBaseUnknown* iText, QEXBaseUnknown* iTarget) override {
    const QEXBaseUnknown_var text = DraftingElementOf(iText);
    const QEXBaseUnknown_var target = DraftingElementOf(iTarget);
    if (!text || !target) return E_INVALIDARG;
    const QEXIDrwEltWithLeader_var leaders(text.Get());
    int count = 0;
    if (leaders) leaders->GetLeaderCount(count);
    if (count > 0) {
      QEXIDrwLeader_var last;
      if (FAILED(leaders->GetLeader(count, last.Out()))) return E_FAIL;
      return last->AttachPosition(target.Get());
    }
    const QEXIDrwAnnotation_var element(text.Get());
    return element ? element->AttachPosition(target.Get()) : E_FAIL;
  }

  HRESULT GetLeaders(QEXBaseUnknown* iElement, QEXListValQEXBaseUnknown_var& ioLeaders) override {
    if (!iElement) return E_INVALIDARG;
    if (const QEXIKEBDrwAnnEltWithLeader_var annotation(iElement); annotation) {
      QEXListValQEXBaseUnknown_var all;
      const HRESULT result = annotation->GetLeaders(all);
      ioLeaders.Append(all);
      return result;
    }
    Collect(*iElement, ioLeaders);
    return S_OK;
  }

  HRESULT LinkAnnotations(QEXBaseUnknown_var iAnnotation, QEXBaseUnknown_var iSource) override {
    if (!iAnnotation || !iSource) return E_INVALIDARG;
    QEXRecordComponentNotification({"QEXTPSComponent28::LinkAnnotations",
                                    {QEXIdentityOf(iAnnotation.Get()), QEXIdentityOf(iSource.Get())},
                                    {}});
    return S_OK;
  }

 private:
  ~QEXTPSLeaderServices() override = default;
};

QEX_NUMBERED_COMPONENT(QEXTPSComponentNumber::Leaders, QEXTPSLeaderServices);
}  // namespace
