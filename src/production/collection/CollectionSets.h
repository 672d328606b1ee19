// What the collection screens read of a collection set: its licences (at most five, and only numbers the licence
// table holds), which of them the player owns, what the player previewed and whether the reward was taken, and
// the mannequin that wears the owned ones.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace collection {

inline constexpr std::size_t kMaxLicences = 5;

// The licence numbers of a set row: the first "LicenseCount" of "LicenseList", at most five and at most as many
// as the list holds; a number the licence table lacks is left out.
std::vector<int> licencesOf(const engine::Dictionary* set);
// The licence slots a set's list cell shows: as many as "LicenseCount", at most five and at most as many as
// "LicenseList" holds. A number the licence table lacks keeps its slot, never lit.
int slotsOf(const engine::Dictionary* set);
// Those the player owns, as licence records, in the set's order.
std::vector<engine::Dictionary*> ownedOf(const engine::Dictionary* set);
// The licences previewed in the set: the newest record of the set wins; "NULL" previews nothing.
std::vector<int> previewedOf(int setNumber);
bool isRewarded(int setNumber);
// The rows of the collection table listed for a city: "Block" 0 and "Map_Type" the city, in table order.
engine::RefPtr<engine::Array> setsOfCity(int city);

// The mannequin's chest and hip variants for the owned licences of a set of that sex (0 female, 1 male).
std::pair<int, int> mannequinPose(int sex, const std::vector<engine::Dictionary*>& owned);
// The picture a licence wears on the mannequin in that pose, "" for none.
std::string clothTexture(int licence, int chest, int hip);

// A mannequin wearing the owned licences of a set; pictures still downloading are drawn once they arrive, while
// the popup state is still `popupState`.
class Mannequin : public engine::Node {
public:
    Mannequin(int sex, std::vector<engine::Dictionary*> owned, int popupState);
    ~Mannequin() override;
    const std::vector<std::string>& layers() const { return m_layers; }

private:
    void draw();
    int m_sex;
    std::vector<engine::RefPtr<engine::Dictionary>> m_owned;
    int m_popupState;
    int m_chest = 0, m_hip = 0;
    std::vector<std::string> m_layers;
};

}  // namespace collection
