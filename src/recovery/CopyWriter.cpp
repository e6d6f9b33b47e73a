/*
 * Runs posted jobs in order on one worker thread, which the first Post starts. Flush waits on
 * idle_ until the queue is empty and no job is running. The destructor sets stopping_, and the
 * worker then empties the queue before it returns.
 */
#include "recovery/CopyWriter.h"

CopyWriter::CopyWriter() = default;

CopyWriter::~CopyWriter()
{
    if (!thread_.joinable()) {
        return;  // never given a job
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void CopyWriter::Post(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_one();
}

void CopyWriter::Flush()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void CopyWriter::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to do
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // The lock is released while the job runs, so Post and Flush are not held up by file work,
        // and busy_ keeps Flush waiting meanwhile.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}
