// The rules of cleaning mode: where dirt goes, the dirt that comes with time, a tap on a dirt, and the reward of a
// fully cleaned shop.
#include "shopscene/cleaning/CleaningController.h"

#include "app/PivGameData.h"
#include "app/PivMath.h"
#include "app/PivSoundManager.h"
#include "app/PivSpriteMap.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/Furniture.h"
#include "map/FurnitureKind.h"
#include "net/PivSendData.h"
#include "production/CmtrlItem.h"
#include "quests/QuestManager.h"
#include "shopscene/GameScene.h"
#include "shopscene/cleaning/CPannelAllClean.h"
#include "shopscene/cleaning/CleaningView.h"
#include "shopscene/hud/GameSceneUI.h"
#include "social/cFriendManager.h"

namespace {

// Runs cleaning mode around one shared list of dirt in CleaningData. MakeAllTrashWithTime chooses
// the start, a tap in touchCleanEndedWithLocation takes one dirt off the list, and updateFrame
// moves everything that depends on time. The mode decides what the list's count means: in full
// mode an empty list leads to allClean and its reward, in playing mode a short list lets the timer
// add dirt. initWithScene has to come first, because the view and data it makes are used without a
// null test.
constexpr int kFullCleaningDirt = 5;
constexpr int kMostDirtDuringPlay = 4;  // a new dirt comes only while at most this many lie about
constexpr float kDirtInterval = 60;     // seconds of play
constexpr int kFloorTries = 10000;
// CPannelAllClean draws these amounts from text constants of its own, so a change here needs the
// same change there.
constexpr int kAllCleanGold = 100, kAllCleanExp = 10;
constexpr QUEST_KIND kQuestCleanDirt = QUEST_KIND(18);
constexpr QUEST_KIND kQuestAllClean = QUEST_KIND(13);

int random(int min, int max) {
    return PivMath::sharedMath()->randomWithMinMax(min, max);
}

bool inOwnShop() {
    return PivGameData::sharedData()->getM_visitTerm() == WZUserData::sharedWZUserData()->getServerID();
}

}  // namespace

// The header only forward-declares CleaningView and CPannelAllClean; here both are complete types,
// as destroying the RefPtr members may require.
CleaningController::CleaningController() = default;
CleaningController::~CleaningController() = default;

void CleaningController::initWithScene(GameScene* scene) {
    m_scene = scene;
    m_view = engine::make<CleaningView>();
    m_view->init(scene);
    m_data = engine::make<CleaningData>();
    m_data->initWithGameScale(scene);
    m_mode = kModeFull;
    m_dirtTimer = 0;
}

// Drops only the controller's reference; the panel's place in the scene and its pictures are left
// to the caller.
void CleaningController::forgetAllCleanPanel() {
    m_allClean = nullptr;
}

// Only a term of exactly 100 starts the shop fully dirty, and that test comes before the question
// whose shop it is. In the own shop a term of 99 starts cleaning during play with no dirt yet.
void CleaningController::MakeAllTrashWithTime(int term) {
    if (term == kFullyDirtyTerm) {
        startCleaningMode();
    } else if (inOwnShop()) {
        startCleaningModeAtGamePlaying();
    } else {
        // In a friend's shop only the tools are made ready; the friend's own dirt is not drawn here.
        m_view->generateAnimations();
        m_view->addSpritesForPlayingToScene(m_scene);
    }
}

void CleaningController::startCleaningMode() {
    m_mode = kModeFull;
    m_data->getDirtList()->removeAllObjects();
    m_data->setGeneratedCount(0);
    // The tutorial gets no ready-made dirt. Switching to playing mode matters here, since in full
    // mode updateFrame would take the empty list for a finished cleaning.
    if (m_scene->getM_isTutorialMode() || m_scene->getM_isCurrTutorialStep() == 1) {
        startCleaningModeAtGamePlaying();
        return;
    }
    for (int i = 0; i < kFullCleaningDirt; ++i) generateDirtyThingWithKind(random(0, 3));
    // Has to follow the loop, because the counts passed on are known only then. They can be below
    // 5: a draw that yields no dirt adds nothing.
    m_view->generateSprites(m_data->getGeneratedCount(), m_data->getCountOfLeftAllTrashes());
    m_view->addSpritesToScene(m_scene, m_data->getDirtList());
}

void CleaningController::startCleaningModeAtGamePlaying() {
    m_mode = kModePlaying;
    m_scene->setM_isCleaning(true);
    m_data->getDirtList()->removeAllObjects();
    m_view->generateAnimations();
    m_view->addSpritesForPlayingToScene(m_scene);
}

// Dust and stains take the first listed hanger or mannequin that is still clean and has a sprite;
// if none is left, the dirt becomes water, so the result's kind can differ from the one asked for.
// The dirt is listed in CleaningData but not drawn, which is left to the caller.
DirtyThing* CleaningController::generateDirtyThingWithKind(int kind) {
    CIsometricMap* map = m_scene->getM_isometricManager();
    CFurnitureMng* furniture = CFurnitureMng::sharedMng();
    if (!map) return nullptr;
    if ((kind == DirtKind::Dust || kind == DirtKind::Stain) && furniture) {
        engine::Array* free = map->targets(kind == DirtKind::Dust ? ItemType::Hanger : ItemType::Mannequin);
        // A null list from the map is replaced by an empty one, so the search falls through to the
        // floor.
        for (const auto& entry : free ? *free : *engine::Array::create()) {
            auto* idText = dynamic_cast<engine::String*>(entry.get());
            const int id = idText ? idText->intValue() : 0;
            if (kind == DirtKind::Stain && id == 0) continue;
            Furniture* piece = furniture->getFurniture(id);
            if (!piece || piece->isDirty() || !piece->getM_sprite()) continue;
            piece->setDirty();
            DirtyThing* dirt = m_data->generateDirtyThingWithKind(kind, piece->getM_sprite());
            m_data->setGeneratedCount(m_data->getGeneratedCount() + 1);
            return dirt;
        }
        // Every listed piece has had its dirt: water on the floor instead.
    } else if (kind != DirtKind::Water) {
        return nullptr;
    }
    // Tiles are drawn blindly, so the limit on tries ends the search in a shop with no free floor;
    // the result is then null.
    for (int tries = 0; tries < kFloorTries; ++tries) {
        const int x = random(0, CIsometricMap::kWidth);
        const int y = random(0, CIsometricMap::kHeight);
        PivSpriteMap* floor = map->getShopTilePivSpriteMap(x, y);
        // The flag marks a tile that already has water, which prevents two puddles on one tile. A
        // tap that cleans the water clears it again.
        if (!floor || !map->isWalkable(x, y) || !map->isRealShopTile(x, y) || floor->getM_flag()) continue;
        floor->setM_flag(true);
        DirtyThing* dirt = m_data->generateDirtyThingWithKind(DirtKind::Water, floor);
        m_data->setGeneratedCount(m_data->getGeneratedCount() + 1);
        return dirt;
    }
    return nullptr;
}

// The timer keeps running while the limit holds dirt back. With 5 dirts at 75 seconds nothing
// comes; once a tap leaves 4, the next frame can add one without waiting another minute.
bool CleaningController::isCanAddTrash() {
    return m_dirtTimer > kDirtInterval && m_data->getCountOfLeftAllTrashes() <= kMostDirtDuringPlay &&
           m_scene->getGameState() != GameState::Decoration;
}

void CleaningController::addTrashByTimer() {
    if (m_scene->getM_isTutorialMode()) return;
    m_mode = kModePlaying;
    DirtyThing* dirt = generateDirtyThingWithKind(random(0, 3));
    // The dirt is already in the list at this point; here its sprite goes on the map layer, water
    // low at order 1 and the other kinds at 405.
    if (dirt && dirt->getM_sprite() && m_scene->getLayerMap())
        m_scene->getLayerMap()->addChild(dirt->getM_sprite(), dirt->getKind() == DirtKind::Water ? 1 : 405);
}

bool CleaningController::isDoingCleaningAnimate() {
    for (int kind = 0; kind < CleaningView::kToolCount; ++kind)
        if (m_view->getVisibilityOfAnimationWithKind(kind)) return true;
    return false;
}

bool CleaningController::touchCleanEndedWithLocation(engine::Point point) {
    if (m_scene->getM_isTutorialMode()) return false;
    engine::Array* dirtList = m_data->getDirtList();
    engine::RefPtr<DirtyThing> hit;
    // Where dirts overlap, the one made first takes the tap, since the search stops at the first
    // match in list order.
    for (const auto& entry : *dirtList) {
        auto* dirt = dynamic_cast<DirtyThing*>(entry.get());
        if (dirt && dirt->getM_sprite() && PivUtility::getRectInMap(dirt->getM_sprite(), 40).contains(point)) {
            hit = dirt;
            break;
        }
    }
    if (!hit) {
        engine::log("CleaningController end ");
        return false;
    }
    // One tool at a time: a tap while one plays is used up and does nothing.
    if (isDoingCleaningAnimate()) return true;

    m_view->runAnimationCleaningWithDirty(hit.get());
    PivSoundManager::sharedData()->PlaySoundEffec("Sound/Mobile_clean01.mp3");
    if (m_data->generateMtrl()) {
        // At home a drop is always shown; on a visit only if the shop's owner is found among the
        // friends. The material was already requested by generateMtrl, so hiding it changes only
        // the picture.
        const bool showDrop =
            !m_scene->getM_isVisiting() || cFriendManager::sharedFriendManager()->GetFriendInfoByMemberNo(
                                               PivGameData::sharedData()->getCurrentFriendSocialID()) != nullptr;
        if (showDrop)
            for (const auto& entry : *m_data->getDroppedList())
                if (auto* dropped = dynamic_cast<DroppedMtrl*>(entry.get()))
                    m_view->addSpriteMtrlToScene(m_scene, dropped->getCode(), hit.get());
    }
    // Quest values count from 1 while dirt kinds count from 0, so water, kind 2, is reported as 3.
    // Cleaning on a visit does not count here.
    if (QuestManager* quests = QuestManager::sharedQuestManager(); quests && !m_scene->getM_isVisiting())
        quests->Change_Quest_Value(kQuestCleanDirt, hit->getKind() + 1, 1);
    if (PivSpriteMap* owner = hit->getM_ownerSprite()) owner->setM_flag(false);
    m_view->removeSpriteDirtyThingFromScene(m_scene, hit.get());
    dirtList->removeObject(hit.get());
    // Read after the removal, so that the first of 5 dirts cleaned shows 4 left.
    if (m_mode == kModeFull) m_view->setSpriteNumLeft(m_data->getCountOfLeftAllTrashes());
    return true;
}

void CleaningController::updateFrame(float dt) {
    if (m_scene->getM_isTutorialMode()) return;
    if (m_scene->getGamePopupState() == PopupState::AllClean && m_allClean) {
        // The count is tested before it is raised: 30 updates bring it from 0 to 30 and the next
        // one closes the panel. It stands still while another popup state is set.
        if (m_allClean->getDisplayFrameCount() == CPannelAllClean::kShownFrames) {
            // The pictures go first, while the panel still remembers them; m_allClean keeps the
            // panel alive until it has also left its parent.
            m_allClean->RemoveSpritesFromScene();
            if (m_allClean->getParent()) m_allClean->getParent()->removeChild(m_allClean.get(), true);
            m_allClean = nullptr;
            startCleaningModeAtGamePlaying();
            if (m_scene->getM_isVisiting()) {
                m_scene->setGamePopupState(PopupState::FriendShopPlaying, true, true);
                if (GameSceneUI* hud = m_scene->getGameUI()) hud->hideTopMyUI();
            } else {
                PivUtility::setGamePopupState(int(m_scene->getGameOldPopupState()), true, true);
            }
            return;
        }
        m_allClean->countFrame();
    }
    if (m_mode == kModePlaying && !m_scene->getM_isTutorialMode()) {
        m_dirtTimer += dt;
        if (isCanAddTrash()) {
            addTrashByTimer();
            // Reset even when no place for the dirt was found, so a failed attempt waits a full
            // interval too.
            m_dirtTimer = 0;
        }
    }
    // Hiding a finished tool is what lets the next tap clean, because isDoingCleaningAnimate looks
    // at visibility.
    for (int kind = 0; kind < CleaningView::kToolCount; ++kind) {
        if (m_view->getVisibilityOfAnimationWithKind(kind) && m_view->isDoneAnimationWithKind(kind))
            m_view->setVisibilityOfAnimationWithKind(kind, false);
        // allClean leaves full mode, so the later rounds of this loop and the following frames do
        // not grant the reward again.
        if (m_data->getCountOfLeftAllTrashes() == 0 && m_mode == kModeFull) allClean();
    }
}

void CleaningController::allClean() {
    PivSoundManager::sharedData()->PlaySoundEffec("Sound/Mobile_allclean.mp3");
    m_allClean = engine::make<CPannelAllClean>();
    m_allClean->initWithScene(m_scene);
    m_allClean->initIcons();
    m_scene->addChild(m_allClean.get(), ShopZOrder::Panel, PopupState::AllClean);
    // updateFrame counts the panel's frames only under this state, so without it the notice would
    // never close.
    PivUtility::setGamePopupState(int(PopupState::AllClean), true, false);
    // The reward is granted once: from here on the shop is cleaned during play.
    m_mode = kModePlaying;

    PivSendData::saveActivity(kAllCleanGold, kAllCleanExp, 99999, true, 0, 0, 1);
    if (GameSceneUI* hud = m_scene->getGameUI()) {
        hud->LabelTTFWithGold();
        hud->LabelTTFWithExp();
    }
    auto* quests = QuestManager::sharedQuestManager();
    if (!m_scene->getM_isVisiting()) {
        if (quests && quests->IsLiveQuestKind(kQuestAllClean)) quests->Change_Quest_Value(kQuestAllClean, 1, 1);
        return;
    }
    // The quest gets 2 for a friend's shop and 1 for the own. Only a visit goes on to the gift
    // below, which comes on top of the gold and EXP already recorded.
    if (quests && quests->IsLiveQuestKind(kQuestAllClean)) quests->Change_Quest_Value(kQuestAllClean, 2, 1);
    const int reward = PivGameData::sharedData()->getAllCleanReward(WZUserData::sharedWZUserData()->getServerLevel());
    const int draw = random(0, 100);
    std::string gift;
    // The gift is text made of a kind and a number. With a reward of 50, a draw of 45 gives
    // "gold,50" and a draw of 46 "exp,50"; above 90 the number is a material code instead of an
    // amount.
    if (draw <= 45) {
        gift = MakeCCString("gold,%d", reward)->text();
    } else if (draw <= 90) {
        gift = MakeCCString("exp,%d", reward)->text();
    } else {
        engine::Array* materials = CmtrlItem::getData();
        // Without a material table there is nothing to give.
        if (!materials || materials->empty()) return;
        auto* row = materials->at<engine::Dictionary>(std::size_t(random(0, int(materials->count()))));
        gift = MakeCCString("mtrl,%d", row ? PivUtility::valueForKeyInt("m_cd", row) : 0)->text();
    }
    PivSendData::callLetterSend(gift, 3);
}

// Only the view is called: mode, timer and the all-clean panel stay as they are.
void CleaningController::finishCleaningMode() {
    m_view->removeSpritesFromScene(m_scene, m_data->getDirtList(), m_data->getDroppedList());
}
