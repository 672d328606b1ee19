/*
 * Reads collection sets from the game's tables and the player's data, and draws a mannequin
 * dressed in the licences owned. licencesOf splits a row's list into known numbers, ownedOf
 * narrows these to owned records, and mannequinPose turns the records into a chest and a hip
 * variant. clothTexture then picks the picture that suits that pose. Mannequin works out its pose
 * once, when constructed, and draws itself from the bottom layer up, starting over whenever a
 * missing picture arrives.
 */
#include "production/collection/CollectionSets.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "app/PivGameData.h"
#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"

namespace collection {

namespace {

// Body layers of the two mannequins: head, then the chest and hip variants.
struct Body {
    const char* folder;
    const char* head;
    std::vector<const char*> chests, hips;
};
// Indexed by sex, 0 female and 1 male. The place of a name in chests or hips is its pose variant,
// so the order matters.
const Body kBodies[2] = {
    {"/Manequin/body/female",
     "M_head_0",
     {"M_chest_0_a", "M_chest_0_b", "M_chest_0_c"},
     {"M_hip_0_a", "M_hip_0_b", "M_hip_0_c"}},
    {"/Manequin/body/male", "M_m_head_1", {"M_m_chest_1_a", "M_m_chest_1_b"}, {"M_m_hip_1_a", "M_m_hip_1_b"}},
};
constexpr const char* kClothFolder = "/Manequin/Cloth";
constexpr int kKindTop = 1, kKindBottom = 2, kKindOnePiece = 3, kKindShoes = 4, kKindAccessory = 5;

// Letters other than 'b' and 'c', 'a' among them, give variant 0.
int poseLetter(char letter) {
    return letter == 'b' ? 1 : letter == 'c' ? 2 : 0;
}

}  // namespace

std::vector<int> licencesOf(const engine::Dictionary* set) {
    std::vector<int> out;
    if (!set) return out;
    // A negative count becomes 0 before the cast; cast as it stands, it would turn into a huge
    // unsigned limit.
    const std::size_t count = std::size_t(std::max(0, PivUtility::valueForKeyInt("LicenseCount", set)));
    std::stringstream split(set->valueForKey("LicenseList"));
    // Only the first "LicenseCount" numbers belong to the set, whether the table knows them or not.
    std::size_t read = 0;
    for (std::string part; read < std::min(count, kMaxLicences) && std::getline(split, part, '^');) {
        if (part.empty()) continue;
        // Counted before the table lookup. With "LicenseCount" 2 and the list "12^^15^18", the
        // empty part is skipped and 12 and 15 are read; if the table lacks 12 the result is just
        // 15, and 18 does not move up.
        ++read;
        const int licence = PivUtility::numberOfText(part, "LicenseList");
        if (ClicenseData::recordAt(licence)) out.push_back(licence);
    }
    return out;
}

int slotsOf(const engine::Dictionary* set) {
    if (!set) return 0;
    const std::size_t count = std::size_t(std::max(0, PivUtility::valueForKeyInt("LicenseCount", set)));
    std::size_t slots = 0;
    std::stringstream split(set->valueForKey("LicenseList"));
    // Keep this limit and the skipping of empty parts in step with licencesOf, or the slots and
    // the licences would no longer match.
    for (std::string part; slots < std::min(count, kMaxLicences) && std::getline(split, part, '^');)
        if (!part.empty()) ++slots;
    return int(slots);
}

std::vector<engine::Dictionary*> ownedOf(const engine::Dictionary* set) {
    std::vector<engine::Dictionary*> out;
    for (const int licence : licencesOf(set))
        if (GameSceneLicenses::isAcquireLicense(licence))
            if (auto* record = ClicenseData::recordAt(licence)) out.push_back(record);
    return out;
}

std::vector<int> previewedOf(int setNumber) {
    std::vector<int> out;
    engine::Array* records = PivGameData::sharedData()->getM_collectionPreview();
    for (std::size_t i = 0; records && i < records->count(); ++i) {
        auto* record = records->at<engine::Dictionary>(i);
        if (!record || PivUtility::valueForKeyInt("collectno", record) != setNumber) continue;
        // Emptied before the codes are looked at, so a later record whose "license_cd" is not an
        // array clears what an earlier one gave.
        out.clear();
        auto* codes = dynamic_cast<engine::Array*>(record->objectForKey("license_cd"));
        for (std::size_t k = 0; codes && k < codes->count() && out.size() < kMaxLicences; ++k)
            if (auto* code = codes->at<engine::String>(k)) out.push_back(code->intValue());
    }
    return out;
}

bool isRewarded(int setNumber) {
    // The set numbers are held as strings and compared as integers. Without a list no set counts
    // as rewarded.
    engine::Array* rewarded = PivGameData::sharedData()->getM_collectionRewarded();
    for (std::size_t i = 0; rewarded && i < rewarded->count(); ++i)
        if (auto* number = rewarded->at<engine::String>(i); number && number->intValue() == setNumber) return true;
    return false;
}

engine::RefPtr<engine::Array> setsOfCity(int city) {
    // Without a table, or with no matching row, the caller gets an empty array.
    auto out = engine::Array::create();
    engine::Array* table = cPivPlistManager::GetInstance().getCollectionLicense();
    for (std::size_t i = 0; table && i < table->count(); ++i) {
        auto* row = table->at<engine::Dictionary>(i);
        if (row && PivUtility::valueForKeyInt("Block", row) == 0 && PivUtility::valueForKeyInt("Map_Type", row) == city)
            out->addObject(row);
    }
    return out;
}

std::pair<int, int> mannequinPose(int sex, const std::vector<engine::Dictionary*>& owned) {
    int chest = 0, hip = 0;
    // Later licences override earlier ones: a one-piece sets both variants, a top just the chest
    // and a bottom just the hip.
    for (const auto* licence : owned) {
        const int kind = PivUtility::valueForKeyInt("Kind", licence);
        if (kind == kKindTop) chest = PivUtility::valueForKeyInt("Mpose", licence);
        if (kind == kKindBottom) hip = PivUtility::valueForKeyInt("Mpose", licence);
        if (kind == kKindOnePiece) {
            const engine::String* pose =
                ClicenseData::getOnePiecePoseByLicense(PivUtility::valueForKeyInt("LicenseNum", licence));
            // The first letter is the chest, the second the hip: "bc" gives 1 and 2. A text of
            // another length leaves both as they were.
            if (pose && pose->text().size() == 2) {
                chest = poseLetter(pose->text()[0]);
                hip = poseLetter(pose->text()[1]);
            }
        }
    }
    // The male mannequin has two variants of each.
    if (sex == 1) {
        // Variant 2 falls back to 0 here, so a male in pose "bc" ends with chest 1 and hip 0.
        if (chest > 1) chest = 0;
        if (hip > 1) hip = 0;
    }
    return {chest, hip};
}

std::string clothTexture(int licence, int chest, int hip) {
    engine::Array* table = cPivPlistManager::GetInstance().getClothInfo();
    // The first row of the licence with a kind of 0 or more settles the kind; a licence without
    // one has nothing to draw.
    int kind = -1;
    for (std::size_t i = 0; table && i < table->count() && kind < 0; ++i)
        if (auto* row = table->at<engine::Dictionary>(i);
            row && PivUtility::valueForKeyInt("m_LICENSE", row) == licence)
            kind = PivUtility::valueForKeyInt("m_Kind", row);
    if (kind < 0) return {};
    const int subtype = ClicenseData::getSubtypeByLicense(licence);
    // Cloth of kind 1 is drawn just for subtype 2 and follows the hip variant; kind 2 with subtype
    // 1 follows the chest. With subtype 2, kind 1 and hip 2, the row wanted has "m_pose" 2. Other
    // kinds use pose 0.
    int pose = 0;
    if (subtype == 2 && kind == 1)
        pose = hip;
    else if (subtype == 1 && kind == 2)
        pose = chest;
    else if (kind == 1)
        return {};
    for (std::size_t i = 0; table && i < table->count(); ++i)
        if (auto* row = table->at<engine::Dictionary>(i); row &&
                                                          PivUtility::valueForKeyInt("m_LICENSE", row) == licence &&
                                                          PivUtility::valueForKeyInt("m_pose", row) == pose)
            return row->valueForKey("NAME");
    return {};
}

Mannequin::Mannequin(int sex, std::vector<engine::Dictionary*> owned, int popupState)
    : m_sex(sex == 1 ? 1 : 0), m_popupState(popupState) {
    // Held by reference, because a redraw after a download reads the records long after the
    // constructor has returned.
    for (auto* record : owned) m_owned.emplace_back(record);
    std::tie(m_chest, m_hip) = mannequinPose(m_sex, owned);
    draw();
}

Mannequin::~Mannequin() {
    // The download callbacks capture this object, so they must not outlive it.
    PivUtility::removeDownloadCallBack(this);
}

void Mannequin::draw() {
    // Starts from nothing, so that a redraw does not stack a second copy of each layer.
    removeAllChildrenWithCleanup(true);
    m_layers.clear();
    const Body& body = kBodies[m_sex];
    auto layer = [this](const std::string& folder, const std::string& name) {
        const std::string file = name + ".png";
        // A picture not there yet is left out for now, and its arrival redraws the whole figure.
        // Adding just the late one would put it on top of layers that belong above it.
        if (!PivUtility::isExistResourceFile(
                folder, file, false, this,
                [this] {
                    if (PivUtility::getGamePopupState() == m_popupState) draw();
                },
                true))
            return;
        auto sprite = PivUtility::spriteWithFile(PivUtility::getResourceFilePath(folder, file));
        if (!sprite) return;
        addChild(sprite.get());
        m_layers.push_back(name);
    };
    layer(body.folder, body.head);
    // A variant beyond the list draws no chest, and the same goes for the hip.
    if (std::size_t(m_chest) < body.chests.size()) layer(body.folder, body.chests[std::size_t(m_chest)]);
    if (std::size_t(m_hip) < body.hips.size()) layer(body.folder, body.hips[std::size_t(m_hip)]);
    // Shoes, then the bottom, then the top or one-piece, then every accessory.
    auto wear = [&](engine::Dictionary* licence) {
        const std::string name = clothTexture(PivUtility::valueForKeyInt("LicenseNum", licence), m_chest, m_hip);
        if (!name.empty()) layer(kClothFolder, name);
    };
    // Wears the first owned licence whose kind is in the list and then stops, even if that one has
    // no picture.
    auto first = [&](std::initializer_list<int> kinds) {
        for (auto& licence : m_owned)
            if (std::find(kinds.begin(), kinds.end(), PivUtility::valueForKeyInt("Kind", licence.get())) != kinds.end())
                return wear(licence.get());
    };
    first({kKindShoes});
    first({kKindBottom});
    // One call for both kinds, so a set with a top and a one-piece shows just the one that comes
    // first.
    first({kKindOnePiece, kKindTop});
    for (auto& licence : m_owned)
        if (PivUtility::valueForKeyInt("Kind", licence.get()) == kKindAccessory) wear(licence.get());
}

}  // namespace collection
