// The thermocouple edition: module TQ8-T on the current register map.
#pragma once

#include "apps/common/version_info.h"
#include "console/edition_profile.h"

const console::EditionProfile& tq8tProfile();
const apps::VersionInfo& tq8tVersionInfo();
