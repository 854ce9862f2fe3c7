/*
 * Declares functions that add one piece of furniture, or a ready group of pieces, through the
 * sculptor they are given. They take no position, so the caller places and turns a piece by
 * passing a sculptor that has already been moved. Paints are parameters where the caller chooses
 * the colour, and widths, a radius or counts where the room decides the size.
 */
#pragma once

#include "Palette.h"
#include "kit/Sculptor.h"

namespace Sample {

// Each piece stands around the sculptor's origin with its back to +Z.

void AddSofa(const Sculptor& sculptor, const Paint& fabric, int seats);
void AddChair(const Sculptor& sculptor, const Paint& paint);
void AddLowTable(const Sculptor& sculptor, float radius);
void AddRug(const Sculptor& sculptor, const Paint& paint, float width, float depth);
void AddFloorLamp(const Sculptor& sculptor);
void AddBed(const Sculptor& sculptor, const Paint& blanket);
void AddSideboard(const Sculptor& sculptor, float width);
void AddKitchen(const Sculptor& sculptor, const Paint& fronts, float width);
void AddIsland(const Sculptor& sculptor, const Paint& fronts);
void AddBath(const Sculptor& sculptor);
void AddBasin(const Sculptor& sculptor);
void AddLounger(const Sculptor& sculptor);
void AddParasol(const Sculptor& sculptor);
void AddBench(const Sculptor& sculptor);

// Groups, which fit in 3.4 by 3 metres.

void AddSofaGroup(const Sculptor& sculptor, const Paint& fabric);
void AddArmchairGroup(const Sculptor& sculptor, const Paint& fabric);
void AddDiningGroup(const Sculptor& sculptor, const Paint& chairs, int chairsPerSide);
void AddBistroGroup(const Sculptor& sculptor);

} // namespace Sample
