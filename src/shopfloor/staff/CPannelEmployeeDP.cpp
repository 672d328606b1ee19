/*
 * Builds and tears down the picture of one staff-panel cell and tells its caller which button a
 * point falls on. The data comes first, through initBox and then setEmployee or setFriend;
 * loadSprite later turns it into sprites, and removeSprites takes them down while keeping the
 * record and index, so the cell can be loaded again. For a cell that is not a friend, the look is
 * decided only at load time, from the record's "Employee" value. Everything drawn hangs from
 * m_body, so the generating methods stop early when the body picture is missing.
 */
#include "shopfloor/staff/CPannelEmployeeDP.h"

#include <cstdlib>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "characters/GCharacter.h"
#include "characters/GCharacterManager.h"
#include "characters/avatar/CpivCharacter.h"
#include "shopfloor/dressing/DressingRules.h"
#include "shopfloor/staff/CGameSceneEmployee.h"
#include "shopscene/GameScene.h"
#include "social/UserPhotoManager.h"
#include "social/cFriendManager.h"
#include "social/tFriendInfo.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {

constexpr const char* kEmployee = "Image_UI_employee/";
constexpr const char* kCardBody = "Image_UI/phone/box_normal3.png";
constexpr engine::Color3B kHireColour{145, 84, 70};
constexpr engine::Color3B kLockColour{255, 70, 70};
constexpr int kPhotoSize = 32;
// Indexed by a site id's distance from CGameSceneEmployee::kFirstNpcId, so the order matters:
// moving an entry gives its emblem to another id. The %s takes the size suffix.
constexpr const char* kNpcEmblems[] = {"pic_npc_3_%s", "pic_npc_5_%s", "pic_npc_6_%s",  "pic_npc_7_%s",
                                       "pic_npc_8_%s", "pic_npc_9_%s", "pic_npc_10_%s", "pic_npc_1004_%s"};

// Ties one exact site id to a picture path below "Image_UI/phone/".
struct FixedPhoto {
    long long siteId;
    const char* image;
};
// Id 0 is also what a missing record or a non-numeric siteID turns into, so its entry serves as
// the picture for nobody.
constexpr FixedPhoto kEventNpcPhotos[] = {
    {38, "Pic_39x39/npc_vela"}, {39, "Pic_39x39/npc_ro"},         {40, "Pic_39x39/npc_tasu"},
    {41, "Pic_39x39/npc_kiri"}, {1004, "Pic_39x39/pic_npc_1_32"}, {0, "Pic_39x39/pic_none_32"},
};

}  // namespace

CPannelEmployeeDP::CPannelEmployeeDP() = default;

// Does nothing further for a cell that was never loaded or is already unloaded, because
// removeSprites checks m_isLoaded.
CPannelEmployeeDP::~CPannelEmployeeDP() {
    removeSprites();
}

// Index 0 gives "pic_npc_3_32"; an index outside the table gives an empty string.
std::string CPannelEmployeeDP::GetNPCEmblemSpriteFileName(int index) {
    if (index < 0 || index >= int(std::size(kNpcEmblems))) return {};
    return MakeStr(kNpcEmblems[index], "32");
}

// Clears the record, so setEmployee or setFriend has to come after this call.
void CPannelEmployeeDP::initBox(CGameSceneEmployee* screen, engine::Point position, int index) {
    m_screen = screen;
    setPosition(position);
    m_index = index;
    m_record = nullptr;
}

// Only stores the data: a cell that is already loaded keeps its old picture until removeSprites
// and loadSprite run. The variant is left alone, so a cell once given a friend still loads as a
// friend.
void CPannelEmployeeDP::setEmployee(engine::Dictionary* record, int index) {
    m_record = record;
    m_index = index;
}

// The variant is set here, ahead of loading, because loadSprite chooses its path by it.
void CPannelEmployeeDP::setFriend(engine::Dictionary* record) {
    m_variant = kFriend;
    m_record = record;
}

// Repeated calls are harmless: the sprites are built once until removeSprites clears the flag.
void CPannelEmployeeDP::loadSprite() {
    if (m_isLoaded) return;
    if (m_variant == kFriend)
        loadFriendSprite();
    else
        loadEmployeeSprite();
}

// Settles the variant from the record, then builds the matching look. The avatar is prepared
// before the card, so that GenerateSpriteEmployee can attach it.
void CPannelEmployeeDP::loadEmployeeSprite() {
    const int kind = PivUtility::valueForKeyInt("Employee", m_record.get());
    if (kind == CGameSceneEmployee::kMember) {
        m_variant = kMember;
        // The first live characters of the shop are the staff, in staff-list order.
        GameScene* scene = PivUtility::getGameScene();
        GCharacterManager* manager = scene ? scene->getM_charManager() : nullptr;
        engine::Array* live = manager ? manager->getM_charInstance() : nullptr;
        // The live list can be shorter than the staff list; the card is then drawn without a
        // figure from the shop.
        auto* character = live && m_index < int(live->count()) ? live->at<GCharacter>(std::size_t(m_index)) : nullptr;
        if (character && character->getM_peopleType() == PeopleType::Staff && character->getM_pivCharacter()) {
            // The card gets a figure of its own, dressed from the shop character's clothes, so the
            // character in the shop keeps its own.
            auto avatar = engine::make<CpivCharacter>();
            const int* clothes = character->getM_pivCharacter()->getClothesInfo();
            avatar->readyToRender(int(character->getM_sex()), nullptr, 0);
            setClerkClothes(avatar.get(), clothes);
            if (PivUtility::isRetinaDisplay()) avatar->setScale(2.0f);
            m_avatar = avatar;
        }
        GenerateSpriteEmployee();
        if (m_avatar && m_body && !m_avatar->getParent()) {
            m_avatar->setPosition(30, 66);
            m_body->addChild(m_avatar.get(), ZOrder::Top + 1);
        }
    } else if (kind == CGameSceneEmployee::kOpen) {
        m_variant = kOpen;
        GenerateSpriteHire();
    } else {
        m_variant = kLocked;
        GenerateSpriteLock();
    }
    m_isLoaded = true;
}

void CPannelEmployeeDP::loadFriendSprite() {
    GenerateSpriteFriend();
    GenerateSpriteUserPhoto();
    m_isLoaded = true;
}

void CPannelEmployeeDP::addBody(const std::string& image) {
    m_body = ui::addPicture(*this, image, {0, 0}, ui::Anchor::BottomLeft);
}

// Draws both states of each job icon at the same spot and then hides one of each pair according to
// the record's "Job": 1 is the tailor, any other value the clerk.
void CPannelEmployeeDP::GenerateSpriteEmployee() {
    addBody(kCardBody);
    if (!m_body) return;
    const std::string folder = kEmployee;
    m_photoFrame = ui::addPicture(*m_body, folder + "top_pic", {3, 182}, ui::Anchor::BottomLeft);
    m_clerk = ui::addPicture(*m_body, folder + "icon_clerk", {12, 15}, ui::Anchor::BottomLeft, 1);
    m_clerkDown = ui::addPicture(*m_body, folder + "icon_clerk_down", {12, 15}, ui::Anchor::BottomLeft, 1);
    m_tailor = ui::addPicture(*m_body, folder + "icon_tailor", {57, 15}, ui::Anchor::BottomLeft, 1);
    m_tailorDown = ui::addPicture(*m_body, folder + "icon_tailor_down", {57, 15}, ui::Anchor::BottomLeft, 1);
    m_fire = ui::addPicture(*m_body, folder + "icon_fire", {102, 15}, ui::Anchor::BottomLeft, 1);
    m_dress = ui::addPicture(*m_body, folder + "shop", {128, 179}, ui::Anchor::Centre, 1);
    m_nameLabel = ui::addLabel(*m_body, m_record ? m_record->valueForKey("nickName") : "", {76, 208}, 10);
    if (PivUtility::valueForKeyInt("Job", m_record.get()) == 1) {
        setClerkVisible(false);
        setTailorVisible(true);
    } else {
        setTailorVisible(false);
        setClerkVisible(true);
    }
    // The owner cannot be dismissed.
    if (m_fire && m_record && m_record->valueForKey("siteID") == WZUserData::sharedWZUserData()->getSocialID())
        m_fire->setVisible(false);
    // Covers an avatar that was handed over before there was a body to hold it; the parent test
    // keeps it from being added twice.
    if (m_avatar && !m_avatar->getParent()) {
        m_avatar->setPosition(30, 66);
        m_body->addChild(m_avatar.get(), ZOrder::Top + 1);
    }
    GenerateSpriteUserPhoto();
}

// Switches the clerk's "down" icon together with the tailor's plain one. This is only half of the
// four icons, so setTailorVisible must be called with the opposite value to complete the picture.
void CPannelEmployeeDP::setClerkVisible(bool visible) {
    if (m_clerkDown) m_clerkDown->setVisible(visible);
    if (m_tailor) m_tailor->setVisible(visible);
}

void CPannelEmployeeDP::setTailorVisible(bool visible) {
    if (m_tailorDown) m_tailorDown->setVisible(visible);
    if (m_clerk) m_clerk->setVisible(visible);
}

void CPannelEmployeeDP::GenerateSpriteHire() {
    addBody(kCardBody);
    if (!m_body) return;
    m_hire = ui::addPicture(*m_body, std::string(kEmployee) + "label_hire", {59, 105});
    m_hireLabel = ui::addLabel(*m_body, "Mohon pekerjakan asisten", {75, 60}, 10, kHireColour);
}

void CPannelEmployeeDP::GenerateSpriteLock() {
    addBody(kCardBody);
    if (!m_body) return;
    m_lock = ui::addPicture(*m_body, std::string(kEmployee) + "lock_L", {59, 105});
    // The slot index counts from 0 and the level lookup is asked with a count from 1: the cell
    // with index 2 shows getLevelClerk(3).
    m_lockLabel = ui::addLabel(*m_body, MakeStr("Lebih dari level %d", PivGameData::getLevelClerk(m_index + 1)),
                               {75, 50}, 15, kLockColour, ui::Anchor::Bottom);
}

void CPannelEmployeeDP::GenerateSpriteFriend() {
    addBody(std::string(kEmployee) + "f_box.png");
    if (!m_body) return;
    const std::string member = m_record ? m_record->valueForKey("siteID") : std::string();
    // The name comes from the friend manager, not from the record; a friend it does not know gets
    // a card without a name.
    if (tFriendInfo* info = cFriendManager::sharedFriendManager()->GetFriendInfoByMemberNo(member))
        m_nameLabel = ui::addLabel(*m_body, info->m_nickName, {69, 23}, 10, ui::kBrown, ui::Anchor::Left);
}

// Replaces the photo on the current body. Outside the Employee popup state it returns before
// touching anything, so a cell loaded then has no photo until this runs again in that state.
void CPannelEmployeeDP::GenerateSpriteUserPhoto() {
    if (!m_body || PivUtility::getGamePopupState() != int(PopupState::Employee)) return;
    ui::drop(m_photo);
    const engine::Point at = m_variant == kFriend ? engine::Point{11.5f, 14} : engine::Point{12, 191};
    const std::string text = m_record ? m_record->valueForKey("siteID") : std::string();
    const long long siteId = std::atoll(text.c_str());
    std::string image;
    if (siteId >= CGameSceneEmployee::kFirstNpcId &&
        siteId < CGameSceneEmployee::kFirstNpcId + CGameSceneEmployee::kNpcCount)
        image = "Pic_39x39/" + GetNPCEmblemSpriteFileName(int(siteId - CGameSceneEmployee::kFirstNpcId));
    // Runs after the emblem range, so an exact id in this table wins over an emblem. Id 38, for
    // example, ends as "Image_UI/phone/Pic_39x39/npc_vela".
    for (const auto& fixed : kEventNpcPhotos)
        if (siteId == fixed.siteId) image = fixed.image;
    // A person of the game's own is shown by their emblem: the card's figure beside it already wears what they
    // wear in the shop.
    if (!image.empty()) {
        m_photo = PivUtility::initPivSprite(std::string("Image_UI/phone/") + image);
    } else {
        m_photo = UserPhotoManager::sharedManager()->getUserPhoto(siteId, kPhotoSize);
    }
    if (!m_photo) return;
    m_photo->setAnchorPoint({0, 0});
    m_photo->setPosition(at);
    m_body->addChild(m_photo.get(), ZOrder::Top);
}

// The first avatar stays: a later one is ignored until removeSprites lets go of it. Without a body
// it is only held, and GenerateSpriteEmployee attaches it later.
void CPannelEmployeeDP::setCharacter(CpivCharacter* avatar) {
    if (m_avatar || !avatar) return;
    m_avatar = avatar;
    m_avatar->setPosition(30, 66);
    if (m_body) m_body->addChild(m_avatar.get(), ZOrder::Top + 1);
}

// Picks the main slots out of the full clothes array, in the order of dressing::kMainSlots. That
// table may hold at most six entries, the size of the local array, and clothSlots must reach the
// highest slot it names.
void CPannelEmployeeDP::setClerkClothes(CpivCharacter* avatar, const int* clothSlots) {
    if (!avatar || !clothSlots) return;
    int set[6];
    for (std::size_t i = 0; i < dressing::kMainSlots.size(); ++i) set[i] = clothSlots[dressing::kMainSlots[i]];
    avatar->setSetClothes(set);
}

// The dress button is tested first, before the variant and the body's visibility. On a member's
// card only the icons count and the rest of the card gives kNothing, while on an open slot or a
// friend the whole body is the button. A locked slot has no hit of its own.
int CPannelEmployeeDP::touchEndedWithLocation(engine::Point point) {
    if (ui::hits(m_dress.get(), point)) return kDress;
    if (m_variant == kMember && m_body && m_body->isVisible()) {
        if (ui::hits(m_clerk.get(), point)) return kMakeClerk;
        if (ui::hits(m_tailor.get(), point)) return kMakeTailor;
        if (ui::hits(m_fire.get(), point)) return kDismiss;
        return kNothing;
    }
    if (m_variant == kFriend && m_body && m_body->isVisible())
        return ui::hits(m_body.get(), point) ? kFriendHire : kNothing;
    if (m_variant == kOpen && m_body && m_body->isVisible()) return ui::hits(m_body.get(), point) ? kHire : kNothing;
    return kNothing;
}

void CPannelEmployeeDP::removeSprites() {
    if (!m_isLoaded) return;
    // The cell is taken off the download callbacks before its sprites go.
    PivUtility::removeDownloadCallBack(this);
    if (m_avatar) m_avatar->removeFromParentAndCleanup(true);
    m_avatar = nullptr;
    for (auto* sprite : {&m_photoFrame, &m_clerk, &m_clerkDown, &m_tailor, &m_tailorDown, &m_fire, &m_dress, &m_lock,
                         &m_hire, &m_body})
        ui::drop(*sprite);
    ui::drop(m_photo);
    for (auto* label : {&m_nameLabel, &m_lockLabel, &m_hireLabel}) ui::drop(*label);
    // Cleared last, which allows loadSprite to build the cell afresh from the record it still
    // holds.
    m_isLoaded = false;
}
