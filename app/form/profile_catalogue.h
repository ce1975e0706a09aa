#pragma once
// The rolled and hollow steel profiles built into the program: their dimensions only, read
// from the tables of the source folder resources/profiles (see SOURCES.md there), and the
// shape and field texts each one fills in.
#include "section/section.h"

#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zolk {

// How a series' rows become a shape's fields.
enum class ProfileKind : std::uint8_t {
    Plates,   // h, b, tw, tf, r: an I or a channel with root fillets r
    Circular, // d, t: a ring
};

struct ProfileSeries {
    std::string_view name;  // as the picker's series list shows it
    std::string_view table; // the resource under :/profiles/
    std::uint8_t shape;     // section code
    ProfileKind kind;
};

inline constexpr std::array<ProfileSeries, 7> kProfileSeries{{
    {"IPE", "ipe.csv", 4, ProfileKind::Plates},
    {"HEA", "hea.csv", 4, ProfileKind::Plates},
    {"HEB", "heb.csv", 4, ProfileKind::Plates},
    {"HEM", "hem.csv", 4, ProfileKind::Plates},
    {"W (metric)", "w_metric.csv", 4, ProfileKind::Plates},
    {"UPE", "upe.csv", 13, ProfileKind::Plates}, // the channel open to the right
    {"CHS", "chs.csv", 14, ProfileKind::Circular},
}};

struct Profile {
    int series = 0; // index of kProfileSeries
    QString designation;
    // mm. Plates: h, b, tw, tf, r. Circular: d in h, t in tw, the rest 0.
    double h = 0, b = 0, tw = 0, tf = 0, r = 0;
};

// Every row of every series, in the tables' order. Throws std::runtime_error when a table
// is missing or a row cannot be read: the tables are part of the program.
std::vector<Profile> LoadProfiles();

// The profile's dimension texts by SectionField, as the fields take them (mm).
std::array<std::string, kSectionFieldCount> ProfileTexts(const Profile& p);

// Whether the designation matches a filter as a user types it: case, blanks and the
// multiplication sign ignored ("ipe2" and "IPE 2" find IPE200).
bool ProfileMatches(const QString& designation, const QString& filter);

} // namespace zolk
