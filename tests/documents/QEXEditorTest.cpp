/*
 * Checks how an editor keeps its active path and its selection, first for a part alone and then
 * for a part placed by an instance in a product. An author builds the solid, the editor is created
 * on the top object, and the tests hand it paths and read them back. Elements of a path count from
 * 1, those of a selection from 0. The editor is current from its creation until its release, so
 * its scope decides what GetCurrentEditor answers.
 */
#include <gtest/gtest.h>

#include "QEXTestFixture.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXFrmEditor.h"
#include "documents/QEXPart.h"
#include "documents/QEXPartDocument.h"
#include "documents/QEXProduct.h"
#include "documents/QEXProductDocument.h"
#include "features/QEXISpecObject.h"
#include "geometry/QEXFace.h"

namespace {
using documents = QEXTestFixture;

TEST_F(documents, TheEditorHoldsItsActivePathAndSelection) {
  QEXPartDocument document;
  QEXPartAuthoring author(document);
  const QEXISpecObject_var block = author.Block(100, 60, 20);
  EXPECT_EQ(QEXFrmEditor::GetCurrentEditor(), nullptr);
  {
    // Adopt takes over the reference that the create call returns, so the end of this block gives
    // it up; the last check of the test relies on that.
    QEXFrmEditor_var editor = QEXFrmEditor_var::Adopt(QEXCreateEditor(document.PartFeature().Get()));
    ASSERT_EQ(QEXFrmEditor::GetCurrentEditor(), editor.Get());
    QEXPathElement_var active = QEXPathElement_var::Adopt(editor->GetUIActiveObject());
    ASSERT_EQ(active->GetSize(), 1);
    EXPECT_TRUE(QEXComCmp(active->GetElement(1), document.PartFeature().Get()));

    // A face picked in the part: its path walks up from the face to the part.
    const QEXPathElement_var picked = author.Path(QEXPartAuthoring::NameOf(block, "Top"));
    EXPECT_EQ(editor->SetUIActiveObject(picked.Get()), S_OK);
    // The clone leaves picked at two elements, part and face. The clone has three when it is
    // handed over and four afterwards, and the editor must still answer three.
    const QEXPathElement_var longer = QEXPathElement_var::Adopt(picked->Clone());
    longer->AddChildElement(document.PartFeature().Get());
    EXPECT_EQ(editor->SetUIActiveObject(longer.Get()), S_OK);
    longer->AddChildElement(document.PartFeature().Get());
    EXPECT_EQ(QEXPathElement_var::Adopt(editor->GetUIActiveObject())->GetSize(), picked->GetSize() + 1)
        << "the editor keeps the path as it was given, not the caller's later edits";
    // The walk starts at the leaf: the first step gives the face itself, the second the part, the
    // third null. Each call moves the path's cursor, so their order matters.
    picked->InitToLeafElement();
    EXPECT_TRUE(QEX_var<QEXFace>(picked->NextFatherElement()));
    EXPECT_TRUE(QEXComCmp(picked->NextFatherElement(), document.PartFeature().Get()));
    EXPECT_EQ(picked->NextFatherElement(), nullptr);
    QEXBaseUnknown_var face = QEXBaseUnknown_var::Adopt(picked->FindElement(IID_QEXFace));
    EXPECT_TRUE(QEXComCmp(face.Get(), picked->GetElement(2)));
    EXPECT_EQ(picked->FindElement(IID_QEXFrmEditor), nullptr);
    QEXPathElement_var toPart = QEXPathElement_var::Adopt(picked->GetSubPath("MechanicalPart"));
    ASSERT_TRUE(toPart);
    EXPECT_EQ(toPart->GetSize(), 1);
    EXPECT_EQ(picked->GetSubPath("QEXTTRS"), nullptr);

    // The selection keeps what is added; option 0 keeps a path of the same elements out.
    QEXSO* selection = editor->GetSelection();
    QEXPathElement_var copy = QEXPathElement_var::Adopt(picked->Clone());
    EXPECT_EQ(selection->AddElement(picked.Get(), 1), S_OK);
    // The copy is another object with the same elements, so option 0 goes by content and not by
    // pointer. S_FALSE says that nothing was added.
    EXPECT_EQ(selection->AddElement(copy.Get(), 0), S_FALSE);
    EXPECT_EQ(selection->AddElement(copy.Get(), 1), S_OK);
    EXPECT_EQ(selection->AddElement(nullptr, 1), E_INVALIDARG);
    EXPECT_EQ(selection->GetSize(), 2);
    // The selection hands back the very path objects it was given; an index past the end gives
    // null.
    EXPECT_EQ(selection->GetElement(0), picked.Get()) << "walked from index 0";
    EXPECT_EQ(selection->GetElement(1), copy.Get());
    EXPECT_EQ(selection->GetElement(2), nullptr);
    EXPECT_EQ(copy->AddFatherElement(nullptr), E_INVALIDARG);
    EXPECT_EQ(editor->SetUIActiveObject(nullptr), E_INVALIDARG);
  }
  EXPECT_EQ(QEXFrmEditor::GetCurrentEditor(), nullptr) << "a released editor is no longer current";
}

TEST_F(documents, APartActiveInAProductIsPlacedByItsInstance) {
  QEXPartDocument part;
  QEXPartAuthoring author(part);
  author.Block(100, 60, 20);
  QEXProductDocument product;
  // The instance lifts the part by 50 along z, so the block's corner at height 20 in the part must
  // come out at 70 in the product.
  const int placed = product.AddInstance("Block.1", part, QEXMathTransformation(QEXMathVector{0, 0, 50}));
  QEXFrmEditor_var editor =
      QEXFrmEditor_var::Adopt(QEXCreateEditor(static_cast<QEXObject*>(&product.Product())));

  // The user activates the part through its instance.
  QEXPathElement_var instance;
  // The path grows in two steps: the instance extends the editor's path, then the part extends the
  // result, which makes three elements.
  ASSERT_EQ(product.Instance(placed)->BuildPath(QEXPathElement_var::Adopt(editor->GetUIActiveObject()).Get(),
                                                instance.Out()),
            S_OK);
  QEXPathElement_var active;
  ASSERT_EQ(QEXIBuildPath_var(part.PartFeature().Get())->BuildPath(instance.Get(), active.Out()), S_OK);
  ASSERT_EQ(editor->SetUIActiveObject(active.Get()), S_OK);

  // What a command finds there: the element below the top, the movable that places the part.
  const QEXPathElement_var path = QEXPathElement_var::Adopt(editor->GetUIActiveObject());
  ASSERT_EQ(path->GetSize(), 3);
  path->InitToTopElement();
  // The first step down gives the top itself and is passed over; the next one gives the instance.
  path->NextChildElement();
  QEXBaseUnknown* below = path->NextChildElement();
  EXPECT_TRUE(below && below->IsAKindOf("ASMPRODUCT"));
  const QEXBaseUnknown_var placing = QEXBaseUnknown_var::Adopt(path->FindElement(IID_QEXIMovable));
  const QEXIMovable_var movable(placing.Get());
  ASSERT_TRUE(movable);
  QEXMathTransformation position;
  ASSERT_EQ(movable->GetAbsolutePosition(position), S_OK);
  EXPECT_NEAR((position * QEXMathPoint{100, 60, 20}).Z, 70, 1e-12);
}
}  // namespace
