#pragma once

#include "core/resources/Bitmap.h"

namespace holvinde {

// The colour a window-coloured picture pixel takes on a printed chart of a
// report colour scheme (RecorderColor): the grey background becomes the
// paper's white, the wood the scheme's body colour (cyan or gray; white in
// Black&White), closed holes black, trill holes the scheme's red or maroon
// (in Black&White a hatch of black and white by the pixel's position).
// Other colours (white, black outlines, the staff's red notes) stay.
Rgb ChartColor(Rgb windowColor, int recorderColor, int x, int y);

}  // namespace holvinde
