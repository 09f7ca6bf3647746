#pragma once
// The program-wide random generator: one stream of uniform numbers in [0, 1) shared by every
// random draw of the game (bank group and place, quarter turns, the random-fill hint).

#include <cstdint>
#include <functional>

// Next number of the stream, uniform in [0, 1).
double Rnd();

// Restarts the stream from a fixed seed: the same seed gives the same sequence.
void Randomize(std::uint64_t seed);

// Seeds the stream once at start-up from the local seconds since midnight (with their fraction).
void RandomizeFromClock();

// Lets tests replace the stream: every Rnd() call then returns source(). An empty function
// restores the built-in stream where it left off.
void SetRandomSource(std::function<double()> source);
