// The cursor ring: its buttons on a pentagon of radius 100 around the selected object, its per-frame follow
// and its touch test.
#include "decoration/mode/CursorCircle.h"

#include <algorithm>

#include "app/PivMath.h"
#include "app/PivSoundManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "decoration/actions/GameSceneDecoProcess.h"
#include "decoration/mode/GameSceneDeco.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "quests/CPannelTutorial.h"
#include "shopscene/GameScene.h"
#include "ui/buttons/cUIButton.h"

namespace {

constexpr const char* kFolder = "Image_UI_ShopDeco/phone/";
constexpr int kRingZ = 4;
// Scaling leaves a button's content size unchanged, which is why placeButtons multiplies by the
// scale itself.
constexpr float kButtonScale = 0.8f;
constexpr const char* kRotateSound = "Sound/rotate_furniture.mp3";
constexpr const char* kKeepSound = "Sound/putout.mp3";
// The values are also indexes into m_buttons, and loops cast their counter back to Slot. Fourth
// has to stay last, so that a button count of 3 leaves out exactly that one.
enum Slot { Cancel, Select, Rotate, Fourth };

// Corners of the pentagon, in whole degrees: 162, 18, 90 and -54 (the corner at -126 stays empty).
engine::Point cornerOf(PivMath& math, Slot slot) {
    const double r = CursorCircle::kRadius;
    switch (slot) {
        // With a radius of 100 this is about (-95.1, 30.9); Select mirrors it at (95.1, 30.9), and
        // Fourth lands near (58.8, -80.9).
        case Cancel: return {float(-r * math.getCos(18)), float(r * math.getSin(18))};
        case Select: return {float(r * math.getCos(18)), float(r * math.getSin(18))};
        case Rotate: return {0, float(r)};
        case Fourth: return {float(r * math.getCos(54)), float(-r * math.getSin(54))};
    }
    return {0, 0};
}

// Looks the chain up afresh on each call and gives null if a link is missing, in which case a
// button handler does nothing beyond its sound.
GameSceneDecoProcess* processor() {
    GameScene* scene = PivUtility::getGameScenePtr();
    GameSceneDeco* deco = scene ? scene->getM_gameDeco() : nullptr;
    return deco ? deco->getM_decoProcess() : nullptr;
}

// The strip of the screen, bottom to top, that the ring's buttons may stand in: the window, less the bands that
// write words of their own over the floor (the relocate tip at the bottom, the tutorial guide's box at the top),
// so that no button hides those words and none is hidden under them.
struct Room {
    float bottom, top;
};
Room buttonRoom(GameScene* scene, float height) {
    Room room{0, height};
    if (!scene) return room;
    GameSceneDeco* deco = scene->getM_gameDeco();
    CPannelTutorial* tutorial = scene->getM_isPannelTutorial();
    engine::Node* const bands[] = {deco ? deco->getM_spRelocateTip() : nullptr,
                                   tutorial ? tutorial->getTalkBox() : nullptr};
    for (engine::Node* band : bands) {
        // A hidden or detached band covers nothing on screen, so it takes no room away.
        if (!band || !band->isVisible() || !band->getParent()) continue;
        const engine::Rect box = PivUtility::getRect(band);
        // The band's middle decides which edge it belongs to. In a window 320 high, a band from 0
        // to 40 raises the bottom to 40, and one from 250 to 310 lowers the top to 250. With two
        // bands on one side, min and max keep the tighter limit.
        if (box.midY() > height / 2)
            room.top = std::min(room.top, box.minY());
        else
            room.bottom = std::max(room.bottom, box.maxY());
    }
    return room;
}

void play(const char* sound) {
    PivSoundManager::sharedData()->PlaySoundEffec(sound);
}

}  // namespace

CursorCircle::CursorCircle() {
    schedule(&CursorCircle::loopCheckTouched);
}

CursorCircle::~CursorCircle() = default;

// May return null when creation fails, so the code that walks m_buttons tests each slot.
engine::RefPtr<cUIButton> CursorCircle::makeButton(const char* image, void (CursorCircle::*handler)(engine::Object*)) {
    auto button = cUIButton::createButton(image, nullptr, 10, {255, 255, 255});
    if (button) button->setTarget(this, handler);
    return button;
}

// The order matters. The scene, object ID and kind are stored before setCursorPosition reads them,
// the button count is set before the loops that use it, and the circle and buttons exist before
// they are attached.
bool CursorCircle::init(unsigned objectID, bool keepable, unsigned objectKind) {
    m_hasAllButton = false;
    m_pGameScene = PivUtility::getGameScenePtr();
    Furniture* piece = CFurnitureMng::sharedMng()->getFurniture(int(objectID));
    if ((piece && piece->getKind() == FurnitureKind::WallPanel) || objectKind == kFloorTile) m_hasAllButton = true;
    m_nObjectID = objectID;
    m_isKeepable = keepable ? 1 : 0;
    m_nObjectKind = objectKind;
    if (m_pGameScene) m_pGameScene->addChild(this, kRingZ);
    m_pMath = PivMath::sharedMath();
    m_touchPos = {0, 0};
    m_isTouchedInCircle = false;
    setCursorPosition();
    // A piece that can't be kept and has no "all" button gets 3 buttons; a floor tile gets 4 even
    // when it is not keepable.
    m_nButtonCount = (keepable || m_hasAllButton) ? 4 : 3;
    for (auto& button : m_buttons) button = nullptr;
    scheduleUpdate();
    initSpriteCircle();
    initSpriteButtons(keepable);
    addCircleToScene();
    addButtonsToCircle();
    return true;
}

void CursorCircle::initSpriteCircle() {
    m_spCircle = PivUtility::spriteWithFile(std::string(kFolder) + "cursor_circle.png");
}

// The circle is a child of the game scene, not of this node, so m_cursorPos must be in the scene's
// coordinates and the circle has to be moved separately.
void CursorCircle::addCircleToScene() {
    if (!m_spCircle || !m_pGameScene) return;
    m_pGameScene->addChild(m_spCircle.get(), kRingZ);
    m_spCircle->setPosition(m_cursorPos);
}

void CursorCircle::addButtonsToCircle() {
    if (!m_spCircle) return;
    for (unsigned i = 0; i < m_nButtonCount; ++i)
        if (m_buttons[i]) m_spCircle->addChild(m_buttons[i].get());
    // Comes before placeButtons, which reads the tip's current rectangle to work out the room left
    // for the buttons.
    keepTheTipClear();
    placeButtons();
}

void CursorCircle::keepTheTipClear() {
    if (GameSceneDeco* deco = m_pGameScene ? m_pGameScene->getM_gameDeco() : nullptr)
        deco->keepTipClearOf(m_spCircle.get());
}

// Each button sits on its pentagon corner, as long as the whole button lies in the room the screen leaves it.
// Near the room's top the rotate button goes to the corner below the ring instead, where the pentagon is open; any
// button that still sticks out is pushed in from the edge, so that every one can be seen and tapped.
void CursorCircle::placeButtons() {
    if (!m_spCircle || !m_pMath) return;
    const engine::Size size = m_spCircle->getContentSize();
    const engine::Point centre{size.width / 2, size.height / 2};
    const float width = PivUtility::getWindowSizeWidth();
    const Room room = buttonRoom(m_pGameScene, PivUtility::getWindowSizeHeight());
    for (unsigned i = 0; i < m_nButtonCount; ++i) {
        cUIButton* button = m_buttons[i].get();
        if (!button) continue;
        const engine::Size box = button->getContentSize();
        // Half of the size as drawn: a button 60 wide at scale 0.8 gives 24.
        const float halfWidth = box.width * button->getScaleX() / 2, halfHeight = box.height * button->getScaleY() / 2;
        engine::Point corner = cornerOf(*m_pMath, Slot(i));
        // With the cursor at y 250, a half height of 24 and a room top of 320, the button would
        // reach 250 + 100 + 24 = 374, so it flips to 100 below the centre, at y 150.
        if (Slot(i) == Rotate && m_cursorPos.y + corner.y + halfHeight > room.top) corner.y = -corner.y;
        engine::Point at = m_cursorPos + corner;
        // std::clamp needs its lower limit not to exceed the upper, so a window too narrow for the
        // button skips the step. Otherwise, with the cursor at x 50, Cancel's -45.1 becomes 24 for
        // a half width of 24.
        if (width > 2 * halfWidth) at.x = std::clamp(at.x, halfWidth, width - halfWidth);
        if (room.top - room.bottom > 2 * halfHeight)
            at.y = std::clamp(at.y, room.bottom + halfHeight, room.top - halfHeight);
        // Turns the scene position back into the circle's own space, where children are measured
        // from its lower left corner and the ring's middle is at centre.
        button->setPosition(at - m_cursorPos + centre);
    }
}

void CursorCircle::initSpriteButtons(bool keepable) {
    const std::string folder = kFolder;
    m_buttons[Cancel] = makeButton((folder + "btn_x.png").c_str(), &CursorCircle::onBtnCancel);
    m_buttons[Select] = makeButton((folder + "btn_furnish.png").c_str(), &CursorCircle::onBtnSelect);
    m_buttons[Rotate] = makeButton((folder + "btn_rotate.png").c_str(), &CursorCircle::onBtnRotate);
    if (keepable) m_buttons[Fourth] = makeButton((folder + "btn_keep.png").c_str(), &CursorCircle::onBtnKeep);
    // Runs after the keep button is made, so a wall panel or floor tile that is also keepable ends
    // up with "all" in the shared fourth slot.
    if (m_hasAllButton) m_buttons[Fourth] = makeButton((folder + "btn_all.png").c_str(), &CursorCircle::onBtnAll);
    for (unsigned i = 0; i < m_nButtonCount; ++i)
        if (m_buttons[i]) m_buttons[i]->setScale(kButtonScale);
}

// The position is refreshed first because the circle, the tip and the buttons are all laid out
// from it, and the object may have moved since the last frame.
void CursorCircle::update(float) {
    setCursorPosition();
    if (m_spCircle) m_spCircle->setPosition(m_cursorPos);
    keepTheTipClear();
    placeButtons();
}

void CursorCircle::setCursorPosition() {
    GameScene* scene = m_pGameScene;
    CIsometricMap* map = scene ? scene->getM_isometricManager() : nullptr;
    // Without a map the last position stands, as it does further down when no sprite is found for
    // the object.
    if (!map) return;
    engine::Node* sprite = nullptr;
    if (m_nObjectKind == kFurniture)
        sprite = CFurnitureMng::sharedMng()->getFurnitureBitmap(int(m_nObjectID));
    else if (m_nObjectKind == kFloorTile)
        sprite = map->getShopTilePivSpriteMap(map->getPreMouseX(), map->getPreMouseY());
    else {
        // Kinds other than furniture and floor tile have no sprite to follow, so the ring goes to
        // the origin.
        m_cursorPos = {0, 0};
        return;
    }
    if (sprite) m_cursorPos = map->GetRealPositionWithMapObject(sprite);
}

void CursorCircle::loopCheckTouched(float) {
    engine::RefPtr<CursorCircle> self(this);
    for (auto& button : m_buttons)
        if (button && button->isSelected()) return;
}

// Expects the point in the same space as m_cursorPos. The limit is strict: an offset of (30, 40)
// is 50 away and inside, while (60, 80) is exactly 100 away and outside. The button corners lie on
// that limit, so a touch on a button's outer part can count as outside.
bool CursorCircle::isTouchBeganInCircle(engine::Point point) {
    m_touchPos = point;
    m_isTouchedInCircle = PivMath::getDistance(m_cursorPos, point) < kRadius;
    return m_isTouchedInCircle;
}

// The buttons are children of the circle, so they disappear with it; update goes on moving them
// while they are hidden.
void CursorCircle::hideCursor() {
    if (m_spCircle) m_spCircle->setVisible(false);
}

void CursorCircle::showCursor() {
    if (m_spCircle) m_spCircle->setVisible(true);
}

void CursorCircle::onBtnCancel(engine::Object*) {
    play(PivSoundManager::kClick);
    if (GameSceneDecoProcess* process = processor()) process->processAfterCancelButton();
}

void CursorCircle::onBtnSelect(engine::Object*) {
    play(PivSoundManager::kClick);
    if (GameSceneDecoProcess* process = processor()) process->processAfterSelectButton();
}

void CursorCircle::onBtnRotate(engine::Object*) {
    play(kRotateSound);
    if (GameSceneDecoProcess* process = processor()) process->processAfterRotateButton();
}

void CursorCircle::onBtnKeep(engine::Object*) {
    const int state = PivUtility::getGamePopupState();
    // Leaves before the sound, so a tap made while a one- or two-button popup is up has no effect
    // and is silent.
    if (state == GameSceneDeco::kOneButtonTag || state == GameSceneDeco::kTwoButtonTag) return;
    play(kKeepSound);
    if (GameSceneDecoProcess* process = processor()) process->processAfterKeepButton();
}

void CursorCircle::onBtnAll(engine::Object*) {
    play(PivSoundManager::kClick);
    if (GameSceneDecoProcess* process = processor()) process->processAllBatchButton();
}
