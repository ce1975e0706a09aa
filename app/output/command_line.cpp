#include "app/output/command_line.h"

#include "app/output/calculation_file.h"
#include "app/output/make_sheet.h"
#include "calculation/input_check.h"
#include "number/number.h"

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
    // A group the file leaves out is said, not shown as if the file gave it.
    for (const QString& missing : reading.missing)
        Fail(QStringLiteral("%1: %2").arg(path, missing), 0);
    return reading.saved->calculation;
}

// Each input the calculation uses that is not valid, on standard error with the reason its
// field's tooltip gives; 3 where there is one, else 0.
int ReportInvalid(const QString& path, const Calculation& calculation,
                  const Evaluation& evaluation) {
    const std::vector<InvalidInput> invalid = InvalidInputs(calculation, evaluation);
    for (const InvalidInput& input : invalid) {
        QString reason = QString::fromStdString(input.reason);
        if (!reason.isEmpty())
            reason[0] = reason[0].toLower();
        const std::string_view name = NameOf(input.id);
        Fail(QStringLiteral("%1: %2: %3")
                 .arg(path, QString::fromUtf8(name.data(), qsizetype(name.size())), reason),
             0);
    }
    if (invalid.empty())
        return 0;
    return Fail(QStringLiteral("%1: the calculation has invalid inputs").arg(path), 3);
}

// The sheet of a calculation; its invalid inputs are reported and set status to 3 where it
// was 0.
Sheet SheetOf(const QString& path, const Calculation& calculation, int* status) {
    const Evaluation evaluation = Evaluate(calculation);
    const int invalid = ReportInvalid(path, calculation, evaluation);
    if (*status == 0)
        *status = invalid;
    return MakeSheet(calculation, evaluation, calculation.units);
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

// Each file's results; one that cannot be read is told, and the status is 1; else one with
// invalid inputs is told and printed as it stands, and the status is 3.
int PrintResults(const QStringList& files, int digits) {
    int status = 0;
    for (const QString& path : files) {
        QString error;
        const std::optional<Calculation> calculation = Read(path, &error);
        if (!calculation) {
            status = Fail(error, 1);
            continue;
        }
        QString text = AllResultLines(SheetOf(path, *calculation, &status));
        if (digits > 0)
            text = Rounded(text, digits);
        if (files.size() > 1)
            text.prepend(QStringLiteral("File\t%1\t\n").arg(path));
        std::fputs(text.toUtf8().constData(), stdout);
    }
    std::fflush(stdout);
    return status;
}

// The sheet of one file; its invalid inputs are reported unless --results has told them.
int WriteSheet(const QString& file, const QString& pdf, const QString& pictureRoot, bool told) {
    QString error;
    const std::optional<Calculation> calculation = Read(file, &error);
    if (!calculation)
        return Fail(error, 1);
    QGuiApplication::setFont(LookFont());
    int status = 0;
    Sheet sheet = told ? MakeSheet(*calculation, Evaluate(*calculation), calculation->units)
                       : SheetOf(file, *calculation, &status);
    sheet.sectionPicture = ShapePicture(calculation->shape, pictureRoot);
    if (!WriteSheetPdf(pdf, sheet, &error))
        return Fail(QStringLiteral("The calculation sheet could not be saved as \"%1\": %2")
                        .arg(pdf, error),
                    1);
    return status;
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
    int status = parser.isSet(results) ? PrintResults(files, significant) : 0;
    // A sheet is written with invalid inputs too, as the window writes it.
    if (!parser.isSet(sheet) || status == 1)
        return status;
    const QString pdf = parser.value(sheet);
    application.reset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication drawing(argc, argv);
    const int written = WriteSheet(files.first(), pdf, pictureRoot, parser.isSet(results));
    return written != 0 ? written : status;
}

} // namespace zolk
