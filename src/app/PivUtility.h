// The shared helpers of the whole game, as static operations of PivUtility and a few free functions.
//
// The data half: printf-style texts, typed reads of game records, sorting record arrays, date and time
// arithmetic on the server's date texts, CRC-32 of files, the checks of downloaded resources against the patch
// list, and the running shop and title scenes. The display half: sprites, textures and frames by resource name
// with the image extension added, the rectangles and hit tests of touch handling, label layout, the slide-in and
// pop-in animations of panels, and the screen-scale conversions of `util`. Main thread only.
//
// A game record is an engine dictionary from text keys to engine strings; typed readers convert the text.
// Date-times are the server's 12-character texts YYMMDDhhmmss (years of the 2000s), read in local time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

class GameScene;
class UIBase;
class cPivSprite;
struct tFriendInfo;

// printf-style into the next of 128 rotating buffers of 1152 bytes (output past 1151 characters is cut); the
// result stays valid until 128 further calls. Not locked: main thread only.
char* MakeStr(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same formatting (and cut) in a ring of its own, returned as a new engine string.
engine::RefPtr<engine::String> MakeCCString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-style without the ring and with up to 16 KB of output.
std::string makeConstChar(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string IntToStr(int value);
// The `length` characters of `source` from index `start`; a range past the end of the source is cut there.
std::string spliteStr(const char* source, int start, int length);

// Comparisons of the record sorts: true when the first record goes before the second.
bool orderLevelSortingCompare(const engine::Object* a, const engine::Object* b);
bool sewingLevelSortingCompare(const engine::Object* a, const engine::Object* b);
bool FilterLicenseCompareIsascending(const engine::Object* a, const engine::Object* b);  // higher "Level" first
bool FilterLicenseCompare(const engine::Object* a, const engine::Object* b);             // lower "Level" first
bool coodigameCompare(const engine::Object* a, const engine::Object* b);
bool mannequinCompare(const engine::Object* a, const engine::Object* b);
bool drop7compare(const engine::Object* a, const engine::Object* b);
bool friendRankingCompareIsascending(const tFriendInfo* a, const tFriendInfo* b);

// The direction of a slide-in.
enum class tUiMove { FromLeft = 0, FromRight = 1, FromBelow = 2, FromAbove = 3, Drop = 4 };

class PivUtility : public engine::Object {
public:
    bool init() { return true; }

    // --- texts ---
    // The non-empty fields of the text between any of the delimiter characters, as new engine strings.
    static engine::RefPtr<engine::Array> ArrayByString(const engine::String* text, const engine::String* delimiters);
    static engine::RefPtr<engine::Array> ArrayByString(std::string_view text, std::string_view delimiters);
    // 30 to 37 for exactly those texts, else 0.
    static int GetPlayerType(const engine::String* text);
    // The digit count of an input kind of the option screen's number entry.
    static int convertNumWithInput(int kind, int unused);
    static int getServerKind() { return 2; }

    // --- game records (a null record reads as absent) ---
    static engine::String* valueForKeyString(const char* key, const engine::Dictionary* record);
    static const char* valueForKey(const char* key, const engine::Dictionary* record);  // null when absent
    static int valueForKeyInt(const char* key, const engine::Dictionary* record);
    // A number inside a record's text (a "^" or "," list): its leading decimal number, or 0, logged, for one an int
    // cannot hold.
    static int numberOfText(const std::string& text, const char* where = "table cell");
    static unsigned valueForKeyUInt(const char* key, const engine::Dictionary* record);
    static long long valueForKeyLongLong(const char* key, const engine::Dictionary* record);
    static float valueForKeyFloat(const char* key, const engine::Dictionary* record);
    static bool valueForKeyBool(const char* key, const engine::Dictionary* record);
    static engine::Object* valueForArrayKey(const char* key, const engine::Dictionary* record);
    static void logForDictionary(const engine::Dictionary*) {}

    // --- sorting record arrays in place (unstable); the key is only logged ---
    static void orderSorting(engine::Array* records, const char* key);
    static void sewingSorting(engine::Array* records, const char* key);
    static void FilterLicense(engine::Array* records, const char* key, bool descending);
    static void coodigame(engine::Array* records, const char* key);
    static void mannequinSorting(engine::Array* records, const char* key);
    static void drop7LeveSorting(engine::Array* records, const char* key);
    static void friendRankingSorting(std::vector<tFriendInfo*>* friends);

    // --- dates and times ---
    // The engine clock's time of day in milliseconds and in whole seconds since the epoch: for what the server or a
    // stored record takes as a date.
    static std::int64_t getCurrentTime();
    static std::int64_t getCurrentTimeSecond();
    // The game's running time in milliseconds and in whole seconds: the engine's monotonic clock, for what play
    // measures as a duration (a sewing run, the action-point refill, a clerk's wait), which a wall clock set back
    // or on must not stretch or cut. It counts from an origin far from 0, so a reading is never 0, the "none" of
    // the times kept from it.
    static std::int64_t getRunningTime();
    static std::int64_t getRunningTimeSecond();
    // Epoch seconds of a YYMMDDhhmmss text in local time; 0 for a null text or one shorter than 10 characters.
    static std::int64_t calcTotalSec(const engine::String* dateTime);
    // Seconds from the server's current date-time to the given one (negative once passed); 0 for a short text.
    static std::int64_t calcRemainTime(const engine::String* dateTime);
    // Seconds from `first` to `second`; 0 when either is null or shorter than 10 characters.
    static int calcDateTimeInterval(const engine::String* first, const engine::String* second);
    static bool IsSameTodayWithOtherDay(const engine::String* date);
    // 0 while the event notice is hidden for today, else the player state's event-promotion value.
    static int CheckEventNoticShow();

    // --- files and resources ---
    // The resource root, where downloaded and unpacked resources live, with and without the final slash.
    static std::string resourceRoot();
    static std::string resourceRootNoSlash();
    static std::uint32_t getCRC32(const char* path);  // 0 when the file cannot be opened
    static std::uint32_t calcCRC(const std::uint8_t* bytes, std::size_t length, std::uint32_t previous);
    static void makeCRCTable(std::uint32_t table[256], std::uint32_t polynomial);
    // Folders begin with a slash ("/Images"). A file name that would leave its folder (absolute, with a ".."
    // segment or a control character) is refused by each of these: no such file exists, its path is empty, and it
    // is never deleted or asked for.
    static bool isExistFile(const std::string& folder, const std::string& file);
    // The check all of them share (and the loaders by folder and file below): false, with a log line, for a file
    // name that would leave its folder.
    static bool isSafeFileName(const std::string& folder, const std::string& file);
    static bool isExistFileDelete(const std::string& folder, const std::string& file);
    static std::string getResourceFilePath(const std::string& folder, const std::string& file);
    // True when the file is there with the patch list's CRC; otherwise queues it for download (unless
    // `skipWhenQueued` and it is queued already) and answers false. `callback` runs on the main thread when the
    // file has arrived, and never once `target` is gone.
    static bool isExistResourceFile(const std::string& folder, const std::string& file, bool reserve,
                                    engine::Object* target, std::function<void()> callback, bool skipWhenQueued);
    // Before a download: true when the file is missing or was stale (and is now deleted).
    static bool isExistResourceDeleteFile(const std::string& folder, const std::string& file);
    static void removeDownloadCallBack(engine::Object* target);
    static std::string getPlistFileFullPath(std::string name);
    // Reads a property list of records (see cPivPlistManager); null when it cannot be parsed.
    static engine::RefPtr<engine::Array> getListFromXml(const engine::String* path);
    static void userPhotoSendSocial(const char* name, int kind);
    static void DeleteUserPhotoFile(std::int64_t) {}

    // --- the running scenes ---
    static GameScene* getGameScene();
    static GameScene* getGameScenePtr();
    // The title layer, or null.
    static engine::Node* getMenuScene();
    // 0 without a shop scene.
    static int getGamePopupState();
    static void setGamePopupState(int state, bool updateHud, bool showHud);
    static bool IsGamePlaying();

    // --- materials ---
    static void generateRandomMtrl(int percent, int count, engine::Node* sprite);

    // --- loading by resource name (".png" or ".jpg" added when missing) ---
    static std::string getImageFileFullPath(std::string name);
    static std::string getImageFileFullPathJpg(std::string name);
    static bool initSpriteWithFile(engine::Sprite* sprite, const std::string& name);
    static bool initSpriteWithFileJpg(engine::Sprite* sprite, const std::string& name);
    static engine::RefPtr<cPivSprite> initPivSprite(const std::string& name);
    static engine::RefPtr<cPivSprite> initPivSpriteJpg(const std::string& name);
    // Folder and file are joined as folder + file (folders end with "/"); a file name that would leave the folder
    // (isSafeFileName) loads nothing.
    static engine::RefPtr<cPivSprite> initPivSprite(const std::string& file, const std::string& folder);
    static engine::RefPtr<cPivSprite> makePivSprite(const std::string& file, const std::string& folder,
                                                    engine::Point position, engine::Point anchor);
    static engine::RefPtr<engine::Sprite> initSprite(const std::string& file, const std::string& folder);
    static engine::RefPtr<engine::Sprite> makeSprite(const std::string& file, const std::string& folder,
                                                     engine::Point position, engine::Point anchor);
    static engine::RefPtr<engine::Sprite> spriteWithFile(const std::string& name);
    static engine::RefPtr<engine::ProgressTimer> progressWithFile(const std::string& name);
    static engine::Texture2D* initTexture(const std::string& name);
    static engine::Texture2D* initTextureJpg(const std::string& name);
    static engine::Texture2D* initTexture(const std::string& file, const std::string& folder);
    static engine::RefPtr<engine::SpriteBatchNode> batchNodeWithFile(const std::string& name);
    static void addSpriteFrames(const std::string& name);
    static engine::RefPtr<engine::ParticleSystem> particleWithFile(const std::string& name);
    static engine::RefPtr<engine::Image> initWithImageFile(const std::string& name);

    // --- touch ---
    // Registers a targeted handler unless it is null or registered already.
    static void addTargetedDelegateSafely(engine::TargetedTouchDelegate* delegate, int priority, bool swallows);
    static bool PtInRect(engine::Node* sprite, engine::Point point);
    // The button hit test: the node's box with a 5-point margin, in its own space; false when hidden.
    static bool PtInRectToSpace(engine::Node* sprite, engine::Point point);
    static bool PtInRectToSpace(engine::Node* sprite, engine::Point point, float fx, float fy);

    // --- rectangles (a null node gives the empty rectangle) ---
    static engine::Rect getRect(engine::Node* sprite);
    static engine::Rect getRect(engine::Node* sprite, float minimum);
    // In screen coordinates, through the map layer's scale.
    static engine::Rect getRectInMap(engine::Node* sprite);
    static engine::Rect getRectInMap(engine::Node* sprite, float margin);
    static engine::Rect getRectInMapWithCharacterSprite(engine::Node* sprite);
    static engine::Rect getRectInMapWithBalloonSpriteWZ(engine::Node* sprite, int kind);
    static engine::Rect getBoundingBox(engine::Node* node, float fx, float fy);
    static engine::Rect getRectInScale(engine::Node* sprite);
    static engine::Rect getRectInScale(engine::Node* sprite, float minimum);
    static engine::Rect getRectLabel(engine::LabelTTF* label);
    static engine::Size getScreenSize();
    static float getWindowSizeWidth();
    static float getWindowSizeHeight();
    static engine::Point getPointCenterOfWindow();
    static bool isRetinaDisplay() { return true; }

    // --- layout and animation ---
    // Anchor (0.5, 0.5) without moving: the node is shifted by half its size.
    static void setCenterAnchorPoint(engine::Node* button);
    // One centred label per "["-separated piece, `step` points apart downwards, added to `parent`.
    static void setLabelTTFLine(const std::string& text, engine::LabelTTF* unused, int step, engine::Point position,
                                engine::Color3B colour, int fontSize, engine::Node* parent);
    // Slide-in with a 15-point overshoot, from where the node is, over the x (sideways) or the y (up and down) of
    // `distance`; any node. The panel base's move-end step runs when it has arrived.
    static void MoveUiAnimation(engine::Node* node, tUiMove kind, engine::Point distance);
    // Slide-in of a scripted screen onto `target`: it is first placed one content width or height away from it
    // (left of it for FromLeft, right for FromRight, below for FromBelow, above for FromAbove and Drop).
    static void MoveUiAnimation(UIBase* screen, tUiMove kind, engine::Point target);
    // Pop-in of a scripted popup centred in the window plus `offset`.
    static void setPopupAnimation(engine::Node* node, engine::Point offset);
};

// The number under the key of a game record, as valueForKeyInt reads it: 0 when the record or the key is absent.
inline int intOf(const engine::Dictionary* record, const char* key) {
    return PivUtility::valueForKeyInt(key, record);
}
// The text under the key of a game record, as valueForKey reads it: empty when the record or the key is absent.
inline std::string textOf(const engine::Dictionary* record, const char* key) {
    const char* value = PivUtility::valueForKey(key, record);
    return value ? value : "";
}

// Conversions between the 480 x 320 design space, retina pixels and the window.
namespace util {
bool isRetinaDisplay();
engine::Point convertFromRetinaDisplay(float x, float y);
// The window width over the design width, computed once.
float diffWindowScale();
std::string replacePath(std::string path);
}  // namespace util
