#include "play/ScreenListing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace host {

namespace {
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

constexpr std::string_view kPersonName = "person ";
// The dirt of cleaning, which the shop takes a tap on before it asks the people.
constexpr std::string_view kDirtFolder = "Image_UI_clean/";
// The pieces of the floor: furniture, and the mannequins' dressed bodies.
constexpr std::string_view kFurnitureFolder = "Furniture/";
constexpr std::string_view kMannequinFolder = "Manequin/";
// The mark that turns in the middle of the screen while the shop waits for the server; the shop takes no tap
// meanwhile. (The same mark turns on an icon whose picture is still on its way, which stops no tap.)
constexpr std::string_view kServerWaitMark = "resource_load_mark";
constexpr std::string_view kTitleBack = "Intro/phone/intro_back.png";
constexpr float kScreenCentreX = 240, kScreenCentreY = 160;  // points

bool contains(const ScreenItem& item, float x, float y) {
    return x >= item.x && x <= item.x + item.width && y >= item.y && y <= item.y + item.height;
}

// Where an item takes a tap: its rectangle, and for the dirt more. The cleaning grows each of its pictures by 40
// points of the picture's own size, and they are 40 points wide and high, drawn at whatever scale: half the
// drawn size on each side.
bool reaches(const ScreenItem& item, float x, float y) {
    if (!item.text.starts_with(kDirtFolder)) return contains(item, x, y);
    constexpr float kDirtReach = 0.5f;  // of the drawn size, on each side
    const float dx = item.width * kDirtReach, dy = item.height * kDirtReach;
    return contains(
        ScreenItem{item.kind, item.text, item.x - dx, item.y - dy, item.width + 2 * dx, item.height + 2 * dy}, x, y);
}

// Whether `other`, under the finger, takes a tap meant for an item: a button drawn over it; a person or the dirt
// drawn over it or, when the item lies on the shop floor, anywhere: the floor asks the dirt first, then every
// person under the finger in an order of its own, and only then its pieces.
bool takesTapsBefore(const ScreenItem& other, bool drawnOver, bool itemOnTheFloor) {
    if (other.kind == "Button") return drawnOver;
    if (isPerson(other) || other.text.starts_with(kDirtFolder)) return drawnOver || itemOnTheFloor;
    return false;
}

// Whether a picture comes from the folder (of the package, or downloaded into the data folder).
bool fromFolder(const ScreenItem& item, std::string_view folder) {
    const std::size_t at = item.text.find(folder);
    return item.kind == "Sprite" && at != std::string::npos && (at == 0 || item.text[at - 1] == '/');
}

bool isFloorPiece(const ScreenItem& item) {
    return fromFolder(item, kFurnitureFolder) || fromFolder(item, kMannequinFolder);
}

// Whether two pictures of the floor stand on one tile, as the parts of a piece do (a machine and its desk, a
// mannequin's stand and its body): their bottoms meet and they are drawn from about the same place.
bool onOneTile(const ScreenItem& a, const ScreenItem& b) {
    constexpr float kSameBottom = 1, kSameColumn = 12;  // points
    return std::abs(a.y - b.y) < kSameBottom && std::abs(a.x - b.x) < kSameColumn;
}

// Where a tap on an item is tried, as fractions of its width and height: the centre first, then outwards. A
// person takes a tap anywhere in its box; a picture of the floor only where it is drawn, which is towards its
// middle, so it is tried there alone.
const std::vector<std::pair<float, float>>& tryPoints(bool wholeBox) {
    constexpr float kWhole[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.08f, 0.92f};
    constexpr float kMiddle[] = {0.5f, 0.4f, 0.6f, 0.3f, 0.7f};
    const auto points = [](const auto& steps) {
        std::vector<std::pair<float, float>> all;
        for (const float fy : steps)
            for (const float fx : steps) all.emplace_back(fx, fy);
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
            const auto away = [](const auto& p) {
                return (p.first - 0.5f) * (p.first - 0.5f) + (p.second - 0.5f) * (p.second - 0.5f);
            };
            return away(a) < away(b);
        });
        return all;
    };
    static const std::vector<std::pair<float, float>> whole = points(kWhole), middle = points(kMiddle);
    return wholeBox ? whole : middle;
}

std::optional<float> number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::vector<ScreenItem> parseScreenListing(std::string_view listing) {
    std::vector<ScreenItem> items;
    for (std::string_view line : split(listing, '\n')) {
        const auto fields = split(line, '\t');
        if (fields.size() != 6 && fields.size() != 10) continue;  // a label adds where its letters are
        const auto x = number(fields[2]), y = number(fields[3]), w = number(fields[4]), h = number(fields[5]);
        if (!x || !y || !w || !h) continue;
        items.push_back(ScreenItem{std::string(fields[0]), std::string(fields[1]), *x, *y, *w, *h});
    }
    return items;
}

bool isPerson(const ScreenItem& item) {
    return item.kind != "Label" && item.text.starts_with(kPersonName);
}

bool itemMatches(const ScreenItem& item, std::string_view wanted) {
    if (wanted.empty()) return false;
    if (item.text == wanted) return true;
    if (item.kind == "Label") return false;
    if (item.text.size() > wanted.size() && item.text.starts_with(wanted) && item.text[wanted.size()] == ' ')
        return true;
    std::string_view name = item.text;
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name == wanted) return true;
    if (const auto dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return name == wanted;
}

std::optional<ScreenItem> findOnScreen(const std::vector<ScreenItem>& items, std::string_view wanted) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (itemMatches(*it, wanted)) return *it;
    }
    return std::nullopt;
}

namespace {
// The rules of a tap on one item of a listing.
class Finger {
public:
    Finger(const std::vector<ScreenItem>& items, std::size_t target) : m_items(items), m_target(target) {
        // The floor is drawn before the HUD and the panels: a person, or an item drawn before a person, is on it.
        m_onTheFloor = isPerson(item());
        for (std::size_t i = target + 1; i < items.size() && !m_onTheFloor; ++i) m_onTheFloor = isPerson(items[i]);
    }
    const ScreenItem& item() const { return m_items[m_target]; }
    // A person takes a tap anywhere in its box, as does anything off the floor; a picture of the floor only where
    // it is drawn, which is towards its middle.
    bool wholeBox() const { return isPerson(item()) || !m_onTheFloor; }

    // What would take a tap at (x, y) before the item: nothing, or the first such item.
    const ScreenItem* takenBy(float x, float y) const {
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            const ScreenItem& other = m_items[i];
            if (i == m_target || !reaches(other, x, y)) continue;
            if (takesTapsBefore(other, i > m_target, m_onTheFloor)) return &other;
        }
        return nullptr;
    }
    int takersAt(float x, float y) const {
        int over = 0;
        for (std::size_t i = 0; i < m_items.size(); ++i)
            over +=
                i != m_target && reaches(m_items[i], x, y) && takesTapsBefore(m_items[i], i > m_target, m_onTheFloor);
        return over;
    }
    // A mannequin of another tile takes a tap on its body whatever the people do, and the floor may ask it before
    // the piece wanted, behind it or in front: a point on its body is never tried. (Walls, windows and the like let
    // a tap through, and so does a piece the floor asks after the one wanted.)
    const ScreenItem* hiddenBy(float x, float y) const {
        if (!m_onTheFloor || !isFloorPiece(item())) return nullptr;
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (i != m_target && fromFolder(m_items[i], kMannequinFolder) && contains(m_items[i], x, y) &&
                !onOneTile(item(), m_items[i]))
                return &m_items[i];
        return nullptr;
    }
    bool isFree(float x, float y) const { return !hiddenBy(x, y) && takersAt(x, y) == 0; }

private:
    const std::vector<ScreenItem>& m_items;
    std::size_t m_target;
    bool m_onTheFloor = false;
};
}  // namespace

TapPoint tapPointOf(const std::vector<ScreenItem>& items, std::string_view wanted,
                    std::optional<std::pair<float, float>> at, std::size_t below) {
    std::size_t target = items.size();
    for (std::size_t i = std::min(items.size(), below); i-- > 0;) {
        if (itemMatches(items[i], wanted) && (!at || contains(items[i], at->first, at->second))) {
            target = i;
            break;
        }
    }
    if (target == items.size()) return {};
    const Finger finger(items, target);
    const ScreenItem& item = finger.item();
    // Where the rest of the item is hidden by mannequins of other tiles, there is no point at all.
    TapPoint covered{item, target, std::nullopt, {}, std::nullopt};
    int fewest = 0;
    for (const auto& [fx, fy] : tryPoints(finger.wholeBox())) {
        const float x = item.x + fx * item.width, y = item.y + fy * item.height;
        if (const ScreenItem* piece = finger.hiddenBy(x, y)) {
            if (covered.cover.empty()) covered.cover = piece->text;
            continue;
        }
        const int over = finger.takersAt(x, y);
        if (over == 0) return {item, target, std::pair{x, y}, {}, std::pair{x, y}};
        if (!covered.leastCovered || over < fewest) {
            covered.leastCovered = std::pair{x, y}, fewest = over;
            covered.cover = finger.takenBy(x, y)->text;
        }
    }
    covered.hidden = !covered.leastCovered;
    return covered;
}

std::vector<std::pair<float, float>> freePointsOf(const std::vector<ScreenItem>& items, std::size_t index, float step) {
    std::vector<std::pair<float, float>> points;
    if (index >= items.size()) return points;
    const Finger finger(items, index);
    const ScreenItem& item = finger.item();
    const auto add = [&](float x, float y) {
        if (finger.isFree(x, y)) points.emplace_back(x, y);
    };
    for (const auto& [fx, fy] : tryPoints(finger.wholeBox())) add(item.x + fx * item.width, item.y + fy * item.height);
    if (step <= 0) return points;
    // The same part of the item as the pattern: the whole box, or its middle.
    const float margin = finger.wholeBox() ? 0 : 0.3f;
    const float x0 = item.x + margin * item.width, x1 = item.x + (1 - margin) * item.width;
    const float y0 = item.y + margin * item.height, y1 = item.y + (1 - margin) * item.height;
    std::vector<std::pair<float, float>> grid;
    for (float y = y0; y <= y1; y += step)
        for (float x = x0; x <= x1; x += step) grid.emplace_back(x, y);
    const float cx = item.centreX(), cy = item.centreY();
    std::stable_sort(grid.begin(), grid.end(), [&](const auto& a, const auto& b) {
        return std::hypot(a.first - cx, a.second - cy) < std::hypot(b.first - cx, b.second - cy);
    });
    for (const auto& [x, y] : grid) add(x, y);
    return points;
}

std::optional<ScreenItem> drawnOver(const std::vector<ScreenItem>& items, std::size_t index, float x, float y) {
    for (std::size_t i = items.size(); i-- > index + 1;)
        if (contains(items[i], x, y)) return items[i];
    return std::nullopt;
}

bool waitsForServer(const std::vector<ScreenItem>& items) {
    constexpr float kNearby = 1;  // points
    // The title scene's notice window shows the same mark where a notice's picture has not come: there no shop
    // waits, and its buttons take taps.
    if (std::any_of(items.begin(), items.end(), [](const ScreenItem& item) { return itemMatches(item, kTitleBack); }))
        return false;
    return std::any_of(items.begin(), items.end(), [](const ScreenItem& item) {
        return itemMatches(item, kServerWaitMark) && std::abs(item.centreX() - kScreenCentreX) < kNearby &&
               std::abs(item.centreY() - kScreenCentreY) < kNearby;
    });
}

}  // namespace host
