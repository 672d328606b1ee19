// The HUD's short-lived notices: the sewing and mannequin hints, the order notice, the incoming-order popup and
// the inbox card.
#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "map/CIsometricMap.h"
#include "net/PivSendData.h"
#include "production/CmtrlItem.h"
#include "production/GameSceneLicenses.h"
#include "quests/QuestTables.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"
#include "social/tFriendInfo.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {
// Builds the HUD's short-lived notices from the shared game data, hangs them on scene nodes and
// takes them down again. The show methods first test level, tutorial, visit or play state, then
// pick the machine, order or letter to present, build its sprites into members and leave their
// removal to scene timers or a tap. Answers and rewards go out through PivSendData. An order's
// answer is kept in m_orderId and m_orderAnswer until resultOrder applies it to the local list,
// whereas a tapped letter leaves the list at once.
constexpr int kOrdersLevel = 4, kOrderPopupLevel = 5;
constexpr int kOrderNew = 1, kOrderAccepted = 2;
// These codes go into m_orderAnswer and are separate from the OrderState values above: 2 means
// refused here, but accepted there.
constexpr int kAnswerAccepted = 1, kAnswerRefused = 2;
constexpr int kGuideSender = 11;
constexpr std::int64_t kNpcMember = 1004;
// Width of the inbox icon's slide. ShowInbox moves by the negative value and HideInbox by the
// positive one, so the two moves cancel out.
constexpr float kInboxSlide = GameSceneUI::kInboxIconOffscreenX - GameSceneUI::kInboxIconHome.x;
constexpr engine::Color3B kOrderTitle{183, 76, 101}, kSoftText{119, 57, 72}, kNickname{191, 76, 101};
constexpr const char* kBubbles = "Image_UI_popup/phone/bubble/";

// The position refers to the anchor point, so {0, 0} places the text's lower left corner and {0.5,
// 0.5} its centre. The label is already a child of the parent on return; the reference lets the
// caller measure or remove it later.
engine::RefPtr<engine::LabelTTF> label(engine::Node& parent, const std::string& text, engine::Point at, int size,
                                       engine::Color3B colour, engine::Point anchor) {
    auto made = engine::LabelTTF::create(text, ui::kFont, float(size));
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent.addChild(made.get(), ZOrder::Top);
    return made;
}

// A half-second jump, 5 high, with no net displacement. The node lands where it started, so
// endless repetition doesn't make it drift.
engine::RefPtr<engine::Action> endlessHop() {
    return engine::RepeatForever::create(engine::Sequence::create({engine::JumpBy::create(0.5f, {0, 0}, 5, 1)}));
}

// Guards against a null list but doesn't check the index, so callers that loop must stay below
// count().
engine::Dictionary* record(engine::Array* list, std::size_t index) {
    return list ? list->at<engine::Dictionary>(index) : nullptr;
}
}  // namespace

// --- hints ---

void GameSceneUI::NoticeSBubble() {
    // The old hint goes before the conditions are tested, so a call that ends early leaves no
    // stale hint on a machine.
    if (m_sewingHint) m_sewingHint->removeFromParentAndCleanup(true);
    m_sewingHint = nullptr;
    m_sewingHintHost = nullptr;
    if (isTutorial() || isVisiting() || !m_scene) return;
    const LevelCapData* cap = LevelCapDataManager::getInstance().getItemByLv(level());
    if (!cap) return;
    auto* data = PivGameData::sharedData();
    const int freeRoom = data->getM_hangerCapacity() - data->getM_amount();
    // Both limits come from the level's table row. With a capacity of 50 and 45 pieces held, 5
    // places are free; a hanger_cap of 10 then suppresses the hint whatever the AP.
    if (freeRoom < cap->hanger_cap || int(data->getM_AP()) < cap->cloth_supply) return;
    // Raised as soon as room and AP suffice, before a machine is looked for. True therefore
    // doesn't prove that a hint sprite exists.
    m_isSewingNotice = true;
    auto* machines = m_scene->get_allSewingMachine();
    if (!machines || machines->count() == 0) return;
    // Index 0 is also what remains when no idle machine turns up; m_sewingHintHost stays null in
    // that case and tells the two apart.
    m_sewingNoticeIndex = 0;
    // The hint hangs on the first machine whose clerk stands idle there; the map and the avatars tell which.
    for (std::size_t i = 0; i < machines->count(); ++i) {
        auto* machine = record(machines, i);
        if (!machine || PivUtility::valueForKeyInt("SewingID", machine) == 0) continue;
        if (PivUtility::valueForKeyInt("ClerkID", machine) == 0) continue;
        // The list position i, not the SewingID, is what the scene is asked about, and the same
        // position is stored as the notice index.
        engine::Node* sprite = m_scene->idleSewingMachineSprite(int(i));
        if (!sprite) continue;
        m_sewingNoticeIndex = int(i);
        m_sewingHintHost = sprite;
        m_sewingHint = PivUtility::initPivSprite("n_sewing", kBubbles);
        if (!m_sewingHint) return;
        m_sewingHint->setPosition({25, 55});
        m_sewingHint->setScale(0.65f);
        // As a child of the machine's sprite the hint uses that sprite's coordinates and moves
        // along with it.
        sprite->addChild(m_sewingHint.get(), ZOrder::Top);
        m_sewingHint->runAction(endlessHop().get());
        return;
    }
}

// Follows the same remove-then-test pattern as NoticeSBubble, but uses fixed limits of 40 AP and
// 10 free places instead of the level table. The hint also needs m_isMannequinNoticeRequest, which
// RemoveMNoticeBubble clears, so after a removal it stays away until the request is raised again.
void GameSceneUI::NoticeMBubble() {
    if (m_mannequinHint) m_mannequinHint->removeFromParentAndCleanup(true);
    m_mannequinHint = nullptr;
    m_mannequinHintHost = nullptr;
    if (!m_scene) return;
    auto* data = PivGameData::sharedData();
    const int freeRoom = data->getM_hangerCapacity() - data->getM_amount();
    if (int(data->getM_AP()) < 40 || freeRoom < 10) return;
    engine::Node* sprite = nullptr;
    // Starts as true so that the hint is withheld unless firstMannequin reports an undressed one.
    bool dressed = true;
    if (!m_scene->firstMannequin(sprite, dressed)) return;
    m_mannequinHintHost = sprite;
    // Runs whenever a first mannequin was found, even if the conditions below then refuse the
    // hint.
    m_scene->addMannequinBitmap();
    if (m_isMannequinNoticeRequest && m_scene->isMannequinSettingEmpty() && !dressed) {
        m_isMannequinNotice = true;
        m_mannequinHint = PivUtility::initPivSprite("n_mannequin", kBubbles);
        if (m_mannequinHint) {
            m_mannequinHint->setPosition({20, 90});
            m_mannequinHint->setScale(0.65f);
        }
    }
    if (m_mannequinHint && m_mannequinHintHost) {
        m_mannequinHintHost->addChild(m_mannequinHint.get(), ZOrder::Top);
        m_mannequinHint->runAction(endlessHop().get());
    }
}

// Refreshes the two hints independently. Without machines or mannequins the matching method isn't
// called, so its flags and members stay as they were.
void GameSceneUI::NoticeBubble() {
    if (!m_scene) return;
    if (auto* machines = m_scene->get_allSewingMachine(); machines && machines->count() > 0) NoticeSBubble();
    if (m_scene->hasMannequins()) NoticeMBubble();
}

void GameSceneUI::RemoveSNoticeBubble() {
    m_isSewingNotice = false;
    ui::drop(m_sewingHint);
    m_sewingHintHost = nullptr;
}

// Lowers the request as well as the notice flag; otherwise the next NoticeBubble could put the
// hint straight back.
void GameSceneUI::RemoveMNoticeBubble() {
    m_isMannequinNotice = false;
    m_isMannequinNoticeRequest = false;
    ui::drop(m_mannequinHint);
    m_mannequinHintHost = nullptr;
}

void GameSceneUI::RemoveTutoNotice() {
    if (m_scene) m_scene->setM_isTutoNotice(false);
}

// --- order notice ---

void GameSceneUI::showOrderNotice() {
    // A direct call replaces the pending timer, so the same refresh doesn't run a second time
    // shortly afterwards.
    if (m_isOrderNoticeScheduled) {
        m_isOrderNoticeScheduled = false;
        unschedule(&GameSceneUI::showOrderNoticeTimer);
    }
    if (level() < kOrdersLevel || isTutorial() || !m_scene) return;
    int count = 0;
    if (auto* orders = PivGameData::sharedData()->getM_orderListR()) {
        for (auto& object : *orders) {
            auto* order = dynamic_cast<engine::Dictionary*>(object.get());
            const int state = PivUtility::valueForKeyInt("OrderState", order);
            // New and accepted orders both count: states 1, 2, 2 and 3 give a badge of 3.
            if (state == kOrderNew || state == kOrderAccepted) ++count;
        }
    }
    // Must come before the zero test, so that a count that has dropped to nothing also clears the
    // old badge.
    hideOrderNotice();
    if (count <= 0) return;
    m_orderNoticeIcon = PivUtility::initPivSprite("icon_order_notice", "Image_UI_main/phone/");
    if (m_orderNoticeIcon) {
        m_orderNoticeIcon->setAnchorPoint({0, 0});
        m_orderNoticeIcon->setPosition({438, 229});
        m_scene->addChild(m_orderNoticeIcon.get(), ZOrder::Top + 1);
    }
    m_orderNoticeCount = engine::LabelTTF::create(MakeStr("%d", count), ui::kFont, 10);
    m_orderNoticeCount->setColor(ui::kWhite);
    m_orderNoticeCount->setPosition({452, 246});
    m_scene->addChild(m_orderNoticeCount.get(), ZOrder::Top + 1);
    // Outside play the badge is still built with its current count, but left invisible.
    if (!isPlaying()) hideOrderBubble();
}

void GameSceneUI::hideOrderNotice() {
    ui::drop(m_orderNoticeIcon);
    ui::drop(m_orderNoticeCount);
}

// Unlike hideOrderNotice, this keeps the icon and the count alive, so they can be made visible
// again without counting the orders anew.
void GameSceneUI::hideOrderBubble() {
    if (m_orderNoticeIcon) m_orderNoticeIcon->setVisible(false);
    if (m_orderNoticeCount) m_orderNoticeCount->setVisible(false);
}

// --- incoming-order popup ---

void GameSceneUI::showOrderPopup() {
    if (m_isOrderPopupScheduled) {
        m_isOrderPopupScheduled = false;
        unschedule(&GameSceneUI::showOrderPopupTimer);
    }
    if (level() < kOrderPopupLevel || isTutorial() || isVisiting() || !m_scene) return;
    // The card stands over the shop floor where the HUD's buttons leave room; over an open panel it would cover
    // the panel's first row. It waits for the HUD to come back, whose poll schedules it again.
    if (m_scene->getGamePopupState() != PopupState::Playing) {
        m_isOrderPending = m_isOrderCardWaiting = true;
        return;
    }
    m_isOrderCardWaiting = false;
    // Cleared before the search. If no order qualifies, the answer stays 0, which matches neither
    // branch in resultOrder.
    m_orderId = 0;
    m_orderAnswer = 0;
    auto* orders = PivGameData::sharedData()->getM_orderListR();
    auto* licences = GameSceneLicenses::_LICENSEARR();
    engine::Dictionary* chosen = nullptr;
    if (orders) {
        for (auto& object : *orders) {
            auto* order = dynamic_cast<engine::Dictionary*>(object.get());
            if (PivUtility::valueForKeyInt("OrderState", order) != kOrderNew) continue;
            // The licence number comes from the server: one outside the table counts as not acquired.
            const int licence = PivUtility::valueForKeyInt("LicenseNum", order);
            // Valid numbers run from 0 to count() - 1: with 6 licences, 5 passes and 6 is skipped.
            // The sign is tested first because a negative number cast to size_t would become huge.
            if (licence < 0 || !licences || std::size_t(licence) >= licences->count()) continue;
            if (!PivUtility::valueForKeyBool("Acquired", record(licences, std::size_t(licence)))) continue;
            // The first new order with an acquired licence wins. Skipped orders stay in the list
            // and can qualify at a later call.
            chosen = order;
            break;
        }
    }
    if (!chosen) return;
    m_orderId = PivUtility::valueForKeyInt("OrderID", chosen);
    m_orderUser = PivUtility::valueForKeyInt("OrderUser", chosen);
    m_orderSiteId = PivUtility::valueForKeyLongLong("site_id", chosen);
    const char* nick = PivUtility::valueForKey("NickName", chosen);
    m_orderNickName = nick ? nick : "";
    // Has to precede the build: GenerateSpritesOrderPopup keeps parts that already exist, so an
    // old card would go on showing the previous sender. It also stops the old card's timer and
    // lowers the shown flag, which is why the flag is raised afterwards.
    HideOrderPopup();
    m_isOrderPopupShown = true;
    GenerateSpritesOrderPopup();
    m_scene->scheduleOnce(&GameScene::TimerTickOrderPopup, 5.0f);
}

// Creates just the parts whose members are null, so a repeated call adds no duplicates. Existing
// labels and picture aren't updated; a different order needs RemoveOrderPopup first.
void GameSceneUI::GenerateSpritesOrderPopup() {
    if (!m_scene) return;
    if (!m_orderCard) {
        m_orderCard = PivUtility::initPivSprite("order_alarm", "Image_UI_main/phone/");
        if (!m_orderCard) return;
        m_orderCard->setAnchorPoint({0, 0});
        m_orderCard->setPosition({211, 195});
        m_scene->addChild(m_orderCard.get(), ZOrder::Top);
    }
    auto& card = *m_orderCard;
    const std::string to = m_orderUser == kGuideSender ? std::string("Kepada Dizevaz")
                                                       : std::string(MakeStr("Kepada %s", m_orderNickName.c_str()));
    if (!m_orderFirstLine) m_orderFirstLine = label(card, to, {61, 44}, 10, kOrderTitle, {0, 0});
    if (!m_orderSecondLine) m_orderSecondLine = label(card, "Baju sudah dipesan!", {61, 31}, 10, kSoftText, {0, 0});
    // Shared by both buttons. It parents them to the card, so their positions count from the
    // card's lower left corner; the target is set by the caller because it differs.
    const auto button = [&card](const char* caption, engine::Point at) {
        auto made = cUIButtonAction::createButton("Image_UI/phone/btn_order.png", caption, 10, ui::kBrown);
        made->setPosition(at);
        card.addChild(made.get(), ZOrder::Top);
        return made;
    };
    if (!m_btnOrderAccept) {
        m_btnOrderAccept = button("Terima", {60, 8});
        m_btnOrderAccept->setTarget(this, &GameSceneUI::onBtnOrderAccept);
    }
    if (!m_btnOrderReject) {
        m_btnOrderReject = button("Tolak", {127, 8});
        m_btnOrderReject->setTarget(this, &GameSceneUI::onBtnOrderReject);
    }
    if (!m_orderPicture) {
        if (m_orderUser == kGuideSender)
            m_orderPicture = PivUtility::initPivSprite("pic_npc_1_40", "Image_UI/phone/Pic_39x39/");
        else
            m_orderPicture = UserPhotoManager::sharedManager()->getUserPhoto(m_orderSiteId, 38);
        // Without a picture the card still stands, and since the member stays null, the next call
        // tries to get one again.
        if (m_orderPicture) {
            m_orderPicture->setAnchorPoint({0, 0});
            m_orderPicture->setPosition({12, 13});
            card.addChild(m_orderPicture.get(), ZOrder::Top);
        }
    }
}

void GameSceneUI::onBtnOrderAccept(engine::Object*) {
    click();
    PivSendData::acceptOrder(m_orderId);
    // The answer and m_orderId outlive the card, because HideOrderPopup clears neither.
    // resultOrder needs both to find the order and decide what to do with it.
    m_orderAnswer = kAnswerAccepted;
    HideOrderPopup();
}

void GameSceneUI::onBtnOrderReject(engine::Object*) {
    click();
    PivSendData::callRefuseOder(m_orderId);
    m_orderAnswer = kAnswerRefused;
    HideOrderPopup();
}

// The shown flag makes repeated calls harmless; RemoveOrderPopup itself does its work
// unconditionally.
void GameSceneUI::HideOrderPopup() {
    if (m_isOrderPopupShown) RemoveOrderPopup();
}

void GameSceneUI::RemoveOrderPopup() {
    m_isOrderPending = false;
    m_isOrderPopupShown = false;
    ui::drop(m_btnOrderAccept);
    ui::drop(m_btnOrderReject);
    ui::drop(m_orderFirstLine);
    ui::drop(m_orderSecondLine);
    // The picture is a child of the card, so releasing the reference is enough here; it leaves the
    // scene together with the card below.
    m_orderPicture = nullptr;
    ui::drop(m_orderCard);
    // A tick left over from this card could otherwise close a later one before its five seconds
    // are up.
    if (m_scene) m_scene->unschedule(&GameScene::TimerTickOrderPopup);
}

void GameSceneUI::resultOrder() {
    auto* orders = PivGameData::sharedData()->getM_orderListR();
    if (orders) {
        for (std::size_t i = 0; i < orders->count(); ++i) {
            auto* order = record(orders, i);
            if (!order || PivUtility::valueForKeyInt("OrderID", order) != m_orderId) continue;
            // The text "2" is kOrderAccepted in the list's string form. The order still counts in
            // the notice, but showOrderPopup, which looks for state 1, no longer offers it.
            if (m_orderAnswer == kAnswerAccepted) order->setString("2", "OrderState");
            // Removing during the loop is sound because the break follows at once, before the
            // shifted indexes are used.
            if (m_orderAnswer == kAnswerRefused) orders->removeObjectAtIndex(i);
            break;
        }
    }
    // Recounts even if no order matched. Of three new orders, refusing one leaves a badge of 2,
    // accepting one leaves it at 3.
    showOrderNotice();
}

// --- inbox card ---

namespace {
// Building, photo and tap all go through here, so they refer to the same letter as long as the
// head of the list is unchanged.
engine::Dictionary* firstLetter() {
    auto* letters = PivGameData::sharedData()->getM_inboxList();
    return letters ? record(letters, 0) : nullptr;
}
}  // namespace

engine::Node* GameSceneUI::inboxCardButton() const {
    return m_inboxButton.get();
}

void GameSceneUI::ShowInbox() {
    // The card shows the first letter: with none left there is nothing to show.
    if (!isPlaying() || !firstLetter()) return;
    // GenerateSpriteInbox overwrites its members without looking at them, so the previous card has
    // to be taken down first.
    RemoveSpriteInbox();
    GenerateSpriteInbox();
    ShowInboxUserPhoto();
    if (!m_inboxCard) return;
    // The scene can be used without a test here, since GenerateSpriteInbox makes no card when
    // m_scene is null. During decoration the card is prepared but stays hidden, and its hide timer
    // isn't started.
    if (m_scene->getGameState() == GameState::Decoration) {
        m_inboxCard->setVisible(false);
        if (m_iconInbox) m_iconInbox->setVisible(false);
        return;
    }
    m_inboxCard->setVisible(false);
    // The small starting size is what FinishActionInbox grows to full scale.
    m_inboxCard->setScale(0.1f);
    if (m_iconInbox && !m_iconInbox->isVisible()) {
        // An unfinished slide would add its own offset to the relative move below, and the icon
        // would miss its home position.
        m_iconInbox->stopAllActions();
        m_iconInbox->setPosition({kInboxIconOffscreenX, kInboxIconHome.y});
        m_iconInbox->setVisible(true);
        // The card opens from the callback, after the icon has arrived. Starting at x = 500 with a
        // home of 460, the slide is 40 and ends exactly at 460. An icon that is already visible
        // skips this and the card opens at once.
        m_iconInbox->runAction(engine::Sequence::create({engine::MoveBy::create(0.5f, {-kInboxSlide, 0}),
                                                         engine::CallFunc::create([this] { FinishActionInbox(); })})
                                   .get());
        return;
    }
    FinishActionInbox();
}

void GameSceneUI::FinishActionInbox() {
    // When called from the slide's callback, half a second has passed and the card may be gone by
    // then.
    if (!m_inboxCard || !m_scene) return;
    m_inboxCard->setVisible(true);
    m_inboxCard->runAction(engine::ScaleTo::create(0.2f, 1).get());
    // The five seconds start when the card opens, so the icon's slide doesn't shorten the time it
    // can be read.
    m_scene->scheduleOnce(&GameScene::TimerTickInboxNoticeHide, 5.0f);
}

void GameSceneUI::GenerateSpriteInbox() {
    auto* letter = firstLetter();
    if (!letter || !m_scene) return;
    m_inboxCard = PivUtility::initPivSprite("inbox_box", "Image_UI_Inbox/");
    if (!m_inboxCard) return;
    m_inboxCard->setPosition(kInboxCardAt);
    m_scene->addChild(m_inboxCard.get(), ZOrder::Top);
    auto& card = *m_inboxCard;
    // The button has no caption of its own; the reward's text and icon are added as children,
    // positioned from its measured size.
    m_inboxButton = cUIButton::createButton("Image_UI/phone/btn_normal_l.png", nullptr, 10, ui::kWhite);
    m_inboxButton->setAnchorPoint({0, 0});
    m_inboxButton->setPosition({10, 10});
    card.addChild(m_inboxButton.get(), ZOrder::Top);

    const auto size = m_inboxButton->getContentSize();
    const float w = size.width, h = size.height;
    const char* msg = PivUtility::valueForKey("msg", letter);
    // onTouchInboxCard parses the same message the same way, so the reward shown and the reward
    // granted agree. A missing message is parsed as empty text.
    const auto reward = hudrules::parseLetterMessage(msg ? msg : "");
    const auto icon = [this](const char* name, const char* folder, engine::Point at) {
        m_inboxRewardIcon = PivUtility::initPivSprite(name, folder);
        if (!m_inboxRewardIcon) return;
        m_inboxRewardIcon->setPosition(at);
        m_inboxButton->addChild(m_inboxRewardIcon.get(), ZOrder::Top);
    };
    switch (reward.kind) {
        case hudrules::LetterKind::Gold:
            icon("gold_s", "Image_UI/phone/", {35, h / 2 + 1});
            m_inboxRewardLabel = label(*m_inboxButton, hudrules::letterRewardText(reward), {w / 2 + 6, h / 2 + 2}, 10,
                                       ui::kBrown, {0.5f, 0.5f});
            break;
        case hudrules::LetterKind::Exp:
            icon("xp_s", "Image_UI/phone/", {30, h / 2 + 1});
            m_inboxRewardLabel = label(*m_inboxButton, hudrules::letterRewardText(reward), {w / 2 + 6, h / 2 + 2}, 10,
                                       ui::kBrown, {0.5f, 0.5f});
            break;
        case hudrules::LetterKind::Material: {
            engine::String* name = CmtrlItem::getName(reward.value);
            m_inboxRewardLabel =
                label(*m_inboxButton, name ? name->text() : "", {w / 2, h / 2 + 2}, 10, ui::kBrown, {0.5f, 0.5f});
            // Measured after the label exists, because the icon sits left of the centred text.
            // With w = 120 and a text 40 wide, the icon's x is 60 - (20 + 10) = 30.
            const float labelWidth = m_inboxRewardLabel->getContentSize().width;
            icon("icon_mtrl", "Image_UI_Inbox/", {w / 2 - (labelWidth / 2 + 10), h / 2 + 2});
            break;
        }
        // The button stays blank, but the card with its sender is still shown.
        case hudrules::LetterKind::Unknown: break;
    }

    std::string nickname =
        PivUtility::valueForKey("nickname", letter) ? PivUtility::valueForKey("nickname", letter) : "";
    const char* sender = PivUtility::valueForKey("wid", letter);
    if (tFriendInfo* known =
            sender ? cFriendManager::sharedFriendManager()->GetFriendInfoByMemberNo(std::string(sender)) : nullptr)
        nickname = known->m_nickName;
    m_inboxNickname = label(card, nickname, {47, 60}, 10, kNickname, {0, 0});
    // Starts where the nickname ends, so the nickname must be created first: a width of 50 puts
    // this text at x = 97.
    m_inboxFriendText =
        label(card, "(Nama teman)", {47 + m_inboxNickname->getContentSize().width, 60}, 9, kSoftText, {0, 0});
    m_inboxCleanText = label(card, "Bersihkan toko!", {47, 40}, 9, kSoftText, {0, 0});
}

void GameSceneUI::ShowInboxUserPhoto() {
    auto* running = engine::Director::shared().getRunningScene();
    // The photo is added just while the shop scene is part of the running scene; otherwise the
    // card goes without one.
    if (!m_inboxCard || !running || !running->getChildByTag(SceneTag::ShopScene)) return;
    ui::drop(m_inboxPicture);
    auto* letter = firstLetter();
    const char* sender = letter ? PivUtility::valueForKey("wid", letter) : nullptr;
    // Stays 0 for a sender who isn't in the friend list, and the photo manager is then asked for
    // member 0.
    std::int64_t member = 0;
    if (tFriendInfo* known =
            sender ? cFriendManager::sharedFriendManager()->GetFriendInfoByMemberNo(std::string(sender)) : nullptr)
        member = std::atoll(known->m_memberNo.c_str());
    if (member == kNpcMember) {
        m_inboxPicture = PivUtility::initPivSprite("pic_npc_1_32", "Image_UI/phone/Pic_39x39/");
        // Scales the picture to 32 wide: a 40-wide image gets 0.8. The width test prevents a
        // division by zero.
        if (m_inboxPicture && m_inboxPicture->getContentSize().width > 0)
            m_inboxPicture->setScale(32 / m_inboxPicture->getContentSize().width);
    } else {
        m_inboxPicture = UserPhotoManager::sharedManager()->getUserPhoto(member, 38);
    }
    if (!m_inboxPicture) return;
    m_inboxPicture->setAnchorPoint({0, 0});
    m_inboxPicture->setPosition({10, 40});
    m_inboxCard->addChild(m_inboxPicture.get(), ZOrder::Top);
}

// Grants the first letter's reward and takes the letter off both the server's list and the local
// one. A non-null letter implies a non-null list, so the removal at the end needs no test of its
// own.
void GameSceneUI::onTouchInboxCard() {
    auto* letters = PivGameData::sharedData()->getM_inboxList();
    auto* letter = firstLetter();
    if (!letter || !m_scene) return;
    // The letter belongs to the list, so its idx and message are read before the local removal.
    PivSendData::callLetterRemove(PivUtility::valueForKeyInt("idx", letter));
    const char* msg = PivUtility::valueForKey("msg", letter);
    const auto reward = hudrules::parseLetterMessage(msg ? msg : "");
    switch (reward.kind) {
        case hudrules::LetterKind::Gold:
            m_scene->addEffectRandomPosition(0, reward.value);
            // Gold travels in the first argument and experience in the second, with the other left
            // at 0.
            PivSendData::saveActivity(reward.value, 0, 99999, true, 0, 0, 1);
            break;
        case hudrules::LetterKind::Exp:
            m_scene->addEffectRandomPosition(1, reward.value);
            PivSendData::saveActivity(0, unsigned(reward.value), 99999, true, 0, 0, 1);
            break;
        case hudrules::LetterKind::Material: {
            m_scene->addEffectRandomPosition(2, reward.value);
            // The call takes a list of entries, each holding an id and an amount as text: material
            // 12 becomes [["12", "1"]].
            auto entry = engine::Array::create();
            entry->addObject(engine::String::create(MakeStr("%d", reward.value)));
            entry->addObject(engine::String::create("1"));
            auto materials = engine::Array::create();
            materials->addObject(entry);
            PivSendData::callMaterialFree(materials.get(), 0);
            break;
        }
        // An unreadable message brings no reward, yet the letter is still removed, so it can't
        // block the ones behind it.
        case hudrules::LetterKind::Unknown: break;
    }
    // Comes before HideInbox, which checks whether letters remain and would otherwise still count
    // this one.
    letters->removeObjectAtIndex(0);
    HideInbox();
}

// Hides the card without destroying it; the next ShowInbox replaces it. While letters remain, the
// icon keeps its place and the update timer goes on. After the last one the icon slides out and
// the timer stops.
void GameSceneUI::HideInbox() {
    if (m_inboxCard) m_inboxCard->setVisible(false);
    if (hasLetters()) return;
    if (m_iconInbox) m_iconInbox->runAction(engine::MoveBy::create(0.5f, {kInboxSlide, 0}).get());
    if (m_scene) m_scene->unschedule(&GameScene::TimerTickInboxNoticeUpdate);
}

// Takes the parts down before the card that carries them. The inbox icon isn't part of the card
// and is left alone, so ShowInbox can still see whether it is visible.
void GameSceneUI::RemoveSpriteInbox() {
    ui::drop(m_inboxRewardLabel);
    ui::drop(m_inboxRewardIcon);
    ui::drop(m_inboxButton);
    ui::drop(m_inboxNickname);
    ui::drop(m_inboxFriendText);
    ui::drop(m_inboxCleanText);
    m_inboxPicture = nullptr;
    ui::drop(m_inboxCard);
}
