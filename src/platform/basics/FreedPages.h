// Freed heap memory back to the system. The allocator keeps what is freed for reuse and hands back only
// the top of each arena by itself, so after a burst (the start's scene trees, the pictures decoded for the
// first frame, both made on worker threads whose arenas the main thread does not reuse) megabytes stay
// resident that nothing will use again. Costs a few milliseconds: call it at the end of such a burst.
#pragma once

namespace hm {

void giveFreedPagesBack();

}  // namespace hm
