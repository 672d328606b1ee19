#include "support/ScreenLayout.h"

#include <algorithm>
#include <cstdio>

namespace journey {

namespace {

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    float right() const { return x + width; }
    float top() const { return y + height; }
};

Box boxOf(const ScreenItem& item) {
    return {item.x, item.y, item.width, item.height};
}

// Where a label's letters are drawn: across, where its letters are, inside its box, which cuts the rest away; up
// and down, the whole box (the listing places the lines there only roughly).
Box drawnLetters(const ScreenItem& item) {
    if (!item.letters) return boxOf(item);
    const auto& l = *item.letters;
    const float x0 = std::max(l.x, item.x), x1 = std::min(l.x + l.width, item.x + item.width);
    return {x0, item.y, std::max(x1 - x0, 0.0f), item.height};
}

bool inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x - kLayoutTolerance && inner.y >= outer.y - kLayoutTolerance &&
           inner.right() <= outer.right() + kLayoutTolerance && inner.top() <= outer.top() + kLayoutTolerance;
}

bool overlap(const Box& a, const Box& b) {
    const float across = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const float up = std::min(a.top(), b.top()) - std::max(a.y, b.y);
    return across > kLayoutTolerance && up > kLayoutTolerance;
}

std::string describe(const std::string& name, const Box& box) {
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, " at (%.1f, %.1f) %.1f x %.1f", box.x, box.y, box.width, box.height);
    return "\"" + name + "\"" + numbers;
}

bool excepted(const ScreenItem& item, const LayoutCheck& check) {
    return std::ranges::any_of(check.exceptions,
                               [&](const LayoutException& exception) { return item.isNamed(exception.item); });
}

}  // namespace

std::vector<std::string> layoutFaults(const std::vector<ScreenItem>& items, const LayoutCheck& check) {
    std::vector<std::string> faults;
    Box frame{0, 0, kWindowWidth, kWindowHeight};
    std::size_t first = 0;
    if (!check.frame.empty()) {
        const auto top = std::find_if(items.rbegin(), items.rend(),
                                      [&](const ScreenItem& item) { return item.isNamed(check.frame); });
        if (top == items.rend()) return {"the frame \"" + check.frame + "\" is not on the screen"};
        frame = boxOf(*top);
        first = std::size_t(items.rend() - top);  // what is drawn after the frame stands over it
    }
    const std::string frameName = check.frame.empty() ? "the window" : describe(check.frame, frame);

    std::vector<const ScreenItem*> buttons;
    for (std::size_t i = first; i < items.size(); ++i) {
        const ScreenItem& item = items[i];
        if (!check.until.empty() && item.isNamed(check.until)) break;
        if (excepted(item, check)) continue;
        const bool label = item.kind == kLabelKind;
        const Box shown = label ? drawnLetters(item) : boxOf(item);
        if (label && shown.width <= 0) continue;  // a scroll list's window hides all its letters
        if (!inside(shown, frame)) faults.push_back(describe(item.text, shown) + " leaves " + frameName);
        // Letters that a scroll list's window hides entirely are not judged.
        if (label && item.letters && item.letters->width > 0 && item.letters->height > 0) {
            const Box letters{item.letters->x, item.letters->y, item.letters->width, item.letters->height};
            if (!inside(letters, boxOf(item)))
                faults.push_back(describe(item.text, boxOf(item)) + " cuts its text, which needs" +
                                 describe("", letters).substr(2));
        }
        if (item.kind == "Button") buttons.push_back(&item);
    }
    for (std::size_t a = 0; a < buttons.size(); ++a)
        for (std::size_t b = a + 1; b < buttons.size(); ++b)
            if (overlap(boxOf(*buttons[a]), boxOf(*buttons[b])))
                faults.push_back("the buttons " + describe(buttons[a]->text, boxOf(*buttons[a])) + " and " +
                                 describe(buttons[b]->text, boxOf(*buttons[b])) + " overlap");
    return faults;
}

std::string describeFaults(const std::vector<std::string>& faults) {
    std::string text;
    for (const auto& fault : faults) text += "\n  " + fault;
    return text;
}

}  // namespace journey
