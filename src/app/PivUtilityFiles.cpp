// CRC-32 of files, the resource root and the checks of downloaded resources against the patch list.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <vector>

#include "app/PivPlistManager.h"
#include "app/PivUtility.h"
#include "app/patch/PatchManager.h"
#include "app/patch/SafeResourcePath.h"
#include "net/PivSendDataSocial.h"

namespace {

constexpr std::uint32_t kCrcPolynomial = 0xEDB88320;  // reflected IEEE 802.3
constexpr std::size_t kCrcReadBytes = 32768;
constexpr const char* kUserPhotoFolder = "userPhoto/";

// Built on the first call and shared by all later ones.
const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        PivUtility::makeCRCTable(t.data(), kCrcPolynomial);
        return t;
    }();
    return table;
}

// Packs three bytes into a 24-bit number and writes it as four 6-bit digits. Bytes past the end
// count as 0 and their digits become '='. The two bytes 0x4D 0x61 give the digits 19, 22, 4 and
// one pad: "TWE=".
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups before multiplying: 4 bytes make (4 + 2) / 3 = 2 groups, 8
    // characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t chunk = std::uint32_t(bytes[i]) << 16 |
                                    (i + 1 < bytes.size() ? std::uint32_t(bytes[i + 1]) << 8 : 0) |
                                    (i + 2 < bytes.size() ? std::uint32_t(bytes[i + 2]) : 0);
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

}  // namespace

// File names come from tables, replies and the download list: one that would leave its folder is refused here, for
// every caller at once, and the refusal is logged.
bool PivUtility::isSafeFileName(const std::string& folder, const std::string& file) {
    if (patch::isSafeResourceName(file)) return true;
    engine::log(">> skipped a file name that leaves its folder: %s / %s", folder.c_str(), file.c_str());
    return false;
}

// Entry n is the byte n pushed through eight shifts, lowest bit first, so the polynomial has to be
// given in reflected form.
void PivUtility::makeCRCTable(std::uint32_t table[256], std::uint32_t polynomial) {
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? polynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
}

// Takes and returns a finished CRC: the inversion at the start undoes the one that ended the
// previous call, so data can be fed in pieces with the same result as in one go. Start with 0; a
// length of 0 gives `previous` back.
std::uint32_t PivUtility::calcCRC(const std::uint8_t* bytes, std::size_t length, std::uint32_t previous) {
    const auto& table = crcTable();
    std::uint32_t crc = ~previous;
    for (std::size_t i = 0; i < length; ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// An empty file gives 0 as well, so 0 alone does not tell it from one that cannot be opened.
std::uint32_t PivUtility::getCRC32(const char* path) {
    std::ifstream in(path ? path : "", std::ios::binary);
    if (!in) return 0;
    std::vector<std::uint8_t> buffer(kCrcReadBytes);
    std::uint32_t crc = 0;
    // A short read puts the stream in its failed state and ends the loop, but gcount still holds
    // the bytes that arrived, so the tail is included. When the size is an exact multiple of the
    // buffer, one more pass with 0 bytes leaves the CRC as it was.
    while (in) {
        in.read(reinterpret_cast<char*>(buffer.data()), std::streamsize(buffer.size()));
        crc = calcCRC(buffer.data(), std::size_t(in.gcount()), crc);
    }
    return crc;
}

std::string PivUtility::resourceRoot() {
    std::string root = engine::FileUtils::shared().getResourceRoot();
    if (root.empty() || root.back() != '/') root += '/';
    return root;
}

// The pop_back needs a non-empty string, which resourceRoot guarantees by ending in a slash even
// for an empty engine root.
std::string PivUtility::resourceRootNoSlash() {
    std::string root = resourceRoot();
    root.pop_back();
    return root;
}

// The folder brings its own leading slash, hence the root without one: "/Images" and "a.png" give
// the root followed by "/Images/a.png". An empty result means a refused name, and callers test for
// it before touching the disk.
std::string PivUtility::getResourceFilePath(const std::string& folder, const std::string& file) {
    if (!isSafeFileName(folder, file)) return {};
    return resourceRootNoSlash() + folder + "/" + file;
}

bool PivUtility::isExistFile(const std::string& folder, const std::string& file) {
    const std::string path = getResourceFilePath(folder, file);
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}

bool PivUtility::isExistFileDelete(const std::string& folder, const std::string& file) {
    const std::string path = getResourceFilePath(folder, file);
    if (path.empty()) return false;
    engine::log(">> isExistFileDelete -> %s", path.c_str());
    if (access(path.c_str(), F_OK) != 0) return false;
    unlink(path.c_str());
    return true;
}

// On true the callback is dropped uncalled, so the caller has to carry on by itself. False does
// not always mean a new download: nothing is queued for a refused name, without a patch manager,
// or when `skipWhenQueued` finds the file in the list, and then this callback is not registered
// either.
bool PivUtility::isExistResourceFile(const std::string& folder, const std::string& file, bool reserve,
                                     engine::Object* target, std::function<void()> callback, bool skipWhenQueued) {
    cPatchManager* patches = cPatchManager::GetInstance();
    if (!patches || !isSafeFileName(folder, file)) return false;
    // Existence is tested first because the CRC reads the whole file, a cost paid on each call for
    // a file that is there.
    if (isExistFile(folder, file) &&
        getCRC32(getResourceFilePath(folder, file).c_str()) == patches->getCRC(folder, file)) {
        return true;
    }
    if (skipWhenQueued && patches->isExistDownloadList(folder + "/" + file)) return false;
    patches->addDownloadFile(folder, file, reserve, target, std::move(callback));
    return false;
}

// The answer runs opposite to isExistResourceFile: true means the file has to be fetched. False
// covers both an up-to-date file and a refused name.
bool PivUtility::isExistResourceDeleteFile(const std::string& folder, const std::string& file) {
    // A name that leaves its folder is neither deleted nor asked for.
    if (!isSafeFileName(folder, file)) return false;
    if (!isExistFile(folder, file)) return true;
    const std::string path = getResourceFilePath(folder, file);
    cPatchManager* patches = cPatchManager::GetInstance();
    const std::uint32_t local = getCRC32(path.c_str());
    // Without a patch manager the listed value is 0, so a file with any other CRC counts as stale.
    const std::uint32_t listed = patches ? patches->getCRC(folder, file) : 0;
    if (local == listed) {
        engine::log(">> 다운로드받은 파일이 있습니다. -> %s", path.c_str());
        return false;
    }
    engine::log(">> CRC값이 다름니다.(%lu == %lu) 삭제합니다. -> %s", static_cast<unsigned long>(local),
                static_cast<unsigned long>(listed), path.c_str());
    isExistFileDelete(folder, file);
    return true;
}

void PivUtility::removeDownloadCallBack(engine::Object* target) {
    if (cPatchManager* patches = cPatchManager::GetInstance()) patches->removeReserveDownload(target);
}

// The extension is searched for anywhere in the name: "shop" becomes "shop.plist", while
// "shop.plist" stays as it is.
std::string PivUtility::getPlistFileFullPath(std::string name) {
    if (name.find(".plist") == std::string::npos) name += ".plist";
    return resourceRoot() + name;
}

// A null path is looked up as an empty name. The result stays null both when the file cannot be
// read and when its text cannot be parsed; the log line is the same for the two.
engine::RefPtr<engine::Array> PivUtility::getListFromXml(const engine::String* path) {
    engine::log(">> PivUtility::getListFromXml() start");
    const std::string full = engine::FileUtils::shared().fullPathForFilename(path ? path->text() : "");
    engine::log(">> filePath = %s", full.c_str());
    engine::RefPtr<engine::Array> records;
    if (auto text = engine::FileUtils::shared().getFileText(full)) records = cPivPlistManager::loadFromXMLText(*text);
    engine::log(records ? ">> PivUtility::getListFromXml() succeed to load"
                        : ">> PivUtility::getListFromXml() failed to load");
    engine::log(">> PivUtility::getListFromXml() end");
    return records;
}

// Kind 0 takes the name as a file in the photo folder of the cache, any other kind takes it as the
// path itself. The photo is read whole and passed on as base64 text; a null name or an unreadable
// file sends nothing.
void PivUtility::userPhotoSendSocial(const char* name, int kind) {
    if (!name) return;
    const std::string file =
        kind != 0 ? std::string(name) : engine::FileUtils::shared().getCachePath() + kUserPhotoFolder + name;
    auto bytes = engine::FileUtils::shared().getFileData(engine::FileUtils::shared().fullPathForFilename(file));
    if (!bytes) {
        engine::log(">> userPhotoSendSocial: cannot read %s", file.c_str());
        return;
    }
    PivSendDataSocial::callSaveUserPhoto(base64(*bytes), kind);
}
