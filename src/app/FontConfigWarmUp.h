#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// display connection is being made. The cover needs it for its first
// picture, and reading it takes a few milliseconds on a second core that
// start-up otherwise leaves idle.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits for the reading to end; the first text drawn after this finds
    // the configuration ready instead of reading it a second time.
    void Finish();

private:
    std::thread thread_;
};
