// The clothes on the shop's hangers, counted per licence, and what the mannequins wear against what the player
// chose for them.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "map/CFurnitureMng.h"
#include "map/CIsometricMap.h"
#include "map/CMannequin.h"
#include "production/ClicenseData.h"
#include "production/GameSceneLicenses.h"
#include "shopscene/GameScene.h"
#include "shopscene/hud/GameSceneUI.h"

namespace {

// The keys that name and price one item of clothing; two records are the same item when the first three agree.
constexpr const char* kItemKeys[] = {"LicenseNum", "Kind", "Type", "Cost", "Price", "Name", "Mpose", "EXP"};
// Unlike kItemKeys this list also carries the count "EA" and "ImageName", so an offer can show how
// many are in stock, while a request built from kItemKeys has no count.
constexpr const char* kOfferKeys[] = {"LicenseNum", "Kind",  "Type", "Cost", "Price",
                                      "Name",       "Mpose", "EA",   "EXP",  "ImageName"};

bool sameItem(const engine::Dictionary* a, const engine::Dictionary* b) {
    for (const char* key : {"Kind", "Type", "LicenseNum"})
        if (a->valueForKey(key) != b->valueForKey(key)) return false;
    return true;
}

// A null list counts as holding nothing, so a mannequin without a current list gets a request for
// each chosen item.
bool hasMatch(const engine::Dictionary* item, const engine::Array* list) {
    if (!list) return false;
    for (const auto& entry : *list)
        if (auto* other = dynamic_cast<engine::Dictionary*>(entry.get()); other && sameItem(item, other)) return true;
    return false;
}

// A new record sharing the values of those keys that the source has.
engine::RefPtr<engine::Dictionary> copyKeys(const engine::Dictionary& source, std::initializer_list<const char*> keys) {
    auto copy = engine::Dictionary::create();
    for (const char* key : keys)
        if (engine::Object* value = source.objectForKey(key))
            copy->setObject(engine::RefPtr<engine::Object>(value), key);
    return copy;
}

// A record whose "EA" is missing or is not a string counts as zero pieces.
int eaOf(const engine::Dictionary& record) {
    auto* ea = record.get<engine::String>("EA");
    return ea ? ea->intValue() : 0;
}

bool wingsActive() {
    return PivGameData::sharedData()->getM_remainWing() > 0;
}

}  // namespace

// The list is made on first use, so callers may dereference the result even right after
// InitStackHanger has dropped it.
engine::Array* GameScene::getStackHanger() {
    if (!m_stackHanger) m_stackHanger = engine::Array::create();
    return m_stackHanger.get();
}

void GameScene::InitStackHanger() {
    if (m_stackHanger) m_stackHanger->removeAllObjects();
    m_stackHanger = nullptr;
}

// Adds to the licence's count rather than setting it: a record at 3 with count 2 ends at 5. A
// licence not yet in the stock is looked up in the licence list; if that fails, nothing changes,
// the sewing flag included.
void GameScene::addItemToHangerWithLicenseNum(int licence, int count) {
    engine::Array* stock = getStackHanger();
    engine::Dictionary* record = nullptr;
    for (const auto& entry : *stock) {
        auto* candidate = dynamic_cast<engine::Dictionary*>(entry.get());
        if (candidate && PivUtility::valueForKeyInt("LicenseNum", candidate) == licence) {
            record = candidate;
            break;
        }
    }
    if (!record) {
        // The stock holds the licence list's own record, so its count shows through the list too.
        engine::Array* licences = GameSceneLicenses::getAllLicense();
        // Here the licence number is the position in the licence list, while the search above
        // compares "LicenseNum"; the two have to agree for the next call to find this record
        // again. A negative number is stopped before the cast, which would turn it into a huge
        // index.
        record = (licences && licence >= 0) ? licences->at<engine::Dictionary>(std::size_t(licence)) : nullptr;
        if (!record) {
            engine::log(">> addItemToHangerWithLicenseNum: no licence %d", licence);
            return;
        }
        // The shared record can still carry a count from before InitStackHanger emptied the stock.
        // With an old count of 4, adding 1 must give 1, not 5.
        record->setString("0", "EA");
        stock->addObject(engine::RefPtr<engine::Object>(record));
    }
    // The string is replaced, not edited, so offers made earlier keep the count they were built
    // with.
    record->setObject(MakeCCString("%d", eaOf(*record) + count), "EA");
    m_isSewingStarted = false;
    if (CFurnitureMng* furniture = CFurnitureMng::sharedMng())
        furniture->setHangerFillState(PivGameData::sharedData()->getM_amount());
}

// The mannequin is not looked at: each one is offered the whole stock. Every offer is a new
// dictionary, so setting a key on it leaves the stock record alone.
engine::RefPtr<engine::Array> GameScene::getCanDPwithMannequin(CMannequin*) {
    auto offers = engine::Array::create();
    for (const auto& entry : *getStackHanger()) {
        auto* record = dynamic_cast<engine::Dictionary*>(entry.get());
        // Only the presence of "EA" is tested, so a record whose count is "0" is still offered.
        if (!record || !record->objectForKey("EA")) continue;
        auto offer = engine::Dictionary::create();
        for (const char* key : kOfferKeys)
            if (engine::Object* value = record->objectForKey(key))
                offer->setObject(engine::RefPtr<engine::Object>(value), key);
        offers->addObject(offer);
    }
    return offers;
}

// Pieces are split at '|', the first two characters of each are skipped, and the rest is split at
// '^'. "1_3^7|2_|4_12" gives 3, 7, 12: the middle piece has nothing after its two characters.
// Order and repeats are kept.
std::vector<int> GameScene::licencesInUserDp(const std::string& userDp) {
    std::vector<int> licences;
    std::string_view rest = userDp;
    while (true) {
        const std::size_t bar = rest.find('|');
        const std::string_view piece = rest.substr(0, bar);
        if (piece.size() > 2) {
            std::string_view numbers = piece.substr(2);
            while (true) {
                const std::size_t hat = numbers.find('^');
                const std::string number(numbers.substr(0, hat));
                if (!number.empty()) licences.push_back(PivUtility::numberOfText(number, "hanger licence"));
                if (hat == std::string_view::npos) break;
                numbers.remove_prefix(hat + 1);
            }
        }
        // This test has to come before the prefix is removed: npos + 1 wraps to 0, so nothing
        // would be cut off and the loop would not end.
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return licences;
}

// Each licence is listed once, as text, in the order first met: "1_3^7" followed by "1_7^9" gives
// 3, 7, 9. Null records give an empty array, not null.
engine::RefPtr<engine::Array> GameScene::getLicenseNumInDPinfo(const engine::Array* records) {
    auto result = engine::Array::create();
    std::vector<int> seen;
    if (!records) return result;
    for (const auto& entry : *records) {
        const auto* record = dynamic_cast<const engine::Dictionary*>(entry.get());
        // A record without "user_dp" adds nothing.
        const auto* userDp = record ? record->get<engine::String>("user_dp") : nullptr;
        if (!userDp) continue;
        for (int licence : licencesInUserDp(userDp->text())) {
            if (std::find(seen.begin(), seen.end(), licence) != seen.end()) continue;
            seen.push_back(licence);
            result->addObject(MakeCCString("%d", licence));
        }
    }
    return result;
}

// Brings a mannequin to the chosen clothes in steps: items not chosen go back to the hangers, its
// old requests are dropped, items still lacking are requested, and the choice is stored as its
// setting. A null choice acts as an empty one and undresses the mannequin.
void GameScene::confirmDPWithID(unsigned id, engine::Array* chosen) {
    CMannequin* mannequin = m_isometricManager ? m_isometricManager->getMannequin(id) : nullptr;
    if (!mannequin) return;
    // The chosen list may be the mannequin's own setting, which is rebuilt at the end.
    auto choice = engine::Array::create();
    if (chosen) choice->addObjectsFromArray(*chosen);

    engine::RefPtr<engine::Array> worn = mannequin->getCurrentList();
    if (worn) {
        for (const auto& entry : *worn) {
            auto* item = dynamic_cast<engine::Dictionary*>(entry.get());
            if (!item || hasMatch(item, choice.get())) continue;
            const int licence = PivUtility::valueForKeyInt("LicenseNum", item);
            // With -1 as licence, convertNum2 skips the subtype lookup, so "Kind" 5 gives 2 here
            // and "Kind" 3 gives 4.
            m_isometricManager->changeMannequinCloth(
                int(id), -1, convertNum2(unsigned(PivUtility::valueForKeyInt("Kind", item)), -1), 0);
            addItemToHangerWithLicenseNum(licence, 1);
            // The label is refreshed after the item is back in stock, so it can show the new
            // count.
            if (m_gameUI) m_gameUI->LabelTTFWithHanger();
            mannequin->removeThisItem(licence);
            mannequin->updateMannequin();
        }
    }

    const std::string idText = std::to_string(id);
    // Earlier requests for this mannequin go first, so confirming twice does not ask for the same
    // item twice. "ID" is compared as text and must be written in the same plain decimal form as
    // below.
    auto& requests = m_mustDisplay->items();
    requests.erase(std::remove_if(requests.begin(), requests.end(),
                                  [&](const engine::RefPtr<engine::Object>& entry) {
                                      auto* request = dynamic_cast<engine::Dictionary*>(entry.get());
                                      return request && request->valueForKey("ID") == idText;
                                  }),
                   requests.end());

    // Fetched again because the loop above may have taken clothes off; only what is still worn
    // should spare an item its request.
    engine::RefPtr<engine::Array> wornNow = mannequin->getCurrentList();
    for (const auto& entry : *choice) {
        auto* item = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!item) continue;
        auto wanted = copyKeys(*item, {kItemKeys[0], kItemKeys[1], kItemKeys[2], kItemKeys[3], kItemKeys[4],
                                       kItemKeys[5], kItemKeys[6], kItemKeys[7]});
        if (hasMatch(wanted.get(), wornNow.get())) continue;
        // A counter clerk carries each requested item from the stock to the mannequin.
        wanted->setObject(MakeCCString("%u", id), "ID");
        m_mustDisplay->addObject(wanted);
    }

    // The setting stores the full choice, including items already worn, not just those requested.
    if (engine::Array* setting = mannequin->getM_userSetting()) {
        setting->removeAllObjects();
        setting->addObjectsFromArray(*choice);
    }
}

// All scores are worked out before any effect is switched. The effect is turned off as well as on:
// a score of 99 turns it off, 100 turns it on.
void GameScene::checkManequinPerfectCoordi() {
    if (!m_isometricManager || !m_dpInfoList) return;
    std::vector<CMannequin*> mannequins;
    for (const auto& entry : *m_dpInfoList) {
        auto* record = dynamic_cast<engine::Dictionary*>(entry.get());
        if (!record || !record->objectForKey("MQID")) continue;
        if (CMannequin* mannequin = m_isometricManager->getMannequin(PivUtility::valueForKeyUInt("MQID", record))) {
            mannequin->CheckCoordiPoint(true);
            mannequins.push_back(mannequin);
        }
    }
    for (CMannequin* mannequin : mannequins)
        mannequin->SetPerfectCoordiEffectEnable(mannequin->getM_coordiScore() > 99);
}

// Kinds 1 and 3 both give 9, so the result can't be turned back into a kind. A licence of -1 means
// no subtype is known, and kind 5 then gives 2.
int GameScene::convertNum(unsigned kind, int licence) {
    switch (kind) {
        case 1: return 9;
        case 2: return 10;
        case 3: return 9;
        case 4: return 6;
        case 5: return (licence != -1 && ClicenseData::getSubtypeByLicense(licence) == 3) ? 12 : 2;
        case 6: return 1;
        default: return 0;
    }
}

// A different table from convertNum: kind 5 depends on subtype 1 here, not 3, and kinds 1 and 6
// give 0 like an unknown kind.
int GameScene::convertNum2(unsigned kind, int licence) {
    switch (kind) {
        case 2: return 3;
        case 3: return 4;
        case 4: return 1;
        case 5: return (licence != -1 && ClicenseData::getSubtypeByLicense(licence) == 1) ? 7 : 2;
        default: return 0;
    }
}

// The result depends on the wings remaining at the time of the call, so it should not be kept:
// kind 2 gives 18 while some remain and 4 afterwards. The two sets do not differ by a fixed
// offset.
int GameScene::convertNum3(unsigned kind, int licence) {
    const bool wings = wingsActive();
    switch (kind) {
        case 1:
        case 3: return wings ? 16 : 1;
        case 2: return wings ? 18 : 4;
        case 4: return wings ? 14 : 2;
        case 5: {
            const bool subtype1 = licence != -1 && ClicenseData::getSubtypeByLicense(licence) == 1;
            if (wings) return subtype1 ? 15 : 17;
            return subtype1 ? 8 : 3;
        }
        default: return 0;
    }
}

// Returns indices into cells, which stays untouched. The later sort decides first: columns
// ascending, then rows descending within a column, then input order. Cells (1,3), (2,9), (1,5)
// become 1, 2, 0 after the first sort and 2, 0, 1 after the second; swapping the sorts would put
// rows first.
std::vector<std::size_t> GameScene::middlePassOrder(const std::vector<FurnitureCell>& cells) {
    std::vector<std::size_t> order(cells.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // By row descending, then by column ascending, both stable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return cells[a].y > cells[b].y; });
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return cells[a].x < cells[b].x; });
    return order;
}
