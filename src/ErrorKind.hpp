#pragma once

namespace exprcheck {

/// The kind of an error number as error lines name it: "does not exist", "permission denied", ...
const char* errorKind(int error);

}  // namespace exprcheck
