/*
 * Joins station prefix, template and value digits into the text of a frame, or sets a notice when
 * the address gives no prefix.
 */
#include "console/logic/request_text.h"

#include <string>

#include "console/logic/value_digits.h"

namespace console {

void completeFrameText(RequestPlan& plan, const RequestText& request,
                       std::string_view slaveaddrText, std::string_view valueDigits,
                       const EditionProfile& edition) {
    const std::string_view body = request.resolve(edition);
    // Tested before the prefix is worked out, so an invalid address box cannot stop a whole frame.
    if (request.wholeFrame) {
        plan.frameText = std::string(body).append(valueDigits);
        return;
    }
    const std::optional<std::string> prefix = stationPrefix(slaveaddrText);
    if (!prefix) {
        plan.notice = Notice{"站地址无效!", forms::MessageIcon::Information};
        return;
    }
    plan.frameText = *prefix + std::string(body) + std::string(valueDigits);
}

}  // namespace console
