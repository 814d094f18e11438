#include "apps/tq8t_console/tq8t_profile.h"

#include "tools/artwork/artwork_resources.h"

const console::EditionProfile& tq8tProfile() {
    static const console::EditionProfile profile{
        .deliverable = "tq8t_console",
        .captionModel = "TQ8-T 热电偶型 调试软件",
        .captionSuffix = " V1.1",
        .splashProduct = "TQ8-T温度变送模块调试软件 Corvane",
        .splashPicture = artwork::kSplashThermocouple,
        .sensorTypes = {"K", "J", "R", "S", "T", "E", "B", "N"},
        .showModuleTemperature = true,
        .hasReset = true,
        .registerMap = console::RegisterMap::Current,
        .windowWidth = 10275,
        // This edition's column of the placement table (twips); it matches the
        // window's own layout, and is listed so every edition carries one.
        .placements =
            {
                {"Frame15", 6120, 960, {}, {}},
                {"Command59", 8760, 1080, {}, {}},
                {"Command61", 7320, 1200, {}, {}},
                {"Frame4", 6480, 1980, {}, {}},
                {"Frame6", 6435, 6615, {}, {}},
                {"Frame23", 6480, 7560, 3375, 795},
                {"Command23", 8880, 8400, {}, {}},
                {"txtMonitor", 225, 8520, 9810, 1605},
                {"Command4", 4200, 960, {}, {}},
                {"Command5", 4680, 1515, {}, {}},
            },
    };
    return profile;
}

const apps::VersionInfo& tq8tVersionInfo() {
    static const apps::VersionInfo info{
        .productName = "TQ8-T",
        .internalName = "tq8t_console",
        .originalFilename = "tq8t_console.exe",
        .companyName = "Corvane",
        .legalTrademarks = "Velquor",
        .fileVersion = "1.00",
        .productVersion = "1.00",
        .numericVersion = {1, 0, 0, 0},
    };
    return info;
}
