// The manual page hollowmere(6), written from the same tables as --help, so the two never disagree.
#pragma once
#include <string>

namespace hm {

// The page in man(7) markup: name, synopsis, description, every command and flag, files, exit status.
std::string manPage();

}  // namespace hm
