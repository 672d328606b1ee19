#include "play/ScriptRunner.h"

#include <filesystem>
#include <istream>
#include <ostream>

#include "play/Session.h"

namespace host {

namespace {
// A drag or a pinch is cut into this many moves, one frame each.
constexpr int kGestureSteps = 10;
constexpr float kPinchCentreX = 240, kPinchCentreY = 160;
constexpr float kPinchSpread = 100;  // points between the fingers at the start

const char* verbName(Verb verb) {
    switch (verb) {
        case Verb::Wait: return "wait";
        case Verb::TapAt:
        case Verb::TapText: return "tap";
        case Verb::Expect: return "expect";
        case Verb::Drag: return "drag";
        case Verb::Pinch: return "pinch";
        case Verb::Type: return "type";
        case Verb::Press: return "press";
        case Verb::Move: return "move";
        case Verb::Release: return "release";
        case Verb::Background: return "background";
        case Verb::Foreground: return "foreground";
        case Verb::Stall: return "stall";
        case Verb::Unstall: return "unstall";
        case Verb::List: return "list";
        case Verb::Screenshot: return "screenshot";
        case Verb::Photo: return "photo";
        case Verb::Reward: return "reward";
        case Verb::Coupon: return "coupon";
    }
    return "?";
}

float between(float from, float to, int step) {
    return from + (to - from) * float(step) / float(kGestureSteps);
}
}  // namespace

ScriptRunner::ScriptRunner(Session& session, std::ostream& out, std::ostream& errors)
    : m_session(session), m_out(out), m_errors(errors) {}

int ScriptRunner::run(std::istream& script, const std::string& name) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const ParsedLine parsed = parseScriptLine(line);
        if (const auto* error = std::get_if<ScriptError>(&parsed)) {
            m_errors << badLineMessage(name, number, error->message, line) << std::endl;
            return 1;
        }
        const auto& command = std::get<std::optional<Command>>(parsed);
        if (!command) continue;
        if (!m_session.isRunning()) break;
        if (const auto failure = execute(*command)) {
            m_errors << badLineMessage(name, number, *failure, line) << std::endl;
            return 1;
        }
        m_out << "ok " << verbName(command->verb) << std::endl;
    }
    if (!m_session.isRunning()) m_out << "closed" << std::endl;
    return 0;
}

// The screen is looked at once a kLookInterval of game time, each look at a frame drawn first: the game steps
// every frame meanwhile, and what is read is what a player sees.
// A tap waits while the shop shows that it waits for the server, as a player does: the shop drops a tap then.
// A person is waited for until nothing stands over it. On a picture of the floor (a machine, a mannequin) people
// may stand for minutes, and most of them let a tap through: after kCoveredPictureWait it is tapped where the
// fewest stand, as a player would. Either way the point tapped is one where the item is seen: where something
// else is drawn over all of it, the tap waits as for a person.
// `tap now` looks once, in the frame it is read: a picture of the floor with people over it is tapped where the
// fewest stand there and then.
TapPoint ScriptRunner::waitForText(const std::string& text, bool forTap, std::optional<std::pair<float, float>> at,
                                   bool now) {
    const double start = m_session.now();
    std::optional<double> coveredSince, outOfSightSince;
    std::string lastCover;
    while (true) {
        m_session.drawSkippedFrame();
        const auto screen = m_session.screen();
        TapPoint seen = tapPointOf(screen, text, at);
        const bool serverWait = forTap && waitsForServer(screen);
        if (seen.item && !forTap) return seen;
        // What is drawn over an item seldom goes within a tenth: while it stays out of sight it is looked for
        // once a kSightInterval.
        const bool look = !outOfSightSince || m_session.now() - *outOfSightSince >= kSightInterval;
        if (seen.item && !serverWait && seen.point && look) {
            if (inSight(screen, seen, std::nullopt)) return seen;
            // Another item of that name may be seen where the top one is not (one that a list clips away).
            for (TapPoint other = tapPointOf(screen, text, at, seen.index); other.item;
                 other = tapPointOf(screen, text, at, other.index))
                if (other.point && inSight(screen, other, std::nullopt)) return other;
            outOfSightSince = m_session.now();
        }
        if (seen.item && !serverWait && !seen.point && !isPerson(*seen.item) && !seen.hidden) {
            if (!coveredSince) coveredSince = m_session.now();
            if ((now || m_session.now() - *coveredSince >= kCoveredPictureWait) && look) {
                if (inSight(screen, seen, seen.leastCovered)) return seen;
                outOfSightSince = m_session.now();
            }
        }
        if (outOfSightSince && !seen.outOfSight) seen.outOfSight = true, seen.cover = lastCover;
        if (seen.outOfSight) lastCover = seen.cover;
        if (now || m_session.now() - start >= kTextWaitSeconds || !m_session.runFor(kLookInterval)) {
            seen.waitsForServer = serverWait;
            if (seen.outOfSight) seen.point.reset();
            return seen;
        }
    }
}

// Sets the point to tap to one where the item shows, nearest its centre: `only`, or else the first of its free
// points. Without one the item is out of sight, and the cover names what is drawn over it.
bool ScriptRunner::inSight(const std::vector<ScreenItem>& screen, TapPoint& seen,
                           std::optional<std::pair<float, float>> only) {
    constexpr float kDenseStep = 1.5f;  // points, between the points tried beyond the coarse pattern
    const auto points = only ? std::vector{*only} : freePointsOf(screen, seen.index, kDenseStep);
    const auto shown = m_session.shownPoints(seen.index, points);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (shown[i]) {
            seen.point = points[i];
            seen.outOfSight = false;
            return true;
        }
    const auto [x, y] = points.empty() ? std::pair{seen.item->centreX(), seen.item->centreY()} : points.front();
    const auto over = drawnOver(screen, seen.index, x, y);
    seen.cover = over ? over->text : "what is drawn after it";
    seen.outOfSight = true;
    seen.point.reset();
    return false;
}

// The finger goes down for one frame. The shop may begin to wait for the server in that very frame (a request of
// its own leaves), and would then drop the tap at its end: the finger is held until the answer is in, as a
// player's would be. A tap that begins while the shop waits is left as it is: the shop drops it.
void ScriptRunner::tap(float x, float y, std::optional<bool> waitedBefore) {
    const auto waits = [&] {
        m_session.drawSkippedFrame();
        return waitsForServer(m_session.screen());
    };
    const bool before = waitedBefore ? *waitedBefore : waits();
    m_session.touchDown(0, x, y);
    if (!before) {
        const double start = m_session.now();
        while (waits() && m_session.now() - start < kTextWaitSeconds && m_session.runFor(kLookInterval)) {
        }
    }
    m_session.touchUp(0, x, y);
}

std::optional<std::string> ScriptRunner::execute(const Command& command) {
    const auto& n = command.numbers;
    switch (command.verb) {
        case Verb::Wait: m_session.runFor(n[0]); return std::nullopt;
        case Verb::TapAt: tap(n[0], n[1]); return std::nullopt;
        case Verb::TapText: {
            std::optional<std::pair<float, float>> at;
            if (n.size() == 2) at = std::pair{n[0], n[1]};
            const TapPoint seen = waitForText(command.text, true, at, command.now);
            const std::string after = command.now ? " now" : " after 60 game seconds";
            const std::string during = command.now ? " now" : ", for 60 game seconds";
            if (!seen.item) return "nothing shows \"" + command.text + "\"" + (at ? " there" : "") + after;
            if (seen.waitsForServer)
                return "\"" + command.text + "\" shows, but the shop still waits for the server" + after;
            if (seen.outOfSight)
                return "\"" + command.text + "\" shows, but \"" + seen.cover +
                       "\" is drawn over it at every point that a tap may take" + during;
            if (seen.hidden)
                return "\"" + command.text + "\" shows, but \"" + seen.cover +
                       "\" lies on every point of it that a tap may take" + during;
            if (!seen.point)
                return "\"" + command.text + "\" shows, but \"" + seen.cover + "\" stands over it, taking every tap" +
                       during;
            tap(seen.point->first, seen.point->second, false);
            return std::nullopt;
        }
        case Verb::Expect:
            if (!waitForText(command.text, false).item)
                return "expected \"" + command.text + "\" within 60 game seconds";
            return std::nullopt;
        case Verb::Drag:
            m_session.touchDown(0, n[0], n[1]);
            for (int step = 1; step <= kGestureSteps; ++step) {
                m_session.touchMove({{0, between(n[0], n[2], step), between(n[1], n[3], step)}});
            }
            m_session.touchUp(0, n[2], n[3]);
            return std::nullopt;
        case Verb::Pinch: {
            const float from = kPinchSpread / 2, to = from * n[0];
            m_session.touchDown(0, kPinchCentreX - from, kPinchCentreY);
            m_session.touchDown(1, kPinchCentreX + from, kPinchCentreY);
            for (int step = 1; step <= kGestureSteps; ++step) {
                const float half = between(from, to, step);
                m_session.touchMove(
                    {{0, kPinchCentreX - half, kPinchCentreY}, {1, kPinchCentreX + half, kPinchCentreY}});
            }
            m_session.touchUp(0, kPinchCentreX - to, kPinchCentreY);
            m_session.touchUp(1, kPinchCentreX + to, kPinchCentreY);
            return std::nullopt;
        }
        case Verb::Press:
            if (m_finger) return "press: the finger is down already";
            m_session.touchDown(0, n[0], n[1]);
            m_finger = std::pair{n[0], n[1]};
            return std::nullopt;
        case Verb::Move: {
            if (!m_finger) return "move: no finger is down";
            const auto [x, y] = *m_finger;
            for (int step = 1; step <= kGestureSteps; ++step) {
                m_session.touchMove({{0, between(x, n[0], step), between(y, n[1], step)}});
            }
            m_finger = std::pair{n[0], n[1]};
            return std::nullopt;
        }
        case Verb::Release:
            if (!m_finger) return "release: no finger is down";
            m_session.touchUp(0, m_finger->first, m_finger->second);
            m_finger.reset();
            return std::nullopt;
        case Verb::Type:
            if (!m_session.java().submitKeyboard(command.text)) return "type: the game has no keyboard open";
            m_session.frame();
            return std::nullopt;
        case Verb::Background:
            m_session.goToBackground();
            m_session.frame();
            return std::nullopt;
        case Verb::Foreground:
            m_session.comeToForeground();
            m_session.frame();
            return std::nullopt;
        case Verb::Stall:
        case Verb::Unstall: m_session.stallWorkers(command.verb == Verb::Stall); return std::nullopt;
        case Verb::List:
            m_session.drawSkippedFrame();
            m_out << m_session.screenListing();
            return std::nullopt;
        case Verb::Screenshot:
            m_session.drawSkippedFrame();
            if (!m_session.screenshot(command.text)) return "cannot write the screenshot " + command.text;
            return std::nullopt;
        case Verb::Photo: {
            // As a picture picked in the phone's album.
            if (!m_session.java().isPhotoAlbumOpen()) return "photo: the game has no photo album open";
            std::error_code error;
            const auto file = std::filesystem::absolute(command.text, error);
            if (error || !std::filesystem::is_regular_file(file, error)) return "photo: no file " + command.text;
            m_session.java().choosePhoto(file.string());
            m_session.frame();
            return std::nullopt;
        }
        case Verb::Reward:
            m_session.java().grantAnalyticsReward(command.text, int(n[0]));
            m_session.frame();
            return std::nullopt;
        case Verb::Coupon:
            m_session.java().enterCoupon(command.text);
            m_session.frame();
            return std::nullopt;
    }
    return "unknown command";
}

}  // namespace host
