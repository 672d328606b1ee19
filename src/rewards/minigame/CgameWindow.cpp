/*
 * Runs a timed dress-up round: the player picks a category tab, taps an offered garment to put it
 * on the mannequin, and ends the round with OK, with the close button or by running out of time.
 * showWindow builds the background and tabs first, because the icons and the timer hang on m_back
 * and the icons depend on the current tab. The game data comes from the controller through
 * _vars(), while drawing and touch handling share m_tabs and m_nCurCategory. All three endings
 * call BackToGamePlay to tear the window down before they set the result state or call the
 * controller.
 */
#include "rewards/minigame/CgameWindow.h"

#include <algorithm>

#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "rewards/minigame/CmainProccess.h"
#include "rewards/minigame/Cmaneq.h"
#include "rewards/minigame/CodiGameDP.h"
#include "rewards/minigame/SmainVars.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

using coordination::Folder;

namespace {

constexpr engine::Color3B kDarkRed{84, 44, 44};
constexpr const char* kNotices[] = {
    "Mohon koordinasi manekin dengan teratur dan pilih baju satu per satu di kategori yang bersangkutan!",
    "Ketenaran meningkat mengikuti nilai koordinasi",
    "Berbagai macam tema baju akan muncul jika level koordinasi meningkat.",
};
constexpr float kNoticeFadeIn = 1, kNoticeStay = 2, kNoticeFadeOut = 1;  // seconds
// The notice wraps in a box between the tabs' row and the close button.
constexpr engine::Size kNoticeBox{330, 28};
constexpr float kTabPitch = 55;
// The row of tabs starts at the shelf's left edge, inside the window's stitched seam: a caption is wider than its
// plate, and the first one would otherwise lie across the seam.
constexpr float kFirstTabX = 8;
constexpr float kDigitPitch = 9;
// The time gauge is the licence book's, longer than this window has room for beside its digits.
constexpr float kGaugeScale = 0.75f;
// A tab is hit a little outside its picture.
constexpr float kTabHitWidth = 1.1f, kTabHitHeight = 1.2f;

// A null record, or one that is not a dictionary, gives -1, the value that currentCategory also
// uses for no category.
int categoryOf(const engine::Object* record) {
    auto* dictionary = dynamic_cast<const engine::Dictionary*>(record);
    return dictionary ? PivUtility::valueForKeyInt("Kind", dictionary) : -1;
}

}  // namespace

float CgameWindow::limitFor(int targets) {
    // Fewer than three targets (a theme short of pieces) get the shortest limit: the bar divides by it.
    if (targets >= 5) return 40;
    if (targets == 4) return 35;
    return 30;
}

// Gives the number in the caption's file name; an unknown id borrows picture 1.
int CgameWindow::tabPictureOf(int category) {
    switch (category) {
        case SmainVars::kTop: return 1;
        case SmainVars::kBottom: return 2;
        case SmainVars::kOnePiece: return 3;
        case SmainVars::kShoes: return 4;
        case SmainVars::kAccessory: return 5;
        default: return 1;
    }
}

// Sorts by id, then rotate lifts the first one-piece entry to the front and moves those before it
// one place along: sorted A, B, one-piece, C becomes one-piece, A, B, C. It works on its own copy,
// so the caller's list keeps its order.
std::vector<int> CgameWindow::tabOrder(std::vector<int> categories) {
    std::stable_sort(categories.begin(), categories.end());
    const auto onePiece = std::find(categories.begin(), categories.end(), int(SmainVars::kOnePiece));
    if (onePiece != categories.end()) std::rotate(categories.begin(), onePiece, onePiece + 1);
    return categories;
}

CgameWindow::CgameWindow() : CoordinationWindow(coordination::kGameState) {}

CgameWindow::~CgameWindow() {
    unschedule(&CgameWindow::updateLimitTimer);
    RemoveSpritesDpList();
}

void CgameWindow::showWindow() {
    GameWindowSprites();
    setIcons();
    // Starts even when the background failed to load: the timer then draws nothing but still
    // counts down to the result window.
    setLimitTimer();
}

void CgameWindow::GameWindowSprites() {
    GameWindowSpritesUI();
    themetitle();
}

void CgameWindow::GameWindowSpritesUI() {
    RemoveSpritesFromScene();
    const float w = m_winSize.width, h = m_winSize.height;
    m_back =
        initSpriteWithFileName(backParent(), "main_back_2", {w / 2, h / 2}, Folder::Coordination, coordination::kBackZ);
    if (!m_back) return;
    auto& back = *m_back;
    m_notice =
        ui::addLabel(back, "", {w / 2 + 30, h / 2 + 142}, 10, kDarkRed, ui::Anchor::Centre, kNoticeBox, ZOrder::Top);
    m_okButton = addCaptionedButton(back, coordination::picturePath(Folder::Phone, "btn_pink_s"),
                                    {w / 2 + 160, h / 2 - 140}, "OK!", 11);
    m_closeButton = initSpriteWithFileName(back, "btn_x", {w / 2 + 220, h / 2 + 142}, Folder::Phone);
    GameWindowSpritesCategory();
    // ShowCategory hides nothing itself, so the highlights are all put out first. With no tabs it
    // changes nothing, and currentCategory gives -1.
    HideAllCategory();
    ShowCategory(0);
    m_nNoticeIndex = 0;
    startActionChangeNotice();
}

void CgameWindow::GameWindowSpritesCategory() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    m_tabs.clear();
    if (!m_back || !vars) return;
    // The tabs follow the categories in their order, and the game's list of categories is kept in that order.
    std::vector<int> categories;
    for (const auto& entry : *vars->CATEGORYINFO) categories.push_back(categoryOf(entry.get()));
    m_tabs = tabOrder(categories);
    // The ids had to be copied out first, as this empties the list they came from. The new records
    // hold just Kind, and all categories go back in, even those that the cut to kMaxTabs below
    // leaves without a tab.
    vars->CATEGORYINFO->removeAllObjects();
    for (int category : m_tabs) {
        auto record = engine::Dictionary::create();
        record->setString(MakeStr("%d", category), "Kind");
        vars->CATEGORYINFO->addObject(record);
    }
    // Bounds the index into the highlight and label arrays, here and in the touch loop.
    if (m_tabs.size() > std::size_t(kMaxTabs)) m_tabs.resize(kMaxTabs);
    for (std::size_t j = 0; j < m_tabs.size(); ++j) {
        const float x = kFirstTabX + kTabPitch * float(j);
        m_tabHighlights[j] =
            ui::addPicture(*m_back, "CoodiGame/btn_tab.png", {x, 253}, ui::Anchor::BottomLeft, ZOrder::Top);
        // The caption is centred on its plate, or on a fixed point if the plate's picture is
        // missing. The first three tabs start at x 8, 63 and 118.
        const float centreX = m_tabHighlights[j] ? x + m_tabHighlights[j]->getContentSize().width / 2 : x + 27;
        const float centreY = m_tabHighlights[j] ? 253 + m_tabHighlights[j]->getContentSize().height / 2 : 265;
        m_tabLabels[j] =
            ui::addPicture(*m_back, MakeStr("Image_UI/phone/mannequin_tab0%d.png", tabPictureOf(m_tabs[j])),
                           {centreX, centreY}, ui::Anchor::Centre, ZOrder::Top + 1);
    }
}

void CgameWindow::HideAllCategory() {
    for (auto& highlight : m_tabHighlights)
        if (highlight) highlight->setVisible(false);
}

void CgameWindow::ShowCategory(int index) {
    if (index < 0 || index >= int(m_tabs.size())) return;
    m_nCurCategory = index;
    if (m_tabHighlights[std::size_t(index)]) m_tabHighlights[std::size_t(index)]->setVisible(true);
}

int CgameWindow::currentCategory() const {
    return m_nCurCategory >= 0 && m_nCurCategory < int(m_tabs.size()) ? m_tabs[std::size_t(m_nCurCategory)] : -1;
}

void CgameWindow::themetitle() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    if (!m_back || !vars || !vars->seedTheme) return;
    ui::addLabel(*m_back, vars->seedTheme->text(), {m_winSize.width / 2 + 140, m_winSize.height / 2 + 108}, 13,
                 ui::kWhite, ui::Anchor::Left, {}, ZOrder::Top);
}

void CgameWindow::setIcons() {
    RemoveSpritesDpList();
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    const int category = currentCategory();
    // Without a target there is no tab and nothing to offer.
    if (!m_back || !vars || category < 0 || !vars->m_offerItems) return;
    // The offers are indexed by category id and not by tab position, so changing the order of the
    // tabs does not disturb them.
    auto* offers = vars->m_offerItems->at<engine::Array>(std::size_t(category));
    for (std::size_t i = 0; offers && i < offers->count() && i < std::size_t(SmainVars::kOffered); ++i) {
        auto* item = offers->at<engine::Dictionary>(i);
        if (!item) continue;
        auto icon = engine::make<CodiGameDP>();
        // Fills two rows column by column: offers 0 and 1 stand at (11, 126) and (11, 9), offers 2
        // and 3 at x 111.
        const engine::Point at{11 + 100 * float(i / 2), i % 2 == 0 ? 126.0f : 9.0f};
        icon->initDP(m_back.get(), at, PivUtility::valueForKeyInt("LicenseNum", item));
        m_pIconList.push_back(icon);
    }
}

void CgameWindow::setLimitTimer() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    m_fLimitTime = limitFor(vars ? vars->m_targetCount : 0);
    m_fRemainTime = m_fLimitTime;
    m_isTimerRunning = true;
    GameWindowSpritesTimer();
    schedule(&CgameWindow::updateLimitTimer, kTick);
}

void CgameWindow::updateLimitTimer(float) {
    if (!m_isTimerRunning) return;
    // Takes off a fixed kTick per call and ignores the elapsed time passed in, so the interval
    // given to schedule must be the same constant.
    m_fRemainTime -= kTick;
    GameWindowSpritesTimer();
    if (m_fRemainTime <= 0) onTimeUp();
}

void CgameWindow::onTimeUp() {
    engine::RefPtr<CgameWindow> self(this);
    CmainProccess* controller = m_pController;
    BackToGamePlay();
    // BackToGamePlay leaves the Playing state in force, so the result state has to be set after it
    // or it would be overwritten.
    PivUtility::setGamePopupState(int(coordination::kResultState), true, true);
    if (controller) controller->showResultWindow();
}

// Rebuilds the whole gauge on each tick. As the bar is a new picture every time, its texture
// rectangle starts at full width; cropping a kept one would cut an already shortened width again.
void CgameWindow::GameWindowSpritesTimer() {
    RemoveSpritesFromTimer();
    if (!m_back) return;
    m_timer = engine::make<engine::Node>();
    m_timer->setPosition({m_winSize.width / 2 + 130, m_winSize.height / 2 + 78});
    m_back->addChild(m_timer.get(), ZOrder::Top);
    auto track = ui::addPicture(*m_timer, "Image_UI/phone/category/guage_back", {0, 0}, ui::Anchor::Left);
    auto bar = ui::addPicture(*m_timer, "Image_UI/phone/category/guage_level", {0, 0}, ui::Anchor::Left, 1);
    // The last tick can land below zero, which could give the bar a negative width.
    const float remaining = std::max(m_fRemainTime, 0.0f);
    float gaugeWidth = 0;
    if (track) {
        track->setScaleX(kGaugeScale);
        gaugeWidth = track->getContentSize().width * kGaugeScale;
    }
    if (bar && m_fLimitTime > 0) {
        bar->setScaleX(kGaugeScale);
        engine::Rect rect = bar->getTextureRect();
        // Crops the texture instead of squeezing it: a bar 200 wide with 30 of 40 seconds left
        // shows 150. Fractions are cut off, as in the digits, where 12.7 seconds reads 12.
        rect.size.width = float(int(rect.size.width * remaining / m_fLimitTime));
        bar->setTextureRect(rect);
    }
    const std::string seconds = MakeStr("%d", int(remaining));
    float x = gaugeWidth + 4;
    for (char digit : seconds) {
        ui::addPicture(*m_timer, MakeStr("Image_UI/phone/category/guage%d", digit - '0'), {x, 0}, ui::Anchor::Left);
        x += kDigitPitch;
    }
}

void CgameWindow::startActionChangeNotice() {
    if (!m_notice) return;
    m_notice->setString(kNotices[m_nNoticeIndex]);
    // The index runs 0, 1, 2 and back to 0. A notice takes 1 + 2 + 1 = 4 seconds, so a full round
    // takes 12.
    m_nNoticeIndex = (m_nNoticeIndex + 1) % int(std::size(kNotices));
    m_notice->setOpacity(0);
    // Held weakly, so that a pending action does not keep the window alive; once the window is
    // gone, lock fails and the chain of notices ends.
    engine::WeakPtr<CgameWindow> self(this);
    m_notice->runAction(
        engine::Sequence::create({engine::FadeIn::create(kNoticeFadeIn), engine::DelayTime::create(kNoticeStay),
                                  engine::FadeOut::create(kNoticeFadeOut), engine::CallFunc::create([self] {
                                      if (auto window = self.lock()) window->FinishActionChangeNotice();
                                  })})
            .get());
}

void CgameWindow::FinishActionChangeNotice() {
    // Each notice starts the next one, so the chain stops here once another popup state is in
    // force.
    if (PivUtility::getGamePopupState() == int(coordination::kGameState)) startActionChangeNotice();
}

bool CgameWindow::touchEndedWithLocation(engine::Point point) {
    // The buttons go first, and a hit ends the test there: the press may have taken the window
    // down, so its tabs and icons must not be tried afterwards.
    return touchEndedButtonWithLocation(point) || touchEndedCategoryWithLocation(point) ||
           touchEndedBlockWithLocation(point);
}

bool CgameWindow::touchEndedButtonWithLocation(engine::Point point) {
    // Copied out because the window may be gone after BackToGamePlay; the lines below that call
    // use this local and no member.
    CmainProccess* controller = m_pController;
    if (ui::hits(m_closeButton.get(), point)) {
        BackToGamePlay();
        if (controller) {
            controller->setCancel(true);
            controller->exitCodyGame();
        }
        ui::click();
        return true;
    }
    if (ui::hits(m_okButton.get(), point)) {
        BackToGamePlay();
        PivUtility::setGamePopupState(int(coordination::kResultState), true, true);
        if (controller) controller->showResultWindow();
        ui::click();
        return true;
    }
    return false;
}

bool CgameWindow::touchEndedCategoryWithLocation(engine::Point point) {
    for (std::size_t j = 0; j < m_tabs.size(); ++j) {
        const bool onHighlight = m_tabHighlights[j] && PivUtility::PtInRectToSpace(m_tabHighlights[j].get(), point,
                                                                                   kTabHitWidth, kTabHitHeight);
        const bool onLabel =
            m_tabLabels[j] && PivUtility::PtInRectToSpace(m_tabLabels[j].get(), point, kTabHitWidth, kTabHitHeight);
        // A hit on either picture counts. Should two hit areas overlap, the tab further left wins,
        // since the loop returns at its first hit.
        if (!onHighlight && !onLabel) continue;
        RemoveSpritesDpList();
        HideAllCategory();
        ShowCategory(int(j));
        setIcons();
        ui::click();
        return true;
    }
    return false;
}

bool CgameWindow::touchEndedBlockWithLocation(engine::Point point) {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    const int category = currentCategory();
    if (!vars || category < 0) return false;
    auto* offers = vars->m_offerItems->at<engine::Array>(std::size_t(category));
    for (std::size_t i = 0; i < m_pIconList.size(); ++i) {
        if (!m_pIconList[i]->touchEndedWithLocation(point)) continue;
        if (offers && i < offers->count()) vars->wearItem(offers->at<engine::Dictionary>(i));
        // A non-null vars implies a controller, so m_pController needs no test of its own here.
        if (Cmaneq* mannequin = m_pController->mannequin()) mannequin->showMannequin();
        PivSoundManager::sharedData()->PlaySoundEffec("Sound/putin.mp3");
        return true;
    }
    return false;
}

void CgameWindow::RemoveSpritesDpList() {
    // Clearing the list just drops references, so each icon is first told to remove its sprite.
    for (auto& icon : m_pIconList) icon->RemoveSprite();
    m_pIconList.clear();
}

void CgameWindow::RemoveSpritesFromTimer() {
    if (m_timer) m_timer->removeFromParentAndCleanup(true);
    m_timer = nullptr;
}

void CgameWindow::RemoveSpritesFromScene() {
    // The icons and the timer go while m_back, on which they stand, still exists. The pointers are
    // then reset because the null tests elsewhere read null as no picture.
    RemoveSpritesDpList();
    RemoveSpritesFromTimer();
    if (m_back) m_back->removeFromParentAndCleanup(true);
    m_back = m_okButton = m_closeButton = nullptr;
    m_notice = nullptr;
    m_tabHighlights = {};
    m_tabLabels = {};
}

void CgameWindow::BackToGamePlay() {
    // The base class's call and the removal at the end may drop the last reference to the window,
    // while the steps between them still use its members.
    engine::RefPtr<CgameWindow> self(this);
    PivBaseLayer::BackToGamePlay();
    m_isTimerRunning = false;
    unschedule(&CgameWindow::updateLimitTimer);
    RemoveSpritesFromScene();
    if (Cmaneq* mannequin = m_pController ? m_pController->mannequin() : nullptr) mannequin->removeMannequin();
    m_nCurCategory = 0;
    PivUtility::setGamePopupState(int(PopupState::Playing), true, true);
    removeFromParentAndCleanup(true);
}
