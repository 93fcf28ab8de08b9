// What stands at a path where the game keeps a file of its own, when it is not a plain file.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace hm {

// Empty when `file` is a regular file or there is nothing there (a file the game may make); otherwise
// what is there instead, for a message: "a FIFO (named pipe)", "a symbolic link to '...'". Symbolic
// links are not followed: opening a FIFO would wait for a writer forever, and a link would lead the
// game's writes out of its folder. By lstat rather than std::filesystem, whose status part the browser
// build's library leaves out.
inline std::string notAPlainFile(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
    if (S_ISLNK(st.st_mode)) {
#ifndef __wasi__
        char target[4096];
        const ssize_t n = ::readlink(file.c_str(), target, sizeof target);
        if (n > 0) return "a symbolic link to '" + std::string(target, size_t(n)) + "'";
#endif
        return "a symbolic link";
    }
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a FIFO (named pipe)";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (S_ISBLK(st.st_mode) || S_ISCHR(st.st_mode)) return "a device";
    return "something other than a file";
}

// Whether anything at all stands at `file`, a broken symbolic link included.
inline bool somethingAt(const std::filesystem::path& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0;
}

}  // namespace hm
