/*
 * Dresses and draws the mannequin from the worn items kept in the game's variables. First the
 * items' pose letters set the chest and hip poses, then each item's licence and pose give a
 * picture name that is stored on the item as "MQitemBitmap", and last the body and the clothes are
 * stacked from those names. The steps must run in that order, since each reads what the one before
 * it wrote. A picture that arrives late repeats only the last step, as the names are already on
 * the items.
 */
#include "rewards/minigame/Cmaneq.h"

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "rewards/minigame/CmainProccess.h"
#include "rewards/minigame/CoordinationWindow.h"
#include "rewards/minigame/SmainVars.h"
#include "shopscene/GameScene.h"
#include "ui/Layering.h"

namespace {

constexpr const char* kClothFolder = "/Manequin/Cloth";
// The values index the second dimension of kBody, so the order here and there must match.
enum BodyPart { kHead = 0, kChest = 1, kHip = 2 };

// Body pictures by sex, part and pose; the men have no pose "c".
constexpr const char* kBody[2][3][Cmaneq::kPoses] = {
    {{"M_head_0", "M_head_0", "M_head_0"},
     {"M_chest_0_a", "M_chest_0_b", "M_chest_0_c"},
     {"M_hip_0_a", "M_hip_0_b", "M_hip_0_c"}},
    {{"M_m_head_1", "M_m_head_1", "M_m_head_1"},
     {"M_m_chest_1_a", "M_m_chest_1_b", ""},
     {"M_m_hip_1_a", "M_m_hip_1_b", ""}},
};

// Clothing codes by pose: hip garments 2, 4, 6; chest garments 3, 1, 5.
constexpr int kHipCodes[Cmaneq::kPoses] = {2, 4, 6};
// The position in the array is the pose, not the code: chest code 1 is pose 1 ("b"), and hip code
// 6 is pose 2 ("c").
constexpr int kChestCodes[Cmaneq::kPoses] = {3, 1, 5};
// The mannequin clothing table's kinds: worn on the hips, on the chest.
constexpr int kHipRows = 1, kChestRows = 2;

// A letter other than "b" or "c" counts as "a".
int poseOfLetter(char letter) {
    return letter == 'b' ? 1 : letter == 'c' ? 2 : 0;
}

std::string text(const engine::Dictionary* record, const char* key) {
    return record ? record->valueForKey(key) : std::string();
}

engine::Array* listAt(engine::Array* lists, int index) {
    return lists ? lists->at<engine::Array>(std::size_t(index)) : nullptr;
}

}  // namespace

Cmaneq::~Cmaneq() {
    // addLayer registers its downloads under this pointer, so they must be dropped before the
    // address becomes invalid.
    PivUtility::removeDownloadCallBack(this);
}

void Cmaneq::initWithScene(GameScene* scene, CmainProccess* controller) {
    m_winSize = engine::Director::shared().getWinSize();
    m_pScene = scene;
    m_pController = controller;
    // The layers hang on an inner node that carries the scale and the place, so a redraw can clear
    // and refill it without setting either again.
    m_pMannequin = engine::make<engine::Node>();
    m_pMannequin->setScale(PivUtility::isRetinaDisplay() ? 2.3f : 1.2f);
    m_pMannequin->setPosition({m_winSize.width / 2 + 150, m_winSize.height / 2 - 20});
    addChild(m_pMannequin.get());
    if (m_pScene) m_pScene->addChild(this, ZOrder::Mannequin);
}

std::string Cmaneq::bodyPicture(int sex, int part, int pose) {
    // Guards the table lookup. An empty name, as for a man's chest in pose 2, makes addLayer leave
    // that part out.
    if (part < kHead || part > kHip || pose < 0 || pose >= kPoses) return {};
    return kBody[sex == 0 ? 0 : 1][part][pose];
}

// With chest pose 1 and hip pose 2, subtype 1 gives 1, subtype 2 gives 6 and subtype 3 gives 0. A
// pose out of range also gives 0, which is no entry of either code table.
int Cmaneq::clothCode(int subtype, int chestPose, int hipPose) {
    if (subtype == 2) return hipPose >= 0 && hipPose < kPoses ? kHipCodes[hipPose] : 0;
    if (subtype == 1) return chestPose >= 0 && chestPose < kPoses ? kChestCodes[chestPose] : 0;
    return 0;
}

// Turns a code back into a pose, as the table is searched by licence and pose. For a hip garment,
// code 6 becomes pose 2, and the licence's row with "m_pose" 2 then supplies the name. A licence
// of another kind is looked up with pose 0.
std::string Cmaneq::getClothTextureName(int licence, int code) {
    engine::Array* table = cPivPlistManager::GetInstance().getClothInfo();
    int pose = 0;
    for (std::size_t i = 0; table && i < table->count(); ++i) {
        auto* row = table->at<engine::Dictionary>(i);
        if (!row || PivUtility::valueForKeyInt("m_LICENSE", row) != licence) continue;
        const int kind = PivUtility::valueForKeyInt("m_Kind", row);
        if (kind == kHipRows) {
            pose = -1;
            for (int p = 0; p < kPoses; ++p)
                if (kHipCodes[p] == code) pose = p;
            // A hip garment with an unknown code has no picture, while a chest garment falls back
            // to pose 0.
            if (pose < 0) return {};
        } else if (kind == kChestRows) {
            pose = 0;
            for (int p = 0; p < kPoses; ++p)
                if (kChestCodes[p] == code) pose = p;
        }
        // Only the first row of the licence is asked for its kind, so the rows of one licence have
        // to agree on it.
        break;
    }
    return getClothTextureNameLicense(licence, pose);
}

std::string Cmaneq::getClothTextureNameLicense(int licence, int pose) {
    engine::Array* table = cPivPlistManager::GetInstance().getClothInfo();
    for (std::size_t i = 0; table && i < table->count(); ++i) {
        auto* row = table->at<engine::Dictionary>(i);
        if (row && PivUtility::valueForKeyInt("m_LICENSE", row) == licence &&
            PivUtility::valueForKeyInt("m_pose", row) == pose)
            return text(row, "NAME");
    }
    return {};
}

void Cmaneq::showMannequin() {
    if (PivUtility::getGamePopupState() != int(coordination::kGameState)) return;
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    if (!vars) return;
    m_sex = vars->user() ? vars->user()->m_sex : 0;
    // Starts from pose "a", so that a garment taken off since the last call leaves no pose behind.
    m_nHeadPose = m_nChestPose = m_nHipPose = 0;
    for (const auto& entry : *vars->CATEGORYINFO) {
        const int category = PivUtility::valueForKeyInt("Kind", dynamic_cast<engine::Dictionary*>(entry.get()));
        engine::Array* worn = listAt(vars->m_wornItems.get(), category);
        for (std::size_t i = 0; worn && i < worn->count(); ++i) {
            const std::string pose = text(worn->at<engine::Dictionary>(i), "_POSE");
            if (pose.empty()) continue;
            if (category == SmainVars::kTop) m_nChestPose = poseOfLetter(pose[0]);
            if (category == SmainVars::kBottom) m_nHipPose = poseOfLetter(pose[0]);
            if (category == SmainVars::kOnePiece) {
                m_nChestPose = poseOfLetter(pose[0]);
                // A one-piece may carry two letters, chest first: "bc" gives chest pose 1 and hip
                // pose 2, while a single "b" sets both to 1.
                m_nHipPose = poseOfLetter(pose.size() > 1 ? pose[1] : pose[0]);
            }
        }
    }
    // The names depend on the poses just read, and the drawing depends on the names.
    updateMannequinBitmap();
    indicateMannequinState();
}

void Cmaneq::updateMannequinBitmap() {
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    if (!vars) return;
    // Goes through every category, while indicateMannequinState draws just those that belong to
    // the game.
    for (int category = 0; category < SmainVars::kCategories; ++category) {
        engine::Array* worn = listAt(vars->m_wornItems.get(), category);
        for (std::size_t i = 0; worn && i < worn->count(); ++i) {
            auto* item = worn->at<engine::Dictionary>(i);
            if (!item) continue;
            const int licence = PivUtility::valueForKeyInt("LicenseNum", item);
            const int code = clothCode(ClicenseData::getSubtypeByLicense(licence), m_nChestPose, m_nHipPose);
            // An empty result is stored too, so the picture of an earlier pose does not stay on
            // the item.
            item->setString(getClothTextureName(licence, code), "MQitemBitmap");
        }
    }
}

void Cmaneq::addLayer(const std::string& folder, const std::string& name) {
    if (name.empty() || !m_pMannequin) return;
    const std::string file = name + ".png";
    // The download may outlast the mannequin. With a weak pointer the callback then does nothing,
    // and it does not keep the mannequin alive until the file comes.
    engine::WeakPtr<Cmaneq> self(this);
    // A picture still to come is left out now and drawn when it arrives.
    if (!PivUtility::isExistResourceFile(
            folder, file, false, this,
            [self] {
                if (auto mannequin = self.lock()) mannequin->finishDownloadIconResourceCodiGameManeq();
            },
            true))
        return;
    if (auto layer = PivUtility::spriteWithFile(PivUtility::getResourceFilePath(folder, file)))
        m_pMannequin->addChild(layer.get());
}

void Cmaneq::indicateMannequinState() {
    if (!m_pMannequin) return;
    // This runs again after each download, and without the clearing the layers would pile up.
    // Everything is rebuilt, not just the new picture, because the order of adding decides what
    // covers what.
    m_pMannequin->removeAllChildrenWithCleanup(true);
    const std::string bodyFolder = m_sex == 0 ? "/Manequin/body/female" : "/Manequin/body/male";
    addLayer(bodyFolder, bodyPicture(m_sex, kHead, m_nHeadPose));
    addLayer(bodyFolder, bodyPicture(m_sex, kChest, m_nChestPose));
    addLayer(bodyFolder, bodyPicture(m_sex, kHip, m_nHipPose));
    SmainVars* vars = m_pController ? m_pController->_vars() : nullptr;
    // Without the variables the bare body stays.
    if (!vars) return;
    bool isTarget[SmainVars::kCategories] = {};
    int upper = -1;  // the first one-piece or top category of the game: only that one of the two is drawn
    for (const auto& entry : *vars->CATEGORYINFO) {
        const int category = PivUtility::valueForKeyInt("Kind", dynamic_cast<engine::Dictionary*>(entry.get()));
        // The category comes from a table and is used as an index into isTarget, so a value out of
        // range is skipped.
        if (category < 0 || category >= SmainVars::kCategories) continue;
        isTarget[category] = true;
        if (upper < 0 && (category == SmainVars::kOnePiece || category == SmainVars::kTop)) upper = category;
    }
    auto drawWorn = [&](int category) {
        engine::Array* worn = listAt(vars->m_wornItems.get(), category);
        for (std::size_t i = 0; worn && i < worn->count(); ++i)
            addLayer(kClothFolder, text(worn->at<engine::Dictionary>(i), "MQitemBitmap"));
    };
    // From the bottom layer up: shoes, bottom, the one-piece or top, accessories. Changing the
    // order changes which garment covers the other.
    if (isTarget[SmainVars::kShoes]) drawWorn(SmainVars::kShoes);
    if (isTarget[SmainVars::kBottom]) drawWorn(SmainVars::kBottom);
    if (upper >= 0) drawWorn(upper);
    if (isTarget[SmainVars::kAccessory]) drawWorn(SmainVars::kAccessory);
}

void Cmaneq::finishDownloadIconResourceCodiGameManeq() {
    // A download can end after the game was closed, when the popup state belongs to something
    // else; nothing is redrawn then.
    const int state = PivUtility::getGamePopupState();
    if (state == int(coordination::kTitleState) || state == int(coordination::kGameState) ||
        state == int(coordination::kResultState))
        indicateMannequinState();
}

void Cmaneq::removeMannequin() {
    // Takes off the layers but keeps the node that holds them, so the mannequin can be drawn
    // again.
    if (m_pMannequin) m_pMannequin->removeAllChildrenWithCleanup(true);
}
