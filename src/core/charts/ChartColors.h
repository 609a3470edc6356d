#pragma once

#include "core/charts/ChartOptions.h"
#include "core/resources/Bitmap.h"

namespace holvinde {

// The colour a window-coloured picture pixel takes on a printed chart of a
// report colour scheme (RecorderColor): the grey background becomes the
// paper's white, the wood the scheme's body colour (cyan or gray; white in
// Black&White), closed holes black, trill holes the scheme's red or maroon
// (in Black&White a hatch of black and white by the pixel's position).
// Other colours (white, black outlines, the staff's red notes) stay.
Rgb ChartColor(Rgb windowColor, int recorderColor, int x, int y);

// The colour a picture's colour is printed in on a chart of the colours:
// the window's own with its grey turned to the paper's white, or a report
// scheme's (ChartColor). Black&White has no colour at all: whatever is not
// white prints black, the staff's red notes grey, and trill holes print as
// the hatch (PrintedAsHatch), for which this gives black.
Rgb PrintedColor(Rgb windowColor, ChartColors colors);

// Whether the colour prints as the black and white hatch: trill holes in
// Black&White. A dark pixel of it wherever (x + y) % 3 is 0, in picture
// pixels, as ChartColor gives it.
bool PrintedAsHatch(Rgb windowColor, ChartColors colors);

}  // namespace holvinde
