// The scene-graph node: a transform, children ordered by z-order then by order of adding, tags, actions and
// timers. Negative z draws behind the parent's own content. Enter and exit run on every add to and removal from a
// running tree; removal with clean-up stops the node's actions and timers, removal without it pauses them until the
// node is added again.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {

class Action;
class Touch;

inline constexpr int kTagInvalid = -1;

class Node : public Object {
public:
    static RefPtr<Node> create();
    Node();
    ~Node() override;

    // --- hierarchy ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Doing nothing when `child` is not one of this node's children.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup = true);
    // First child with the tag in drawing order, or null.
    Node* getChildByTag(int tag) const;
    const std::vector<RefPtr<Node>>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    virtual void reorderChild(Node* child, int zOrder);
    // Sorts by z-order, then by order of adding; stable, in place.
    void sortAllChildren();
    // Reorders the children with a caller's comparison; they are then drawn in that order until the next add or
    // reorder.
    void sortChildren(const std::function<bool(const Node*, const Node*)>& less);

    // --- identity ---
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getZOrder() const { return m_zOrder; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    Object* getUserObject() const { return m_userObject.get(); }
    void setUserObject(RefPtr<Object> object) { m_userObject = std::move(object); }

    // --- geometry (points) ---
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    const Point& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    // Anchor in unit coordinates of the content size: (0, 0) lower left, (0.5, 0.5) centre.
    virtual void setAnchorPoint(Point anchor);
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    Point getAnchorPointInPoints() const;
    virtual void setContentSize(Size size);
    const Size& getContentSize() const { return m_contentSize; }
    // When true (layers and scenes), the node is placed by its lower-left corner: the anchor only moves the
    // centre of scaling and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorForPosition; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const;  // scale X; meaningful when X and Y are equal
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    void setVertexZ(float z) { m_vertexZ = z; }
    float getVertexZ() const { return m_vertexZ; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // For a node that paints the whole window opaquely (a loading screen): while it and its ancestors are
    // visible, nothing that a walk of the tree would draw before it is drawn. A screen listing still visits all.
    void setCoversWindow(bool covers);
    bool coversWindow() const { return m_coversWindow; }

    // Colour and opacity of the node's own drawing; not inherited by children.
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setColor(Color3B color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }

    // (0, 0, content width x scale, content height x scale) in the parent's space, rotation included.
    Rect boundingBox() const;

    // --- transforms ---
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(Point world) const;
    Point convertToWorldSpace(Point local) const;
    // Relative to the anchor point.
    Point convertToNodeSpaceAR(Point world) const;
    Point convertToWorldSpaceAR(Point local) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- life in the running tree ---
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and timers, here and in every child.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // --- drawing ---
    // Pushes the matrix, applies `transform`, draws children with negative z, `draw`, the other children, pops.
    // Does nothing while invisible. Overriders may call the parts themselves.
    virtual void visit();
    // Applies this node's transform to the current matrix (pixels).
    virtual void transform();
    // Draws the node's own content in its own space. The base draws nothing.
    virtual void draw();

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- timers ---
    // Per-frame `update(dt)`; runs only while the node is in the running tree.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // A member function called every `interval` seconds (0: every frame). Scheduling the same function again only
    // changes its interval. Set before the node enters, it starts when it enters.
    template <class T>
    void schedule(void (T::*member)(float), float interval = 0, unsigned repeat = kRepeatForever, float delay = 0) {
        scheduleTimer(
            TimerKey::of(member), [this, member](float dt) { (static_cast<T*>(this)->*member)(dt); }, interval, repeat,
            delay);
    }
    template <class T>
    void scheduleOnce(void (T::*member)(float), float delay) {
        schedule(member, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*member)(float)) {
        unscheduleTimer(TimerKey::of(member));
    }
    template <class T>
    bool isScheduled(void (T::*member)(float)) const {
        return isTimerScheduled(TimerKey::of(member));
    }
    void unscheduleAllSelectors();

    void scheduleTimer(TimerKey key, std::function<void(float)> callback, float interval, unsigned repeat, float delay);
    void unscheduleTimer(TimerKey key);
    bool isTimerScheduled(TimerKey key) const;

    // A name for logs and the automation listing ("Sprite", "Label", ...).
    virtual const char* kindName() const { return "Node"; }
    // For a node that draws a picture of its own making (no texture, no text): what the automation listing
    // calls it, and the rectangle it names, in the node's own space. Empty: the node is not listed.
    virtual std::string automationText() const { return {}; }
    virtual Rect automationBox() const { return Rect{0, 0, m_contentSize.width, m_contentSize.height}; }

protected:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);
    void setZOrderValue(int z) { m_zOrder = z; }
    void markTransformDirty() { m_transformDirty = true; }
    // Points each node between `root` and a shown cover at its child on the way there; returns those nodes.
    static std::vector<RefPtr<Node>> markWayToCover(Node& root);

    std::vector<RefPtr<Node>> m_children;
    Node* m_parent = nullptr;  // the parent holds the child, never the other way round
    Point m_position;
    Point m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0, m_skewY = 0;
    float m_vertexZ = 0;
    bool m_visible = true;
    bool m_coversWindow = false;
    Node* m_towardsCover = nullptr;  // during one drawing walk: the child on the way to a shown cover
    bool m_running = false;
    bool m_ignoreAnchorForPosition = false;
    int m_tag = kTagInvalid;
    int m_zOrder = 0;
    unsigned m_orderOfArrival = 0;
    std::uint8_t m_opacity = 255;
    Color3B m_color = colors::kWhite;
    void* m_userData = nullptr;
    RefPtr<Object> m_userObject;
    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;
};

}  // namespace engine
