// The editions library against the list the build makes programs from and
// against the window's control table, without opening a window: every name
// that a profile or a request table gives a control must be a control.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "apps/editions/editions.h"
#include "console/logic/channel_panels.h"
#include "console/logic/read_requests.h"
#include "console/logic/reply_decoder.h"
#include "console/logic/write_requests.h"
#include "console/main_window_controls.h"
#include "listed_editions.h"

namespace {

using console::ControlRow;
using console::EditionProfile;

// The rows of the control table that an edition builds.
const ControlRow* rowIn(const EditionProfile& profile, std::string_view name) {
    // Gives null in two cases: the name is in no row, or the row exists but this edition does not
    // build it. Callers that must tell the two apart ask inControlTable as well.
    for (const ControlRow& row : console::mainWindowControls()) {
        if (row.name == name) {
            // Only the PresentWithReset rule can take a row away, and only from a profile without
            // reset; rows with other rules count as present in every edition.
            const bool absent =
                row.rule == console::EditionRule::PresentWithReset && !profile.hasReset;
            return absent ? nullptr : &row;
        }
    }
    return nullptr;
}

// Looks at the table alone, whatever the edition, so a control that some edition leaves out still
// counts as known.
bool inControlTable(std::string_view name) {
    const auto& rows = console::mainWindowControls();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const ControlRow& row) { return row.name == name; });
}

// The names are collected in library order and compared as vectors, so an edition that is missing,
// added or moved on either side fails.
TEST(Editions, TheListFileAndTheLibraryNameTheSameEditionsInOrder) {
    std::vector<std::string> library;
    for (const apps::Edition& edition : apps::allEditions()) {
        library.emplace_back(edition.name);
        EXPECT_EQ(edition.profile.deliverable, edition.name);
        // Compares addresses, so the lookup must return the library's own element. Two editions of
        // one name would fail here too, since the lookup can match only one of them.
        EXPECT_EQ(apps::findEdition(edition.name), &edition);
    }
    EXPECT_EQ(tq8test::listedEditionNames(), library);
    // An unknown name is answered in two ways: findEdition returns null, while profileNamed, which
    // returns a reference, throws.
    EXPECT_EQ(apps::findEdition("tq8x_console"), nullptr);
    EXPECT_THROW(apps::profileNamed("tq8x_console"), std::out_of_range);
}

TEST(Editions, EachListedModuleMatchesItsProfile) {
    for (const tq8test::ListedEdition& listed : tq8test::listedEditions()) {
        SCOPED_TRACE(listed.name);
        const EditionProfile& profile = apps::profileNamed(listed.name);
        const bool legacy = profile.registerMap == console::RegisterMap::Legacy;
        // Counts as RTD only with exactly these two types in this order; any other list is
        // expected to be a thermocouple edition.
        const bool rtd = profile.sensorTypes == std::vector<std::string_view>{"PT100", "PT1000"};
        // The arguments are compared in order, so the map option has to come before the sensor
        // option in the list.
        const std::vector<std::string> expected{"--map", legacy ? "legacy" : "current", "--sensors",
                                                rtd ? "rtd" : "thermocouple"};
        EXPECT_EQ(listed.simArgs, expected);
    }
}

// Checks both directions: each name in the placed list has the right number of placements, and no
// placement names a control outside that list.
TEST(Editions, EachPlacesEveryEditionPlacedControlItHasExactlyOnce) {
    const auto placed = apps::editionPlacedControls();
    EXPECT_EQ(
        std::set<std::string_view>(placed.begin(), placed.end()),
        (std::set<std::string_view>{"Frame15", "Command59", "Command61", "Frame4", "Frame6",
                                    "Frame23", "Command23", "txtMonitor", "Command4", "Command5"}));
    for (const apps::Edition& edition : apps::allEditions()) {
        SCOPED_TRACE(edition.name);
        const EditionProfile& profile = edition.profile;
        for (std::string_view name : placed) {
            EXPECT_TRUE(inControlTable(name)) << name << " is no control of the window";
            const auto count =
                std::count_if(profile.placements.begin(), profile.placements.end(),
                              [&](const console::Placement& p) { return p.control == name; });
            // A control the edition builds needs one placement, and one it leaves out needs none,
            // so a leftover placement fails just like a missing or double one.
            EXPECT_EQ(count, rowIn(profile, name) != nullptr ? 1 : 0) << name;
        }
        for (const console::Placement& placement : profile.placements) {
            EXPECT_NE(std::find(placed.begin(), placed.end(), placement.control), placed.end())
                << placement.control;
        }
    }
    // Ten names are placed by editions, so nine means that this edition lacks exactly one of them,
    // which by rowIn is a control bound to the reset.
    EXPECT_EQ(apps::profileNamed("tq8r_console").placements.size(), 9u);
}

TEST(Editions, EveryControlTheRequestTablesNameIsInTheControlTable) {
    // A set, because one control may be named by several tables; a wrong name is then reported
    // once.
    std::set<std::string_view> named;
    for (const console::ReadButton& row : console::readButtons()) {
        named.insert(row.button);
        named.insert(row.clears.begin(), row.clears.end());
    }
    for (const console::WriteButton& row : console::writeButtons()) {
        named.insert(row.button);
        // Rows may name no control. The empty name has to be left out, as the lookup below would
        // report it as unknown.
        if (!row.control.empty()) {
            named.insert(row.control);
        }
    }
    for (const console::ChannelPanel& panel : console::channelPanels()) {
        named.insert(panel.setAllButton);
        named.insert(panel.resetButton);
        named.insert(panel.channelButtons.begin(), panel.channelButtons.end());
    }
    for (const console::DecodeStep& step : console::decodeSteps()) {
        // The timer steps name a timer of the window, no control.
        if (step.kind != console::StepKind::StopTimer && !step.control.empty()) {
            named.insert(step.control);
        }
    }
    // Uses EXPECT, so that one run lists every unknown name instead of stopping at the first.
    for (std::string_view name : named) {
        EXPECT_TRUE(inControlTable(name)) << name;
    }
}

}  // namespace
