/*
 * Builds the popup's nodes on the first `show` and reuses them afterwards: a dim layer, and a
 * board carrying the title, the message and two buttons at the same spot. `show` attaches both
 * roots to the parent and reveals one button; `remove` detaches them. The popup takes no touches
 * itself: its owner passes them to `touched`.
 */
#include "app/logo/StartPopup.h"

#include "app/logo/IntroSprite.h"
#include "ui/Layering.h"

namespace {

constexpr const char* kFont = "meiryob_0.ttf";
constexpr engine::Color3B kButtonText{84, 44, 44};

}  // namespace

void StartPopup::build() {
    if (m_board) return;
    const engine::Size win = engine::Director::shared().getWinSize();
    m_dim = engine::Layer::create();
    m_dim->setContentSize(win);
    m_dim->setPosition({0, 0});

    m_board = initSpriteWithFileName("patch_popup", {win.width / 2, win.height / 2}, IntroFolder::Intro);
    const engine::Size board = m_board->getContentSize();

    m_title = engine::LabelTTF::create("Info", kFont, 14);
    m_title->setColor({255, 255, 255});
    m_title->setPosition({32, 165});
    m_board->addChild(m_title.get(), ZOrder::Top);

    m_message = engine::LabelTTF::create("", kFont, 14, {250, 80}, engine::TextHAlignment::Center,
                                         engine::TextVAlignment::Center);
    m_message->setColor({84, 26, 0});
    m_message->setPosition({board.width / 2, board.height / 2 - 5});
    m_board->addChild(m_message.get(), ZOrder::Top);

    // The label is a child of its button, so hiding the button hides the text too.
    const auto makeButton = [&](engine::RefPtr<engine::Sprite>& button, engine::RefPtr<engine::LabelTTF>& label,
                                const char* text) {
        button = initSpriteWithFileName("btn_pink", {board.width / 2, 30}, IntroFolder::Ui);
        const engine::Size size = button->getContentSize();
        label = engine::LabelTTF::create(text, kFont, 13);
        label->setColor(kButtonText);
        label->setPosition({size.width / 2, size.height / 2});
        button->addChild(label.get());
        m_board->addChild(button.get(), ZOrder::Top);
    };
    makeButton(m_confirm, m_confirmLabel, "Konfirmasi");
    makeButton(m_download, m_downloadLabel, "Unduh");
}

void StartPopup::show(engine::Node& parent, const char* text, bool downloadButton) {
    build();
    // Only detached nodes are added, so a `show` while the popup is up changes just the text and
    // the button. Both share one z-order; the dim layer goes in first to lie under the board.
    if (!m_dim->getParent()) parent.addChild(m_dim.get(), ZOrder::Top);
    if (!m_board->getParent()) parent.addChild(m_board.get(), ZOrder::Top);
    m_dim->setVisible(true);
    m_board->setVisible(true);
    m_confirm->setVisible(false);
    m_download->setVisible(false);
    m_message->setString(text);
    (downloadButton ? m_download : m_confirm)->setVisible(true);
}

// The members keep their references, so the next `show` attaches the same nodes again. Before the
// first `show` this does nothing.
void StartPopup::remove() {
    if (m_dim) m_dim->removeFromParentAndCleanup(true);
    if (m_board) m_board->removeFromParentAndCleanup(true);
}

bool StartPopup::isShown() const {
    return m_board && m_board->getParent() && m_board->isVisible();
}

bool StartPopup::touched(const engine::Sprite* button, engine::Point point) const {
    // The buttons overlap, so the hidden one must be ruled out before the area test.
    if (!button || !button->isVisible() || !button->getParent() || !isShown()) return false;
    // The bounding box is in the coordinates of the button's parent, so the point is converted to
    // that space, not the button's own.
    return button->boundingBox().contains(button->getParent()->convertToNodeSpace(point));
}
