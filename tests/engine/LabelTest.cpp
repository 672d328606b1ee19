// TrueType labels: sizes, wrapping and alignment in boxes, text that does not change, broken UTF-8, and
// Japanese and Korean glyphs from the default font and its fallback.
#include <filesystem>

#include <GLES/gl.h>

#include "GLTestEnvironment.h"
#include "engine/Draw.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace engine::testing {
namespace {

// The file name the labels ask for; SetUp puts a font into the resource folder under it.
constexpr const char* kFont = "meiryob_0.ttf";

class Labels : public DrawingTest {
protected:
    void SetUp() override {
        // The base class makes the resource folder that the font is copied into, so it has to run
        // first.
        DrawingTest::SetUp();
        // The package's default font is the bold M PLUS face.
        const std::string mplus = findSystemFontFile("Mplus1-Bold.otf");
        ASSERT_FALSE(mplus.empty());
        std::filesystem::copy_file(mplus, m_resources + kFont);
    }

    // Window pixels lit inside the label's rectangle once it is drawn alone at the screen's centre.
    int ink(LabelTTF& label, Rect* litBounds = nullptr) {
        // Draws through a temporary scene, so one label can be measured several times. The bounds
        // it reports are in pixels from the label's left edge and mean something only when the
        // returned count is above 0.
        auto root = Scene::create();
        label.setPosition(240, 160);
        root->addChild(&label);
        render(*root);
        const Size size = label.getContentSize();
        // The centre (240, 160) in points is pixel (480, 320). At two pixels per point, half the
        // label's width in pixels equals its width in points. A 200 x 20 box therefore starts at
        // x0 = 280, y0 = 300 and spans 400 x 40 pixels.
        const int x0 = int(480 - size.width), y0 = int(320 - size.height);
        const int w = int(size.width * 2), h = int(size.height * 2);
        // At least one pixel is allocated, so a label of size zero still gives a buffer.
        std::vector<std::uint8_t> pixels(std::size_t(std::max(w, 1)) * std::max(h, 1) * 4);
        gl::flush();
        glReadPixels(x0, y0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Start values that any lit pixel replaces. If none is lit, the rectangle below gets a
        // negative width.
        int count = 0, minX = w, maxX = -1;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Only the red channel is looked at. That works for white text on black, but a
                // label tinted blue would count as empty, so the colour test reads its pixels
                // itself.
                if (pixels[(std::size_t(y) * w + x) * 4] > 128) {
                    ++count;
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
            }
        }
        if (litBounds) *litBounds = Rect{float(minX), 0, float(maxX - minX + 1), float(h)};
        // The label belongs to the caller and needs to be free of this scene to be added to
        // another.
        root->removeChild(&label);
        return count;
    }
};

TEST_F(Labels, FreeLabelsAreAsLargeAsTheirTextAtFractionalSizes) {
    auto small = LabelTTF::create("Toko Baju", kFont, 10);
    // A size rounded to whole points would match one of its neighbours; the strict comparisons
    // below rule that out.
    auto between = LabelTTF::create("Toko Baju", kFont, 10.5f);
    auto large = LabelTTF::create("Toko Baju", kFont, 11);
    ASSERT_TRUE(small->getTexture());
    EXPECT_GT(small->getContentSize().width, 30);
    EXPECT_GT(between->getContentSize().width, small->getContentSize().width);
    EXPECT_GT(large->getContentSize().width, between->getContentSize().width);
    // The picture has the screen's resolution: twice the points.
    EXPECT_EQ(float(small->getTexture()->pixelsWide()), small->getContentSize().width * 2);
    EXPECT_EQ(small->getAnchorPoint(), (Point{0.5f, 0.5f}));
    EXPECT_GT(ink(*small), 50);
}

TEST_F(Labels, SettingTheSameTextAgainKeepsThePicture) {
    auto label = LabelTTF::create("Emas 100", kFont, 12);
    // Kept only to compare addresses; it is not followed after the text changes, as the texture
    // may be gone by then.
    Texture2D* before = label->getTexture();
    label->setString("Emas 100");
    EXPECT_EQ(label->getTexture(), before);
    label->setString("Emas 200");
    EXPECT_NE(label->getTexture(), before);
    EXPECT_EQ(label->getString(), "Emas 200");
    // An empty text has no picture at all, not a blank one, and its size drops to zero.
    label->setString("");
    EXPECT_FALSE(label->getTexture());
    EXPECT_EQ(label->getContentSize(), (Size{0, 0}));
}

TEST_F(Labels, BoxedLabelsWrapAtWordsAndKeepTheirBox) {
    const std::string text = "Jika memberikan rate maka lima kancing akan diberikan";
    auto one = LabelTTF::create(text, kFont, 10);
    // A height of 0 leaves the box open downwards: the width stays at 80 points and the height
    // grows with the wrapped lines.
    auto boxed = LabelTTF::create(text, kFont, 10, Size{80, 0}, TextHAlignment::Left);
    EXPECT_EQ(boxed->getContentSize().width, 80);
    // The unwrapped label is one line high and serves as the unit, so the checks do not depend on
    // the font's exact metrics.
    const float lineHeight = one->getContentSize().height;
    EXPECT_GE(boxed->getContentSize().height, lineHeight * 3);
    EXPECT_GT(ink(*boxed), 0);

    auto fixed = LabelTTF::create(text, kFont, 10, Size{80, 30}, TextHAlignment::Left, TextVAlignment::Top);
    // With both sides given, the content size is the box itself, however much text there is.
    EXPECT_EQ(fixed->getContentSize(), (Size{80, 30}));
    // A word longer than the box is cut between its letters instead of running out of it.
    auto narrow = LabelTTF::create("Selamatdatang", kFont, 10, Size{20, 0}, TextHAlignment::Left);
    EXPECT_EQ(narrow->getContentSize().width, 20);
    EXPECT_GE(narrow->getContentSize().height, lineHeight * 2);
}

TEST_F(Labels, AlignmentPlacesTheTextInsideItsBox) {
    struct Case {
        TextHAlignment alignment;
        // With a box of 400 pixels, Center allows the first lit column from 140 to 200 and Right
        // from 300 to 380. Right ends below 1 because the text itself takes up room.
        float minLeft, maxLeft;  // where the first lit column may be, as a share of the box width
    };
    const Case cases[] = {
        {TextHAlignment::Left, 0, 0.1f}, {TextHAlignment::Center, 0.35f, 0.5f}, {TextHAlignment::Right, 0.75f, 0.95f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        auto label = LabelTTF::create("OK", kFont, 12, Size{200, 20}, c.alignment, TextVAlignment::Center);
        Rect lit;
        ASSERT_GT(ink(*label, &lit), 0);
        // The bounds are in pixels, so the divisor is the box width of 200 points times two.
        const float share = lit.origin.x / 400;
        EXPECT_GE(share, c.minLeft);
        EXPECT_LE(share, c.maxLeft);
    }
}

TEST_F(Labels, BrokenUtf8IsDrawnWithReplacementMarks) {
    auto clean = LabelTTF::create("ok", kFont, 12);
    // The byte ff occurs nowhere in valid UTF-8, and c3 opens a two-byte character that the text's
    // end cuts short. Each must be survived by the decoder, and getString still returns the bytes
    // as given.
    auto broken = LabelTTF::create("ok\xff\xc3", kFont, 12);
    ASSERT_TRUE(broken->getTexture());
    EXPECT_EQ(broken->getString(), "ok\xff\xc3");
    EXPECT_GT(broken->getContentSize().width, clean->getContentSize().width);
    auto cut = LabelTTF::create("\xe6\x97", kFont, 12);  // the first two bytes of a three-byte character
    EXPECT_GT(ink(*cut), 0);
}

TEST_F(Labels, JapaneseFromTheDefaultFontAndKoreanFromTheFallback) {
    auto japanese = LabelTTF::create("日本語のテキスト", kFont, 12);
    EXPECT_GT(ink(*japanese), 100);
    auto korean = LabelTTF::create("안드로이드 마켓", kFont, 12);
    EXPECT_GT(ink(*korean), 100);
    auto mixed = LabelTTF::create("Level 16 한국 日本", kFont, 12);
    auto latin = LabelTTF::create("Level 16", kFont, 12);
    // The factor shows that the Korean and Japanese characters took up room of their own instead
    // of being dropped from a label that mixes scripts.
    EXPECT_GT(mixed->getContentSize().width, latin->getContentSize().width * 1.5f);
    // A family name instead of a file draws with the default font.
    auto family = LabelTTF::create("Level 16", "Helvetica", 12);
    // Equal sizes are the evidence that both names led to the same font.
    EXPECT_EQ(family->getContentSize(), latin->getContentSize());
}

TEST_F(Labels, CharactersNoFontHasDrawNothing) {
    auto none = LabelTTF::create("\xee\x80\x80", kFont, 12);  // a private-use character
    // With no glyph to draw, the label ends up without a texture, just as with an empty text.
    EXPECT_FALSE(none->getTexture());
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the b would become part of the last escape.
    auto some = LabelTTF::create(
        "a\xee\x80\x80"
        "b",
        kFont, 12);
    auto ab = LabelTTF::create("ab", kFont, 12);
    EXPECT_EQ(some->getContentSize(), ab->getContentSize());
}

TEST_F(Labels, ColourTintsTheText) {
    // The upright strokes of this row of letters all cross the middle of the label, so a single
    // row of pixels is enough to meet the text.
    auto label = LabelTTF::create("IIIIIIII", kFont, 24);
    label->setColor(Color3B{0, 0, 255});
    auto root = Scene::create();
    label->setPosition(240, 160);
    root->addChild(label);
    render(*root);
    int blue = 0, other = 0;
    const Size size = label->getContentSize();
    // Covers the label's full width in pixels, 480 minus to 480 plus its width in points, along
    // the window's middle row.
    for (int x = int(480 - size.width); x < int(480 + size.width); ++x) {
        const Color4B p = pixelAt(x, 320);
        // Softened edge pixels, such as (0, 0, 120), count in neither group. The second count
        // catches any red or green that the tint let through.
        if (p.b > 200 && p.r < 40 && p.g < 40) ++blue;
        if (p.r > 60 || p.g > 60) ++other;
    }
    EXPECT_GT(blue, 8);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace engine::testing
