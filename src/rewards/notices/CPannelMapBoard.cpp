#include "rewards/notices/CPannelMapBoard.h"

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "shopscene/GameScene.h"
#include "shopscene/GameSceneTouch.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {

constexpr engine::Color3B kHighlight{255, 70, 70};
constexpr engine::Color3B kPlain{183, 76, 101};
// The "Konfirmasi" button's centre and half its width, and the room the board's line leaves before it.
constexpr engine::Point kButtonAt{414, 36};
constexpr float kButtonHalfWidth = 45, kLineToButton = 6;

struct BoardLine {
    const char* picture;
    float y;  // the line's foot
    int fontSize;
    struct Part {
        const char* text;
        float x;           // where it starts, when the text before it leaves room
        bool highlighted;  // the level and the mall's name
    } parts[4];
};
// What the board of each mall says about the next one; the last mall has no board text.
constexpr BoardLine kBoards[] = {
    {"back_downtown",
     35,
     11,
     {{"Level 16", 21, true},
      {"dicapai", 89, false},
      {"Mall Luxury", 150, true},
      {"bisa pindah ke.....!", 250, false}}},
    {"back_milano",
     38,
     15,
     {{"level 30", 55, true},
      {"ke jalan Fashion", 123, false},
      {"Milano", 182, true},
      {"bisa pindah ke.....!", 228, false}}},
    {"back_newyork",
     38,
     15,
     {{"Level 46", 33, true}, {"dicapai", 101, false}, {"New York", 161, true}, {"bisa pindah ke....!", 251, false}}},
};

}  // namespace

// A board stands at one of the map's four board points; it opens only over an idle HUD in play.
bool GameSceneTouch::tapMapBoard() {
    if (!m_scene || m_scene->getGamePopupState() != PopupState::Playing) return false;
    GameSceneUI* hud = m_scene->getGameUI();
    if (hud && hud->getM_isMenuOpened()) return false;
    if (hud) hud->removeTargetTouchDelegate();
    auto board = engine::make<CPannelMapBoard>();
    board->initWithScene();
    board->showMapBoard();
    m_scene->setGamePopupState(PopupState::MapBoard, true, true);
    return true;
}

void CPannelMapBoard::initWithScene() {
    m_winSize = engine::Director::shared().getWinSize();
    m_board = m_button = nullptr;
    m_scene = PivUtility::getGameScenePtr();
    if (m_scene) m_scene->addChild(this, ShopZOrder::Panel);
}

void CPannelMapBoard::showMapBoard() {
    PivSoundManager::sharedData()->PlaySoundEffec("Sound/Mobile_notice01.mp3");
    generateSpritesUI();
}

void CPannelMapBoard::generateSpritesUI() {
    m_board = ui::addPicture(*this, "Image_UI_Notice/notice_back", {4, 0}, ui::Anchor::BottomLeft);
    if (!m_board) return;
    auto& board = *m_board;
    const int city = PivGameData::sharedData()->getM_cityLevel();
    if (city >= 0 && city < int(std::size(kBoards))) {
        const BoardLine& line = kBoards[city];
        ui::addPicture(board, std::string("Image_UI_Notice/") + line.picture, {5, 8}, ui::Anchor::BottomLeft,
                       ZOrder::Top);
        // Each text at its place, or a blank after the one before it where that one reaches its place; what would
        // reach the button goes on a second line below, from the first text's place.
        std::vector<ui::LineText> texts;
        for (const auto& part : line.parts)
            texts.push_back({part.text, part.highlighted ? kHighlight : kPlain, part.x});
        ui::addTextLine(board, texts, {line.parts[0].x, line.y}, line.fontSize, 0,
                        kButtonAt.x - kButtonHalfWidth - kLineToButton, ZOrder::Top);
    }
    m_button = ui::addPicture(board, "Image_UI/phone/btn_pink", kButtonAt, ui::Anchor::Centre, ZOrder::Top);
    if (m_button) {
        const auto size = m_button->getContentSize();
        ui::addLabel(*m_button, "Konfirmasi", {size.width / 2, size.height / 2}, 13, ui::kBrown);
    }
}

void CPannelMapBoard::removeSpritesUI() {
    if (m_board) m_board->removeFromParentAndCleanup(true);
    m_board = m_button = nullptr;
}

bool CPannelMapBoard::touchBegan(engine::Touch*, engine::TouchEvent*) {
    return PivUtility::getGamePopupState() == int(PopupState::MapBoard);
}

void CPannelMapBoard::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (!m_button || !PivUtility::PtInRectToSpace(m_button.get(), touch->getLocation())) return;
    engine::RefPtr<CPannelMapBoard> self(this);
    ui::click();
    BackToGamePlay();
}

void CPannelMapBoard::BackToGamePlay() {
    engine::RefPtr<CPannelMapBoard> self(this);
    GameScene* scene = m_scene;
    removeSpritesUI();
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    removeFromParentAndCleanup(true);
    // The HUD's handler was taken away when the board opened.
    if (GameSceneUI* hud = scene ? scene->getGameUI() : nullptr) hud->addMainMenuTouchDelegate();
}
