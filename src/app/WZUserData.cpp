#include "app/WZUserData.h"

#include <algorithm>

#include "engine/Engine.h"
#include "replies/CurrentUserProfile.h"
#include "social/cFriendManager.h"

namespace {

constexpr const char* kSocialIdDefault = "client_user_social_id";
constexpr std::size_t kLabelBuffer = WZUserData::kMaxNicknameBytes + 1;  // terminating zero included
constexpr int kDots = 3;

bool isLeadByte(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

WZUserData* WZUserData::sharedWZUserData() {
    static WZUserData* record = new WZUserData();  // lives until the process ends
    return record;
}

void WZUserData::setSocialID(std::string id) {
    engine::UserDefault::shared().setStringForKey(kSocialIdDefault, id);
    m_socialID = std::move(id);
}

void WZUserData::SetUserInfoData(const CurrentUserProfile& profile) {
    setServerID(profile.m_serverID);
    setServerNickName(profile.m_nickName);
    setServerPicPath(profile.m_picPath);
    setServerAge(profile.m_age);
    setServerSex(profile.m_sex);
    setServerIntorSay(profile.m_intorSay);
    setServerLastPlayDate(profile.m_lastPlayDate);
    setServerFriendsCnt(profile.m_friendsCnt);
    setServerFollowerCnt(profile.m_followerCnt);
    setServerByfriendCnt(profile.m_byfriendCnt);
    setServerTodayCnt(profile.m_todayCnt);
    setServerLicenseGrade(profile.m_licenseGrade);
    setServerExperience(profile.m_experience);
    if (cFriendManager* friends = cFriendManager::sharedFriendManager()) {
        friends->addPhotoList(getSocialID(), getSocialPicPath());
    }
}

bool WZUserData::isNicknameForTheWire(std::string_view name) {
    if (name.empty() || name.size() > kMaxNicknameBytes) return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&' || c == '=' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

// The walk counts every byte of 0x80 or above as the start of a three-byte character worth two columns; the cut
// it finds is then moved back to the first byte of the UTF-8 character it falls in, so that two- and four-byte
// characters are never split.
std::string WZUserData::cutHangle(std::string text, int count) {
    if (text.size() > kLabelBuffer - 1) {
        std::size_t end = kLabelBuffer - 1;
        while (end > 0 && !isLeadByte(static_cast<unsigned char>(text[end]))) --end;
        text.resize(end);
    }
    if (count < 0 || text.size() <= std::size_t(count)) return text;

    std::size_t cut = text.size();
    long limit = count;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (limit < long(i)) {
                cut = i;
                break;
            }
            i += 1;
        } else {
            if (limit <= long(i) + 1) {
                cut = i;
                break;
            }
            limit += 1;
            i += 3;
        }
    }
    if (cut >= text.size()) return text;
    while (cut > 0 && !isLeadByte(static_cast<unsigned char>(text[cut]))) --cut;
    // The dots and the end must fit the label buffer.
    cut = std::min(cut, kLabelBuffer - 1 - kDots);
    while (cut > 0 && !isLeadByte(static_cast<unsigned char>(text[cut]))) --cut;
    return text.substr(0, cut) + std::string(kDots, '.');
}
