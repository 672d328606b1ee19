/*
 * Turns the text after "^" into material codes; the overload for a licence number fetches the
 * recipe and passes it to the text overload.
 */
#include "production/LicenseRecipe.h"

#include <cstdlib>
#include <sstream>

#include "app/PivUtility.h"
#include "production/ClicenseData.h"

namespace production {

std::vector<int> recipeMaterials(const std::string& recipe) {
    std::vector<int> codes;
    const auto caret = recipe.find('^');
    if (caret == std::string::npos) return codes;
    std::stringstream split(recipe.substr(caret + 1));
    // "5^11,,12,13,14" gives 11, 12, 13: empty parts are skipped uncounted, and the size test
    // stops before a fourth.
    for (std::string part; codes.size() < kRecipeMaterials && std::getline(split, part, ',');)
        if (!part.empty()) codes.push_back(PivUtility::numberOfText(part, "recipe material"));
    return codes;
}

std::vector<int> recipeMaterials(int licence) {
    const engine::String* recipe = ClicenseData::getMtrl(licence);
    return recipe ? recipeMaterials(recipe->text()) : std::vector<int>{};
}

}  // namespace production
