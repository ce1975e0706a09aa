// The calculation file reader on arbitrary bytes: a whole calculation or a refusal with a
// message, never both nor neither; a file it takes, written again, reads back the same.
#include "app/output/calculation_file.h"
#include "checks.h"

// The fuzz entry point, which reads the bytes as a calculation file against a default-constructed
// starting calculation. It checks that a taken file yields a page and choices inside their tables,
// and that the file written from it reads back and writes the same bytes again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Inputs over the reader's size bound are skipped before any copy is made into a QByteArray.
    if (size > static_cast<std::size_t>(zolk::kMaxCalculationFileSize))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const zolk::SavedCalculation start;
    const zolk::FileReading reading = zolk::ReadCalculationFile(bytes, start);
    // The two sides must agree: a calculation with a message fails, and so does neither.
    fuzzcheck::Require(reading.saved.has_value() == reading.error.isEmpty(),
                       "a calculation or a reason, not both");
    if (!reading.saved)
        return 0;
    const zolk::SavedCalculation& saved = *reading.saved;
    fuzzcheck::Require(saved.page >= 0 && saved.page < 5, "a page of the window");
    fuzzcheck::Require(saved.calculation.shape < zolk::kSectionCodeCount &&
                           saved.calculation.loadCase < zolk::kLoadCaseCount &&
                           saved.calculation.bucklingCase < zolk::kBucklingCaseCount &&
                           saved.calculation.material < zolk::kMaterials.size(),
                       "choices within their tables");
    // The second reading is compared with the first writing, not with the input bytes, so an input
    // laid out differently still passes once its rewritten form is stable.
    const QByteArray written = zolk::CalculationFileBytes(saved);
    const zolk::FileReading again = zolk::ReadCalculationFile(written, start);
    fuzzcheck::Require(again.saved.has_value(), "a written file reads back",
                       again.error.toStdString());
    fuzzcheck::Require(zolk::CalculationFileBytes(*again.saved) == written,
                       "the same calculation after a round trip");
    return 0;
}
