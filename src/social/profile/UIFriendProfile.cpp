/*
 * Builds a player's profile card from one layout script and lets its mode decide which pictures,
 * buttons and texts appear. The static open switches the shop's popup state and adds the card to
 * the scene; the constructor then takes the loaded profile and runs the script through
 * createControl, after which initLabelTTF writes the texts at the positions the script gave. From
 * then on loopCheckTouched polls the buttons and starts at most one handler per pass. The handlers
 * that leave the card close it first and then act, each holding a reference to the card meanwhile.
 * Edits go straight into the shared profile object and are sent only by the main button of the
 * edit mode.
 */
#include "social/profile/UIFriendProfile.h"

#include "app/PivGameData.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendDataSocial.h"
#include "replies/CurrentUserProfile.h"
#include "shopscene/GameScene.h"
#include "shopscene/PopupState.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"
#include "social/list/UIFriendList.h"
#include "social/visit/UIFriendShop.h"
#include "social/visit/VisitRoad.h"
#include "ui/Widgets.h"
#include "ui/script/uiutil.h"

namespace {

constexpr engine::Point kPictureAt{20, 156};
constexpr engine::Point kNicknameAt{68, 135};
constexpr engine::Point kLevelAt{23, 129};
constexpr engine::Color3B kOrange{175, 84, 23};
constexpr const char* kMyPicture = "myPic.jpg";
constexpr float kPictureWidth = 80;

// The counters on the four boxes, left to right. A title is narrowed by its scale and written at 9 points, or
// smaller where it would still be wider than the room inside its box's seam.
constexpr float kCounterTitleSize = 9;
constexpr float kCounterTitleRoom = 60;  // of the 70-point box, clear of its seam 4 points in from each side
struct Counter {
    const char* title;
    // A pointer to member lets the table name a field once and read it from whichever profile the
    // card shows, as p.*counter.value.
    int CurrentUserProfile::*value;
    engine::Color3B colour;
    float titleScale;
};
// A row's index is also the number in its box's script id, info_sub_bg_0 to info_sub_bg_3. A new
// row needs a box in the script, an entry in entryOfMode and a higher loop bound in initLabelTTF.
constexpr Counter kCounters[] = {
    {"Kunjungan hari ini", &CurrentUserProfile::m_todayCnt, kOrange, 0.85f},
    {"Total teman", &CurrentUserProfile::m_friendsCnt, ui::kBrown, 1.0f},
    {"Kedua teman", &CurrentUserProfile::m_byfriendCnt, ui::kBrown, 1.0f},
    {"Request teman", &CurrentUserProfile::m_followerCnt, ui::kBrown, 0.9f},
};

// The entries each mode builds; every other entry of the script is left out.
bool entryOfMode(const std::string& id, int mode) {
    struct Entry {
        const char* id;
        int modes;  // bit n for mode n
    };
    // Bit 0 is unused because modes start at 1: 0b1110 covers own, friend and stranger, 0b1100
    // friend and stranger, and 0b10000 is editing alone.
    constexpr int k123 = 0b1110, k23 = 0b1100;
    static constexpr Entry kEntries[] = {
        {"bg_info", k123},
        {"info_male", k123},
        {"info_female", k123},
        {"info_sub_bg_0", k123},
        {"info_sub_bg_1", k123},
        {"info_sub_bg_2", k123},
        {"info_sub_bg_3", k123},
        {"info_bubble", 0b10},
        {"friend_bubble", k23},
        {"friend_star", k23},
        {"bg_edit", 0b10000},
        {"edit_male_check", 0b10000},
        {"edit_female_check", 0b10000},
        {"edit_age", 0b10000},
        {"edit_bubble", 0b10000},
    };
    // For "friend_star" in mode 2 the test is 0b1100 & 0b100, which is set, so it is built; in
    // mode 1 it is 0b1100 & 0b10, which is 0, so it is left out.
    for (const Entry& entry : kEntries)
        if (id == entry.id) return (entry.modes & (1 << mode)) != 0;
    // Button ids such as "edit_male" also reach this function from createControl. Being unlisted,
    // they get no second, plain sprite beside the button.
    return false;
}

GameScene* scene() {
    return PivUtility::getGameScenePtr();
}

// Draws at z-order 5, over the photo at 1 and its frame at 2. The parent keeps the label, so a
// caller may ignore the result unless it wants to change the text later.
engine::RefPtr<engine::LabelTTF> label(engine::Node& parent, const std::string& text, engine::Point at, int size,
                                       engine::Color3B colour, engine::Point anchor = {0.5f, 0.5f}) {
    auto made = engine::LabelTTF::create(text, ui::kFont, float(size));
    made->setColor(colour);
    made->setAnchorPoint(anchor);
    made->setPosition(at);
    parent.addChild(made.get(), 5);
    return made;
}

}  // namespace

UIFriendProfile* UIFriendProfile::open(int mode) {
    GameScene* shop = scene();
    // A profile answer without a profile opens nothing.
    if (!shop || !cFriendManager::sharedFriendManager()->GetInfoProfile()) return nullptr;
    // Nor does a second answer while a profile is shown (two quick taps ask twice): a screen over the first would
    // take the first's popup state as the one to go back to, and closing both would leave the game in it.
    if (shop->getChildByTag(kTag)) return nullptr;
    // BackToGamePlay later returns to the state the shop held before this call, so it must run
    // exactly once for each card shown.
    shop->setGamePopupState(PopupState::TwoButtonPopup, true, true);
    auto screen = engine::make<UIFriendProfile>(mode);
    shop->addChild(screen.get(), kZ, kTag);
    return screen.get();
}

// The mode and the profile must be set before load, because createControl reads both. The virtual
// calls made during construction reach this class's own overrides; a class derived from this one
// would not get its createControl called here.
UIFriendProfile::UIFriendProfile(int mode) : TakesTouches(true, nullptr, nullptr), m_nMode(mode) {
    init();
    m_pProfile = cFriendManager::sharedFriendManager()->GetInfoProfile();
    // Worked out on the device for each opening, and before load, since createControl decides from
    // it whether the delete button shows.
    if (m_pProfile)
        m_pProfile->m_isSocialFriend =
            cFriendManager::sharedFriendManager()->facebookFriendSearch(m_pProfile->m_socialID) != 0;
    load(kScript);
    schedule(&UIFriendProfile::loopCheckTouched);
    setPositionCenter();
}

UIFriendProfile::~UIFriendProfile() = default;

engine::RefPtr<cUIButtonAction> UIFriendProfile::button(const char* id, const char* caption, int size) {
    engine::RefPtr<cUIButtonAction> made = createSpriteButtonAction(id, caption, size, ui::kBrown);
    if (made) PivUtility::setCenterAnchorPoint(made.get());
    return made;
}

// The texts come after the script because they need what it leaves behind: the bubble sprite and
// the positions of the entries. Without a profile nothing is built at all.
bool UIFriendProfile::load(const char* script) {
    if (!m_pProfile) return false;
    if (!UIBase::load(script)) return false;
    initLabelTTF();
    return true;
}

// Handles one script entry per call. The photo and the close button belong to every mode and
// return early; the other buttons are matched against the mode, and whatever remains is a plain
// sprite if entryOfMode allows it.
void UIFriendProfile::createControl(UIResource* resource) {
    const std::string& id = resource->id;
    const int mode = m_nMode;
    // load stops before the script when there is no profile, so entries arriving through it find
    // m_pProfile set.
    const CurrentUserProfile& p = *m_pProfile;
    if (id == "info_pic") {
        auto picture = UserPhotoManager::sharedManager()->getUserPhoto(p.m_socialID, kPictureSize);
        picture->setPosition(kPictureAt);
        addChild(picture.get(), 1);
        // Kept so that resetMyProfilePic can put a newly chosen photo into the same sprite.
        m_picture = picture;
        if (auto frame = uiutil::SpritePivWithResource(idMap(), id)) addChild(frame.get(), 2);
        return;
    }
    if (id == "btn_close") {
        m_closeButton = button("btn_close", "Tutup", 10);
        return;
    }
    // The four modes share m_mainButton. Each mode builds one button for it from its own entry,
    // and onBtnLeft picks the action by mode, so both places must change together.
    if (mode == kModeOwn && id == "info_btn_edit") m_mainButton = button("info_btn_edit", "Edit info", 12);
    if (mode == kModeFriend && id == "friend_btn_visit")
        m_mainButton = button("friend_btn_visit", "Kunjungi toko teman", 10);
    if (mode == kModeStranger && id == "friend_btn_add") m_mainButton = button("friend_btn_add", "Tambah teman", 9);
    if (mode == kModeEdit && id == "edit_btn_complete") m_mainButton = button("edit_btn_complete", "Selesai", 12);
    if ((mode == kModeFriend || mode == kModeStranger) && id == "friend_btn_favorite")
        m_favouriteButton = button("friend_btn_favorite", nullptr, 10);
    if ((mode == kModeFriend || mode == kModeStranger) && id == "friend_btn_delete") {
        m_deleteButton = button("friend_btn_delete", "Hapus teman", 10);
        // The button is built but hidden for messenger friends and for server id 1004; the poll
        // skips hidden buttons, so it cannot be triggered then.
        if (m_deleteButton) m_deleteButton->setVisible(p.m_serverID != 1004 && !p.m_isSocialFriend);
    }
    if (mode == kModeEdit) {
        if (id == "edit_male") m_maleButton = button("edit_male", nullptr, 10);
        if (id == "edit_female") m_femaleButton = button("edit_female", nullptr, 10);
        if (id == "edit_minus") m_minusButton = button("edit_minus", nullptr, 10);
        if (id == "edit_plus") m_plusButton = button("edit_plus", nullptr, 10);
        if (id == "edit_pic") m_pictureButton = button("edit_pic", nullptr, 10);
        if (id == "edit_text") m_textButton = button("edit_text", nullptr, 10);
    }
    if (!entryOfMode(id, mode)) return;
    auto sprite = uiutil::SpritePivWithResource(idMap(), id);
    if (!sprite) return;
    // The panel goes to z-order -1, so it stays behind the other entries whatever their order in
    // the script.
    const bool isBackground = id == "bg_info" || id == "bg_edit";
    addChild(sprite.get(), isBackground ? -1 : 0);
    // A nonzero m_sex shows the male icon, while the two ticks of the edit mode ask for exactly 1
    // or 0; with another value neither tick shows until a tap sets one.
    if (id == "info_male") sprite->setVisible(p.m_sex != 0);
    if (id == "info_female") sprite->setVisible(p.m_sex == 0);
    // Each mode builds just one of the three bubbles, and placeIntroduction sets the text relative
    // to it.
    if (id == "info_bubble" || id == "friend_bubble" || id == "edit_bubble") m_bubble = sprite;
    if (id == "friend_star") {
        m_star = sprite;
        // The favourite mark is held in the friend list, not in the profile, and the lookup gives
        // null for a player who is not in that list.
        const tFriendInfo* known = cFriendManager::sharedFriendManager()->GetFriendInfoByUserID(p.m_serverID);
        sprite->setVisible(mode == kModeFriend && known && known->m_isFavorite);
    }
    if (id == "edit_male_check") {
        m_maleCheck = sprite;
        sprite->setVisible(p.m_sex == 1);
    }
    if (id == "edit_female_check") {
        m_femaleCheck = sprite;
        sprite->setVisible(p.m_sex == 0);
    }
}

// "240315" becomes "20240315", then "2024.0315", then "2024.03.15": the second dot goes in at 7
// because the first has already moved the rest by one. Characters after the sixth stay at the end.
std::string UIFriendProfile::lastPlayText(const std::string& lastPlayDate) {
    if (lastPlayDate.size() < 6) return {};
    std::string text = "20" + lastPlayDate;
    text.insert(4, ".");
    text.insert(7, ".");
    return text;
}

void UIFriendProfile::placeIntroduction() {
    // The own and edit cards have a wide, low bubble, the other two a narrower, taller one, so the
    // text's wrapping box and offset change with the mode.
    const bool wide = m_nMode == kModeOwn || m_nMode == kModeEdit;
    const engine::Size box = wide ? engine::Size{265, 48} : engine::Size{172, 61};
    const engine::Point offset = wide ? engine::Point{7, 18} : engine::Point{7, 5};
    m_introLabel = engine::LabelTTF::create(m_pProfile->m_intorSay, ui::kFont, 10, box, engine::TextHAlignment::Left,
                                            engine::TextVAlignment::Top);
    m_introLabel->setColor(ui::kBrown);
    // The lower left corner is the anchor, so the offset is measured from the bubble's position to
    // that corner, while the text itself starts at the top of the box.
    m_introLabel->setAnchorPoint({0, 0});
    m_introLabel->setPosition((m_bubble ? m_bubble->getPosition() : engine::Point{}) + offset);
    addChild(m_introLabel.get(), 5);
}

void UIFriendProfile::initLabelTTF() {
    const CurrentUserProfile& p = *m_pProfile;
    label(*this, p.m_nickName, kNicknameAt, 10, ui::kWhite);
    label(*this, std::to_string(p.m_level), kLevelAt, 12, ui::kWhite);
    placeIntroduction();
    // Editing shows no counters and no last visit, and their boxes are not built in that mode, so
    // the function ends after the two choices.
    if (m_nMode == kModeEdit) {
        const engine::Point sex = getPositionControl("edit_male");
        const engine::Point age = getPositionControl("edit_age");
        label(*this, "Pilih jenis kelamin", sex + engine::Point{0, 30}, 10, ui::kBrown, {0, 0});
        label(*this, "Pilih umur", age + engine::Point{0, 30}, 10, ui::kBrown, {0, 0});
        // Kept so that onAgeLeft and onAgeRight can rewrite the number.
        m_ageLabel = label(*this, std::to_string(p.m_age), age + engine::Point{25, 12}, 10, ui::kBrown);
        return;
    }
    // The position of the male icon serves for both genders, so the age stands in the same place
    // whichever icon is visible.
    const engine::Point gender = getPositionControl("info_male");
    label(*this, makeConstChar("%d tahun", p.m_age), gender + engine::Point{28, 10}, 10, ui::kBrown, {0, 0.5f});
    for (int i = 0; i < 4; ++i) {
        const Counter& counter = kCounters[i];
        const engine::Point box = getPositionControl("info_sub_bg_" + std::to_string(i));
        // The width limit is divided by the scale because setScaleX narrows the finished label: at
        // 0.85 the text may be about 70.6 points wide and is then drawn 60 wide. The label starts
        // empty, and fitText writes the title into it.
        auto title = ui::addLabel(*this, "", box + engine::Point{35, 32}, int(kCounterTitleSize), counter.colour,
                                  ui::Anchor::Centre, {kCounterTitleRoom / counter.titleScale, 0}, 5);
        ui::fitText(*title, counter.title, kCounterTitleSize);
        title->setScaleX(counter.titleScale);
        label(*this, std::to_string(p.*counter.value), box + engine::Point{35, 14}, 12, counter.colour);
    }
    const engine::Point last = getPositionControl("info_sub_bg_0");
    label(*this, "Kunjungan terakhir", last + engine::Point{0, -14}, 9, kOrange, {0, 0.5f});
    // Anchored at its right end, so the date ends at the same point whatever its length; a date
    // too short for lastPlayText leaves the label blank.
    label(*this, lastPlayText(p.m_lastPlayDate), last + engine::Point{295, -14}, 10, kOrange, {1, 0.5f});
}

void UIFriendProfile::loopCheckTouched(float) {
    // Taps count only while the shop is in this card's popup state, so a card under another popup
    // does not react.
    if (unsigned(PivUtility::getGamePopupState()) != PopupState::TwoButtonPopup) return;
    // A handler may take the card out of the scene, which could drop the last reference while its
    // member functions are still running.
    engine::RefPtr<UIFriendProfile> self(this);
    using Poll = std::pair<cUIButtonAction*, void (UIFriendProfile::*)()>;
    // The order is the priority when several buttons are selected at once. Buttons the script did
    // not give are null here and are skipped in the loop.
    std::vector<Poll> polls = {{m_mainButton.get(), &UIFriendProfile::onBtnLeft},
                               {m_closeButton.get(), &UIFriendProfile::onBtnClose}};
    if (m_nMode == kModeFriend) {
        polls.push_back({m_favouriteButton.get(), &UIFriendProfile::onBtnAddFavoriteFriend});
        polls.push_back({m_deleteButton.get(), &UIFriendProfile::onBtnDelFriend});
    }
    if (m_nMode == kModeEdit) {
        polls.push_back({m_pictureButton.get(), &UIFriendProfile::onEditPicture});
        polls.push_back({m_textButton.get(), &UIFriendProfile::onEditDiary});
        polls.push_back({m_minusButton.get(), &UIFriendProfile::onAgeLeft});
        polls.push_back({m_plusButton.get(), &UIFriendProfile::onAgeRight});
    }
    for (const auto& [button, action] : polls) {
        if (!button || !button->isVisible() || !button->isSelected()) continue;
        (this->*action)();
        // One action per pass: after a handler the card may already be closed, so no further
        // button may be read.
        return;
    }
    if (m_nMode != kModeEdit) return;
    // The gender buttons are polled apart because their handler takes the pressed button as an
    // argument.
    for (cUIButtonAction* gender : {m_maleButton.get(), m_femaleButton.get()})
        if (gender && gender->isSelected()) return onCheckTouch(gender);
}

// Ends the card in every case. The scene's reference goes with removeChildByTag, whose cleanup
// also stops the scheduled poll, so the local reference carries the object through the remaining
// lines.
void UIFriendProfile::BackToGamePlay() {
    engine::RefPtr<UIFriendProfile> self(this);
    UIBase::BackToGamePlay();
    GameScene* shop = scene();
    if (!shop) return;
    shop->removeChildByTag(kTag, true);
    // Read before the state is set below, since that call changes what the shop records.
    const unsigned before = shop->getGameOldPopupState();
    auto* list = dynamic_cast<UIFriendList*>(shop->getChildByTag(UIFriendList::kTag));
    // The friend list gets its controls back, and its request mark cleared, only when the shop
    // returns to a state of play; under another popup it stays as it is.
    if (list && (before == PopupState::Playing || before == PopupState::FriendShopPlaying)) {
        list->setM_isProfileRequested(false);
        list->setControlEnable(true);
    }
    shop->setGamePopupState(before, true, true);
}

void UIFriendProfile::onBtnClose() {
    ui::click();
    BackToGamePlay();
}

void UIFriendProfile::onBtnLeft() {
    engine::RefPtr<UIFriendProfile> self(this);
    ui::click();
    // Closing comes first because open refuses while a child with this tag exists, so the edit
    // card could not replace the own card otherwise. The reference above keeps m_nMode and
    // m_pProfile readable afterwards.
    BackToGamePlay();
    CurrentUserProfile& p = *m_pProfile;
    switch (m_nMode) {
        case kModeOwn: open(kModeEdit); break;
        case kModeFriend:
            // Without a social id there is nobody to visit, and a visit to the shop already on
            // screen is not started again; in both cases the card just closes.
            if (p.m_socialID.empty() || p.m_socialID == PivGameData::sharedData()->getCurrentFriendSocialID()) return;
            visitroad::startVisit(p.m_socialID, p.m_serverID);
            break;
        case kModeStranger: {
            cFriendManager* friends = cFriendManager::sharedFriendManager();
            // Entries with this server id leave the local friend and request lists before the add
            // request goes out.
            friends->delFriendInfoByServerID(p.m_serverID);
            friends->delRequestFriendListByServerID(p.m_serverID);
            PivSendDataSocial::callAddFriend(p.m_socialID, 0);
            break;
        }
        case kModeEdit:
            // The age, gender and introduction were written into the profile as they were edited;
            // this call is where they are sent.
            PivSendDataSocial::callSaveUserProfile(p.m_age, p.m_sex, p.m_intorSay, p.m_level);
            // The photo is uploaded apart from the other data, and only if resetMyProfilePic
            // replaced it on this card.
            if (m_isPhotoChanged) {
                PivUtility::userPhotoSendSocial(kMyPicture, 0);
                m_isPhotoChanged = false;
            }
            break;
        default: break;
    }
}

// The card closes whatever follows. The bar of the visited shop then gets the request, unless the
// player is unknown to the friend list, already a favourite, or the bar is not there.
void UIFriendProfile::onBtnAddFavoriteFriend() {
    engine::RefPtr<UIFriendProfile> self(this);
    BackToGamePlay();
    if (m_nMode != kModeFriend) return;
    const tFriendInfo* known = cFriendManager::sharedFriendManager()->GetFriendInfoByUserID(m_pProfile->m_serverID);
    GameScene* shop = scene();
    auto* bar = shop ? dynamic_cast<UIFriendShop*>(shop->getChildByTag(UIFriendShop::kTag)) : nullptr;
    if (known && !known->m_isFavorite && bar) bar->setAddFavoriteFriend(m_pProfile->m_serverID);
}

void UIFriendProfile::onBtnDelFriend() {
    // For a messenger friend the card stays open, as this test stands before the closing.
    if (m_pProfile->m_isSocialFriend) return;
    engine::RefPtr<UIFriendProfile> self(this);
    BackToGamePlay();
    if (m_nMode != kModeFriend) return;
    GameScene* shop = scene();
    // The friend shown here goes, whichever shop is on screen.
    if (auto* bar = shop ? dynamic_cast<UIFriendShop*>(shop->getChildByTag(UIFriendShop::kTag)) : nullptr)
        bar->setDelFriend(m_pProfile->m_serverID);
}

void UIFriendProfile::onCheckTouch(engine::Object* sender) {
    ui::click();
    // Any sender other than the male button counts as female, so only the two gender buttons may
    // be passed in.
    const bool male = sender == m_maleButton.get();
    m_pProfile->m_sex = male ? 1 : 0;
    if (m_maleCheck) m_maleCheck->setVisible(male);
    if (m_femaleCheck) m_femaleCheck->setVisible(!male);
}

void UIFriendProfile::onAgeLeft() {
    ui::click();
    // The lowest age is 0: from 1 it still goes down once, from 0 it stays.
    if (m_pProfile->m_age < 1) return;
    --m_pProfile->m_age;
    if (m_ageLabel) m_ageLabel->setString(std::to_string(m_pProfile->m_age));
}

void UIFriendProfile::onAgeRight() {
    ui::click();
    // The upper end is 99. A profile that arrives with a higher age is not cut, but can only be
    // counted down.
    if (m_pProfile->m_age >= kMaxAge) return;
    ++m_pProfile->m_age;
    if (m_ageLabel) m_ageLabel->setString(std::to_string(m_pProfile->m_age));
}

void UIFriendProfile::onEditDiary() {
    ui::click();
    PMPManagerAndroid* facade = PMPManagerAndroid::getInstance();
    // Set before the keyboard opens, so that the value is in place while the introduction is being
    // typed.
    facade->setKeyboardValue(kDiaryKeyboard);
    facade->OpenKeyBoardMyDiary(WZUserData::sharedWZUserData()->getServerIntorSay());
}

void UIFriendProfile::onEditPicture() {
    ui::click();
    PMPManagerAndroid::getInstance()->OpenPhotoAlbum();
}

// The profile takes the text at once, so saving sends it even if the label, redrawn 0.1 seconds
// later, has not caught up.
void UIFriendProfile::SetDiaryMent(const std::string& text) {
    if (m_pProfile) m_pProfile->m_intorSay = text;
    scheduleOnce(&UIFriendProfile::ouputEditDiary, 0.1f);
}

void UIFriendProfile::ouputEditDiary(float) {
    unschedule(&UIFriendProfile::ouputEditDiary);
    // Reads the profile rather than a stored argument, so if two texts come in quick succession
    // the later one is shown.
    if (m_introLabel && m_pProfile) m_introLabel->setString(m_pProfile->m_intorSay);
}

void UIFriendProfile::resetMyProfilePic(engine::Texture2D* picture) {
    // A file that could not be read gives no picture: the old one stays.
    if (!picture || !m_picture || picture->getContentSize().width <= 0) return;
    const engine::Point at = m_picture->getPosition();
    if (auto* photo = dynamic_cast<UserPhotoSprite*>(m_picture.get())) photo->dropPerson();
    m_picture->setTexture(picture);
    // A sprite keeps its old texture rectangle when only the texture changes, so the rectangle
    // must follow the new size or the photo would be cropped wrongly.
    m_picture->setTextureRect({{0, 0}, picture->getContentSize()});
    // The photo is brought to 80 points wide with its proportions kept: a 320 by 240 picture gets
    // scale 0.25 and appears 80 by 60. The width test above rules out a division by zero.
    m_picture->setScale(kPictureWidth / picture->getContentSize().width);
    m_picture->setPosition(at);
    m_isPhotoChanged = true;
}
