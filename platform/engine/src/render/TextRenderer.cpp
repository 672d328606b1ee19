#include "TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "Fonts.h"
#include "SdlSurface.h"
#include "Utf8.h"

namespace engine::render {
namespace {

constexpr int kBytesPerPixel = 4;

struct Glyph {
    char32_t c;
    int font;  // index into the chain
};
using GlyphRun = std::vector<Glyph>;

bool isSpace(char32_t c) {
    return c == ' ' || c == 0x3000;
}

// Scripts written without spaces may break between any two characters.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

class Layout {
public:
    Layout(const FontChain& chain) : m_chain(chain) {}

    // Width in pixels, each same-font stretch measured as a whole so that it keeps its kerning.
    int width(const GlyphRun& glyphs) const {
        int total = 0;
        forEachFontRun(glyphs, [&](int font, const std::string& text) { total += textWidth(font, text); });
        return total;
    }

    template <class F>
    void forEachFontRun(const GlyphRun& glyphs, F&& f) const {
        std::size_t i = 0;
        while (i < glyphs.size()) {
            std::size_t j = i;
            std::string text;
            while (j < glyphs.size() && glyphs[j].font == glyphs[i].font) appendUtf8(text, glyphs[j++].c);
            f(glyphs[i].font, text);
            i = j;
        }
    }

    int textWidth(int font, const std::string& text) const {
        int w = 0, h = 0;
        if (text.empty() || TTF_SizeUTF8(m_chain.font(font), text.c_str(), &w, &h) != 0) return 0;
        return w;
    }

private:
    const FontChain& m_chain;
};

// Splits a paragraph into words, single characters of unspaced scripts, and runs of spaces.
std::vector<GlyphRun> tokens(const GlyphRun& paragraph) {
    std::vector<GlyphRun> out;
    for (const Glyph& g : paragraph) {
        const bool space = isSpace(g.c);
        const bool joins = !out.empty() && !breaksAnywhere(g.c) && !breaksAnywhere(out.back().back().c) &&
                           isSpace(out.back().back().c) == space;
        if (joins) {
            out.back().push_back(g);
        } else {
            out.push_back({g});
        }
    }
    return out;
}

void trimTrailingSpaces(GlyphRun& line) {
    while (!line.empty() && isSpace(line.back().c)) line.pop_back();
}

// A line is measured as a whole, as it is drawn: the widths of its words and spaces measured one by one, each
// rounded to a pixel and without the kerning between them, may add up to less than the line takes.
std::vector<GlyphRun> wrap(const GlyphRun& paragraph, int maxWidth, const Layout& layout) {
    if (maxWidth <= 0) return {paragraph};
    std::vector<GlyphRun> lines;
    GlyphRun line;
    auto breakLine = [&] {
        trimTrailingSpaces(line);
        lines.push_back(std::move(line));
        line.clear();
    };
    const auto fits = [&](const GlyphRun& more) {
        GlyphRun longer = line;
        longer.insert(longer.end(), more.begin(), more.end());
        return layout.width(longer) <= maxWidth;
    };
    for (const GlyphRun& token : tokens(paragraph)) {
        const bool space = isSpace(token.front().c);
        if (space && line.empty() && !lines.empty()) continue;  // a wrapped line does not start with spaces
        if (!line.empty() && !space && !fits(token)) breakLine();
        if (!space && layout.width(token) > maxWidth) {
            // A word wider than the box is cut between characters.
            for (const Glyph& g : token) {
                if (!line.empty() && !fits({g})) breakLine();
                line.push_back(g);
            }
            continue;
        }
        line.insert(line.end(), token.begin(), token.end());
    }
    trimTrailingSpaces(line);
    lines.push_back(std::move(line));
    return lines;
}

// Lays the white glyphs of `surface` over the picture at (x, y), pixels from the top left.
void composite(Image& image, SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= image.height()) continue;
        const auto* src = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        for (int col = 0; col < surface->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= image.width()) continue;
            const unsigned a = src[col * kBytesPerPixel + 3];
            if (a == 0) continue;
            std::uint8_t* dst = image.data() + (std::size_t(ty) * image.width() + tx) * kBytesPerPixel;
            dst[3] = static_cast<std::uint8_t>(a + dst[3] * (255 - a) / 255);
        }
    }
    SDL_UnlockSurface(surface);
}

// Characters with their fonts, paragraph by paragraph; a character no font has is left out.
std::vector<GlyphRun> paragraphsOf(const std::string& utf8, const FontChain& chain) {
    std::vector<GlyphRun> paragraphs(1);
    for (char32_t c : decodeUtf8(utf8)) {
        if (c == '\r') continue;
        if (c == '\n') {
            paragraphs.emplace_back();
            continue;
        }
        if (c == '\t') c = ' ';
        int font = chain.fontFor(c);
        if (font < 0 && c == kReplacementCharacter) font = chain.fontFor(c = '?');
        if (font >= 0) paragraphs.back().push_back({c, font});
    }
    return paragraphs;
}
}  // namespace

Size measureText(const std::string& utf8, const TextStyle& style) {
    const FontChain chain(style.font, style.sizePixels);
    if (chain.empty() || utf8.empty()) return {};
    const Layout layout(chain);
    const int boxWidth = static_cast<int>(std::lround(style.boxPixels.width));
    int widest = 0, lines = 0;
    for (const GlyphRun& paragraph : paragraphsOf(utf8, chain)) {
        for (const GlyphRun& line : wrap(paragraph, boxWidth, layout)) {
            widest = std::max(widest, layout.width(line));
            ++lines;
        }
        if (boxWidth > 0)
            for (const GlyphRun& token : tokens(paragraph))
                if (!isSpace(token.front().c)) widest = std::max(widest, layout.width(token));
    }
    return Size{float(widest), float(TTF_FontHeight(chain.primary()) * lines)};
}

RefPtr<Image> renderText(const std::string& utf8, const TextStyle& style) {
    const FontChain chain(style.font, style.sizePixels);
    if (chain.empty()) return nullptr;
    const Layout layout(chain);
    const std::vector<GlyphRun> paragraphs = paragraphsOf(utf8, chain);

    const int boxWidth = static_cast<int>(std::lround(style.boxPixels.width));
    const int boxHeight = static_cast<int>(std::lround(style.boxPixels.height));
    std::vector<GlyphRun> lines;
    for (const GlyphRun& paragraph : paragraphs) {
        for (GlyphRun& line : wrap(paragraph, boxWidth, layout)) lines.push_back(std::move(line));
    }
    std::vector<int> widths;
    int widest = 0;
    for (const GlyphRun& line : lines) {
        widths.push_back(layout.width(line));
        widest = std::max(widest, widths.back());
    }
    const int lineHeight = TTF_FontHeight(chain.primary());
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    const int width = boxWidth > 0 ? boxWidth : widest;
    const int height = boxHeight > 0 ? boxHeight : textHeight;
    if (width <= 0 || height <= 0) return nullptr;

    auto image = Image::create(width, height, Color4B{255, 255, 255, 0});
    int top = 0;
    if (style.vAlignment == TextVAlignment::Center) top = (height - textHeight) / 2;
    if (style.vAlignment == TextVAlignment::Bottom) top = height - textHeight;
    const int baseline = TTF_FontAscent(chain.primary());
    for (std::size_t i = 0; i < lines.size(); ++i, top += lineHeight) {
        int x = 0;
        if (style.hAlignment == TextHAlignment::Center) x = (width - widths[i]) / 2;
        if (style.hAlignment == TextHAlignment::Right) x = width - widths[i];
        layout.forEachFontRun(lines[i], [&](int font, const std::string& text) {
            TTF_Font* f = chain.font(font);
            SurfacePtr glyphs =
                toRgba(SurfacePtr(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})));
            // Fonts of the chain share the first font's baseline.
            if (glyphs) composite(*image, glyphs.get(), x, top + baseline - TTF_FontAscent(f));
            x += layout.textWidth(font, text);
        });
    }
    return image;
}

}  // namespace engine::render
