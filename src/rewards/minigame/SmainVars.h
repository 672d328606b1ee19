// The variables of one coordination game: the catalogue of clothing items by the customer's sex, the themes by
// grade, the theme drawn in secret with its target items, the items offered in each category, the items the
// player put on the mannequin, and the score they earn.
//
// Items are game records: "LicenseNum", "_THEME", "Kind" (the category 0 to 4, never the licence table's kind),
// "_SEX", "_POSE", "Mpose", "_SUBTYPE", "Block", "_TYPE" and "FLAG" ("0" ordinary, "1" target, "3" withheld).
#pragma once

#include <vector>

#include "engine/Engine.h"

// The customer of the running game.
class Suser : public engine::Object {
public:
    Suser(int charIndex, int sex) : m_sex(sex), m_charIndex(charIndex) {}
    int m_sex;        // 0 female, any other value male
    int m_charIndex;  // index in the character manager's list
};

// The five categories of the game, in this order: top, bottom, shoes, accessories, one-piece.
extern const char* const gCategoryName[5];

class SmainVars : public engine::Object {
public:
    static constexpr int kCategories = 5;
    static constexpr int kGrades = 6;
    static constexpr int kOffered = 6;               // icons a category shows
    static constexpr int kMannequinOnlySubtype = 1;  // an accessory the customer does not put on
    enum Category { kTop = 0, kBottom = 1, kShoes = 2, kAccessory = 3, kOnePiece = 4 };

    // The category of a licence table "Kind" (1 top, 2 bottom, 3 one-piece, 4 shoes, 5 accessory); -1 for others.
    static int categoryOfLicenceKind(int kind);
    // Points of one worn item for a game of n targets; 0 outside 3 to 5.
    static int pointsFor(int targets, bool target);

    SmainVars();
    // Builds the catalogue from the licence table and the theme lists from the game's theme table.
    void initData();
    void initData(engine::Array* licences, engine::Array* themes);
    void setUser(Suser* user);
    void releaseData();
    void setDataEnd();
    // Draws the theme for the player level and the customer's sex, marks its targets and fills the offers.
    void randomizeByTheme();
    // A cyclic shuffle of the first n items: every item leaves its place.
    static void randomizeArray(engine::Array* list, int n);
    // Puts a copy of the item on the mannequin: one accessory per subtype, one item in every other category.
    void wearItem(engine::Dictionary* item);
    // The worn items the customer puts on when the game ends, in the order of CATEGORYINFO.
    std::vector<engine::Dictionary*> customerOutfit() const;
    // The score of the worn items, at most 100.
    int getResult() const;
    // The description of the drawn theme from the licence description table, or null.
    engine::String* getDesc() const;

    engine::Array* maleItems() const { return m_maleItems.get(); }
    engine::Array* femaleItems() const { return m_femaleItems.get(); }
    engine::Array* gradeThemes(int grade) const;
    Suser* user() const { return m_pUser.get(); }
    engine::Array* CODYDATA = nullptr;  // the catalogue of the customer's sex (not a copy)
    engine::RefPtr<engine::String> seedTheme;
    int m_targetCount = 0;
    engine::RefPtr<engine::Array> CATEGORYINFO;  // {"Kind"} per target category, in catalogue order
    engine::RefPtr<engine::Array> m_targetItems;
    engine::RefPtr<engine::Array> m_offerItems;  // five lists, one per category
    engine::RefPtr<engine::Array> m_wornItems;   // five lists, one per category
    int drawnType() const { return m_drawnType; }

private:
    engine::RefPtr<engine::Array> m_maleItems, m_femaleItems, m_gradeThemes;
    engine::RefPtr<Suser> m_pUser;
    int m_drawnType = 0;
};
