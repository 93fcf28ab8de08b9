// Puts the holder's process-wide records back as a new process finds them: for tests that play several
// runs of the app in one test process.
#pragma once
#include "state/UserData.h"

namespace hm::test {

inline void freshRecords() { UserData::freshRecords(); }

}  // namespace hm::test
