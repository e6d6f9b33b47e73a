#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs the recovery copy's file work on a thread of its own, one job after
// another in the order given, so that typing never waits for a disk and a
// removal never overtakes the write before it. The thread starts with the
// first job: a run that changes nothing has none.
class CopyWriter {
public:
    CopyWriter();
    ~CopyWriter();  // finishes every job given, then stops

    CopyWriter(const CopyWriter&) = delete;
    CopyWriter& operator=(const CopyWriter&) = delete;

    void Post(std::function<void()> job);
    // Returns once every job given so far has run.
    void Flush();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};
