#include "app/output/calculation_file.h"

#include "app/form/selection_tables.h"
#include "app/form/table_text.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <array>

namespace zolk {
namespace {

const QString kFormat = QStringLiteral("zolk-calculation");
constexpr int kVersion = 1;

const std::array<QString, 3> kUnitNames{QStringLiteral("N, mm"), QStringLiteral("kN, m"),
                                        QStringLiteral("kip, in (US)")};
const std::array<QString, 5> kPageNames{QStringLiteral("Material"), QStringLiteral("Geometry"),
                                        QStringLiteral("Bending"), QStringLiteral("Buckling"),
                                        QStringLiteral("Disclaimer")};

// Where each input stands in the file: its group (empty: at the top) and key.
struct InputKey {
    InputId id;
    const char* group;
    const char* key;
};
constexpr std::array<InputKey, kInputCount> kInputKeys{{
    {InputId::CustomModulus, "material", "youngsModulus"},
    {InputId::H, "section", "h"},
    {InputId::W, "section", "w"},
    {InputId::T1, "section", "t1"},
    {InputId::T2, "section", "t2"},
    {InputId::R1, "section", "r1"},
    {InputId::R2, "section", "r2"},
    {InputId::S, "section", "s"},
    {InputId::Length, "", "length"},
    {InputId::Force, "beam", "force"},
    {InputId::Position, "beam", "position"},
    {InputId::LineLoad, "beam", "lineLoad"},
    {InputId::Strength, "material", "strength"},
    {InputId::Density, "material", "density"},
    {InputId::AxialLoad, "column", "axialLoad"},
}};
static_assert([] {
    for (std::size_t i = 0; i < kInputKeys.size(); ++i)
        if (static_cast<std::size_t>(kInputKeys[i].id) != i)
            return false;
    return true;
}());

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QString LimitName(int index) {
    return QStringLiteral("L/%1").arg(kDeflectionLimits[static_cast<std::size_t>(index)]);
}

QString ButtonName(ButtonGroup group, std::uint8_t code) {
    const int button = PictureButtonIndex(group, code);
    return button < 0 ? QString() : Name(kPictureButtons[button].button);
}

// Reading, which stops at the first fault and says where.
class Reader {
  public:
    explicit Reader(const QJsonObject& top) : top_(top) {}

    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }

    // The object of a group, or an empty one where the file has none.
    QJsonObject Group(const char* group) {
        if (!*group)
            return top_;
        const QJsonValue value = top_.value(QLatin1String(group));
        if (value.isUndefined())
            return {};
        if (!value.isObject())
            Fail(QStringLiteral("\"%1\" must be a group of values").arg(QLatin1String(group)));
        return value.toObject();
    }

    // A text where the file has one; nothing where it has none.
    std::optional<QString> Text(const char* group, const char* key) {
        const QJsonValue value = Group(group).value(QLatin1String(key));
        if (value.isUndefined() || failed())
            return std::nullopt;
        if (!value.isString()) {
            Fail(QStringLiteral("\"%1\" must be a text").arg(Path(group, key)));
            return std::nullopt;
        }
        return value.toString();
    }

    // One of the names given, by its index; the start where the file has none.
    template <std::size_t N>
    int Choice(const char* group, const char* key, const std::array<QString, N>& names, int start) {
        const std::optional<QString> name = Text(group, key);
        if (!name)
            return start;
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == *name)
                return static_cast<int>(i);
        Fail(QStringLiteral("\"%1\" names no choice this program knows: \"%2\"")
                 .arg(Path(group, key), *name));
        return start;
    }

    // An input: a text typed in the file's units, or a text with the units it was typed in.
    void Input(const InputKey& at, UnitSystem units, Calculation& c) {
        const QJsonValue value = Group(at.group).value(QLatin1String(at.key));
        if (value.isUndefined() || failed())
            return;
        const auto k = static_cast<std::size_t>(at.id);
        if (value.isString()) {
            InputText(c, at.id) = value.toString().toStdString();
            c.typedIn[k] = units;
            return;
        }
        const QJsonObject typed = value.toObject();
        if (!value.isObject() || !typed.value(QLatin1String("text")).isString() ||
            !typed.value(QLatin1String("units")).isString()) {
            Fail(QStringLiteral("\"%1\" must be a text, or a text with its units")
                     .arg(Path(at.group, at.key)));
            return;
        }
        InputText(c, at.id) = typed.value(QLatin1String("text")).toString().toStdString();
        const QString unitName = typed.value(QLatin1String("units")).toString();
        for (std::size_t s = 0; s < kUnitNames.size(); ++s)
            if (kUnitNames[s] == unitName) {
                c.typedIn[k] = static_cast<UnitSystem>(s);
                return;
            }
        Fail(QStringLiteral("\"%1\" names units this program does not know: \"%2\"")
                 .arg(Path(at.group, at.key), unitName));
    }

  private:
    static QString Path(const char* group, const char* key) {
        return *group ? QStringLiteral("%1.%2").arg(QLatin1String(group), QLatin1String(key))
                      : QLatin1String(key);
    }
    void Fail(const QString& why) {
        if (error_.isEmpty())
            error_ = why;
    }

    QJsonObject top_;
    QString error_;
};

// The names of one group's choices, by code.
template <std::size_t N> std::array<QString, N> ButtonNames(ButtonGroup group) {
    std::array<QString, N> names;
    for (std::size_t code = 0; code < N; ++code)
        names[code] = ButtonName(group, static_cast<std::uint8_t>(code));
    return names;
}

// Line and column of a byte offset, counted from 1.
std::pair<int, int> Place(const QByteArray& bytes, qsizetype offset) {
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
    QJsonObject top{{QStringLiteral("format"), kFormat},
                    {QStringLiteral("version"), kVersion},
                    {QStringLiteral("units"), kUnitNames[static_cast<std::size_t>(units)]},
                    {QStringLiteral("page"), kPageNames[static_cast<std::size_t>(saved.page)]}};
    QJsonObject material{
        {QStringLiteral("name"),
         Name(kMaterialRadios[c.material < kMaterialRadios.size() ? c.material : 0].name)}};
    QJsonObject section{{QStringLiteral("shape"), ButtonName(ButtonGroup::Section, c.shape)}};
    QJsonObject beam{{QStringLiteral("loadCase"), ButtonName(ButtonGroup::LoadCase, c.loadCase)},
                     {QStringLiteral("deflectionLimit"), LimitName(c.deflectionLimit)}};
    QJsonObject column{{QStringLiteral("case"), ButtonName(ButtonGroup::Buckling, c.bucklingCase)},
                       {QStringLiteral("method"),
                        Name(kDesignMethods[static_cast<std::size_t>(c.designMethod)].name)}};
    for (const InputKey& at : kInputKeys) {
        const auto k = static_cast<std::size_t>(at.id);
        const QString text = QString::fromStdString(InputText(c, at.id));
        // A text typed in other units than the file's says which.
        const QJsonValue value =
            c.typedIn[k] == units
                ? QJsonValue(text)
                : QJsonValue(QJsonObject{{QStringLiteral("text"), text},
                                         {QStringLiteral("units"),
                                          kUnitNames[static_cast<std::size_t>(c.typedIn[k])]}});
        const QString key = QLatin1String(at.key);
        const std::string_view group = at.group;
        if (group == "material")
            material.insert(key, value);
        else if (group == "section")
            section.insert(key, value);
        else if (group == "beam")
            beam.insert(key, value);
        else if (group == "column")
            column.insert(key, value);
        else
            top.insert(key, value);
    }
    top.insert(QStringLiteral("title"),
               QJsonObject{{QStringLiteral("project"), QString::fromStdString(c.title.project)},
                           {QStringLiteral("member"), QString::fromStdString(c.title.member)},
                           {QStringLiteral("engineer"), QString::fromStdString(c.title.engineer)}});
    top.insert(QStringLiteral("material"), material);
    top.insert(QStringLiteral("section"), section);
    top.insert(QStringLiteral("beam"), beam);
    top.insert(QStringLiteral("column"), column);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

FileReading ReadCalculationFile(const QByteArray& bytes, const SavedCalculation& start) {
    FileReading out;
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
    const QJsonObject top = document.object();
    if (!document.isObject() || top.value(QStringLiteral("format")).toString() != kFormat) {
        out.error = QStringLiteral("The file is JSON, but not a ZOLK calculation.");
        return out;
    }
    const QJsonValue version = top.value(QStringLiteral("version"));
    if (!version.isDouble() || version.toDouble() != version.toInt() || version.toInt() < 1) {
        out.error = QStringLiteral("The file has no version of a ZOLK calculation.");
        return out;
    }
    if (version.toInt() > kVersion) {
        out.error = QStringLiteral("The file was written by a newer ZOLK (version %1 of the "
                                   "format); this one reads version %2.")
                        .arg(version.toInt())
                        .arg(kVersion);
        return out;
    }

    SavedCalculation saved = start;
    Calculation& c = saved.calculation;
    Reader read(top);
    c.units = static_cast<UnitSystem>(
        read.Choice("", "units", kUnitNames, static_cast<int>(start.calculation.units)));
    saved.page = read.Choice("", "page", kPageNames, start.page);
    std::array<QString, kMaterialRadios.size()> materials;
    for (const MaterialRadioRow& row : kMaterialRadios)
        materials[row.code] = Name(row.name);
    c.material = static_cast<std::uint8_t>(read.Choice("material", "name", materials, c.material));
    c.shape = static_cast<std::uint8_t>(read.Choice(
        "section", "shape", ButtonNames<kSectionCodeCount>(ButtonGroup::Section), c.shape));
    c.loadCase = static_cast<std::uint8_t>(read.Choice(
        "beam", "loadCase", ButtonNames<kLoadCaseCount>(ButtonGroup::LoadCase), c.loadCase));
    c.bucklingCase = static_cast<std::uint8_t>(read.Choice(
        "column", "case", ButtonNames<kBucklingCaseCount>(ButtonGroup::Buckling), c.bucklingCase));
    std::array<QString, kDeflectionLimits.size()> limits;
    for (std::size_t i = 0; i < limits.size(); ++i)
        limits[i] = LimitName(static_cast<int>(i));
    c.deflectionLimit = static_cast<std::uint8_t>(
        read.Choice("beam", "deflectionLimit", limits, c.deflectionLimit));
    std::array<QString, kDesignMethodCount> methods;
    for (const DesignMethodRow& row : kDesignMethods)
        methods[static_cast<std::size_t>(row.id)] = Name(row.name);
    c.designMethod = static_cast<DesignMethod>(
        read.Choice("column", "method", methods, static_cast<int>(c.designMethod)));
    for (const auto& [key, text] :
         {std::pair{"project", &c.title.project}, std::pair{"member", &c.title.member},
          std::pair{"engineer", &c.title.engineer}})
        if (const std::optional<QString> entered = read.Text("title", key))
            *text = entered->toStdString();
    // A text missing from the file keeps its start text, typed in N and mm.
    for (const InputKey& at : kInputKeys)
        read.Input(at, c.units, c);
    if (read.failed()) {
        out.error = QStringLiteral("The file is not a calculation this program can open: %1.")
                        .arg(read.error());
        return out;
    }
    out.saved = saved;
    return out;
}

FileReading ReadCalculationFileAt(const QString& path, const SavedCalculation& start) {
    QFile file(path);
    FileReading out;
    if (!QFileInfo::exists(path)) {
        out.error = QStringLiteral("There is no file \"%1\".").arg(path);
        return out;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        out.error =
            QStringLiteral("The file \"%1\" cannot be read: %2.").arg(path, file.errorString());
        return out;
    }
    if (file.size() > kMaxCalculationFileSize) {
        out.error = QStringLiteral("The file \"%1\" is %2 MB, far larger than a calculation.")
                        .arg(path)
                        .arg(static_cast<double>(file.size()) / (1 << 20), 0, 'f', 1);
        return out;
    }
    const QByteArray bytes = file.read(kMaxCalculationFileSize + 1);
    out = ReadCalculationFile(bytes, start);
    return out;
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace zolk
