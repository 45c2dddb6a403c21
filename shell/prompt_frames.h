// Frames that answer the player at once (frame.cpp).
#pragma once

namespace qv {

// The next `frames` frames go out as soon as they are drawn, without waiting for the
// display's next beat: the frame that answers a click and the first frame of the screen the
// click opens, so that the player sees the answer one frame's drawing after his click and
// not a whole beat later. The beat itself goes on: the frame after them waits for it as
// any frame does.
void Present_Promptly(int frames);
// Off, every frame waits for the beat as before (benchmarks, to compare); on at the start.
void Allow_Prompt_Presents(bool on);

} // namespace qv
