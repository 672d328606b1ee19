#include "net/pivSaveData.h"

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/aes.h>
#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/PivUtility.h"
#include "engine/Engine.h"
#include "net/PMPManagerAndroid.h"
#include "net/RequestEncoding.h"
#include "net/ServerSettings.h"
#include "shopscene/GameScene.h"

namespace {

constexpr std::size_t kSignatureSourceBytes = 128;
constexpr int kStepKeyRemoved = 3;

}  // namespace

pivSaveData* pivSaveData::sharedPivSaveData() {
    static pivSaveData store;
    return &store;
}

std::string pivSaveData::keyFilePath() {
    return engine::FileUtils::shared().getWritablePath() + ".gameData";
}

int pivSaveData::saveMainKey(const char* key) {
    std::FILE* file = std::fopen(keyFilePath().c_str(), "wb");
    if (!file) return 0;
    for (const char* at = key ? key : ""; *at; ++at)
        std::fputc(static_cast<unsigned char>(*at) ^ ServerSettings::kKeyFileMask, file);
    std::fclose(file);
    m_keyLoaded = false;
    getMainKey();
    return 1;
}

std::string pivSaveData::getMainKey() {
    if (m_keyLoaded) return m_mainKey;
    m_keyLoaded = true;
    m_mainKey.clear();
    std::FILE* file = std::fopen(keyFilePath().c_str(), "rb");
    if (!file) return {};
    for (int byte; (byte = std::fgetc(file)) != EOF;) {
        if (m_mainKey.size() < kKeyBytes) m_mainKey.push_back(static_cast<char>(byte ^ ServerSettings::kKeyFileMask));
    }
    std::fclose(file);
    return m_mainKey;
}

int pivSaveData::checkKey() {
    if (!std::filesystem::exists(keyFilePath())) return 0;
    getMainKey();
    return 1;
}

void pivSaveData::removeOnlyMainKeyInDevice() {
    std::error_code ignored;
    std::filesystem::remove(keyFilePath(), ignored);
    m_keyLoaded = false;
    m_mainKey.clear();
    m_nextKey.clear();
}

void pivSaveData::removeMainKeyInDevice() {
    removeOnlyMainKeyInDevice();
    m_step = kStepKeyRemoved;
    if (GameScene* scene = PivUtility::getGameScenePtr()) scene->BackToMenuScene();
}

int pivSaveData::removeKeyAndCloseWeb() {
    removeOnlyMainKeyInDevice();
    if (const int found = checkKey()) return found;
    PMPManagerAndroid::getInstance()->processKill();
    return 0;
}

void pivSaveData::setNextKey(const char* key) {
    m_nextKey.clear();
    if (key) m_nextKey.assign(key, strnlen(key, kKeyBytes));
}

void pivSaveData::setDeviceId() {
    const std::string identifier = PMPManagerAndroid::getInstance()->getDeviceID();
    CryptoPP::Weak::MD5 md5;
    m_deviceId.clear();
    CryptoPP::StringSource source(
        identifier, true,
        new CryptoPP::HashFilter(md5, new CryptoPP::HexEncoder(new CryptoPP::StringSink(m_deviceId), true)));
}

std::string pivSaveData::getSignature() {
    const std::string mainKey = getMainKey();
    if (mainKey.empty()) return {};  // no key file: nothing to sign with
    std::string source = (m_nextKey + m_deviceId).substr(0, kSignatureSourceBytes - 1);

    CryptoPP::byte key[CryptoPP::AES::DEFAULT_KEYLENGTH] = {};
    std::memcpy(key, mainKey.data(), std::min(mainKey.size(), sizeof key));
    CryptoPP::ECB_Mode<CryptoPP::AES>::Encryption cipher;
    cipher.SetKey(key, sizeof key);
    std::string encrypted;
    CryptoPP::StringSource(source, true,
                           new CryptoPP::StreamTransformationFilter(cipher, new CryptoPP::StringSink(encrypted),
                                                                    CryptoPP::BlockPaddingSchemeDef::ZEROS_PADDING));
    std::string signature = base64Lines(encrypted);
    if (!signature.empty()) signature.pop_back();  // the final line feed; the inner ones stay
    return signature;
}

std::string pivSaveData::getSignatureEscape() {
    std::string escaped;
    for (char c : getSignature()) {
        if (c == '\\' || c == '/') escaped.push_back('\\');
        escaped.push_back(c);
    }
    return escaped;
}
