#pragma once
// The pictures of the window under their resource names, in the order in which the
// window makes its picture buttons. Every button has a released "_UP" and a pressed
// "_DN" picture of the size given here.
#include <array>
#include <cstdint>
#include <string_view>

namespace pictures {

// The picture pairs by name; kButtons below has a row for each, at its id.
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
    PictureId id;
    std::string_view base; // resource names are base + "_UP" and base + "_DN"
    int width;
    int height;
};

inline constexpr std::array<ButtonPictures, 27> kButtons = {{
    {PictureId::Rect, "RECT", 100, 100},
    {PictureId::Rectpipe, "RECTPIPE", 100, 100},
    {PictureId::DoubleT, "DOUBLET", 100, 100},
    {PictureId::Hprofile, "HPROFILE", 100, 100},
    {PictureId::Poly6, "POLY6", 100, 100},
    {PictureId::Poly8, "POLY8", 100, 100},
    {PictureId::Lprofile, "LPROFILE", 100, 100},
    {PictureId::Tprofile, "TPROFILE", 100, 100},
    {PictureId::T2profile, "T2PROFILE", 100, 100},
    {PictureId::Uprofile, "UPROFILE", 100, 100},
    {PictureId::Cprofile, "CPROFILE", 100, 100},
    {PictureId::Circle, "CIRCLE", 100, 100},
    {PictureId::Oval, "OVAL", 100, 100},
    {PictureId::Triangle, "TRIANGLE", 100, 100},
    {PictureId::Trapez, "TRAPEZ", 100, 100},
    {PictureId::Cross, "CROSS", 100, 100},
    {PictureId::BeamConc, "BEAM_CONC", 100, 50},
    {PictureId::BeamLine, "BEAM_LINE", 100, 50},
    {PictureId::BeampConc, "BEAMP_CONC", 100, 50},
    {PictureId::BeampLine, "BEAMP_LINE", 100, 50},
    {PictureId::CantiConc, "CANTI_CONC", 100, 50},
    {PictureId::CantiLine, "CANTI_LINE", 100, 50},
    {PictureId::BuckFree, "BUCK_FREE", 50, 100},
    {PictureId::BuckPin1, "BUCK_PIN1", 50, 100},
    {PictureId::BuckPin2, "BUCK_PIN2", 50, 100},
    {PictureId::BuckSlide, "BUCK_SLIDE", 50, 100},
    {PictureId::Exit, "EXIT", 25, 25},
}};

// Each row stands at its id, so the rows cannot drift from the names.
constexpr bool IndexedById() {
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (static_cast<std::size_t>(kButtons[i].id) != i)
            return false;
    return kButtons.size() == std::size_t(PictureId::Exit) + 1;
}
static_assert(IndexedById());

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
