// Files and settings: the writable folder, the resource root and the app package, the user defaults, and a reader
// for zip archives.
//
// Relative resource names resolve against the resource root (the unpacked resources) and then against the package,
// so that the few files needed before unpacking load straight from it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& shared();

    // The app's private writable folder, ending in "/".
    const std::string& getWritablePath() const { return m_writablePath; }
    void setWritablePath(std::string path);
    // The folder relative resource names are looked up in first, ending in "/".
    const std::string& getResourceRoot() const { return m_resourceRoot; }
    void setResourceRoot(std::string path);
    // The installed package file (a zip); its entries live under "assets/".
    const std::string& getPackagePath() const { return m_packagePath; }
    void setPackagePath(std::string path);
    // The app's cache folder, ending in "/".
    const std::string& getCachePath() const { return m_cachePath; }
    void setCachePath(std::string path);

    // Absolute names stay as they are; a relative name becomes the resource root's file when it exists there,
    // else "package:<entry>" when the package has it, else the name under the resource root.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    // The whole file (from disk or the package); nullopt when it cannot be read.
    std::optional<std::vector<std::uint8_t>> getFileData(const std::string& name) const;
    std::optional<std::string> getFileText(const std::string& name) const;

    // Called with the name of every resource that could not be found (tests turn this into a failure).
    void setMissingResourceHandler(std::function<void(const std::string&)> handler);
    void reportMissing(const std::string& name) const;

private:
    FileUtils() = default;
    std::string m_writablePath, m_resourceRoot, m_packagePath, m_cachePath;
    std::function<void(const std::string&)> m_missing;
};

// Reads the entries of a zip archive one after another.
class ZipReader {
public:
    struct EntryInfo {
        std::string name;
        std::uint64_t uncompressedSize = 0;
        std::uint32_t crc32 = 0;
    };

    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool open(const std::string& path);
    void close();
    bool isOpen() const;
    // Moves to the first entry; false when there is none.
    bool goToFirstEntry();
    bool goToNextEntry();
    // The current entry.
    std::optional<EntryInfo> currentEntry() const;
    // Reads the whole current entry; nullopt on a read or CRC error.
    std::optional<std::vector<std::uint8_t>> readCurrentEntry();
    // Finds an entry by its exact name.
    bool locate(const std::string& name);
    std::vector<std::string> entryNames();

private:
    void* m_zip = nullptr;
};

// Typed key/value settings, kept in one file in the writable folder. A flush writes a new file and renames it over
// the old one, so a crash leaves the old or the new. A bool read as text is "true" or "false"; text reads as a bool
// when it is non-empty and not "false" or "0".
class UserDefault {
public:
    static UserDefault& shared();

    bool getBoolForKey(const std::string& key, bool fallback = false);
    int getIntegerForKey(const std::string& key, int fallback = 0);
    float getFloatForKey(const std::string& key, float fallback = 0);
    double getDoubleForKey(const std::string& key, double fallback = 0);
    std::string getStringForKey(const std::string& key, const std::string& fallback = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void flush();

    // Forgets what was loaded (tests and a change of writable folder).
    void reload();

private:
    UserDefault() = default;
    struct Impl;
    Impl& impl();
};

}  // namespace engine
