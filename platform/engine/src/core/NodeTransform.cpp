// Node transforms (points), the conversions built on them, and the drawing walk (pixels).
#include <cmath>

#include "DrawnNodes.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Node.h"
#include "engine/Touch.h"

namespace engine {

namespace detail {
DrawnNodeSink g_drawnNodeSink = nullptr;
const Node* g_undrawnNode = nullptr;
}  // namespace detail

namespace {

// The nodes flagged as covers, alive and in no particular order; there are seldom more than one or two.
std::vector<Node*>& covers() {
    static std::vector<Node*> all;
    return all;
}

int g_visitDepth = 0;

}  // namespace

void Node::setCoversWindow(bool covers) {
    if (covers == m_coversWindow) return;
    m_coversWindow = covers;
    auto& all = engine::covers();
    if (covers)
        all.push_back(this);
    else
        std::erase(all, this);
}

std::vector<RefPtr<Node>> Node::markWayToCover(Node& root) {
    std::vector<RefPtr<Node>> marked;
    if (detail::g_drawnNodeSink) return marked;
    for (Node* cover : covers()) {
        bool shown = false;
        for (const Node* node = cover; node && node->m_visible; node = node->m_parent) {
            if (node == &root) {
                shown = true;
                break;
            }
        }
        if (!shown) continue;
        // Any cover shown will do: whatever the walk draws before it, it paints over.
        for (Node* child = cover; child != &root; child = child->m_parent) {
            child->m_parent->m_towardsCover = child;
            marked.emplace_back(child->m_parent);
        }
        break;
    }
    return marked;
}

AffineTransform Node::nodeToParentTransform() const {
    if (!m_transformDirty) return m_transform;
    const Point anchor = getAnchorPointInPoints();
    // Placed by the anchor, or by the lower-left corner when the anchor is ignored for the position; scaling,
    // skew and rotation always happen about the anchor.
    Point origin = m_position;
    if (m_ignoreAnchorForPosition) origin = origin + anchor;
    AffineTransform t = AffineTransform::identity().translated(origin.x, origin.y);
    if (m_rotation != 0) t = t.rotated(-degreesToRadians(m_rotation));
    if (m_skewX != 0 || m_skewY != 0) {
        const AffineTransform skew{
            .a = 1, .b = std::tan(degreesToRadians(m_skewY)), .c = std::tan(degreesToRadians(m_skewX)), .d = 1};
        t = t.concat(skew);
    }
    if (m_scaleX != 1 || m_scaleY != 1) t = t.scaled(m_scaleX, m_scaleY);
    if (anchor.x != 0 || anchor.y != 0) t = t.translated(-anchor.x, -anchor.y);
    m_transform = t;
    m_transformDirty = false;
    return t;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().inverted();
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Point Node::convertToNodeSpace(Point world) const {
    return worldToNodeTransform().apply(world);
}

Point Node::convertToWorldSpace(Point local) const {
    return nodeToWorldTransform().apply(local);
}

Point Node::convertToNodeSpaceAR(Point world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(Point local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect{0, 0, m_contentSize.width, m_contentSize.height});
}

// --- drawing ---

void Node::visit() {
    if (!m_visible) return;
    // The outermost visit of a walk marks the way to a cover; the nodes on it skip what the cover hides.
    std::vector<RefPtr<Node>> way;
    if (g_visitDepth == 0) way = markWayToCover(*this);
    ++g_visitDepth;
    gl::pushMatrix();
    transform();
    std::size_t i = 0;
    bool selfHidden = false;
    if (m_towardsCover) {
        for (std::size_t k = m_children.size(); k-- > 0;) {
            if (m_children[k].get() == m_towardsCover) {
                i = k;
                selfHidden = m_towardsCover->m_zOrder >= 0;
                break;
            }
        }
    }
    // By index: a node may add or remove children while drawing.
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit();
    if (!selfHidden && this != detail::g_undrawnNode) draw();
    if (detail::g_drawnNodeSink) detail::g_drawnNodeSink(*this);
    for (; i < m_children.size(); ++i) m_children[i]->visit();
    gl::popMatrix();
    --g_visitDepth;
    for (const auto& node : way) node->m_towardsCover = nullptr;
}

void Node::transform() {
    // The same transform with its offsets in pixels: GL's model-view matrix works in pixels.
    const float scale = Director::shared().getContentScaleFactor();
    AffineTransform t = nodeToParentTransform();
    t.tx *= scale;
    t.ty *= scale;
    gl::multiply(t);
    if (m_vertexZ != 0) gl::translate(0, 0, m_vertexZ * scale);
}

void Node::draw() {}

}  // namespace engine
