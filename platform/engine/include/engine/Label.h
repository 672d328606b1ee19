// TrueType text. A label is a sprite whose texture is its rendered text; setting the same text again costs nothing.
// Sizes are in points and may be fractional. Free labels are as wide as their text; boxed labels wrap at word
// boundaries inside their box and align horizontally and vertically. Invalid UTF-8 is drawn as replacement marks.
// Glyphs missing from the font are taken from the fallback fonts (Japanese, Korean).
#pragma once

#include <string>

#include "engine/Sprite.h"

namespace engine {

// The full path of a font file in the system's font folders, or "" (the fallback fonts are found this way).
std::string findSystemFontFile(const std::string& fileName);

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class LabelTTF : public Sprite {
public:
    // `font` is a font file name ("meiryob_0.ttf", resolved like every resource) or a family name, which falls
    // back to the default font.
    static RefPtr<LabelTTF> create(const std::string& text, const std::string& font, float size);
    static RefPtr<LabelTTF> create(const std::string& text, const std::string& font, float size, Size dimensions,
                                   TextHAlignment hAlignment, TextVAlignment vAlignment = TextVAlignment::Top);

    // Opens the font at that size now, as the first label drawn with it would: a screen that must appear at once
    // then does not wait for it.
    static void preloadFont(const std::string& font, float size);

    LabelTTF();
    bool initWithString(const std::string& text, const std::string& font, float size, Size dimensions = {},
                        TextHAlignment hAlignment = TextHAlignment::Center,
                        TextVAlignment vAlignment = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return m_fontName; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    const char* kindName() const override { return "Label"; }

private:
    void updateTexture();
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12;
    Size m_dimensions;
    TextHAlignment m_hAlignment = TextHAlignment::Center;
    TextVAlignment m_vAlignment = TextVAlignment::Top;
};

}  // namespace engine
