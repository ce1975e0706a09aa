/*
 * Turns a saved calculation into indented JSON and reads such bytes back. Writing fills one JSON
 * object per group through `put`, then nests every group but the first inside the first. Reading
 * runs in order: an emptiness check, the JSON parse, the format and version checks, then a Reader
 * pulls each choice, title and input from a copy of `start`. The Reader's first fault refuses the
 * whole file. ReadCalculationFileAt adds checks on the file's existence, readability and size, and
 * WriteFileWhole goes through QSaveFile so the file at the path is replaced only when the write is
 * whole.
 */
#include "app/output/calculation_file.h"

#include "calculation/file_schema.h"
#include "design/design.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <array>

namespace zolk {
namespace {

using file::Group;
using file::Key;

// The length is passed explicitly because a string_view need not end in a null.
QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString GroupName(Group group) {
    return Name(file::kGroupKeys[static_cast<std::size_t>(group)]);
}

// The index must lie within kDeflectionLimits. Writing falls back to the default limit for an
// index outside it, and reading builds its names by looping over the table itself.
QString LimitName(int index) {
    return QStringLiteral("L/%1").arg(kDeflectionLimits[static_cast<std::size_t>(index)]);
}

// A table of tokens as texts, by code.
template <std::size_t N>
std::array<QString, N> Names(const std::array<std::string_view, N>& tokens) {
    std::array<QString, N> names;
    for (std::size_t i = 0; i < N; ++i)
        names[i] = Name(tokens[i]);
    return names;
}

// The token of a code, the first where the code is out of range.
template <std::size_t N> QString Token(const std::array<std::string_view, N>& tokens, int code) {
    // A code outside 0..N-1 writes the first token: code -1 or code N both give tokens[0], so
    // writing never fails on a stray code.
    return Name(tokens[code >= 0 && static_cast<std::size_t>(code) < N ? code : 0]);
}

// Reading, which stops at the first fault and says where.
class Reader {
  public:
    // An empty error_ means no fault so far. Every read after a fault gives nothing, so the caller
    // checks failed() once at the end.
    explicit Reader(const QJsonObject& top) : top_(top) {}

    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }

    // The object of a group, or an empty one where the file has none.
    QJsonObject GroupOf(Group group) {
        // The top-level group is the top object itself. A group key holding a non-object records a
        // fault and returns toObject(), which is an empty object.
        if (group == Group::Top)
            return top_;
        const QJsonValue value = top_.value(GroupName(group));
        if (value.isUndefined())
            return {};
        if (!value.isObject())
            Fail(QStringLiteral("\"%1\" must be a group of values").arg(GroupName(group)));
        return value.toObject();
    }

    // A text where the file has one; nothing where it has none.
    std::optional<QString> Text(const Key& at) {
        const QJsonValue value = GroupOf(at.group).value(Name(at.key));
        // failed() is tested after the lookup, so a fault raised by GroupOf, or by any earlier
        // read, also yields nothing here.
        if (value.isUndefined() || failed())
            return std::nullopt;
        if (!value.isString()) {
            Fail(QStringLiteral("\"%1\" must be a text").arg(Path(at)));
            return std::nullopt;
        }
        return value.toString();
    }

    // One of the names given, by its index; the start where the file has none.
    template <std::size_t N>
    int Choice(const Key& at, const std::array<QString, N>& names, int start) {
        // An absent key or an earlier fault gives start. The result is the name's position in
        // names, so names must stand in code order.
        const std::optional<QString> name = Text(at);
        if (!name)
            return start;
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == *name)
                return static_cast<int>(i);
        Fail(QStringLiteral("\"%1\" names no choice this program knows: \"%2\"")
                 .arg(Path(at), *name));
        return start;
    }

    // An input: a text typed in the file's units, or a text with the units it was typed in.
    void Input(InputId id, UnitSystem units, Calculation& c) {
        // A bare string counts as typed in the file's units. An object must hold both "text" and
        // "units" as strings, and the units token's position in kUnitTokens is cast to UnitSystem,
        // so that table must follow the enum's order.
        const auto k = static_cast<std::size_t>(id);
        const Key& at = file::kInputKeys[k];
        const QJsonValue value = GroupOf(at.group).value(Name(at.key));
        if (value.isUndefined() || failed())
            return;
        if (value.isString()) {
            InputText(c, id) = value.toString().toStdString();
            c.typedIn[k] = units;
            return;
        }
        const QJsonObject typed = value.toObject();
        if (!value.isObject() || !typed.value(QLatin1String("text")).isString() ||
            !typed.value(QLatin1String("units")).isString()) {
            Fail(QStringLiteral("\"%1\" must be a text, or a text with its units").arg(Path(at)));
            return;
        }
        InputText(c, id) = typed.value(QLatin1String("text")).toString().toStdString();
        const QString unitName = typed.value(QLatin1String("units")).toString();
        for (std::size_t s = 0; s < file::kUnitTokens.size(); ++s)
            if (Name(file::kUnitTokens[s]) == unitName) {
                c.typedIn[k] = static_cast<UnitSystem>(s);
                return;
            }
        Fail(QStringLiteral("\"%1\" names units this program does not know: \"%2\"")
                 .arg(Path(at), unitName));
    }

  private:
    // A key in a group is named "group.key" in messages; a top-level key is named by its key
    // alone.
    static QString Path(const Key& at) {
        return at.group != Group::Top
                   ? QStringLiteral("%1.%2").arg(GroupName(at.group), Name(at.key))
                   : Name(at.key);
    }
    // Only the first reason is kept, so the message names the first fault met.
    void Fail(const QString& why) {
        if (error_.isEmpty())
            error_ = why;
    }

    QJsonObject top_;
    QString error_;
};

// Line and column of a byte offset, counted from 1.
std::pair<int, int> Place(const QByteArray& bytes, qsizetype offset) {
    // Lines advance on '\n'. Columns skip UTF-8 continuation bytes (10xxxxxx), so a character of
    // several bytes counts once: "é" as 0xC3 0xA9 advances the column only at 0xC3.
    int line = 1, column = 1;
    for (qsizetype i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

} // namespace

QByteArray CalculationFileBytes(const SavedCalculation& saved) {
    const Calculation& c = saved.calculation;
    const UnitSystem units = c.units;
    // Indexed by the Group value. groups[0] becomes the top object below, so the top-level group
    // must have index 0 for its keys to land at the top level.
    std::array<QJsonObject, file::kGroupKeys.size()> groups;
    const auto put = [&groups](const Key& at, const QJsonValue& value) {
        groups[static_cast<std::size_t>(at.group)].insert(Name(at.key), value);
    };
    put({Group::Top, "format"}, Name(file::kFormat));
    put({Group::Top, "version"}, file::kVersion);
    put(file::kUnitsKey, Token(file::kUnitTokens, static_cast<int>(units)));
    put(file::kPageKey, Token(file::kPageTokens, saved.page));
    put(file::kMaterialKey, Token(file::kMaterialTokens, c.material));
    put(file::kShapeKey, Token(file::kShapeTokens, c.shape));
    put(file::kLoadCaseKey, Token(file::kLoadCaseTokens, c.loadCase));
    // A stored limit past the table writes the default limit's name instead of indexing out of
    // range.
    put(file::kLimitKey,
        LimitName(c.deflectionLimit < kDeflectionLimits.size() ? c.deflectionLimit
                                                               : kDefaultDeflectionLimit));
    put(file::kBucklingKey, Token(file::kBucklingTokens, c.bucklingCase));
    put(file::kMethodKey, Name(kDesignMethods[static_cast<std::size_t>(c.designMethod)].name));
    for (const auto& [at, text] : file::kTitleKeys)
        put(at, QString::fromStdString(c.title.*text));
    for (int i = 0; i < kInputCount; ++i) {
        const auto id = static_cast<InputId>(i);
        const QString text = QString::fromStdString(InputText(c, id));
        // A text typed in other units than the file's says which.
        const UnitSystem typedIn = c.typedIn[static_cast<std::size_t>(i)];
        put(file::kInputKeys[static_cast<std::size_t>(i)],
            typedIn == units
                ? QJsonValue(text)
                : QJsonValue(QJsonObject{{QStringLiteral("text"), text},
                                         {QStringLiteral("units"),
                                          Token(file::kUnitTokens, static_cast<int>(typedIn))}}));
    }
    QJsonObject top = groups[0];
    for (std::size_t g = 1; g < groups.size(); ++g)
        top.insert(Name(file::kGroupKeys[g]), groups[g]);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

FileReading ReadCalculationFile(const QByteArray& bytes, const SavedCalculation& start) {
    FileReading out;
    // Bytes that are only whitespace count as empty.
    if (bytes.trimmed().isEmpty()) {
        out.error = QStringLiteral("The file is empty.");
        return out;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        const auto [line, column] = Place(bytes, parse.offset);
        out.error = QStringLiteral("The file is not JSON: %1 at line %2, column %3.")
                        .arg(parse.errorString())
                        .arg(line)
                        .arg(column);
        return out;
    }
    // object() gives an empty object for a document that is not an object, so isObject() is tested
    // as well.
    const QJsonObject top = document.object();
    if (!document.isObject() ||
        top.value(QStringLiteral("format")).toString() != Name(file::kFormat)) {
        out.error = QStringLiteral("The file is JSON, but not a ZOLK calculation.");
        return out;
    }
    const QJsonValue version = top.value(QStringLiteral("version"));
    // The version must be a whole number of at least 1: 1.5 fails because its integer reading
    // differs from its double, and 0 fails the last test.
    if (!version.isDouble() || version.toDouble() != version.toInt() || version.toInt() < 1) {
        out.error = QStringLiteral("The file has no version of a ZOLK calculation.");
        return out;
    }
    // Only newer versions are refused; any version from 1 up to kVersion is read.
    if (version.toInt() > file::kVersion) {
        out.error = QStringLiteral("The file was written by a newer ZOLK (version %1 of the "
                                   "format); this one reads version %2.")
                        .arg(version.toInt())
                        .arg(file::kVersion);
        return out;
    }

    // Working on a copy of start means every key the file lacks keeps its start value.
    SavedCalculation saved = start;
    Calculation& c = saved.calculation;
    Reader read(top);
    // The units are read first because each bare input text below is tagged with c.units.
    c.units = static_cast<UnitSystem>(read.Choice(file::kUnitsKey, Names(file::kUnitTokens),
                                                  static_cast<int>(start.calculation.units)));
    saved.page = read.Choice(file::kPageKey, Names(file::kPageTokens), start.page);
    c.material = static_cast<std::uint8_t>(
        read.Choice(file::kMaterialKey, Names(file::kMaterialTokens), c.material));
    c.shape =
        static_cast<std::uint8_t>(read.Choice(file::kShapeKey, Names(file::kShapeTokens), c.shape));
    c.loadCase = static_cast<std::uint8_t>(
        read.Choice(file::kLoadCaseKey, Names(file::kLoadCaseTokens), c.loadCase));
    c.bucklingCase = static_cast<std::uint8_t>(
        read.Choice(file::kBucklingKey, Names(file::kBucklingTokens), c.bucklingCase));
    // The names come from the table itself, so a matched name's position is the stored limit
    // index.
    std::array<QString, kDeflectionLimits.size()> limits;
    for (std::size_t i = 0; i < limits.size(); ++i)
        limits[i] = LimitName(static_cast<int>(i));
    c.deflectionLimit =
        static_cast<std::uint8_t>(read.Choice(file::kLimitKey, limits, c.deflectionLimit));
    // Each name is placed at its row's id, so a matched name gives the method's code whatever
    // order kDesignMethods has.
    std::array<QString, kDesignMethodCount> methods;
    for (const DesignMethodRow& row : kDesignMethods)
        methods[static_cast<std::size_t>(row.id)] = Name(row.name);
    c.designMethod = static_cast<DesignMethod>(
        read.Choice(file::kMethodKey, methods, static_cast<int>(c.designMethod)));
    // The title fields are reached through pointers to members of the title; a missing title keeps
    // the start text.
    for (const auto& [at, text] : file::kTitleKeys)
        if (const std::optional<QString> entered = read.Text(at))
            c.title.*text = entered->toStdString();
    // A text missing from the file keeps its start text, typed in N and mm.
    for (int i = 0; i < kInputCount; ++i)
        read.Input(static_cast<InputId>(i), c.units, c);
    // Any fault gives no calculation at all, only the reason, even when most keys were read.
    if (read.failed()) {
        out.error = QStringLiteral("The file is not a calculation this program can open: %1.")
                        .arg(read.error());
        return out;
    }
    // The calculation is set before the missing groups are listed, so a file lacking a group is
    // still accepted.
    out.saved = saved;
    // A file that leaves out a whole group was not written by this program whole: say so,
    // rather than show start values as if they were the file's.
    for (const Group group : {Group::Material, Group::Section, Group::Beam, Group::Column})
        if (!top.contains(GroupName(group)))
            out.missing << QStringLiteral("the file gives no %1: the start values are used")
                               .arg(GroupName(group));
    return out;
}

FileReading ReadCalculationFileAt(const QString& path, const SavedCalculation& start) {
    QFile file(path);
    FileReading out;
    // Existence is tested first so that a path with no file gets its own message rather than an
    // open error.
    if (!QFileInfo::exists(path)) {
        out.error = QStringLiteral("There is no file \"%1\".").arg(path);
        return out;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        out.error =
            QStringLiteral("The file \"%1\" cannot be read: %2.").arg(path, file.errorString());
        return out;
    }
    // A file over the limit is refused before any read. Its size is shown in MB with one decimal,
    // e.g. 3 MB shows "3.0".
    if (file.size() > kMaxCalculationFileSize) {
        out.error = QStringLiteral("The file \"%1\" is %2 MB, far larger than a calculation.")
                        .arg(path)
                        .arg(static_cast<double>(file.size()) / (1 << 20), 0, 'f', 1);
        return out;
    }
    // At most one byte past the limit is read, so a file that grows after the size check still
    // yields bounded bytes.
    const QByteArray bytes = file.read(kMaxCalculationFileSize + 1);
    out = ReadCalculationFile(bytes, start);
    return out;
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    // A failed open or a short write cancels the save, so the temporary copy is dropped and any
    // old file stays. The error pointer must not be null.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // Commit puts the written copy in place of the file at the path; if it fails, the old file
    // remains.
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace zolk
