/*
 * Holds the matrix workspace's figure and redraws it. initproc sets the plot geometry, fills the
 * source table and clears the lists, then calls transformieren. transformieren rebuilds the
 * picture, draws the axes and the blue source figure, applies the 2x2 matrix typed into the four
 * TEmat fields to get the image table, draws that in red, hands the picture to the canvas and
 * refills both lists. The point tables, count, origin, unit and picture are shared namespace
 * state. Drawing raises until a count of 1 to 10 and a positive unit are set, which initproc does.
 */
#include "proc_module.h"

#include "framework/canvas.h"
#include "framework/conversions.h"
#include "framework/edit_field.h"
#include "framework/graphics.h"
#include "framework/listbox.h"
#include "main_window.h"

#include <cmath>
#include <limits>
#include <string>

namespace ProcModule {

namespace {

// Side of the square plot picture in pixels; pixelRow and achsen use the matching literal 300.
constexpr std::int64_t kPictureSize = 300;
// Rows in each point table; drawFigure always passes this many vertices, 20 coordinates.
constexpr std::int64_t kPointSlots = 10;

fw::Ref<main_::main> mainWindow() {
    return main_::main::implicitInstance();
}
fw::Ref<fw::Graphics> graphics() {
    return qbild->Graphics();
}

// The one routine behind punktezeichnen and bpunktezeichnen.
void drawFigure(const fw::Ref<fw::Array2<double>>& table, fw::Color colour) {
    // Twenty 1-based coordinates: slot 2i-1 holds point i's column, slot 2i its row.
    fw::Array<std::int64_t> ecken(20);
    // Guards the vertex list: with a count outside the slots (the opening never ran) the padding
    // below would reach element -1 or read past point 10.
    if (punktanz < 1 || punktanz > kPointSlots)
        throw fw::OutOfBoundsException("point count " + std::to_string(punktanz) + " outside 1 to 10");
    for (std::int64_t i = 1; i <= punktanz; ++i) {
        ecken(2 * i - 1) = pixelColumn((*table)(i, 1));
        ecken(2 * i) = pixelRow((*table)(i, 2));
    }
    // Pads the unused slots with the last real point so the polygon always has ten vertices; with
    // punktanz 9, slots 9 and 10 both hold point 9.
    for (std::int64_t k = punktanz; k <= kPointSlots; ++k) {
        ecken(2 * k - 1) = ecken(2 * punktanz - 1);
        ecken(2 * k) = ecken(2 * punktanz);
    }
    graphics()->ForeColor(colour);
    graphics()->DrawPolygon(ecken);
}

void showPicture() {
    mainWindow()->CAgraph()->Backdrop(qbild);
}

} // namespace

void bpunkte__Init() {
    bpunkte = fw::make<fw::Array2<double>>(kPointSlots, 2);
}
void einheit__Init() {
    einheit = 0;
}
void ox__Init() {
    ox = 0;
}
void oy__Init() {
    oy = 0;
}
void punktanz__Init() {
    punktanz = 0;
}
void punkte__Init() {
    punkte = fw::make<fw::Array2<double>>(kPointSlots, 2);
}
void qbild__Init() {
    qbild = nullptr;
}

std::int64_t truncateToPixel(double value) {
    // A coordinate may be NaN or far outside the picture (a typed 1e300, a huge matrix entry). The
    // vertex still needs a defined value: NaN becomes 0 and the rest saturates at the 64-bit range.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // The checks come first because converting a double outside the int64 range is undefined; 2^63
    // is one past the maximum, hence >=, while -2^63 is the exact minimum and converts as is.
    if (std::isnan(value)) return 0;
    if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    if (value < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// With the opening geometry (unit 40, ox 150), x = 1 gives 40 + 150, column 190.
std::int64_t pixelColumn(double x) {
    const double scaled = x * static_cast<double>(einheit);
    return truncateToPixel(scaled + static_cast<double>(ox));
}

// Flips the axis so larger y is higher: row = 299 - (y * unit + oy). With unit 40 and oy 150, y =
// 0 gives row 149, the row achsen draws the x-axis on, and y = 2 gives 299 - 230 = 69.
std::int64_t pixelRow(double y) {
    const double scaled = y * static_cast<double>(einheit);
    const double height = scaled + static_cast<double>(oy);
    return truncateToPixel((300.0 - height) - 1.0);
}

void initproc() {
    // Origin at the picture's centre and 40 pixels per plane unit.
    ox = 150;
    oy = 150;
    einheit = 40;
    // Makes qbild before showPicture hands it to the canvas.
    bildloeschen();
    showPicture();
    for (std::int64_t i = 1; i <= kPointSlots; ++i) {
        (*punkte)(i, 1) = 0;
        (*punkte)(i, 2) = 0;
    }
    (*punkte)(1, 1) = 0;
    (*punkte)(1, 2) = 0;
    (*punkte)(2, 1) = 1;
    (*punkte)(2, 2) = 0;
    (*punkte)(3, 1) = 1;
    (*punkte)(3, 2) = 1;
    (*punkte)(4, 1) = 0.3;
    (*punkte)(4, 2) = 2;
    (*punkte)(5, 1) = 0;
    (*punkte)(5, 2) = 1;
    // Nine points are drawn, so points 6 to 9 are the origin left by the clearing loop.
    punktanz = 9;
    // The copy is rewritten for rows 1 to punktanz by matrixanwenden inside transformieren.
    for (std::int64_t j = 1; j <= kPointSlots; ++j) {
        (*bpunkte)(j, 1) = (*punkte)(j, 1);
        (*bpunkte)(j, 2) = (*punkte)(j, 2);
    }
    mainWindow()->LBquell()->DeleteAllRows();
    mainWindow()->LBquell()->ColumnWidths("30,30");
    mainWindow()->LBziel()->DeleteAllRows();
    mainWindow()->LBziel()->ColumnWidths("30,30");
    transformieren();
}

void transformieren() {
    // Each pass starts from a fresh picture; the source is drawn before the image so red covers
    // blue where they coincide, and the image is computed just before it is drawn.
    bildloeschen();
    achsen();
    punktezeichnen();
    matrixanwenden();
    bpunktezeichnen();
    // The canvas gets the picture only after all drawing on it is done.
    showPicture();
    wertezeigen();
}

void bildloeschen() {
    // A new 300 by 300 picture at depth 16; it must be stored in qbild before graphics() is asked
    // for, since graphics() draws on qbild.
    auto picture = fw::make<fw::Picture>();
    picture->Constructor(kPictureSize, kPictureSize, 16);
    qbild = picture;
    graphics()->ClearRect(0, 0, kPictureSize, kPictureSize);
    achsen();
}

void achsen() {
    fw::Array<std::int64_t> pfeil(6);
    // Pixel row of y = 0, the same as pixelRow(0): 149 with oy 150.
    const std::int64_t xachse = 299 - oy;
    graphics()->PenWidth(2.0);
    graphics()->PenHeight(2.0);
    graphics()->TextSize(16);
    graphics()->ForeColor(fw::RGB(120, 120, 120, 0));
    graphics()->DrawLine(0, xachse, 300, xachse);
    graphics()->DrawLine(ox, 0, ox, 300);

    // The tick bounds divide by the unit, which only the opening sets.
    if (einheit <= 0)
        throw fw::UnsupportedOperationException("plot unit " + std::to_string(einheit) + " is not positive");
    // Whole units that fit on each side of the origin by integer division; with ox 150 and unit
    // 40, i runs from -3 to 3, ticks at columns 30 to 270.
    const std::int64_t firstX = -(ox / einheit), lastX = (300 - ox) / einheit;
    for (std::int64_t i = firstX; i <= lastX; ++i) {
        const std::int64_t column = ox + i * einheit;
        graphics()->DrawLine(column, xachse, column, xachse + 10);
    }
    const std::int64_t firstY = -((300 - oy) / einheit), lastY = oy / einheit;
    for (std::int64_t j = firstY; j <= lastY; ++j) {
        const std::int64_t row = xachse + j * einheit;
        graphics()->DrawLine(ox, row, ox - 10, row);
    }

    // Filled arrowhead at the right end of the x-axis: tip at column 300, base 8 pixels back.
    pfeil(1) = 300;
    pfeil(2) = xachse + 1;
    pfeil(3) = 300 - 8;
    pfeil(4) = xachse - 8 + 1;
    pfeil(5) = 300 - 8;
    pfeil(6) = xachse + 8 + 1;
    graphics()->FillPolygon(pfeil);
    graphics()->DrawString("x", 285, xachse + 20, 0, false);

    pfeil(1) = ox + 1;
    pfeil(2) = 0;
    pfeil(3) = ox - 8 + 1;
    pfeil(4) = 8;
    pfeil(5) = ox + 8 + 1;
    pfeil(6) = 8;
    graphics()->FillPolygon(pfeil);
    graphics()->DrawString("y", ox + 10, 15, 0, false);

    // Back to 1-pixel pens so the figures drawn next are thin.
    graphics()->PenWidth(1.0);
    graphics()->PenHeight(1.0);
}

void punktezeichnen() {
    drawFigure(punkte, fw::RGB(0, 0, 255, 0));
}

void bpunktezeichnen() {
    drawFigure(bpunkte, fw::RGB(255, 0, 0, 0));
}

// Reads the fields as a row-major 2x2 matrix [m1 m2; m3 m4] and maps each point (x, y) to (m1x +
// m2y, m3x + m4y); with 0, -1, 1, 0 the point (1, 0) becomes (0, 1). Rows past punktanz keep their
// values.
void matrixanwenden() {
    fw::Array<double> m(4);
    for (std::int64_t i = 1; i <= 4; ++i)
        m(i) = fw::Val(mainWindow()->TEmat(i)->Text());
    for (std::int64_t j = 1; j <= punktanz; ++j) {
        const double x = (*punkte)(j, 1);
        const double y = (*punkte)(j, 2);
        const double xm1 = x * m(1), ym2 = y * m(2);
        const double xm3 = x * m(3), ym4 = y * m(4);
        (*bpunkte)(j, 1) = xm1 + ym2;
        (*bpunkte)(j, 2) = xm3 + ym4;
    }
}

// Rebuilds both lists from the tables; rows are 0-based, so point i goes to row i-1, and only the
// source cells are made editable.
void wertezeigen() {
    mainWindow()->LBquell()->DeleteAllRows();
    mainWindow()->LBziel()->DeleteAllRows();
    for (std::int64_t i = 1; i <= punktanz; ++i) {
        const std::int64_t r = i - 1;
        mainWindow()->LBquell()->AddRow({""});
        mainWindow()->LBquell()->Cell(r, 0, fw::Str((*punkte)(i, 1), ""));
        mainWindow()->LBquell()->Cell(r, 1, fw::Str((*punkte)(i, 2), ""));
        mainWindow()->LBquell()->CellTypeAt(r, 0, fw::Listbox::TypeEditable);
        mainWindow()->LBquell()->CellTypeAt(r, 1, fw::Listbox::TypeEditable);
        mainWindow()->LBziel()->AddRow({""});
        mainWindow()->LBziel()->Cell(r, 0, fw::Str((*bpunkte)(i, 1), ""));
        mainWindow()->LBziel()->Cell(r, 1, fw::Str((*bpunkte)(i, 2), ""));
    }
}

} // namespace ProcModule
