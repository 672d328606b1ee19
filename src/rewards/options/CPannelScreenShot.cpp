/*
 * Shows a viewfinder over the shop and turns a tap into a picture file in the device's gallery. A
 * tap on the cancel button closes the panel, and any other accepted tap hides the viewfinder,
 * draws the scene into a texture and saves it, all within touchBegan. A timer brings the
 * viewfinder back two seconds later, whether or not the picture was saved. The path of the last
 * saved picture is kept in the static sImagePath, which is empty after a failed attempt.
 */
#include "rewards/options/CPannelScreenShot.h"

#include <ctime>

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "net/PVCurl.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"

std::string CPannelScreenShot::sImagePath;

namespace {
constexpr const char* kFolder = "Image_UI_capture/";
constexpr float kShowAgainAfter = 2.0f;  // seconds
constexpr float kCornerSize = 52;        // points; a corner stands 5 points in from the edges
constexpr float kCancelTouchSize = 50;
constexpr int kPictureWidth = 480, kPictureHeight = 320;  // points
}  // namespace

// The numbers are not padded: month 4, day 9 at 15:07:03 gives a name ending in 4_9_15_7_3.jpg.
// Two pictures within the same second get the same name.
std::string CPannelScreenShot::pictureName(int month, int day, int hour, int minute, int second) {
    return MakeStr("Glimora%d_%d_%d_%d_%d.jpg", month, day, hour, minute, second);
}

CPannelScreenShot::CPannelScreenShot() = default;

CPannelScreenShot::~CPannelScreenShot() {
    // The panel can be destroyed before the two seconds are over, and the timer must not call into
    // it then.
    unschedule(&CPannelScreenShot::ShowUi);
}

void CPannelScreenShot::onEnter() {
    TakesTouches::onEnter();
    PivBaseLayer::init();
    m_winSize = engine::Director::shared().getWinSize();
    m_isShooting = false;
    // The sprites are built on the first entry only; entering again finds m_center set and adds no
    // second set.
    if (!m_center) ScreenSpritesUI();
}

void CPannelScreenShot::ScreenSpritesUI() {
    const float w = m_winSize.width, h = m_winSize.height;
    const std::string folder = kFolder;
    m_center = ui::addPicture(*this, folder + "view_center", {w / 2, h / 2});
    // Corners are placed by their bottom left point, so the far ones step back by their own size
    // and the margin: 52 + 5 = 57. On a screen 480 wide and 320 high the top right one stands at
    // 423, 263 and ends 5 points from both edges.
    const float far = kCornerSize + 5;
    m_corners[0] = ui::addPicture(*this, folder + "view_lt", {5, h - far}, ui::Anchor::BottomLeft);
    m_corners[1] = ui::addPicture(*this, folder + "view_lb", {5, 5}, ui::Anchor::BottomLeft);
    m_corners[2] = ui::addPicture(*this, folder + "view_rt", {w - far, h - far}, ui::Anchor::BottomLeft);
    m_corners[3] = ui::addPicture(*this, folder + "view_rb", {w - far, 5}, ui::Anchor::BottomLeft);
    m_cancelButton = ui::addPicture(*this, "Image_UI/phone/btn_pink_s", {w / 2, h / 2 - 120});
    m_cancelLabel = ui::addLabel(*this, "Batal", {w / 2, h / 2 - 120}, 11, ui::kBrown);
}

bool CPannelScreenShot::touchBegan(engine::Touch* touch, engine::TouchEvent*) {
    if (PivUtility::getGamePopupState() != int(PopupState::Screenshot) || m_isShooting) return false;
    engine::RefPtr<CPannelScreenShot> self(this);
    // The button must be visible to answer, so it does not react while the viewfinder is hidden
    // after a shot.
    if (m_cancelButton && m_cancelButton->isVisible() &&
        PivUtility::getRect(m_cancelButton.get(), kCancelTouchSize).contains(touch->getLocation())) {
        PivSoundManager::sharedData()->PlaySoundEffec("Sound/Mobile_click01.mp3");
        BackToGamePlay();
        return true;
    }
    // The hiding must come before screenshot(), because this panel is part of the tree that is
    // drawn and would appear in the picture.
    RemoveSpritesFromScene();
    m_isShooting = true;
    scheduleOnce(&CPannelScreenShot::ShowUi, kShowAgainAfter);
    PivSoundManager::sharedData()->PlaySoundEffec("Sound/Mobile_Camera.mp3");
    screenshot();
    return true;
}

bool CPannelScreenShot::screenshot() {
    // Cleared first, so that a failure further down does not leave the path of an earlier picture
    // standing.
    sImagePath.clear();
    auto target = engine::RenderTexture::create(kPictureWidth, kPictureHeight);
    // The node drawn is the parent of this panel's parent; without it there is nothing to draw and
    // the attempt ends here.
    engine::Node* scene = getParent() ? getParent()->getParent() : nullptr;
    if (!target || !scene) {
        engine::log("screenshot: no picture could be drawn");
        m_isShooting = false;
        return false;
    }
    target->setPosition({kPictureWidth / 2.0f, kPictureHeight / 2.0f});
    target->begin();
    // Whatever is visited between begin and end is drawn into the texture instead of onto the
    // screen.
    scene->visit();
    target->end();

    const std::time_t now = std::time_t(PivUtility::getCurrentTimeSecond());
    std::tm local{};
    localtime_r(&now, &local);
    auto& files = engine::FileUtils::shared();
    const std::string gallery = files.devicePath(kGalleryFolder);
    // A result of 0 is only logged; if the album folder really is unusable, saveToFile below fails
    // and ends the attempt.
    if (PVCurl::directoryCenter(gallery, kAlbum) == 0) engine::log("error");
    const std::string path = std::string(kGalleryFolder) + kAlbum + "/" +
                             pictureName(local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    // Only a picture that was written is told as saved.
    if (!target->saveToFile(files.devicePath(path))) {
        engine::log("screenshot: cannot write %s", path.c_str());
        m_isShooting = false;
        return false;
    }
    // Holds the path before devicePath is applied, and is set ahead of the popup so that it is
    // already there when the popup opens.
    sImagePath = path;
    m_isShooting = false;
    PopupManager::sharedManager()->pushPopupOneButton(OneButton::Screenshot);
    return true;
}

void CPannelScreenShot::RemoveSpritesFromScene() {
    for (engine::Node* sprite :
         {static_cast<engine::Node*>(m_center.get()), static_cast<engine::Node*>(m_cancelButton.get()),
          static_cast<engine::Node*>(m_cancelLabel.get())})
        if (sprite) sprite->setVisible(false);
    for (auto& corner : m_corners)
        if (corner) corner->setVisible(false);
}

void CPannelScreenShot::ShowUi(float) {
    unschedule(&CPannelScreenShot::ShowUi);
    for (engine::Node* sprite :
         {static_cast<engine::Node*>(m_center.get()), static_cast<engine::Node*>(m_cancelButton.get()),
          static_cast<engine::Node*>(m_cancelLabel.get())})
        if (sprite) sprite->setVisible(true);
    for (auto& corner : m_corners)
        if (corner) corner->setVisible(true);
}

void CPannelScreenShot::BackToGamePlay() {
    // Leaving the parent may drop the last other reference, and the HUD still has to be restored
    // after that.
    engine::RefPtr<CPannelScreenShot> self(this);
    PivBaseLayer::BackToGamePlay();
    GameScene* scene = PivUtility::getGameScene();
    removeFromParentAndCleanup(true);
    // The HUD takes touches again and the state returns to Playing before its hidden parts, the
    // quest arrow and the quest menu are shown.
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) hud->addMainMenuTouchDelegate();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) {
        hud->showMainUI();
        hud->showTopUI();
        hud->showTopMyUI();
        hud->SetQuestArrow(true);
    }
    if (QuestManager* quests = QuestManager::sharedQuestManager()) quests->MenuQuestVisible(true);
}
