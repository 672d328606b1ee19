// The patch protocol's text files: the client information and the download list.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/OutsideNumbers.h"
#include "app/PivGameData.h"
#include "app/WZUserData.h"
#include "app/patch/PatchManager.h"
#include "app/patch/SafeResourcePath.h"
#include "app/title/MenuScene.h"
#include "net/PMPManagerAndroid.h"

namespace {

constexpr int kClientInfoLineLength = 1023;
constexpr int kListLineLength = 255;
constexpr std::size_t kMaxListField = 199;
constexpr int kMaintenanceLine = 0;
constexpr int kWhitelistLine = 3;
constexpr int kMinimumVersionLine = 4;

// The fields of a line: a field ends at a tab, carriage return or line feed, and runs of these are one separator.
std::vector<std::string> fieldsOf(const char* line) {
    std::vector<std::string> fields;
    std::string field;
    for (const char* c = line; *c; ++c) {
        if (*c == '\t' || *c == '\r' || *c == '\n') {
            if (!field.empty()) fields.push_back(std::move(field));
            field.clear();
        } else {
            field += *c;
        }
    }
    if (!field.empty()) fields.push_back(std::move(field));
    return fields;
}

// Reads lines of at most `length` characters; a longer line goes on as the next one, as the reader always did.
template <class Each>
bool forEachLine(const std::string& path, int length, Each each) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::vector<char> line(length + 1);
    while (std::fgets(line.data(), length + 1, file)) {
        if (!each(line.data())) break;
    }
    std::fclose(file);
    return true;
}

}  // namespace

void cPatchManager::readClientInfo() {
    std::vector<std::string> lines;
    const bool opened = forEachLine(m_root + "/patch/clientinfo.txt", kClientInfoLineLength, [&](const char* line) {
        const auto fields = fieldsOf(line);
        if (fields.empty()) return false;
        lines.push_back(fields.front());
        return true;
    });
    if (!opened) {
        showTitleState(MenuScene::eMENU_POPUP_NETWORK_ERROR, TitleLookup::Platform);
        return;
    }
    PivGameData* player = PivGameData::sharedData();
    for (int i = 0; i < static_cast<int>(lines.size()) && i < PivGameData::kClientInfoLines; ++i) {
        player->setClientInfo(i, lines[i]);
    }
    const auto line = [&](int i) { return i < static_cast<int>(lines.size()) ? lines[i] : std::string("0"); };

    if (line(kMaintenanceLine) == "1") {
        const std::string me = WZUserData::sharedWZUserData()->getSocialID();
        const std::string whitelist = line(kWhitelistLine);
        std::size_t start = 0;
        while (start <= whitelist.size()) {
            std::size_t comma = whitelist.find(',', start);
            if (comma == std::string::npos) comma = whitelist.size();
            if (whitelist.compare(start, comma - start, me) == 0 && comma > start) {
                showTitleState(MenuScene::eMENU_UI_VERSION_CHECK, TitleLookup::Platform);
                return;
            }
            start = comma + 1;
        }
        showTitleState(MenuScene::eMENU_POPUP_SERVER_ERROR, TitleLookup::Platform);
        return;
    }
    PMPManagerAndroid* platform = PMPManagerAndroid::getInstance();
    showTitleState(needsNewClient(platform ? platform->getClientVersion() : "", line(kMinimumVersionLine))
                       ? MenuScene::eMENU_POPUP_NEW_VERSION
                       : MenuScene::eMENU_UI_VERSION_CHECK,
                   TitleLookup::Platform);
}

bool cPatchManager::needsNewClient(std::string clientVersion, std::string_view minimum) {
    std::erase(clientVersion, '.');
    const auto versionOf = [](std::string_view text) {
        return outside::Version::of(text).value_or(outside::Version::zero());
    };
    return versionOf(clientVersion) < versionOf(minimum);
}

bool cPatchManager::readDownloadList() {
    const bool opened = forEachLine(m_root + "/patch/downloadlist.txt", kListLineLength, [&](const char* line) {
        auto fields = fieldsOf(line);
        if (fields.size() < 3) return false;
        for (auto& field : fields) {
            if (field.size() > kMaxListField) field.resize(kMaxListField);
        }
        const std::string key = fields[0] + fields[1];
        // The key becomes a path below the root: it must start there and never climb out.
        if (key.empty() || key.front() != '/' || patch::hasParentSegment(key)) {
            engine::log("patch: skipped unsafe list line %s", key.c_str());
            return true;
        }
        // The CRC is written in C notation. One that is no 32-bit number matches no file, which is then fetched
        // again.
        const auto crc = static_cast<std::uint32_t>(outside::cNotationNumber(fields[2], UINT32_MAX).value_or(0));
        m_downloadList.emplace(key, tResouceFileInfo{.name = fields[1], .directory = fields[0], .crc = crc});
        return true;
    });
    return opened && !m_downloadList.empty();
}
