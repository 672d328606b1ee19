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
    gl::pushMatrix();
    transform();
    // By index: a node may add or remove children while drawing.
    std::size_t i = 0;
    for (; i < m_children.size() && m_children[i]->m_zOrder < 0; ++i) m_children[i]->visit();
    draw();
    if (detail::g_drawnNodeSink) detail::g_drawnNodeSink(*this);
    for (; i < m_children.size(); ++i) m_children[i]->visit();
    gl::popMatrix();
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
