/*
 * Submit queues jobs and one worker thread writes them one at a time. mutex_ guards the queue, the
 * running path and the flags; wake_ tells the worker of work or stopping, and finished_ tells
 * waiters that a write ended. A ticket's result is published through its done flag instead of the
 * mutex.
 */
#include "engine/io/BackgroundWriter.h"

#include <utility>

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<const BackgroundWriter::Ticket> BackgroundWriter::Submit(std::string path, std::string text,
                                                                         std::function<bool(AtomicFile::Step)> failAt) {
    auto ticket = std::make_shared<Ticket>();
    ticket->path = std::move(path);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Job{ticket, std::move(text), std::move(failAt)});
        // Started under the lock, so simultaneous first calls can't start two threads.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return ticket;
}

// The caller must hold mutex_. A running job has already left the queue, so both places are
// checked.
bool BackgroundWriter::PendingLocked(const std::string& path) const {
    if (busy_ && running_ == path) return true;
    for (const Job& job : queue_)
        if (job.ticket->path == path) return true;
    return false;
}

bool BackgroundWriter::Pending(const std::string& path) {
    std::lock_guard lock(mutex_);
    return PendingLocked(path);
}

void BackgroundWriter::WaitFor(const std::string& path) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return !PendingLocked(path); });
}

void BackgroundWriter::WaitAll() {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return queue_.empty() && !busy_; });
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Stopping still drains the queue: a save handed in is never dropped.
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Empty here means stopping, with every queued job written.
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so waiters never see the job as neither queued nor
        // running.
        busy_ = true;
        running_ = job.ticket->path;
        // The disk work runs unlocked, so Submit and Pending don't wait for it.
        lock.unlock();
        job.ticket->result = AtomicFile::Replace(job.ticket->path, job.text, job.failAt);
        // The release store comes after the result, so a reader that sees done also sees the
        // result.
        job.ticket->done.store(true, std::memory_order_release);
        lock.lock();
        busy_ = false;
        running_.clear();
        finished_.notify_all();
    }
}
