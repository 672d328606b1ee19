/*
 * Builds the small parts that screens are put together from: pictures, labels, buttons, gauges,
 * digit rows, tabs, downloaded icons and the money header. The add functions make a node, place
 * it, hang it on the parent and return a reference to it. Texts that must stay within a width go
 * through fitText, which lowers the font size, or shrinkToFit, which scales the finished label.
 * Classes such as Gauge and MoneyHeader build their children when made and are then fed new values
 * through a setter or refresh.
 */
#include "ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "app/PivGameData.h"
#include "app/PivIcon.h"
#include "app/PivSoundManager.h"
#include "app/PivUtility.h"
#include "ui/tabs/UITabControl.h"

namespace ui {

engine::Point anchorPoint(Anchor anchor) {
    // Centre leaves the switch and shares the last return, which also serves a value outside the
    // enumeration.
    switch (anchor) {
        case Anchor::BottomLeft: return {0, 0};
        case Anchor::Left: return {0, 0.5f};
        case Anchor::Bottom: return {0.5f, 0};
        case Anchor::Centre: break;
    }
    return {0.5f, 0.5f};
}

void keepInsideWindow(engine::LabelTTF& label, float windowWidth) {
    const auto box = label.getDimensions();
    // A label without a box takes the width of its text and is left alone. A box is only ever
    // narrowed, and its height is kept.
    if (box.width <= 0) return;
    const float width = widthInsideWindow(windowWidth, box.width);
    if (width < box.width) label.setDimensions({width, box.height});
}

void click() {
    PivSoundManager::sharedData()->PlaySoundEffec(PivSoundManager::kClick);
}

// Places the holder at home and, if the shown node sticks out of the window, moves it in by the
// least that helps. Returns the move in the parent's coordinates, zero when it fits or when the
// holder has no parent.
engine::Point keepOnScreen(engine::Node& holder, engine::Point home, const engine::Node& shown) {
    // Measuring starts from home each time, so repeated calls do not add up their moves.
    holder.setPosition(home);
    engine::Node* parent = holder.getParent();
    if (!parent) return {};
    const engine::Size size = shown.getContentSize();
    float left = 0, right = 0, bottom = 0, top = 0;
    bool first = true;
    // All four corners are measured because a turned or flipped node may have any of them lowest
    // or leftmost.
    for (const engine::Point corner :
         {engine::Point{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}}) {
        const engine::Point world = shown.convertToWorldSpace(corner);
        left = first ? world.x : std::min(left, world.x);
        right = first ? world.x : std::max(right, world.x);
        bottom = first ? world.y : std::min(bottom, world.y);
        top = first ? world.y : std::max(top, world.y);
        first = false;
    }
    const engine::Size window = engine::Director::shared().getWinSize();
    // Across and up, the move that brings both edges inside, the lower one first where both cannot be.
    const auto inward = [](float low, float high, float limit) {
        // In a window 320 wide, edges at 300 and 350 give max(-30, -300), a move of -30. Edges at
        // 10 and 410 cannot both fit: max(-90, -10) moves by -10 and leaves the left edge at 0.
        if (low < 0) return -low;
        return high > limit ? std::max(limit - high, -low) : 0.0f;
    };
    const engine::Point move{inward(left, right, window.width), inward(bottom, top, window.height)};
    if (move.x == 0 && move.y == 0) return {};
    // The move is turned into the parent's space as the difference of two points, which drops the
    // parent's position and keeps its scale: 30 in the window is 15 under a parent scaled by 2.
    const engine::Point from = parent->convertToNodeSpace({left, bottom});
    const engine::Point to = parent->convertToNodeSpace(engine::Point{left, bottom} + move);
    holder.setPosition(home + (to - from));
    return to - from;
}

bool hits(engine::Node* node, engine::Point point) {
    return PivUtility::PtInRectToSpace(node, point);
}

engine::RefPtr<cPivSprite> addPicture(engine::Node& parent, const std::string& image, engine::Point at, Anchor anchor,
                                      int z) {
    return addPicture(parent, image, at, anchorPoint(anchor), z);
}

engine::RefPtr<cPivSprite> addPicture(engine::Node& parent, const std::string& image, engine::Point at,
                                      engine::Point anchor, int z) {
    auto picture = PivUtility::initPivSprite(image);
    // Without an image nothing is added and null comes back, so callers that use the picture must
    // test it.
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(at);
    parent.addChild(picture.get(), z);
    return picture;
}

engine::RefPtr<cPivSprite> addCaptionedPicture(engine::Node& parent, const std::string& image, engine::Point at,
                                               const std::string& caption, int fontSize, engine::Color3B colour,
                                               TextBox box, int z) {
    auto picture = addPicture(parent, image, at, Anchor::Centre, z);
    if (!picture) return nullptr;
    const auto content = picture->getContentSize();
    // The caption is a child of the picture and stands in its coordinates: on an 80 by 30 picture
    // it is centred at (40, 15). It moves and goes with the picture.
    addLabel(*picture, caption, {content.width / 2, content.height / 2}, fontSize, colour, Anchor::Centre, box);
    return picture;
}

engine::RefPtr<cUIButtonAction> addButton(engine::Node& parent, const std::string& image, engine::Point at,
                                          std::function<void()> onTap, const char* caption, int fontSize, int z) {
    auto button = cUIButtonAction::createButton(image.c_str(), caption, fontSize, kBrown);
    button->setPosition(at);
    // A button made without onTap gets no callback; its owner has to ask it whether it is
    // selected.
    if (onTap) button->setCallback(&parent, [onTap = std::move(onTap)](engine::Object*) { onTap(); });
    parent.addChild(button.get(), z);
    return button;
}

namespace {

constexpr float kLetterHeight = 1.1f;  // of the font's size: from the top of an "l" to the foot of a "g", and a hair

engine::RefPtr<engine::LabelTTF> makeLabel(const std::string& text, engine::Point at, int fontSize,
                                           engine::Color3B colour, engine::Point anchor, TextBox box) {
    // A box without width means a free label, as wide as its text and never wrapped; the alignment
    // is then unused.
    auto label = box.size.width > 0 ? engine::LabelTTF::create(text, kFont, float(fontSize), box.size, box.align)
                                    : engine::LabelTTF::create(text, kFont, float(fontSize));
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

}  // namespace

engine::RefPtr<engine::LabelTTF> addLabel(engine::Node& parent, const std::string& text, engine::Point at, int fontSize,
                                          engine::Color3B colour, Anchor anchor, TextBox box, int z) {
    auto label = makeLabel(text, at, fontSize, colour, anchorPoint(anchor), box);
    parent.addChild(label.get(), z);
    return label;
}

engine::RefPtr<engine::LabelTTF> addLabel(engine::Node& parent, const std::string& text, engine::Point at, int fontSize,
                                          engine::Color3B colour, engine::Point anchor, TextBox box, int z) {
    auto label = makeLabel(text, at, fontSize, colour, anchor, box);
    parent.addChild(label.get(), z);
    return label;
}

// Stacks the lines of a text closer than a label of several lines would. foot is the bottom centre
// of the last line, and the text grows upwards from it.
std::vector<engine::RefPtr<engine::LabelTTF>> addCloseLines(engine::Node& parent, const std::string& text,
                                                            engine::Point foot, int fontSize, engine::Color3B colour,
                                                            int z) {
    std::vector<std::string> lines;
    // Empty lines are kept, so they hold their place in the stack: "a\n\nb" gives "a", "" and "b".
    // A text without a break gives one line, and an empty text one empty line.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // A line's box is half as high again as its letters, its blank shared above and below them: the boxes of two
    // lines overlap by their blanks.
    const float pitch = float(fontSize) * kLetterHeight;
    std::vector<engine::RefPtr<engine::LabelTTF>> labels;
    float y = foot.y;
    // Goes from the last line up. At size 10 the pitch is 11, so three lines stand at foot, foot +
    // 11 and foot + 22. Inserting at the front returns the labels in reading order, top line
    // first.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line, y += pitch)
        labels.insert(labels.begin(), addLabel(parent, *line, {foot.x, y}, fontSize, colour, Anchor::Bottom, {}, z));
    return labels;
}

// The width of a blank between letters, found by taking the letters away: with "x x" at 13 and
// "xx" at 10 it is 3.
float blankWidth(int fontSize) {
    const auto width = [&](const char* text) {
        return engine::LabelTTF::create(text, kFont, float(fontSize))->getContentSize().width;
    };
    return width("x x") - width("xx");
}

// Sets texts of different colours one after another with a blank between them, going to a new line
// where one would pass right. A right of 0 or less turns the wrapping off.
std::vector<engine::RefPtr<engine::LabelTTF>> addTextLine(engine::Node& parent, const std::vector<LineText>& texts,
                                                          engine::Point start, int fontSize, float anchorY, float right,
                                                          int z) {
    std::vector<engine::RefPtr<engine::LabelTTF>> labels;
    const float blank = blankWidth(fontSize);
    engine::Point at = start;
    for (const LineText& part : texts) {
        // A part's x is the least place it may start at; it never pulls a part back over the one
        // before.
        at.x = std::max(at.x, part.x);
        auto label = makeLabel(part.text, at, fontSize, part.colour, {0, anchorY}, {});
        const auto size = label->getContentSize();
        // With start 10, right 100 and a blank of 3, a part 50 wide puts the next at 63. If that
        // one is 40 wide it would end at 103, so it goes back to 10, lower by its own height, and
        // the next starts at 53. A part already at the start of a line is not wrapped, even if it
        // is too wide.
        if (right > 0 && at.x > start.x && at.x + size.width > right) {
            at = {start.x, at.y - size.height};
            label->setPosition(at);
        }
        parent.addChild(label.get(), z);
        at.x += size.width + blank;
        labels.push_back(std::move(label));
    }
    return labels;
}

Gauge::Gauge(const std::string& track, const std::string& bar) {
    m_track = PivUtility::initPivSprite(track);
    m_bar = PivUtility::initPivSprite(bar);
    for (auto* sprite : {m_track.get(), m_bar.get()}) {
        // A missing image leaves the gauge without that sprite; the other one still works.
        if (!sprite) continue;
        sprite->setAnchorPoint({0, 0});
        addChild(sprite);
    }
    setFraction(0);
}

void Gauge::setFraction(float fraction) {
    // Values outside 0 to 1 are clamped, and the fraction is remembered even when there is no bar
    // to draw.
    m_fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (!m_bar || !m_bar->getTexture()) return;
    const auto size = m_bar->getTexture()->getContentSize();
    // The bar is cut, not squeezed, so its pattern keeps its shape: 0.25 of a texture 80 wide
    // shows the left 20.
    m_bar->setTextureRect({0, 0, size.width * m_fraction, size.height});
}

DigitRow::DigitRow(std::string prefix, float step) : m_prefix(std::move(prefix)), m_step(step) {}

void DigitRow::setNumber(int number) {
    for (auto& digit : m_digits) digit->removeFromParentAndCleanup(true);
    m_digits.clear();
    const std::string text = MakeStr("%d", number);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each character of the number picks its own image: 305 asks for the prefix followed by 3,
        // 0 and 5. A minus sign is looked up in the same way.
        auto digit = PivUtility::initPivSprite(m_prefix + text[i]);
        if (!digit) continue;
        digit->setAnchorPoint({0, 0});
        // The place comes from the character's index, so a digit without an image leaves a gap and
        // does not shift those after it.
        digit->setPosition(m_step * float(i), 0);
        addChild(digit.get());
        m_digits.emplace_back(digit.get());
    }
}

// Tells whether the file is there, not whether it could be drawn. Until it is, the holder shows
// the loading animation, and onArrived is passed along with the request.
bool showDownloaded(cPivIcon& holder, const std::string& folder, const std::string& file, float scale,
                    engine::Object* owner, std::function<void()> onArrived, engine::Point offset) {
    if (!PivUtility::isExistResourceFile(folder, file, false, owner, std::move(onArrived), false)) {
        holder.initLoadingAni({0, 0});
        return false;
    }
    auto sprite = PivUtility::spriteWithFile(PivUtility::getResourceFilePath(folder, file));
    if (sprite) {
        sprite->setScale(scale);
        sprite->setPosition(offset);
    }
    holder.initIcon(sprite.get());
    return true;
}

DownloadIcon::DownloadIcon(std::string folder, std::string file, float scale)
    : m_folder(std::move(folder)), m_file(std::move(file)), m_scale(scale) {
    build();
}

// Runs once on construction and again as the arrival callback. Each run replaces the holder, so
// the loading animation goes with the old one.
void DownloadIcon::build() {
    if (m_icon) m_icon->removeFromParentAndCleanup(true);
    m_icon = engine::make<cPivIcon>();
    addChild(m_icon.get());
    showDownloaded(*m_icon, m_folder, m_file, m_scale, this, [this] { build(); });
}

bool DownloadIcon::isShown() const {
    return m_icon && m_icon->getIcon() != nullptr;
}

TabRow::TabRow(const std::vector<std::string>& images, float step, std::function<void(int)> onSelect)
    : m_control(engine::make<UITabControl>()) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        auto tab = cUIButtonTab::createButton(images[i].c_str());
        tab->setPosition(step * float(i), 0);
        addChild(tab.get());
        const int index = int(i);
        // The index is captured by value, so each tab reports its own place; an empty onSelect is
        // allowed.
        m_control->addTab(tab.get(), this, [onSelect, index](engine::Object*) {
            if (onSelect) onSelect(index);
        });
        m_tabs.emplace_back(tab.get());
    }
    // The first tab can be chosen only after all of them have been added to the control.
    m_control->initTab(0);
}

TabRow::~TabRow() {
    // The tabs were added with this row as their target, so the control lets go of them before the
    // row is gone.
    m_control->removeAllTab();
}

bool TabRow::poll() {
    return m_control->isSelected();
}

void TabRow::select(int index) {
    m_control->initTab(index);
}

int TabRow::selected() const {
    return m_control->getCurTab();
}

namespace {

constexpr float kSmallestFittedSize = 6;  // a text that would need less is wrapped or cut by its box
constexpr float kSizeStep = 0.25f;

float freeWidth(const std::string& text, const std::string& font, float size) {
    return engine::LabelTTF::create(text, font, size)->getContentSize().width;
}

}  // namespace

// Sets the text in the largest size found, no larger than size, at which it fits on one line,
// measured free of the label's box. The size does not go below kSmallestFittedSize.
void fitText(engine::LabelTTF& label, const std::string& text, float size, float room) {
    // The same text at this size or smaller is not measured again, even if room has changed since.
    if (label.getString() == text && label.getFontSize() <= size) return;  // a panel redraws its counts each frame
    const float box = label.getDimensions().width;
    // The box is the upper limit: a room of 0 means the whole box, and a larger room is cut to it.
    // A label without a box width is not fitted at all.
    room = room > 0 && box > 0 ? std::min(room, box) : box;
    if (room > 0 && !text.empty()) {
        // The width of a text grows about as its size does: start from that guess and step down from it.
        for (float width = freeWidth(text, label.getFontName(), size); width > room && size > kSmallestFittedSize;
             width = freeWidth(text, label.getFontName(), size)) {
            // At size 14 a text 70 wide in a room of 50 gives a guess of 10. If it is still too
            // wide there, the size drops by at least one more step, so the loop always ends.
            const float guess = std::floor(size * room / width / kSizeStep) * kSizeStep;
            size = std::max(kSmallestFittedSize, std::min(guess, size - kSizeStep));
        }
    }
    label.setFontSize(size);
    label.setString(text);
}

void shrinkToFit(engine::LabelTTF& label, float room) {
    const float width = label.getContentSize().width;
    // The content width does not include the scale, so repeated calls do not shrink the label
    // further. A width of 120 in a room of 90 gives 0.75; a text that fits gets 1 again.
    label.setScale(width > room && room > 0 ? room / width : 1.0f);
}

engine::RefPtr<engine::LabelTTF> addFittedLabel(engine::Node& parent, const std::string& text, engine::Point at,
                                                float room, int fontSize, engine::Color3B colour, int z) {
    // The label starts empty on purpose: one already showing the text at this size would be passed
    // over by fitText.
    auto label = addLabel(parent, "", at, fontSize, colour, Anchor::Centre, TextBox{room, 0}, z);
    fitText(*label, text, float(fontSize));
    return label;
}

engine::RefPtr<MoneyHeader> MoneyHeader::addTo(engine::Node& parent, engine::Point coin, int z,
                                               const std::string& box) {
    auto header = engine::make<MoneyHeader>(box);
    header->setPosition(coin);
    parent.addChild(header.get(), z);
    return header;
}

engine::RefPtr<MoneyHeader> MoneyHeader::addCentred(engine::Node& parent, engine::Point boxCentre, int z) {
    auto header = addTo(parent, boxCentre, z);
    const float halfBox = header->m_box ? header->m_box->getContentSize().width / 2 : 0;
    // The box begins kIconHalf left of the header's origin, the middle of the gold icon. With a
    // box 120 wide centred on 160 and a kIconHalf of 10, the header goes to 110 and the box spans
    // 100 to 220.
    header->setPosition({boxCentre.x - halfBox + kIconHalf, boxCentre.y});
    return header;
}

MoneyHeader::MoneyHeader(const std::string& box) {
    constexpr float kGap = 2;  // between an icon and the room of its count
    m_box = addPicture(*this, box, {-kIconHalf, 0}, Anchor::Left);
    m_goldIcon = addPicture(*this, "Image_UI/phone/gold", {0, 0}, Anchor::Centre);
    m_cashIcon = addPicture(*this, "Image_UI/phone/cash", {kCashIcon, 0}, Anchor::Centre);
    // Makes an empty count whose box runs from start to end. It is anchored and aligned on the
    // right, so a longer number grows to the left, towards its icon.
    const auto count = [&](float start, float end) {
        auto label = engine::LabelTTF::create("", kFont, kCountFontSize, {end - start, 20},
                                              engine::TextHAlignment::Right, engine::TextVAlignment::Center);
        label->setColor(kBrown);
        label->setAnchorPoint({1, 0.5f});
        label->setPosition({end, 0});
        addChild(label.get());
        return label;
    };
    m_gold = count(kIconHalf + kGap, kGoldEnd);
    m_cash = count(kCashIcon + kIconHalf + kGap, kCashEnd);
    refresh();
}

// Cheap to call every frame, since fitText returns at once for a count that has not changed.
void MoneyHeader::refresh() {
    auto* data = PivGameData::sharedData();
    fitText(*m_gold, MakeStr("%lld", static_cast<long long>(data->getM_gold())));
    fitText(*m_cash, MakeStr("%u", data->getM_cash()));
}

}  // namespace ui
