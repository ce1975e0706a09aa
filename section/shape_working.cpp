// How each shape makes its five values: the formulas of its evaluator in symbols, with the
// dimensions and the values made on the way. The formulas are those of the evaluators, in the
// form a hand calculation writes them.
#include "section/shapes.h"
#include "section/torsion_table.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zolk::section {
namespace {

constexpr double kPi = 3.1415926;

// Slots of SectionWorking.
enum Slot { kA, kI, kW, kJ, kWt };

Term In(const char* symbol, double value) {
    return {symbol, value, true, Quantity::Length, ""};
}

Term Made(const char* symbol, double value, Quantity unit, std::string meaning) {
    return {symbol, value, false, unit, std::move(meaning)};
}

void Set(Working& w, std::string formula, std::vector<Term> terms) {
    w.formula = std::move(formula);
    w.terms = std::move(terms);
}

Term InertiaTerm(const SectionValues& v) {
    return Made("I", v.inertia, Quantity::SecondMoment, "");
}

// W = I / e with e the distance of the farthest fibre from the axis.
void ModulusByFibre(Working& w, const SectionValues& v, double e, const char* meaning) {
    Set(w, "I / e", {InertiaTerm(v), Made("e", e, Quantity::Length, meaning)});
}

// Wt = J / tmax of an open profile.
void ModulusByThickest(Working& w, const SectionValues& v, double t1, double t2) {
    Set(w, "J / tmax",
        {Made("J", v.polarInertia, Quantity::SecondMoment, ""),
         Made("tmax", std::max(t1, t2), Quantity::Length, "the thicker plate, max(t1, t2)")});
}

// One note on both torsion values.
void TorsionNote(SectionWorking& w, const std::string& note) {
    w[kJ].notes.push_back(note);
    w[kWt].notes.push_back(note);
}

const char* const kHalfHeight = "the farthest fibre, h / 2";

void ThinWalledNotes(SectionWorking& w, const char* factor) {
    w[kJ].notes.push_back(std::string("Approximation: an open section of thin plates, J = η/3·Σ "
                                      "b·t³ with the shape factor η = ") +
                          factor + ".");
    w[kWt].notes.push_back("Thin walled only: J and Wt hold only while t1 and t2 are small "
                           "against h and w.");
}

std::vector<Term> PlateTerms(const Dimensions& d) {
    return {In("h", d.h), In("w", d.w), In("t1", d.t1), In("t2", d.t2)};
}

// A shape open downwards, measured from its top edge: A, then I by parallel axes with the
// centroid's depth y (given by centroid), then W by the farther edge.
void FromTopEdge(const Dimensions& d, const SectionValues& v, SectionWorking& w, const char* area,
                 double y, const char* centroid, const char* inertia) {
    Set(w[kA], area, PlateTerms(d));
    std::vector<Term> terms = PlateTerms(d);
    terms.push_back(Made("A", v.area, Quantity::Area, ""));
    terms.push_back(Made("y", y, Quantity::Length,
                         std::string("depth of the centroid below the top edge, ") + centroid));
    Set(w[kI], inertia, terms);
    ModulusByFibre(w[kW], v, std::max(y, d.h - y), "the farther edge, max(y, h - y)");
}

// The angle and the T: a top plate and a vertical plate.
void AngleOrTWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    const double h = d.h, wd = d.w, t1 = d.t1, t2 = d.t2;
    const double y = (t2 * Square(h) + (wd - t2) * Square(t1)) * 0.5 / (t2 * h + (wd - t2) * t1);
    FromTopEdge(d, v, w, "h·t2 + (w - t2)·t1", y, "(t2·h² + (w - t2)·t1²) / (2·A)",
                "(t2·h³ + (w - t2)·t1³) / 3 - A·y²");
}

// A profile of plates symmetric about the bending axis: W by the half height, Wt by the
// thicker plate, J by the thin-walled sum with the profile's factor.
void SymmetricPlates(const Dimensions& d, const SectionValues& v, SectionWorking& w,
                     const char* area, const char* inertia, const char* torsion,
                     const char* factor) {
    Set(w[kA], area, PlateTerms(d));
    Set(w[kI], inertia, PlateTerms(d));
    ModulusByFibre(w[kW], v, 0.5 * d.h, kHalfHeight);
    Set(w[kJ], torsion, PlateTerms(d));
    ModulusByThickest(w[kWt], v, d.t1, d.t2);
    ThinWalledNotes(w, factor);
}

// The formulas of a regular polygon of s across the flats.
struct PolygonFormulas {
    const char* name;
    const char* area;    // in s
    const char* inertia; // in the one made term
    const char* torsion; // J, a handbook coefficient times s⁴
    const char* modulus; // Wt, a handbook coefficient times s³
};

// The hexagon and the octagon: W by the flats, J and Wt by handbook coefficients.
void RegularPolygonWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w,
                           const PolygonFormulas& f, Term made) {
    const Term size = In("s", d.s);
    Set(w[kA], f.area, {size});
    Set(w[kI], f.inertia, {std::move(made)});
    ModulusByFibre(w[kW], v, 0.5 * d.s, "the farthest fibre, s / 2");
    Set(w[kJ], f.torsion, {size});
    Set(w[kWt], f.modulus, {size});
    TorsionNote(w, std::string("Approximation: handbook coefficients of the regular ") + f.name +
                       ", s across the flats.");
}

} // namespace

void RectangleWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    Set(w[kA], "h·w", {In("h", d.h), In("w", d.w)});
    Set(w[kI], "w·h³ / 12", {In("h", d.h), In("w", d.w)});
    ModulusByFibre(w[kW], v, 0.5 * d.h, kHalfHeight);
    const double b = std::max(d.h, d.w), t = std::min(d.h, d.w);
    const double r = b / t;
    const TorsionCoefficients c = RectangleTorsion(r);
    const std::string table =
        "Approximation: cJ and cW are read from the table of rectangles at the side ratio r, "
        "linearly between its points (1/3 from r = 10 on).";
    const Term ratio =
        Made("r", r, Quantity::Ratio, "the ratio b / t of the longer side b to the shorter t");
    Set(w[kJ], "cJ·b·t³",
        {Made("cJ", c.inertia, Quantity::Ratio, ""), In("b", b), In("t", t), ratio});
    Set(w[kWt], "cW·b·t²",
        {Made("cW", c.modulus, Quantity::Ratio, ""), In("b", b), In("t", t), ratio});
    TorsionNote(w, table);
}

void RectangularTubeWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    Set(w[kA], "w·h - (w - 2·t2)·(h - 2·t1)", PlateTerms(d));
    Set(w[kI], "(w·h³ - (w - 2·t2)·(h - 2·t1)³) / 12", PlateTerms(d));
    ModulusByFibre(w[kW], v, 0.5 * d.h, kHalfHeight);
    Set(w[kJ], "2·((w - t2)·(h - t1))² / ((w - t2) / t1 + (h - t1) / t2)", PlateTerms(d));
    std::vector<Term> terms = PlateTerms(d);
    terms.push_back(
        Made("tmin", std::min(d.t1, d.t2), Quantity::Length, "the thinner wall, min(t1, t2)"));
    Set(w[kWt], "2·(w - t2)·(h - t1)·tmin", terms);
    w[kJ].notes.push_back("Approximation: Bredt's formula for a closed thin-walled tube, on the "
                          "midline rectangle (w - t2) by (h - t1).");
    w[kWt].notes.push_back("Thin walled only: J and Wt hold only while t1 and t2 are small "
                           "against h and w.");
}

void TriangleWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    Set(w[kA], "w·h / 2", {In("h", d.h), In("w", d.w)});
    Set(w[kI], "w·h³ / 36", {In("h", d.h), In("w", d.w)});
    ModulusByFibre(w[kW], v, 2 * d.h / 3, "the apex, 2·h / 3 above the base");
    Set(w[kJ], "w⁴ / 46.19", {In("w", d.w)});
    Set(w[kWt], "w³ / 20", {In("w", d.w)});
    const char* const note = "Approximation: J and Wt are those of an equilateral triangle of "
                             "side w; h is not used for them.";
    TorsionNote(w, note);
}

void TrapezoidWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    const std::vector<Term> terms{In("h", d.h), In("w", d.w), In("s", d.s)};
    Set(w[kA], "(w + s)·h / 2", terms);
    Set(w[kI], "(w² + 4·w·s + s²)·h³ / (36·(w + s))", terms);
    const double toSideS = d.h * (2 * d.w + d.s) / (3 * (d.w + d.s));
    const double toSideW = d.h * (d.w + 2 * d.s) / (3 * (d.w + d.s));
    ModulusByFibre(w[kW], v, std::max(toSideS, toSideW), "the farther of the two parallel sides");
    const char* const note = "Not available: no torsion values are given for the trapezoid.";
    TorsionNote(w, note);
}

void HexagonWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    RegularPolygonWorking(d, v, w, {"hexagon", "√3·s² / 2", "5·√3·a⁴ / 16", "0.115·s⁴", "0.188·s³"},
                          Made("a", std::tan(kPi / 6) * d.s, Quantity::Length, "the side, s / √3"));
}

void OctagonWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    RegularPolygonWorking(d, v, w,
                          {"octagon", "2·(√2 - 1)·s²", "(2·√2 + 1)·R⁴ / 6", "0.108·s⁴", "0.185·s³"},
                          Made("R", 0.5 * d.s / std::cos(kPi / 8), Quantity::Length,
                               "the radius through the corners, s / (2·cos 22.5°)"));
}

void CrossWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    SymmetricPlates(d, v, w, "t1·w + (h - t1)·t2", "(t2·h³ + (w - t2)·t1³) / 12",
                    "(1.17 / 3)·((w - t2)·t1³ + h·t2³)", "1.17");
}

void DoubleTWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    SymmetricPlates(d, v, w, "w·h - (w - t2)·(h - 2·t1)", "(w·h³ - (w - t2)·(h - 2·t1)³) / 12",
                    "(1.31 / 3)·((h - 2·t1)·t2³ + 2·w·t1³)", "1.31");
}

void HProfileWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    SymmetricPlates(d, v, w, "(w - 2·t2)·t1 + 2·h·t2", "((w - 2·t2)·t1³ + 2·t2·h³) / 12",
                    "(1.31 / 3)·((w - 2·t2)·t1³ + 2·h·t2³)", "1.31");
}

void LProfileWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    AngleOrTWorking(d, v, w);
    Set(w[kJ], "(0.99 / 3)·((w - t2)·t1³ + h·t2³)", PlateTerms(d));
    ModulusByThickest(w[kWt], v, d.t1, d.t2);
    ThinWalledNotes(w, "0.99");
}

void TProfileWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    AngleOrTWorking(d, v, w);
    Set(w[kJ], "(1.12 / 3)·(w·t1³ + (h - t1)·t2³)", PlateTerms(d));
    ModulusByThickest(w[kWt], v, d.t1, d.t2);
    ThinWalledNotes(w, "1.12");
}

void SideTProfileWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    SymmetricPlates(d, v, w, "h·t2 + (w - t2)·t1", "(t2·h³ + (w - t2)·t1³) / 12",
                    "(1.12 / 3)·((w - t2)·t1³ + h·t2³)", "1.12");
}

void UProfileWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    const double h = d.h, wd = d.w, t1 = d.t1, t2 = d.t2;
    const double y =
        ((wd - 2 * t2) * Square(t1) + 2 * t2 * Square(h)) * 0.5 / ((wd - 2 * t2) * t1 + 2 * t2 * h);
    FromTopEdge(d, v, w, "w·h - (w - 2·t2)·(h - t1)", y, "((w - 2·t2)·t1² + 2·t2·h²) / (2·A)",
                "((w - 2·t2)·t1³ + 2·t2·h³) / 3 - A·y²");
    Set(w[kJ], "(1.12 / 3)·((w - 2·t2)·t1³ + 2·h·t2³)", PlateTerms(d));
    ModulusByThickest(w[kWt], v, t1, t2);
    ThinWalledNotes(w, "1.12");
}

void CProfileWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    SymmetricPlates(d, v, w, "w·h - (w - t2)·(h - 2·t1)", "(w·h³ - (w - t2)·(h - 2·t1)³) / 12",
                    "(1.12 / 3)·((h - 2·t1)·t2³ + 2·w·t1³)", "1.12");
}

void CircleWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    const std::vector<Term> radii{In("r1", d.r1), In("r2", d.r2)};
    Set(w[kA], "π·(r1² - r2²)", radii);
    Set(w[kI], "π·((2·r1)⁴ - (2·r2)⁴) / 64", radii);
    Set(w[kW], "I / r1", {InertiaTerm(v), In("r1", d.r1)});
    Set(w[kJ], "(π / 2)·(r1⁴ - r2⁴)", radii);
    Set(w[kWt], "J / r1", {Made("J", v.polarInertia, Quantity::SecondMoment, ""), In("r1", d.r1)});
}

void OvalWorking(const Dimensions& d, const SectionValues& v, SectionWorking& w) {
    Set(w[kA], "(π / 4)·(w·h - (w - 2·t2)·(h - 2·t1))", PlateTerms(d));
    Set(w[kI], "(π / 4)·((w / 2)·(h / 2)³ - (w / 2 - t2)·(h / 2 - t1)³)", PlateTerms(d));
    ModulusByFibre(w[kW], v, 0.5 * d.h, kHalfHeight);
    const bool narrow = d.w < d.h;
    const double a = narrow ? d.w / 2 : d.h / 2;
    const double b = narrow ? d.w / 2 - d.t2 : d.h / 2 - d.t1;
    const std::vector<Term> terms{
        Made("a", a, Quantity::Length, "the outer half-axis across the smaller outer dimension"),
        Made("b", b, Quantity::Length, "the inner half-axis across it"),
        Made("n", narrow ? d.h / d.w : d.w / d.h, Quantity::Ratio,
             "the larger outer dimension over the smaller")};
    Set(w[kJ], "π·n³·(a⁴ - b⁴) / (n² + 1)", terms);
    Set(w[kWt], "π·n·(a⁴ - b⁴) / (2·a)", terms);
    w[kJ].notes.push_back("Approximation: the formulas of a hollow ellipse whose inner outline "
                          "is similar to the outer one.");
    w[kWt].notes.push_back("Similar outlines assumed: h/w = (h - 2·t1)/(w - 2·t2); J and Wt "
                           "drift from the truth as the walls differ from that.");
}

} // namespace zolk::section
