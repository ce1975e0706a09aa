// Draws every picture of the window into the folder given as the only argument:
// NAME.bmp for the 54 button pictures and the logo, NAME@2x.bmp for the same drawn for a
// device pixel ratio of 2, MAINICON.ico, and the icon at each desktop size as
// MAINICON_<size>.bmp (MAINICON_32.bmp and MAINICON_16.bmp are the window's).
#include "bitmap_file.h"
#include "picture_names.h"
#include "pictures.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

using namespace pictures;

namespace {

// The button pictures and the logo for one device pixel ratio: NAME.bmp at 1 and
// NAME@2x.bmp, twice the size each way, at 2.
void writePictures(const std::filesystem::path& folder, int scale) {
    const DrawingScale drawingAt(scale);
    // Appended piece by piece: GCC 12 at -O3 warns falsely on "@" + std::to_string(...).
    std::string suffix;
    if (scale != 1) {
        suffix = "@";
        suffix += std::to_string(scale);
        suffix += 'x';
    }
    std::map<std::string, Canvas> drawn;
    for (auto family : {sectionPictures, loadCasePictures, columnPictures, exitPictures}) {
        for (Picture& p : family()) {
            drawn.emplace(p.name, p.canvas);
        }
    }
    for (const ButtonPictures& button : kButtons) {
        const std::string up = std::string(button.base) + "_UP";
        const std::string dn = std::string(button.base) + "_DN";
        const auto u = drawn.find(up);
        if (u == drawn.end()) {
            throw std::runtime_error("no picture " + up);
        }
        if (u->second.deviceWidth() != button.width * scale ||
            u->second.deviceHeight() != button.height * scale) {
            throw std::runtime_error(up + " has the wrong size");
        }
        // The exit image brings its own pressed picture; every selector's is derived.
        const auto d = drawn.find(dn);
        const Canvas down = d != drawn.end() ? d->second : pressed(u->second);
        writeFile(folder / (up + suffix + ".bmp"), encodeBmp4(u->second));
        writeFile(folder / (dn + suffix + ".bmp"), encodeBmp4(down));
    }
    writeFile(folder / (std::string(kLogo) + suffix + ".bmp"), encodeBmp8(logoPicture()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zolk_picturegen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        writePictures(folder, 1);
        writePictures(folder, 2);
        const Canvas icon32 = iconPicture(32);
        const Canvas icon16 = iconPicture(16);
        writeFile(folder / (std::string(kIcon) + ".ico"), encodeIco({&icon32, &icon16}));
        for (const int size : kDesktopIconSizes) {
            std::string name(kIcon);
            name += '_';
            name += std::to_string(size);
            writeFile(folder / (name + ".bmp"), encodeBmp4(iconPicture(size)));
        }
    } catch (const std::exception& e) {
        std::cerr << "zolk_picturegen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
