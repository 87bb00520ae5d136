#pragma once

namespace umw {

// Brings an angle into 0..360 (hours into 0..24): the period is added while the value
// is below 0 and subtracted while it is above the period; the period itself stays.
// Done with an exact remainder, so huge values cost no loop; NaN and infinities are
// returned unchanged instead of looping for ever.
double reduziere360(double grad);
double reduziere24(double stunden);

}  // namespace umw
