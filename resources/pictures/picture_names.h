#pragma once
// The pictures of the window under their resource names, in the order in which the
// window makes its picture buttons. Every button has a released "_UP" and a pressed
// "_DN" picture of the size given here.
#include <array>
#include <cstdint>
#include <string_view>

namespace pictures {

// The picture pairs by name, in the order of kButtons below.
enum class PictureId : std::uint8_t {
    Rect,
    Rectpipe,
    DoubleT,
    Hprofile,
    Poly6,
    Poly8,
    Lprofile,
    Tprofile,
    T2profile,
    Uprofile,
    Cprofile,
    Circle,
    Oval,
    Triangle,
    Trapez,
    Cross,
    BeamConc,
    BeamLine,
    BeampConc,
    BeampLine,
    CantiConc,
    CantiLine,
    BuckFree,
    BuckPin1,
    BuckPin2,
    BuckSlide,
    Exit,
};

struct ButtonPictures {
    std::string_view base; // resource names are base + "_UP" and base + "_DN"
    int width;
    int height;
};

inline constexpr std::array<ButtonPictures, 27> kButtons = {{
    {"RECT", 100, 100},      {"RECTPIPE", 100, 100},  {"DOUBLET", 100, 100},
    {"HPROFILE", 100, 100},  {"POLY6", 100, 100},     {"POLY8", 100, 100},
    {"LPROFILE", 100, 100},  {"TPROFILE", 100, 100},  {"T2PROFILE", 100, 100},
    {"UPROFILE", 100, 100},  {"CPROFILE", 100, 100},  {"CIRCLE", 100, 100},
    {"OVAL", 100, 100},      {"TRIANGLE", 100, 100},  {"TRAPEZ", 100, 100},
    {"CROSS", 100, 100},     {"BEAM_CONC", 100, 50},  {"BEAM_LINE", 100, 50},
    {"BEAMP_CONC", 100, 50}, {"BEAMP_LINE", 100, 50}, {"CANTI_CONC", 100, 50},
    {"CANTI_LINE", 100, 50}, {"BUCK_FREE", 50, 100},  {"BUCK_PIN1", 50, 100},
    {"BUCK_PIN2", 50, 100},  {"BUCK_SLIDE", 50, 100}, {"EXIT", 25, 25},
}};

static_assert(kButtons.size() == std::size_t(PictureId::Exit) + 1);

// The resource base name of a picture pair.
constexpr std::string_view PictureBase(PictureId id) {
    return kButtons[static_cast<std::size_t>(id)].base;
}

inline constexpr std::string_view kLogo = "ZOLK";     // 50 x 25, 256 colours
inline constexpr std::string_view kIcon = "MAINICON"; // .ico: 32 x 32 and 16 x 16
inline constexpr std::string_view kIcon32 = "MAINICON_32";
inline constexpr std::string_view kIcon16 = "MAINICON_16";
// The icon for the desktop's application menu, MAINICON_<size>.bmp at each of these sizes,
// each drawn at its size; 16 and 32 are the window's own.
inline constexpr std::array<int, 6> kDesktopIconSizes{16, 32, 48, 64, 128, 256};

} // namespace pictures
