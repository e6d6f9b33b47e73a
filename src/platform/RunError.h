#pragma once

#include <stdexcept>
#include <string>

// A failure carrying the classic run-time error number (53 file not found,
// 380 invalid property value, ...). Only the command that owns the message
// turns it into a message box.
class RunError : public std::runtime_error {
public:
    explicit RunError(int number)
        : std::runtime_error("error " + std::to_string(number)), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

namespace ErrorNumber {
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int DeviceIo = 57;
inline constexpr int DiskFull = 61;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int DialogCancelled = 32755;
}
