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
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Why a write to the app's folders failed, as far as the player can mend it: the disk is full, or the folder cannot
// be written at all. Any other failure is None.
enum class StorageFault { None, Full, ReadOnly };
// The fault that the error number of a failed write or folder creation names.
StorageFault storageFaultOf(int error);

class FileUtils {
public:
    // Full paths that name an entry of the package start with this, followed by the entry's name.
    static constexpr std::string_view kPackageScheme = "package:";
    // Where the package keeps the resources: a relative name "a/b.png" is the entry "assets/Resources/a/b.png".
    static constexpr std::string_view kPackageResourceFolder = "assets/Resources/";

    static FileUtils& shared();

    // The app's private writable folder, ending in "/". Until a resource root is set, the root follows it as its
    // "data/" folder.
    const std::string& getWritablePath() const { return m_writablePath; }
    void setWritablePath(std::string path);
    // The folder relative resource names are looked up in first, ending in "/". An empty path makes it follow the
    // writable folder again.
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
    // A regular file on disk or an entry of the package; relative names resolve first.
    bool isFileExist(const std::string& path) const;
    // The whole file (from disk or the package); nullopt when it cannot be read. A file that does not exist is
    // reported to the missing-resource handler. Safe to call from worker threads.
    std::optional<std::vector<std::uint8_t>> getFileData(const std::string& name) const;
    std::optional<std::string> getFileText(const std::string& name) const;

    // A phone's absolute path ("/mnt/sdcard/DCIM/a.jpg") as a path of this machine: the longest mapped phone
    // folder that holds it is replaced by its folder here; a path below no mapped folder stays as it is. The
    // folders are mapped before the game starts, so that any thread may ask.
    std::string devicePath(std::string_view phonePath) const;
    // Both folders end in "/" (one is added when missing). Mapping a phone folder again moves it.
    void mapDeviceFolder(std::string phoneFolder, std::string localFolder);

    // Called with the name of every resource that could not be found (tests turn this into a failure).
    void setMissingResourceHandler(std::function<void(const std::string&)> handler);
    void reportMissing(const std::string& name) const;

private:
    FileUtils();
    ~FileUtils();
    struct Package;
    bool packageHasEntry(const std::string& entry) const;
    std::optional<std::vector<std::uint8_t>> readPackageEntry(const std::string& entry) const;

    std::string m_writablePath, m_resourceRoot, m_packagePath, m_cachePath;
    std::vector<std::pair<std::string, std::string>> m_deviceFolders;  // phone folder, local folder
    bool m_resourceRootSet = false;
    std::unique_ptr<Package> m_package;  // the open package and its lock, for reads from any thread
    std::function<void(const std::string&)> m_missing;
};

// Reads the entries of a zip archive one after another, or by name. One reader serves one thread at a time.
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
    // Finds an entry by its exact name and makes it the current one; the first call indexes the archive.
    bool locate(const std::string& name);
    // Every entry name in archive order; the current entry stays where it was.
    std::vector<std::string> entryNames();

private:
    struct Position {
        std::uint64_t directoryOffset = 0;
        std::uint64_t entryNumber = 0;
    };
    bool buildIndex();

    void* m_zip = nullptr;
    bool m_indexed = false;
    std::vector<std::string> m_names;  // archive order, filled with the index
    std::unordered_map<std::string, Position> m_index;
};

// Typed key/value settings, kept in one file in the writable folder ("UserDefault.xml", a property list). Every
// change is written at once, as a new file renamed over the old one, so a crash leaves the old or the new; a flush
// also forces the file to the disk and writes a last good copy beside it ("UserDefault.xml.last"); a file that
// cannot be read is restored from that copy, and only with neither readable do the settings start empty. A bool read as
// text is "true" or "false"; text reads as a bool when it is non-empty and not "false" or "0". A number read from text
// that holds none gives the fallback.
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

    // Forgets what was loaded (tests and a change of writable folder). The values are read again on the next use,
    // from the writable folder in force then; a change of the writable folder is also noticed by itself.
    void reload();
    // The file the values live in.
    std::string filePath() const;

private:
    UserDefault() = default;
    struct Impl;
    Impl& impl();
};

}  // namespace engine
