// The all-clean notice: title, particle burst, bonus picture and the reward line of 100 gold and 10 EXP.
#include "shopscene/cleaning/CPannelAllClean.h"

#include <string>

#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/cleaning/CleaningController.h"
#include "shopscene/cleaning/CleaningView.h"
#include "ui/Layering.h"
#include "ui/buttons/cPivSprite.h"

namespace {

// Builds the reward notice out of separate sprites and later clears them away.
// CleaningController::allClean calls initWithScene and then initIcons, which also draws the gold
// and EXP amounts. The sprites are children of the scene and not of the panel, so removing the
// panel alone would leave them on the screen. RemoveSpritesFromScene therefore has to run before
// the panel is dropped.
constexpr const char* kUiFolder = "Image_UI/phone/";
constexpr float kDigitWidth = 11;
// The amounts match the reward that cleaning records.
constexpr const char* kGoldAmount = "100";
constexpr const char* kExpAmount = "10";

// The sprite is kept by the scene once added; the panel only remembers it.
engine::Sprite* addTo(GameScene* scene, const std::string& name, const char* folder, engine::Point at) {
    auto sprite = PivUtility::initPivSprite(name, folder);
    // A picture that cannot be made leaves a null pointer, which RemoveSpritesFromScene passes
    // over.
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    scene->addChild(sprite.get(), ZOrder::Top);
    return sprite.get();
}

}  // namespace

void CPannelAllClean::initWithScene(GameScene* scene) {
    m_winSize = engine::Director::shared().getWinSize();
    m_scene = scene;
    m_title = nullptr;
    m_frameCount = 0;
}

void CPannelAllClean::initIcons() {
    m_title = addTo(m_scene, "label_clean", CleaningView::kFolder, {m_winSize.width * 0.5f, m_winSize.height * 0.5f});
    m_bonus = addTo(m_scene, "bonus", kUiFolder, {156, 120});
    initGold();
    initExp();
    // Tested only after the bonus and the amounts are placed, so a missing title costs the burst
    // but not the reward line.
    if (!m_title) return;
    if (auto burst = PivUtility::particleWithFile("Particles/AllClean.plist")) {
        burst->setPosition({m_winSize.width * 0.5f - 50, m_winSize.height * 0.5f - 135});
        burst->setAutoRemoveOnFinish(true);
        m_title->addChild(burst.get(), 10);
    }
}

void CPannelAllClean::initGold() {
    const std::string amount = kGoldAmount;
    // For "100" this places gold_1 at x 229 and gold_0 at 240 and 251. The limit of 3 keeps a
    // longer amount out of the EXP half of m_digits.
    for (std::size_t i = 0; i < amount.size() && i < 3; ++i)
        m_digits[i] = addTo(m_scene, MakeCCString("gold_%d", amount[i] - '0')->text(), kUiFolder,
                            {229 + kDigitWidth * float(i), 121});
    m_goldIcon = addTo(m_scene, "gold", kUiFolder, {209, 121});
}

void CPannelAllClean::initExp() {
    const std::string amount = kExpAmount;
    // EXP digits start at index 3: "10" fills slots 3 and 4 at x 315 and 326, and slot 5 stays
    // null.
    for (std::size_t i = 0; i < amount.size() && i < 3; ++i)
        m_digits[3 + i] = addTo(m_scene, MakeCCString("xp_%d", amount[i] - '0')->text(), kUiFolder,
                                {315 + kDigitWidth * float(i), 121});
    m_expIcon = addTo(m_scene, "xp", kUiFolder, {295, 121});
}

void CPannelAllClean::RemoveSpritesFromScene() {
    // Clearing the pointer along with the removal makes a second call harmless, and the parent
    // test covers a sprite already detached.
    auto take = [this](engine::Sprite*& sprite) {
        if (sprite && sprite->getParent()) sprite->getParent()->removeChild(sprite, true);
        sprite = nullptr;
    };
    take(m_title);
    take(m_bonus);
    take(m_goldIcon);
    take(m_expIcon);
    for (auto& digit : m_digits) take(digit);
    if (CleaningController* cleaning = m_scene ? m_scene->getM_cleaningController() : nullptr)
        if (CleaningView* view = cleaning->getView()) view->removeAllCleanSpriteFromScene();
}
