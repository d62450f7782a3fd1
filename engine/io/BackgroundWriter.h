#pragma once
// Replaces files (AtomicFile) on a thread of its own, in the order they were handed in, so that a frame
// never waits for the disk's flush. A write's outcome is in its ticket once `done` reads true. Reading a
// file that has a write on its way first waits for it (WaitFor); destruction finishes every write handed
// in, so leaving the game loses none.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/AtomicFile.h"

class BackgroundWriter {
public:
    struct Ticket {
        std::string path;
        std::atomic<bool> done{false};
        AtomicFile::Result result;  // read only once done is true
    };

    BackgroundWriter() = default;
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // `failAt` is called on the writer's thread (tests make a step fail with it).
    std::shared_ptr<const Ticket> Submit(std::string path, std::string text,
                                         std::function<bool(AtomicFile::Step)> failAt = {});
    // Blocks until no write to `path` is queued or running.
    void WaitFor(const std::string& path);
    void WaitAll();
    bool Pending(const std::string& path);

private:
    struct Job {
        std::shared_ptr<Ticket> ticket;
        std::string text;
        std::function<bool(AtomicFile::Step)> failAt;
    };
    void Run();
    bool PendingLocked(const std::string& path) const;

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Job> queue_;
    std::string running_;  // the path being written, empty when idle
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // started with the first write
};
