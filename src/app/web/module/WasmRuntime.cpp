// What Debian's libc++ for wasm32-wasi leaves out and the game uses: the file streams (compiled here
// from libc++'s own headers, over wasi-libc's stdio), a few file system calls over WASI, and the two
// calls a `throw` makes. That libc++ has no exception support, so a throw cannot be caught: it writes
// what was thrown to the console and stops the module, as an uncaught exception stops the desktop game.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <typeinfo>

template class std::basic_filebuf<char>;
template class std::basic_ifstream<char>;
template class std::basic_ofstream<char>;
template class std::basic_fstream<char>;

// The file system calls, as libc++ defines them on other systems: a failure sets *ec, and with no ec
// (where libc++ would throw) stops the game with the call and the path.
_LIBCPP_BEGIN_NAMESPACE_FILESYSTEM

namespace {

bool failed(const char* call, const path& p, error_code* ec, int err = errno) {
    if (!ec) {
        std::fprintf(stderr, "hollowmere: %s %s: %s\n", call, p.c_str(), std::strerror(err));
        std::abort();
    }
    *ec = error_code(err, std::generic_category());
    return false;
}

}  // namespace

file_status __status(const path& p, error_code* ec) {
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            if (ec) *ec = error_code(err, std::generic_category());
            return file_status(file_type::not_found);
        }
        failed("status", p, ec, err);
        return file_status(file_type::none);
    }
    if (ec) ec->clear();
    const file_type type = S_ISREG(st.st_mode) ? file_type::regular : S_ISDIR(st.st_mode) ? file_type::directory
                                                                                           : file_type::unknown;
    return file_status(type, perms(st.st_mode & 07777));
}

uintmax_t __file_size(const path& p, error_code* ec) {
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) return failed("file_size", p, ec), uintmax_t(-1);
    if (ec) ec->clear();
    return uintmax_t(st.st_size);
}

bool __create_directories(const path& p, error_code* ec) {
    if (ec) ec->clear();
    if (p.empty()) return false;
    struct stat st;
    if (::stat(p.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? false : failed("create_directories", p, ec, EEXIST);
    if (p.has_parent_path() && p.parent_path() != p && !is_directory(__status(p.parent_path(), nullptr))) {
        __create_directories(p.parent_path(), ec);
        if (ec && *ec) return false;
    }
    if (::mkdir(p.c_str(), 0777) != 0) return failed("create_directories", p, ec);
    return true;
}

bool __remove(const path& p, error_code* ec) {
    if (ec) ec->clear();
    if (::unlink(p.c_str()) == 0 || ::rmdir(p.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    return failed("remove", p, ec);
}

void __rename(const path& from, const path& to, error_code* ec) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        failed("rename", from, ec);
        return;
    }
    if (ec) ec->clear();
}

// No links in the page's file system (nor a /proc/self/exe to read).
path __read_symlink(const path& p, error_code* ec) {
    failed("read_symlink", p, ec, EINVAL);
    return {};
}

_LIBCPP_END_NAMESPACE_FILESYSTEM

extern "C" {

void* __cxa_allocate_exception(size_t size) noexcept {
    void* p = std::calloc(1, size);
    if (!p) std::abort();
    return p;
}

[[noreturn]] void __cxa_throw(void* thrown, std::type_info* type, void (*)(void*)) {
    std::fprintf(stderr, "hollowmere: stopped on an exception (%s)\n", type ? type->name() : "?");
    std::fflush(stderr);
    std::abort();
}

}
