/*
 * Maps an `errno` value to a fixed phrase by searching a constant table row by row. The strings
 * have static storage, so callers need not free them.
 */
#include "ErrorKind.hpp"

#include <algorithm>
#include <array>
#include <cerrno>

namespace exprcheck {
namespace {

struct Kind {
    const char* text;
    // The longest row, "resource exhausted", fills all 13 places. A longer one does not compile
    // until the size is raised.
    std::array<int, 13> errors;  ///< filled up with 0
};

// A number belongs in one row only, as the first match wins. On Linux, `EWOULDBLOCK` equals
// `EAGAIN` and needs no entry of its own.
constexpr auto kinds = std::to_array<Kind>({
    {"does not exist",
     {ENOENT, ESRCH, ENXIO, ECHILD, ENOMSG, ENODATA, ENONET, ENETUNREACH, ECONNREFUSED, EHOSTDOWN, EHOSTUNREACH}},
    {"permission denied", {EPERM, EACCES, EFBIG, EROFS, EDQUOT}},
    {"inappropriate type", {ENOTDIR, EISDIR, EBADMSG}},
    {"invalid argument",
     {ENOEXEC, EBADF, ENOTBLK, EINVAL, EDOM, ENAMETOOLONG, ELOOP, ENOSTR, EILSEQ, ENOTSOCK, EDESTADDRREQ, ENOTCONN}},
    {"resource exhausted",
     {E2BIG, EAGAIN, ENOMEM, ENFILE, EMFILE, ENOSPC, EMLINK, ENOLCK, ENOSR, EUSERS, EMSGSIZE, ENOBUFS, ETOOMANYREFS}},
    {"resource busy", {EBUSY, ETXTBSY, EDEADLK, EADDRINUSE}},
    {"hardware fault", {EIO}},
    {"interrupted", {EINTR}},
    {"unsupported operation",
     {EXDEV, ENODEV, ESPIPE, ERANGE, ENOSYS, EMULTIHOP, ENOPROTOOPT, ESOCKTNOSUPPORT, EOPNOTSUPP, EPFNOSUPPORT,
      EAFNOSUPPORT, EADDRNOTAVAIL}},
    {"already exists", {EEXIST, EISCONN, EALREADY, EINPROGRESS}},
    {"illegal operation", {ENOTTY, EREMOTE, ESHUTDOWN}},
    {"resource vanished", {EPIPE, EIDRM, ENOLINK, ECOMM, EREMCHG, ENETDOWN, ENETRESET, ECONNRESET, ESTALE}},
    {"unsatisfied constraints", {ENOTEMPTY, ESRMNT}},
    {"timeout", {ETIME, ETIMEDOUT}},
    {"protocol error", {EPROTO, EPROTOTYPE, EPROTONOSUPPORT}},
});

}  // namespace

const char* errorKind(int error) {
    for (const Kind& kind : kinds) {
        // Without the test for 0, the filling of the first row would match and 0 would give "does
        // not exist".
        if (error != 0 && std::ranges::count(kind.errors, error) > 0) return kind.text;
    }
    return "failed";
}

}  // namespace exprcheck
