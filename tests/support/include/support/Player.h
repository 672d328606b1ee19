// The game program played by a test, as a player would: it runs headless as a child process with its own data
// folder and seed, reads its script from us one command at a time, and is pointed at a GameServer (or serves
// itself). Each verb returns once the program has carried it out; a verb the program refuses, or cannot carry out
// (an unmet expect), or at which it looked for a picture, sound or screen script it found nowhere, ends the program
// and throws PlayerError with what the program wrote on its error output.
// Every wait is bounded, and the program is killed when the Player goes.
#pragma once

#include "support/GameServer.h"
#include "support/TempFolder.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace journey {

class ChildProcess;

// The game program of this build; nothing when the build has none.
std::optional<std::filesystem::path> playProgram();

// The phone's screen, in points.
inline constexpr float kScreenWidth = 480, kScreenHeight = 320;
inline bool onTheScreen(float x, float y) {
    return x >= 0 && x <= kScreenWidth && y >= 0 && y <= kScreenHeight;
}

class PlayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The picture of the loading screen, up while the game waits on the server or a download.
inline constexpr const char* kLoadingScreen = "Image_UI/phone/loading.png";
// The picture behind the furniture shop's item list.
inline constexpr const char* kFurnitureList = "Image_UI/phone/main_back.png";
// The HUD's order button.
inline constexpr const char* kOrderButton = "Image_UI_main/phone/order.png";
// The title of the day's attendance card.
inline constexpr const char* kDailyTitle = "Cek kehadiran harian";

// The size of an order placed at a friend's shop: the first of the licence's sizes, or its third (twelve hours).
enum class OrderSize { First, Third };

// One visible label or picture, as the program lists it: rectangles in points, origin lower left.
struct ScreenItem {
    std::string kind;  // the engine's name of the node's class
    std::string text;  // a label's text or a picture's file name
    float x = 0, y = 0, width = 0, height = 0;
    // A label's letters, which stand outside its rectangle when its box cuts the text; a picture has none.
    struct Letters {
        float x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<Letters> letters{};
    // A picture's whole rectangle, where a scroll list's window cuts it: its own edges stand there.
    std::optional<Letters> whole{};

    float centreX() const { return x + width / 2; }
    float centreY() const { return y + height / 2; }

    // As the script's TEXT names an item: by its whole text, or a picture also by its file name with or without
    // the folders and the extension ("Image_UI/phone/btn_x.png", "btn_x.png", "btn_x"), and an item named in words
    // that is no label (a person) also by its first words ("person courier").
    bool isNamed(std::string_view wanted) const;
    // A person on the shop floor, named "person <role> <slot> <animation>".
    bool isPerson() const;
};

// The kind of a label in a listing; every other kind with a text is a picture.
inline constexpr std::string_view kLabelKind = "Label";
// How a person's name begins.
inline constexpr std::string_view kPersonName = "person ";

// The lines of a listing: "kind\ttext\tx\ty\twidth\theight", a label's followed by the rectangle of its letters and
// a picture cut by a list's window by its whole rectangle;
// other lines (log lines) are left out.
std::vector<ScreenItem> parseListing(std::string_view output);

// How the new account of a fresh data folder starts.
enum class Shop { New, Established, Largest };

// What the data folder holds at the first launch: nothing, as on a phone the game was just installed on, or what
// the first-run unpacking of the package leaves there (see preparedDataFolder), so that a journey that is not
// about the start-up starts at the title scene's checks.
enum class DataStart { Empty, Unpacked };

// Frames drawn: every one, or one in kSparseDrawing, the journeys' default. The game steps every frame either way,
// and the program draws the frame that a listing, a screenshot, a tap on a text or an expect reads. A sparse run
// draws its unread frames thin: through the whole scene, into a single point (see glimora-play --help).
inline constexpr unsigned kEveryFrame = 1;
inline constexpr unsigned kSparseDrawing = 30;

// A data folder that the first-run unpacking filled, made once for a build of the game (its program, library and
// package) by starting the program on an empty folder, and copied by each Player that starts from it. Safe when
// several test processes ask at once: one makes it under a lock and renames it into place whole.
std::filesystem::path preparedDataFolder(const std::filesystem::path& program);

struct PlayerOptions {
    Shop shop = Shop::New;
    std::uint64_t seed = 1;
    // Empty: playProgram().
    std::filesystem::path program{};
    DataStart dataStart = DataStart::Unpacked;
    // --draw-every: a journey that compares pictures draws every frame.
    unsigned drawEvery = kSparseDrawing;
    // More settings for the program's environment, after those of the GameServer.
    std::vector<Setting> settings{};
    // The longest a verb may take in real time: only a guard against a program that hangs, so it is far beyond
    // what a verb costs on a fully loaded machine (tap and expect wait up to 60 game seconds, looking ten times a game
    // second, and a sanitised build plays slower than the clock); the test's own limit stands above it.
    std::chrono::milliseconds commandTimeout{600'000};
    // The longest the program may take to end once its script has ended: at finish(), and when the Player goes
    // (after that it is killed).
    std::chrono::milliseconds exitTimeout{60'000};
    // A picture, sound or screen script that the game looks for and finds nowhere fails the verb at which it was
    // looked for, unless this is set (a journey about a broken package).
    bool allowMissingResources = false;
};

class Player {
public:
    // Starts the program against the given servers; it must outlive the Player.
    explicit Player(GameServer& server, PlayerOptions options = {});
    // Starts the program with servers of its own, in its process.
    explicit Player(PlayerOptions options = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    // The script's verbs. Coordinates in points, kScreenWidth x kScreenHeight, origin lower left; text is a visible
    // label's text or a picture's file name, and holds no line break.
    void wait(double seconds);
    // One frame of the game and no more: the wait shorter than any frame, for a moment that lasts a few frames.
    void playAFrame();
    // A tap at a point of the screen (its edges included); a point off it is no player's tap, and fails the verb.
    void tap(float x, float y);
    // A tap on a text, as a player taps what is clearly seen: at a point of the top item so named where the item
    // itself shows (nothing drawn over it there) and that nothing else under the finger takes first (another
    // person, a button over it), waiting up to 60 game seconds for one.
    void tap(std::string_view text);
    // The same on the item so named that lies at (x, y).
    void tap(std::string_view text, float x, float y);
    // The same in the frame it is read, for a moment of a few frames: a picture of the floor that people stand over
    // is tapped at once where the fewest stand and it shows; the item not seen then fails.
    void tapNow(const ScreenItem& item);
    // The same on one item of a listing: the item so named that lies where this one lay; a person, who walks, by
    // role and slot wherever it stands.
    void tap(const ScreenItem& item);
    void expect(std::string_view text);
    void drag(float x1, float y1, float x2, float y2);
    // A drag in steps: the finger goes down, moves (each move cut into frames as a drag is) and comes up where it
    // last moved to; in between the screen can be looked at. One finger at a time.
    void press(float x, float y);
    void move(float x, float y);
    void release();
    void pinch(double factor);
    void type(std::string_view text);
    void background();
    void foreground();
    // Frames stop waiting for the game's worker jobs under way, and wait for them again (see glimora-play's "stall").
    void stallWorkers(bool stalled);
    std::vector<ScreenItem> list();
    // Writes a PNG of the screen (a JPEG for a name ending in ".jpg").
    void screenshot(const std::filesystem::path& file);
    // Picks the file in the photo album that the game has opened.
    void photo(const std::filesystem::path& file);
    // The phone's outside services, as its Java part hands them to the game: a reward of the analytics service
    // (its name and count) and a coupon number.
    void reward(std::string_view name, int count);
    void coupon(std::string_view number);

    // The item on top that the text names, now, without waiting for it.
    std::optional<ScreenItem> find(std::string_view text);
    bool sees(std::string_view text);

    // The game's own paths, as a player takes them (defined in PlayerPaths.cpp). From the shop: the menu's
    // decoration button, then its relocation mode (the map waits for a piece to be picked: "tip") or its furniture
    // shop (the item list is up). Closing the mode saves the layout; then `settle` game seconds pass (none for 0).
    void openShopEdit();
    void openFurnitureShop();
    void closeShopEdit(double settle = 2);
    // The first sign-in of the day greets the player with the attendance card and its notices: they are taken.
    void takeTheGreetings();
    // The order panel of the HUD's order button, slid in once `shows` is seen: the licences to order at a friend's
    // shop ("Pesan"), the received orders at home ("Terima"). Its close button leaves the HUD.
    void openOrderPanel(std::string_view shows);
    void closeOrderPanel();
    // At a friend's shop, in the open panel: the first licence ordered in that size and confirmed; then the notice
    // that the order is registered, taken away.
    void orderTheFirstLicence(OrderSize size = OrderSize::First);
    void closeOrderNotice();
    // At home: the first received order accepted, up to the game's request to sew it; the panel stays open.
    void acceptTheFirstOrder();

    // Ends the script: the program must end by itself with code 0.
    void finish();
    // Ends the program as above and starts it again on the same data folder, as a player who closes the game and
    // opens it again.
    void restartGame();
    // Ends the program at once, wherever it is (as the system ends an app or the battery dies), and starts it again
    // on the same data folder.
    void killAndRestartGame();

    bool isRunning();
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }
    // What the running (or last) program wrote on its error output.
    std::string errorOutput() const;
    // How many times the program has been started.
    int launches() const { return m_launches; }

private:
    void launch();
    // Sends one command and returns what the program printed for it, once it has carried it out.
    std::string run(std::string_view verb, const std::string& arguments = {});
    // Fails at `line` when the program has reported a missing picture, sound or screen script since the last check.
    // `ended`: the program has ended, so its last line is whole even without a line break.
    void checkResources(const std::string& line, bool ended = false);
    std::string awaitAcknowledgement(const std::string& line, const std::string& acknowledgement);
    std::optional<std::string> nextOutputLine();
    [[noreturn]] void fail(const std::string& line, const std::string& what);
    std::filesystem::path outputFile() const;
    std::filesystem::path errorFile() const;

    GameServer* m_server;
    PlayerOptions m_options;
    testsupport::TempFolder m_folder{"glimora-player"};
    std::filesystem::path m_dataFolder;
    std::unique_ptr<ChildProcess> m_child;
    int m_launches = 0;
    std::uintmax_t m_outputRead = 0;  // how far the program's output has been read
    std::size_t m_errorsRead = 0;     // how far its error output has been checked for missing resources
    std::string m_unread;             // read, but not yet a whole line
};

}  // namespace journey
