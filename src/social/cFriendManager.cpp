/*
 * Keeps the player's friends, friend requests, search results and messenger contacts as records,
 * and answers lookups, counts and ordered selections from them. Records are owned by m_records,
 * while the lists hold plain pointers into it, so taking an entry off a list with the del methods
 * does not destroy the record. A friend list reply rebuilds the model in applyFriendListReply:
 * rows become records, their texts are checked and turned into flags against the current time, and
 * AddMyFriend merges them by user id. Messenger contacts should be added before that reply is
 * applied, because it compares the friends with m_socialApp. Picture URLs are collected beside the
 * lists, one entry per member.
 */
#include "social/cFriendManager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "app/PivGameData.h"
#include "app/PivUtility.h"
#include "app/WZUserData.h"
#include "net/PMPManagerAndroid.h"
#include "net/PivSendDataSocial.h"
#include "replies/PivCallBack.h"
#include "social/care/CCareMng.h"

namespace {

// A day yymmdd followed by this is the midnight that ends it.
constexpr const char* kEndOfDay = "240000";
// What "never" reads as: the first day of 2014.
constexpr const char* kNeverDay = "140101";
// The same moment as kNeverDay followed by kEndOfDay, written out because a visit carries a time
// and a care day does not.
constexpr const char* kNeverVisited = "140101240000";
constexpr std::size_t kVisitTimeLength = 12;  // yymmddhhmmss

// What the rows' numbers may be: user ids and counts are 32-bit and not negative, a care day is yymmdd.
constexpr ReplyRange kUserIdRange = ReplyRanges::kCount;
constexpr ReplyRange kLevelRange{0, PivGameData::kMaxLevel};
constexpr ReplyRange kDayRange{0, 999'999};

// Member numbers are only compared: junk reads as 0, and beyond 64 bits stops at the largest.
std::int64_t toInt64(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Rows may be shorter than expected: in a row of five elements, index 9 reads as "". The empty
// text is static because a reference to it is returned.
const std::string& field(const FriendListReply::Entry& entry, std::size_t index) {
    static const std::string empty;
    return index < entry.size() ? entry[index] : empty;
}

// An element as a number in the range; 0 (logged) for one that is absent or no such number.
int numberAt(const FriendListReply::Entry& entry, std::size_t index, ReplyRange range) {
    return static_cast<int>(checkedNumberOfText(field(entry, index), range, "friend row").value_or(0));
}
// Only the number 1 is true. A missing or unreadable element gives no number, which never equals
// 1, so it reads as false.
bool flagAt(const FriendListReply::Entry& entry, std::size_t index) {
    return checkedNumberOfText(field(entry, index), ReplyRanges::kInt, "friend row flag") == 1;
}
// The user id of a row, without which no record is made.
std::optional<int> userIdOf(const FriendListReply::Entry& entry) {
    const auto id = checkedNumberOfText(field(entry, 1), kUserIdRange, "friend row user id");
    // This tests whether a number was read, not its value, so a user id of 0 is still accepted.
    if (!id) engine::log("friend row of member %s left out: no user id", field(entry, 0).c_str());
    return id ? std::optional<int>(static_cast<int>(*id)) : std::nullopt;
}

std::int64_t secondsOf(const std::string& dateTime) {
    return PivUtility::calcTotalSec(engine::String::create(dateTime).get());
}

// Returns the first match in list order, or null when there is none. The predicate gets a
// reference, so the lists must not contain null.
template <class Match>
tFriendInfo* firstOf(const std::vector<tFriendInfo*>& list, Match match) {
    for (tFriendInfo* info : list)
        if (match(*info)) return info;
    return nullptr;
}

}  // namespace

// Made on first use and never deleted, so the pointer stays valid until the process ends. Init
// runs while the static is still being initialised and therefore must not call sharedFriendManager
// itself.
cFriendManager* cFriendManager::sharedFriendManager() {
    static cFriendManager* manager = [] {
        auto* made = new cFriendManager();
        made->Init();
        return made;
    }();
    return manager;
}

tFriendInfo* cFriendManager::initFriendInfo(tFriendInfo* info) {
    if (info) *info = tFriendInfo{};
    return info;
}

// Takes ownership of a record made with new. The search prevents a second owner for a record that
// is already kept, which would delete it twice.
tFriendInfo* cFriendManager::keep(tFriendInfo* info) {
    if (!info) return nullptr;
    const bool known = std::any_of(m_records.begin(), m_records.end(), [&](const auto& r) { return r.get() == info; });
    if (!known) m_records.emplace_back(info);
    return info;
}

tFriendInfo* cFriendManager::newRecord(int kind) {
    tFriendInfo* info = keep(new tFriendInfo());
    info->m_kind = kind;
    return info;
}

// The user id is the key. When it is already listed, the older entry stays and the new record's
// level, name and times are not copied; only the kind can change, from Favourite to Friend. A
// Recommended entry therefore blocks a Friend with the same id until it is removed. The photo URL
// is stored first, so it is refreshed even for a duplicate.
void cFriendManager::AddMyFriend(tFriendInfo* info) {
    if (!keep(info)) return;
    addPhotoList(info->m_memberNo, info->m_picURL);
    if (tFriendInfo* listed = GetFriendInfoByUserID(info->m_userID)) {
        if (listed->m_kind == FriendKind::Favourite && info->m_kind == FriendKind::Friend)
            listed->m_kind = FriendKind::Friend;
        return;
    }
    m_friends.push_back(info);
}

void cFriendManager::AddRequstFriend(tFriendInfo* info) {
    if (!keep(info)) return;
    addPhotoList(info->m_memberNo, info->m_picURL);
    const std::int64_t member = toInt64(info->m_memberNo);
    // Member numbers are compared as numbers, so "0123" and "123" are the same request. The first
    // one stays listed.
    if (firstOf(m_requests, [&](const tFriendInfo& r) { return toInt64(r.m_memberNo) == member; })) return;
    m_requests.push_back(info);
}

void cFriendManager::AddSearchFriendList(tFriendInfo* info) {
    if (!keep(info)) return;
    addPhotoList(info->m_memberNo, info->m_picURL);
    m_search.push_back(info);
}

void cFriendManager::AddTodayInviteFriend(tFriendInfo* info) {
    if (keep(info)) m_todayInvite.push_back(info);
}

// The messenger id goes into m_memberNo, which is what lets friend rows be matched with these
// players. Duplicates are not filtered out.
void cFriendManager::AddSocialAppFriendList(const std::string& nickname, const std::string& socialId,
                                            const std::string& picture) {
    addPhotoList(socialId, picture);
    tFriendInfo* info = newRecord(FriendKind::MessengerPlayer);
    info->m_socialNickName = nickname;
    info->m_memberNo = socialId;
    info->m_socialPicURL = picture;
    m_socialApp.push_back(info);
}

void cFriendManager::AddSocialNotAppFriendList(const std::string& nickname, const std::string& socialId,
                                               const std::string& picture) {
    addPhotoList(socialId, picture);
    tFriendInfo* info = newRecord(FriendKind::MessengerNonPlayer);
    info->m_socialNickName = nickname;
    info->m_memberNo = socialId;
    info->m_socialPicURL = picture;
    m_socialNotApp.push_back(info);
}

// The latest URL wins, even an empty one. Ids that do not start with a number all read as 0 and
// share one entry.
void cFriendManager::addPhotoList(const std::string& socialId, const std::string& picturePath) {
    const std::int64_t member = toInt64(socialId);
    for (Social_Photo_Url& entry : m_photos)
        if (toInt64(entry.memberNo) == member) {
            entry.url = picturePath;
            return;
        }
    m_photos.push_back({socialId, picturePath});
}

// Closes the visit reward at once, without waiting for the next friend list. m_isCleanTime is left
// as it was.
void cFriendManager::friendlastVisitTimeUpdate(int userID, const std::string& time) {
    if (tFriendInfo* info = GetFriendInfoByUserID(userID)) {
        info->m_lastVisitTime = time;
        info->m_isVisitReward = false;
    }
}

void cFriendManager::messageBlockBySocialID(const std::string& memberNo) {
    for (auto* list : {&m_socialApp, &m_socialNotApp})
        for (tFriendInfo* info : *list)
            if (info->m_memberNo == memberNo) info->m_isInviteBlocked = true;
}

// The count replaces the old one and is not added to it. m_socialNotApp is searched only when
// m_socialApp has no such member.
void cFriendManager::socialFriendInviteCountUpdate(const std::string& memberNo, int count) {
    for (tFriendInfo* info : m_todayInvite)
        if (info->m_memberNo == memberNo) info->m_inviteCount = count;
    const auto same = [&](const tFriendInfo& info) { return info.m_memberNo == memberNo; };
    if (tFriendInfo* player = firstOf(m_socialApp, same))
        player->m_inviteCount = count;
    else if (tFriendInfo* other = firstOf(m_socialNotApp, same))
        other->m_inviteCount = count;
}

// Only the pointer leaves the list. UIFriendAdd::onSelectDP relies on this: it reads the user id
// from the same record again after this call.
void cFriendManager::delFriendInfoByServerID(int userID) {
    auto it = std::find_if(m_friends.begin(), m_friends.end(), [&](tFriendInfo* f) { return f->m_userID == userID; });
    if (it != m_friends.end()) m_friends.erase(it);
}

void cFriendManager::delRequestFriendListByServerID(int userID) {
    auto it = std::find_if(m_requests.begin(), m_requests.end(), [&](tFriendInfo* f) { return f->m_userID == userID; });
    if (it != m_requests.end()) m_requests.erase(it);
}

// Friends are added before recommendations, so a recommended player who is already a friend is
// dropped by AddMyFriend as a duplicate.
void cFriendManager::applyFriendListReply(const FriendListReply& reply) {
    ResetFriendList();
    // Read once, so that all rows are judged against the same moment.
    const std::int64_t now = PivUtility::getCurrentTimeSecond();
    PivGameData* state = PivGameData::sharedData();
    for (const FriendListReply::Entry& entry : reply.friends) {
        const auto userId = userIdOf(entry);
        if (!userId) continue;
        tFriendInfo* info = newRecord(FriendKind::Friend);
        info->m_memberNo = field(entry, 0);
        info->m_userID = *userId;
        info->m_level = numberAt(entry, 2, kLevelRange);
        // A last visit is twelve digits; anything shorter cannot be read as a time and counts as never.
        info->m_lastVisitTime = field(entry, 5).size() < kVisitTimeLength ? "0" : field(entry, 5);
        info->m_isFavorite = flagAt(entry, 7);
        info->m_picURL = field(entry, 9);
        info->m_nickName = field(entry, 10);
        info->m_exp = numberAt(entry, 11, ReplyRanges::kCount);
        info->m_isInviteBlocked = flagAt(entry, 12);
        info->m_isBoth = flagAt(entry, 13);
        if (info->m_isFavorite) info->m_kind = FriendKind::Favourite;

        // Care opens the day after the last care (0, or no day at all: never cared).
        const int careDay = numberAt(entry, 8, kDayRange);
        const std::string careText = careDay == 0 ? kNeverDay : std::to_string(careDay);
        // A care day of 240315 becomes "240315240000", so care opens once the midnight ending 15
        // March 2024 has passed. Day 0 uses kNeverDay, which is long past.
        info->m_isCareAvailable = secondsOf(careText + kEndOfDay) < now;
        // The visit reward opens the day after the last visit.
        const std::string visit = info->m_lastVisitTime == "0" ? kNeverVisited : info->m_lastVisitTime;
        // Only the day counts: a visit at "240315183000" is cut to "240315", and the reward opens
        // after that midnight, five and a half hours later.
        info->m_isVisitReward = secondsOf(visit.substr(0, 6) + kEndOfDay) < now;
        // Unlike the two flags above, this measures the seconds elapsed since the visit itself,
        // not calendar days.
        info->m_isCleanTime = now - secondsOf(visit) > kCleanSeconds;
        info->m_isSocialFriend = checkSocialFriendInfoBySocialID(info->m_memberNo) == 1;
        // For the friend currently selected in the game data, the care state is brought in line
        // with the fresh row. The player's own id is left out.
        if (info->m_userID == state->getCurrentFriendServerID() &&
            info->m_userID != WZUserData::sharedWZUserData()->getServerID())
            if (CCareMng* care = CCareMng::sharedMng()) care->setM_isCareDone(!info->m_isCareAvailable);
        // Added last, because AddMyFriend reads the member number, picture, user id and kind set
        // above.
        AddMyFriend(info);
    }
    if (PMPManagerAndroid* platform = PMPManagerAndroid::getInstance()) platform->fiveRocksFcount(myFriendCount());
    for (const std::string& member : reply.noinvite) messageBlockBySocialID(member);
    for (const FriendListReply::Entry& entry : reply.recommand) {
        const auto userId = userIdOf(entry);
        if (!userId) continue;
        tFriendInfo* info = newRecord(FriendKind::Recommended);
        info->m_memberNo = field(entry, 0);
        info->m_userID = *userId;
        info->m_level = numberAt(entry, 2, kLevelRange);
        info->m_picURL = field(entry, 3);
        info->m_nickName = field(entry, 4);
        AddMyFriend(info);
    }
    for (const FriendListReply::Entry& entry : reply.todayinvite) {
        tFriendInfo* info = newRecord(0);
        info->m_memberNo = field(entry, 0);
        info->m_inviteCount = numberAt(entry, 1, ReplyRanges::kCount);
        AddTodayInviteFriend(info);
    }
    WZUserData::sharedWZUserData()->setTodayInvitePersonCount(reply.totalinvitecnt);
    // Must follow the filling of m_friends; with an empty list every messenger player would be
    // sent as a new friend.
    serverAddFriendsList();
    PivSendDataSocial::callInviteSuccessList();
}

// Sends the messenger players who are not yet game friends. One who is listed merely as
// Recommended or Request still counts as missing and is sent; a Friend or Favourite is not.
void cFriendManager::serverAddFriendsList() {
    auto members = engine::Array::create();
    for (const tFriendInfo* player : m_socialApp) {
        const auto listed = std::count_if(m_friends.begin(), m_friends.end(), [&](const tFriendInfo* f) {
            return f->m_memberNo == player->m_memberNo && f->m_kind != FriendKind::Recommended &&
                   f->m_kind != FriendKind::Request;
        });
        if (listed == 0) members->addObject(engine::String::create(player->m_memberNo));
    }
    if (!members->empty()) PivSendDataSocial::callAddPlatformFriends(members);
}

// Compares the exact text, so "0123" does not find "123". Recommended entries are found too, so a
// caller who needs a real friend must check m_kind, as UIFriendAdd does.
tFriendInfo* cFriendManager::GetFriendInfoByMemberNo(const std::string& memberNumber) {
    return firstOf(m_friends, [&](const tFriendInfo& f) { return f.m_memberNo == memberNumber; });
}

tFriendInfo* cFriendManager::GetFriendInfoByMemberNo(std::int64_t memberNumber) {
    return GetFriendInfoByMemberNo(std::to_string(memberNumber));
}

tFriendInfo* cFriendManager::GetFriendInfoByUserID(int userID) {
    return firstOf(m_friends, [&](const tFriendInfo& f) { return f.m_userID == userID; });
}

// An index holds only until the list is sorted, extended or shortened; one out of range gives
// null.
tFriendInfo* cFriendManager::GetFriendInfoByIndex(int index) {
    return (index >= 0 && std::size_t(index) < m_friends.size()) ? m_friends[std::size_t(index)] : nullptr;
}

// Gives 1 for any entry in m_friends, including a recommended player.
int cFriendManager::checkFriendInfoBySocialID(const std::string& memberNo) {
    return GetFriendInfoByMemberNo(memberNo) ? 1 : 0;
}

int cFriendManager::checkSocialFriendInfoBySocialID(const std::string& memberNo) {
    return firstOf(m_socialApp, [&](const tFriendInfo& f) { return f.m_memberNo == memberNo; }) ? 1 : 0;
}

bool cFriendManager::getFriendAvailabilityForCare(int userID) {
    const tFriendInfo* info = GetFriendInfoByUserID(userID);
    return info && info->m_isCareAvailable;
}

// Matches the text as it was first recorded, whereas addPhotoList compares numbers. An unknown
// member gives "".
std::string cFriendManager::GetPicturePath(const std::string& memberNo) const {
    for (const Social_Photo_Url& entry : m_photos)
        if (entry.memberNo == memberNo) return entry.url;
    return {};
}

std::string cFriendManager::GetPicturePath(std::int64_t memberNo) const {
    return GetPicturePath(std::to_string(memberNo));
}

int cFriendManager::myFriendCount() const {
    // With the built-in member and four friends listed, this counts 5 and the method returns 4; an
    // empty list gives 0 instead of -1.
    const auto count = std::count_if(m_friends.begin(), m_friends.end(), [](const tFriendInfo* f) {
        return f->m_kind == FriendKind::Friend || f->m_kind == FriendKind::Favourite;
    });
    // The built-in member is always listed and is no friend of the player's.
    return count > 0 ? int(count) - 1 : 0;
}

// Two passes put recommended players ahead of friends while each group keeps its order in
// m_friends. Requests are left out.
std::vector<tFriendInfo*> cFriendManager::GetGameFriendList() const {
    std::vector<tFriendInfo*> out;
    for (tFriendInfo* f : m_friends)
        if (f->m_kind == FriendKind::Recommended) out.push_back(f);
    for (tFriendInfo* f : m_friends)
        if (f->m_kind == FriendKind::Friend || f->m_kind == FriendKind::Favourite) out.push_back(f);
    return out;
}

std::vector<tFriendInfo*> cFriendManager::GetBookMarkFriendList() const {
    std::vector<tFriendInfo*> out;
    // Goes by the favourite flag and not by m_kind, so an entry that AddMyFriend turned back to
    // Friend is still included while its flag is set.
    std::copy_if(m_friends.begin(), m_friends.end(), std::back_inserter(out),
                 [](const tFriendInfo* f) { return f->m_isFavorite; });
    return out;
}

// Includes entries of kind Request, which GetSocialRankFriendList leaves out.
std::vector<tFriendInfo*> cFriendManager::GetRankFriendList() const {
    std::vector<tFriendInfo*> out;
    std::copy_if(m_friends.begin(), m_friends.end(), std::back_inserter(out), [](const tFriendInfo* f) {
        return f->m_userID != kOfficialUserId &&
               (f->m_kind == FriendKind::Friend || f->m_kind == FriendKind::Favourite ||
                f->m_kind == FriendKind::Request);
    });
    return out;
}

std::vector<tFriendInfo*> cFriendManager::GetSocialRankFriendList() const {
    std::vector<tFriendInfo*> out;
    for (tFriendInfo* f : m_friends) {
        if (f->m_userID == kOfficialUserId || (f->m_kind != FriendKind::Friend && f->m_kind != FriendKind::Favourite))
            continue;
        // The friend must also be a messenger player with exactly the same member number.
        if (firstOf(m_socialApp, [&](const tFriendInfo& s) { return s.m_memberNo == f->m_memberNo; })) out.push_back(f);
    }
    return out;
}

// The built-in member comes first, then friends never visited, then higher level, then higher
// experience. A never visited friend of level 5 stands before a visited one of level 20; at equal
// level, 300 experience stands before 200. Full ties return false both ways, as std::sort
// requires.
bool FriendListSortCompare(const tFriendInfo* a, const tFriendInfo* b) {
    const bool aBuiltIn = a->m_memberNo == cFriendManager::kBuiltInMember;
    const bool bBuiltIn = b->m_memberNo == cFriendManager::kBuiltInMember;
    if (aBuiltIn != bBuiltIn) return aBuiltIn;
    const bool aNever = a->m_lastVisitTime == "0";
    const bool bNever = b->m_lastVisitTime == "0";
    if (aNever != bNever) return aNever;
    if (a->m_level != b->m_level) return a->m_level > b->m_level;
    return a->m_exp > b->m_exp;
}

// Moves only the pointers, so records held elsewhere stay valid, but positions used with
// GetFriendInfoByIndex change. Full ties may end up in either order, since std::sort is not
// stable.
void cFriendManager::SortFaFriendList() {
    std::sort(m_friends.begin(), m_friends.end(), FriendListSortCompare);
}
