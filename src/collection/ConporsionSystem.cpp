#include "collection/ConporsionSystem.h"
#include "state/SeedParameters.h"

#include <array>
#include <string>

#include "data/InfoOfItem.h"
#include "platform/core/Engine.h"

namespace hm {

std::string ConporsionSystem::ResultFamily(const std::string& seed, const std::string& fed) {
    struct Pair {
        const char* seed;
        const char* fed;
        const char* result;
    };
    static const Pair pairs[] = {
        {"mushi", "kusa", "niku"}, {"mushi", "uroko", "umi"}, {"kusa", "mushi", "niku"},
        {"kusa", "uroko", "aku"},  {"uroko", "mushi", "umi"}, {"uroko", "kusa", "aku"},
    };
    for (const Pair& p : pairs)
        if (seed == p.seed && fed == p.fed) return p.result;
    return {};
}

namespace {

// The ids of one family and colour, in the order the level bands reach them.
struct ColourIds {
    const char* family;
    const char* colour;
    std::array<int, 3> ids;  // rare rows use the first two
};

// niku white runs 28, 30, 29: the middle band reaches 30 first, only the highest draw gives 29.
constexpr ColourIds kIds[] = {
    {"niku", "black", {25, 26, 27}}, {"niku", "white", {28, 30, 29}}, {"niku", "rare", {31, 32, 0}},
    {"umi", "black", {33, 34, 35}},  {"umi", "white", {36, 37, 38}},  {"umi", "rare", {39, 40, 0}},
    {"aku", "black", {41, 42, 43}},  {"aku", "white", {44, 45, 46}},  {"aku", "rare", {47, 48, 0}},
};

// Which of the colour's ids a draw e (1..5) gives at a tree level.
int pick(const std::string& colour, int level, int e) {
    const bool low = level <= 3, high = level >= 8;
    if (colour == "rare") return (high && e >= 4) ? 1 : 0;
    if (low) return 0;
    if (!high) return e >= 4 ? 1 : 0;
    return e <= 2 ? 0 : e <= 4 ? 1 : 2;
}

}  // namespace

void ConporsionSystem::onStateAwake() {
    WoodsRare = flexibleInt.value();
    WoodLevel = flexibleInt2.value();
}

void ConporsionSystem::onStateBegin() {
    GameObject* seed = Target.value();
    ParameterContainer* seedParams = seed ? seed->getComponent<ParameterContainer>() : nullptr;
    int seedId = 0;
    if (seedParams) seedParams->tryGetInt(SeedParameters::ItemID, seedId);
    const int fedId = ItemParameter.value();

    InfoOfItem seedInfo;
    seedInfo.impoter = impoter;
    seedInfo.ItemID = seedId;
    InfoOfItem fedInfo;
    fedInfo.impoter = impoter;
    fedInfo.ItemID = fedId;

    // Only two different basic families combine. Any other pair (a seed already fed, a creature of its
    // own family) leaves the seed as it is, so no id outside the creature range ever reaches it.
    if (!seedParams || ResultFamily(seedInfo.ItemKind(), fedInfo.ItemKind()).empty()) return;

    SeedID = seedId;
    ItemID = fedId;
    seedParams->setInt(SeedParameters::goseiID, ItemID);
    SeedType = seedInfo.ItemKind();
    SeedColor = seedInfo.ItemColor();
    ItemType = fedInfo.ItemKind();
    ItemColor = fedInfo.ItemColor();

    resultType = Type();
    resultColor = Color();
    result = Result();

    seedParams->setInt(SeedParameters::ItemID, result);
    seed->setName(std::to_string(result));
}

std::string ConporsionSystem::Type() {
    if (std::string family = ResultFamily(SeedType, ItemType); !family.empty()) sType = family;
    return sType;
}

std::string ConporsionSystem::Color() {
    if (SeedColor == ItemColor) {
        sColor = SeedColor;
        return sColor;
    }
    const int d = engine().random().rangeInt(1, 10);
    const int r = WoodsRare;
    if (d <= r)
        sColor = "rare";
    else if (d <= r + 5)
        sColor = "black";
    else
        sColor = "white";
    return sColor;
}

int ConporsionSystem::Result() {
    const int e = engine().random().rangeInt(1, 6);
    if (sType.empty()) return sResult;
    for (const ColourIds& row : kIds)
        if (sType == row.family && sColor == row.colour) {
            sResult = row.ids[size_t(pick(sColor, WoodLevel, e))];
            return sResult;
        }
    return sResult;
}

}  // namespace hm
