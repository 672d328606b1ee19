// The requests that move money, experience and stock: saved activity with its sales, sewing runs, sales at a
// hanger while the player was away, free materials and the guest-book letters.
#include <json/reader.h>

#include <sstream>
#include <string>

#include "RequestValues.h"
#include "ShopState.h"
#include "server/Database.h"

namespace {

using procedures::asNumber;
using procedures::number;
using procedures::parseJson;

using server::GameReply;
using server::GameRequest;
using server::ProcedureContext;
using server::ValueList;
using server::ValueMap;

constexpr int kOrderMade = 3;

// Adds pieces of a licence to the stock (a negative count takes them away, never below 0).
void addStock(shop::Shop& s, int licence, int count) {
    shop::addToCount(s.stock, {licence}, count);
}

// The money list the client reads back: gold, cash, experience and level.
ValueList totals(const shop::Shop& s) {
    return {s.gold, s.cash, s.exp, s.level};
}

// "licence^count" pairs joined by "_": each piece sold pays the licence's price and experience.
void sell(shop::Shop& s, const std::string& sales) {
    std::stringstream split(sales);
    for (std::string pair; std::getline(split, pair, '_');) {
        const auto caret = pair.find('^');
        if (caret == std::string::npos) continue;
        const int licence = std::atoi(pair.substr(0, caret).c_str());
        const int count = std::max(0, std::atoi(pair.substr(caret + 1).c_str()));
        const shop::LicencePrice price = shop::priceOf(licence);
        s.gold += static_cast<std::int64_t>(price.price) * count;
        s.exp += price.exp * count;
        addStock(s, licence, -count);
    }
}

GameReply saveActivity(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    s.gold = std::max<std::int64_t>(0, s.gold + number(request, "gold"));
    s.cash = std::max(0, s.cash + number(request, "cash"));
    s.exp = std::max(0, s.exp + number(request, "exp"));
    if (const std::string* sales = request.find("sales")) sell(s, *sales);
    shop::applyExperience(s);
    shop::save(context, s);
    return GameReply::ok(ValueList{s.gold, s.cash, s.exp, s.level, s.heart});
}

// As "saveactivity", without a level-up.
GameReply saveNoExperience(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    s.gold = std::max<std::int64_t>(0, s.gold + number(request, "gold"));
    s.exp = std::max(0, s.exp + number(request, "exp"));
    shop::save(context, s);
    return GameReply::ok(ValueList{s.gold, s.exp});
}

// A sewing run: ["-1", licence, n] puts n pieces into the stock with their experience; [order, "-1", n] marks
// the order made. The client sends an order's run at its start and again at its end, so marking is idempotent.
GameReply product(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    if (const std::string* ap = request.find("ap")) {
        s.ap = std::max(0, std::atoi(ap->c_str()));
        s.apSavedAt = context.now;
    }
    const Json::Value runs = parseJson(request.find("orders") ? *request.find("orders") : "[]");
    for (const auto& run : runs) {
        if (!run.isArray() || run.size() < 3) continue;
        const int order = asNumber(run[0]);
        const int licence = asNumber(run[1]);
        const int count = std::max(0, asNumber(run[2]));
        if (order == -1) {
            addStock(s, licence, count);
            s.exp += shop::priceOf(licence).exp * count;
            continue;
        }
        for (auto& held : s.orders) {
            if (held["row"][0].asInt() == order) held["row"][1] = std::to_string(kOrderMade);
        }
    }
    shop::applyExperience(s);
    shop::save(context, s);
    return GameReply::ok(totals(s));
}

// Payment for "qty" pieces sold at a hanger while the player was away; the hanger's id comes back. Those pieces
// left the hangers when they were sold, so the stock stays as it is; each is priced as the first licence in stock.
GameReply updateSimulation(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const int pieces = std::clamp(number(request, "qty"), 0, s.soldAway);
    int licence = 0;
    for (const auto& entry : s.stock) {
        if (entry[1].asInt() <= 0) continue;
        licence = entry[0].asInt();
        break;
    }
    const shop::LicencePrice price = shop::priceOf(licence);
    const int gold = price.price * pieces, exp = price.exp * pieces;
    s.soldAway -= pieces;
    s.gold += gold;
    s.exp += exp;
    shop::applyExperience(s);
    shop::save(context, s);
    GameReply reply = GameReply::ok(ValueList{gold, exp, s.gold, s.cash, s.exp, s.level, 0});
    reply.with("Calltype", request.find("CallType") ? *request.find("CallType") : std::string());
    return reply;
}

// Free materials: each code asked for adds one piece.
GameReply freeMaterials(const GameRequest& request, ProcedureContext& context) {
    shop::Shop s = shop::require(request, context);
    const Json::Value asked = parseJson(request.find("finfo") ? *request.find("finfo") : "[]");
    ValueList given;
    for (const auto& entry : asked) {
        const int code = asNumber(entry.isArray() ? entry[0] : entry);
        if (code <= 0) continue;
        bool held = false;
        for (auto& material : s.materials) {
            if (material[0].asInt() == code) {
                material[1] = material[1].asInt() + 1;
                held = true;
            }
        }
        if (!held) {
            Json::Value material(Json::arrayValue);
            material.append(code);
            material.append(1);
            s.materials.append(material);
        }
        given.push_back(ValueList{code, 1});
    }
    if (request.find("type") && *request.find("type") == "3") ++s.cleanCount;
    shop::save(context, s);
    return GameReply::ok(ValueMap{{"cleancnt", std::to_string(s.cleanCount)}, {"mtrl", given}});
}

GameReply letter(const GameRequest&, ProcedureContext&) {
    return GameReply::ok(ValueMap{});
}

const server::GameProcedureRegistration kRegistrations[] = {
    {"saveactivity", {.handler = saveActivity}}, {"savenoexp", {.handler = saveNoExperience}},
    {"product", {.handler = product}},           {"updatesimul", {.handler = updateSimulation}},
    {"mfree", {.handler = freeMaterials}},       {"gbsave", {.handler = letter}},
};

}  // namespace
