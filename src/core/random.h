#pragma once

#include <QtGlobal>

// The program's one pseudo-random generator, seeded from the clock at first use.
double rnd();               // in [0, 1)
void seedRnd(quint64 seed); // tests make draws repeatable
