#include "app/form/entry.h"

#include "app/form/kalvero.h"
#include "app/form/messages.h"
#include "app/output/command_line.h"
#include "app/output/sheet.h"
#include "app/shared/bitmap_resource.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>
#include <QWindow>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

namespace zolk {

namespace {

// Qt aborts without a display; say so in one plain line instead.
bool HasDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

QIcon MainIcon(const QString& pictureRoot) {
    QIcon icon;
    for (const char* name : {"MAINICON_32", "MAINICON_16"}) {
        const QImage image = LoadBitmapResource(pictureRoot + QLatin1String(name));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

void ApplyLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(LookFont());
}

int RunZolk(int argc, char** argv, const QString& pictureRoot) {
    // Output without a window needs no display, nor a widget.
    if (AsksForOutput(argc, argv))
        return RunOutput(argc, argv, pictureRoot);
    if (argc > 2) {
        std::fputs("zolk: one calculation file at a time\n", stderr);
        return 2;
    }
    if (!HasDisplay()) {
        std::fputs("zolk: no display found (set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
        return 1;
    }
#if defined(Q_OS_LINUX)
    // A Wayland client may neither shape nor move its own window; XWayland may.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZOLK"));
    QApplication::setApplicationName(QStringLiteral("ZOLK"));
    // No display name of its own: the platform would append it to every title, and the
    // calculation's title is "ZOLK — name.zolk" as it stands.
    QApplication::setApplicationVersion(QStringLiteral(ZOLK_VERSION));
    ApplyLook();
    QApplication::setWindowIcon(MainIcon(pictureRoot));

    std::unique_ptr<TKalvero> form;
    try {
        form = std::make_unique<TKalvero>(nullptr, pictureRoot);
        const QStringList arguments = QApplication::arguments();
        const QString fileToOpen = arguments.size() > 1 ? arguments.at(1) : QString();
        form->setWindowTitle(QStringLiteral("Kalvero"));
        // The task bar names the program, not the form: the platform window gets the
        // application's name, and the calculation's file beside it once it has one.
        form->winId();
        form->windowHandle()->setTitle(QApplication::applicationDisplayName());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            form->move(TKalvero::Placement(screen->availableGeometry()));
        form->show();
        // A file named on the command line opens in the window; one that cannot be read says
        // why there and on standard error, and the window starts as it always does.
        if (!fileToOpen.isEmpty()) {
            const FileReading reading = ReadCalculationFileAt(fileToOpen, {});
            if (!reading.saved)
                std::fputs(qPrintable(QStringLiteral("zolk: %1\n").arg(reading.error)), stderr);
            form->OpenCalculation(fileToOpen);
        }
        QApplication::exec();
    } catch (const std::exception& error) {
        ShowMessage(nullptr, QString::fromLocal8Bit(error.what()));
        return 1;
    }
    return 0;
}

} // namespace zolk
