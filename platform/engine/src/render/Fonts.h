// The TrueType fonts that text is drawn with. A font chain is the requested font followed by the system
// fallbacks (a Japanese and Latin face, then a Korean one); each character is drawn with the first font of the
// chain that has it, and with none when no font has it. Fonts are opened once per size and kept; a fallback is
// opened only when a character is missing from the fonts before it.
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace engine::render {

// The default font of every label whose font is a family name rather than a file.
inline constexpr const char* kDefaultFontFile = "meiryob_0.ttf";

class FontChain {
public:
    // `sizePixels` may be fractional.
    FontChain(const std::string& font, float sizePixels);
    bool empty() const { return m_fonts.empty(); }
    // Index of the first font that has `c`, or -1.
    int fontFor(char32_t c) const;
    TTF_Font* font(int index) const { return m_fonts[static_cast<std::size_t>(index)]; }
    TTF_Font* primary() const { return m_fonts.front(); }

private:
    // Opens the next fallback that can be opened; false when none is left.
    bool openNextFallback() const;

    float m_sizePixels = 0;
    mutable std::vector<TTF_Font*> m_fonts;  // the opened part of the chain, in its order
    mutable std::size_t m_nextFallback = 0;  // into the list of fallbacks
};

}  // namespace engine::render
