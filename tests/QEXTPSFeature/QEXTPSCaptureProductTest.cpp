#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "QEXTPSFeature/QEXAnnotationTesting.h"
#include "QEXTPSFeature/QEXCaptureTesting.h"
#include "QEXTestDocument.h"
#include "QEXTestFixture.h"
#include "documents/QEXProduct.h"
#include "documents/QEXProductDocument.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXISpecAttrAccess.h"
#include "math/QEXMathTransformation.h"
#include "tolerancing/QEXIKEBCapture.h"
#include "tolerancing/QEXIUnknownList.h"
#include "tolerancing/QEXTPSLists.h"

namespace {
using captures = QEXTestFixture;

// The holed block shown once in a product, with a capture of a set of the part.
struct ShownBlock : AnnotatedBlock {
  QEXProductDocument Product;
  int Placed = Product.AddInstance("Block.1", Document, QEXMathTransformation(QEXMathVector{0, 0, 50}));
  QEXISpecObject_var PartSet = [this] {
    QEXISpecObject_var set;
    EXPECT_EQ(Document.Container().CreateFeature("QEXTPSSet", "set", set.Out()), S_OK);
    return set;
  }();
  QEX_var<QEXIKEBCapture> Capture = NewCapture(PartSet);

  QEXBaseUnknown* Instance() const { return static_cast<QEXObject*>(Product.Instance(Placed)); }
  QEXBaseUnknown_var Body() const { return QEXBaseUnknown_var(Document.PartFeature().Get()); }
};

QEX_var<QEXIUnknownList> ListOf(std::initializer_list<QEXBaseUnknown*> iItems) {
  auto list = QEX_var<QEXIUnknownList>::Adopt(QEXCreateQEXIUnknownList());
  for (QEXBaseUnknown* item : iItems) list->InsertItem(list->GetCount(), item);
  return list;
}

// The objects of a list, by their implementations.
std::vector<QEXBaseUnknown*> Implementations(QEXIUnknownList* iList) {
  std::vector<QEXBaseUnknown*> objects;
  for (unsigned position = 0; iList && position < iList->GetCount(); ++position) {
    QEXBaseUnknown_var item;
    iList->GetItem(position, item.Out());
    objects.push_back(item ? item->GetImpl() : nullptr);
  }
  return objects;
}

// What a list attribute of the capture holds, in order, by implementation; null for a hole.
std::vector<QEXBaseUnknown*> Stored(const QEX_var<QEXIKEBCapture>& iCapture, const char* iName) {
  QEX_var<QEXISpecAttrAccess> access(iCapture);
  std::vector<QEXBaseUnknown*> stored;
  const QEXISpecAttrKey* key = access->GetAttrKey(iName);
  for (int position = 1; key && position <= access->GetListSize(key); ++position) {
    const auto object =
        QEXBaseUnknown_var::Adopt(access->GetListItem(key, QEXLinkResolution::Load, position));
    stored.push_back(object ? object->GetImpl() : nullptr);
  }
  return stored;
}

std::int64_t ChangeStampOf(const QEX_var<QEXIKEBCapture>& iCapture) {
  return QEXISpecObject_var(iCapture)->GetChangeStamp();
}
}  // namespace

// A part instance is linked from the part's capture through its designation, the part's body as a
// feature; both read back, instance first, after what the caller's list held, and the set's display
// shows what is not captured.
TEST_F(captures, PartInstancesAndBodiesAreCapturedAndReadBack) {
  ShownBlock part;
  ASSERT_TRUE(part.Capture);
  const QEXBaseUnknown_var body = part.Body();
  ASSERT_EQ(part.Capture->SetCapturedPartInstAndBody(ListOf({part.Instance(), body.Get()}).Get()), S_OK);
  EXPECT_EQ(Stored(part.Capture, "CapturedPartInstAndBody"),
            std::vector<QEXBaseUnknown*>{part.Instance()->GetImpl()});
  EXPECT_EQ(Stored(part.Capture, "SpecCapturedPartInstAndBody"),
            std::vector<QEXBaseUnknown*>{body->GetImpl()});

  QEX_var<QEXIUnknownList> read = ListOf({part.PartSet.Get()});
  QEXIUnknownList* raw = read.Get();
  ASSERT_EQ(part.Capture->GetCapturedPartInstAndBody(&raw), S_OK);
  EXPECT_EQ(
      Implementations(read.Get()),
      (std::vector<QEXBaseUnknown*>{part.PartSet->GetImpl(), part.Instance()->GetImpl(), body->GetImpl()}));

  const std::int64_t stamp = ChangeStampOf(part.Capture);
  ASSERT_EQ(part.Capture->SetCapturedPartInstAndBody(ListOf({part.Instance(), body.Get()}).Get()), S_OK);
  EXPECT_EQ(ChangeStampOf(part.Capture), stamp) << "the same content writes nothing";

  // Capturing everything the set shows leaves nothing to show; capturing the instance alone shows the
  // body.
  QEX_var<QEXIUnknownList> shown;
  ASSERT_EQ(part.Capture->ApplyPartInstAndBodyDisplay(shown.Out()), S_OK);
  EXPECT_TRUE(Implementations(shown.Get()).empty());
  ASSERT_EQ(part.Capture->SetCapturedPartInstAndBody(ListOf({part.Instance()}).Get()), S_OK);
  EXPECT_TRUE(Stored(part.Capture, "SpecCapturedPartInstAndBody").empty());
  shown = nullptr;
  ASSERT_EQ(part.Capture->ApplyPartInstAndBodyDisplay(shown.Out()), S_OK);
  EXPECT_EQ(Implementations(shown.Get()), std::vector<QEXBaseUnknown*>{body->GetImpl()});

  // An instance that leaves its product is no longer read back.
  part.Product.Instance(part.Placed)->Close();
  read = nullptr;
  ASSERT_EQ(part.Capture->GetCapturedPartInstAndBody(read.Out()), S_OK);
  EXPECT_TRUE(Implementations(read.Get()).empty());
}

// A product object that has no designation (the part's representation instance) is not captured: the
// others are written and the result says so.
TEST_F(captures, AProductObjectWithoutDesignationIsNotCaptured) {
  ShownBlock part;
  ASSERT_TRUE(part.Capture);
  QEXListValQEXBaseUnknown_var representations;
  ASSERT_EQ(part.Document.Object().ReferenceProduct()->ListRepInstances(representations), S_OK);
  ASSERT_EQ(representations.Size(), 1);
  const QEXBaseUnknown_var body = part.Body();
  EXPECT_EQ(part.Capture->SetCapturedPartInstAndBody(ListOf({representations[1].Get(), body.Get()}).Get()),
            E_FAIL);
  EXPECT_TRUE(Stored(part.Capture, "CapturedPartInstAndBody").empty());
  EXPECT_EQ(Stored(part.Capture, "SpecCapturedPartInstAndBody"),
            std::vector<QEXBaseUnknown*>{body->GetImpl()});
  EXPECT_EQ(part.Capture->SetCapturedPartInstAndBody(nullptr), E_FAIL);
  EXPECT_EQ(part.Capture->GetCapturedPartInstAndBody(nullptr), E_FAIL);
}

// A link into no document cannot be written: the write fails whole and the capture keeps the list it
// held, also a link whose target has gone since.
TEST_F(captures, AFailedLinkWriteKeepsTheStoredList) {
  ShownBlock part;
  AnnotatedBlock other;
  const QEX_var<QEXITPS> kept = other.Annotation("QEXTPSText");
  Document loose;
  QEXISpecObject_var unlinkable;
  ASSERT_EQ(loose.Container().CreateFeature("QEXTPSText", "loose", unlinkable.Out()), S_OK);
  {
    AnnotatedBlock closed;
    const QEX_var<QEXITPS> gone = closed.Annotation("QEXTPSText");
    ASSERT_EQ(part.Capture->SetExtLinkCapturedTPSs(ListOf({kept.Get(), gone.Get()}).Get()), S_OK);
  }
  const std::vector<QEXBaseUnknown*> held = {kept->GetImpl(), nullptr};
  ASSERT_EQ(Stored(part.Capture, "ExtLinkCapturedTPSs"), held) << "a closed target leaves a hole";

  EXPECT_EQ(part.Capture->SetExtLinkCapturedTPSs(ListOf({unlinkable.Get()}).Get()), E_FAIL);
  EXPECT_EQ(Stored(part.Capture, "ExtLinkCapturedTPSs"), held);
  auto annotations = QEX_var<QEXITPSList>::Adopt(QEXCreateQEXITPSList());
  annotations->InsertItem(0, QEX_var<QEXITPSComponent>(unlinkable).Get());
  EXPECT_EQ(part.Capture->SetCapturedTPSs(annotations.Get()), E_FAIL);
  EXPECT_EQ(Stored(part.Capture, "ExtLinkCapturedTPSs"), held);
}

// A capture whose document cannot be found gets none of the blocs of its lists.
TEST_F(captures, AWriterWithoutDocumentAddsNoBloc) {
  AnnotatedBlock library;
  Document loose;
  QEXISpecObject_var feature;
  ASSERT_EQ(loose.Container().CreateFeature("QEXTPSCapture", "capture", feature.Out()), S_OK);
  const QEX_var<QEXIKEBCapture> capture(feature);
  ASSERT_TRUE(capture);
  const QEX_var<QEXIEarlySpec> blocs(feature);
  EXPECT_EQ(capture->SetCapturedCaptures(QEXITPSCaptureList_var::Adopt(QEXCreateQEXITPSCaptureList()).Get()),
            E_FAIL);
  EXPECT_FALSE(blocs->HasBloc("CapturedCaptureBloc"));
  EXPECT_EQ(capture->SetCapturedTPSs(QEXITPSList_var::Adopt(QEXCreateQEXITPSList()).Get()), E_FAIL);
  EXPECT_FALSE(blocs->HasBloc("ZgTPSIdxBloc"));
}

// Annotations of the older format stay in the legacy list: only those marked 1, within the index list,
// are read, and an empty capture marks every one of them 0 while its other lists empty.
TEST_F(captures, LegacyAnnotationsAreReadByTheirIndexAndMarkedOffNotRemoved) {
  ShownBlock part;
  AnnotatedBlock other;
  const QEX_var<QEXITPS> local = part.Annotation("QEXTPSText");
  const QEX_var<QEXITPS> foreign = other.Annotation("QEXTPSText");
  auto annotations = QEX_var<QEXITPSList>::Adopt(QEXCreateQEXITPSList());
  annotations->InsertItem(0, QEX_var<QEXITPSComponent>(local).Get());
  annotations->InsertItem(1, QEX_var<QEXITPSComponent>(foreign).Get());
  ASSERT_EQ(part.Capture->SetCapturedTPSs(annotations.Get()), S_OK);

  // Three legacy annotations, the first marked captured and the second not; the index list stops there.
  const QEX_var<QEXITPS> legacy[] = {part.Annotation("QEXTPSText"), part.Annotation("QEXTPSText"),
                                     part.Annotation("QEXTPSText")};
  ASSERT_EQ(QEX_var<QEXIEarlySpec>(part.Capture)->AddBloc("QEXTPSCaptureZgData", "CapZgTPSsBloc", 1, 0, 1),
            S_OK);
  QEX_var<QEXISpecAttrAccess> access(part.Capture);
  const QEXISpecAttrKey* items = access->GetAttrKey("CapturedZgTPSs");
  const QEXISpecAttrKey* index = access->GetAttrKey("ZgTPSIndex");
  ASSERT_TRUE(items && index);
  for (const QEX_var<QEXITPS>& annotation : legacy)
    ASSERT_EQ(access->AppendLinkedItem(items, annotation.Get(), 0, 0), S_OK);
  ASSERT_EQ(access->SetInteger(index, 1, 1), S_OK);
  ASSERT_EQ(access->SetInteger(index, 0, 2), S_OK);

  const auto captured = [&part] {
    QEX_var<QEXITPSList> read;
    EXPECT_EQ(part.Capture->GetCapturedTPSs(read.Out()), S_OK);
    std::vector<QEXBaseUnknown*> objects;
    for (int position = 0; read && position < static_cast<int>(read->GetCount()); ++position) {
      QEX_var<QEXITPSComponent> item;
      read->GetItem(position, item.Out());
      objects.push_back(item->GetImpl());
    }
    return objects;
  };
  EXPECT_EQ(captured(),
            (std::vector<QEXBaseUnknown*>{local->GetImpl(), foreign->GetImpl(), legacy[0]->GetImpl()}));

  ASSERT_EQ(part.Capture->SetCapturedTPSs(QEX_var<QEXITPSList>::Adopt(QEXCreateQEXITPSList()).Get()), S_OK);
  EXPECT_TRUE(captured().empty());
  EXPECT_TRUE(Stored(part.Capture, "CapturedTPSs").empty());
  EXPECT_TRUE(Stored(part.Capture, "ExtLinkCapturedTPSs").empty());
  EXPECT_EQ(Stored(part.Capture, "CapturedZgTPSs"),
            (std::vector<QEXBaseUnknown*>{legacy[0]->GetImpl(), legacy[1]->GetImpl(), legacy[2]->GetImpl()}));
  std::vector<int> marks;
  for (int position = 1; position <= access->GetListSize(index); ++position)
    marks.push_back(access->GetInteger(index, position));
  EXPECT_EQ(marks, (std::vector{0, 0, 0})) << "one mark for each legacy item";
}
