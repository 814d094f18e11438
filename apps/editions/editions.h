// Every edition of the console: its profile and its version resource, looked
// up by the program's file name.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "apps/editions/edition_names.h"
#include "console/logic/edition_profile.h"

namespace apps {

struct Edition {
    std::string_view name;  // the program's file name, without extension
    std::size_t column;     // its column in the edition tables
    const console::EditionProfile& profile;
};

// All editions, in the order of kEditionNames.
std::span<const Edition> allEditions();

// The edition named `name`; nullptr for none.
const Edition* findEdition(std::string_view name);

// The profile of the edition named `name`; throws std::out_of_range for none.
const console::EditionProfile& profileNamed(std::string_view name);

// The controls that each edition places on its own (edition_profiles.cpp),
// whether a given edition has them or not.
std::span<const std::string_view> editionPlacedControls();

}  // namespace apps
