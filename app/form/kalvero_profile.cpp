// Catalogue profiles: the picker and what the row it takes sets.
#include "app/form/kalvero.h"

#include "app/form/profile_picker.h"

// The density from the current strength inputs is handed to the picker. The picker is opened
// without blocking and deletes itself once closed.
void TKalvero::PickProfile() {
    const double density = zolk::EvaluateStrength(calculation_).density;
    auto* picker = new ProfilePicker(this, zolk::LoadProfiles(), density);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::accepted, this, [this, picker] {
        // An accepted picker may still have no row chosen, and then nothing changes.
        if (picker->Chosen())
            ApplyProfile(*picker->Chosen());
    });
    picker->open();
}

// Shows the Geometry page and selects the profile's shape first, then writes only the fields that
// shape reads. The texts are entered as N, mm values, and the section is evaluated once at the
// end.
void TKalvero::ApplyProfile(const zolk::Profile& profile) {
    const std::uint8_t shape = zolk::kProfileSeries[static_cast<std::size_t>(profile.series)].shape;
    ShowPage(1);
    SelectSection(shape);
    const std::array<std::string, zolk::kSectionFieldCount> texts = zolk::ProfileTexts(profile);
    for (int f = 0; f < zolk::kSectionFieldCount; ++f)
        if (zolk::ShapeReads(shape, zolk::SectionField(f)))
            SetTyped(zolk::SectionInput(zolk::SectionField(f)), texts[static_cast<std::size_t>(f)],
                     zolk::UnitSystem::NewtonMillimetre);
    EvaluateSection();
}
