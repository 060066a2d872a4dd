#pragma once
// The run-time errors that a handler can end with; the handler guard shows their
// message in the application's error box.
#include <QString>
#include <stdexcept>

namespace platform {

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& message)
        : std::runtime_error(message.toStdString()), text_(message) {}
    const QString& Message() const { return text_; }

private:
    QString text_;
};

// Floating-point faults: invalid operation, division by zero, overflow.
class MathError : public RuntimeError {
public:
    enum class Kind { Invalid, ZeroDivide, Overflow };
    explicit MathError(Kind kind);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Text that is not a number of the expected form.
class ConvertError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// A file read or write that failed after the file was opened.
class InOutError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

} // namespace platform
