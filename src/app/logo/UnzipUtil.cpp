#include "app/logo/UnzipUtil.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "app/patch/SafeResourcePath.h"

namespace {

const engine::TimerKey kUpdateStep = engine::TimerKey::named("UnzipUtil::updateUnzip");

// Makes every missing folder of `folder`, shortest first, with mode 0755.
bool makeFolders(std::string folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    if (folder.empty() || folder.back() != '/') folder += '/';
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string prefix = folder.substr(0, slash);
        if (::stat(prefix.c_str(), &info) == 0) continue;
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

void eraseAll(std::string& text, const std::string& piece) {
    if (piece.empty()) return;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) {
        text.erase(at, piece.size());
    }
}

}  // namespace

UnzipUtil::UnzipUtil() : m_writablePath(engine::FileUtils::shared().getWritablePath()) {}

UnzipUtil::~UnzipUtil() {
    // The scene that owns the extractor may go while the copy runs; the thread is told to stop and waited for, so
    // that it never works on a freed extractor.
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    m_archive.close();
    unscheduleUpdateStep();
}

void UnzipUtil::setSelecter(engine::Object* target, Callback progress, Callback complete, Callback error) {
    m_target = target;
    m_progress = std::move(progress);
    m_complete = std::move(complete);
    m_error = std::move(error);
}

void UnzipUtil::setRemoveString(const char* text) {
    if (text) m_removeText = text;
}

bool UnzipUtil::unzip(const char* archivePath, const char* destination, const std::vector<std::string>* filters) {
    if (!archivePath) return false;
    m_archivePath = archivePath;
    if (!destination) return false;
    m_destination = destination;
    if (!m_destination.empty() && m_destination.back() != '/') m_destination += '/';
    if (filters) m_filters = *filters;
    if (!m_archive.open(m_archivePath)) return false;
    try {
        m_thread = std::thread([this] {
            engine::TrackedJob job;
            threadBody();
        });
    } catch (const std::system_error&) {
        m_archive.close();
        return false;
    }
    engine::Director::shared().getScheduler().schedule(
        this, kUpdateStep, [this](float dt) { updateUnzip(dt); }, 0.25f);
    return true;
}

int UnzipUtil::getCount() const {
    std::lock_guard lock(m_mutex);
    return m_count;
}
int UnzipUtil::getMaxCount() const {
    std::lock_guard lock(m_mutex);
    return m_maxCount;
}
int UnzipUtil::getState() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}
void UnzipUtil::setState(int state) {
    std::lock_guard lock(m_mutex);
    m_state = state;
}
void UnzipUtil::incCount() {
    std::lock_guard lock(m_mutex);
    ++m_count;
}

void UnzipUtil::threadBody() {
    countEntries();
    while (!m_stop && extractStep() == Step::GoOn) {
    }
}

void UnzipUtil::countEntries() {
    if (m_archive.goToFirstEntry()) {
        do {
            const auto entry = m_archive.currentEntry();
            if (!entry) break;
            if (isSelected(entry->name) && entry->uncompressedSize <= kMaxEntrySize) {
                std::lock_guard lock(m_mutex);
                ++m_maxCount;
            }
        } while (m_archive.goToNextEntry());
    }
    m_archive.goToFirstEntry();
}

bool UnzipUtil::isSelected(const std::string& name) const {
    // A name that climbs out of its folder is never copied, nor counted.
    if (patch::hasParentSegment(name)) return false;
    if (m_filters.empty()) return true;
    for (const auto& filter : m_filters) {
        if (name.find(filter) != std::string::npos) return true;
    }
    return false;
}

UnzipUtil::Step UnzipUtil::extractStep() {
    const auto entry = m_archive.isOpen() ? m_archive.currentEntry() : std::nullopt;
    if (!entry) {
        setState(Error);
        return Step::Stop;
    }
    if (isSelected(entry->name) && entry->uncompressedSize <= kMaxEntrySize) {
        m_currentEntry = entry->name;
        const auto bytes = m_archive.readCurrentEntry();
        if (!bytes || bytes->size() < entry->uncompressedSize || !saveEntry(entry->name, *bytes)) {
            setState(Error);
            return Step::Stop;
        }
        incCount();
    }
    if (m_archive.goToNextEntry()) return Step::GoOn;
    setState(Complete);
    return Step::Stop;
}

bool UnzipUtil::saveEntry(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string path = m_writablePath + m_destination + name;
    eraseAll(path, m_removeText);
    // Cutting the remove text out can join pieces into a "..": such a path is refused too.
    if (patch::hasParentSegment(path)) return false;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    // A folder or file that cannot be made or filled says why, so that the owner can tell a full disk.
    if (!makeFolders(path.substr(0, slash))) return failedWrite();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return failedWrite();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        const int error = errno;
        std::fclose(file);
        errno = error;
        return failedWrite();
    }
    if (std::fclose(file) != 0) return failedWrite();
    return true;
}

bool UnzipUtil::failedWrite() {
    m_fault = engine::storageFaultOf(errno);
    return false;
}

void UnzipUtil::updateUnzip(float) {
    switch (getState()) {
        case Complete: resultComplete(); break;
        case Error: resultError(); break;
        default: break;
    }
}

void UnzipUtil::resultComplete() {
    unscheduleUpdateStep();
    if (m_thread.joinable()) m_thread.join();  // it has finished its last step
    m_archive.close();
    engine::RefPtr<engine::Object> target = m_target.lock();
    if (target && m_complete) m_complete(this);
}

void UnzipUtil::resultError() {
    unscheduleUpdateStep();
    if (m_thread.joinable()) m_thread.join();
    m_archive.close();
    engine::RefPtr<engine::Object> target = m_target.lock();
    if (target && m_error) m_error(this);
}

void UnzipUtil::unscheduleUpdateStep() {
    engine::Director::shared().getScheduler().unschedule(this, kUpdateStep);
}
