// The login-key store: what the platform sign-in needs between runs and within one. The main key is kept in the
// file ".gameData" of the writable folder, each byte scrambled with one constant; the next (temporary) key, the
// device id, the sign-in web view's step and the member flag live in memory.
#pragma once

#include <string>

class pivSaveData {
public:
    static constexpr std::size_t kKeyBytes = 32;

    static pivSaveData* sharedPivSaveData();
    virtual ~pivSaveData() = default;

    // Writes the key file and loads it back as the main key; 0 when the file cannot be created.
    int saveMainKey(const char* key);
    // The main key, read from the file on first use; empty without a file.
    std::string getMainKey();
    // 1 when the key file exists (the main key is then loaded).
    int checkKey();
    void removeOnlyMainKeyInDevice();
    // Also sets the step to 3 and sends a running shop back to the title scene.
    void removeMainKeyInDevice();
    // Clears the key; closes the application unless a key file is somehow still there.
    int removeKeyAndCloseWeb();

    void setNextKey(const char* key);
    std::string getTempKey() const { return m_nextKey; }
    void noTempKey() { m_nextKey.clear(); }

    // The MD5 digest of the device's identifier, 32 upper-case hexadecimal characters.
    void setDeviceId();
    const std::string& getDeviceId() const { return m_deviceId; }
    // The next key and the device id, encrypted under the main key, in Base64 lines without the last line feed;
    // empty without a main key.
    std::string getSignature();
    // The signature with "\" before every "\" and "/", for a JSON string.
    std::string getSignatureEscape();

    void setStep(int step) { m_step = step; }
    int getStep() const { return m_step; }
    void setMemberValue(int value) { m_memberValue = value; }
    int getMemberValue() const { return m_memberValue; }

    // The key file's path.
    static std::string keyFilePath();

private:
    std::string m_mainKey;
    std::string m_nextKey;
    std::string m_deviceId;
    bool m_keyLoaded = false;
    int m_step = -1;
    int m_memberValue = 0;
};
