// Leaving the title scene: the once-a-day notice window, then the shop scene.
#include <ctime>

#include "app/PivUtility.h"
#include "app/logo/SceneScale.h"
#include "app/title/MenuScene.h"
#include "app/title/MenuSceneNotice.h"
#include "app/title/NoticeData.h"
#include "net/PMPManagerAndroid.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"

namespace {

constexpr float kStartDelay = 0.5f;
constexpr int kNoticeZ = 2000;
// "NOTICE_VIEW" 2: "Stop untuk hari ini" was ticked on the day stored in "NOTICE".
constexpr int kNoticeHiddenToday = 2;

std::tm localToday() {
    const std::time_t now = PivUtility::getCurrentTimeSecond();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The once-a-day bookkeeping of the notice window; true when the window may open today.
bool noticeAllowedToday() {
    auto& defaults = engine::UserDefault::shared();
    const int day = localToday().tm_mday;
    const int stored = defaults.getIntegerForKey("NOTICE", 0);
    const int view = defaults.getIntegerForKey("NOTICE_VIEW", 0);
    bool changed = false;
    if (stored == 0) {
        defaults.setIntegerForKey("NOTICE", day);
        changed = true;
    } else if (stored != day) {
        defaults.setIntegerForKey("NOTICE", day);
        defaults.setIntegerForKey("NOTICE_VIEW", 1);
        changed = true;
    } else if (view == 0 || view == 1) {
        defaults.setIntegerForKey("NOTICE_VIEW", 1);
        changed = true;
    }
    if (changed) defaults.flush();
    return !(stored == day && view == kNoticeHiddenToday);
}

}  // namespace

bool MenuScene::s_startInProgress = false;

void MenuScene::scheduleGameStart() {
    schedule(&MenuScene::onGameStart, kStartDelay);
}

void MenuScene::onGameStart(float) {
    unschedule(&MenuScene::onGameStart);
    if (s_startInProgress) return;
    s_startInProgress = true;
    m_showNotice = noticeAllowedToday();
    if (m_showNotice && NoticeDataManager::shared().hasCurrentNotice(NoticeDataManager::today())) {
        auto notice = MenuSceneNotice::create();
        // The window slides up from below the screen onto its place at the origin.
        PivUtility::MoveUiAnimation(notice.get(), tUiMove::FromBelow, {0, 0});
        m_uiLayer->addChild(notice.get(), kNoticeZ);
        m_showNotice = false;
        return;  // the window enters the shop when it closes
    }
    setStartGameCene(true);
    setStartGameScene();
}

void MenuScene::setStartGameCene(bool start) {
    m_startGame = start;
    s_startInProgress = false;
}

void MenuScene::setStartGameScene() {
    engine::RefPtr<MenuScene> self(this);
    s_startInProgress = true;
    auto shopScene = GameScene::scene();
    if (!shopScene) return;
    shopScene->addChild(engine::Layer::create().get(), 0, SceneTag::PlainLayer);
    shopScene->addChild(engine::Layer::create().get(), 1, SceneTag::MapLayer);
    auto shop = GameScene::node();
    if (shop) applySceneScale(shop.get());
    if (!m_startGame || !shop) return;
    m_startGame = false;
    shopScene->addChild(shop.get(), 3, SceneTag::ShopScene);
    shop->initVariable();
    engine::Director::shared().replaceScene(shopScene.get());
    removeAllChildrenWithCleanup(true);
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->setMenuScene(nullptr);
}
