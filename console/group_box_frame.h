// Group boxes drawn as the windows were laid out for: the frame's top line
// runs through the middle of the caption, which stands a little in from the
// left edge on a gap in that line. Controls placed just under the caption
// then sit inside the frame.
#pragma once

class QGroupBox;

namespace console {

// Gives box the drawing above; its children keep their own style.
void drawFrameThroughCaption(QGroupBox& box);

}  // namespace console
