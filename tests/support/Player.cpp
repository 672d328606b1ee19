/*
 * Drives the game program through a text script: an action becomes one line written to the child's
 * input, and run waits until the output file shows the matching "ok" line. Output and errors are
 * files read onward from remembered offsets; each launch opens a new numbered pair and resets the
 * offsets. Acknowledged commands also have the new error lines searched for missing packaged
 * resources. A command that goes wrong ends in fail, which stops the child and throws with the end
 * of its error output; later commands then throw because no child is left.
 */
#include "support/Player.h"

#include "ChildProcess.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

namespace journey {

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};
// A wait plays whole frames until its time has passed: one this short plays one.
constexpr double kShorterThanAFrame = 0.001;
// How much of the error output a failure message carries: its end, where the reason is.
constexpr std::size_t kErrorTail = 6'000;
constexpr std::string_view kClosed = "closed";
// The engine's line for a resource that neither the resource root nor the package holds.
constexpr std::string_view kMissingResource = "FileUtils: missing resource ";
// The kinds of resource that only the package brings: pictures, sounds and screen scripts, and the particle
// systems of one folder. A missing table or data file may be one the game has yet to download or write, and is
// left to the game to handle.
constexpr std::array<std::string_view, 7> kPackagedKinds = {".png", ".jpg", ".jpeg", ".mp3", ".wav", ".ogg", ".xml"};
constexpr std::string_view kParticleFolder = "Particles/";

// A file that cannot be opened reads as empty, the same as one with nothing new after the offset,
// so callers can poll without a special case.
std::string readFile(const std::filesystem::path& file, std::uintmax_t offset = 0) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    in.seekg(static_cast<std::streamoff>(offset));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Numbers as a person writes them in a script: "240", "12.5".
std::string number(double value) {
    // The three decimals guard the whole part from the trimming: 240 prints as "240.000" and loses
    // zeros only down to the point, giving "240"; 12.5 goes from "12.500" to "12.5". A tiny
    // negative such as -0.0001 prints as "-0.000" and ends as "0". Values under half a thousandth
    // vanish, so 0.001 is the smallest step a script can carry.
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

// A script text in double quotes, with \" and \\ for a quote and a backslash. A line break cannot be written.
std::string quoted(std::string_view text) {
    // Each line is one command, so a break inside the text would end this command early and turn
    // the rest into another.
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("a script text holds no line break: " + std::string(text));
    }
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string_view shopName(Shop shop) {
    switch (shop) {
        case Shop::New: return "new";
        case Shop::Established: return "established";
        case Shop::Largest: return "largest";
    }
    return "new";
}

// The whole text has to be a number: "12.5" passes, while "12px" stops strtof before the end and
// is refused. Empty text is refused first, because strtof would stop at its end too. On false, out
// may already have changed.
bool parseNumber(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

std::string seconds(std::chrono::milliseconds duration) {
    return number(duration.count() / 1000.0) + " s";
}

}  // namespace

// A line holds kind, text, x, y, width and height between tabs, with four more numbers for some
// items. Lines of another shape, or with an unreadable number, are skipped without an error, so
// other output among the items does no harm.
std::vector<ScreenItem> parseListing(std::string_view output) {
    std::vector<ScreenItem> items;
    std::istringstream lines{std::string(output)};
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        // An empty field between two tabs is kept, so an item without text still has its six
        // fields; an empty one after the last tab is not.
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if ((fields.size() != 6 && fields.size() != 10) || fields[0].empty()) continue;
        ScreenItem item{.kind = fields[0], .text = fields[1]};
        if (!parseNumber(fields[2], item.x) || !parseNumber(fields[3], item.y) || !parseNumber(fields[4], item.width) ||
            !parseNumber(fields[5], item.height))
            continue;
        if (fields.size() == 10) {
            ScreenItem::Letters letters;
            if (!parseNumber(fields[6], letters.x) || !parseNumber(fields[7], letters.y) ||
                !parseNumber(fields[8], letters.width) || !parseNumber(fields[9], letters.height))
                continue;
            // The kind decides what the extra box describes: a label's goes to letters, any other
            // item's to whole.
            if (item.kind == kLabelKind)
                item.letters = letters;
            else
                item.whole = letters;
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Only a pointer to the server is kept, and each launch asks it for settings, so the server must
// outlive the Player.
Player::Player(GameServer& server, PlayerOptions options) : m_server(&server), m_options(std::move(options)) {
    launch();
}

Player::Player(PlayerOptions options) : m_server(nullptr), m_options(std::move(options)) {
    launch();
}

// The exit status is not looked at here; a test that cares about a clean end has to call finish.
Player::~Player() {
    if (!m_child) return;
    m_child->closeInput();
    if (!m_child->waitFor(m_options.exitTimeout)) m_child->terminate();
}

void Player::launch() {
    if (m_options.program.empty()) {
        const auto program = playProgram();
        if (!program) throw PlayerError("this build has no game program");
        m_options.program = *program;
    }
    // Chosen and filled at the first launch only, so a restarted game finds what the earlier run
    // left. Unless the start is Unpacked, the path is handed over without being created here.
    if (m_dataFolder.empty()) {
        m_dataFolder = m_folder.path() / "data";
        if (m_options.dataStart == DataStart::Unpacked) {
            std::error_code error;
            std::filesystem::copy(preparedDataFolder(m_options.program), m_dataFolder,
                                  std::filesystem::copy_options::recursive, error);
            if (error) throw PlayerError("cannot copy the prepared data folder: " + error.message());
        }
    }
    // Raised before the plan is built, because the file names carry the number: the first launch
    // writes output-1.txt and errors-1.txt, and a restart leaves those in place.
    ++m_launches;

    LaunchPlan launch{
        .program = m_options.program,
        .arguments = {"--headless", "--data-dir", m_dataFolder.string(), "--shop",
                      std::string(shopName(m_options.shop)), "--seed", std::to_string(m_options.seed), "--draw-every",
                      std::to_string(m_options.drawEvery), "--script", "-"},
        .environment = {},
        .standardOutput = outputFile(),
        .standardError = errorFile(),
    };
    // Two from the end is just before "--script" and its "-", so that pair stays together.
    if (m_options.drawEvery != kEveryFrame) launch.arguments.insert(launch.arguments.end() - 2, "--thin-frames");
    // The settings of the test's own environment would point the program elsewhere; it gets only ours.
    for (char** variable = environ; *variable; ++variable) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (std::string_view(*variable).rfind("GLIMORA_", 0) != 0) launch.environment.emplace_back(*variable);
    }
    if (m_server) {
        for (const auto& [name, value] : m_server->settings()) launch.environment.push_back(name + "=" + value);
    }
    // A setting of the options replaces the server's of the same name.
    for (const auto& [name, value] : m_options.settings) {
        // The "=" is part of the comparison, so a longer name that begins alike survives. Without
        // the removal the program would get two entries of one name.
        std::erase_if(launch.environment, [&](const std::string& entry) { return entry.starts_with(name + "="); });
        launch.environment.push_back(name + "=" + value);
    }

    m_outputRead = 0;
    m_errorsRead = 0;
    m_unread.clear();
    try {
        m_child = std::make_unique<ChildProcess>(launch);
    } catch (const std::runtime_error& error) {
        throw PlayerError(error.what());
    }
}

void Player::wait(double seconds) {
    run("wait", number(seconds));
}
void Player::playAFrame() {
    run("wait", number(kShorterThanAFrame));
}
void Player::tap(float x, float y) {
    // Throws before anything is sent, so the game stays up, unlike after a command that fails.
    if (!onTheScreen(x, y)) throw PlayerError("tap at " + number(x) + "," + number(y) + ": off the screen");
    run("tap", number(x) + " " + number(y));
}
void Player::tap(std::string_view text) {
    run("tap", quoted(text));
}
void Player::tap(const ScreenItem& item) {
    // Cuts the text at its last space, so "name walk" is tapped as "name"; a text without a space
    // stays whole. No position is sent with it.
    if (item.isPerson()) return tap(item.text.substr(0, item.text.rfind(' ')));  // whatever the animation now
    tap(item.text, item.centreX(), item.centreY());
}
void Player::tap(std::string_view text, float x, float y) {
    run("tap", quoted(text) + " " + number(x) + " " + number(y));
}
void Player::tapNow(const ScreenItem& item) {
    // The parentheses switch off argument-dependent lookup, which would find std::quoted for a
    // std::string and prefer it.
    run("tap", "now " + (quoted)(item.text) + " " + number(item.centreX()) + " " + number(item.centreY()));
}
void Player::expect(std::string_view text) {
    run("expect", quoted(text));
}
void Player::drag(float x1, float y1, float x2, float y2) {
    run("drag", number(x1) + " " + number(y1) + " " + number(x2) + " " + number(y2));
}
void Player::press(float x, float y) {
    run("press", number(x) + " " + number(y));
}
void Player::move(float x, float y) {
    run("move", number(x) + " " + number(y));
}
void Player::release() {
    run("release");
}
void Player::pinch(double factor) {
    run("pinch", number(factor));
}
void Player::type(std::string_view text) {
    run("type", quoted(text));
}
void Player::background() {
    run("background");
}
void Player::foreground() {
    run("foreground");
}
void Player::stallWorkers(bool stalled) {
    run(stalled ? "stall" : "unstall");
}

std::vector<ScreenItem> Player::list() {
    return parseListing(run("list"));
}

void Player::photo(const std::filesystem::path& file) {
    // Made absolute, so the file lands where the test means it whatever folder the program works
    // in.
    const std::string path = std::filesystem::absolute(file).string();
    run("photo", (quoted)(path));  // this file's quoting, not the standard one
}

void Player::reward(std::string_view name, int count) {
    run("reward", std::to_string(count) + " " + quoted(name));
}
void Player::coupon(std::string_view number) {
    run("coupon", quoted(number));
}

void Player::screenshot(const std::filesystem::path& file) {
    run("screenshot", std::filesystem::absolute(file).string());
}

// A label answers to its exact text only. Other items also answer to the part before a space, and
// to a file name with or without its extension: "Image_UI/phone/btn_pink.png" is found as
// "btn_pink.png" and as "btn_pink".
bool ScreenItem::isNamed(std::string_view wanted) const {
    if (text == wanted) return true;
    if (kind == kLabelKind) return false;
    if (text.size() > wanted.size() && text.starts_with(wanted) && text[wanted.size()] == ' ') return true;
    const std::filesystem::path file(text);
    return file.filename() == wanted || file.stem() == wanted;
}

bool ScreenItem::isPerson() const {
    return kind != kLabelKind && text.starts_with(kPersonName);
}

std::optional<ScreenItem> Player::find(std::string_view text) {
    const auto items = list();
    // Goes from the end of the listing, so of several items with the name the last one listed
    // wins.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->isNamed(text)) return *item;
    }
    return std::nullopt;
}

bool Player::sees(std::string_view text) {
    return find(text).has_value();
}

void Player::finish() {
    const std::string line = "(end of script)";
    if (!m_child) throw PlayerError("the game program is not running");
    m_child->closeInput();
    const auto status = m_child->waitFor(m_options.exitTimeout);
    if (!status) fail(line, "the program did not end within " + seconds(m_options.exitTimeout));
    if (!status->succeeded()) fail(line, "the program did not end cleanly");
    // Comes before the reset because fail needs the child. The flag says that no more output will
    // follow, so a last line without a line break is checked too.
    checkResources(line, true);
    m_child.reset();
}

void Player::restartGame() {
    finish();
    launch();
}

void Player::killAndRestartGame() {
    if (!m_child) throw PlayerError("the game program is not running");
    // With no grace the group gets SIGTERM and, after one look, SIGKILL, so the game can hardly
    // save anything. Neither the exit status nor the error output is checked on this path.
    m_child->terminate(std::chrono::milliseconds(0));
    m_child.reset();
    launch();
}

bool Player::isRunning() {
    return m_child && !m_child->poll();
}

std::string Player::errorOutput() const {
    return readFile(errorFile());
}

// The first picture, sound or screen script that the error output reports missing.
static std::optional<std::string> missingPackagedResource(std::string_view errors) {
    for (std::size_t at = errors.find(kMissingResource); at != std::string_view::npos;
         at = errors.find(kMissingResource, at + 1)) {
        const std::size_t start = at + kMissingResource.size();
        std::size_t end = errors.find('\n', start);
        if (end == std::string_view::npos) end = errors.size();
        std::string name(errors.substr(start, end - start));
        if (name.find(kParticleFolder) != std::string::npos) return name;
        // The extension is compared in lower case, so "a.PNG" counts as a picture. A name of
        // another kind, such as "a.db", is passed over and the search goes on to the next report.
        std::string kind = std::filesystem::path(name).extension().string();
        for (char& c : kind) c = char(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string_view packaged : kPackagedKinds) {
            if (kind == packaged) return name;
        }
    }
    return std::nullopt;
}

// Only the lines written since the last check are read, so that a long journey does not read its growing error
// output again at every command; a line still being written waits for the next check.
void Player::checkResources(const std::string& line, bool ended) {
    const std::string fresh = readFile(errorFile(), m_errorsRead);
    // For "one\ntw" the break is at 3, so four characters are checked and "tw" is read again next
    // time.
    const std::size_t complete = ended ? fresh.size() : fresh.rfind('\n') + 1;  // rfind: 0 without a whole line
    const auto missing = missingPackagedResource(std::string_view(fresh).substr(0, complete));
    // Moves on before the verdict and also when missing resources are allowed, so a complete line
    // is examined once.
    m_errorsRead += complete;
    if (missing && !m_options.allowMissingResources)
        fail(line, "the game looked for " + *missing + ", which the package lacks");
}

// run("tap", "3 4") writes "tap 3 4" and waits for "ok tap". It returns whatever the program
// printed before that answer, which is how list gets its items.
std::string Player::run(std::string_view verb, const std::string& arguments) {
    const std::string line = arguments.empty() ? std::string(verb) : std::string(verb) + " " + arguments;
    if (!m_child) throw PlayerError("`" + line + "`: the game program is not running");
    if (!m_child->write(line + "\n")) fail(line, "the program no longer reads its script");
    return awaitAcknowledgement(line, "ok " + std::string(verb));
}

// The program answers each command with the line "ok VERB" once it has carried it out, after whatever the command
// printed; a game that closed itself ends the script with "closed".
std::string Player::awaitAcknowledgement(const std::string& line, const std::string& acknowledgement) {
    const auto deadline = std::chrono::steady_clock::now() + m_options.commandTimeout;
    std::string printed;
    for (;;) {
        // Takes every whole line already there before looking at the child or the clock, so an
        // answer that has arrived counts even when the deadline has passed.
        while (auto answer = nextOutputLine()) {
            if (*answer == acknowledgement) {
                checkResources(line);
                return printed;
            }
            if (*answer == kClosed) fail(line, "the game closed itself");
            printed += *answer + "\n";
        }
        if (m_child->poll()) {
            // The program may have answered and ended between the last read and the poll, so the
            // output gets one more look before this is called a failure.
            if (auto answer = nextOutputLine(); answer && *answer == acknowledgement) {
                checkResources(line);
                return printed;
            }
            fail(line, "the program ended before carrying it out");
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            fail(line, "no answer within " + seconds(m_options.commandTimeout));
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

// A line may arrive in pieces: "ok t" waits in m_unread until the rest and its line break come,
// and then "ok tap" is returned. The call to itself goes one level deep, since by then a line
// break is there.
std::optional<std::string> Player::nextOutputLine() {
    const auto newline = m_unread.find('\n');
    if (newline == std::string::npos) {
        const std::string more = readFile(outputFile(), m_outputRead);
        m_outputRead += more.size();
        m_unread += more;
        if (m_unread.find('\n') == std::string::npos) return std::nullopt;
        return nextOutputLine();
    }
    std::string answer = m_unread.substr(0, newline);
    m_unread.erase(0, newline + 1);
    return answer;
}

// Always throws, and needs m_child to be set. The child's end is settled before the error file is
// read, so its last words are in the message; a child that was still running is terminated, and
// the status then tells of that.
void Player::fail(const std::string& line, const std::string& what) {
    const ExitStatus status = m_child->poll() ? *m_child->poll() : m_child->terminate();
    m_child.reset();
    std::string errors = errorOutput();
    // Of 10,000 characters the message keeps "..." and the last 6,000.
    if (errors.size() > kErrorTail) errors = "..." + errors.substr(errors.size() - kErrorTail);
    throw PlayerError(m_options.program.filename().string() + " at `" + line + "`: " + what + "; it " +
                      status.describe() + (errors.empty() ? ", writing no error output" : ". Its error output:\n") +
                      errors);
}

std::filesystem::path Player::outputFile() const {
    return m_folder.path() / ("output-" + std::to_string(m_launches) + ".txt");
}

std::filesystem::path Player::errorFile() const {
    return m_folder.path() / ("errors-" + std::to_string(m_launches) + ".txt");
}

}  // namespace journey
