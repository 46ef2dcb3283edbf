#pragma once

#include <stdexcept>
#include <string>

namespace rtl {

// The run-time's exception family. Every exception that reaches the application's handler
// derives from Exception, whose message is what the error box shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

// A text that does not convert to a number: "'abc' is not a valid floating point value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// "List index out of bounds (%d)" and the other list errors.
class EListError : public Exception {
public:
    using Exception::Exception;
};

class EDivByZero : public Exception {
public:
    EDivByZero() : Exception("Division by zero") {}
};

class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception("Floating point division by zero") {}
};

// A floating point value that has no answer in the requested type (rounding NaN or a value past
// the 64-bit range to an integer).
class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

// Raised by an operation that the program stops on purpose, without an error box.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// Formats "List index out of bounds (%d)" and throws it.
[[noreturn]] void throwListIndexError(int index);

}  // namespace rtl
