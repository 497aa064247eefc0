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
#include "visu/QEXINavigateObject.h"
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

// The nodes that gather annotations, in tree order.
constexpr QEXTreeNodeKind kGatheringKinds[] = {
    QEXTreeNodeKind::Datums,     QEXTreeNodeKind::ReferenceFrames, QEXTreeNodeKind::Tolerances,
    QEXTreeNodeKind::Dimensions, QEXTreeNodeKind::Roughnesses,     QEXTreeNodeKind::Welds,
    QEXTreeNodeKind::Texts,      QEXTreeNodeKind::RestrictedAreas, QEXTreeNodeKind::ConstructedGeometries};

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
      : QEXObjectWith(QEXLateType::Declare("QEXTreeNode")),
        _kind(iKind),
        _object(iObject),
        _gathers(!iObject) {}

  QEXTreeNodeKind Kind() const { return _kind; }
  bool Shows(QEXBaseUnknown* iObject) const { return !_object.IsNull() && QEXComCmp(_object.Get(), iObject); }
  // It gathers others by kind and shows no object.
  bool Gathers() const { return _gathers; }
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
  bool _gathers;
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
    const QEXTreeNode_var root = Node(QEXTreeNodeKind::Set, set.Get(), kept);
    root->SetChildren(Children(QEXSetMembers::Of(set.Get()), kept));
    // Nodes of what left the set go.
    for (const QEXTreeNode_var& old : _nodes) {
      const auto same = [&old](const QEXTreeNode_var& node) { return node.Get() == old.Get(); };
      if (std::none_of(kept.begin(), kept.end(), same)) old->Empty();
    }
    _nodes = std::move(kept);
    return root;
  }

  // The nodes below the set's: its views, its annotations gathered by kind (those of no kind on their
  // own after them), then its captures.
  std::vector<QEXTreeNode_var> Children(const QEXSetMembers& iMembers, std::vector<QEXTreeNode_var>& ioKept) {
    std::vector<QEXTreeNode_var> children;
    for (const QEXISpecObject_var& view : iMembers.Views)
      children.push_back(Node(QEXTreeNodeKind::View, view.Get(), ioKept));
    for (QEXTreeNodeKind gathering : kGatheringKinds) {
      std::vector<QEXTreeNode_var> gathered;
      for (const QEXISpecObject_var& annotation : iMembers.Annotations)
        if (GroupOf(annotation) == gathering)
          gathered.push_back(Node(QEXTreeNodeKind::Annotation, annotation.Get(), ioKept));
      if (gathered.empty()) continue;
      children.push_back(Node(gathering, nullptr, ioKept));
      children.back()->SetChildren(std::move(gathered));
    }
    for (const QEXISpecObject_var& annotation : iMembers.Annotations)
      if (!GroupOf(annotation))
        children.push_back(Node(QEXTreeNodeKind::Annotation, annotation.Get(), ioKept));
    for (const QEXISpecObject_var& capture : iMembers.Captures)
      children.push_back(Node(QEXTreeNodeKind::Capture, capture.Get(), ioKept));
    return children;
  }

  // The node of that kind for that object (for none: the node that gathers that kind), the one already
  // made when there is one, kept in ioKept.
  QEXTreeNode_var Node(QEXTreeNodeKind iKind, QEXBaseUnknown* iObject, std::vector<QEXTreeNode_var>& ioKept) {
    const auto same = [iKind, iObject](const QEXTreeNode_var& node) {
      return node->Kind() == iKind && (iObject ? node->Shows(iObject) : node->Gathers());
    };
    const auto found = std::find_if(_nodes.begin(), _nodes.end(), same);
    ioKept.push_back(found != _nodes.end() ? *found
                                           : QEXTreeNode_var::Adopt(new QEXTreeNode(iKind, iObject)));
    return ioKept.back();
  }

  std::vector<QEXTreeNode_var> _nodes;
};

// A set has its node in the navigation tree, under the object that lists it; a result set has none.
class QEXNavigableSet final : public QEXExtension<QEXINavigateObject> {};
}  // namespace

QEX_TIE(QEXSetTree, QEXITreeNodeAccess, kQEXTPSSetLateType);
QEX_TIE(QEXNavigableSet, QEXINavigateObject, kQEXTPSSetLateType);
