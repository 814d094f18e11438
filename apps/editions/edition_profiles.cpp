// The three edition profiles side by side: every row one item, every column
// one edition, in the order of kEditionNames.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "apps/editions/editions.h"
#include "resources/artwork_resources.h"

namespace apps {

namespace {

using console::RegisterMap;

constexpr std::array<std::string_view, 8> kThermocouples{"K", "J", "R", "S", "T", "E", "B", "N"};
constexpr std::array<std::string_view, 2> kResistors{"PT100", "PT1000"};

struct ProfileColumns {
    PerEdition<std::string_view> captionModel;
    PerEdition<std::string_view> captionSuffix;
    PerEdition<std::string_view> splashProduct;
    PerEdition<std::string_view> splashPicture;
    PerEdition<std::span<const std::string_view>> sensorTypes;
    PerEdition<bool> showModuleTemperature;
    PerEdition<bool> hasReset;
    PerEdition<RegisterMap> registerMap;
    PerEdition<int> windowWidth;  // twips
};

constexpr ProfileColumns kProfiles{
    .captionModel = {"TQ8-T 热电偶型 调试软件", "TQ8-R2 热电偶型 调试软件",
                     "TQ8-R 热电偶型 调试软件"},
    .captionSuffix = {" V1.1", "", ""},
    .splashProduct = {"TQ8-T温度变送模块调试软件 Corvane", "TQ8-R 温度变送模块调试软件 Corvane",
                      "TQ8-R 温度变送模块调试软件 Corvane"},
    .splashPicture = {artwork::kSplashThermocouple, artwork::kSplashRtd, artwork::kSplashRtd},
    .sensorTypes = {kThermocouples, kResistors, kResistors},
    .showModuleTemperature = {true, false, false},
    .hasReset = {true, true, false},
    .registerMap = {RegisterMap::Current, RegisterMap::Current, RegisterMap::Legacy},
    .windowWidth = {10275, 10365, 10365},
};

// Where a control lies in one edition (twips); a size only where it differs
// from the window's own layout.
struct Spot {
    int left;
    int top;
    std::optional<int> width = std::nullopt;
    std::optional<int> height = std::nullopt;
};

struct PlacementRow {
    std::string_view control;
    PerEdition<std::optional<Spot>> at;  // nullopt: the edition has no such control
};

const std::array kPlacements{
    PlacementRow{"Frame15", {Spot{6120, 960}, Spot{4200, 1080}, Spot{7560, 960}}},
    PlacementRow{"Command59", {Spot{8760, 1080}, Spot{5400, 1200}, Spot{8760, 1080}}},
    PlacementRow{"Command61", {Spot{7320, 1200}, Spot{6840, 1320}, std::nullopt}},
    PlacementRow{"Frame4", {Spot{6480, 1980}, Spot{6600, 1980}, Spot{6600, 1980}}},
    PlacementRow{"Frame6", {Spot{6435, 6615}, Spot{6600, 6600}, Spot{6600, 6600}}},
    PlacementRow{
        "Frame23",
        {Spot{6480, 7560, 3375, 795}, Spot{6600, 7560, 3375, 855}, Spot{6600, 7560, 3375, 855}}},
    PlacementRow{"Command23", {Spot{8880, 8400}, Spot{8760, 8520}, Spot{8730, 8610}}},
    PlacementRow{
        "txtMonitor",
        {Spot{225, 8520, 9810, 1605}, Spot{225, 8640, 9690, 1605}, Spot{225, 8520, 9690, 1605}}},
    PlacementRow{"Command4", {Spot{4200, 960}, Spot{6120, 840}, Spot{6120, 840}}},
    PlacementRow{"Command5", {Spot{4680, 1515}, Spot{6600, 1395}, Spot{6600, 1395}}},
};

std::vector<console::Placement> placementsOf(std::size_t column) {
    std::vector<console::Placement> placements;
    for (const PlacementRow& row : kPlacements) {
        if (const std::optional<Spot>& spot = row.at[column]) {
            placements.push_back({row.control, spot->left, spot->top, spot->width, spot->height});
        }
    }
    return placements;
}

console::EditionProfile profileOf(std::size_t column) {
    const auto& types = kProfiles.sensorTypes[column];
    return console::EditionProfile{
        .deliverable = kEditionNames[column],
        .captionModel = kProfiles.captionModel[column],
        .captionSuffix = kProfiles.captionSuffix[column],
        .splashProduct = kProfiles.splashProduct[column],
        .splashPicture = kProfiles.splashPicture[column],
        .sensorTypes = {types.begin(), types.end()},
        .showModuleTemperature = kProfiles.showModuleTemperature[column],
        .hasReset = kProfiles.hasReset[column],
        .registerMap = kProfiles.registerMap[column],
        .windowWidth = kProfiles.windowWidth[column],
        .placements = placementsOf(column),
    };
}

template <std::size_t... Column>
PerEdition<console::EditionProfile> makeProfiles(std::index_sequence<Column...>) {
    return {profileOf(Column)...};
}

template <std::size_t... Column>
PerEdition<Edition> makeEditions(const PerEdition<console::EditionProfile>& profiles,
                                 std::index_sequence<Column...>) {
    return {Edition{kEditionNames[Column], Column, profiles[Column]}...};
}

}  // namespace

std::span<const Edition> allEditions() {
    static const PerEdition<console::EditionProfile> profiles =
        makeProfiles(std::make_index_sequence<kEditionCount>{});
    static const PerEdition<Edition> editions =
        makeEditions(profiles, std::make_index_sequence<kEditionCount>{});
    return editions;
}

const Edition* findEdition(std::string_view name) {
    for (const Edition& edition : allEditions()) {
        if (edition.name == name) {
            return &edition;
        }
    }
    return nullptr;
}

const console::EditionProfile& profileNamed(std::string_view name) {
    if (const Edition* edition = findEdition(name)) {
        return edition->profile;
    }
    throw std::out_of_range("no edition named " + std::string(name));
}

std::span<const std::string_view> editionPlacedControls() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const PlacementRow& row : kPlacements) {
            out.push_back(row.control);
        }
        return out;
    }();
    return names;
}

}  // namespace apps
