// A few threads that decode pictures the game is about to draw, so that the frame that first draws one only uploads it.
#pragma once

#include "platform/render/graphics.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace sunny {

/// Reads a PNG file into `bitmap`, and the parts of it worth drawing into `patches`, while its pixels are fresh in
/// this thread's cache. False if the file is no readable picture.
bool decodeWithPatches(const std::string& path, Bitmap& bitmap, std::vector<Patch>& patches);

class DecodingThreads {
public:
    /// One picture's decoding. Only `DecodingThreads` reads or changes it.
    class Job;

    explicit DecodingThreads(int threadCount = 3) : threadCount(threadCount) {}
    DecodingThreads(const DecodingThreads&) = delete;
    DecodingThreads& operator=(const DecodingThreads&) = delete;
    /// Waits for the pictures being decoded, and drops those still queued.
    ~DecodingThreads();

    /// Queues a PNG file. The threads start with the first.
    std::shared_ptr<Job> start(std::string path);
    /// The pixels, once they are decoded: into `here` by this thread at once if no other has begun, or else when that
    /// one is done. Null if the file is no readable picture. Call it once a job, from the thread that started the job.
    /// Pixels that another thread decoded go with the job. `patches` receives the parts worth drawing, which the
    /// thread that decoded the pixels finds while they are fresh in its cache.
    Bitmap* finish(Job& job, Bitmap& here, std::vector<Patch>& patches);

private:
    void work();
    /// Stops counting the memory of `job` and of jobs whose pictures are gone.
    void forget(const Job* job);
    void letGoOfTheOldest();

    const int threadCount;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Job>> queue;
    struct Waiting {
        std::weak_ptr<Job> job;
        std::size_t bytes;
    };
    std::deque<Waiting> waiting; // decoded and not yet drawn, oldest first
    std::size_t waitingBytes = 0;
    std::vector<std::thread> threads;
    bool stopping = false;
};

} // namespace sunny
