// Writes the desktop icons of the hicolor theme from the generator's icon bitmaps:
// OUTPUT/NxN/apps/ID.png for each size, each drawn at its size.
// Usage: zolk_icon_png PICTURE_FOLDER OUTPUT_FOLDER ID
#include "picture_names.h"

#include <QDir>
#include <QImage>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: zolk_icon_png PICTURE_FOLDER OUTPUT_FOLDER ID\n", stderr);
        return 2;
    }
    const QString pictures = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString id = QString::fromLocal8Bit(argv[3]);
    for (const int size : pictures::kDesktopIconSizes) {
        const QString name = QString::fromLatin1(pictures::kIcon.data(), pictures::kIcon.size()) +
                             QStringLiteral("_%1.bmp").arg(size);
        const QImage icon(pictures + QLatin1Char('/') + name, "BMP");
        const QString folder = output + QStringLiteral("/%1x%1/apps").arg(size);
        if (icon.size() != QSize(size, size) || !QDir().mkpath(folder) ||
            !icon.convertToFormat(QImage::Format_ARGB32)
                 .save(folder + QLatin1Char('/') + id + QStringLiteral(".png"), "PNG")) {
            std::fprintf(stderr, "zolk_icon_png: cannot write the %d pixel icon\n", size);
            return 1;
        }
    }
    return 0;
}
