/*
 * Builds the whole screen in the constructor and afterwards changes it only from touches. The list
 * is a fixed clipping node with a movable node of rows inside it, so scrolling shifts one node and
 * the window stays where it is. Where a touch begins decides its role: inside the list window it
 * scrolls until it ends, and elsewhere it can count as a tap on the button.
 */
#include "app/DemoScene.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* kFont = "meiryob_0.ttf";
constexpr engine::Color3B kDarkBrown{74, 44, 30};
constexpr engine::Color3B kPlum{92, 36, 78};
constexpr engine::Color3B kCream{255, 246, 228};
constexpr int kRowCount = 12;
constexpr float kRowHeight = 22;
constexpr engine::Rect kListWindow{{372, 96}, {96, 154}};
constexpr float kListPadding = 6;

// Draws its children only inside a window given in points.
class ClippingNode : public engine::Node {
public:
    explicit ClippingNode(engine::Rect window) : m_window(window) {}
    void visit() override {
        const float scale = engine::Director::shared().getContentScaleFactor();
        // The window is given in the parent's coordinates, so the parent's transform is the one
        // that places it; a position set on this node would not move the window.
        const engine::Rect world = getParent() ? getParent()->nodeToWorldTransform().apply(m_window) : m_window;
        // The scissor rectangle is in pixels, hence the scale on each value. The scope object has
        // to live until the children are drawn, so it must stay a named local.
        engine::gl::ScissorScope clip(engine::Rect{{world.origin.x * scale, world.origin.y * scale},
                                                   {world.size.width * scale, world.size.height * scale}});
        engine::Node::visit();
    }

private:
    engine::Rect m_window;
};

engine::RefPtr<engine::LabelTTF> addLabel(engine::Node& parent, const std::string& text, float size, engine::Point at,
                                          engine::Color3B colour) {
    auto label = engine::LabelTTF::create(text, kFont, size);
    if (!label) return nullptr;
    label->setColor(colour);
    label->setPosition(at);
    parent.addChild(label.get());
    return label;
}
}  // namespace

engine::RefPtr<engine::Scene> DemoScene::scene() {
    auto scene = engine::Scene::create();
    auto layer = engine::make<DemoScene>();
    scene->addChild(layer.get());
    return scene;
}

DemoScene::DemoScene() : m_listWindow(kListWindow) {
    // A picture that cannot be loaded is left out and the rest of the screen is still built.
    if (auto back = engine::Sprite::create("Intro/phone/intro_back.png")) {
        back->setPosition(240, 160);
        addChild(back.get(), -1);
    }
    if (auto logo = engine::Sprite::create("Intro/phone/intro_ci.png")) {
        logo->setPosition(240, 178);
        logo->setScale(0.42f);
        addChild(logo.get());
    }
    addLabel(*this, "Butik Glimora", 22, {240, 292}, kPlum);

    m_button = engine::Sprite::create("Image_UI/phone/btn_pink.png");
    if (m_button) {
        m_button->setPosition(240, 52);
        addChild(m_button.get());
        // The label is a child of the button, so its position counts from the button's own corner
        // and half the content size centres it.
        addLabel(*m_button, "Mulai", 14, {m_button->getContentSize().width / 2, m_button->getContentSize().height / 2},
                 kDarkBrown);
    }
    m_counter = addLabel(*this, "Ketukan: 0", 12, {240, 20}, kCream);

    if (auto panel = engine::Sprite::create("Image_UI/phone/panel_cream.png")) {
        panel->setPosition(m_listWindow.origin.x + m_listWindow.size.width / 2,
                           m_listWindow.origin.y + m_listWindow.size.height / 2);
        // Stretches the picture to the window plus the padding on both sides: 96 + 2 * 6 gives 108
        // points of width, whatever the size of the image.
        panel->setScaleX((m_listWindow.size.width + 2 * kListPadding) / panel->getContentSize().width);
        panel->setScaleY((m_listWindow.size.height + 2 * kListPadding) / panel->getContentSize().height);
        addChild(panel.get());
    }
    auto clip = engine::make<ClippingNode>(m_listWindow);
    addChild(clip.get());
    m_rows = engine::Node::create();
    clip->addChild(m_rows.get());
    // Rows are placed by their centres from the top down: the window's upper edge is at 96 + 154 =
    // 250, so the first row sits at 239 and the next at 217.
    const float top = m_listWindow.maxY() - kRowHeight / 2;
    for (int i = 0; i < kRowCount; ++i) {
        addLabel(*m_rows, "Baris " + std::to_string(i + 1), 13, {m_listWindow.midX(), top - float(i) * kRowHeight},
                 kDarkBrown);
    }
    // Twelve rows of 22 points are 264 high and the window shows 154, which leaves 110 to scroll.
    // The lower limit of 0 matters once the rows fit the window, as std::clamp needs a range that
    // is not reversed.
    m_maxScroll = std::max(0.0f, kRowCount * kRowHeight - m_listWindow.size.height);
    setTouchEnabled(true);
}

void DemoScene::registerWithTouchDispatcher() {
    engine::Director::shared().getTouchDispatcher().addTargetedDelegate(this, 0, true);
}

bool DemoScene::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    // Set afresh by each touch, and kept while the finger moves, so a drag goes on after the
    // finger has left the window.
    m_dragging = m_listWindow.contains(touch->getLocation());
    return true;
}

void DemoScene::touchMoved(engine::Touch* touch, engine::TouchEvent*) {
    if (!m_dragging) return;
    // A drag upwards raises the rows and brings the lower ones into view; at 100 a further 30
    // stops at 110.
    m_scroll = std::clamp(m_scroll + touch->getDelta().y, 0.0f, m_maxScroll);
    m_rows->setPositionY(m_scroll);
}

void DemoScene::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    // A touch that began in the list is never a tap, even when it ends over the button.
    if (m_dragging || !m_button) return;
    if (!m_button->boundingBox().contains(touch->getLocation())) return;
    ++m_taps;
    m_counter->setString("Ketukan: " + std::to_string(m_taps));
}
