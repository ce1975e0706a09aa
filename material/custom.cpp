#include "material/material.h"
#include "number/number.h"
#include "number/usable.h"

namespace zolk {

ModulusResult ReadCustomModulus(std::string_view text) {
    const std::optional<double> number = ReadNumber(text);
    if (!number || !(*number >= kUsable))
        return {};
    return {*number, true};
}

} // namespace zolk
