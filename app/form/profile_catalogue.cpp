// Reading the profile tables.
#include "app/form/profile_catalogue.h"

#include "number/working.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>

namespace zolk {
namespace {

// Strips blanks, maps the multiplication sign to 'x' and lowercases, so "HEA 200 × 10" and
// "hea200x10" compare equal.
QString Normalised(QString text) {
    text.remove(QLatin1Char(' '));
    text.replace(QChar(0x00D7), QLatin1Char('x'));
    return text.toLower();
}

// The rows of one table by its header's column names.
void ReadTable(int series, std::vector<Profile>& out) {
    // The resource path is ":/profiles/" followed by the series' table name. A file that cannot be
    // opened throws rather than yielding an empty series.
    const ProfileSeries& s = kProfileSeries[static_cast<std::size_t>(series)];
    const QString path = QStringLiteral(":/profiles/") +
                         QString::fromUtf8(s.table.data(), static_cast<qsizetype>(s.table.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Profile table " + path.toStdString() + " not found");
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Columns are found by name in the header, so their order in a table does not matter. A column
    // the header lacks gives -1, is skipped below and leaves that value 0.
    const QStringList header = lines.value(0).trimmed().split(QLatin1Char(','));
    const auto column = [&header](const char* name) {
        return static_cast<int>(header.indexOf(QLatin1String(name)));
    };
    const bool circular = s.kind == ProfileKind::Circular;
    // The slots are h, b, tw, tf, r. A ring fills only h (its d) and tw (its t), and -1 marks the
    // slots it skips.
    const std::array<int, 5> at =
        circular ? std::array<int, 5>{column("d_mm"), -1, column("t_mm"), -1, -1}
                 : std::array<int, 5>{column("h_mm"), column("b_mm"), column("tw_mm"),
                                      column("tf_mm"), column("r_mm")};
    // Row 0 is the header. The designation is always taken from the first cell of each later row.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].trimmed().split(QLatin1Char(','));
        Profile p;
        p.series = series;
        p.designation = cells.value(0);
        std::array<double, 5> values{};
        for (std::size_t k = 0; k < at.size(); ++k) {
            if (at[k] < 0)
                continue;
            bool ok = false;
            values[k] = cells.value(at[k]).toDouble(&ok);
            // Each dimension read must parse as a positive number, except the fillet radius r in
            // slot 4, which may be 0. For example, a cell "0" passes in r_mm but throws in tw_mm.
            if (!ok || !(values[k] > 0 || (k == 4 && values[k] == 0)))
                throw std::runtime_error("Profile table " + path.toStdString() + ", line " +
                                         std::to_string(i + 1) + " cannot be read");
        }
        p.h = values[0];
        p.b = values[1];
        p.tw = values[2];
        p.tf = values[3];
        p.r = values[4];
        out.push_back(p);
    }
}

} // namespace

std::vector<Profile> LoadProfiles() {
    std::vector<Profile> profiles;
    for (int s = 0; s < static_cast<int>(kProfileSeries.size()); ++s)
        ReadTable(s, profiles);
    return profiles;
}

std::array<std::string, kSectionFieldCount> ProfileTexts(const Profile& p) {
    std::array<std::string, kSectionFieldCount> texts{};
    if (kProfileSeries[static_cast<std::size_t>(p.series)].kind == ProfileKind::Circular) {
        // A ring's fields are radii: outer R1 = d/2 and inner R2 = d/2 - t. For example, d 168.3
        // and t 8 give 84.15 and 76.15. All other fields stay empty.
        texts[FieldR1] = EnteredText(p.h / 2);
        texts[FieldR2] = EnteredText(p.h / 2 - p.tw);
        return texts;
    }
    texts[FieldH] = EnteredText(p.h);
    texts[FieldW] = EnteredText(p.b);
    // T1 takes the flange thickness tf and T2 the web thickness tw.
    texts[FieldT1] = EnteredText(p.tf);
    texts[FieldT2] = EnteredText(p.tw);
    texts[FieldRf] = EnteredText(p.r);
    return texts;
}

bool ProfileMatches(const QString& designation, const QString& filter) {
    // An empty filter normalises to an empty string, which every designation contains, so every
    // row matches.
    return Normalised(designation).contains(Normalised(filter));
}

} // namespace zolk
