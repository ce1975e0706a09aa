#include "app/output/command_line.h"

#include "app/output/calculation_file.h"
#include "app/output/make_sheet.h"
#include "app/shared/table_text.h"
#include "calculation/input_check.h"
#include "number/number.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string_view>
#include <utility>

namespace zolk {
namespace {

// One line on standard error.
void Say(const QString& what) {
    std::fputs(qPrintable(QStringLiteral("zolk: %1\n").arg(what)), stderr);
}

int Fail(const QString& why, int status) {
    Say(why);
    return status;
}

// A calculation file as the window opens it, evaluated once, and its sheet.
struct Loaded {
    Calculation calculation;
    Sheet sheet;
};

// Reads and evaluates a file. A group it leaves out and each input it uses that is not
// valid are told on standard error with the words the window uses, and the latter set status
// to 3 where it was 0; a file that cannot be read is told, sets status to 1 and gives nothing.
std::optional<Loaded> Load(const QString& path, int* status) {
    const FileReading reading = ReadCalculationFileAt(path, {StartCalculation(), 0});
    if (!reading.saved) {
        *status = Fail(QStringLiteral("The calculation \"%1\" could not be opened. %2")
                           .arg(QFileInfo(path).fileName(), reading.error),
                       1);
        return std::nullopt;
    }
    for (const QString& missing : reading.missing)
        Say(QStringLiteral("%1: %2").arg(path, missing));
    const Calculation& calculation = reading.saved->calculation;
    const Evaluation evaluation = Evaluate(calculation);
    const std::vector<InvalidInput> invalid = InvalidInputs(calculation, evaluation);
    for (const InvalidInput& input : invalid) {
        QString reason = QString::fromStdString(input.reason);
        if (!reason.isEmpty())
            reason[0] = reason[0].toLower();
        Say(QStringLiteral("%1: %2: %3").arg(path, TableText(NameOf(input.id)), reason));
    }
    if (!invalid.empty()) {
        Say(QStringLiteral("%1: the calculation has invalid inputs").arg(path));
        if (*status == 0)
            *status = 3;
    }
    return Loaded{calculation, MakeSheet(calculation, evaluation, calculation.units)};
}

// The lines with each value rounded to the significant digits, for people who read them; a
// value that is no number (a verdict, "—") as it stands.
QString Rounded(const QString& lines, int digits) {
    QStringList out;
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        QStringList columns = line.split(QLatin1Char('\t'));
        bool number = false;
        const double value = columns.size() == 3 ? columns[1].toDouble(&number) : 0;
        // Rounded, then written as the shortest text of the rounded value: 210000, not 2.1e+05.
        if (number)
            columns[1] =
                QString::fromStdString(EnteredText(QString::number(value, 'g', digits).toDouble()));
        out << columns.join(QLatin1Char('\t'));
    }
    return out.join(QLatin1Char('\n'));
}

// A file's results, headed by its name where there are several files.
void PrintResults(const QString& path, const Sheet& sheet, bool headed, int digits) {
    QString text = AllResultLines(sheet);
    if (digits > 0)
        text = Rounded(text, digits);
    if (headed)
        text.prepend(QStringLiteral("File\t%1\t\n").arg(path));
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// The sheet of a loaded file, with the picture of its shape.
int WriteSheet(Loaded loaded, const QString& pdf, const QString& pictureRoot) {
    QGuiApplication::setFont(LookFont());
    loaded.sheet.sectionPicture = ShapePicture(loaded.calculation.shape, pictureRoot);
    QString error;
    if (!WriteSheetPdf(pdf, loaded.sheet, &error))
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
    const QCommandLineOption digits(
        QStringLiteral("digits"),
        QStringLiteral("With --results: each value rounded to N significant digits (1 to 17); "
                       "without it, every digit of the exact value."),
        QStringLiteral("N"));
    parser.addOption(results);
    parser.addOption(sheet);
    parser.addOption(digits);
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
    int significant = 0;
    if (parser.isSet(digits)) {
        bool number = false;
        significant = parser.value(digits).toInt(&number);
        if (!number || significant < 1 || significant > 17)
            return Fail(QStringLiteral("--digits takes a number of digits from 1 to 17"), 2);
    }
    // Each file read and evaluated once, its results printed as soon as it is.
    int status = 0;
    std::optional<Loaded> loaded;
    for (const QString& path : files) {
        loaded = Load(path, &status);
        if (loaded && parser.isSet(results))
            PrintResults(path, loaded->sheet, files.size() > 1, significant);
    }
    // A sheet is written with invalid inputs too, as the window writes it.
    if (!parser.isSet(sheet) || !loaded)
        return status;
    const QString pdf = parser.value(sheet);
    application.reset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication drawing(argc, argv);
    const int written = WriteSheet(std::move(*loaded), pdf, pictureRoot);
    return written != 0 ? written : status;
}

} // namespace zolk
