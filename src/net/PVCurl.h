// The HTTP worker: carries every game-server request off the main thread. Records are queued in order on one
// ring of 300; the worker's one thread posts each body to the game server's page for its procedure, retries a
// failed transfer up to three more times at least 6 s (clock time) apart, and hands what came back to the reply
// queue. It can also download a file into a local folder and unpack a zip archive there.
//
// Every transfer has its own reply buffer, so a record that the inserting thread runs itself (the ring is full)
// never shares one with the worker. Each attempt is limited to 120 s; running out of time is a failed attempt.
// Stopping the worker (at exit) cuts a transfer or a wait between attempts short.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "net/PVSsl.h"
#include "net/RecordWorker.h"

// One queued record of the HTTP worker: a post of a body to a procedure page, or a download into a folder.
struct PVNETMSG {
    enum class Kind { Blank, Request, Download };
    Kind kind = Kind::Blank;
    int procedureIndex = 0;
    std::string body;  // whole, whatever its length
    const void* requester = nullptr;
    std::string askedWord;  // the request's "mode", which its reply must answer
    std::string source, remotePath, localFolder;
};

class PVCurl {
public:
    static constexpr std::size_t kRingRecords = 300;
    // Bytes kept of one reply, as many as the reply queue takes; the rest is dropped.
    static constexpr std::size_t kReplyLimit = PVSsl::kReplyLimit;
    static constexpr int kExtraAttempts = 3;
    static constexpr int kRetryGapSeconds = 6;
    static constexpr long kAttemptLimitSeconds = 120;

    // Download results.
    static constexpr int kSaved = 0;
    static constexpr int kRemotePathTooLong = 1;
    static constexpr int kLocalPathTooLong = 2;
    static constexpr int kNoRemotePath = 3;
    static constexpr int kTransferFailed = 5;

    // The process-wide worker; the first call starts its thread.
    static PVCurl* sharedPVCurl();

    PVCurl();
    virtual ~PVCurl();
    PVCurl(const PVCurl&) = delete;
    PVCurl& operator=(const PVCurl&) = delete;

    void start();
    // Stops the thread; records still queued are dropped.
    void kill() { deleteVariables(); }
    void deleteVariables();

    // Queues a post of the body to the page of the procedure index. The requester is only a non-null tag that
    // travels with the reply, and so does the request's word, which the reply must answer. 1 when queued, 0 when
    // the ring was full and the oldest record ran first.
    int requestToSeverAsync(int procedureIndex, const std::string& body, const void* requester,
                            const std::string& askedWord = {});
    // Posts the body and queues the reply (run by the worker).
    int requestToSever(int procedureIndex, const std::string& body, const void* requester,
                       const std::string& askedWord);
    // One post to "<game server>/<page>.php", with retries; nothing when no connection could be made.
    std::optional<std::string> postDataToProcedure(const char* page, const std::string& body);
    std::optional<std::string> postDataToUrl(const std::string& url, const std::string& body);

    // Queues a download of source + remotePath into localFolder (unpacked when it is a zip), unless a pending
    // download has the same source (then 1 and nothing is queued).
    int downloadDataFromWebAndSaveAsync(const std::string& source, const std::string& remotePath,
                                        const std::string& localFolder);
    int downloadDataFromWebAndSave(const std::string& source, const std::string& remotePath,
                                   const std::string& localFolder);
    // One of the download results above.
    int downloadDataFromWebToMobileMachine(const std::string& source, const std::string& remotePath,
                                           const std::string& localFolder, bool unzip, bool progress);
    // 1 when the transfer succeeded and the file was written, else 0.
    int downloadFromUrl(const std::string& url, const std::string& folder, const std::string& name,
                        const std::string& subFolder, bool progress);
    // Unpacks folder/zipName into folder (pictures "x.png" become "x.piv") and deletes the archive. 1 when every
    // entry was written; entries whose name has a ".." segment or starts with "/" are skipped.
    int unzipPivResourceFile(const std::string& zipName, const std::string& folder);

    // Makes every folder of `relative` below `base` (mode 0755). 1, or 0 for a relative part over 510 characters.
    static int directoryCenter(const std::string& base, const std::string& relative);
    static bool checkDirectoryAndMake(const std::string& path);
    // Splits at the last "/": the part before it and the file name after it.
    static void getDirName(std::string& dir, std::string& name, const std::string& path);

    void setProgressObj(void* object) { m_progressObject = object; }
    // False once the worker is being stopped; transfers and waits then end early.
    bool isRunning() const { return m_worker.isRunning(); }

    // Transfer callbacks: a reply into its std::string (at most kReplyLimit bytes kept), a download into its file.
    static std::size_t write_data(char* chunk, std::size_t size, std::size_t count, void* buffer);
    // The write callback of every download into a file; tells a full or unwritable folder.
    static std::size_t write_file(char* chunk, std::size_t size, std::size_t count, void* file);

private:
    int insertMsgQueue(PVNETMSG record);
    void executeMsg(const PVNETMSG& record);
    // A pending download from the same source.
    bool existSameDownLoadQueue(const std::string& source);

    std::mutex m_downloadLock;  // one download at a time
    void* m_progressObject = nullptr;
    RecordWorker<PVNETMSG, kRingRecords> m_worker{[this](const PVNETMSG& record) { executeMsg(record); }};
};
