// Copies the selected entries of a zip archive into a folder below the writable folder, on a thread of its own.
// The owner polls the count for progress; the result (complete or error) is delivered on the main thread by a
// 0.25 s scheduler step. The node base is only there to receive scheduler calls; it is never added to a scene.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"

class UnzipUtil : public engine::Node {
public:
    enum State : int { Working = 0, Complete = 2, Error = 3 };
    // Entries above this size are neither counted nor copied.
    static constexpr std::uint64_t kMaxEntrySize = 209'715'200;
    using Callback = std::function<void(UnzipUtil*)>;

    UnzipUtil();
    ~UnzipUtil() override;

    // The callbacks run only while `target` lives; progress is never called.
    void setSelecter(engine::Object* target, Callback progress, Callback complete, Callback error);
    // A text cut out of every destination path; null changes nothing.
    void setRemoveString(const char* text);
    // Starts the copy of every entry whose name contains one of `filters` (all entries when there are none) to
    // writable folder + `destination` + entry name. False when the archive cannot be opened or the thread
    // cannot start.
    bool unzip(const char* archivePath, const char* destination, const std::vector<std::string>* filters);

    int getCount() const;
    int getMaxCount() const;
    int getState() const;
    void setState(int state);
    void incCount();
    // Why the last copy ended in an error, when a write failed for a reason the player can mend; read once the
    // error callback has come.
    engine::StorageFault storageFault() const { return m_fault; }

private:
    enum class Step { GoOn, Stop };

    void threadBody();
    void countEntries();
    Step extractStep();
    bool isSelected(const std::string& name) const;
    bool saveEntry(const std::string& name, const std::vector<std::uint8_t>& bytes);
    bool failedWrite();  // keeps the fault that errno names; false
    void updateUnzip(float dt);
    void resultComplete();
    void resultError();
    void unscheduleUpdateStep();

    mutable std::mutex m_mutex;  // guards count, maximum count and state
    std::string m_archivePath;
    std::string m_destination;  // relative to the writable folder, ending in "/"
    std::string m_writablePath;
    std::vector<std::string> m_filters;
    engine::ZipReader m_archive;  // the thread's alone while it runs
    std::string m_currentEntry;
    std::string m_removeText;
    engine::WeakPtr<engine::Object> m_target;
    Callback m_progress, m_complete, m_error;
    int m_count = 0;
    int m_maxCount = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};  // the owner went away: the thread ends after the entry it is on
    int m_state = Working;
    engine::StorageFault m_fault = engine::StorageFault::None;  // the thread's until it has ended
};
