// The working of every result from arbitrary inputs, in each unit system: well-formed UTF-8
// that shows the label's text, with no "nan" or "inf", and notes and verdicts that are text.
#include "calculation/calculation.h"
#include "checks.h"
#include "split.h"

namespace {

void RequireText(const std::string& text, const char* what) {
    fuzzcheck::Require(fuzzcheck::IsUtf8(text), what, text);
    for (const char* bad : {"nan", "inf", "NAN", "INF"})
        fuzzcheck::Require(text.find(bad) == std::string::npos, "no nan or inf", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHead = 7;
    if (size < kHead)
        return 0;
    zolk::Calculation c;
    c.shape = data[0] % (zolk::kSectionCodeCount + 1); // one code past the table too
    c.loadCase = data[1] % zolk::kLoadCaseCount;
    c.bucklingCase = data[2] % zolk::kBucklingCaseCount;
    c.material = data[3] % zolk::kMaterials.size();
    c.units = static_cast<zolk::UnitSystem>(data[4] % zolk::kUnitSystemCount);
    for (std::size_t k = 0; k < c.typedIn.size(); ++k)
        c.typedIn[k] = static_cast<zolk::UnitSystem>((data[4] / 3 + k) % zolk::kUnitSystemCount);
    c.designMethod = static_cast<zolk::DesignMethod>(data[5] % zolk::kDesignMethodCount);
    c.deflectionLimit = data[6];
    static_assert(zolk::kInputCount <= fuzzcheck::kMaxTexts);
    const auto texts = fuzzcheck::SplitTexts(
        std::string_view(reinterpret_cast<const char*>(data + kHead), size - kHead),
        zolk::kInputCount);
    for (const zolk::InputRow& row : zolk::kInputs)
        zolk::InputText(c, row.id) = std::string(texts[static_cast<std::size_t>(row.id)]);

    const zolk::Evaluation e = zolk::Evaluate(c);
    for (const zolk::ResultRow& row : zolk::kResults) {
        const zolk::Working shown = zolk::ShownIn(zolk::ResultOf(e, row.id), row.quantity, c.units);
        const std::string label = zolk::LabelText(shown);
        fuzzcheck::Require(!label.empty(), "every result has a label text");
        const std::string text = zolk::WorkingText(shown);
        RequireText(text, "the working is UTF-8");
        fuzzcheck::Require(text.find("= " + label) != std::string::npos,
                           "the working shows the label", text);
        RequireText(zolk::WorkingText(shown, zolk::Prose::OneLine), "one-line working");
    }
    // The angle free to bend sideways: its three workings and the note that shows them.
    const zolk::FreeBending& free = e.beam.free;
    for (const auto& [working, quantity] : {std::pair{&free.stress, zolk::Quantity::Stress},
                                            std::pair{&free.vertical, zolk::Quantity::Length},
                                            std::pair{&free.sideways, zolk::Quantity::Length}}) {
        const zolk::Working shown = zolk::ShownIn(*working, quantity, c.units);
        const std::string text = zolk::WorkingText(shown);
        RequireText(text, "the free member's working");
        fuzzcheck::Require(!free.applies ||
                               text.find("= " + zolk::LabelText(shown)) != std::string::npos,
                           "the free member's working shows its value", text);
    }
    const std::string note = zolk::FreeBendingNote(free, c.units);
    RequireText(note, "the free member's note");
    fuzzcheck::Require(free.applies == !note.empty(), "a note exactly where it applies", note);
    RequireText(e.beam.check.verdict, "the beam's verdict");
    RequireText(e.column.design.verdict, "the column's verdict");
    RequireText(e.column.design.validity, "the column's validity");
    RequireText(e.strength.grade, "the grade");
    return 0;
}
