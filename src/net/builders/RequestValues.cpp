/*
 * Gives the request builders their common values and steps. A request starts with begin(), which
 * sets up the send data and adds the mode, takes its values through pair() and leaves through
 * send(). The pairs gather in PivSendData, which all builders share, so one request must be
 * finished before the next begins. The other helpers fetch ids from the user and game data or turn
 * lists into compact texts.
 */
#include "net/builders/RequestValues.h"

#include <algorithm>
#include <array>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PivSendData.h"
#include "shopscene/GameScene.h"

namespace request {

std::string ownId() {
    return number(WZUserData::sharedWZUserData()->getServerID());
}

std::string ownSocialId() {
    return WZUserData::sharedWZUserData()->getSocialID();
}

std::string shopId() {
    return number(PivGameData::sharedData()->getCurrentFriendServerID());
}

std::string friendSocialId() {
    return PivGameData::sharedData()->getCurrentFriendSocialID();
}

std::string number(long long value) {
    return std::to_string(value);
}

void begin(const char* word) {
    // The set-up comes before the first pair, so that mode leads the request.
    PivSendData::initSendData();
    pair("mode", word);
}

void pair(std::string key, std::string value) {
    PivSendData::appendPair(std::move(key), std::move(value));
}

void send() {
    PivSendData::callCommonProcess();
}

GameScene* shop() {
    // Can be null, so callers test it before use.
    return PivUtility::getGameScenePtr();
}

void releaseLock() {
    if (GameScene* scene = shop()) scene->setNetworkLock(false);
}

namespace {
// An entry's element as a number: a text read as a decimal integer, anything else 0.
int elementNumber(const engine::Array& entry, std::size_t index) {
    auto* text = entry.at<engine::String>(index);
    return text ? text->intValue() : 0;
}
}  // namespace

// The entries (7, 2) and (9, 1) give "7^2_9^1"; a null list gives an empty text.
std::string caretPairs(const engine::Array* entries) {
    std::string joined;
    if (!entries) return joined;
    for (const auto& element : *entries) {
        auto* entry = dynamic_cast<const engine::Array*>(element.get());
        if (!entry) continue;
        // An accepted entry adds at least "0^0", so a non-empty text means that a separator is
        // due, and skipped entries leave no stray one.
        if (!joined.empty()) joined.push_back('_');
        joined += number(elementNumber(*entry, 0)) + "^" + number(elementNumber(*entry, 1));
    }
    return joined;
}

// Writes six slots in a fixed order, empty ones included. Licence 10 of kind 1 with 20 and 21 of
// kind 5 gives "1:10|2:|3:|4:|5:20^21|6:".
std::string outfitText(const engine::Array* items, const std::function<void(int)>& taken) {
    constexpr int kClothingKinds = 6;
    constexpr int kLayeredKind = 5;
    std::array<std::string, kClothingKinds + 1> outfit;  // by kind; index 0 unused
    if (items) {
        for (const auto& element : *items) {
            auto* item = dynamic_cast<const engine::Dictionary*>(element.get());
            if (!item) continue;
            const int kind = PivUtility::valueForKeyInt("Kind", item);
            const int licence = PivUtility::valueForKeyInt("LicenseNum", item);
            // This check also keeps the array index within bounds; such an item is not reported to
            // the callback either.
            if (kind < 1 || kind > kClothingKinds) continue;
            std::string& slot = outfit[static_cast<std::size_t>(kind)];
            // Only this kind keeps several licences; for the others a later item replaces the
            // earlier one.
            if (kind == kLayeredKind && !slot.empty()) {
                slot.push_back('^');
                slot += number(licence);
            } else {
                slot = number(licence);
            }
            // Called for each accepted item, even one whose slot is replaced later.
            if (taken) taken(licence);
        }
    }
    std::string text;
    for (int kind = 1; kind <= kClothingKinds; ++kind) {
        text += number(kind);
        text.push_back(':');
        text += outfit[static_cast<std::size_t>(kind)];
        if (kind != kClothingKinds) text.push_back('|');
    }
    return text;
}

std::string withoutAmpersands(std::string text) {
    // Each "&" becomes one space, so "a&b" turns into "a b" and the length stays the same.
    std::replace(text.begin(), text.end(), '&', ' ');
    return text;
}

}  // namespace request
