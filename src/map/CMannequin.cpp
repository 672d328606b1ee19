/*
 * Draws a dressed mannequin by stacking body and cloth pictures on one sprite, and keeps the store
 * those pictures come from. The manager first fills its body lists and loads cloths by licence
 * number; the mannequin then holds worn items as dictionaries plus three indices into a body list.
 * Changing an item or a pose only alters this state, and updateMannequin turns it into layers by
 * asking the manager for each picture. A perfect outfit adds a looping effect as one more child of
 * the same sprite, so it has to be rebuilt whenever the layers are.
 */
#include "map/CMannequin.h"

#include <algorithm>

#include "app/PivPlistManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "map/CFurnitureMng.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "shopscene/GameScene.h"

namespace {

// Outfit item kinds, as the licence table numbers them: 2 a bottom (drawn in the hip pose), 3 a one-piece.
constexpr int kItemHip = 2;
constexpr int kItemOnePiece = 3;
// Part numbers, as changeMannequinCloth takes them, are a separate numbering from item kinds: the
// hips are part 3 but item kind 2, and a one-piece is part 4 but item kind 3. The cloth table's
// m_Kind differs again, with 1 for the hips.
constexpr int kOnePiecePart = 4;
constexpr int kChestPart = 0;
constexpr int kHipPart = 3;
constexpr int kOnePieceLicenceKind = 3;
// Keeps the effect above the body and cloth layers, which are added without a z-order of their
// own.
constexpr int kEffectZOrder = 420;
const char* const kPerfectStrip = "Image_Ani/ani_perfect_manequin.png";

// Any letter other than b or c, including a, means pose 0.
int poseOfLetter(char letter) {
    return letter == 'b' ? 1 : letter == 'c' ? 2 : 0;
}

// Without a game scene this answers false, so the mannequin is treated as standing in normal play.
bool isDecorating() {
    GameScene* scene = PivUtility::getGameScenePtr();
    return scene && scene->getM_isInteriorMode();
}

}  // namespace

// --- body and cloth pictures ---

bool CMannequinBody::init(const std::string& name, int kind, int pose) {
    // The name must be set before getManequinBody runs, because the path is built from it. That
    // call loads the picture early, and its result is dropped here since later calls fetch it by
    // path again.
    m_kind = kind;
    m_pose = pose;
    m_fileName = name;
    getManequinBody();
    return true;
}

engine::Texture2D* CMannequinBody::getManequinBody() {
    // The texture cache answers from memory once the picture is loaded.
    return PivUtility::initTexture("Manequin/body/" + m_fileName + ".png");
}

bool CMannequinCloth::init(const std::string& name, int kind, int licence, int pose) {
    m_kind = kind;
    m_LICENSE = licence;
    m_pose = pose;
    auto* texture =
        engine::TextureCache::shared().addImage(PivUtility::getResourceFilePath("/Manequin/Cloth", name + ".png"));
    // The sprite is set only when the picture loads; the return value is true either way.
    if (texture) m_sprite = engine::Sprite::createWithTexture(texture);
    return true;
}

// --- the mannequin ---

bool CMannequin::init(int objectId, const std::string& name, int kind, int type, unsigned tileX, unsigned tileY,
                      CFurnitureMng* manager, int size, int sex, bool flipX, float scale) {
    Furniture::init(name, kind, size, true, flipX, scale);
    place(objectId, type, tileX, tileY, manager);
    // The given sex survives only for types other than kMaleType and kFemaleType, which overwrite
    // it below.
    m_sex = sex;
    m_displayID = 0;
    m_maleBody = 0;
    // Other catalogue numbers take the female body.
    m_head = 0;
    // Indices into the manager's body lists: 0 is the head, then chest and hip alternate by pose,
    // so chest is 1 + 2 * pose and hip is 2 + 2 * pose. These starting values are pose 0.
    m_chest = 1;
    m_hip = 2;
    if (type == kMaleType) {
        m_sex = 1;
        m_maleBody = 1;
    } else if (type == kFemaleType) {
        m_sex = 0;
    }
    m_userSetting = engine::Array::create();
    m_currentItem = engine::Array::create();
    m_score = 0;
    m_perfect = false;
    m_effect = nullptr;
    m_frames.clear();
    // One entry per effect frame, in seconds, so a full loop takes 1.0 s. The number of entries
    // also decides how many frames the strip is cut into.
    m_delays = {0.3f, 0.4f, 0.3f};
    return true;
}

// Stores each number as a decimal string under the key that updateMannequin, removeThisItem and
// the licence checks read back. Neither the pose indices nor the picture change here, and a
// licence already worn is added a second time.
void CMannequin::addThisItem(int licenseNum, int kind, int type, int cost, int price, engine::String* name, int pose,
                             int exp) {
    auto item = engine::Dictionary::create();
    auto put = [&](const char* key, int value) { item->setString(std::to_string(value), key); };
    put("LicenseNum", licenseNum);
    put("Kind", kind);
    put("Type", type);
    put("Cost", cost);
    put("Price", price);
    item->setObject(name ? engine::RefPtr<engine::Object>(name) : engine::String::create(""), "Name");
    put("Mpose", pose);
    put("EXP", exp);
    m_currentItem->addObject(item);
}

// Removes the first match only, so a licence added twice is still worn once afterwards. Returning
// at once also avoids walking on through indices that have just shifted.
void CMannequin::removeThisItem(int licenseNum) {
    for (std::size_t i = 0; i < m_currentItem->count(); ++i) {
        if (PivUtility::valueForKeyInt("LicenseNum", m_currentItem->at<engine::Dictionary>(i)) == licenseNum) {
            m_currentItem->removeObjectAtIndex(i);
            return;
        }
    }
}

// Hands out a new array, so a caller that adds or removes entries leaves the worn list as it is.
engine::RefPtr<engine::Array> CMannequin::getCurrentList() const {
    auto copy = engine::Array::create();
    copy->addObjectsFromArray(*m_currentItem);
    return copy;
}

// Sets the chest and hip indices to suit a garment; updateMannequin must run before the change
// shows. For a one-piece the pose argument is ignored and the poses come from the licence data.
void CMannequin::changeMannequinCloth(int itemType, int part, int pose) {
    const bool male = m_maleBody == 1;
    // The male list has no pose 2 pictures. Its last index is 4, while pose 2 would give 5 or 6,
    // and a missing chest picture makes updateMannequin give up. A refused pose leaves the
    // previous index in place.
    auto allowed = [male](int p) { return p >= 0 && p <= 2 && !(male && p == 2); };
    if (part == kChestPart) {
        if (allowed(pose)) m_chest = 1 + 2 * pose;
    } else if (part == kHipPart) {
        if (allowed(pose)) m_hip = 2 + 2 * pose;
    } else if (part == kOnePiecePart && itemType >= 0) {
        // The first one-piece record of this type supplies the licence; with no match it stays 0
        // for the lookup below.
        int licence = 0;
        if (engine::Array* licences = ClicenseData::getData()) {
            for (const auto& row : *licences) {
                auto* record = dynamic_cast<engine::Dictionary*>(row.get());
                if (record && PivUtility::valueForKeyInt("Type", record) == itemType &&
                    PivUtility::valueForKeyInt("Kind", record) == kOnePieceLicenceKind) {
                    licence = PivUtility::valueForKeyInt("LicenseNum", record);
                    break;
                }
            }
        }
        engine::String* letters = ClicenseData::getOnePiecePoseByLicense(licence);
        // The first letter is the chest pose and the second the hip pose. For example, "bc" on a
        // female body gives chest 1 + 2 * 1 = 3 and hip 2 + 2 * 2 = 6; on a male body the chest
        // becomes 3 and the hip keeps its old index.
        if (!letters || letters->length() != 2) return;
        const int chestPose = poseOfLetter(letters->text()[0]);
        const int hipPose = poseOfLetter(letters->text()[1]);
        if (allowed(chestPose)) m_chest = 1 + 2 * chestPose;
        if (allowed(hipPose)) m_hip = 2 + 2 * hipPose;
    }
}

// Scores either the user setting or the worn items, passing on only their licence numbers, and
// stores the result in m_score as well as returning it.
int CMannequin::CheckCoordiPoint(bool useUserSetting) {
    auto licences = engine::Array::create();
    for (const auto& item : *(useUserSetting ? m_userSetting : m_currentItem))
        if (auto* record = dynamic_cast<engine::Dictionary*>(item.get()))
            licences->addObject(engine::String::create(record->valueForKey("LicenseNum")));
    m_score = GameSceneLicenses::getManequinDpScoreWithArray(licences.get(), useUserSetting);
    return m_score;
}

// True as soon as one worn item passes; an empty list gives false. The cast relies on addThisItem
// putting only dictionaries into the list.
bool CMannequin::CheckCurrentDPItLicense() const {
    for (const auto& item : *m_currentItem)
        if (ClicenseData::isItLicense(
                PivUtility::valueForKeyInt("LicenseNum", static_cast<engine::Dictionary*>(item.get()))))
            return true;
    return false;
}

std::string CMannequin::getManequinBodyFileName(int part) const {
    if (!m_manager) return {};
    switch (part) {
        case CMannequinBody::Head: return m_manager->getManequinBodyFileName(m_maleBody, m_head);
        case CMannequinBody::Chest: return m_manager->getManequinBodyFileName(m_maleBody, m_chest);
        case CMannequinBody::Hip: return m_manager->getManequinBodyFileName(m_maleBody, m_hip);
        default: return {};
    }
}

// Rebuilds the whole picture from the current indices and items. The chest is the base sprite and
// everything else is a child centred on it, so later additions cover earlier ones: head, hip,
// separate garments, one-pieces, then the effect.
void CMannequin::updateMannequin() {
    if (!m_manager) return;
    engine::Texture2D* chest = m_manager->getManequinBodyBitmap(m_maleBody, m_chest);
    // Leaving before anything is removed keeps the previous picture intact when the chest is
    // unavailable.
    if (!chest) return;
    if (m_sprite) {
        // This also detaches the perfect-outfit effect, which is why it is made anew at the end.
        m_sprite->removeAllChildrenWithCleanup(true);
        m_sprite->setTexture(chest);
        // The sprite is reused, so its visible area has to follow the size of the new chest
        // picture.
        m_sprite->setTextureRect(engine::Rect{{0, 0}, chest->getContentSize()});
    } else {
        auto sprite = engine::make<PivSpriteMap>(this);
        if (!sprite->initWithTexture(chest)) return;
        m_sprite = sprite;
    }
    const engine::Size size = m_sprite->getContentSize();
    const engine::Point center{size.width / 2, size.height / 2};
    // The base sprite's flip is copied to each layer so that clothes and body face the same way.
    // In interior mode the layers are added unflipped.
    const bool mirror = !isDecorating() && m_sprite->isFlipX();
    auto layer = [&](engine::Texture2D* texture) {
        if (!texture) return;
        auto child = engine::Sprite::createWithTexture(texture);
        child->setPosition(center);
        child->setFlipX(mirror);
        m_sprite->addChild(child.get());
    };
    layer(m_manager->getManequinBodyBitmap(m_maleBody, m_head));
    layer(m_manager->getManequinBodyBitmap(m_maleBody, m_hip));

    // Largest kind first; items of one kind keep their order.
    std::vector<engine::Dictionary*> items;
    for (const auto& item : *m_currentItem) items.push_back(static_cast<engine::Dictionary*>(item.get()));
    // A worked case: kinds 1, 3, 2 sort to 3, 2, 1. The first loop skips 3 and adds 2 then 1, and
    // the second loop adds 3 on top of them.
    std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) {
        return PivUtility::valueForKeyInt("Kind", a) > PivUtility::valueForKeyInt("Kind", b);
    });
    for (engine::Dictionary* item : items) {
        const int kind = PivUtility::valueForKeyInt("Kind", item);
        const int licence = PivUtility::valueForKeyInt("LicenseNum", item);
        if (kind == kItemOnePiece) continue;
        // Only bottoms pass a body index. Other items pass 0, which selects pose 0 for a chest
        // cloth whatever the current chest pose, and yields no picture for a cloth stored as a hip
        // one.
        layer(m_manager->getManequinClothBitmap(licence, kind == kItemHip ? m_hip : 0));
    }
    for (engine::Dictionary* item : items) {
        if (PivUtility::valueForKeyInt("Kind", item) != kItemOnePiece) continue;
        const int licence = PivUtility::valueForKeyInt("LicenseNum", item);
        const int subtype = ClicenseData::getSubtypeByLicense(licence);
        // The subtype tells which body index the one-piece follows: 1 the chest, 2 the hip,
        // anything else 0.
        layer(m_manager->getManequinClothBitmap(licence, subtype == 1 ? m_chest : subtype == 2 ? m_hip : 0));
    }
    if (m_perfect) {
        removePerfectCoordiAni();
        initPerfectCoordiAni();
        stopAnimation();
        startAnimation();
    }
}

engine::Sprite* CMannequin::getFurniture() {
    // Outside interior mode every call rebuilds the layers. In interior mode an existing sprite is
    // returned as it stands, so a change there needs its own updateMannequin call.
    if (!(isDecorating() && m_sprite)) updateMannequin();
    return m_sprite.get();
}

// --- the sparkle of a perfect outfit ---

void CMannequin::SetPerfectCoordiEffectEnable(bool on) {
    // The flag outlives the effect itself: if no sprite exists yet, nothing can be attached now,
    // and the next updateMannequin builds the effect because the flag is set.
    m_perfect = on;
    if (on) {
        removePerfectCoordiAni();
        initPerfectCoordiAni();
        stopAnimation();
        startAnimation();
    } else {
        stopAnimation();
        removePerfectCoordiAni();
    }
}

void CMannequin::initPerfectCoordiAni() {
    m_frameIndex = 0;
    if (!m_sprite) return;
    auto strip = engine::make<engine::Sprite>();
    if (!PivUtility::initSpriteWithFile(strip.get(), kPerfectStrip)) return;
    engine::Texture2D* texture = strip->getTexture();
    const engine::Size whole = texture->getContentSize();
    // The strip holds equal frames side by side, one for each delay: with three delays, a 300 wide
    // strip gives frames starting at 0, 100 and 200.
    const float width = whole.width / float(m_delays.size());
    m_frames.clear();
    for (std::size_t i = 0; i < m_delays.size(); ++i)
        m_frames.push_back(
            engine::SpriteFrame::create(texture, engine::Rect{float(i) * width, 0, width, whole.height}));
    m_effect = engine::Sprite::createWithSpriteFrame(m_frames[0].get());
    m_effect->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = m_sprite->getContentSize();
    m_effect->setPosition({size.width / 2, size.height / 2});
    m_sprite->addChild(m_effect.get(), kEffectZOrder);
}

void CMannequin::startAnimation() {
    m_frameIndex = 0;
    if (!m_effect || m_delays.empty()) return;
    // The delayed call holds the mannequin weakly, so a pending step neither keeps it alive nor
    // touches it once it is gone.
    engine::WeakPtr<CMannequin> self(this);
    auto step = engine::Sequence::create({engine::DelayTime::create(m_delays[0]), engine::CallFunc::create([self] {
                                              if (auto* mannequin = self.get()) mannequin->updateManeequinAniFrame(0);
                                          })});
    m_effect->runAction(step.get());
    // Frame 0 is already on show from the effect's creation, so the first delayed step must go on
    // to frame 1.
    m_frameIndex = 1;
}

// Shows the current frame, schedules the next call after that frame's delay, then advances the
// index. After the start the order is 1 for 0.4 s, 2 for 0.3 s, 0 for 0.3 s, and round again. An
// index past either list ends the loop with the last frame still showing.
void CMannequin::updateManeequinAniFrame(float) {
    if (!m_effect) return;
    m_effect->stopAllActions();
    if (m_frameIndex >= m_delays.size() || m_frameIndex >= m_frames.size()) return;
    m_effect->setDisplayFrame(m_frames[m_frameIndex].get());
    engine::WeakPtr<CMannequin> self(this);
    auto step =
        engine::Sequence::create({engine::DelayTime::create(m_delays[m_frameIndex]), engine::CallFunc::create([self] {
                                      if (auto* mannequin = self.get()) mannequin->updateManeequinAniFrame(0);
                                  })});
    m_effect->runAction(step.get());
    m_frameIndex = (m_frameIndex + 1) % unsigned(m_delays.size());
}

void CMannequin::stopAnimation() {
    if (m_effect) m_effect->stopAllActions();
    m_frameIndex = 0;
}

// Can be called with no effect present. Dropping m_effect also ends the loop, since
// updateManeequinAniFrame returns without one.
void CMannequin::removePerfectCoordiAni() {
    if (m_effect) m_effect->removeFromParentAndCleanup(true);
    m_effect = nullptr;
    m_frames.clear();
    m_frameIndex = 0;
}

// --- the manager's picture store ---

namespace {

struct BodyRow {
    const char* name;
    int kind, pose;
};
// The order of rows is the index that m_head, m_chest and m_hip refer to, so a new row may not
// break the alternation of chest and hip. Poses 0, 1 and 2 match the suffixes a, b and c.
constexpr BodyRow kFemaleBodies[] = {
    {"female/M_head_0", 0, 0},  {"female/M_chest_0_a", 1, 0}, {"female/M_hip_0_a", 2, 0}, {"female/M_chest_0_b", 1, 1},
    {"female/M_hip_0_b", 2, 1}, {"female/M_chest_0_c", 1, 2}, {"female/M_hip_0_c", 2, 2},
};
constexpr BodyRow kMaleBodies[] = {
    {"male/M_m_head_1", 0, 0},    {"male/M_m_chest_1_a", 1, 0}, {"male/M_m_hip_1_a", 2, 0},
    {"male/M_m_chest_1_b", 1, 1}, {"male/M_m_hip_1_b", 2, 1},
};

}  // namespace

void CFurnitureMng::furnitureload() {
    engine::log(">> furnitureload()");
    // Clearing first lets this run again without doubling the lists, which would leave stale rows
    // at the front.
    m_femaleBodies.clear();
    m_maleBodies.clear();
    for (const BodyRow& row : kFemaleBodies) {
        auto body = engine::make<CMannequinBody>();
        body->init(row.name, row.kind, row.pose);
        m_femaleBodies.push_back(body);
    }
    for (const BodyRow& row : kMaleBodies) {
        auto body = engine::make<CMannequinBody>();
        body->init(row.name, row.kind, row.pose);
        m_maleBodies.push_back(body);
    }
}

engine::Texture2D* CFurnitureMng::getManequinBodyBitmap(int male, int index) const {
    const auto& list = male ? m_maleBodies : m_femaleBodies;
    // The negative test has to come before the conversion to size_t. For the five male rows, index
    // 5 already gives null.
    if (index < 0 || index >= int(list.size())) return nullptr;
    return list[std::size_t(index)]->getManequinBody();
}

std::string CFurnitureMng::getManequinBodyFileName(int male, int index) const {
    const auto& list = male ? m_maleBodies : m_femaleBodies;
    if (index < 0 || index >= int(list.size())) return {};
    return list[std::size_t(index)]->getFileName();
}

// All poses of a licence are taken to share one kind, that of the first loaded entry. An unloaded
// licence gives 0, and the picture lookup that follows then finds nothing.
int CFurnitureMng::getMannequinClothKindByLs(int licence) const {
    for (const auto& cloth : m_cloths)
        if (cloth->getM_LICENSE() == licence) return cloth->getM_kind();
    return 0;
}

engine::Texture2D* CFurnitureMng::getMannequinClothByLs(int licence, int pose) const {
    for (const auto& cloth : m_cloths)
        if (cloth->getM_LICENSE() == licence && cloth->getM_pose() == pose) return cloth->getManequinCloth();
    return nullptr;
}

// Translates a body index into a cloth pose using the loaded cloth's kind. Hip index 4 becomes
// pose 1, and chest index 5 becomes pose 2. There is no fallback: if that exact pose is not
// loaded, the result is null.
engine::Texture2D* CFurnitureMng::getManequinClothBitmap(int licence, int bodyIndex) const {
    int pose = 0;
    switch (getMannequinClothKindByLs(licence)) {
        case 1:  // worn on the hips: the hip picture's pose
            if (bodyIndex == 2)
                pose = 0;
            else if (bodyIndex == 4)
                pose = 1;
            else if (bodyIndex == 6)
                pose = 2;
            else
                return nullptr;
            break;
        case 2:  // worn on the chest
            pose = bodyIndex == 3 ? 1 : bodyIndex == 5 ? 2 : 0;
            break;
        default: break;
    }
    return getMannequinClothByLs(licence, pose);
}

// Adds a cloth for each table row of the licence whose picture is present, or just the first such
// row when a single pose is wanted. The result is true if at least one was added. The table is
// fetched once and kept; if it was unavailable, the next call tries again.
bool CFurnitureMng::loadClothRows(int licence, int pose, bool anyPose, bool download, engine::Object* target,
                                  const std::function<void()>& callback) {
    if (!m_clothTable) m_clothTable = cPivPlistManager::GetInstance().getClothInfo();
    if (!m_clothTable) return false;
    bool loaded = false;
    for (const auto& item : *m_clothTable) {
        auto* row = dynamic_cast<engine::Dictionary*>(item.get());
        if (!row || PivUtility::valueForKeyInt("m_LICENSE", row) != licence) continue;
        const int rowPose = PivUtility::valueForKeyInt("m_pose", row);
        if (!anyPose && rowPose != pose) continue;
        const std::string file = row->valueForKey("NAME") + ".png";
        // With download set, the target and callback go along with the check. A row whose picture
        // is reported absent is skipped, so it needs another load call later.
        const bool present =
            download ? PivUtility::isExistResourceFile("/Manequin/Cloth", file, true, target, callback, false)
                     : PivUtility::isExistFile("/Manequin/Cloth", file);
        if (!present) continue;
        auto cloth = engine::make<CMannequinCloth>();
        cloth->init(row->valueForKey("NAME"), PivUtility::valueForKeyInt("m_Kind", row), licence, rowPose);
        m_cloths.push_back(cloth);
        loaded = true;
        if (!anyPose) break;
    }
    return loaded;
}

// False means either that the licence already has a loaded cloth or that nothing could be loaded.
// One loaded pose is enough to stop here: after loadCloth(40, 1), loadCloth(40) adds no further
// poses.
bool CFurnitureMng::loadCloth(int licence) {
    for (const auto& cloth : m_cloths)
        if (cloth->getM_LICENSE() == licence) return false;
    return loadClothRows(licence, 0, true, false, nullptr, {});
}

bool CFurnitureMng::loadCloth(int licence, int pose) {
    for (const auto& cloth : m_cloths)
        if (cloth->getM_LICENSE() == licence && cloth->getM_pose() == pose) return false;
    return loadClothRows(licence, pose, false, false, nullptr, {});
}

bool CFurnitureMng::loadClothDownloadResource(int licence, bool reserve, engine::Object* target,
                                              std::function<void()> callback) {
    (void)reserve;
    for (const auto& cloth : m_cloths)
        if (cloth->getM_LICENSE() == licence) return false;
    return loadClothRows(licence, 0, true, true, target, callback);
}

// Unlike the overload without a pose, this adds nothing to m_cloths and its result is reversed:
// true means the picture was reported absent. The first row matching licence and pose decides, and
// no matching row gives false.
bool CFurnitureMng::loadClothDownloadResource(int licence, int pose, bool reserve, engine::Object* target,
                                              std::function<void()> callback) {
    if (!m_clothTable) m_clothTable = cPivPlistManager::GetInstance().getClothInfo();
    if (!m_clothTable) return false;
    for (const auto& item : *m_clothTable) {
        auto* row = dynamic_cast<engine::Dictionary*>(item.get());
        if (!row || PivUtility::valueForKeyInt("m_LICENSE", row) != licence ||
            PivUtility::valueForKeyInt("m_pose", row) != pose)
            continue;
        return !PivUtility::isExistResourceFile("/Manequin/Cloth", row->valueForKey("NAME") + ".png", reserve, target,
                                                callback, false);
    }
    return false;
}
