#pragma once
// Numerical constants of the mathematics library.

// The ratio of a circle's circumference to its diameter, to double precision.
inline constexpr double ZEMPI = 3.14159265358979323846;
