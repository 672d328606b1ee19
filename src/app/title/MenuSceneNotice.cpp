/*
 * Shows the current notices as pages stacked in one place, with a single page visible at a time.
 * The constructor loads the script, and loading then builds the pages, their links and the two
 * labels. Pages and links share one index, so the arrows, the swipe and the close button all
 * change that index, show the page and then rewrite the counter. The window opens on the last
 * notice, and the close button walks back towards the first before it leaves. Leaving stores the
 * state of the tick and hands control to the title scene, which enters the shop.
 */
#include "app/title/MenuSceneNotice.h"

#include <cstdio>

#include "app/PivIcon.h"
#include "app/PivUtility.h"
#include "app/title/MenuScene.h"
#include "app/title/NoticeData.h"
#include "net/PMPManagerAndroid.h"
#include "ui/buttons/cUIButton.h"

namespace {

constexpr const char* kFont = "meiryob_0.ttf";
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kCaption{84, 44, 44};
constexpr engine::Point kPicturePosition{240, 172};
constexpr int kTickLabelTag = 23;
constexpr int kTickLabelZ = 6;
constexpr int kArrowZ = 2;
constexpr int kArrowTouchSize = 30;
// Where a touch may start a swipe or a tap on the picture, and how far a swipe goes.
constexpr engine::Rect kTouchBox{100, 78, 300, 188};
constexpr float kSwipeX = 100;
constexpr float kSwipeYSlack = 50;
// A shorter link, an empty one included, counts as no link and is not opened.
constexpr std::size_t kMinLinkLength = 5;

// Anchor in the middle without moving the button on the screen.
void centreAnchor(engine::Node* node) {
    // The position moves by the same share of the size as the anchor does. A button 40 wide with
    // anchor 0 at x 10 goes to x 30, and with anchor 0.5 its left edge is still at 10. The content
    // size leaves out scale, so this holds for an unscaled node.
    const engine::Size size = node->getContentSize();
    const engine::Point anchor = node->getAnchorPoint();
    node->setPosition(node->getPosition() +
                      engine::Point{size.width * (0.5f - anchor.x), size.height * (0.5f - anchor.y)});
    node->setAnchorPoint({0.5f, 0.5f});
}

}  // namespace

engine::RefPtr<MenuSceneNotice> MenuSceneNotice::create() {
    return engine::make<MenuSceneNotice>();
}

MenuSceneNotice::MenuSceneNotice() {
    // During construction this virtual call reaches this class's own load and createControl, never
    // an override in a class derived from it.
    load(kScript);
    schedule(&MenuSceneNotice::checkButtons);
}

MenuSceneNotice::~MenuSceneNotice() {
    for (auto& page : m_pages) {
        PivUtility::removeDownloadCallBack(page.get());
        page->removeFromParentAndCleanup(true);
    }
}

bool MenuSceneNotice::load(const char* script) {
    if (!UIBase::load(script)) return false;
    // Has to run before updatePageLabel below, which prints the page index and count set here.
    // Three notices give "3/3", none gives "0/0".
    buildPages();
    m_tickLabel = engine::LabelTTF::create("Stop untuk hari ini", kFont, 12);
    m_tickLabel->setColor(kWhite);
    m_tickLabel->setAnchorPoint({0, 0});
    m_tickLabel->setPosition({46, 19});
    addChild(m_tickLabel.get(), kTickLabelZ, kTickLabelTag);
    m_pageLabel = engine::LabelTTF::create("", kFont, 12);
    m_pageLabel->setColor(kWhite);
    // Anchored at its right edge, so a longer text such as "10/12" grows to the left.
    m_pageLabel->setAnchorPoint({1, 0});
    m_pageLabel->setPosition({380, 19});
    addChild(m_pageLabel.get());
    updatePageLabel();
    return true;
}

void MenuSceneNotice::createControl(UIResource* resource) {
    UIBase::createControl(resource);
    const auto makeArrow = [&](const char* file, float x) {
        auto arrow = PivSpriteTouch::pivSpriteTouchWithfile(file);
        const engine::Size size = arrow->getContentSize();
        arrow->setAnchorPoint({0.5f, 0.5f});
        arrow->setMinTouchSize(kArrowTouchSize);
        // The anchor is in the middle, so half the size is added to make x the left edge and 151
        // the bottom edge of the picture.
        arrow->setPosition({size.width / 2 + x, size.height / 2 + 151});
        addChild(arrow.get(), kArrowZ);
        return arrow;
    };
    if (resource->id == "btn_close") {
        m_close = createSpriteButton("btn_close", "Tutup", 12, kCaption);
        if (!m_close) return;
        centreAnchor(m_close.get());
        m_close->setCallback(this, [this](engine::Object*) { closeStep(); });
    } else if (resource->id == "btn_right") {
        m_right = makeArrow("Intro/Notice/notice_arrow_right.png", 452);
        m_right->setCallback(this, [this](engine::Object*) { nextPage(); });
    } else if (resource->id == "btn_left") {
        m_left = makeArrow("Intro/Notice/notice_arrow_left.png", 4);
        m_left->setCallback(this, [this](engine::Object*) { previousPage(); });
    } else if (resource->id == "btn_check") {
        m_tick = createSpriteButton("btn_check", nullptr, 12, kCaption);
        if (!m_tick) return;
        centreAnchor(m_tick.get());
        // The visibility is the tick's only state: the callback flips it and BackToGamePlay reads
        // it.
        m_tick->setVisible(false);
        m_tick->setForceTouch();  // hidden until ticked, and still touchable
        m_tick->setCallback(this, [this](engine::Object*) { m_tick->setVisible(!m_tick->isVisible()); });
    }
}

void MenuSceneNotice::buildPages() {
    for (const NoticeData* notice : NoticeDataManager::shared().currentNotices(NoticeDataManager::today())) {
        m_building = engine::make<cPivIcon>();
        // A download can finish after the window is gone; the weak pointer then fails to lock and
        // the callback does nothing.
        engine::WeakPtr<MenuSceneNotice> self(this);
        if (PivUtility::isExistResourceFile(
                "/Notice", notice->img, false, this,
                [self] {
                    if (auto window = self.lock()) window->onPictureArrived();
                },
                false)) {
            auto picture = engine::Sprite::create(PivUtility::getResourceFilePath("/Notice", notice->img));
            // A picture that cannot be created leaves an empty page, which still gets its link and
            // its place in the count.
            if (picture) {
                picture->setPosition(kPicturePosition);
                m_building->initIcon(picture.get());
            }
        } else {
            const engine::Size size = getContentSize();
            // Stands in for the picture until onPictureArrived builds the pages again.
            m_building->initLoadingAni({size.width / 2, size.height / 2});
        }
        m_links.push_back(notice->url);
        m_pages.push_back(m_building);
        addChild(m_building.get());
    }
    m_pageCount = static_cast<int>(m_pages.size());
    // Starts on the last notice. Without notices this is -1, which showPage rejects, and the link
    // stays empty.
    m_page = m_pageCount - 1;
    m_link = m_page >= 0 ? m_links[m_page] : std::string();
    showPage(m_page);
}

// Rebuilds every page instead of filling in one. Pages and links are cleared together because
// buildPages appends to both, and the window returns to the last page.
void MenuSceneNotice::onPictureArrived() {
    if (m_building) m_building->removeFromParentAndCleanup(true);
    for (auto& page : m_pages) page->removeFromParentAndCleanup(true);
    m_pages.clear();
    m_links.clear();
    buildPages();
    updatePageLabel();
}

void MenuSceneNotice::showPage(int page) {
    // An index out of range leaves the visible page and the link as they were.
    if (page < 0 || page >= static_cast<int>(m_links.size())) return;
    m_link = m_links[page];
    for (int j = 0; j < static_cast<int>(m_pages.size()); ++j) m_pages[j]->setVisible(j == page);
}

void MenuSceneNotice::updatePageLabel() {
    if (!m_pageLabel) return;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", m_page + 1, m_pageCount);
    m_pageLabel->setString(text);
}

void MenuSceneNotice::nextPage() {
    if (m_pageCount <= 0) return;
    m_page = (m_page + 1) % m_pageCount;
    showPage(m_page);
    updatePageLabel();
}

void MenuSceneNotice::previousPage() {
    if (m_pageCount <= 0) return;
    // Adding the count keeps the left side of % from going negative: from page 0 of 3, (0 - 1 + 3)
    // % 3 is 2, where -1 % 3 would stay -1.
    m_page = (m_page - 1 + m_pageCount) % m_pageCount;
    showPage(m_page);
    updatePageLabel();
}

void MenuSceneNotice::closeStep() {
    // With three notices and no other paging, two taps show index 1 and then 0, and the third
    // leaves. Without notices the index is -1, so the first tap leaves.
    if (m_page <= 0) {
        BackToGamePlay();
        return;
    }
    --m_page;
    showPage(m_page);
    updatePageLabel();
}

void MenuSceneNotice::checkButtons(float) {
    // The window and its buttons stay alive until the handler that a button runs has returned.
    engine::RefPtr<MenuSceneNotice> self(this);
    for (const auto& button : {m_close, m_right, m_left, m_tick}) {
        if (button && button->isSelected()) return;
    }
}

bool MenuSceneNotice::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    const engine::Point point = touch->getLocation();
    if (!kTouchBox.contains(point)) return false;
    m_touchDown = true;
    m_touchPoint = point;
    return true;
}

void MenuSceneNotice::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    engine::RefPtr<MenuSceneNotice> self(this);
    if (!m_touchDown) return;
    m_touchDown = false;
    const engine::Point d = touch->getLocation() - m_touchPoint;
    const bool level = d.y > -kSwipeYSlack && d.y < kSwipeYSlack;
    // Unlike the arrows, a swipe stops at both ends. From (150, 150) to (260, 170) the distance is
    // (110, 20), which is level and long enough to go to the next page.
    if (level && d.x > kSwipeX && m_page + 1 < m_pageCount) {
        showPage(++m_page);
        updatePageLabel();
    } else if (level && d.x < -kSwipeX && m_page > 0) {
        showPage(--m_page);
        updatePageLabel();
    }
    if (m_link.size() >= kMinLinkLength) {
        if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->openUrl(m_link.c_str());
    }
}

void MenuSceneNotice::BackToGamePlay() {
    // Removing the window from its parent may drop the last other reference, and members are still
    // used after that.
    engine::RefPtr<MenuSceneNotice> self(this);
    unschedule(&MenuSceneNotice::checkButtons);
    auto& defaults = engine::UserDefault::shared();
    // 2 keeps the window closed for the rest of the day and 1 lets it open again, as
    // noticeAllowedToday reads it. A missing tick button counts as not ticked.
    defaults.setIntegerForKey("NOTICE_VIEW", m_tick && m_tick->isVisible() ? 2 : 1);
    defaults.flush();
    engine::Scene* running = engine::Director::shared().getRunningScene();
    auto* title = running ? dynamic_cast<MenuScene*>(running->getChildByTag(MenuScene::kLayerTag)) : nullptr;
    if (title) {
        engine::RefPtr<MenuScene> held(title);
        // The flag has to be set first: setStartGameScene returns without replacing the scene when
        // it is false.
        held->setStartGameCene(true);
        held->setStartGameScene();
    }
    removeFromParentAndCleanup(true);
    PivUtility::removeDownloadCallBack(this);
    if (m_building) m_building->removeFromParentAndCleanup(true);
}
