// The random numbers and angles of the particle effects, in the single precision their fields
// hold, and the graphics-detail option that decides whether the costlier ones are made.
#pragma once

namespace qv {

// An integer from a to b, both included; the bounds may come in either order.
int Random_Int(int a, int b);
// A real from the lower bound up to, not including, the higher one, as a float: a draw that
// rounds onto the higher bound is kept just below it.
float Random_Real(float a, float b);

// Sine and cosine of an angle in degrees.
float Sin_Degrees(float degrees);
float Cos_Degrees(float degrees);

// The "Graphics Detail Level" option is at Low (any value but 0). Without a system object the
// game runs at its default, High.
bool Low_Graphics_Detail();

} // namespace qv
