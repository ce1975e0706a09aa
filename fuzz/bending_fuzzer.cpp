// Bending evaluation from arbitrary texts, load cases and member values.
#include "bending/beam_line.h"
#include "bending/bending.h"
#include "bending/load_cases.h"
#include "checks.h"
#include "number/number.h"
#include "split.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kHead = 1 + 4 * sizeof(double);
    if (size < kHead)
        return 0;
    const std::uint8_t loadCase = data[0];
    double member[4];
    std::memcpy(member, data + 1, sizeof member);
    for (double& v : member)
        if (!std::isfinite(v))
            v = 0; // the element state only ever holds finite values
        else
            v = std::fabs(v); // and never a negative length, modulus or section value
    const auto texts = fuzzcheck::SplitTexts(
        std::string_view(reinterpret_cast<const char*>(data + kHead), size - kHead), 3);
    // The evaluation's own two steps, so that the beam line takes the inputs it read.
    zolk::BendingResult r;
    const zolk::bending::LoadInputs in = zolk::bending::ReadLoadInputs(
        {texts[0], texts[1], texts[2]}, {member[0], member[1], member[2], member[3]}, r);
    zolk::bending::EvaluateLoadInputs(in, loadCase, r);
    const double results[] = {r.moment, r.stress, r.deflection};
    for (std::size_t k = 0; k < std::size(results); ++k) {
        const double v = results[k];
        fuzzcheck::RequireFinite(v, "bending value");
        const std::string e = zolk::FormatExponent(v);
        fuzzcheck::Require(fuzzcheck::IsExponentText(e), "bending label", e);
        if (r.fault != zolk::Fault::None)
            fuzzcheck::Require(v == 0, "a fault leaves zeros");
    }
    fuzzcheck::RequireFinite(r.position, "position");
    const std::string f = zolk::FormatFixed(r.position);
    fuzzcheck::Require(fuzzcheck::IsFixedText(f), "position label", f);
    fuzzcheck::Require(r.position >= 0 && r.position <= 100, "position within the beam", f);
    if (!zolk::ReadNumber(texts[0]))
        fuzzcheck::Require(!r.forceValid, "force marked");
    if (!zolk::ReadNumber(texts[2]))
        fuzzcheck::Require(!r.lineLoadValid, "line load marked");

    // The beam along its length: finite everywhere, never past its marked extremes, and the
    // extremes those of the labels.
    const zolk::BeamLine beam = zolk::MakeBeamLine(in, loadCase, r);
    const zolk::BeamExtremes e = zolk::BeamExtremesOf(beam);
    const zolk::Reactions reactions = zolk::BeamReactions(beam);
    for (double v : {e.shear, e.moment, e.deflection, e.shearAt, e.momentAt, e.deflectionAt,
                     reactions.left, reactions.right, reactions.leftMoment, reactions.rightMoment})
        fuzzcheck::RequireFinite(v, "beam extreme or reaction");
    const auto close = [](double a, double b) {
        return std::fabs(std::fabs(a) - std::fabs(b)) <= 1e-9 * std::fabs(b) + 1e-300;
    };
    fuzzcheck::Require(close(e.moment, r.moment), "the largest |M| is the label's");
    fuzzcheck::Require(close(e.deflection, r.deflection), "the largest w is the label's");
    // Both ends, the load's place and one chosen by the input's last byte: the search moves
    // that place as it mutates, where a fixed grid on every input would cost it most of its
    // speed.
    const double places[] = {0, beam.length, beam.alpha * beam.length,
                             beam.length * data[size - 1] / 255.0};
    // V jumps at the load: its value just right of it too.
    fuzzcheck::RequireFinite(zolk::ShearRightOf(beam, places[2]), "beam value");
    for (const double x : places) {
        const zolk::BeamPoint p = zolk::BeamAt(beam, x);
        for (double v : {p.shear, p.moment, p.deflection})
            fuzzcheck::RequireFinite(v, "beam value");
        fuzzcheck::Require(std::fabs(p.moment) <= std::fabs(e.moment) * (1 + 1e-9) + 1e-300,
                           "M within its extreme");
        fuzzcheck::Require(std::fabs(p.deflection) <= std::fabs(e.deflection) * (1 + 1e-9) + 1e-300,
                           "w within its extreme");
    }
    return 0;
}
