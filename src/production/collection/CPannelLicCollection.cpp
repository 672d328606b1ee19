/*
 * Draws the map of cities and acts on taps on it. An open city leaves the map for the list of its
 * sets; a closed one brings up either a move question or a notice. While a question is out,
 * m_popupKind holds the city offered, and 0 means none; answers from the question's buttons and
 * from the map's own touch handling meet in answerMove, which sends the purchase on a yes.
 * loadingCity is the other way out: it leaves the map and schedules a shop visit on the scene.
 */
#include "production/collection/CPannelLicCollection.h"

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "production/GameSceneLicenses.h"
#include "production/collection/CPannelCollectionList.h"
#include "production/collection/CollectionFrame.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"
#include "ui/popups/OneButtonKind.h"
#include "ui/popups/PopupManager.h"
#include "ui/questions/PopupTwoButton.h"
#include "ui/scripted/PopupTrainingQustion.h"

namespace {

constexpr int kHelpTopic = 70;
constexpr engine::Color3B kPriceColour{252, 248, 71};
constexpr const char* kPhone = "Image_UI/phone/";
constexpr const char* kLicense = "Image_UI_license/phone/";

void click() {
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
}

// The highest open city index: with 1 here, cities 0 and 1 are open.
int cityLevel() {
    return PivGameData::sharedData()->getM_cityNo();
}

}  // namespace

void CPannelLicCollection::initWithScene(GameScene* scene) {
    m_scene = scene;
    m_selectedCity = 0;
    m_popupKind = 0;
}

void CPannelLicCollection::ShowCollectMap() {
    if (!m_scene) m_scene = PivUtility::getGameScene();
    if (!m_scene) return;
    if (!getParent()) m_scene->addChild(this, ShopZOrder::Panel, int(PopupState::CollectionList));
    // A question left from an earlier showing no longer counts; otherwise tapCity would refuse
    // every tap.
    m_popupKind = 0;
    GenerateSpriteUI();
}

void CPannelLicCollection::GenerateSpriteUI() {
    // Clears the earlier drawing and its references, so that the map can be shown again while
    // still attached.
    RemoveSpriteUI();
    const collection::Frame frame = collection::addFrame(*this, m_goldLabel, m_cashLabel);
    m_back = frame.back;
    m_title = frame.title;
    m_close = frame.close;
    m_help = frame.help;
    ui::addLabel(*this, "Kumpulkan koleksi baju yang digemari oleh fashionista!", {240, 259}, 11, ui::kBrown,
                 ui::Anchor::Bottom, {}, ZOrder::Top);
    GenerateSpriteMap();
}

// Also runs alone when the title is tapped, without RemoveSpriteUI before it, so it detaches its
// own earlier sprites first. After RemoveSpriteUI the slots are empty and that step does nothing.
void CPannelLicCollection::GenerateSpriteMap() {
    for (int i = 0; i < kCities; ++i) {
        City& city = m_cities[std::size_t(i)];
        for (auto* old : {city.thumb.get(), city.lock.get(), city.gold.get(), city.padlock.get()})
            if (old) old->removeFromParentAndCleanup(true);
        if (city.price) city.price->removeFromParentAndCleanup(true);
        // Two columns, filled row by row: city 2 lands at 122, 73 and city 3 at 360, 73. The row
        // comes from integer division, so i / 2 must stay outside the float arithmetic.
        const engine::Point at{i % 2 == 0 ? 122.0f : 360.0f, 191 - 118 * float(i / 2)};
        city.thumb =
            ui::addPicture(*this, MakeStr("Image_UI_license/phone/thumb_%d", i), at, ui::Anchor::Centre, ZOrder::Top);
        // Lock, padlock, coin and price are made for every city, open or not; setMapVisible then
        // picks what shows.
        city.lock = ui::addPicture(*this, std::string(kLicense) + "thumb_lock", at, ui::Anchor::Centre, ZOrder::Top);
        city.padlock = ui::addPicture(*this, std::string(kPhone) + "lock_s", at, ui::Anchor::Centre, ZOrder::Top);
        city.gold =
            ui::addPicture(*this, std::string(kPhone) + "gold", {at.x + 26, at.y + 3}, ui::Anchor::Centre, ZOrder::Top);
        city.price = ui::addLabel(*this, MakeStr("%d", kPrice[i]), {at.x + 41, at.y + 3}, 15, kPriceColour,
                                  ui::Anchor::Left, {}, ZOrder::Top);
    }
    setMapVisible();
}

bool CPannelLicCollection::isCityOpen(int city) const {
    return city <= cityLevel();
}

// A closed city shows its price from its unlock level on, and below that level the padlock.
// Exactly one of open, price and padlock therefore holds for a city. The index goes straight into
// kUnlockLevel, so it must be a valid city.
bool CPannelLicCollection::showsPrice(int city) const {
    return !isCityOpen(city) && WZUserData::sharedWZUserData()->getServerLevel() >= kUnlockLevel[city];
}

bool CPannelLicCollection::showsPadlock(int city) const {
    return !isCityOpen(city) && !showsPrice(city);
}

void CPannelLicCollection::setMapVisible() {
    for (int i = 0; i < kCities; ++i) {
        City& city = m_cities[std::size_t(i)];
        // The lock picture covers each closed city, whether a price or a padlock lies on it.
        if (city.lock) city.lock->setVisible(!isCityOpen(i));
        if (city.padlock) city.padlock->setVisible(showsPadlock(i));
        if (city.gold) city.gold->setVisible(showsPrice(i));
        if (city.price) city.price->setVisible(showsPrice(i));
    }
}

void CPannelLicCollection::RemoveSpriteUI() {
    // The move question hangs on the scene and not on the map, so it isn't removed here.
    removeAllChildrenWithCleanup(true);
    // Drops the references to the detached sprites, so the null checks in touchEnded and
    // GenerateSpriteMap pass over them.
    m_cities = {};
    m_back = m_title = nullptr;
    m_close = m_help = nullptr;
    m_goldLabel = m_cashLabel = nullptr;
}

void CPannelLicCollection::LabelTTFWithGold() {
    collection::showGold(*this, m_goldLabel);
}

void CPannelLicCollection::LabelTTFWithCash() {
    collection::showCash(*this, m_cashLabel);
}

// --- taps ---

void CPannelLicCollection::tapCity(int city) {
    // A question that is still out blocks further taps, so a second one can't be stacked on it.
    if (m_popupKind != 0 || city < 0 || city >= kCities || !m_scene) return;
    click();
    const int level = WZUserData::sharedWZUserData()->getServerLevel();
    if (isCityOpen(city)) {
        engine::RefPtr<CPannelLicCollection> self(this);
        // Detaches the map and sets the state to Playing, so the state for the list has to be set
        // afterwards. The local reference keeps the map's members usable until the return.
        BackToGamePlay();
        m_selectedCity = city;
        m_scene->setGamePopupState(PopupState::CollectionDetail, true, true);
        if (CPannelCollectionList* list = m_scene->getM_pannelCollectionList()) list->ShowCollectionList(city);
        return;
    }
    // Puts up a move question and records the city it offers; answerMove later sends that number
    // with the purchase.
    auto ask = [&](POPUP_TWO_TYPE kind, int offered) {
        m_question = engine::make<PopupTwoButton>();
        m_question->initWithButtonText(kind);
        // The map answers the move question itself, through the question's own buttons.
        if (auto* yes = m_question->getOkButton())
            yes->setCallback(this, [this](engine::Object*) {
                click();
                answerMove(true);
            });
        if (auto* no = m_question->getNoButton())
            no->setCallback(this, [this](engine::Object*) {
                click();
                answerMove(false);
            });
        m_scene->addChild(m_question.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
        // touchBegan accepts this state as well as the map's own, so touches still reach the map
        // while the question is up.
        m_scene->setGamePopupState(PopupState::TwoButtonPopup, true, true);
        m_popupKind = offered;
    };
    switch (city) {
        case 1:
            // For whole levels this is the same test as in showsPrice: the question comes from the
            // unlock level on, the notice below it.
            if (level > kUnlockLevel[1] - 1)
                ask(POPUP_TWO_MOVE_LUXURY, 1);
            else
                PopupManager::sharedManager()->pushPopupOneButton(OneButton::MapLuxury, nullptr);
            break;
        // City 2 gets a notice at every level and never a question.
        case 2: PopupManager::sharedManager()->pushPopupOneButton(OneButton::MapMilano, nullptr); break;
        default:
            if (level > kUnlockLevel[3] - 1)
                ask(POPUP_TWO_MOVE_NEWYORK, 3);
            else
                PopupManager::sharedManager()->pushPopupOneButton(OneButton::MapNewYork, nullptr);
            break;
    }
}

// Closes the question and, on a yes, sends the purchase. One tap may be reported by both the
// button's callback and touchEnded; the first call sets m_popupKind to 0, so a second returns at
// once and the purchase isn't sent twice.
void CPannelLicCollection::answerMove(bool yes) {
    if (m_popupKind == 0 || !m_scene) return;
    const int city = m_popupKind;
    // Holds the question while it is taken down, since this may be running inside a callback of
    // one of its own buttons.
    engine::RefPtr<PopupTwoButton> question = m_question;
    m_question = nullptr;
    m_popupKind = 0;
    if (question) {
        question->removePopupWindow();
        question->removeFromParentAndCleanup(true);
    }
    m_scene->setGamePopupState(PopupState::CollectionList, true, true);
    if (yes) PivSendData::callPurchaseCity(city);
}

bool CPannelLicCollection::touchBegan(engine::Touch*, engine::TouchEvent*) {
    if (!m_scene || m_scene->getNetworkLock() || m_scene->isEndPopup()) return false;
    const unsigned state = m_scene->getGamePopupState();
    return state == PopupState::CollectionList || state == PopupState::TwoButtonPopup;
}

void CPannelLicCollection::touchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (!m_scene || m_scene->getNetworkLock() || m_scene->isEndPopup()) return;
    engine::RefPtr<CPannelLicCollection> self(this);
    const engine::Point point = touch->getLocation();
    // The map takes the touches of its move question, so it answers it here; under the question (or the help
    // page) nothing else of the map acts.
    if (m_popupKind != 0 && m_question) {
        // A tap beside both buttons leaves the question up, and in either case the touch goes no
        // further.
        const int answer = m_question->touchEndedWithLocation(point);
        if (answer != PopupTwoButton::kMissed) answerMove(answer == PopupTwoButton::kYes);
        return;
    }
    // The help page uses the question's state with m_popupKind at 0, so its touches get past the
    // check above and stop here.
    if (m_scene->getGamePopupState() != PopupState::CollectionList) return;
    if (tapButtons(point)) return;
    for (int i = 0; i < kCities; ++i) {
        if (m_cities[std::size_t(i)].thumb &&
            PivUtility::PtInRectToSpace(m_cities[std::size_t(i)].thumb.get(), point)) {
            tapCity(i);
            return;
        }
    }
    if (m_title && PivUtility::PtInRectToSpace(m_title.get(), point)) {
        // Tapping the title redraws the cities in place, which picks up a changed level or a newly
        // opened city.
        GenerateSpriteMap();
        click();
    }
}

// The map takes every touch of its screen, so its own buttons are hit-tested here.
bool CPannelLicCollection::tapButtons(engine::Point point) {
    if (m_close && PivUtility::PtInRectToSpace(m_close.get(), point)) {
        click();
        // Cleared on the close button and in loadingCity, but not when a city's list is opened.
        GameSceneLicenses::bClicked_Tab = false;
        BackToGamePlay();
    } else if (m_help && PivUtility::PtInRectToSpace(m_help.get(), point)) {
        m_scene->setGamePopupState(PopupState::TwoButtonPopup, true, true);
        auto help = engine::make<PopupTrainingQustion>(kHelpTopic);
        m_scene->addChild(help.get(), ZOrder::Question, ShopChild::TwoButtonPopup);
    } else {
        return false;
    }
    return true;
}

// --- leaving ---

void CPannelLicCollection::BackToGamePlay() {
    engine::RefPtr<CPannelLicCollection> self(this);
    PivBaseLayer::BackToGamePlay();
    GameScene* scene = m_scene;
    // Without a scene the map stays drawn and attached.
    if (!scene) return;
    if (GameSceneUI* hud = scene->getGameUI()) {
        // The shop's HUD gets its touches back and its figures written anew before the map goes
        // away.
        hud->addMainMenuTouchDelegate();
        hud->LabelTTFWithLevel();
        hud->LabelTTFWithExp();
        hud->LabelTTFWithGold();
        hud->LabelTTFWithCash();
    }
    RemoveSpriteUI();
    removeFromParentAndCleanup(true);
    scene->setGamePopupState(PopupState::Playing, true, true);
}

void CPannelLicCollection::loadingCity() {
    GameSceneLicenses::bClicked_Tab = false;
    // BackToGamePlay may release the map, so the rest works on this copy and the shared objects
    // and doesn't touch a member.
    GameScene* scene = m_scene;
    BackToGamePlay();
    if (!scene || PivGameData::sharedData()->getM_isFirstUserInfo()) return;
    scene->finishCleaning();
    // Set before the visit is scheduled: the player's own ID takes the place of a friend's.
    PivGameData::sharedData()->setCurrentFriendSocialID(WZUserData::sharedWZUserData()->getSocialID());
    if (GameSceneUI* hud = scene->getGameUI()) {
        hud->showLoadingUI(0);
        hud->addMainMenuTouchDelegate();
    }
    // Scheduled on the scene because the map has been detached with cleanup, which ends its own
    // timers.
    scene->scheduleOnce(&GameScene::visitFriendShopWithSiteID, 0.5f);
}
