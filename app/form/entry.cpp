#include "app/form/entry.h"

#include "app/form/bitmap_resource.h"
#include "app/form/kalvero.h"
#include "app/form/messages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QIcon>
#include <QScopeGuard>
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
    QFont font;
    font.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setPixelSize(11);
    QApplication::setFont(font);
}

namespace {

// Whether the arguments ask for output without a window (every option does: the window
// takes only a file): then no display is needed, and a wrong option is told as such.
bool Headless(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with('-'))
            return true;
    return false;
}

// The command line: a file to open, or output made from a file without a window. Gives the
// exit status when it has done all there is to do, nothing when the window should run.
std::optional<int> RunCommandLine(TKalvero& form, const QStringList& arguments,
                                  QString* fileToOpen) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A calculator for one straight, prismatic member: section values, beam "
                       "bending, Euler buckling and their checks."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A calculation (.zolk) to open."));
    const QCommandLineOption results(
        QStringLiteral("results"),
        QStringLiteral("Print every result of FILE as tab-separated lines (name, value, unit), "
                       "without a window."));
    const QCommandLineOption sheet(
        QStringLiteral("sheet"),
        QStringLiteral("Write the calculation sheet of FILE to OUT.pdf, without a window."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(results);
    parser.addOption(sheet);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const auto fail = [](const QString& why, int status) {
        std::fputs(qPrintable(QStringLiteral("zolk: %1\n").arg(why)), stderr);
        return status;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText() + QStringLiteral(" (zolk --help lists the options)"), 2);
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(qPrintable(QStringLiteral("ZOLK %1\n").arg(QApplication::applicationVersion())),
                   stdout);
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return fail(QStringLiteral("one calculation file at a time"), 2);
    const bool headless = parser.isSet(results) || parser.isSet(sheet);
    if (!headless) {
        if (!files.isEmpty())
            *fileToOpen = files.first();
        return std::nullopt;
    }
    if (files.isEmpty())
        return fail(QStringLiteral("--results and --sheet need a calculation FILE"), 2);
    // The file's errors go to standard error, not to a box no one sees.
    static QString lastMessage;
    const MessageHandler previous =
        SetMessageHandler([](QWidget*, const QString& text) { lastMessage = text; });
    const auto restore = qScopeGuard([previous] { SetMessageHandler(previous); });
    if (!form.OpenCalculation(files.first()))
        return fail(lastMessage, 1);
    if (parser.isSet(results))
        std::fputs(form.AllResultLines().toUtf8().constData(), stdout);
    if (parser.isSet(sheet) && !form.SaveCalculationSheet(parser.value(sheet)))
        return fail(lastMessage, 1);
    return 0;
}

} // namespace

int RunZolk(int argc, char** argv, const QString& pictureRoot) {
    const bool headless = Headless(argc, argv);
    // Output without a window needs no display.
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!headless && !HasDisplay()) {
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
        QString fileToOpen;
        if (const std::optional<int> status =
                RunCommandLine(*form, QApplication::arguments(), &fileToOpen))
            return *status;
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
