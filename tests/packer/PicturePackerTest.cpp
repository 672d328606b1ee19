// Pictures: manifest rows and templates become PNG files of twice their size in points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Files.h"
#include "PackerTestSupport.h"
#include "PicturePacker.h"
#include "SvgTemplate.h"

namespace glimora::packer {
namespace {

TEST(SvgTemplate, ExpressionsComputeFromThePictureSize) {
    struct Case {
        const char* expression;
        double value;
    };
    const Case cases[] = {
        {"W", 480},
        {"H/2", 160},
        {"W - 2*H", -160},
        {"(W + H) / 4", 200},
        {"-H + 1", -319},
        {"min(W, H)", 320},
        {"max(12, min(W, H)/4) - 4", 76},
        {" 1.5 * 2 ", 3},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(evaluateExpression(c.expression, 480, 320, "test"), c.value) << c.expression;
    }
    for (const char* bad : {"W +", "X", "min(W)", "1 / 0", "(W", "W H", "1..2"}) {
        EXPECT_THROW(evaluateExpression(bad, 480, 320, "test"), PackError) << bad;
    }
}

TEST(SvgTemplate, ALongCaptionNarrowsItsFontAndAShortOneKeepsIt) {
    const char* tabFont = "{{min(H*0.48, (W - 6)/(N*0.5))}}";
    TemplateValues values;
    values.width = 46;
    values.height = 26;
    values.caption = "Wajah";  // 5 characters: 40 / 2.5 = 16, so the height's 12.48 holds
    EXPECT_EQ(fillTemplate(tabFont, values, "test"), "12.48");
    values.caption = "Aksesori";  // 8 characters: 40 / 4 = 10
    EXPECT_EQ(fillTemplate(tabFont, values, "test"), "10");
    values.caption = "Pakaian \u00e9t\u00e9";  // characters, not bytes: 11 of them in 13 bytes
    EXPECT_EQ(fillTemplate("{{N}}", values, "test"), "11");
    values.caption = "";  // no caption counts as one character, so nothing divides by zero
    EXPECT_EQ(fillTemplate("{{N}}", values, "test"), "1");
}

TEST(SvgTemplate, SlotsTakeTheCaptionTheChosenColoursAndNumbers) {
    TemplateValues values;
    values.width = 90;
    values.height = 30;
    values.caption = "Beli & Pakai";
    values.colours = {{"base", "teal"}, {"edge", "#123456"}};
    values.palette = {{"teal", "#239C97"}, {"rose", "#E0607E"}};
    const std::string svg = fillTemplate(
        "<rect width=\"{{W-2}}\" height=\"{{H/4}}\" fill=\"{{base|rose}}\" stroke=\"{{edge}}\" "
        "color=\"{{ink|rose}}\"/><text>{{caption}}</text>",
        values, "test");
    EXPECT_EQ(svg,
              "<rect width=\"88\" height=\"7.5\" fill=\"#239C97\" stroke=\"#123456\" color=\"#E0607E\"/>"
              "<text>Beli &amp; Pakai</text>");

    EXPECT_THROW(fillTemplate("{{shade}}", values, "test"), PackError);      // neither given nor defaulted
    EXPECT_THROW(fillTemplate("{{ink|mauve}}", values, "test"), PackError);  // not in the palette
    EXPECT_THROW(fillTemplate("{{W", values, "test"), PackError);
}

TEST(PicturePacker, APictureOfWByHPointsIsAPngOf2WBy2HPixels) {
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"12\" viewBox=\"0 0 30 12\">"
        "<rect width=\"30\" height=\"12\" fill=\"#FFF6E6\"/>"
        "<text x=\"15\" y=\"9\" text-anchor=\"middle\" font-family=\"'M PLUS 1', sans-serif\" font-size=\"8\">"
        "Toko</text></svg>";
    const std::string png = PicturePacker::renderPng(svg, 30 * kContentScale, 12 * kContentScale, "test");
    const auto size = testing::pngSize(png);
    EXPECT_EQ(size.width, 60U);
    EXPECT_EQ(size.height, 24U);
    // Drawn twice, the same picture gives the same bytes, so its CRC in the download list stays put.
    EXPECT_EQ(PicturePacker::renderPng(svg, 60, 24, "test"), png);
    EXPECT_THROW(PicturePacker::renderPng("<svg", 60, 24, "test"), PackError);
}

TEST(PicturePacker, ReadsManifestRowsAndRefusesBadOnes) {
    const auto manifest = parseTsv(
        "name\tsize\ttemplate\tcolours\tcaption\tship\tnote\n"
        "Image_UI/phone/btn_pink\t110x34\tbutton\tbase=rose_light;edge=rose\tBeli\tpackage\ta note\n"
        "Mysteryshop/BoxIcon\t60x60\tgiftbox\t\t\tcontent\t\n"
        "Image_UI/phone/tab_a\t50x18\tmessage\tletters=8\tTema\tpackage\t\n",
        "manifest.tsv");
    const auto pictures = PicturePacker::readManifest(manifest);
    ASSERT_EQ(pictures.size(), 3U);
    EXPECT_EQ(pictures[0].path(), "Image_UI/phone/btn_pink.png");
    EXPECT_EQ(pictures[0].width, 110);
    EXPECT_EQ(pictures[0].height, 34);
    EXPECT_EQ(pictures[0].colours,
              (std::map<std::string, std::string, std::less<>>{{"base", "rose_light"}, {"edge", "rose"}}));
    EXPECT_EQ(pictures[0].caption, "Beli");
    EXPECT_EQ(pictures[1].ship, Ship::Content);
    EXPECT_EQ(pictures[0].letters, 0);
    EXPECT_EQ(pictures[2].letters, 8) << "sized as a caption of eight characters";
    EXPECT_TRUE(pictures[2].colours.empty()) << "the caption's size is no colour";

    const std::string header = "name\tsize\ttemplate\tcolours\tcaption\tship\n";
    for (const char* row : {
             "a/b\t0x10\tpanel\t\t\tpackage\n",                                   // no width
             "a/b\t10\tpanel\t\t\tpackage\n",                                     // no height
             "a/b\t10x10\tpanel\tbase\t\tpackage\n",                              // a colour without a slot
             "a/b\t10x10\tpanel\tletters=many\t\tpackage\n",                      // a size that is no number
             "a/b\t10x10\tpanel\t\t\teverywhere\n",                               // an unknown destination
             "../b\t10x10\tpanel\t\t\tpackage\n",                                 // outside the resource root
             "a/b\t10x10\tpanel\t\t\tpackage\na/b\t20x20\tpanel\t\t\tpackage\n",  // drawn twice
         }) {
        EXPECT_THROW(PicturePacker::readManifest(parseTsv(header + row, "manifest.tsv")), PackError) << row;
    }
}

// The contrast of a caption against the colour it is written on, as a ratio of their relative luminances.
double contrast(const std::string& a, const std::string& b) {
    const auto luminance = [](const std::string& hex) {
        double sum = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int c = 0; c < 3; ++c) {
            const double v = std::stoi(hex.substr(1 + 2 * std::size_t(c), 2), nullptr, 16) / 255.0;
            sum += weights[c] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A banner writes its caption on a ribbon of its own colour (a theme's name on the theme's colour): the caption must
// stand out from the ribbon, a pale ribbon taking a dark caption.
TEST(GamePictures, EveryCaptionCanBeReadOnItsRibbon) {
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    const std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "resources" / "pictures";
    const auto palette = PicturePacker::readPalette(parseTsv(readFile(folder / "palette.tsv"), "palette.tsv"));
    const auto colour = [&](const PictureRow& row, const std::string& slot, const std::string& fallback) {
        const auto given = row.colours.find(slot);
        const std::string name = given == row.colours.end() ? fallback : given->second;
        const auto named = palette.find(name);
        return named == palette.end() ? name : named->second;
    };
    int ribbons = 0;
    for (const auto& row : PicturePacker::readManifest(parseTsv(readFile(folder / "manifest.tsv"), "manifest.tsv"))) {
        if (row.caption.empty() || (row.templateName != "banner" && row.templateName != "theme_strip")) continue;
        const std::string text = colour(row, row.templateName == "banner" ? "text" : "ink", "#FFFFFF");
        EXPECT_GE(contrast(colour(row, "ribbon", "rose"), text), 3.0) << row.where << " " << row.caption;
        ++ribbons;
    }
    EXPECT_GT(ribbons, 8);
}

// The decoration list lays the theme cells out 238 points apart from 3 points into the rows, which start inside the
// screen's 4-point frame, two columns across: both columns fit inside the frame with the margin the first keeps, each
// banner inside its cell. A theme's name is written large enough to read, and its ribbon stands off the pale card,
// by its colour or by an outline.
TEST(GamePictures, TheThemeCellsFitTheListAndTheirNamesRead) {
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    const std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "resources" / "pictures";
    const auto palette = PicturePacker::readPalette(parseTsv(readFile(folder / "palette.tsv"), "palette.tsv"));
    const auto hex = [&](const std::string& name) {
        const auto named = palette.find(name);
        return named == palette.end() ? name : named->second;
    };
    std::map<std::string, PictureRow> rows;
    for (auto& row : PicturePacker::readManifest(parseTsv(readFile(folder / "manifest.tsv"), "manifest.tsv")))
        rows.emplace(row.name, row);
    const auto attribute = [](const std::string& svg, std::size_t from, const std::string& name) {
        const auto at = svg.find(name + "=\"", from);
        if (at == std::string::npos) return std::string();
        const auto start = at + name.size() + 2;
        return svg.substr(start, svg.find('"', start) - start);
    };
    constexpr float kFrame = 4, kFirstCell = 3, kPitch = 238, kScreenWidth = 480;
    const PictureRow& cell = rows.at("Image_UI_ShopDeco/phone/theme_banner_l");
    EXPECT_LE(kFrame + kFirstCell + kPitch + float(cell.width), kScreenWidth - kFrame - kFirstCell)
        << "the right column of theme cells reaches into the screen's frame";
    int themes = 0;
    for (int theme = 1; rows.count("Themebanner/" + std::to_string(theme) + "_b-hd") != 0; ++theme, ++themes) {
        const PictureRow& banner = rows.at("Themebanner/" + std::to_string(theme) + "_b-hd");
        EXPECT_LE(banner.width, cell.width - 6) << banner.name << " reaches its cell's rim";
        const std::string svg =
            PicturePacker::svgFor(banner, readFile(folder / "templates" / (banner.templateName + ".svg")), palette);
        EXPECT_GE(std::stof(attribute(svg, svg.find("<text"), "font-size")), 10.0f) << banner.caption << " is tiny";
        const std::string ribbon = hex(banner.colours.at("ribbon"));
        const auto base = banner.colours.find("base");
        const std::string card = hex(base == banner.colours.end() ? "rose_pale" : base->second);
        const auto path = svg.find("<path d=\"M 0 ");
        ASSERT_NE(path, std::string::npos) << banner.name << " has no ribbon";
        const std::string outline = attribute(svg.substr(path, svg.find('>', path) - path), 0, "stroke");
        EXPECT_GE(std::max(contrast(ribbon, card), outline.empty() ? 0.0 : contrast(outline, card)), 3.0)
            << banner.caption << ": its ribbon melts into the card";
    }
    EXPECT_EQ(themes, 8);
}

// The captions of one row of tabs are written in one size, that of the row's longest where it narrows to fit its
// tab: a short caption beside a long one does not stand out larger.
TEST(GamePictures, TheCaptionsOfOneRowOfTabsShareOneSize) {
    const char* source = std::getenv("GLIMORA_SOURCE_DIR");
    const std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "resources" / "pictures";
    const auto palette = PicturePacker::readPalette(parseTsv(readFile(folder / "palette.tsv"), "palette.tsv"));
    std::map<std::string, PictureRow> rows;
    for (auto& row : PicturePacker::readManifest(parseTsv(readFile(folder / "manifest.tsv"), "manifest.tsv")))
        rows.emplace(row.name, row);
    const auto fontSize = [&](const std::string& name) {
        const auto found = rows.find(name);
        if (found == rows.end()) return std::string("no picture ") + name;
        const PictureRow& row = found->second;
        const std::string svg =
            PicturePacker::svgFor(row, readFile(folder / "templates" / (row.templateName + ".svg")), palette);
        const auto at = svg.find("font-size=\"");
        if (at == std::string::npos) return std::string("no caption in ") + name;
        return svg.substr(at + 11, svg.find('"', at + 11) - at - 11);
    };
    const auto numbered = [](const std::string& start, int first, int last) {
        std::vector<std::string> names;
        for (int i = first; i <= last; ++i) names.push_back(start + std::to_string(i));
        return names;
    };
    const std::vector<std::string> tabRows[] = {
        numbered("Image_UI_ShopDeco/phone/furniture_tab_main_0", 0, 5),
        numbered("Image_UI/phone/mannequin_tab0", 0, 7),
        numbered("Image_UI_charac/phone/menu_", 0, 6),
        {"Image_UI_charac/phone/character_tab_01", "Image_UI_charac/phone/character_tab_02"},
        numbered("Image_UI_MTRL/mtrl_tab_main_0", 1, 3),
        numbered("Image_UI_order/order_sub_0", 1, 2),
        numbered("Image_UI_order/order_sub_0", 5, 6),
        {"Image_UI_friend/tab_friends_off", "Image_UI_friend/tab_favourites_off", "Image_UI_friend/tab_requests_off",
         "Image_UI_friend/tab_ranking_off", "Image_UI_friend/tab_friends", "Image_UI_friend/tab_favourites",
         "Image_UI_friend/tab_requests", "Image_UI_friend/tab_ranking"},
    };
    for (const auto& tabs : tabRows) {
        const std::string first = fontSize(tabs.front());
        for (const std::string& tab : tabs) EXPECT_EQ(fontSize(tab), first) << tab << " beside " << tabs.front();
    }
    // The dressing room's strip writes the idle tabs' captions under the faint tabs, as the tabs write them.
    const std::string strip = readFile(folder / "templates" / "dressing_tabs.svg");
    const std::string tabSize = fontSize("Image_UI_charac/phone/menu_0");
    int captions = 0;
    for (auto at = strip.find("<text "); at != std::string::npos; at = strip.find("<text ", at + 1), ++captions) {
        const auto size = strip.find("font-size=\"", at) + 11;
        EXPECT_EQ(strip.substr(size, strip.find('"', size) - size), tabSize) << "caption " << captions + 1;
    }
    EXPECT_EQ(captions, 7);
}

}  // namespace
}  // namespace glimora::packer
