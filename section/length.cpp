#include "number/number.h"
#include "number/usable.h"
#include "section/section.h"

namespace zolk {

LengthResult ReadLength(std::string_view text) {
    const std::optional<double> number = ReadNumber(text);
    if (!number || !(*number > kUsable))
        return {};
    return {*number, true};
}

} // namespace zolk
