// A licence's level-up recipe "top level^a,b,c": the three materials that every level-up takes.
#pragma once

#include <string>
#include <vector>

namespace production {

inline constexpr std::size_t kRecipeMaterials = 3;

// The material codes after "^", at most three; none for a recipe without "^" or for a number outside the table.
std::vector<int> recipeMaterials(int licence);
std::vector<int> recipeMaterials(const std::string& recipe);
// A licence can be levelled up only with a recipe of three materials.
inline bool hasFullRecipe(int licence) {
    return recipeMaterials(licence).size() == kRecipeMaterials;
}

}  // namespace production
