#include "platform/basics/FreedPages.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hm {

void giveFreedPagesBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace hm
