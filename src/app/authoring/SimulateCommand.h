// `hollowmere simulate`: the pacing simulator on the command line, a CSV a habit and one plot.
#pragma once

namespace hm {

struct Invocation;

int runSimulate(const Invocation& inv);

}  // namespace hm
