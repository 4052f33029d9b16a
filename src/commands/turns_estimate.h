#pragma once

#include <optional>

namespace aircoil {

// First estimates of the turns at which a close-wound coil's inductance reaches a target
// within one of the model's forms, good to about 1e-5 of the turns for coils of ordinary
// proportions, for a search to refine with the model itself.
//
// Every length in the model scales with the coil diameter b: for n turns of wire d, with
// u = 2·n·d / b (u <= 1 in the rational form), L(n; b, d) = b³ / (8·d²) · L(u; 2, 1), the
// inductance of u turns of 1 mm wire on a 2 mm coil. So one table of that reference curve,
// ln L against ln u with the slope at every node, serves every coil: the target is scaled to
// the reference coil and ln u read back by cubic interpolation.

// The target on the reference coil, target · 8·d² / b³; no value where that is no positive
// double.
std::optional<double> referenceTarget(double coilDiameter, double wireDiameter,
                                      double targetMicrohenries);

// The reference curve's last value in the rational form, at u = 1: a reference target below
// it is reached in the rational form, one above it in the logarithmic form.
double referenceAtMeeting();

// u = 2·n·d / b at which the reference curve reaches `target` in the form asked for.
double estimatedRatio(double target, bool rational);

}  // namespace aircoil
