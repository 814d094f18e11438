// Where a request button's fixed text comes from: one text for every edition,
// or the template of the edition's register map.
#pragma once

#include <string_view>

#include "console/logic/edition_profile.h"
#include "console/logic/request_plan.h"

namespace console {

struct RequestText {
    std::string_view text;                             // template behind the station prefix
    std::string_view MapTemplates::*perMap = nullptr;  // when set, the map's template instead
    bool wholeFrame = false;  // text is the whole frame text: no station prefix

    std::string_view resolve(const EditionProfile& edition) const {
        return perMap != nullptr ? edition.templates().*perMap : text;
    }
};

// How the request tables spell their rows' texts.
constexpr RequestText fixed(std::string_view text) {
    return {text, nullptr, false};
}
constexpr RequestText whole(std::string_view text) {
    return {text, nullptr, true};
}
constexpr RequestText mapped(std::string_view MapTemplates::*member) {
    return {{}, member, false};
}

// Sets plan.frameText to station prefix, template and value digits (a whole
// frame text as it stands), or, when the station-address box gives no prefix,
// plan.notice to "站地址无效!".
void completeFrameText(RequestPlan& plan, const RequestText& request,
                       std::string_view slaveaddrText, std::string_view valueDigits,
                       const EditionProfile& edition);

}  // namespace console
