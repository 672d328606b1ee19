// The pieces that many screens share, one call a widget, so that a screen's code reads like its picture:
//
//   m_back = ui::addPicture(*this, "Image_UI/phone/main_back", {0, 0}, ui::Anchor::BottomLeft);
//   m_close = ui::addButton(*m_back, "Image_UI/phone/btn_x", {462, 302}, [this] { onBtnX(); });
//   m_money = ui::add<ui::MoneyHeader>(*m_back, {300, 300});
//
// Positions are in points in the parent's space. A button's callback runs when its owner polls it. Panels that
// take their touches themselves test them with `hits`, grow a pressed picture with `press` and `release`, and
// play `click` on a tap.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "ui/buttons/cUIButton.h"

class UITabControl;
class cPivIcon;

namespace ui {

inline constexpr engine::Color3B kRose{119, 57, 72};       // message lines and figures of the shop-floor panels
inline constexpr engine::Color3B kNickname{159, 84, 102};  // the other player's name, headings
inline constexpr engine::Color3B kDarkRose{108, 67, 67};   // radio labels
inline constexpr engine::Color3B kWarning{255, 70, 70};    // finished deliveries
inline constexpr float kCountFontSize = 11;                // the money counts of the panels' headers

enum class Anchor { Centre, BottomLeft, Left, Bottom };
engine::Point anchorPoint(Anchor anchor);

// The box a label's text is laid out in: its size (width 0 sizes the label to its text) and where each line
// stands across it, centred unless asked otherwise.
struct TextBox {
    engine::Size size{};
    engine::TextHAlignment align = engine::TextHAlignment::Center;

    constexpr TextBox() = default;
    constexpr TextBox(engine::Size size, engine::TextHAlignment align = engine::TextHAlignment::Center)
        : size(size), align(align) {}
    constexpr TextBox(float width, float height) : size{width, height} {}
};
// A box whose lines start at its left edge.
constexpr TextBox leftAligned(engine::Size size) {
    return {size, engine::TextHAlignment::Left};
}

// A popup window's dashed seam runs 7 points inside its edge: a text box over the window keeps this far from each
// side, so that no line it wraps reaches the seam.
inline constexpr float kWindowTextMargin = 10;
// The width of a text box over a window `windowWidth` points wide: `wanted`, or narrower where that would reach the
// window's seam. A window not drawn (no width) leaves the box as it is.
inline float widthInsideWindow(float windowWidth, float wanted) {
    const float room = windowWidth - 2 * kWindowTextMargin;
    return room > 0 && wanted > room ? room : wanted;
}
// Narrows a boxed label to the room inside its window's seam; a label sized to its text is left alone.
void keepInsideWindow(engine::LabelTTF& label, float windowWidth);

// The click of a tapped button.
void click();
// Moves `holder` away from `home`, a place in its parent's space, by as little as it takes for `shown`, a picture it
// draws, to lie wholly on the screen: a bubble over a piece of the floor near the screen's edge stays whole and is
// tapped where it is seen. A picture wider or taller than the screen keeps its left or lower edge on it. Returns the
// move from `home`, for what stands beside the picture to follow it.
engine::Point keepOnScreen(engine::Node& holder, engine::Point home, const engine::Node& shown);
// The hit test of a touch on a picture: its box, 5 points wider each way; a null or hidden node is never hit.
bool hits(engine::Node* node, engine::Point point);

// A picture pressed under the finger grows as a button does; the end of the touch brings it back. Null is left
// alone.
inline void press(engine::Node* picture) {
    if (picture) picture->setScale(cUIButtonAction::kPressedScale);
}
inline void release(engine::Node* picture) {
    if (picture) picture->setScale(1.0f);
}

// Takes a node off its parent and lets go of it; a null one stays null.
template <class T>
void drop(engine::RefPtr<T>& node) {
    if (node) node->removeFromParentAndCleanup(true);
    node = nullptr;
}

// A picture from an image name (".png" added when missing); null when the image cannot be loaded.
engine::RefPtr<cPivSprite> addPicture(engine::Node& parent, const std::string& image, engine::Point at,
                                      Anchor anchor = Anchor::Centre, int z = 0);
// The same with any anchor point.
engine::RefPtr<cPivSprite> addPicture(engine::Node& parent, const std::string& image, engine::Point at,
                                      engine::Point anchor, int z = 0);
// A picture with a caption at its centre, as the panels that take their touches themselves draw their buttons;
// null when the image cannot be loaded.
engine::RefPtr<cPivSprite> addCaptionedPicture(engine::Node& parent, const std::string& image, engine::Point at,
                                               const std::string& caption, int fontSize,
                                               engine::Color3B colour = kBrown, TextBox box = {}, int z = 0);
// A button that grows while pressed; `onTap` runs when the owner polls it after a tap.
engine::RefPtr<cUIButtonAction> addButton(engine::Node& parent, const std::string& image, engine::Point at,
                                          std::function<void()> onTap, const char* caption = nullptr, int fontSize = 12,
                                          int z = 0);
// A label in the game's font, its text laid out in `box`.
engine::RefPtr<engine::LabelTTF> addLabel(engine::Node& parent, const std::string& text, engine::Point at, int fontSize,
                                          engine::Color3B colour = kBrown, Anchor anchor = Anchor::Centre,
                                          TextBox box = {}, int z = 0);
// The same with any anchor point, drawn in the parent's order z.
engine::RefPtr<engine::LabelTTF> addLabel(engine::Node& parent, const std::string& text, engine::Point at, int fontSize,
                                          engine::Color3B colour, engine::Point anchor, TextBox box = {}, int z = 0);

// Texts that the game writes one right after another in one line, each a label of its own colour: each starts a
// blank of the font after the one before it ends, the first at `start` (the left end of the line, at the line's
// height that `anchorY` sets: 0 its foot, 0.5 its middle). A text with a place of its own (`x` above 0) starts there
// instead, unless the one before it reaches that far. A text that would end past `right` (when above 0) starts a
// line of its own below, at the start again, and so on.
struct LineText {
    std::string text;
    engine::Color3B colour = kBrown;
    float x = 0;
};
std::vector<engine::RefPtr<engine::LabelTTF>> addTextLine(engine::Node& parent, const std::vector<LineText>& texts,
                                                          engine::Point start, int fontSize, float anchorY = 0.5f,
                                                          float right = 0, int z = 0);
// A text of several lines ("\n" between them) where only a little height is free, a button's foot under its
// price: each line a label centred on `foot`'s x, the last line's box standing on `foot`, and each line above the
// one after it by the height of the font's letters (the font's own line box holds half as much again).
std::vector<engine::RefPtr<engine::LabelTTF>> addCloseLines(engine::Node& parent, const std::string& text,
                                                            engine::Point foot, int fontSize,
                                                            engine::Color3B colour = kBrown, int z = 0);
// The width of a blank between two words of the game's font at the size.
float blankWidth(int fontSize);

template <class Widget, class... Args>
engine::RefPtr<Widget> add(engine::Node& parent, engine::Point at, Args&&... args) {
    auto widget = engine::make<Widget>(std::forward<Args>(args)...);
    widget->setPosition(at);
    parent.addChild(widget.get());
    return widget;
}

// A bar over its track, cut from the left by the fraction shown.
class Gauge : public engine::Node {
public:
    Gauge(const std::string& track, const std::string& bar);
    // 0 to 1; values outside are held to the ends.
    void setFraction(float fraction);
    float getFraction() const { return m_fraction; }

private:
    engine::RefPtr<engine::Sprite> m_track, m_bar;
    float m_fraction = 0;
};

// A number written with one picture a digit ("prefix" + digit), `step` points apart, from the left.
class DigitRow : public engine::Node {
public:
    DigitRow(std::string prefix, float step);
    void setNumber(int number);
    int digitCount() const { return int(m_digits.size()); }

private:
    std::string m_prefix;
    float m_step;
    std::vector<engine::RefPtr<engine::Sprite>> m_digits;
};

// Shows in the holder the picture of a file that may still have to be downloaded, at the scale and offset, or
// the loading mark while the file is still to come; `onArrived` then runs when it has come, never once `owner` is
// gone. True when the picture is shown.
bool showDownloaded(cPivIcon& holder, const std::string& folder, const std::string& file, float scale,
                    engine::Object* owner, std::function<void()> onArrived, engine::Point offset = {});

// A picture that may still have to be downloaded: the loading mark shows until the file has arrived. A removed
// icon is never called back.
class DownloadIcon : public engine::Node {
public:
    DownloadIcon(std::string folder, std::string file, float scale = 1);
    bool isShown() const;

private:
    void build();
    std::string m_folder, m_file;
    float m_scale;
    engine::RefPtr<cPivIcon> m_icon;
};

// A row of tab buttons of which one shows as selected; `onSelect` gets the index of a tapped tab.
class TabRow : public engine::Node {
public:
    TabRow(const std::vector<std::string>& images, float step, std::function<void(int)> onSelect);
    ~TabRow() override;
    // Poll once a frame; true after a tap.
    bool poll();
    void select(int index);
    int selected() const;
    UITabControl& control() { return *m_control; }

private:
    engine::RefPtr<UITabControl> m_control;
    std::vector<engine::RefPtr<cUIButtonTab>> m_tabs;
};

// Writes a text into its label at `size` points, or smaller when its widest line would not fit the width of the
// label's box, so that a large count stays in its box instead of running over what stands beside it. A label
// without a box width keeps the size; one that already shows the text is left as it is. A `room` narrower than the
// box (a right-aligned count whose box reaches under its coin) is the width that the text may take instead.
void fitText(engine::LabelTTF& label, const std::string& text, float size = kCountFontSize, float room = 0);
// Draws a label smaller, the same in both directions, where its text is wider than `room` points, so that its
// letters keep their shape; it stands at full size where the text fits.
void shrinkToFit(engine::LabelTTF& label, float room);
// A label centred at `at` whose lines ("\n" between them) keep within `room` points across: written at `fontSize`,
// or smaller where the widest line is longer, so that a long name or note on a card stays inside the card's seam.
engine::RefPtr<engine::LabelTTF> addFittedLabel(engine::Node& parent, const std::string& text, engine::Point at,
                                                float room, int fontSize, engine::Color3B colour = kBrown, int z = 0);

// The player's gold and cash on their money box, as at the top of the full-screen panels. The header stands at
// the gold coin's centre and the box starts at the coin's left edge. Each count is right-aligned in the room
// between its icon and what follows it (the cash icon, the box's end), and shrinks to fit it.
class MoneyHeader : public engine::Node {
public:
    // Right of the coin's centre: the end of the gold count, the cash icon's centre, the end of the cash count
    // (the box's picture is 160 wide and ends 148 right of the coin's centre).
    static constexpr float kGoldEnd = 74, kCashIcon = 89, kCashEnd = 142;
    static constexpr float kIconHalf = 12;  // the 24-point coins

    static constexpr const char* kBox = "Image_UI/phone/back_gold";

    explicit MoneyHeader(const std::string& box = kBox);
    // A header on the parent with its coin's centre at the point, drawn in the parent's order z, on the box
    // picture named.
    static engine::RefPtr<MoneyHeader> addTo(engine::Node& parent, engine::Point coin, int z = 0,
                                             const std::string& box = kBox);
    // The same with the box's centre at the point, where a panel centres its money box.
    static engine::RefPtr<MoneyHeader> addCentred(engine::Node& parent, engine::Point boxCentre, int z = 0);
    // Reads the player state again.
    void refresh();
    engine::LabelTTF* goldLabel() const { return m_gold.get(); }
    engine::LabelTTF* cashLabel() const { return m_cash.get(); }
    cPivSprite* box() const { return m_box.get(); }
    cPivSprite* goldIcon() const { return m_goldIcon.get(); }
    cPivSprite* cashIcon() const { return m_cashIcon.get(); }

private:
    engine::RefPtr<cPivSprite> m_box, m_goldIcon, m_cashIcon;
    engine::RefPtr<engine::LabelTTF> m_gold, m_cash;
};

}  // namespace ui
