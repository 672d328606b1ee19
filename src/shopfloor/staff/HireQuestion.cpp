#include "shopfloor/staff/HireQuestion.h"

#include "app/PivUtility.h"
#include "ui/Layering.h"
#include "ui/Widgets.h"

namespace {

// In the window's points: the portrait at the left, the question in three lines beside it over the cost and the
// popularity, and the two buttons side by side along the bottom. The hire button is wider than the shared pink
// button, so that "Mempekerjakan" fits on it at 13 points.
constexpr const char* kWindow = "Image_UI_popup/phone/pop_s/popup_main";
constexpr const char* kHireButton = "Image_UI_employee/btn_hire.png";
constexpr const char* kCancelButton = "Image_UI/phone/btn_orange.png";
constexpr engine::Point kTitleAt{135, 166}, kPortraitAt{45, 98}, kQuestionAt{168, 110};
constexpr engine::Size kQuestionBox{176, 58};
constexpr float kFiguresY = 70;
constexpr engine::Point kCashAt{118, kFiguresY}, kCostAt{134, kFiguresY};
constexpr engine::Point kHeartAt{184, kFiguresY}, kPopularityAt{198, kFiguresY};
constexpr engine::Point kHireAt{83, 32}, kCancelAt{197, 32};
constexpr int kTitleFontSize = 12, kQuestionFontSize = 14, kFigureFontSize = 18, kButtonFontSize = 13;
constexpr engine::Color3B kQuestionColour{108, 67, 67}, kFigureColour{84, 26, 0};

}  // namespace

HireQuestion addHireQuestion(engine::Node& parent, engine::Size winSize, const std::string& portrait,
                             const std::string& name, int cost, const std::string& popularity) {
    auto window =
        ui::addPicture(parent, kWindow, {winSize.width / 2, winSize.height / 2}, ui::Anchor::Centre, ZOrder::Popup);
    if (!window) return {};
    ui::addLabel(*window, "Mempekerjakan orang", kTitleAt, kTitleFontSize, ui::kWhite);
    ui::addPicture(*window, portrait, kPortraitAt);
    ui::addLabel(*window, MakeStr("Ingin mempekerjakan %s sebagai karyawan?", name.c_str()), kQuestionAt,
                 kQuestionFontSize, kQuestionColour, ui::Anchor::Centre, kQuestionBox);
    ui::addPicture(*window, "Image_UI/phone/cash", kCashAt);
    ui::addLabel(*window, MakeStr("%d", cost), kCostAt, kFigureFontSize, kFigureColour, ui::Anchor::Left);
    ui::addPicture(*window, "Image_UI_Popularity/decopop_get_icon", kHeartAt);
    ui::addLabel(*window, popularity, kPopularityAt, kFigureFontSize, kFigureColour, ui::Anchor::Left);
    HireQuestion question;
    question.hire = ui::addButton(*window, kHireButton, kHireAt, nullptr, "Mempekerjakan", kButtonFontSize);
    question.cancel = ui::addButton(*window, kCancelButton, kCancelAt, nullptr, "Batal", kButtonFontSize);
    question.window = window;
    return question;
}
