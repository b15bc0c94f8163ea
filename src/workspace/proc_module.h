#pragma once

#include "framework/array.h"
#include "framework/color.h"
#include "framework/picture.h"
#include "framework/ref.h"

#include <cstdint>

// The model of the matrix workspace: the figure, its image, the plot geometry and the plot picture,
// and the routines that compute, draw and list them. The routines reach the main window's controls
// through its implicit instance, anew for every use.
namespace ProcModule {

// Point tables with upper bounds 10 and 2, used from index 1: (i, 1) is the x, (i, 2) the y of point i.
inline fw::Ref<fw::Array2<double>> punkte, bpunkte;
inline std::int64_t punktanz, ox, oy, einheit;
inline fw::Ref<fw::Picture> qbild;

void bpunkte__Init();
void einheit__Init();
void ox__Init();
void oy__Init();
void punktanz__Init();
void punkte__Init();
void qbild__Init();

void initproc();
void transformieren();
void bildloeschen();
void achsen();
void punktezeichnen();
void bpunktezeichnen();
void matrixanwenden();
void wertezeigen();

// Plane-to-pixel mapping with the current geometry.
std::int64_t pixelColumn(double x);
std::int64_t pixelRow(double y);
// Truncation toward zero; NaN gives 0 and values beyond the 64-bit range saturate.
std::int64_t truncateToPixel(double value);

} // namespace ProcModule
