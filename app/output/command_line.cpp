#include "app/output/command_line.h"

#include "app/output/calculation_file.h"
#include "app/output/make_sheet.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string_view>

namespace zolk {
namespace {

int Fail(const QString& why, int status) {
    std::fputs(qPrintable(QStringLiteral("zolk: %1\n").arg(why)), stderr);
    return status;
}

// The calculation of a file as the window opens it; else why not, as the window says it.
std::optional<Calculation> Read(const QString& path, QString* error) {
    const FileReading reading = ReadCalculationFileAt(path, {StartCalculation(), 0});
    if (!reading.saved) {
        *error = QStringLiteral("The calculation \"%1\" could not be opened. %2")
                     .arg(QFileInfo(path).fileName(), reading.error);
        return std::nullopt;
    }
    return reading.saved->calculation;
}

Sheet SheetOf(const Calculation& calculation) {
    return MakeSheet(calculation, Evaluate(calculation), calculation.units);
}

// Each file's results; one that cannot be read is told, and the status is 1.
int PrintResults(const QStringList& files) {
    int status = 0;
    for (const QString& path : files) {
        QString error;
        const std::optional<Calculation> calculation = Read(path, &error);
        if (!calculation) {
            status = Fail(error, 1);
            continue;
        }
        QString text = AllResultLines(SheetOf(*calculation));
        if (files.size() > 1)
            text.prepend(QStringLiteral("File\t%1\t\n").arg(path));
        std::fputs(text.toUtf8().constData(), stdout);
    }
    std::fflush(stdout);
    return status;
}

int WriteSheet(const QString& file, const QString& pdf, const QString& pictureRoot) {
    QString error;
    const std::optional<Calculation> calculation = Read(file, &error);
    if (!calculation)
        return Fail(error, 1);
    QGuiApplication::setFont(LookFont());
    Sheet sheet = SheetOf(*calculation);
    sheet.sectionPicture = ShapePicture(calculation->shape, pictureRoot);
    if (!WriteSheetPdf(pdf, sheet, &error))
        return Fail(QStringLiteral("The calculation sheet could not be saved as \"%1\": %2")
                        .arg(pdf, error),
                    1);
    return 0;
}

} // namespace

bool AsksForOutput(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with('-'))
            return true;
    return false;
}

int RunOutput(int argc, char** argv, const QString& pictureRoot) {
    // The arguments are read by a Core application; only a sheet to draw takes a Gui one.
    auto application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZOLK"));
    QCoreApplication::setApplicationName(QStringLiteral("ZOLK"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOLK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A calculator for one straight, prismatic member: section values, beam "
                       "bending, Euler buckling and their checks."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A calculation (.zolk) to open; --results takes "
                                                "several."));
    const QCommandLineOption results(
        QStringLiteral("results"),
        QStringLiteral("Print every result of each FILE as tab-separated lines (name, value, "
                       "unit), without a window."));
    const QCommandLineOption sheet(
        QStringLiteral("sheet"),
        QStringLiteral("Write the calculation sheet of FILE to OUT.pdf, without a window."),
        QStringLiteral("OUT.pdf"));
    parser.addOption(results);
    parser.addOption(sheet);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments()))
        return Fail(parser.errorText() + QStringLiteral(" (zolk --help lists the options)"), 2);
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(
            qPrintable(QStringLiteral("ZOLK %1\n").arg(QCoreApplication::applicationVersion())),
            stdout);
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (!parser.isSet(results) && !parser.isSet(sheet))
        return Fail(QStringLiteral("a calculation file opens without options"), 2);
    if (files.isEmpty())
        return Fail(QStringLiteral("--results and --sheet need a calculation FILE"), 2);
    if (parser.isSet(sheet) && files.size() > 1)
        return Fail(QStringLiteral("--sheet makes the sheet of one calculation file"), 2);
    int status = parser.isSet(results) ? PrintResults(files) : 0;
    if (!parser.isSet(sheet) || status != 0)
        return status;
    const QString pdf = parser.value(sheet);
    application.reset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication drawing(argc, argv);
    return WriteSheet(files.first(), pdf, pictureRoot);
}

} // namespace zolk
