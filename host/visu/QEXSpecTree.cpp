#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "QEXSetMembers.h"
#include "QEXVisuJournal.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"
#include "visu/QEXIRedrawEvent.h"
#include "visu/QEXITreeNodeAccess.h"

namespace {
// The node under which the tree gathers the annotations of each late type; a type left out has its
// node right under the set's.
struct KindOfType {
  std::string_view LateType;
  QEXTreeNodeKind Kind;
};
constexpr std::array kAnnotationKinds{
    KindOfType{"QEXTPSDatum", QEXTreeNodeKind::Datums},
    KindOfType{"QEXTPSNonSemanticDatum", QEXTreeNodeKind::Datums},
    KindOfType{"QEXTPSNonSemanticTarget", QEXTreeNodeKind::Datums},
    KindOfType{"QEXTPSReferenceFrame", QEXTreeNodeKind::ReferenceFrames},
    KindOfType{"QEXTPSNonSemanticGDT", QEXTreeNodeKind::Tolerances},
    KindOfType{"QEXTPSToleranceWithDRF", QEXTreeNodeKind::Tolerances},
    KindOfType{"QEXTPSToleranceWithoutDRF", QEXTreeNodeKind::Tolerances},
    KindOfType{"QEXTPSBasicDim", QEXTreeNodeKind::Dimensions},
    KindOfType{"QEXTPSCoordDim", QEXTreeNodeKind::Dimensions},
    KindOfType{"QEXTPSDimension", QEXTreeNodeKind::Dimensions},
    KindOfType{"QEXTPSNonSemanticDimension", QEXTreeNodeKind::Dimensions},
    KindOfType{"QEXTPSRoughness", QEXTreeNodeKind::Roughnesses},
    KindOfType{"QEXTPSWeld", QEXTreeNodeKind::Welds},
    KindOfType{"QEXTPSFlagNote", QEXTreeNodeKind::Texts},
    KindOfType{"QEXTPSNoa", QEXTreeNodeKind::Texts},
    KindOfType{"QEXTPSText", QEXTreeNodeKind::Texts},
    KindOfType{"QEXTPSRestrictedArea", QEXTreeNodeKind::RestrictedAreas},
    KindOfType{"TPSCGPoint", QEXTreeNodeKind::ConstructedGeometries},
    KindOfType{"TPSCGLine", QEXTreeNodeKind::ConstructedGeometries},
    KindOfType{"TPSCGPlane", QEXTreeNodeKind::ConstructedGeometries},
    KindOfType{"TPSCGThread", QEXTreeNodeKind::ConstructedGeometries},
    KindOfType{"TPSCGExtendedCylinder", QEXTreeNodeKind::ConstructedGeometries},
    KindOfType{"TPSCGCircle", QEXTreeNodeKind::ConstructedGeometries},
    KindOfType{"TPSCGCylinder", QEXTreeNodeKind::ConstructedGeometries},
    KindOfType{"TPSCGCurve", QEXTreeNodeKind::ConstructedGeometries},
};

std::optional<QEXTreeNodeKind> GroupOf(const QEXISpecObject_var& iAnnotation) {
  const std::string_view type = iAnnotation->GetType();
  for (const KindOfType& entry : kAnnotationKinds)
    if (entry.LateType == type) return entry.Kind;
  return std::nullopt;
}

class QEXTreeNode;
using QEXTreeNode_var = QEXRef<QEXTreeNode>;

// A node of the specification tree: what it shows (nothing for a node that gathers others by kind),
// its kind and its children.
class QEXTreeNode final : public QEXObjectWith<QEXITreeNodeKind, QEXIRedrawEvent> {
 public:
  QEXTreeNode(QEXTreeNodeKind iKind, QEXBaseUnknown* iObject)
      : QEXObjectWith(QEXLateType::Declare("QEXTreeNode")), _kind(iKind), _object(iObject) {}

  QEXTreeNodeKind Kind() const { return _kind; }
  bool Shows(QEXBaseUnknown* iObject) const { return !_object.IsNull() && QEXComCmp(_object.Get(), iObject); }
  const std::vector<QEXTreeNode_var>& Children() const { return _children; }
  void SetChildren(std::vector<QEXTreeNode_var> iChildren) { _children = std::move(iChildren); }
  // Lets go of what it shows and of its children, so that nothing outlives the set's document.
  void Empty() {
    _object = QEXBaseUnknown_var();
    _children.clear();
  }

  // QEXITreeNodeKind
  HRESULT GetKind(int* oKind) override {
    if (!oKind) return E_INVALIDARG;
    *oKind = static_cast<int>(_kind);
    return S_OK;
  }
  QEXBaseUnknown* GetNodeObject() override { return QEXBaseUnknown_var(_object).Detach(); }
  HRESULT GetChildren(QEXListValQEXBaseUnknown_var& oNodes) override {
    for (const QEXTreeNode_var& child : _children)
      oNodes.Append(QEXBaseUnknown_var(static_cast<QEXITreeNodeKind*>(child.Get())));
    return S_OK;
  }
  // QEXIRedrawEvent: a node has no representation of its own; each event redraws the node.
  HRESULT Redraw() override { return SendNodeRedraw(); }
  HRESULT RedrawContainer() override {
    SendNodeRedraw();
    for (const QEXTreeNode_var& child : _children) child->RedrawContainer();
    return S_OK;
  }
  HRESULT SendRedraw() override { return SendNodeRedraw(); }
  HRESULT SendNodeRedraw() override {
    QEXBaseUnknown* sender = _object.IsNull() ? static_cast<QEXITreeNodeKind*>(this) : _object.Get();
    QEXRecordVisuEvent(sender, QEXVisuEventKind::RedrawNode);
    return S_OK;
  }

 private:
  ~QEXTreeNode() override = default;

  QEXTreeNodeKind _kind;
  QEXBaseUnknown_var _object;
  std::vector<QEXTreeNode_var> _children;
};

// The specification tree of an annotation set: the set's node, and below it the nodes of its views,
// of its annotations gathered by kind, and of its captures. A node stays the same object while what it
// shows stays in the set.
class QEXSetTree final : public QEXExtension<QEXITreeNodeAccess> {
 public:
  QEXSetTree() = default;
  ~QEXSetTree() override { ReleaseCaches(); }
  QEXSetTree(const QEXSetTree&) = delete;
  QEXSetTree& operator=(const QEXSetTree&) = delete;

  void ReleaseCaches() override {
    for (const QEXTreeNode_var& node : _nodes) node->Empty();
    _nodes.clear();
  }

  HRESULT GetChildNodes(QEXListValQEXBaseUnknown_var& oNodes) override {
    const QEXTreeNode_var root = Build();
    if (!root) return E_FAIL;
    return root->GetChildren(oNodes);
  }
  HRESULT GetNodeOf(QEXBaseUnknown* iObject, QEXBaseUnknown** oNode) override {
    if (!iObject || !oNode) return E_INVALIDARG;
    *oNode = nullptr;
    if (!Build()) return E_FAIL;
    for (const QEXTreeNode_var& node : _nodes) {
      if (!node->Shows(iObject)) continue;
      *oNode = QEXBaseUnknown_var(static_cast<QEXITreeNodeKind*>(node.Get())).Detach();
      return S_OK;
    }
    return S_FALSE;
  }

 private:
  // The tree as the set holds it now, made of the nodes already made where it can; null for a removed set.
  QEXTreeNode_var Build() {
    const QEXISpecObject_var set(&Target());
    if (set.IsNull()) return {};
    std::vector<QEXTreeNode_var> kept;
    const auto node = [this, &kept](QEXTreeNodeKind iKind, QEXBaseUnknown* iObject) {
      QEXTreeNode_var found = Find(iKind, iObject);
      if (!found) found = QEXTreeNode_var::Adopt(new QEXTreeNode(iKind, iObject));
      kept.push_back(found);
      return found;
    };
    const QEXSetMembers members = QEXSetMembers::Of(set.Get());
    std::vector<QEXTreeNode_var> children;
    for (const QEXISpecObject_var& view : members.Views)
      children.push_back(node(QEXTreeNodeKind::View, view.Get()));
    std::vector<QEXTreeNode_var> alone;
    for (QEXTreeNodeKind group :
         {QEXTreeNodeKind::Datums, QEXTreeNodeKind::ReferenceFrames, QEXTreeNodeKind::Tolerances,
          QEXTreeNodeKind::Dimensions, QEXTreeNodeKind::Roughnesses, QEXTreeNodeKind::Welds,
          QEXTreeNodeKind::Texts, QEXTreeNodeKind::RestrictedAreas, QEXTreeNodeKind::ConstructedGeometries}) {
      std::vector<QEXTreeNode_var> gathered;
      for (const QEXISpecObject_var& annotation : members.Annotations)
        if (GroupOf(annotation) == group)
          gathered.push_back(node(QEXTreeNodeKind::Annotation, annotation.Get()));
      if (gathered.empty()) continue;
      QEXTreeNode_var gathering = node(group, nullptr);
      gathering->SetChildren(std::move(gathered));
      children.push_back(gathering);
    }
    for (const QEXISpecObject_var& annotation : members.Annotations)
      if (!GroupOf(annotation)) children.push_back(node(QEXTreeNodeKind::Annotation, annotation.Get()));
    for (const QEXISpecObject_var& capture : members.Captures)
      children.push_back(node(QEXTreeNodeKind::Capture, capture.Get()));
    QEXTreeNode_var root = node(QEXTreeNodeKind::Set, set.Get());
    root->SetChildren(std::move(children));
    // Nodes of what left the set go.
    for (const QEXTreeNode_var& old : _nodes)
      if (std::none_of(kept.begin(), kept.end(),
                       [&old](const QEXTreeNode_var& node) { return node.Get() == old.Get(); }))
        old->Empty();
    _nodes = std::move(kept);
    return root;
  }

  // A node already made of that kind for that object (for no object: the node that gathers that kind).
  QEXTreeNode_var Find(QEXTreeNodeKind iKind, QEXBaseUnknown* iObject) const {
    for (const QEXTreeNode_var& node : _nodes) {
      if (node->Kind() != iKind) continue;
      if (iObject ? node->Shows(iObject) : QEXBaseUnknown_var::Adopt(node->GetNodeObject()).IsNull())
        return node;
    }
    return {};
  }

  std::vector<QEXTreeNode_var> _nodes;
};
}  // namespace

QEX_TIE(QEXSetTree, QEXITreeNodeAccess, kQEXTPSSetLateType);
